// Edits on the colouring panel and Color Mixer through the real window and its real dialogs:
// which of them make the design unsaved, so that New asks before it throws the design away.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <string>

#include "app/commands.h"
#include "app/rug_window.h"
#include "color/random.h"
#include "dialogs/design_dialog.h"
#include "dialogs/tweed_dialog.h"
#include "modal_driver.h"

namespace {

// The main window with Qt's own dialogs, in the colouring view of a new design.
class UnsavedEdits : public ::testing::Test {
protected:
    QWidget host;
    TRugWindow* w = new TRugWindow(&host, TRugWindow::QtServices);
    TModalDriver driver;
    QTemporaryDir dir;

    void SetUp() override {
        TRandom::Program().Reset();
        host.resize(800, 600);
        w->setGeometry(0, 0, 640, 480);
        host.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
        w->Pages.operacion = TPages::kDesign;
        w->Command(cmd::Color);
        ASSERT_EQ(w->color, 1);
    }

    // Saves the design, which leaves it clean, as a user would before the edit under test.
    void SaveClean() {
        ASSERT_TRUE(w->Files.SavePath(dir.filePath(QStringLiteral("design.RUG")).toStdString()));
        ASSERT_EQ(w->Files.IsDirty, 0);
    }

    // Makes the design multicolour through the design dialog, as the user does.
    void ChooseMulticolour() {
        driver.When<TDialogo>([](TDialogo* d) {
            d->Mu->click();
            d->OkButton->click();
        });
        w->Command(cmd::Format);
        ASSERT_EQ(w->Rug->Value().Rug.coloring, 1);
    }

    // A right click at p answered in the Special dialog: 0 None, 1 Tweed, 2 Plaids, -1 Cancel.
    void RightClickChoosing(QPoint p, int choice) {
        bool shown = false;
        driver.When<TTweed>([&shown, choice](TTweed* d) {
            shown = true;
            if (choice < 0) {
                d->Cancel->click();
                return;
            }
            QRadioButton* const buttons[] = {d->None, d->Tweed, d->Plaids};
            buttons[choice]->click();
            d->Ok->click();
        });
        QTest::mouseClick(w, Qt::RightButton, {}, p);
        EXPECT_TRUE(shown) << "no Special dialog opened";
    }

    // Runs New, answering its question with Cancel when it asks one; returns the question.
    std::string NewAndCancel() {
        std::string asked;
        driver.When<QMessageBox>([&asked](QMessageBox* m) {
            asked = m->text().toStdString();
            m->button(QMessageBox::Cancel)->click();
        });
        w->Command(cmd::FileNew);
        return asked;
    }
};

// On the middle strand of the first series of the solid panel, and on the band of the first
// colour of the multicolour panel, away from the second colour's swatch.
constexpr QPoint kBand(60, 100);

TEST_F(UnsavedEdits, RightClickTweedThenNewAsksToSave) {
    SaveClean();
    RightClickChoosing(kBand, 1);
    ASSERT_EQ(w->Rug->Value().Color->extra[1][0], kTweed);
    EXPECT_EQ(w->Files.IsDirty, 1);
    EXPECT_EQ(NewAndCancel(), "Do you want to save?");
    EXPECT_EQ(w->Rug->Value().Color->extra[1][0], kTweed) << "Cancel keeps the design";
}

TEST_F(UnsavedEdits, OnlyARightClickThatChangesTheStrandMakesTheDesignUnsaved) {
    struct Case {
        const char* name;
        bool multicolour;
        std::function<void(TRug&)> before;  // the strand as it is before the click
        int choice;
        bool changes;
    };
    const auto tweedWith = [](TColor second) {
        return [second](TRug& r) {
            r.Value().Color->extra[1][0] = kTweed;
            r.Value().Color->tweed[1] = second;
            r.Value().Color->ActualizaTweed(1);
        };
    };
    const Case cases[] = {
        {"plain made tweed", false, nullptr, 1, true},
        {"plain made plaid", false, nullptr, 2, true},
        {"plain kept plain", false, nullptr, 0, false},
        {"cancelled", false, nullptr, -1, false},
        {"tweed made plain", false, tweedWith(TColor(0, 0, 0)), 0, true},
        {"tweed on black chosen again", false, tweedWith(TColor(0, 0, 0)), 1, false},
        {"tweed on yellow chosen again starts on black", false, tweedWith(TColor(255, 255, 0)), 1, true},
        {"multicolour made plaid", true, nullptr, 2, true},
        {"multicolour cancelled", true, nullptr, -1, false},
    };
    for (const Case& c : cases) {
        for (int dirtyBefore : {0, 1}) {
            const std::string what = std::string(c.name) + (dirtyBefore ? ", unsaved before" : ", saved before");
            w->Files.IsDirty = 0;
            w->Command(cmd::FileNew);
            if (c.multicolour) ChooseMulticolour();
            if (c.before) c.before(*w->Rug);
            w->Files.IsDirty = dirtyBefore;
            RightClickChoosing(kBand, c.choice);
            EXPECT_EQ(w->Files.IsDirty, c.changes ? 1 : dirtyBefore) << what;
        }
    }
}

TEST_F(UnsavedEdits, ColorMixerThenNewAsksToSave) {
    ChooseMulticolour();
    // Two colours, as the user sets them with the percentage dialog.
    driver.When<QDialog>([](QDialog* d) {
        d->findChild<QLineEdit*>()->setText(QStringLiteral("60"));
        d->accept();
    });
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(90, 67));
    ASSERT_EQ(w->Rug->Value().Multi->TotalColores(), 2);
    SaveClean();

