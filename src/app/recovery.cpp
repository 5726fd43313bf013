#include "app/recovery.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QSysInfo>
#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <system_error>

#include "platform/file_io.h"

namespace {

const char kSuffix[] = ".recovery";

QString LockFor(const QString& recoveryFile) {
    QString stem = recoveryFile;
    // sizeof counts the closing zero, so 9 characters are cut: 12-34.recovery becomes 12-34.lock.
    stem.chop(int(sizeof(kSuffix) - 1));
    return stem + QStringLiteral(".lock");
}

// Takes the lock at path when no running copy holds it. A lock is only ever given up by its
// copy's end, however old it is.
std::unique_ptr<QLockFile> TakeLock(const QString& path) {
    auto lock = std::make_unique<QLockFile>(path);
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0)) return nullptr;
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return lock;
}

// Whether a running copy holds the lock at path, for a folder where no lock can be taken to
// find out. A lock of another machine (a shared home) counts as running.
bool OwnerRunning(const QString& path) {
    qint64 pid = 0;
    QString host, app;
    if (!QLockFile(path).getLockInfo(&pid, &host, &app) || pid <= 0) return false;
    if (host != QSysInfo::machineHostName()) return true;
    return ::kill(pid_t(pid), 0) == 0 || errno == EPERM;
}

// Every write in the folder holds it shared, and the removal of what killed writes left holds
// it alone: what is there then belongs to no running copy. The lock is the system's, on the
// folder itself, and goes with the process that held it.
class TFolderLock {
public:
    TFolderLock(const QString& folder, int how) {
        fd_ = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd_ < 0) return;
        int r;
        do r = ::flock(fd_, how);
        while (r != 0 && errno == EINTR);
        held_ = r == 0;
    }
    ~TFolderLock() {
        if (fd_ >= 0) ::close(fd_);
    }
    TFolderLock(const TFolderLock&) = delete;
    TFolderLock& operator=(const TFolderLock&) = delete;
    bool Held() const { return held_; }

private:
    int fd_ = -1;
    bool held_ = false;
};

}  // namespace

TRecovery::TRecovery(TSource source, const QString& folder, QObject* parent)
    : QObject(parent), source_(std::move(source)), folder_(folder.isEmpty() ? DefaultFolder() : folder) {
    stem_ = QStringLiteral("%1-%2").arg(QCoreApplication::applicationPid()).arg(QDateTime::currentMSecsSinceEpoch());
    Start();
    timer_.setInterval(IntervalFromEnvironment());
    connect(&timer_, &QTimer::timeout, this, [this] { Keep(); });
    timer_.start();
}

// Makes the folder, the user's alone, and takes this copy's lock in it; answers whether this
// copy has its lock. The first failure is told; a later success too.
bool TRecovery::Start() {
    if (lock_) return true;
    const std::string folder = QFile::encodeName(folder_).toStdString();
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    std::string reason = ec ? ec.message() : std::string();
    if (reason.empty()) {
        // A folder made before the files were private is made private now.
        struct stat st;
        if (::stat(folder.c_str(), &st) == 0 && (st.st_mode & 077) != 0) ::chmod(folder.c_str(), st.st_mode & 0700);
        const QString lockPath = QDir(folder_).filePath(stem_ + QStringLiteral(".lock"));
        lock_ = TakeLock(lockPath);
        if (!lock_) {
            // The lock keeps its reason to itself: a write where it would be tells it.
            const QByteArray probe = stem_.toUtf8() + '\n';
            reason = file_io::Replace(QFile::encodeName(lockPath).toStdString(), probe.constData(),
                                      std::size_t(probe.size()), file_io::TReadOnly::Refuse, file_io::TAccess::Private);
            if (reason.empty()) {
                QFile::remove(lockPath);
                reason = "the lock could not be taken";
            }
        }
    }
    if (!lock_) {
        const bool first = offReason_.isEmpty();
        offReason_ = folder_ + QStringLiteral(": ") + QString::fromStdString(reason);
        if (first) emit Off(offReason_);
        return false;
    }
    RemoveStrayTemporaries();
    if (!offReason_.isEmpty()) {
        offReason_.clear();
        emit On();
    }
    return true;
}

void TRecovery::RemoveStrayTemporaries() const {
    const TFolderLock alone(folder_, LOCK_EX | LOCK_NB);
    // A copy in the middle of a write: its temporary file is its own, and what a kill left waits
    // for the next start.
    if (!alone.Held()) return;
    for (const QFileInfo& f : QDir(folder_).entryInfoList(QDir::Files | QDir::Hidden | QDir::System))
        if (file_io::IsTemporary(QFile::encodeName(f.fileName()).toStdString())) QFile::remove(f.absoluteFilePath());
}

