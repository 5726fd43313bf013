// The pages' picture reader: a BMP is read, anything else is refused whatever its name, and a
// header that asks for more bytes than the file holds is named, however large its figures.
#include "platform/qt/pictures.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QtEndian>
#include <string>

#include "canvas.h"

namespace {

// Encodes an 8 by 6 picture of one colour in memory, in the format named. A failed save is
// reported with EXPECT, since gtest's ASSERT macros cannot be used in a function that returns a
// value.
QByteArray Encoded(const char* format) {
    EnsureQtApp();
    QImage img(8, 6, QImage::Format_RGB32);
    img.fill(qRgb(200, 10, 20));
    QByteArray bytes;
    QBuffer out(&bytes);
    out.open(QIODevice::WriteOnly);
    EXPECT_TRUE(img.save(&out, format));
    return bytes;
}

// A BMP's 54-byte headers, with the figures a hostile file may give.
QByteArray Header(quint32 offset, qint32 width, qint32 height, quint16 bits, quint32 compression, quint32 size) {
    // 14 bytes of file header and 40 of picture header; the fields not written below stay zero. No
    // pixel data follows, so the file always holds just 54 bytes.
    QByteArray h(54, '\0');
    char* p = h.data();
    p[0] = 'B';
    p[1] = 'M';
    // BMP figures are little-endian on every host, and qToLittleEndian may write to addresses that
    // are not aligned, as this one at offset 2.
    qToLittleEndian<quint32>(54, p + 2);
    qToLittleEndian<quint32>(offset, p + 10);
    qToLittleEndian<quint32>(40, p + 14);
    qToLittleEndian<qint32>(width, p + 18);
    qToLittleEndian<qint32>(height, p + 22);
    qToLittleEndian<quint16>(1, p + 26);
    qToLittleEndian<quint16>(bits, p + 28);
    qToLittleEndian<quint32>(compression, p + 30);
    qToLittleEndian<quint32>(size, p + 34);
    return h;
}

// Returns the reader's reason for refusing, empty when the picture was read into image.
std::string ReadBytes(const QByteArray& bytes, QImage& image) {
    // QBuffer takes a pointer to a non-const array, hence the copy.
    QByteArray copy = bytes;
    QBuffer in(&copy);
    in.open(QIODevice::ReadOnly);
    return pictures::Read(in, image).toStdString();
}

TEST(Pictures, OnlyABmpIsReadWhateverTheName) {
    const QByteArray bmp = Encoded("BMP");
    QImage image;
    EXPECT_EQ(ReadBytes(bmp, image), "");
    EXPECT_EQ(image.size(), QSize(8, 6));
    // The mask drops the alpha byte; 0xC80A14 is the fill colour 200, 10, 20.
    EXPECT_EQ(image.pixel(3, 3) & 0xFFFFFFu, 0xC80A14u);

    for (const char* other : {"PNG", "PPM", "XPM"}) {
        // A fresh image for each format, so that isNull shows the refusal left nothing in it.
        QImage refused;
        EXPECT_EQ(ReadBytes(Encoded(other), refused), "it is not a BMP picture") << other;
        EXPECT_TRUE(refused.isNull()) << other;
    }
    EXPECT_EQ(ReadBytes(QByteArray(), image), "it is not a BMP picture");
}

TEST(Pictures, AHeaderThatAsksForMoreThanTheFileIsNamedExactly) {
    const qint32 kMax = 0x7FFFFFFF;
    // The whole file needs 54 + 6 rows of 24 bytes = 198. The widest row is 2147483647 * 65535
    // bits, padded to 17591917600772 bytes; times 2147483647 rows, plus 54, this passes 64 bits.
    // The top-down height is -2147483648, whose magnitude does not fit a qint32, and adds one more
    // row. In the compressed case offset and size add up to 2 * 4294967295 = 8589934590, past 32
    // bits.
    const struct {
        const char* name;
        QByteArray header;
        const char* says;
    } cases[] = {
        {"cut in half", Encoded("BMP").left(100), "it holds 100 of the 198 bytes"},
        {"widest, tallest, deepest rows", Header(54, kMax, kMax, 65535, 0, 0),
         "it holds 54 of the 37778355367029344575538 bytes"},
        {"tallest, stored top down", Header(54, kMax, -kMax - 1, 65535, 3, 0),
         "it holds 54 of the 37778355384621262176310 bytes"},
        {"compressed size and offset at their largest", Header(0xFFFFFFFF, 1, 1, 8, 1, 0xFFFFFFFF),
         "it holds 54 of the 8589934590 bytes"},
    };
    for (const auto& c : cases) {
        QImage image;
        const std::string why = ReadBytes(c.header, image);
        EXPECT_NE(why.find("the file is cut off: "), std::string::npos) << c.name << ": " << why;
        EXPECT_NE(why.find(c.says), std::string::npos) << c.name << ": " << why;
        EXPECT_TRUE(image.isNull()) << c.name;
    }
}

// The seeds of the picture reader's fuzzing are pictures of every kind a BMP may be, which all
// read, and two that are refused.
TEST(Pictures, TheFuzzingSeedsAreReadOrRefusedAsTheirNamesSay) {
    const QDir seeds(QStringLiteral(PLEXARO_SOURCE_DIR "/fuzz/corpus/picture"));
    const QStringList names = seeds.entryList(QDir::Files, QDir::Name);
    // Without this, a missing or empty folder would pass with nothing checked.
    ASSERT_FALSE(names.isEmpty());
    for (const QString& name : names) {
        QFile file(seeds.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        QImage image;
        const std::string why = pictures::Read(file, image).toStdString();
        // Only these two names expect a refusal; a seed added under another name must be a
        // readable BMP.
        if (name == QLatin1String("png"))
            EXPECT_EQ(why, "it is not a BMP picture");
        else if (name == QLatin1String("cut_off"))
            EXPECT_NE(why.find("cut off"), std::string::npos) << why;
        else
            EXPECT_EQ(why, "") << name.toStdString();
        // The image is null exactly when a reason is given.
        EXPECT_EQ(image.isNull(), !why.empty()) << name.toStdString();
    }
}

}  // namespace