    w->Command(cmd::Remix);
    EXPECT_EQ(w->Files.IsDirty, 1);
    EXPECT_EQ(NewAndCancel(), "Do you want to save?");
    ASSERT_TRUE(w->Rug->Value().Multi) << "Cancel keeps the design";
    EXPECT_EQ(w->Rug->Value().Multi->TotalColores(), 2);
}

// One colour at 100 % spreads to the same table every time: nothing new to save.
TEST_F(UnsavedEdits, ColorMixerThatLeavesTheTableAsItWasChangesNothing) {
    ChooseMulticolour();
    ASSERT_EQ(w->Rug->Value().Multi->TotalColores(), 1);
    SaveClean();
    w->Command(cmd::Remix);
    EXPECT_EQ(w->Files.IsDirty, 0);
    EXPECT_EQ(NewAndCancel(), "") << "New asks nothing";
}

// OK in the design dialog makes the design unsaved, and an undo step, only when it changes the
// design: confirming it as it is leaves the design as clean, or as unsaved, as it was.
TEST_F(UnsavedEdits, OnlyADesignDialogThatChangesTheDesignMakesItUnsaved) {
    struct Case {
        const char* name;
        std::function<void(TDialogo*)> choose;  // then OK
        bool changes;
    };
    const Case cases[] = {
        {"nothing changed", [](TDialogo*) {}, false},
        {"the same buttons clicked again", [](TDialogo* d) { d->Ov->click(), d->Wo->click(), d->Ru->click(); }, false},
        {"the width typed as shown", [](TDialogo* d) { d->Width->setText(QStringLiteral("31")); }, false},
        {"a wider design", [](TDialogo* d) { d->Width->setText(QStringLiteral("36")); }, true},
        {"cotton", [](TDialogo* d) { d->Co->click(); }, true},
    };
    for (const Case& c : cases)
        for (int dirtyBefore : {0, 1}) {
            const std::string what = std::string(c.name) + (dirtyBefore ? ", unsaved before" : ", saved before");
            w->Files.IsDirty = 0;
            w->Command(cmd::FileNew);
            w->Files.IsDirty = dirtyBefore;
            driver.When<TDialogo>([&c](TDialogo* d) {
                c.choose(d);
                d->OkButton->click();
            });
            w->Command(cmd::Format);
            EXPECT_EQ(w->Files.IsDirty, c.changes ? 1 : dirtyBefore) << what;
            EXPECT_EQ(w->Files.History.CanUndo(), c.changes) << what;
        }
}

}  // namespace
