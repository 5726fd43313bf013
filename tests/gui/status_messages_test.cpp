// What the status bar tells of the commands that do something else than the user may expect:
// a size choice the program changes on its own, and Print on a page that does not print.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTest>
#include <string>

#include "app/commands.h"
#include "app/frame.h"
#include "dialogs/design_dialog.h"
#include "gui_fixture.h"
#include "modal_driver.h"
#include "qt_text.h"

namespace {

TEST_F(WindowTest, ProductShapeAndSizeSaysWhatTheProgramChangedOnItsOwn) {
    struct Case {
        const char* width;
        const char* length;
        bool exchanged, stairs;
    };
    const Case cases[] = {
        {"20", "40", false, true},  // a narrow rug is made as stair treads
        {"40", "30", true, true},   // exchanged, then stair treads
        {"60", "40", true, false},  // exchanged only
    };
    EnterDesign();
    TModalDriver driver;
    for (const Case& c : cases) {
        const std::string what = std::string(c.width) + " by " + c.length;
        driver.When<TDialogo>([c](TDialogo* d) {
            d->Ru->click();
            d->Width->setText(QString::fromLatin1(c.width));
            d->Height->setText(QString::fromLatin1(c.length));
            d->OkButton->click();
        });
        w->Command(cmd::Format);
        EXPECT_EQ(w->Rug->Value().Rug.design, c.stairs ? 2 : 0) << what;
        const std::string status = S(w->StatusText());
        EXPECT_EQ(status.find("exchanged") != std::string::npos, c.exchanged) << what << ": " << status;
        EXPECT_EQ(status.find("stair treads") != std::string::npos, c.stairs) << what << ": " << status;
    }
}

// The frame's status bar, as the user sees it, after Print on each page.
TEST(PrintStatus, PrintOnAPageThatDoesNotPrintSaysSo) {
    // The pictures of the source tree, also when the test runs outside CTest's environment.
    if (qEnvironmentVariableIsEmpty("PLEXARO_PICTURES"))
        qputenv("PLEXARO_PICTURES", QByteArray(QT_TESTCASE_SOURCEDIR) + "/resources/pictures");
    TRugFrame frame{TTestServices::Make};
    frame.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
    TRugWindow* w = frame.findChild<TRugWindow*>();
    ASSERT_NE(w, nullptr);
    int asked = 0;
    w->PrintDialog = [&asked](QPrinter&) { return ++asked, false; };
    struct Case {
        const char* page;
        int open;  // the command that shows the page; 0 for the welcome page the program starts on
        bool prints;
    };
    const Case cases[] = {
        {"welcome", 0, false},
        {"instructions", cmd::Instructions, false},
        {"example", cmd::Plus, false},
        {"order", cmd::RugOrder, true},
    };
    for (const Case& c : cases) {
        if (c.open) w->Command(c.open);
        const int before = asked;
        w->Command(cmd::Print);
        EXPECT_EQ(asked - before, c.prints ? 1 : 0) << c.page;
        if (!c.prints) {
            const QString status = w->StatusText();
            EXPECT_TRUE(status.contains(QStringLiteral("does not print"))) << c.page << ": " << S(status);
            bool shown = false;
            for (QLabel* l : frame.statusBar()->findChildren<QLabel*>()) shown |= l->text() == status;
            EXPECT_TRUE(shown) << c.page << ": the status bar does not show " << S(status);
        }
        if (c.open) w->Command(c.open);  // back to the design view, where the next page opens from
    }
}

}  // namespace
