/*
 * Looks a picture file up in a fixed order of directories and decodes it for the pages. The loader
 * searches anew on each call, so a file added later is found at the next load. The first file
 * found is final: when it cannot be decoded, no later directory is tried.
 */
#include "app/pictures.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>

#include "platform/qt/qt_dc.h"

#ifndef PLEXARO_DATADIR
#define PLEXARO_DATADIR ""
#endif

namespace pictures {

QString Find(const QString& name, const QString& startDir) {
    QStringList dirs;
    const QString fromEnv = qEnvironmentVariable("PLEXARO_PICTURES");
    if (!fromEnv.isEmpty()) dirs << fromEnv;
    dirs << startDir;
    if (QCoreApplication::instance()) {
        const QString exe = QCoreApplication::applicationDirPath();
        // Beside the program, and where an installation under another prefix keeps its data.
        dirs << exe << QDir(exe).filePath(QStringLiteral("../share/plexaro"));
    }
    dirs << QStringLiteral(PLEXARO_DATADIR);
    for (const QString& dir : dirs) {
        // An empty entry, such as the fallback PLEXARO_DATADIR, has to be skipped, because QDir
        // would take it for the current directory.
        if (dir.isEmpty()) continue;
        const QFileInfo f(QDir(dir), name);
        if (f.isFile()) return f.absoluteFilePath();
    }
    return {};
}

TPages::TLoader Loader(const QString& startDir) {
    // startDir is captured by value because the loader outlives this call. On failure picture
    // stays untouched and only why is set.
    return [startDir](const std::string& name, TPicture& picture, std::string& why) {
        const QString path = Find(QString::fromStdString(name), startDir);
        if (path.isEmpty()) {
            why = "the file was not found";
            return false;
        }
        QImageReader reader(path);
        const QImage image = reader.read();
        if (image.isNull()) {
            why = QStringLiteral("%1 could not be read (%2)").arg(path, reader.errorString()).toStdString();
            return false;
        }
        picture = TQtDC::ToPicture(image);
        return true;
    };
}

}  // namespace pictures
