// The magnifier: the inverting outline that follows the pointer, the click that magnifies and
// the command that returns to the fitted view.
#include <QBackingStore>
#include <set>

#include "gui_fixture.h"

namespace {

// The pixels of the border of the half-open rectangle (x, y, x + w, y + h) inside the image.
std::set<std::pair<int, int>> Border(int x, int y, int w, int h, QSize image) {
    std::set<std::pair<int, int>> out;
    auto add = [&](int px, int py) {
        if (px >= 0 && py >= 0 && px < image.width() && py < image.height()) out.insert({px, py});
    };
    for (int i = x; i < x + w; ++i) add(i, y), add(i, y + h - 1);
    for (int j = y; j < y + h; ++j) add(x, j), add(x + w - 1, j);
    return out;
}

class MagnifierTest : public WindowTest {
protected:
    QImage fitted;
    void SetUp() override {
        WindowTest::SetUp();
        EnterDesign();
        fitted = Canvas();
    }
    // The canvas shows the fitted design with exactly the outline at (x, y) inverted on it.
    void ExpectOutlineAt(int x, int y) {
        const QImage now = Canvas();
        const TPoint size = w->Fant;
        const double s = w->Rug->Zoom() / 0.8;
        EXPECT_EQ(size.x, static_cast<int>(s * w->width()));
        EXPECT_EQ(size.y, static_cast<int>(s * w->height()));
        const auto border = Border(x, y, size.x, size.y, now.size());
        std::set<std::pair<int, int>> changed;
        for (const QPoint& p : Changed(fitted, now)) {
            changed.insert({p.x(), p.y()});
            EXPECT_EQ(now.pixel(p) & 0xFFFFFFu, ~fitted.pixel(p) & 0xFFFFFFu) << p.x() << "," << p.y();
        }
        EXPECT_EQ(changed, border) << "outline at " << x << "," << y;
    }
};

TEST_F(MagnifierTest, ArmedOutlineFollowsThePointerAndLeavesNothingBehind) {
    w->Command(208);
    EXPECT_EQ(w->zoom, 1);
    EXPECT_EQ(Canvas(), fitted) << "arming draws nothing until the pointer moves";
    Move(100, 80);
    ExpectOutlineAt(100, 80);
    Move(300, 200);
    ExpectOutlineAt(300, 200);
    Move(500, 400);  // partly outside the client area
    ExpectOutlineAt(500, 400);
    Leave();
    EXPECT_EQ(Canvas(), fitted) << "leaving the window removes the outline exactly";
    EXPECT_EQ(w->fantasma, 0);
}

TEST_F(MagnifierTest, ClickMagnifiesAboutThePointAndZoomReturnsToTheFittedView) {
    w->Command(208);
    Move(120, 90);
    Click(120, 90);
    EXPECT_EQ(w->zoom, 2);
    EXPECT_EQ(w->Rug->View().zoomGrande, 2);
    EXPECT_EQ(w->Rug->View().ZoomP, TPoint(120, 90));
    const QImage magnified = Canvas();
    EXPECT_NE(magnified, fitted);
    w->Repaint();
    EXPECT_EQ(Canvas(), magnified) << "no piece of the outline is left on the magnified view";
    Move(200, 200);
    EXPECT_EQ(Canvas(), magnified) << "no outline while magnified";

    w->Command(208);
    EXPECT_EQ(w->zoom, 0);
    EXPECT_EQ(w->Rug->View().zoomGrande, 0);
    EXPECT_EQ(Canvas(), fitted);
}

// Arming again after a magnification, and resizing while the outline is shown, must not leave a
// stray rectangle where an earlier outline was.
TEST_F(MagnifierTest, OutlineStaysExactAcrossRepaintsAndReArming) {
    w->Command(208);
    Move(100, 80);
    Click(100, 80);
    w->Command(208);
    w->Command(208);
    Move(300, 200);
    ExpectOutlineAt(300, 200);

    w->setGeometry(0, 0, 600, 450);
    Move(50, 60);
    Leave();
    const QImage left = Canvas();
    w->Repaint();
    EXPECT_EQ(Canvas(), left);
}

// A move copies only the strips of the two outlines to the screen: after moves of a few pixels,
// jumps, moves partly outside the window and leaving it, the screen shows the canvas exactly.
TEST_F(MagnifierTest, ScreenShowsTheCanvasAfterEveryOutlineMove) {
    QBackingStore* store = host.backingStore();
    ASSERT_NE(store, nullptr);
    ASSERT_EQ(store->paintDevice()->devType(), QInternal::Image);
    const QImage& screen = *static_cast<QImage*>(store->paintDevice());
    const QPoint at = w->mapTo(&host, QPoint(0, 0));
    auto expectScreenIsCanvas = [&](const char* step) {
        QCoreApplication::processEvents();
        const QImage canvas = Canvas().convertToFormat(QImage::Format_RGB32);
        const QImage shown = screen.copy(QRect(at, canvas.size())).convertToFormat(QImage::Format_RGB32);
        EXPECT_TRUE(Changed(canvas, shown).empty()) << step;
    };
    w->Command(208);
    const struct {
        int x, y;
        const char* step;
    } moves[] = {
        {100, 80, "first outline"}, {103, 83, "a few pixels on"}, {101, 90, "back and down"}, {120, 90, "along"},
        {400, 300, "a jump"},       {560, 420, "partly outside"}, {20, 400, "a jump across"}, {22, 399, "one pixel up"},
    };
    for (const auto& m : moves) {
        Move(m.x, m.y);
        expectScreenIsCanvas(m.step);
    }
    Leave();
    expectScreenIsCanvas("left the window");
    EXPECT_EQ(Canvas(), fitted);
}

TEST_F(MagnifierTest, NoOutlineOverThePanelInTheColouringView) {
    w->Command(207);
    const QImage panel = Canvas();
    w->Command(208);
    Move(100, 100);
    EXPECT_EQ(Canvas(), panel);
    Move(600, 300);
    EXPECT_NE(Canvas(), panel);
    Move(499, 179);  // back over the panel: the outline goes
    EXPECT_EQ(Canvas(), panel);
    EXPECT_EQ(w->fantasma, 0);
}

}  // namespace
