// Pixel tests of the Qt drawing surface: text, fonts, stretched pictures and pixels.
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetrics>

#include "canvas.h"

namespace {

constexpr QRgb kBack = 0xff20a040;
const TColor kInk(230, 20, 30);

// The smallest rectangle holding every pixel that is not the background.
QRect Ink(const QImage& img) {
    QRect r;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if ((img.pixel(x, y) | 0xff000000u) != kBack) r |= QRect(x, y, 1, 1);
    return r;
}

struct TextCase {
    const char* name;
    TTextAlign align;
    int x, y;
    const char* face;  // nullptr: the surface's own font
    int weight;
};

void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }

class TextTest : public ::testing::TestWithParam<TextCase> {};

// Text in the text colour only, nothing behind it, placed by its anchor: the top of the line at y,
// and x at its left end or at its middle.
TEST_P(TextTest, DrawsAtTheAnchorInTheTextColour) {
    const TextCase& c = GetParam();
    TCanvas cv(200, 60, kBack);
    cv.dc->SetTextColor(kInk);
    cv.dc->SetBkTransparent();
    cv.dc->SetTextAlign(c.align);
    if (c.face) cv.dc->SelectFont(c.face, c.weight);
    const QFontMetrics fm = cv.painter->fontMetrics();
    cv.dc->TextOut(c.x, c.y, "HOH");
    cv.Finish();

    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 200; ++x) {
            const QRgb v = cv.At(x, y);
            ASSERT_TRUE(v == kBack || v == Rgb(kInk)) << "pixel at " << x << "," << y << " is " << std::hex << v;
        }
    const QRect ink = Ink(cv.image);
    ASSERT_FALSE(ink.isNull());
    // Capitals start below the top of the line by the internal leading, and end on the baseline.
    EXPECT_GE(ink.top(), c.y);
    EXPECT_LE(ink.top(), c.y + fm.ascent() / 2);
    EXPECT_LE(ink.bottom(), c.y + fm.ascent());
    EXPECT_GE(ink.bottom(), c.y + fm.ascent() - 2);
    if (c.align == TTextAlign::LeftTop) {
        EXPECT_GE(ink.left(), c.x);
        EXPECT_LE(ink.left(), c.x + 3);
    } else {
        // "HOH" is symmetric: its ink is centred on the anchor.
        EXPECT_LE(std::abs(ink.left() + ink.right() + 1 - 2 * c.x), 2) << ink.left() << ".." << ink.right();
    }
}

INSTANTIATE_TEST_SUITE_P(Surface, TextTest,
                         ::testing::Values(TextCase{"left_top", TTextAlign::LeftTop, 10, 20, nullptr, 400},
                                           TextCase{"centre_top", TTextAlign::CenterTop, 100, 5, nullptr, 400},
                                           TextCase{"title_font", TTextAlign::LeftTop, 30, 12, "Fixedsys", 700},
                                           TextCase{"centred_title", TTextAlign::CenterTop, 120, 30, "Fixedsys", 700}),
                         [](const auto& info) { return std::string(info.param.name); });

// A surface starts with an opaque white text background: the text's cell is cleared before the
// glyphs are drawn, until the background is made transparent.
TEST(Text, BackgroundIsOpaqueWhiteUntilMadeTransparent) {
    TCanvas cv(120, 40, kBack);
    cv.dc->SetTextColor(kInk);
    const QFontMetrics fm = cv.painter->fontMetrics();
    cv.dc->SetTextAlign(TTextAlign::CenterTop);
    cv.dc->TextOut(60, 4, "Hi");
    const int advance = fm.horizontalAdvance(QStringLiteral("Hi"));
    const QRect cell(60 - advance / 2, 4, advance, fm.height());
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 120; ++x) {
            const QRgb v = cv.At(x, y);
            if (cell.contains(x, y))
                ASSERT_TRUE(v == 0xffffffffu || v == Rgb(kInk)) << x << "," << y;
            else
                ASSERT_EQ(v, kBack) << x << "," << y;
        }
    cv.dc->SetBkTransparent();
    cv.dc->TextOut(60, 24, "Hi");
    EXPECT_EQ(cv.At(60 - advance / 2, 24), kBack);
}

