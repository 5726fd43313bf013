// The preview's own PNG writer: what it writes, Qt's reader reads back as a valid PNG of exactly
// the pixels it was given, for both row filters, any width, with and without transparency.
#include "output/fast_png.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImageReader>
#include <cstdint>
#include <string>

#include "canvas.h"

namespace {

// Pixels no filter flattens: noise over a gradient, so that neighbours differ up and down and
// the differences wrap around both ends of a byte. Alpha, when asked for, covers 0 to 255.
QImage Pattern(int w, int h, QImage::Format format) {
    QImage image(w, h, format);
    uint32_t seed = 0x9e3779b9u ^ uint32_t(w * 7919 + h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            seed = seed * 1664525u + 1013904223u;
            const int r = (x * 255 / std::max(1, w - 1) + int(seed >> 24)) & 255;
            const int g = int(seed >> 16) & 255;
            const int b = (y * 3 + x) & 255;
            const int a = (x + y) % 3 == 0 ? 0 : int(seed >> 8) & 255;
            image.setPixelColor(x, y, QColor(r, g, b, a));
        }
    return image;
}

struct TCase {
    const char* name;
    int w, h;
    QImage::Format format;
};

const TCase kCases[] = {
    {"one pixel", 1, 1, QImage::Format_RGB32},
    {"one transparent pixel", 1, 1, QImage::Format_ARGB32},
    {"odd width", 3, 2, QImage::Format_RGB32},
    {"odd width, transparent", 7, 5, QImage::Format_ARGB32},
    {"one column", 1, 9, QImage::Format_RGB32},
    {"premultiplied", 33, 4, QImage::Format_ARGB32_Premultiplied},
    {"another format, converted", 5, 3, QImage::Format_RGB888},
    // Several bands of rows and more than one IDAT chunk.
    {"large", 1501, 701, QImage::Format_RGB32},
    {"large, transparent", 1023, 511, QImage::Format_ARGB32},
};

TEST(FastPng, QtReadsBackTheSamePixels) {
    EnsureQtApp();
    for (const TCase& c : kCases)
        for (fast_png::TRowFilter filter : {fast_png::TRowFilter::None, fast_png::TRowFilter::Sub}) {
            const std::string what = std::string(c.name) + (filter == fast_png::TRowFilter::Sub ? ", Sub" : ", None");
            const QImage source = Pattern(c.w, c.h, c.format);
            QByteArray bytes("before");
            ASSERT_TRUE(fast_png::Write(source, bytes, filter)) << what;
            ASSERT_TRUE(bytes.startsWith("before")) << what;
            bytes.remove(0, 6);

            QBuffer in(&bytes);
            in.open(QIODevice::ReadOnly);
            QImageReader reader(&in, "png");
            reader.setDecideFormatFromContent(false);
            QImage read = reader.read();
            ASSERT_FALSE(read.isNull()) << what << ": " << reader.errorString().toStdString();
            EXPECT_EQ(read.size(), source.size()) << what;
            EXPECT_EQ(read.hasAlphaChannel(), source.hasAlphaChannel()) << what;
            // Straight alpha in both, so that a transparent pixel keeps its colour.
            const QImage::Format common = source.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32;
            const QImage want = source.convertToFormat(common);
            read = read.convertToFormat(common);
            int wrong = 0;
            for (int y = 0; y < want.height(); ++y)
                for (int x = 0; x < want.width(); ++x)
                    if (read.pixel(x, y) != want.pixel(x, y) && wrong++ == 0)
                        ADD_FAILURE() << what << ": pixel " << x << "," << y << " is " << std::hex << read.pixel(x, y)
                                      << ", not " << want.pixel(x, y);
            EXPECT_EQ(wrong, 0) << what;
        }
}

// The file is a plain PNG: signature, the header first with its figures, the end chunk last.
TEST(FastPng, ChunksInTheirPlaces) {
    EnsureQtApp();
    QByteArray bytes;
    ASSERT_TRUE(fast_png::Write(Pattern(300, 2, QImage::Format_RGB32), bytes));
    EXPECT_EQ(bytes.left(8), QByteArray("\x89PNG\r\n\x1a\n", 8));
    EXPECT_EQ(bytes.mid(8, 8), QByteArray("\0\0\0\x0dIHDR", 8));
    EXPECT_EQ(bytes.mid(16, 13), QByteArray("\0\0\x01\x2c\0\0\0\x02\x08\x02\0\0\0", 13));
    EXPECT_EQ(bytes.right(12), QByteArray("\0\0\0\0IEND\xae\x42\x60\x82", 12));

    QByteArray none("kept");
    EXPECT_FALSE(fast_png::Write(QImage(), none));
    EXPECT_EQ(none, "kept");
}

}  // namespace
