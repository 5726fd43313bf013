// Pictures made to be shown or sent: Export Picture of the design view and plexaro-cli render
// --size draw the whole rug, fitted and centred with the preview's margin, where the window lets
// the outer braid run off its left and top; the dialog keeps the rug's proportions unless told
// not to; and a Cancel pressed at the very end of an export leaves the old file as it was.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QImage>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <atomic>
#include <chrono>
#include <thread>

#include "app/commands.h"
#include "design_fixtures.h"
#include "gui_fixture.h"
#include "modal_driver.h"
#include "test_services.h"

namespace {

// How a picture of the whole rug fails to be one: a border that is not white, a rug off centre,
// a rug inside the margin or short of it on both axes. Empty when it is right.
std::vector<std::string> WholeRugFaults(const QImage& picture) {
    std::vector<std::string> faults;
    const QImage img = picture.convertToFormat(QImage::Format_RGB32);
    const int w = img.width(), h = img.height();
    int left = w, right = -1, top = h, bottom = -1;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (img.pixel(x, y) != qRgb(255, 255, 255)) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    if (right < 0) return {"nothing is drawn"};
    if (left == 0 || top == 0 || right == w - 1 || bottom == h - 1) faults.push_back("the rug touches the border");
    const int margin = static_cast<int>(std::lround(0.04 * std::min(w, h)));
    // The rug's pixels run from left to right; the gaps beside it are left and w - 1 - right.
    if (std::abs(left - (w - 1 - right)) > 2) faults.push_back("off centre across");
    if (std::abs(top - (h - 1 - bottom)) > 2) faults.push_back("off centre down");
    if (left < margin - 1 || top < margin - 1) faults.push_back("inside the margin");
    const bool across = std::abs(left - margin) <= 1, down = std::abs(top - margin) <= 1;
    if (!across && !down)
        faults.push_back("short of the margin: " + std::to_string(left) + "," + std::to_string(top) + " for " +
                         std::to_string(margin));
    return faults;
}

TEST(WholePicture, TheCommandLineDrawsTheWholeRugAtTheAskedSize) {
    TTempDir dir;
    ASSERT_TRUE(dir.Ok());
    struct Case {
        const char* name;
        QStringList args;
        QSize size;
    } cases[] = {
        {"the default design", {}, {1600, 1200}},
        {"a tall picture", {}, {500, 900}},
        {"round", {"--shape", "round", "--width", "40"}, {800, 800}},
        {"rectangular, long", {"--shape", "rect", "--width", "24", "--length", "72"}, {1200, 700}},
        {"fringed", {"--shape", "fringe"}, {640, 480}},
        {"multicolour, in a small client", {"--multicolor", "60:7F0000;40:00007F", "--client", "300x200"}, {900, 600}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString out = QString::fromStdString(dir.Path("whole.png"));
        QProcess p;
        p.start(QStringLiteral(PLEXARO_CLI),
                QStringList{"render"} + c.args +
                    QStringList{"--size", QStringLiteral("%1x%2").arg(c.size.width()).arg(c.size.height()), "-o", out});
        ASSERT_TRUE(p.waitForFinished(60000));
        ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
        const QImage img(out);
        ASSERT_EQ(img.size(), c.size);
        EXPECT_EQ(WholeRugFaults(img), std::vector<std::string>());
    }
}

class WholeExport : public WindowTest {
protected:
    TTempDir dir;

    void Answer(const TExportRequest& r) {
        w->ExportDialog = [r](const TExportDefaults&) -> std::optional<TExportRequest> { return r; };
    }
};

// The window's view cuts the braid, magnified or not; the exported picture is the whole rug
// however the window shows it.
TEST_F(WholeExport, ExportPictureOfTheDesignViewIsTheWholeRug) {
    EnterDesign();
    struct Case {
        const char* name;
        std::function<void()> view;
        QSize size;
    } cases[] = {
        {"fitted view", [] {}, {800, 600}},
        {"magnified view", [&] { w->Rug->Zoom(1, TPoint(300, 200)); }, {1000, 500}},
        {"colouring view", [&] { w->Command(cmd::Color); }, {600, 900}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.view();
        TExportRequest r;
        r.format = TPictureFormat::Png;
        r.size = c.size;
        r.path = QString::fromStdString(dir.Path("flat.png"));
        Answer(r);
        w->Command(cmd::ExportPicture);
        const QImage img(r.path);
        ASSERT_EQ(img.size(), c.size);
        EXPECT_EQ(WholeRugFaults(img), std::vector<std::string>());
    }
    // The window itself still lets the outer braid run off its left and top.
    w->Command(cmd::Color);
    w->Rug->Zoom(0, TPoint(0, 0));
    w->Pages.ShowDesign();
    w->repaint();
    const QImage window = Canvas();
    bool leftEdge = false, topEdge = false;
    for (int y = 0; y < window.height(); ++y) leftEdge = leftEdge || window.pixel(0, y) != qRgb(255, 255, 255);
    for (int x = 0; x < window.width(); ++x) topEdge = topEdge || window.pixel(x, 0) != qRgb(255, 255, 255);
    EXPECT_TRUE(leftEdge && topEdge);
}

// Height follows width, and width height, at the rug's proportions (with the margin) until the
// box is cleared; ticked again, the height follows the width once more. No side passes 10000.
TEST(ExportDialogSizes, TheProportionsAreKeptUnlessTheUserUnlocksThem) {
    TTempDir dir;
    ASSERT_TRUE(dir.Ok());
    TExportDefaults d;
    d.flatSize = QSize(1600, 1000);
    d.previewSize = QSize(800, 1600);
    struct Step {
        const char* name;
        std::function<void(QComboBox*, QSpinBox*, QSpinBox*, QCheckBox*)> act;
        QSize after;
    };
    const Step steps[] = {
        {"offered", [](auto...) {}, {1600, 1000}},
        {"width", [](QComboBox*, QSpinBox* wide, QSpinBox*, QCheckBox*) { wide->setValue(800); }, {800, 500}},
        {"height", [](QComboBox*, QSpinBox*, QSpinBox* high, QCheckBox*) { high->setValue(250); }, {400, 250}},
        {"unlocked",
         [](QComboBox*, QSpinBox* wide, QSpinBox*, QCheckBox* keep) {
             keep->setChecked(false);
             wide->setValue(1000);
         },
         {1000, 250}},
        {"locked again",
         [](QComboBox*, QSpinBox*, QSpinBox*, QCheckBox* keep) { keep->setChecked(true); },
         {1000, 625}},
        {"the preview's proportions", [](QComboBox* view, auto...) { view->setCurrentIndex(1); }, {800, 1600}},
        {"held at the largest size", [](QComboBox*, QSpinBox* wide, auto...) { wide->setValue(6000); }, {5000, 10000}},
    };
    std::vector<QSize> seen;
    TModalDriver driver;
    driver.When<QDialog>([&](QDialog* dialog) {
        const QList<QSpinBox*> boxes = dialog->findChildren<QSpinBox*>();
        auto* keep = dialog->findChild<QCheckBox*>(QStringLiteral("keepProportions"));
        const QList<QComboBox*> combos = dialog->findChildren<QComboBox*>();
        ASSERT_EQ(boxes.size(), 2);
        ASSERT_NE(keep, nullptr);
        ASSERT_FALSE(combos.isEmpty());
        EXPECT_TRUE(keep->isChecked());
        for (const Step& s : steps) {
            s.act(combos.front(), boxes[0], boxes[1], keep);
            seen.emplace_back(boxes[0]->value(), boxes[1]->value());
        }
        driver.When<QFileDialog>([&](QFileDialog* files) {
            files->selectFile(QString::fromStdString(dir.Path("asked.png")));
            static_cast<QDialog*>(files)->accept();
        });
        dialog->accept();
    });
    const std::optional<TExportRequest> r = RunExportDialog(nullptr, d);
    ASSERT_EQ(seen.size(), std::size(steps));
    for (size_t i = 0; i < seen.size(); ++i) EXPECT_EQ(seen[i], steps[i].after) << steps[i].name;
    ASSERT_TRUE(r);
    EXPECT_EQ(r->size, QSize(5000, 10000));
    EXPECT_TRUE(r->preview);
}

// The drawing is done and the progress dialog stands at 99 % when the user presses Cancel or
// Escape: the file the user had agreed to replace stays as it was, and nothing is said.
TEST_F(WholeExport, CancelAtTheEndOfAnExportLeavesTheOldFile) {
    EnterDesign();
    const std::string path = dir.Path("rug.png");
    const std::vector<uint8_t> old = Hex("01 02 03");
    // A plain reject is what Escape does when it reaches the dialog before its cancel shortcut
    // is live, as it can on a busy machine: the dialog hides without counting as cancelled.
    enum class TPress { Cancel, Escape, Reject };
    struct Case {
        const char* name;
        bool preview;
        TPress press;
    } cases[] = {{"preview, Cancel", true, TPress::Cancel},
                 {"preview, Escape", true, TPress::Escape},
                 {"preview, Escape before the shortcut", true, TPress::Reject},
                 {"design view, Cancel", false, TPress::Cancel}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TTempDir::WriteBytes(path, old);
        TExportRequest r;
        r.preview = c.preview;
        r.size = QSize(120, 80);
        r.path = QString::fromStdString(path);
        Answer(r);
        std::atomic<bool> pressed{false};
        w->ExportDrawing = [&pressed](const TExportRequest& request, const TPreviewDesign& design,
                                      const TPreviewControl& control, QByteArray& bytes) {
            const std::string error = TRugWindow::DrawExport(request, design, control, bytes);
            if (control.progress) control.progress(1, 1);
            // The bytes are made; they wait here for the press, as a large picture's encoding
            // would keep them.
            for (int i = 0; i < 20000 && !pressed; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            return error;
        };
        bool shown = false;
        int shownAt = -1;
        TModalDriver driver;
        driver.When<QProgressDialog>([&](QProgressDialog* p) {
            if (c.preview) {
                EXPECT_TRUE(QTest::qWaitFor([p] { return p->value() == 99; }, 30000));
            }
            shown = true;
            shownAt = p->value();
            switch (c.press) {
                case TPress::Escape: QTest::keyClick(p, Qt::Key_Escape); break;
                case TPress::Reject: p->reject(); break;
                case TPress::Cancel:
                    for (QPushButton* b : p->findChildren<QPushButton*>())
                        if (b->text() == QStringLiteral("Cancel")) b->click();
                    break;
            }
            pressed = true;
        });
        w->Command(cmd::ExportPicture);
        pressed = true;
        EXPECT_TRUE(shown) << "no progress dialog";
        if (c.preview) {
            EXPECT_EQ(shownAt, 99);
        }
        EXPECT_EQ(TTempDir::ReadBytes(path), old);
        EXPECT_TRUE(static_cast<TTestServices&>(*w->WindowServices).messages.empty());
    }
    w->ExportDrawing = &TRugWindow::DrawExport;
}

}  // namespace