// The colouring panel writes its hint line, on an opaque background, 12 pixels under its
// "Fixedsys" title: the system face's cell is 15 rows with the baseline 12 rows down, so the
// title's capitals end just above the hint's cell and lose no pixel to it.
TEST(Text, FixedsysCapitalsEndAboveALineTwelvePixelsLower) {
    const TColor red(255, 0, 0);
    auto title = [&](TCanvas& cv) {
        cv.dc->SelectFont("Fixedsys", 700);
        cv.dc->SetTextColor(red);
        cv.dc->TextOut(30, 5, "COLORING YOUR RUG");
        cv.dc->RestoreFont();
    };
    TCanvas alone(240, 40, kBack);
    title(alone);
    alone.Finish();
    TCanvas both(240, 40, kBack);
    title(both);
    both.dc->SetTextColor(TColor(0, 0, 0));
    both.dc->TextOut(5, 17, "Click the Number or Color Band");
    both.Finish();
    const QRect ink = Ink(alone.image);
    ASSERT_FALSE(ink.isNull());
    for (int y = ink.top(); y <= ink.bottom(); ++y)
        for (int x = ink.left(); x <= ink.right(); ++x)
            if (alone.At(x, y) == Rgb(red)) {
                ASSERT_EQ(both.At(x, y), Rgb(red))
                    << "title pixel " << x << "," << y << " covered by the next line"
                    << Map(both.image, ink, {{Rgb(red), 'R'}, {0xff000000u, 'k'}, {0xffffffffu, '.'}, {kBack, ' '}});
            }
}

struct FontCase {
    const char* face;
    int weight;
    bool bold;
    bool fixedPitch;
    const char* family;  // the family that must be chosen, or nullptr when any substitute will do
};

void PrintTo(const FontCase& c, std::ostream* os) { *os << c.face << " " << c.weight; }

class FontTest : public ::testing::TestWithParam<FontCase> {};

// A font by face and weight, with a close substitute for a face the machine lacks.
TEST_P(FontTest, ChoosesTheFaceOrACloseSubstitute) {
    const FontCase& c = GetParam();
    TCanvas cv(10, 10, kBack);
    const QFont before = cv.painter->font();
    cv.dc->SelectFont(c.face, c.weight);
    const QFontInfo info(cv.painter->font());
    EXPECT_EQ(info.bold(), c.bold);
    if (c.fixedPitch) {
        EXPECT_TRUE(info.fixedPitch());
        const QFontMetrics fm(cv.painter->font());
        EXPECT_EQ(fm.horizontalAdvance('i'), fm.horizontalAdvance('W'));
    }
    if (c.family) {
        EXPECT_EQ(info.family(), QString(c.family));
    }
    EXPECT_GT(QFontMetrics(cv.painter->font()).height(), 8);
    cv.dc->RestoreFont();
    EXPECT_EQ(cv.painter->font(), before);
}

INSTANTIATE_TEST_SUITE_P(Surface, FontTest,
                         ::testing::Values(FontCase{"Fixedsys", 700, true, true, nullptr},
                                           FontCase{"Fixedsys", 400, false, true, nullptr},
                                           FontCase{"DejaVu Serif", 400, false, false, "DejaVu Serif"},
                                           FontCase{"DejaVu Sans", 700, true, false, "DejaVu Sans"},
                                           FontCase{"No Such Face At All", 700, true, false, nullptr}));

// Fonts are restored in the reverse order of their selection, and a restore with nothing
// selected keeps the font.
TEST(Font, RestoresInReverseOrder) {
    TCanvas cv(10, 10, kBack);
    const QFont first = cv.painter->font();
    cv.dc->RestoreFont();
    EXPECT_EQ(cv.painter->font(), first);
    cv.dc->SelectFont("DejaVu Serif", 400);
    const QFont second = cv.painter->font();
    cv.dc->SelectFont("Fixedsys", 700);
    cv.dc->RestoreFont();
    EXPECT_EQ(cv.painter->font(), second);
    cv.dc->RestoreFont();
    EXPECT_EQ(cv.painter->font(), first);
}

