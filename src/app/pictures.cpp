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
        if (dir.isEmpty()) continue;
        const QFileInfo f(QDir(dir), name);
        if (f.isFile()) return f.absoluteFilePath();
    }
    return {};
}

std::unique_ptr<TPicture> Load(const QString& name, const QString& startDir, QString& error) {
    error.clear();
    const QString path = Find(name, startDir);
    if (path.isEmpty()) {
        error = QStringLiteral("The picture %1 was not found.").arg(name);
        return nullptr;
    }
    QImageReader reader(path);
    const QImage image = reader.read();
    if (image.isNull()) {
        error = QStringLiteral("The picture %1 could not be read: %2.").arg(path, reader.errorString());
        return nullptr;
    }
    return std::make_unique<TPicture>(TQtDC::ToPicture(image));
}

}  // namespace pictures
