// The realistic preview in the program: the command switches the client area, the colouring view
// and the magnifier return to the flat view, a resize draws again, the render leaves the GUI
// thread free and a new request drops the old; Export Picture writes what was asked.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProgressBar>
#include <QSignalSpy>
#include <QStatusBar>
#include <QSvgRenderer>
#include <QTest>
#include <QTimer>
#include <algorithm>

#include "app/commands.h"
#include "app/frame.h"
#include "design_fixtures.h"
#include "gui_fixture.h"
#include "test_services.h"

namespace {

bool WaitForPicture(TRugWindow& w, QSize logical, int ms = 20000) {
    return QTest::qWaitFor(
        [&] {
            return !w.Previewer().Busy() && !w.PreviewPicture().isNull() &&
                   w.PreviewPicture().deviceIndependentSize().toSize() == logical;
        },
        ms);
}

class PreviewTest : public WindowTest {};

TEST_F(PreviewTest, TheCommandShowsThePreviewAndTheColouringViewAndMagnifierReturnToTheFlatView) {
    EnterDesign();
    const QImage flat = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
    w->Command(cmd::Preview);
    ASSERT_TRUE(w->preview);
    EXPECT_TRUE(w->State(cmd::Preview).checked);
    ASSERT_TRUE(WaitForPicture(*w, QSize(640, 480)));
    // What the window shows is the picture, not the flat view.
    const QImage shown = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_TRUE(shown == w->PreviewPicture().convertToFormat(QImage::Format_RGB32));
    EXPECT_GT(Changed(flat, shown).size(), 20000u);

    struct Step {
        int command;
        bool preview;
        int color, zoom;
    } steps[] = {{cmd::Color, false, 1, 0},
                 {cmd::Preview, true, 0, 0},
                 {cmd::Zoom, false, 0, 1},
                 {cmd::Preview, true, 0, 0},
                 {cmd::Preview, false, 0, 0}};
    for (const Step& s : steps) {
        w->Command(s.command);
        EXPECT_EQ(w->preview, s.preview) << s.command;
        EXPECT_EQ(w->color, s.color) << s.command;
        EXPECT_EQ(w->zoom, s.zoom) << s.command;
    }
    // Back in the flat view the window shows the canvas again.
    QTest::qWait(20);
    EXPECT_TRUE(w->grab().toImage().convertToFormat(QImage::Format_RGB32) == flat);
}

TEST_F(PreviewTest, AResizeDrawsThePictureAgainAtTheNewSize) {
    EnterDesign();
    w->Command(cmd::Preview);
    ASSERT_TRUE(WaitForPicture(*w, QSize(640, 480)));
    for (const QSize s : {QSize(500, 300), QSize(300, 420)}) {
        w->resize(s);
        ASSERT_TRUE(WaitForPicture(*w, s)) << s.width() << "x" << s.height();
        EXPECT_TRUE(w->grab().toImage().convertToFormat(QImage::Format_RGB32) ==
                    w->PreviewPicture().convertToFormat(QImage::Format_RGB32));
        // The flat design, hidden, is laid out in the new client area all the same.
        EXPECT_EQ(w->Rug->View().client, (TSize{s.width(), s.height()}));
    }
}

TEST_F(PreviewTest, TheFloorChosenLiesUnderThePreviewAndACancelChangesNothing) {
    EnterDesign();
    std::optional<TPreviewFloor> answer;
    TPreviewFloor offered;
    w->FloorDialog = [&](const TPreviewFloor& now) {
        offered = now;
        return answer;
    };
    w->Command(cmd::Preview);
    ASSERT_TRUE(WaitForPicture(*w, QSize(640, 480)));
    EXPECT_EQ(w->PreviewPicture().pixel(2, 2), qRgb(255, 255, 255));
    // A wooden floor: the picture is drawn again on it, and the next dialog starts from it.
    answer = TPreviewFloor{TPreviewFloor::Kind::Wood, QColor()};
    w->Command(cmd::PreviewFloor);
    EXPECT_EQ(offered.kind, TPreviewFloor::Kind::None);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return !w->Previewer().Busy() && w->PreviewPicture().pixel(2, 2) != qRgb(255, 255, 255); }, 20000));
    const QRgb wood = w->PreviewPicture().pixel(2, 2);
    EXPECT_TRUE(qRed(wood) > qGreen(wood) && qGreen(wood) > qBlue(wood)) << std::hex << wood;
    answer.reset();
    w->Command(cmd::PreviewFloor);
    EXPECT_EQ(offered.kind, TPreviewFloor::Kind::Wood);
    EXPECT_FALSE(w->Previewer().Busy());
}

TEST_F(PreviewTest, ANewRequestDropsTheOldOne) {
    EnterDesign();
    QSignalSpy finished(&w->Previewer(), &TPreviewer::Finished);
    w->Previewer().Request(*w->Rug, QSize(900, 700), 1.0);
    w->Previewer().Request(*w->Rug, QSize(320, 240), 1.0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !w->Previewer().Busy(); }, 20000));
    w->Previewer().WaitForAll();
    QTest::qWait(50);
    ASSERT_EQ(finished.size(), 1);
    EXPECT_EQ(finished.at(0).at(0).value<QImage>().size(), QSize(320, 240));
}

