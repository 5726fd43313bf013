// The colouring panel after an edit of turns or percentages, through the real window, its real
// dialogs and its real drawing: what it shows equals the panel painted afresh.
#include <gtest/gtest.h>

#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <string>
#include <vector>

#include "app/commands.h"
#include "app/rug_window.h"
#include "dialogs/design_dialog.h"
#include "gui_fixture.h"
#include "modal_driver.h"

namespace {

class PanelRepaint : public ::testing::Test {
protected:
    QWidget host;
    TRugWindow* w = new TRugWindow(&host, TRugWindow::QtServices);
    TModalDriver driver;

    void SetUp() override {
        host.resize(800, 600);
        w->setGeometry(0, 0, 640, 480);
        host.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
        w->Pages.operacion = TPages::kDesign;
    }

    void ChooseMulticolour() {
        driver.When<TDialogo>([](TDialogo* d) {
            d->Mu->click();
            d->OkButton->click();
        });
        w->Command(cmd::Format);
        ASSERT_EQ(w->Rug->Value().Rug.coloring, 1);
    }

    // Clicks the number box of the first column and types text in the dialog it opens.
    void TypeInFirstBox(const std::string& text) {
        bool shown = false;
        driver.When<QDialog>([&shown, text](QDialog* d) {
            shown = true;
            d->findChild<QLineEdit*>()->setText(QString::fromStdString(text));
            d->accept();
        });
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(90, 67));
        ASSERT_TRUE(shown) << "no dialog for " << text;
    }

    int Count() {
        return w->Rug->Value().Rug.coloring == 1 ? w->Rug->Value().Multi->TotalColores()
                                                 : w->Rug->Value().Color->TotalColores();
    }
};

TEST_F(PanelRepaint, AfterAnEditThePanelIsThePanelPaintedAfresh) {
    struct Case {
        const char* name;
        bool multicolour;
        std::vector<std::string> typed;  // into the first box, one edit after the other
        std::vector<int> boxes;          // how many boxes the list has after each edit
    };
    const Case cases[] = {
        {"CENTER given its own 12 turns", false, {"12"}, {1}},
        {"CENTER given 10, then 999", false, {"10", "999"}, {2, 1}},
        {"CENTER given 5, then its own 5", false, {"5", "5"}, {2, 2}},
        {"\"% - 1\" given 60, then 100", true, {"60", "100"}, {2, 1}},
        {"\"% - 1\" given 60, then 30", true, {"60", "30"}, {2, 2}},
    };
    for (const Case& c : cases) {
        w->Files.IsDirty = 0;
        w->Command(cmd::FileNew);
        if (w->color != 1) w->Command(cmd::Color);
        if (c.multicolour) ChooseMulticolour();
        for (size_t i = 0; i < c.typed.size(); ++i) {
            const std::string what = std::string(c.name) + ", edit " + std::to_string(i + 1);
            TypeInFirstBox(c.typed[i]);
            EXPECT_EQ(Count(), c.boxes[i]) << what;
            const QImage edited = w->Image().copy();
            w->Repaint();
            const std::vector<QPoint> stale = Changed(edited, w->Image());
            EXPECT_TRUE(stale.empty()) << what << ": " << stale.size()
                                       << " pixels differ from a fresh paint, the first at " << stale.front().x() << ","
                                       << stale.front().y();
        }
    }
}

}  // namespace