TPicture Checker(int w, int h) {
    TPicture p;
    p.width = w;
    p.height = h;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            p.pixels.push_back(0xff000000u | uint32_t(x * 40 + 10) << 16 | uint32_t(y * 40 + 10) << 8);
    return p;
}

struct StretchCase {
    const char* name;
    int pw, ph;
    TRect dest;
};

void PrintTo(const StretchCase& c, std::ostream* os) { *os << c.name; }

class StretchTest : public ::testing::TestWithParam<StretchCase> {};

// The whole picture is copied onto the rectangle, each destination pixel taking one source
// pixel from its own part of the picture: lines are dropped or repeated, never blended.
TEST_P(StretchTest, CopiesWholePictureWithoutSmoothing) {
    const StretchCase& c = GetParam();
    const TPicture pic = Checker(c.pw, c.ph);
    TCanvas cv(60, 40, kBack);
    cv.dc->SetRop(TRop::Invert);  // a picture replaces what is there, whatever the pen does
    cv.dc->StretchPicture(pic, c.dest);
    cv.Finish();
    const int dw = c.dest.Width(), dh = c.dest.Height();
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 60; ++x) {
            const QRgb v = cv.At(x, y);
            if (!c.dest.Contains(TPoint(x, y))) {
                ASSERT_EQ(v, kBack) << x << "," << y;
                continue;
            }
            const int dx = x - c.dest.left, dy = y - c.dest.top;
            const int sx = (qRed(v) - 10) / 40, sy = (qGreen(v) - 10) / 40;
            ASSERT_EQ(v, pic.pixels[size_t(sy * c.pw + sx)] | 0xff000000u) << "blended at " << x << "," << y;
            ASSERT_GE(sx, dx * c.pw / dw) << x;
            ASSERT_LE(sx, ((dx + 1) * c.pw - 1) / dw) << x;
            ASSERT_GE(sy, dy * c.ph / dh) << y;
            ASSERT_LE(sy, ((dy + 1) * c.ph - 1) / dh) << y;
        }
}

INSTANTIATE_TEST_SUITE_P(Surface, StretchTest,
                         ::testing::Values(StretchCase{"double", 4, 3, TRect(10, 10, 18, 16)},
                                           StretchCase{"shrink", 6, 6, TRect(0, 0, 3, 2)},
                                           StretchCase{"uneven", 3, 5, TRect(5, 3, 55, 37)},
                                           StretchCase{"same_size", 5, 4, TRect(20, 20, 25, 24)}),
                         [](const auto& info) { return std::string(info.param.name); });

// Pixels of an image target are read and set directly, also between other drawing, and the
// raster operation does not touch them; outside the image nothing happens.
TEST(Pixels, ReadAndWriteOnAnImage) {
    TCanvas cv(16, 16, kBack);
    EXPECT_EQ(cv.dc->GetPixel(3, 3), TColor(0x20, 0xa0, 0x40));
    cv.dc->SelectPen(kInk);
    cv.dc->SelectBrush(kInk);
    cv.dc->Rectangle(2, 2, 6, 6);
    EXPECT_EQ(cv.dc->GetPixel(5, 5), kInk);
    cv.dc->SetRop(TRop::Invert);
    cv.dc->SetPixel(7, 8, TColor(1, 2, 3));
    cv.dc->SetPixel(3, 3, TColor(4, 5, 6));
    EXPECT_EQ(cv.dc->GetPixel(7, 8), TColor(1, 2, 3));
    EXPECT_EQ(cv.dc->GetPixel(3, 3), TColor(4, 5, 6));
    const QImage before = cv.image.copy();
    cv.dc->SetPixel(-1, 4, TColor(9, 9, 9));
    cv.dc->SetPixel(16, 4, TColor(9, 9, 9));
    cv.dc->SetPixel(4, 16, TColor(9, 9, 9));
    EXPECT_EQ(cv.image, before);
    EXPECT_EQ(cv.dc->GetPixel(-1, 0), TColor());
    EXPECT_EQ(cv.dc->GetPixel(0, 99), TColor());
    cv.Finish();
    EXPECT_EQ(cv.At(7, 8), qRgb(1, 2, 3));
}

}  // namespace