// Without a clean exit the file stays, for the next start to offer.
TRecovery::~TRecovery() = default;

QString TRecovery::DefaultFolder() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation))
        .filePath(QStringLiteral("recovery"));
}

int TRecovery::IntervalFromEnvironment() {
    bool ok = false;
    const int ms = qEnvironmentVariableIntValue("PLEXARO_RECOVERY_MS", &ok);
    // A variable that is unset, not a number, zero or negative gives the default.
    return ok && ms > 0 ? ms : kDefaultInterval;
}

QString TRecovery::OwnFile() const { return QDir(folder_).filePath(stem_ + QLatin1String(kSuffix)); }

bool TRecovery::Keep() {
    if (!Start()) return false;
    const std::optional<TRecoveryRecord> record = source_();
    if (!record) {
        Discard();
        return true;
    }
    const std::vector<uint8_t> bytes = recovery::Encode(*record);
    if (bytes != written_) {
        std::string reason;
        {
            const TFolderLock writing(folder_, LOCK_SH);
            reason = file_io::Replace(QFile::encodeName(OwnFile()).toStdString(), bytes, file_io::TReadOnly::Refuse,
                                      file_io::TAccess::Private);
        }
        if (!reason.empty()) emit WriteFailed(QString::fromStdString(reason));
        // Not flushed, the folder still holds the file.
        if (!reason.empty() && !file_io::Written(reason)) return false;
        written_ = bytes;
    }
    DropAdopted();
    return true;
}

void TRecovery::Settled(bool changed) {
    if (changed) return;
    if (lock_) Discard();
    DropAdopted();
}

void TRecovery::Discard() {
    if (!written_.empty() || QFileInfo::exists(OwnFile())) QFile::remove(OwnFile());
    written_.clear();
}

void TRecovery::Finish() {
    timer_.stop();
    // The close asked about the changes first: the design was saved or given up.
    DropAdopted();
    if (!lock_) return;
    QFile::remove(OwnFile());
    written_.clear();
    lock_->unlock();
    lock_.reset();
}

void TRecovery::Adopt(TOrphan orphan) { adopted_.push_back(std::move(orphan)); }

void TRecovery::DropAdopted() {
    for (TOrphan& o : adopted_) Drop(o);
    adopted_.clear();
}

std::vector<TRecovery::TOrphan> TRecovery::TakeOrphans() const {
    std::vector<TOrphan> out;
    QDir dir(folder_);
    if (!dir.exists()) return out;
    const QString own = stem_ + QStringLiteral(".lock");
    // A copy that ended without a clean exit while its design had no changes leaves a lock only.
    for (const QFileInfo& f : dir.entryInfoList({QStringLiteral("*.lock")}, QDir::Files)) {
        if (f.fileName() == own) continue;
        QString file = f.absoluteFilePath();
        file.chop(5);
        file += QLatin1String(kSuffix);
        if (QFileInfo::exists(file)) continue;
        if (auto lock = TakeLock(f.absoluteFilePath())) lock->unlock();
    }
    const QFileInfoList files =
        dir.entryInfoList({QStringLiteral("*") + QLatin1String(kSuffix)}, QDir::Files, QDir::Time);
    for (const QFileInfo& f : files) {
        if (f.absoluteFilePath() == OwnFile()) continue;
        const QString lockPath = LockFor(f.absoluteFilePath());
        auto lock = TakeLock(lockPath);
        // Reading needs no lock: where none can be made, a file whose copy has gone is offered
        // all the same.
        if (!lock && OwnerRunning(lockPath)) continue;
        out.push_back({f.absoluteFilePath(), std::move(lock)});
    }
    return out;
}

QString TRecovery::SetAside(TOrphan& orphan) const {
    QDir old(QDir(folder_).filePath(QStringLiteral("old")));
    if (!old.mkpath(QStringLiteral("."))) return QString();
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    const QString name = QFileInfo(orphan.path).fileName();
    QString target = old.filePath(stamp + QLatin1Char('-') + name);
    for (int n = 2; QFileInfo::exists(target); ++n)
        target = old.filePath(QStringLiteral("%1-%2-%3").arg(stamp).arg(n).arg(name));
    if (!QFile::rename(orphan.path, target)) return QString();
    if (orphan.lock) orphan.lock->unlock();
    orphan.lock.reset();
    return target;
}

void TRecovery::Drop(TOrphan& orphan) const {
    QFile::remove(orphan.path);
    if (orphan.lock) orphan.lock->unlock();
    orphan.lock.reset();
}
