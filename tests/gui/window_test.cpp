// The main window's clicks on the picture pages, its pictures and its painting.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "gui_fixture.h"
#include "recording_dc.h"

namespace {

// The tests click at window positions and read the resulting page, and they check painting either
// from the operations recorded by a TRecordingDC or from the pixels of a grabbed image. Those on
// WindowTest share the fixture's window w and set its page or size themselves before acting. The
// last test builds its own window for each kind of picture file, because the folder and the file
// must be in place before the window is made.
struct WelcomeClick {
    int w, h, x, y;
    bool enters;
};

TEST_F(WindowTest, WelcomeEntryAreaIsFoundInPictureSpaceAtAnySize) {
    // At 640 by 480 the area takes in x 525 to 614 and y 391 to 474, edges included. Other sizes
    // are scaled to that first: 263,196 in a 320 by 240 window becomes 526,392, inside. 1229,949
    // in 1280 by 960 is halved to 614.5,474.5 and has to round down to 614,474 to count.
    const WelcomeClick cases[] = {
        {640, 480, 530, 400, true},  {640, 480, 615, 400, false}, {320, 240, 263, 196, true},
        {640, 480, 525, 391, true},  {640, 480, 524, 400, false}, {640, 480, 614, 474, true},
        {640, 480, 530, 475, false}, {640, 480, 530, 390, false}, {1280, 960, 1229, 949, true},
    };
    for (const WelcomeClick& c : cases) {
        // A click that enters leaves the page at 0, so each case goes back to the welcome page
        // first.
        w->Pages.operacion = 1;
        w->setGeometry(0, 0, c.w, c.h);
        ASSERT_EQ(w->size(), QSize(c.w, c.h));
        Click(c.x, c.y);
        EXPECT_EQ(w->Pages.operacion, c.enters ? 0 : 1) << c.w << "x" << c.h << " at " << c.x << "," << c.y;
    }
    EXPECT_EQ(TPages::ToPicture(TPoint(263, 196), TSize{320, 240}), TPoint(526, 392));
}

struct PageClick {
    int page, x, y, after;
};

TEST_F(WindowTest, InstructionsTurnOnePageAtATimeWithinOneToTen) {
    // At y 450, x 560 turns forward and x 450 back; x 520 lies between the two and does nothing,
    // nor does x 560 at y 420. Page 10 stays at 10 going forward and page 1 at 1 going back.
    const PageClick cases[] = {
        {1, 560, 450, 2}, {9, 560, 450, 10}, {10, 560, 450, 10}, {3, 450, 450, 2},
        {1, 450, 450, 1}, {5, 520, 450, 5},  {5, 560, 420, 5},
    };
    w->Command(223);
    for (const PageClick& c : cases) {
        w->Pages.help = c.page;
        Click(c.x, c.y);
        EXPECT_EQ(w->Pages.help, c.after) << "page " << c.page << " at " << c.x << "," << c.y;
        EXPECT_EQ(w->Pages.operacion, 223);
    }
}

TEST_F(WindowTest, DesignClicksChangeNothingWithoutColouringOrMagnifier) {
    EnterDesign();
    // The image is kept because a click could alter the drawing without touching the dirty flag or
    // the zoom.
    const QImage before = Canvas();
    Click(200, 200);
    QTest::mouseClick(w, Qt::RightButton, {}, QPoint(200, 200));
    EXPECT_EQ(w->Files.IsDirty, 0);
    EXPECT_EQ(w->zoom, 0);
    EXPECT_EQ(Canvas(), before);
}

TEST_F(WindowTest, PaintClearsToWhiteThenDrawsTheView) {
    // A small picture in memory gives the picture pages something to stretch without reading a
    // file.
    TPicture picture;
    picture.width = 2;
    picture.height = 2;
    picture.pixels.assign(4, 0xFF00FF00u);
    w->Pages.Bitmap = picture;
    struct Row {
        int operacion;
        bool polygons, stretched;
    };
    for (const Row& r : {Row{0, true, false}, Row{1, false, true}, Row{223, false, true}, Row{224, false, true},
                         Row{204, false, true}}) {
        w->Pages.operacion = r.operacion;
        TRecordingDC dc;
        w->Paint(dc, 0, TRect());
        // The lines below index the first three operations, so the test has to stop here if fewer
        // were recorded.
        ASSERT_GE(dc.ops.size(), 3u);
        // The pen matters as well as the brush: it draws the rectangle's outline, and another
        // colour would leave a frame around the cleared page.
        EXPECT_EQ(dc.ops[0].kind, TRecordedOp::StockPen);
        EXPECT_EQ(dc.ops[0].value, static_cast<int>(TStockPen::White));
        EXPECT_EQ(dc.ops[1].kind, TRecordedOp::StockBrush);
        EXPECT_EQ(dc.ops[1].value, static_cast<int>(TStockBrush::White));
        EXPECT_EQ(dc.ops[2].kind, TRecordedOp::Rectangle);
        EXPECT_EQ(dc.ops[2].points, (std::vector<TPoint>{TPoint(0, 0), TPoint(640, 480)}));
        EXPECT_EQ(!dc.polygons.empty(), r.polygons) << r.operacion;
        const auto pictures = dc.Of(TRecordedOp::Picture);
        EXPECT_EQ(pictures.size(), r.stretched ? 1u : 0u) << r.operacion;
        if (!pictures.empty()) {
            EXPECT_EQ(pictures[0].points, (std::vector<TPoint>{TPoint(0, 0), TPoint(640, 480)}));
        }
        EXPECT_TRUE(dc.Of(TRecordedOp::Text).empty()) << "the order page on the screen shows no text";
    }
}

TEST_F(WindowTest, ResizingRepaintsTheDesignAtOnceFittedToTheNewSize) {
    EnterDesign();
    for (const QSize s : {QSize(320, 240), QSize(700, 300), QSize(640, 480)}) {
        w->setGeometry(0, 0, s.width(), s.height());
        const QImage img = Canvas();
        ASSERT_EQ(img.size(), s);
        // The scan counts the pixels that are not white, with alpha masked off, and keeps the
        // furthest column and row they reach.
        int drawn = 0, right = 0, bottom = 0;
        for (int y = 0; y < s.height(); ++y)
            for (int x = 0; x < s.width(); ++x)
                if ((img.pixel(x, y) & 0xFFFFFFu) != 0xFFFFFFu) {
                    ++drawn;
                    right = std::max(right, x);
                    bottom = std::max(bottom, y);
                }
        // At 320 by 240 more than 7680 pixels must be drawn, so a blank or nearly blank repaint
        // fails.
        EXPECT_GT(drawn, s.width() * s.height() / 10) << s.width() << "x" << s.height();
        // The design fits: something of it reaches beyond the middle, nothing is cut off the
        // right or bottom edge.
        EXPECT_GT(right, s.width() / 2);
        // The last column must stay white: at width 320, right has to lie from 161 to 318.
        EXPECT_LT(right, s.width() - 1);
        EXPECT_LT(bottom, s.height() - 1);
    }
}

// A picture that is absent or damaged leaves the page white and names the file; one that can be
// read fills the page.
TEST(Pictures, WelcomePictureIsShownStretchedOrTheUserIsToldWhyNot) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The variable belongs to the whole process, so its old value is kept for the end of the test;
    // a null value means it was not set.
    const QByteArray saved = qgetenv("PLEXARO_PICTURES");
    qputenv("PLEXARO_PICTURES", dir.path().toLocal8Bit());
    enum Kind { Good, Missing, Damaged, Truncated, NotBmp };
    for (Kind kind : {Good, Missing, Damaged, Truncated, NotBmp}) {
        const QString path = QDir(dir.path()).filePath(QStringLiteral("WELCOME.BMP"));
        // This clears the file of the round before; for Missing nothing is written in its place.
        QFile::remove(path);
        if (kind == Good) {
            QImage img(64, 48, QImage::Format_RGB32);
            img.fill(QColor(255, 0, 0));
            // The lower half turns blue. Stretched tenfold to 640 by 480 the colours meet at y
            // 240, so the probes at 235 and 245 below show both the scale and which way up the
            // picture is.
            for (int y = 24; y < 48; ++y)
                for (int x = 0; x < 64; ++x) img.setPixel(x, y, qRgb(0, 0, 255));
            ASSERT_TRUE(img.save(path, "BMP"));
        } else if (kind == Damaged) {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            // The text starts with the BMP signature, but no valid header follows it.
            f.write("BM this is not a bitmap");
        } else if (kind == Truncated) {
            // The image reader fills the rows that are not there with black.
            QImage img(64, 48, QImage::Format_RGB32);
            img.fill(QColor(255, 0, 0));
            ASSERT_TRUE(img.save(path, "BMP"));
            // The header comes first in the file, so the cut falls in the pixel rows and the
            // picture's size can still be read.
            ASSERT_TRUE(QFile::resize(path, QFileInfo(path).size() / 2));
        } else if (kind == NotBmp) {
            // A picture of another kind under the picture's name is not shown.
            QImage img(64, 48, QImage::Format_RGB32);
            img.fill(QColor(255, 0, 0));
            // The explicit format overrides the .BMP suffix, so name and content disagree.
            ASSERT_TRUE(img.save(path, "PNG"));
        }
        QWidget host;
        // The host owns the window and deletes it at the end of each round.
        auto* w = new TRugWindow(&host, TTestServices::Make);
        w->setGeometry(0, 0, 640, 480);
        host.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
        const QImage img = w->Image();
        if (kind == Good) {
            EXPECT_TRUE(w->StatusText().isEmpty());
            EXPECT_EQ(img.pixel(10, 10) & 0xFFFFFFu, 0xFF0000u);
            EXPECT_EQ(img.pixel(630, 235) & 0xFFFFFFu, 0xFF0000u);
            EXPECT_EQ(img.pixel(10, 245) & 0xFFFFFFu, 0x0000FFu);
            EXPECT_EQ(img.pixel(630, 470) & 0xFFFFFFu, 0x0000FFu);
        } else {
            EXPECT_TRUE(w->Pages.Bitmap.Empty());
            EXPECT_TRUE(w->StatusText().contains(QStringLiteral("WELCOME.BMP"))) << w->StatusText().toStdString();
            EXPECT_EQ(img.pixel(10, 10) & 0xFFFFFFu, 0xFFFFFFu);
            EXPECT_EQ(img.pixel(630, 470) & 0xFFFFFFu, 0xFFFFFFu);
            // The reason: where the program looked, or what is wrong with the file.
            const char* reason = kind == Missing   ? "folders searched"
                                 : kind == Damaged ? "could not be read"
                                 : kind == NotBmp  ? "could not be read (it is not a BMP picture)"
                                                   : "cut off";
            EXPECT_TRUE(w->StatusText().contains(QLatin1String(reason))) << w->StatusText().toStdString();
            if (kind == Missing) {
                EXPECT_TRUE(w->StatusText().contains(QDir::cleanPath(dir.path()))) << w->StatusText().toStdString();
            }
            // The message belongs to the page: entering the design takes it away.
            QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(560, 430));
            // 560,430 lies inside the welcome page's entry area, so the click leads to the design
            // even though no picture is shown.
            EXPECT_EQ(w->Pages.operacion, TPages::kDesign);
            EXPECT_TRUE(w->StatusText().isEmpty()) << w->StatusText().toStdString();
        }
    }
    // An unset variable is removed again, since putting back an empty value would leave it set.
    if (saved.isNull())
        qunsetenv("PLEXARO_PICTURES");
    else
        qputenv("PLEXARO_PICTURES", saved);
}

}  // namespace
