/*
 * Keeps a list of paths under one settings key and holds no copy of it in memory. Adding and
 * removing read the stored list, edit it and write it back at once, so they start from what the
 * settings hold at that moment.
 */
#include "app/recent_designs.h"

#include <QDir>
#include <QFileInfo>

#include "platform/file_io.h"

namespace {

const char kKey[] = "recent/designs";

bool Same(const QString& a, const QString& b) {
    return a == b || file_io::SameFile(a.toStdString(), b.toStdString());
}

}  // namespace

std::unique_ptr<QSettings> PlexaroSettings() {
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Plexaro"),
                                       QStringLiteral("Plexaro"));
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
