// Giving a strand a fabric from the colouring panel in the program itself: a right click on a
// band, the fabric picked from the menu that opens, the step on the Edit menu, and the status
// bar naming the fabric under the pointer.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QTimer>

#include "app/commands.h"
#include "app/frame.h"
#include "color/multi_color.h"
#include "dialogs/design_dialog.h"
#include "dialogs/display_units.h"
#include "modal_driver.h"
#include "output/fabric_file.h"
#include "qt_text.h"
#include "test_services.h"

namespace {

class PanelFabricTest : public ::testing::Test {
protected:
    void SetUp() override {
        QFile::remove(QString::fromStdString(ProgramFabricLibraryPath()));
        SetDisplayUnits(text_format::TUnits::Inches);
    }
    void TearDown() override {
        QFile::remove(QString::fromStdString(ProgramFabricLibraryPath()));
        ForgetDisplayUnits();
    }

    // The menu a right click at p opens: its items as shown, and the one named chosen picked
    // with the keyboard, as a user would.
    std::vector<std::string> RightClickAndPick(QWidget* w, QPoint p, const QString& chosen) {
        std::vector<std::string> items;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu) return;
            poll.stop();
            for (QAction* a : menu->actions()) {
                items.push_back(S(a->text()));
                if (a->text() == chosen) menu->setActiveAction(a);
            }
            QTest::keyClick(menu, chosen.isEmpty() ? Qt::Key_Escape : Qt::Key_Return);
        });
        poll.start(5);
        QTest::mouseClick(w, Qt::RightButton, {}, p);
        return items;
    }
};

TEST_F(PanelFabricTest, AStrandTakesAFabricInTwoClicksAndTheBarNamesIt) {
    TFabricLibrary lib;
    TFabric navy;
    navy.name = "Navy flannel";
    navy.identity = {TColor(0, 0, 200), 0, {}};
    ASSERT_EQ(lib.Add(navy), "");
    TFabric tweed;
    tweed.name = "Oatmeal tweed";
    tweed.identity = {TColor(216, 204, 176), 1, TColor(58, 42, 26)};
    ASSERT_EQ(lib.Add(tweed), "");
    ASSERT_EQ(WriteFabricLibrary(ProgramFabricLibraryPath(), lib), "");

    TRugFrame frame(TTestServices::Make);
    frame.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
    TRugWindow& w = frame.RugWindow();
    ASSERT_EQ(w.Fabrics.Library().fabrics.size(), 2u);
    w.Pages.ShowDesign();
    frame.Action(cmd::Color)->trigger();
    ASSERT_EQ(w.color, 1);

    // Strand B of CENTER: the middle band of the first box.
    const QPoint band(60, 100);
    const std::vector<std::string> items = RightClickAndPick(&w, band, QStringLiteral("Navy flannel"));
    EXPECT_EQ(items, (std::vector<std::string>{"&Special...", "Navy flannel", "Oatmeal tweed"}));
    EXPECT_EQ(*w.Rug->Value().Color->Color(0, 1), TColor(0, 0, 200));
    EXPECT_TRUE(w.Files.IsDirty);
    frame.UpdateActions();
    EXPECT_EQ(S(frame.Action(cmd::EditUndo)->text()), "&Undo Fabric of CENTER");

    QTest::mouseMove(&w, band + QPoint(1, 0));
    EXPECT_EQ(S(frame.statusBar()->currentMessage()), "CENTER, strand B: Navy flannel");
    QTest::mouseMove(&w, QPoint(60, 83));  // strand A: a colour of no fabric
    EXPECT_EQ(S(frame.statusBar()->currentMessage()), "CENTER, strand A: #7F0000");
    QTest::mouseMove(&w, QPoint(20, 300));
    EXPECT_EQ(S(frame.statusBar()->currentMessage()), "");

    // A menu closed without a choice changes nothing.
    RightClickAndPick(&w, QPoint(60, 117), QString());
    EXPECT_EQ(*w.Rug->Value().Color->Color(0, 2), TColor(0, 0, 127));

    // A multicolour design's colours take fabrics the same way: here the tweed.
    w.Rug->Value().Rug.coloring = 1;
    ASSERT_TRUE(w.Rug->Asigna(1));
    w.Rug->ColorInicial(0);
    RightClickAndPick(&w, QPoint(60, 100), QStringLiteral("Oatmeal tweed"));
    TObjetoColor* colour = w.Rug->Value().Multi->Nodo(0);
    ASSERT_NE(colour, nullptr);
    EXPECT_EQ(colour->color[0], TColor(216, 204, 176));
    EXPECT_EQ(colour->extra[0][0], kTweed);
    EXPECT_EQ(colour->tweed[0], TColor(58, 42, 26));
    QTest::mouseMove(&w, QPoint(61, 100));
    EXPECT_EQ(S(frame.statusBar()->currentMessage()), "% - 1: Oatmeal tweed");
}

// The design dialog and the panel say once that the design needs more of a fabric than the shelf
// holds; a change that keeps it short says nothing more.
TEST_F(PanelFabricTest, TheNeedPassingWhatIsOnHandIsToldOnce) {
    TFabricLibrary lib;
    TFabric navy;
    navy.name = "Navy flannel";
    navy.identity = {TColor(0, 0, 127), 0, {}};
    navy.onHandYards = 1.5;
    ASSERT_EQ(lib.Add(navy), "");
    ASSERT_EQ(WriteFabricLibrary(ProgramFabricLibraryPath(), lib), "");

    TRugFrame frame(TTestServices::Make);
    frame.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
    TRugWindow& w = frame.RugWindow();
    auto& services = static_cast<TTestServices&>(*w.WindowServices);
    w.Pages.ShowDesign();

    // A small rug of the default colours needs less navy than is on hand: nothing is told.
    auto size = [&](const char* width, const char* length) {
        TModalDriver driver;
        driver.When<TDialogo>([&](TDialogo* d) {
            d->Width->setText(QString::fromLatin1(width));
            d->Height->setText(QString::fromLatin1(length));
            d->OkButton->click();
        });
        frame.Action(cmd::Format)->trigger();
    };
    size("20", "30");
    EXPECT_TRUE(services.messages.empty());
    // The default size passes it: told, naming the fabric and the figures.
    size("31", "50");
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].caption, "Fabrics");
    EXPECT_NE(services.messages[0].text.find("Navy flannel: need "), std::string::npos) << services.messages[0].text;
    EXPECT_NE(services.messages[0].text.find("have 1.5 yd, short "), std::string::npos) << services.messages[0].text;
    size("32", "52");
    EXPECT_EQ(services.messages.size(), 1u);

    // The panel: a strand turned navy keeps it short, told already; turned back below, then
    // past again, it is told again.
    size("20", "30");
    frame.Action(cmd::Color)->trigger();
    RightClickAndPick(&w, QPoint(60, 83), QStringLiteral("Navy flannel"));  // strand A of CENTER
    ASSERT_EQ(*w.Rug->Value().Color->Color(0, 0), TColor(0, 0, 127));
    ASSERT_EQ(services.messages.size(), 2u);
    EXPECT_NE(services.messages[1].text.find("Navy flannel"), std::string::npos);
}

}  // namespace
