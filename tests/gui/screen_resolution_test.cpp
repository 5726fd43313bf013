// The canvas at the screen's resolution. At a device-pixel ratio of 1 the canvas holds exactly
// the view painted pixel for pixel; the HighDpi tests run in a process of their own with
// QT_SCALE_FACTOR=2 (see CMakeLists.txt), where the image has twice the pixels each way.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <functional>

#include "app/rug_window.h"
#include "platform/qt/qt_dc.h"
#include "test_services.h"

namespace {

struct Window {
    QWidget host;
    TRugWindow* w = new TRugWindow(&host, TTestServices::Make);
    explicit Window(QSize client) {
        host.resize(client + QSize(100, 100));
        w->setGeometry(0, 0, client.width(), client.height());
        host.show();
    }
    // The view painted by the Qt surface on an image of the client's logical size.
    QImage Reference() {
        QImage img(w->size(), QImage::Format_RGB32);
        img.fill(Qt::white);
        QPainter painter(&img);
        TQtDC dc(painter, &img);
        w->Paint(dc, 0, TRect());
        return img;
    }
};

// A picture that is white but for black rows every 5 pixels in its top half and black columns
// every 5 pixels in its bottom half.
TPicture Lines() {
    TPicture p;
    p.width = 640;
    p.height = 480;
    p.pixels.assign(640u * 480u, 0xFFFFFFFFu);
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x)
            if ((y < 240 && y % 5 == 2) || (y >= 240 && x % 5 == 2))
                p.pixels[static_cast<size_t>(y) * 640 + x] = 0xFF000000u;
    return p;
}

struct ViewCase {
    const char* name;
    QSize client;
    std::function<void(TRugWindow&)> show;
};

const ViewCase kViews[] = {
    {"design", {640, 480}, [](TRugWindow& w) { w.Pages.operacion = TPages::kDesign; }},
    {"colouring panel",
     {640, 480},
     [](TRugWindow& w) {
         w.Pages.operacion = TPages::kDesign;
         w.color = 1;
     }},
    {"small design", {300, 200}, [](TRugWindow& w) { w.Pages.operacion = TPages::kDesign; }},
    {"picture shrunk",
     {300, 225},
     [](TRugWindow& w) {
         w.Pages.Bitmap = Lines();
         w.Pages.operacion = TPages::kWelcome;
     }},
    {"picture stretched",
     {700, 500},
     [](TRugWindow& w) {
         w.Pages.Bitmap = Lines();
         w.Pages.operacion = TPages::kWelcome;
     }},
};

TEST(ScreenResolution, AtRatioOneTheCanvasIsTheViewPaintedPixelForPixel) {
    for (const ViewCase& c : kViews) {
        Window win(c.client);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&win.host));
        ASSERT_EQ(win.w->devicePixelRatioF(), 1.0);
        c.show(*win.w);
        win.w->Repaint();
        const QImage& canvas = win.w->Image();
        EXPECT_EQ(canvas.devicePixelRatio(), 1.0) << c.name;
        EXPECT_EQ(canvas, win.Reference()) << c.name;
    }
}

// The non-white pixels' bounding box.
QRect Drawn(const QImage& img) {
    QRect box;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if ((img.pixel(x, y) & 0xFFFFFFu) != 0xFFFFFFu) box |= QRect(x, y, 1, 1);
    return box;
}

class HighDpi : public ::testing::Test {
protected:
    void SetUp() override {
        if (qApp->devicePixelRatio() != 2.0) GTEST_SKIP() << "run with QT_SCALE_FACTOR=2";
    }
};

// The design keeps its logical size and is drawn with the screen's pixels: a canvas only
// enlarged from the logical one would repeat every pixel in 2 by 2 blocks.
TEST_F(HighDpi, DesignIsDrawnAtTheScreensResolutionAtItsLogicalSize) {
    for (int colouring : {0, 1}) {
        Window win({640, 480});
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&win.host));
        win.w->Pages.operacion = TPages::kDesign;
        win.w->color = colouring;
        win.w->Repaint();
        const QImage& canvas = win.w->Image();
        ASSERT_EQ(canvas.size(), QSize(1280, 960));
        EXPECT_EQ(canvas.devicePixelRatio(), 2.0);
        const QRect logical = Drawn(win.Reference());
        const QRect device = Drawn(canvas);
        ASSERT_FALSE(logical.isEmpty());
        EXPECT_LE(std::abs(device.left() - 2 * logical.left()), 2) << colouring;
        EXPECT_LE(std::abs(device.top() - 2 * logical.top()), 2) << colouring;
        EXPECT_LE(std::abs(device.right() - (2 * logical.right() + 1)), 2) << colouring;
        EXPECT_LE(std::abs(device.bottom() - (2 * logical.bottom() + 1)), 2) << colouring;
        int blocks = 0, split = 0;
        for (int y = 0; y + 1 < canvas.height(); y += 2)
            for (int x = 0; x + 1 < canvas.width(); x += 2) {
                const QRgb a = canvas.pixel(x, y);
                if ((a & 0xFFFFFFu) == 0xFFFFFFu) continue;
                ++blocks;
                if (canvas.pixel(x + 1, y) != a || canvas.pixel(x, y + 1) != a || canvas.pixel(x + 1, y + 1) != a)
                    ++split;
            }
        EXPECT_GT(split, blocks / 20) << colouring << ": " << split << " of " << blocks << " blocks";
    }
}

// Shrunk or stretched, every row and column of a picture leaves its mark on the page.
TEST_F(HighDpi, PicturesAreScaledSmoothlyWithoutLosingRowsOrColumns) {
    for (const ViewCase& c : kViews) {
        if (c.name[0] != 'p') continue;
        Window win(c.client);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&win.host));
        c.show(*win.w);
        win.w->Repaint();
        const QImage& canvas = win.w->Image();
        ASSERT_EQ(canvas.size(), c.client * 2);
        const double sy = canvas.height() / 480.0, sx = canvas.width() / 640.0;
        auto dark = [&](int x, int y) { return qGray(canvas.pixel(x, y)) < 200; };
        for (int row = 2; row < 240; row += 5) {
            const int at = static_cast<int>((row + 0.5) * sy), x = canvas.width() / 2;
            EXPECT_TRUE(dark(x, std::max(at - 1, 0)) || dark(x, at) || dark(x, at + 1)) << c.name << " row " << row;
        }
        for (int col = 2; col < 640; col += 5) {
            const int at = static_cast<int>((col + 0.5) * sx), y = canvas.height() * 3 / 4;
            EXPECT_TRUE(dark(std::max(at - 1, 0), y) || dark(at, y) || dark(at + 1, y)) << c.name << " column " << col;
        }
    }
}

}  // namespace
