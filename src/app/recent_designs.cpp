#include "app/recent_designs.h"

#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>

#include "platform/file_io.h"

namespace {

const char kKey[] = "recent/designs";

bool Same(const QString& a, const QString& b) { return a == b || file_io::SameFile(a.toStdString(), b.toStdString()); }

}  // namespace

// The settings name the user's designs: the file is the user's alone. Qt keeps the mode of the
// file it rewrites, so a file made private (or made so before Qt first writes it) stays so.
std::unique_ptr<QSettings> PlexaroSettings() {
    auto settings = std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                                QStringLiteral("Plexaro"), QStringLiteral("Plexaro"));
    const std::string file = QFile::encodeName(settings->fileName()).toStdString();
    struct stat st;
    if (::stat(file.c_str(), &st) == 0) {
        if ((st.st_mode & 077) != 0) ::chmod(file.c_str(), st.st_mode & 0700);
    } else if (errno == ENOENT && QDir().mkpath(QFileInfo(settings->fileName()).absolutePath())) {
        // A file that cannot be made here is made by QSettings itself, only not private to the user.
        static_cast<void>(file_io::Replace(file, "", 0, file_io::TReadOnly::Refuse, file_io::TAccess::Private));
    }
    return settings;
}

QStringList TRecentDesigns::Paths() const {
    QStringList paths = PlexaroSettings()->value(QLatin1String(kKey)).toStringList();
    paths.removeAll(QString());
    if (paths.size() > kMax) paths = paths.mid(0, kMax);
    return paths;
}

void TRecentDesigns::Add(const QString& path) {
    // Made absolute, so that the entry does not depend on the directory a later start runs in.
    const QString full = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    QStringList paths = Paths();
    paths.erase(std::remove_if(paths.begin(), paths.end(), [&](const QString& p) { return Same(p, full); }),
                paths.end());
    paths.prepend(full);
    // With 8 stored and a new path in front there are 9, and the last one, the oldest, falls off.
    Store(paths.mid(0, kMax));
}

void TRecentDesigns::Remove(const QString& path) {
    QStringList paths = Paths();
    // Compares the text only, unlike Add, so path should be an entry as Paths gave it.
    paths.removeAll(path);
    Store(paths);
}

void TRecentDesigns::Clear() { Store({}); }

void TRecentDesigns::Store(const QStringList& paths) {
    auto settings = PlexaroSettings();
    settings->setValue(QLatin1String(kKey), paths);
    settings->sync();
}
