#include "platform/qt/pictures.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QtEndian>

#include "platform/qt/qt_dc.h"

#ifndef PLEXARO_DATADIR
#define PLEXARO_DATADIR ""
#endif

namespace pictures {

QStringList SearchDirs(const QString& startDir) {
    const QString fromEnv = qEnvironmentVariable("PLEXARO_PICTURES");
    if (!fromEnv.isEmpty()) return {QDir::cleanPath(fromEnv)};
    QStringList dirs;
    if (!startDir.isEmpty()) dirs << startDir;
    if (QCoreApplication::instance()) {
        const QString exe = QCoreApplication::applicationDirPath();
        // Beside the program, and where an installation under another prefix keeps its data.
        dirs << exe << QDir::cleanPath(QDir(exe).filePath(QStringLiteral("../share/plexaro")));
    }
    if (!QStringLiteral(PLEXARO_DATADIR).isEmpty()) dirs << QStringLiteral(PLEXARO_DATADIR);
    dirs.removeDuplicates();
    return dirs;
}

QString Find(const QString& name, const QString& startDir) {
    for (const QString& dir : SearchDirs(startDir)) {
        const QFileInfo f(QDir(dir), name);
        if (f.isFile()) return f.absoluteFilePath();
    }
    return {};
}

QString Damage(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return file.errorString();
    // The file header (14 bytes) and the start of the information header.
    const QByteArray head = file.read(38);
    if (head.size() < 38 || !head.startsWith("BM")) return {};
    const auto u32 = [&](int at) { return qFromLittleEndian<quint32>(head.constData() + at); };
    const auto u16 = [&](int at) { return qFromLittleEndian<quint16>(head.constData() + at); };
    const qint64 offset = u32(10);
    const qint64 width = static_cast<qint32>(u32(18));
    const qint64 height = std::abs(static_cast<qint64>(static_cast<qint32>(u32(22))));
    const qint64 bits = u16(28);
    const quint32 compression = u32(30);
    qint64 pixels = 0;
    if (compression == 0 || compression == 3)  // rows of whole 32-bit words, uncompressed
        pixels = (width * bits + 31) / 32 * 4 * height;
    else
        pixels = u32(34);  // the compressed size the header gives
    if (width <= 0 || pixels <= 0) return {};
    const qint64 needed = offset + pixels;
    if (file.size() < needed)
        return QStringLiteral("the file is cut off: it holds %1 of the %2 bytes its header gives")
            .arg(file.size())
            .arg(needed);
    return {};
}

TReader Loader(const QString& startDir) {
    return [startDir](const std::string& name, TPicture& picture, std::string& why) {
        const QString path = Find(QString::fromStdString(name), startDir);
        if (path.isEmpty()) {
            const QStringList dirs = SearchDirs(startDir);
            why = QStringLiteral("the file is in none of the folders searched (%1)")
                      .arg(dirs.join(QStringLiteral(", ")))
                      .toStdString();
            return false;
        }
        const QString damage = Damage(path);
        if (!damage.isEmpty()) {
            why = QStringLiteral("%1 could not be read (%2)").arg(path, damage).toStdString();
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
