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
    // applicationDirPath needs an application object; without one, only startDir and the installed
    // directory can be searched.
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

namespace {

// A count in decimal, for the figures of a header that may lie beyond any 64-bit size.
QString Decimal(unsigned __int128 v) {
    QString digits;
    do {
        digits.prepend(QChar(u'0' + static_cast<int>(v % 10)));
        v /= 10;
    } while (v != 0);
    return digits;
}

}  // namespace

QString Damage(QIODevice& device) {
    // The file header (14 bytes) and the start of the information header.
    const QByteArray head = device.peek(38);
    if (!head.startsWith("BM")) return QStringLiteral("it is not a BMP picture");
    if (head.size() < 38) return {};
    const auto u32 = [&](int at) { return qFromLittleEndian<quint32>(head.constData() + at); };
    const auto u16 = [&](int at) { return qFromLittleEndian<quint16>(head.constData() + at); };
    // Every figure a header can give, in a range wide enough that none can overflow: a row of
    // 2^31 pixels of 65535 bits times 2^31 rows is well under 2^128.
    using Wide = unsigned __int128;
    // The oldest information header, of 12 bytes, has 16-bit sizes and no compression; the
    // others start with the fields of the 40-byte one.
    const bool core = u32(14) == 12;
    const qint32 width = core ? u16(18) : static_cast<qint32>(u32(18));
    const qint32 rows = core ? u16(20) : static_cast<qint32>(u32(22));
    const Wide height = rows < 0 ? Wide(-static_cast<qint64>(rows)) : Wide(rows);
    const Wide bits = core ? u16(24) : u16(28);
    const quint32 compression = core ? 0 : u32(30);
    if (width <= 0) return {};
    Wide pixels = 0;
    if (compression == 0 || compression == 3)  // rows of whole 32-bit words, uncompressed
        pixels = (Wide(width) * bits + 31) / 32 * 4 * height;
    else
        pixels = u32(34);  // the compressed size the header gives
    if (pixels == 0) return {};
    const Wide needed = Wide(u32(10)) + pixels;
    const qint64 size = device.size();
    if (static_cast<Wide>(size) < needed)
        return QStringLiteral("the file is cut off: it holds %1 of the %2 bytes its header gives")
            .arg(size)
            .arg(Decimal(needed));
    return {};
}

QString Read(QIODevice& device, QImage& image) {
    const QString damage = Damage(device);
    if (!damage.isEmpty()) return damage;
    QImageReader reader(&device, "bmp");
    // Only the BMP reader: Qt would otherwise pick a decoder by what the bytes look like.
    reader.setAutoDetectImageFormat(false);
    reader.setDecideFormatFromContent(false);
    image = reader.read();
    return image.isNull() ? reader.errorString() : QString();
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
        QFile file(path);
        QImage image;
        const QString error = file.open(QIODevice::ReadOnly) ? Read(file, image) : file.errorString();
        if (!error.isEmpty()) {
            why = QStringLiteral("%1 could not be read (%2)").arg(path, error).toStdString();
            return false;
        }
        picture = TQtDC::ToPicture(image);
        return true;
    };
}

}  // namespace pictures