// A design large enough that its preview takes a while: the GUI thread's timer keeps ticking,
// and the status bar shows how far the render has come.
TEST(PreviewFrame, TheGuiThreadKeepsTickingWhileALargeDesignRenders) {
    TRugFrame frame(TTestServices::Make);
    frame.resize(2600, 1800);
    frame.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
    TRugWindow& w = frame.RugWindow();
    w.Command(cmd::Instructions);  // to a page and back: the design view
    w.Command(cmd::Instructions);
    ASSERT_EQ(w.Pages.operacion, TPages::kDesign);
    w.Rug->Value().Rug.width = 120;
    w.Rug->Value().Rug.height = 190;
    EXPECT_TRUE(w.Rug->Asigna(0));
    auto* bar = frame.statusBar()->findChild<QProgressBar*>(QStringLiteral("previewProgress"));
    ASSERT_NE(bar, nullptr);
    bool barShown = false;

    QElapsedTimer clock;
    qint64 last = 0, longest = 0;
    int ticks = 0;
    QTimer timer;
    timer.setInterval(5);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        const qint64 now = clock.elapsed();
        longest = std::max(longest, now - last);
        last = now;
        ++ticks;
        barShown = barShown || bar->isVisible();
    });
    // The window's own event loop runs until the picture arrives.
    QEventLoop loop;
    QObject::connect(&w.Previewer(), &TPreviewer::Finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    clock.start();
    timer.start();
    frame.Action(cmd::Preview)->trigger();
    loop.exec();
    timer.stop();
    const qint64 took = clock.elapsed();
    ASSERT_FALSE(w.PreviewPicture().isNull());
    EXPECT_TRUE(frame.Action(cmd::Preview)->isChecked());
    // The render took long enough to tell, and the window never waited for it: the timer kept
    // its pace.
    EXPECT_GE(took, 25) << "the render was too quick to tell";
    EXPECT_GE(ticks, took / 5 / 3) << "the render took " << took << " ms";
    // On a machine busy with other work any timer may wait a while; a render on the GUI thread
    // would hold it for the whole render, so the longest wait is measured against that.
    EXPECT_LT(longest, std::max<qint64>(50, took / 2))
        << "the GUI thread was blocked; the render took " << took << " ms";
    EXPECT_TRUE(barShown);
    QTest::qWait(20);
    EXPECT_FALSE(bar->isVisible());
}

class ExportTest : public WindowTest {
protected:
    TTempDir dir;
    TExportDefaults offered;

    void Answer(const TExportRequest& r) {
        w->ExportDialog = [this, r](const TExportDefaults& d) -> std::optional<TExportRequest> {
            offered = d;
            return r;
        };
    }
};

TEST_F(ExportTest, WritesThePictureAskedForAtItsSize) {
    EnterDesign();
    struct Case {
        bool preview;
        TPictureFormat format;
        QSize size;
        const char* file;
    } cases[] = {{false, TPictureFormat::Png, QSize(800, 600), "flat.png"},
                 {true, TPictureFormat::Png, QSize(640, 400), "preview.png"},
                 {false, TPictureFormat::Svg, QSize(1000, 750), "flat.svg"},
                 {true, TPictureFormat::Svg, QSize(500, 300), "preview.svg"},
                 {false, TPictureFormat::Pdf, QSize(), "flat.pdf"},
                 {true, TPictureFormat::Pdf, QSize(), "preview.pdf"}};
    for (const Case& c : cases) {
        TExportRequest r;
        r.preview = c.preview;
        r.format = c.format;
        r.size = c.size;
        r.paper = QPageSize(QPageSize::Letter);
        r.path = QString::fromStdString(dir.Path(c.file));
        Answer(r);
        w->Command(cmd::ExportPicture);
        ASSERT_TRUE(QFile::exists(r.path)) << c.file;
        if (c.format == TPictureFormat::Png) {
            EXPECT_EQ(QImage(r.path).size(), c.size) << c.file;
        } else if (c.format == TPictureFormat::Svg) {
            // Its picture is the size asked, and it measures that many CSS pixels of 96 an inch.
            QSvgRenderer svg(r.path);
            EXPECT_TRUE(svg.isValid()) << c.file;
            EXPECT_EQ(svg.viewBox().size(), c.size) << c.file;
            QFile f(r.path);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            const QByteArray text = f.readAll();
            const int at = text.indexOf("width=\"");
            ASSERT_GE(at, 0) << c.file;
            const double mm = text.mid(at + 7, text.indexOf("mm", at) - at - 7).toDouble();
            EXPECT_NEAR(mm, c.size.width() / 96.0 * 25.4, 0.01) << c.file;
        } else {
            QFile f(r.path);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            const QByteArray bytes = f.readAll();
            EXPECT_TRUE(bytes.startsWith("%PDF")) << c.file;
            EXPECT_TRUE(bytes.contains("/MediaBox [0 0 612")) << c.file;
        }
    }
    EXPECT_TRUE(static_cast<TTestServices&>(*w->WindowServices).messages.empty());
    // The defaults: 1600 pixels on the longer side, the rug's proportions with the margin for
    // both views, which both show the whole rug.
    EXPECT_EQ(std::max(offered.previewSize.width(), offered.previewSize.height()), 1600);
    EXPECT_GT(offered.previewSize.width(), offered.previewSize.height());
    EXPECT_EQ(offered.flatSize, offered.previewSize);
}

TEST_F(ExportTest, AFileThatCannotBeWrittenIsToldAndNothingIsLeft) {
    EnterDesign();
    TExportRequest r;
    r.preview = true;
    r.size = QSize(200, 100);
    r.path = QString::fromStdString(dir.Path("missing/rug.png"));
    Answer(r);
    w->Command(cmd::ExportPicture);
    const auto& messages = static_cast<TTestServices&>(*w->WindowServices).messages;
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].text.find("could not be written"), std::string::npos) << messages[0].text;
    EXPECT_TRUE(dir.Entries().empty());
}

}  // namespace
