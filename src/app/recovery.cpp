/*
 * Keeps a copy of a changed design on disk while the program runs, and finds the files that ended
 * copies of the program left. A recovery file is paired with a lock file of the same stem, and
 * holding the lock means owning the file. The timer calls Keep, which writes, skips or discards;
 * Finish stops this and removes both files. TakeOrphans hands out the files whose lock it could
 * take, and SetAside or Drop then settles each one and gives its lock up.
 */
#include "app/recovery.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <algorithm>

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
    // Zero turns off expiry by age; QLockFile still takes over a lock whose process no longer
    // runs.
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0)) return nullptr;
    return lock;
}

}  // namespace

TRecovery::TRecovery(TSource source, const QString& folder, QObject* parent)
    : QObject(parent), source_(std::move(source)), folder_(folder.isEmpty() ? DefaultFolder() : folder) {
    // The process id alone could come back while an older file still lies in the folder, so the
    // start time in milliseconds is added.
    stem_ = QStringLiteral("%1-%2")
                .arg(QCoreApplication::applicationPid())
                .arg(QDateTime::currentMSecsSinceEpoch());
    // Without the folder or the lock, lock_ stays null: the timer is not started and Keep does
    // nothing.
    if (QDir().mkpath(folder_)) lock_ = TakeLock(QDir(folder_).filePath(stem_ + QStringLiteral(".lock")));
    timer_.setInterval(IntervalFromEnvironment());
    connect(&timer_, &QTimer::timeout, this, [this] { Keep(); });
    if (lock_) timer_.start();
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
    if (!lock_) return true;
    const std::optional<TRecoveryRecord> record = source_();
    if (!record) {
        Discard();
        return true;
    }
    const std::vector<uint8_t> bytes = recovery::Encode(*record);
    // Equal bytes are not written again. Since written_ is set only after a successful write, a
    // failed one is tried again at the next tick.
    if (bytes == written_) return true;
    const std::string reason = file_io::Replace(OwnFile().toStdString(), bytes);
    if (!reason.empty()) {
        emit WriteFailed(QString::fromStdString(reason));
        return false;
    }
    written_ = bytes;
    return true;
}

void TRecovery::Settled(bool changed) {
    // A changed design is left to the timer; only an unchanged one is acted on at once.
    if (lock_ && !changed) Discard();
}

void TRecovery::Discard() {
    if (!written_.empty() || QFileInfo::exists(OwnFile())) QFile::remove(OwnFile());
    written_.clear();
}

void TRecovery::Finish() {
    timer_.stop();
    if (!lock_) return;
    // The file goes before the lock. In the other order another copy could take the lock and offer
    // a design that was closed properly.
    QFile::remove(OwnFile());
    written_.clear();
    lock_->unlock();
    lock_.reset();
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
        // A lock with a recovery file beside it is left to the loop below. For the others, taking
        // and unlocking removes the lock file of an ended copy, while that of a running copy
        // cannot be taken.
        if (QFileInfo::exists(file)) continue;
        if (auto lock = TakeLock(f.absoluteFilePath())) lock->unlock();
    }
    const QFileInfoList files = dir.entryInfoList({QStringLiteral("*") + QLatin1String(kSuffix)}, QDir::Files, QDir::Time);
    for (const QFileInfo& f : files) {
        if (f.absoluteFilePath() == OwnFile()) continue;
        auto lock = TakeLock(LockFor(f.absoluteFilePath()));
        if (!lock) continue;  // its copy is running
        // The lock travels with the orphan, so no other copy can offer the same file until it is
        // settled.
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
    // Files of the same name set aside within one second are numbered from 2: stamp-name, then
    // stamp-2-name.
    for (int n = 2; QFileInfo::exists(target); ++n) target = old.filePath(QStringLiteral("%1-%2-%3").arg(stamp).arg(n).arg(name));
    // On failure the orphan keeps both its file and its lock. After a move the lock can go, as the
    // file is no longer where TakeOrphans looks.
    if (!QFile::rename(orphan.path, target)) return QString();
    orphan.lock->unlock();
    orphan.lock.reset();
    return target;
}

void TRecovery::Drop(TOrphan& orphan) const {
    QFile::remove(orphan.path);
    if (orphan.lock) orphan.lock->unlock();
    orphan.lock.reset();
}
