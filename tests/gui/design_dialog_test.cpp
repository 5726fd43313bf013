// The product, shape and size dialog and the command around it, driven through the widgets.
#include "dialogs/design_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <cfloat>
#include <string>
#include <vector>

#include "dialogs/display_units.h"
#include "dialogs/format_command.h"
#include "geometry/braid.h"
#include "modal_driver.h"
#include "model/format_rules.h"
#include "model/materials.h"
#include "model/rug.h"
#include "scripted_window.h"
#include "user_locale.h"

namespace {

// A design record and a dialog opened on it, as the main window opens it.
class DesignDialog : public ::testing::Test {
protected:
    // The dialog is given the addresses of this record's fields. Being declared before dlg, the
    // record is destroyed after it, so those addresses stay valid for the dialog's whole life.
    SRug r;
    std::unique_ptr<TDialogo> dlg;
    TModalDriver driver;

    // A message nobody expects is answered and kept, so that the test fails instead of waiting.
    DesignDialog() { driver.AnswerMessages(); }

    // Builds a new dialog on whatever r holds at that moment and replaces the previous one, so a
    // test must fill r first. It uses show() and not a modal loop, which lets the test go on
    // working the widgets and read result() afterwards.
    void Open() {
        dlg = std::make_unique<TDialogo>(nullptr, 220, &r.shape, &r.material, &r.width, &r.height, &r.coloring,
                                         &r.design);
        dlg->show();
    }
    // Types text into edit over what it holds, as a user selecting all and typing would.
    static void Type(QLineEdit* edit, const QString& text) {
        edit->setFocus();
        edit->selectAll();
        // For an empty text keyClicks sends nothing, so this key press is what empties the field
        // in the cases that type "".
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
    }
    // Compares exactly the six fields whose addresses Open passes to the dialog. The sizes are
    // compared without tolerance, since a refused or cancelled dialog must not even round them.
    bool Same(const SRug& a, const SRug& b) {
        return a.shape == b.shape && a.material == b.material && a.coloring == b.coloring && a.design == b.design &&
               a.width == b.width && a.height == b.height;
    }
};

TEST_F(DesignDialog, ShowsTheDefaultDesign) {
    Open();
    EXPECT_EQ(dlg->windowTitle(), "Determine MATERIAL, SHAPE and SIZE");
    // The default codes are all 0, which selects the first button of each of the four groups. The
    // loop after this one covers the nine remaining buttons, so a second checked button in a group
    // would be noticed.
    for (QRadioButton* b : {dlg->Ov, dlg->Wo, dlg->So, dlg->Ru}) EXPECT_TRUE(b->isChecked()) << b->text().toStdString();
    for (QRadioButton* b : {dlg->Ro, dlg->Re, dlg->Re2, dlg->Co, dlg->Po, dlg->Mu, dlg->Ch, dlg->St, dlg->Pl})
        EXPECT_FALSE(b->isChecked()) << b->text().toStdString();
    EXPECT_EQ(dlg->Width->text(), "31.00");
    EXPECT_EQ(dlg->Height->text(), "50.00");
    EXPECT_TRUE(dlg->OkButton->isDefault());
    // The fringed rectangle is told apart by the words under its button.
    bool fringes = false;
    for (QLabel* l : dlg->findChildren<QLabel*>()) fringes |= l->text() == "with Fringes";
    EXPECT_TRUE(fringes);
    for (const char* icon : {"IC_OVAL", "IC_ROUND", "IC_RECT", "IC_RECTFRI"}) {
        // The icon labels are found by object name, so renaming one in the dialog breaks this
        // lookup.
        auto* l = dlg->findChild<QLabel*>(icon);
        ASSERT_TRUE(l) << icon;
        EXPECT_FALSE(l->pixmap().isNull()) << icon;
    }
}

// The unit: the sizes shown and typed in centimetres are the record's inches, the choice is kept
// for the next opening, and the locale gives the first one.
TEST_F(DesignDialog, SizesInCentimetresAreKeptInInchesAndTheUnitIsRemembered) {
    ForgetDisplayUnits();
    const QLocale locale;

    // A locale of the metric system starts in centimetres, one of the imperial system in inches.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(DisplayUnits(), text_format::TUnits::Centimetres);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(DisplayUnits(), text_format::TUnits::Inches);

    Open();
    ASSERT_TRUE(dlg->Inches->isChecked());
    EXPECT_EQ(dlg->Width->text(), "31.00");
    dlg->Centimetres->click();
    EXPECT_EQ(dlg->Width->text(), "78.74");
    EXPECT_EQ(dlg->Height->text(), "127.00");
    Type(dlg->Width, QStringLiteral("80"));
    dlg->OkButton->click();
    EXPECT_EQ(r.width, static_cast<float>(80 / 2.54));  // the record keeps inches
    EXPECT_EQ(r.height, 50.0f);
    EXPECT_EQ(DisplayUnits(), text_format::TUnits::Centimetres);

    // The next opening shows centimetres, whatever the locale.
    Open();
    EXPECT_TRUE(dlg->Centimetres->isChecked());
    EXPECT_EQ(dlg->Width->text(), "80.00");
    dlg->Inches->click();
    EXPECT_EQ(dlg->Width->text(), "31.50");
    dlg->CancelButton->click();
    EXPECT_EQ(DisplayUnits(), text_format::TUnits::Centimetres) << "a cancelled dialog keeps the unit";

    QLocale::setDefault(locale);
    ForgetDisplayUnits();
}

// A code is the position of its button within the group, counted from 0. In the second case shape
// 2, material 2, coloring 0 and design 2 must check Re, Po, So and St.
TEST_F(DesignDialog, EachCodeChecksItsButton) {
    struct Case {
        int shape, material, coloring, design;
        // Pointers to members, because every case opens a new dialog and plain button pointers
        // would belong to the old one.
        QRadioButton* TDialogo::*buttons[4];
    } cases[] = {
        {1, 1, 1, 1, {&TDialogo::Ro, &TDialogo::Co, &TDialogo::Mu, &TDialogo::Ch}},
        {2, 2, 0, 2, {&TDialogo::Re, &TDialogo::Po, &TDialogo::So, &TDialogo::St}},
        {3, 0, 1, 3, {&TDialogo::Re2, &TDialogo::Wo, &TDialogo::Mu, &TDialogo::Pl}},
    };
    for (const Case& c : cases) {
        r.shape = c.shape, r.material = c.material, r.coloring = c.coloring, r.design = c.design;
        Open();
        for (auto b : c.buttons) EXPECT_TRUE((dlg.get()->*b)->isChecked()) << (dlg.get()->*b)->text().toStdString();
        r = SRug();
        r.shape = c.shape, r.material = c.material, r.coloring = c.coloring, r.design = c.design;
        // OK writes back the codes it showed.
        dlg->OkButton->click();
        EXPECT_EQ(dlg->result(), QDialog::Accepted);
        EXPECT_EQ(r.shape, c.shape);
        EXPECT_EQ(r.material, c.material);
        EXPECT_EQ(r.coloring, c.coloring);
        EXPECT_EQ(r.design, c.design);
    }
}

TEST_F(DesignDialog, OkWritesTheChoice) {
    Open();
    dlg->Re->click();
    dlg->Po->click();
    dlg->Mu->click();
    dlg->Pl->click();
    Type(dlg->Width, "12.5");
    // The stray letter does not stop OK: the height still comes out as 7.
    Type(dlg->Height, "7x");
    dlg->OkButton->click();
    EXPECT_EQ(dlg->result(), QDialog::Accepted);
    EXPECT_EQ(r.shape, 2);
    EXPECT_EQ(r.material, 2);
    EXPECT_EQ(r.coloring, 1);
    EXPECT_EQ(r.design, 3);
    EXPECT_EQ(r.width, 12.5f);
    EXPECT_EQ(r.height, 7.0f);
}

// A user who writes a decimal comma has it read as the point; a full stop reads as one too.
TEST_F(DesignDialog, ReadsTheUsersDecimalComma) {
    const TUserLocale user(kCommaLocale);
    if (!user.Ok()) GTEST_SKIP() << kCommaLocale << " is not installed";
    Open();
    Type(dlg->Width, "36,5");
    Type(dlg->Height, "48.25");
    dlg->OkButton->click();
    EXPECT_EQ(dlg->result(), QDialog::Accepted);
    EXPECT_EQ(r.width, 36.5f);
    EXPECT_EQ(r.height, 48.25f);
    EXPECT_TRUE(driver.messages.empty());
}

// The record takes the two-decimal text and not the number it came from: 12.346 is shown as
// "12.35" and OK stores 12.35. A size that is already exact, such as 31, passes through unchanged.
TEST_F(DesignDialog, OkStoresTheSizesAsShown) {
    struct Case {
        float stored;
        const char* shown;
        float kept;
    } cases[] = {{12.346f, "12.35", 12.35f}, {682.494f, "682.49", 682.49f}, {31.0f, "31.00", 31.0f}};
    for (const Case& c : cases) {
        r = SRug();
        r.width = c.stored;
        Open();
        EXPECT_EQ(dlg->Width->text(), c.shown);
        dlg->OkButton->click();
        EXPECT_EQ(dlg->result(), QDialog::Accepted) << c.shown;
        EXPECT_EQ(r.width, c.kept) << c.shown;
        EXPECT_EQ(r.height, 50.0f);
    }
    // The list is not cleared between the cases, so being empty here means that none of them
    // raised a message.
    EXPECT_TRUE(driver.messages.empty());
}

// A size longer than the typing limit, from a file, is read back whole: it is what the size
// check judges, and the record keeps it when the check refuses it.
TEST_F(DesignDialog, LongStoredSizeIsReadWhole) {
    r.width = 1234.56f;
    Open();
    EXPECT_EQ(dlg->Width->text(), "1234.56");
    // "1234.56" has seven characters, one more than typing allows. Cut to six it would read
    // 1234.5, so the full value here shows that the limit did not shorten it.
    EXPECT_EQ(dlg->Choice().width, 1234.56f);
    dlg->OkButton->click();
    ASSERT_EQ(driver.messages.size(), 1u);
    EXPECT_NE(driver.messages[0].text.toStdString().find("width"), std::string::npos);
    EXPECT_EQ(r.width, 1234.56f);
    EXPECT_TRUE(dlg->isVisible());
}

TEST_F(DesignDialog, TypingStopsAtSixCharacters) {
    Open();
    // The first six characters, point included, fill the field at "123.45"; the 6 and 7 typed
    // after them are dropped.
    Type(dlg->Width, "123.4567");
    EXPECT_EQ(dlg->Width->text(), "123.45");
    // A longer size set by the program is shown whole; once shortened, the limit holds again.
    r.width = 1234.56f;
    // Loads the open dialog again from the record through the addresses it was given, with no need
    // for a new dialog.
    dlg->SetupWindow();
    EXPECT_EQ(dlg->Width->text(), "1234.56");
    dlg->Width->setFocus();
    // Moves the cursor to the end without selecting, so that Backspace removes just the last
    // character. That leaves "1234.5", which is six characters long, and the "78" typed next finds
    // no room.
    dlg->Width->end(false);
    QTest::keyClick(dlg->Width, Qt::Key_Backspace);
    QTest::keyClicks(dlg->Width, "78");
    EXPECT_EQ(dlg->Width->text(), "1234.5");
}

// What cannot be made is named, the dialog stays open on the field and the record keeps its
// values until OK succeeds.
TEST_F(DesignDialog, RefusesSizesThatCannotBeMade) {
    SRug rect;
    rect.shape = 2;
    const double longest = format::LargestSize(rect, format::TSizeField::Length);
    struct Case {
        const char *width, *length;
        bool widthBlamed;
        const char* words;
    } cases[] = {
        {"", "50", true, "width"},       {"abc", "50", true, "width"},     {"0", "50", true, "width"},
        {"-3", "50", true, "width"},     {"31", "", false, "length"},      {"31", "nan", false, "length"},
        {"31", "0.00", false, "length"}, {"31", "99999", false, "length"},
    };
    for (const Case& c : cases) {
        r = SRug();
        Open();
        dlg->Re->click();
        Type(dlg->Width, c.width);
        Type(dlg->Height, c.length);
        driver.messages.clear();
        dlg->OkButton->click();
        ASSERT_EQ(driver.messages.size(), 1u) << c.width << " x " << c.length;
        const std::string text = driver.messages[0].text.toStdString();
        EXPECT_NE(text.find(c.words), std::string::npos) << text;
        EXPECT_NE(text.find("greater than 0"), std::string::npos) << text;
        if (std::string(c.length) == "99999") {
            char figure[32];
            std::snprintf(figure, sizeof figure, "%.2f", longest);
            EXPECT_NE(text.find(figure), std::string::npos) << text;
        }
        EXPECT_TRUE(dlg->isVisible());
        EXPECT_NE(dlg->result(), QDialog::Accepted);
        EXPECT_TRUE(Same(r, SRug())) << "the record changed before OK succeeded";
        QLineEdit* blamed = c.widthBlamed ? dlg->Width : dlg->Height;
        EXPECT_EQ(dlg->focusWidget(), blamed);
        EXPECT_EQ(blamed->selectedText(), blamed->text());
    }
}

// Rugs chosen with a short side: the message is about oval rugs, not about the stair treads
// such a rug becomes.
TEST_F(DesignDialog, SizeMessageNamesTheProductAndShapeChosen) {
    r = SRug();
    Open();
    dlg->Ru->click();
    Type(dlg->Width, "5000");
    // A short side of 20 is under the limit of 30 at which the rules turn a rug into stair treads,
    // so the message has to explain that change while still naming the oval rug that was chosen.
    Type(dlg->Height, "20");
    driver.messages.clear();
    dlg->OkButton->click();
    ASSERT_EQ(driver.messages.size(), 1u);
    const std::string text = driver.messages[0].text.toStdString();
    EXPECT_NE(text.find("for oval rugs"), std::string::npos) << text;
    EXPECT_NE(text.find("made as stair treads"), std::string::npos) << text;
    EXPECT_TRUE(dlg->isVisible());
}

TEST_F(DesignDialog, StoredSizesOfAnySizeAreShownAndChecked) {
    const struct {
        // The lowest float needs 39 digits besides its sign and decimals, so that case leaves
        // shown null and checks just the ".00" ending. It guards the formatting against values far
        // longer than any real size.
        float width;
        const char* shown;
    } cases[] = {{1e6f, "1000000.00"}, {-1e5f, "-100000.00"}, {-FLT_MAX, nullptr}};
    for (const auto& c : cases) {
        r = SRug();
        r.width = c.width;
        Open();
        if (c.shown) {
            EXPECT_EQ(dlg->Width->text(), c.shown);
        }
        EXPECT_TRUE(dlg->Width->text().endsWith(".00"));
        driver.messages.clear();
        dlg->OkButton->click();
        EXPECT_EQ(driver.messages.size(), 1u);
        // Refusal must leave even an impossible size in the record exactly as it was loaded.
        EXPECT_EQ(r.width, c.width);
    }
}

TEST_F(DesignDialog, CancelAndEscapeLeaveEveryValue) {
    for (bool escape : {false, true}) {
        r = SRug();
        // Differs from the default width, so a dialog that put back defaults instead of leaving
        // the record alone would fail the comparison.
        r.width = 40.5f;
        const SRug before = r;
        Open();
        dlg->Ro->click();
        dlg->Co->click();
        dlg->Mu->click();
        dlg->St->click();
        Type(dlg->Width, "22");
        Type(dlg->Height, "33");
        if (escape)
            QTest::keyClick(dlg.get(), Qt::Key_Escape);
        else
            dlg->CancelButton->click();
        EXPECT_EQ(dlg->result(), QDialog::Rejected);
        // Qt's Rejected is 0, which is also the result of a dialog that has not finished, so the
        // check of result() alone would not show that the dialog closed.
        EXPECT_FALSE(dlg->isVisible());
        EXPECT_TRUE(Same(r, before)) << (escape ? "escape" : "cancel");
    }
}

// With no button for its code, a group shows nothing checked, and OK then leaves that code alone
// instead of forcing it to a valid one. The other groups are unaffected, so material 0 still
// checks Wo.
TEST_F(DesignDialog, CodesOutsideTheirGroupStay) {
    r.shape = 7;
    r.design = 9;
    Open();
    for (QRadioButton* b : {dlg->Ov, dlg->Ro, dlg->Re, dlg->Re2, dlg->Ru, dlg->Ch, dlg->St, dlg->Pl})
        EXPECT_FALSE(b->isChecked()) << b->text().toStdString();
    EXPECT_TRUE(dlg->Wo->isChecked());
    dlg->OkButton->click();
    EXPECT_EQ(dlg->result(), QDialog::Accepted);
    EXPECT_EQ(r.shape, 7);
    EXPECT_EQ(r.design, 9);
    // A record re-shown after a valid code checks it again.
    r.shape = 2;
    dlg->SetupWindow();
    EXPECT_TRUE(dlg->Re->isChecked());
}

// The Tab key goes through the controls in the order of the dialog's template and round again.
TEST_F(DesignDialog, TabFollowsTheTemplate) {
    Open();
    QWidget* order[] = {dlg->OkButton, dlg->CancelButton, dlg->Ov,          dlg->Ro, dlg->Re,
                        dlg->Re2,      dlg->Wo,           dlg->Co,          dlg->Po, dlg->Width,
                        dlg->Height,   dlg->Inches,       dlg->Centimetres, dlg->So, dlg->Mu,
                        dlg->Ru,       dlg->Ch,           dlg->St,          dlg->Pl, dlg->OkButton};
    dlg->OkButton->setFocus();
    for (size_t i = 1; i < std::size(order); ++i) {
        QTest::keyClick(dlg->focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(dlg->focusWidget(), order[i]) << i << ": " << dlg->focusWidget()->metaObject()->className() << " "
                                                << dlg->focusWidget()->property("text").toString().toStdString();
    }
}

// The command: the dialog run modally on a rug, then the rules and the series.
class FormatCommand : public ::testing::Test {
protected:
    TScriptedWindow win;
    TRug rug;
    TModalDriver driver;
    std::string status;

    FormatCommand() { driver.AnswerMessages(); }

    // Runs the command, answering the dialog with the given choice.
    bool Run(std::function<void(TDialogo*)> choose, bool ok = true) {
        driver.When<TDialogo>([choose, ok](TDialogo* d) {
            choose(d);
            (ok ? d->OkButton : d->CancelButton)->click();
            if (d->isVisible()) {
                ADD_FAILURE() << "the dialog refused the choice";
                d->reject();
            }
        });
        return RunFormatCommand(nullptr, rug, win, status);
    }
    static void Size(TDialogo* d, const char* w, const char* h) {
        d->Width->setText(w);
        d->Height->setText(h);
    }
    int HalfTurns() {
        int total = 0;
        for (int i = 0; i < rug.Value().Color->TotalColores(); ++i) total += rug.Value().Color->Vueltas(i);
        return total;
    }
};

TEST_F(FormatCommand, CancelChangesNothing) {
    rug.Value().Rug.width = 40.0f;
    rug.PrimerMulti(0);
    EXPECT_FALSE(Run([](TDialogo* d) { d->Re->click(), d->Mu->click(), Size(d, "10", "10"); }, false));
    EXPECT_EQ(rug.View().primerMulti, 1);
    EXPECT_EQ(rug.Value().Rug.width, 40.0f);
    EXPECT_EQ(rug.Value().Rug.height, 50.0f);
    EXPECT_EQ(rug.Value().Rug.shape, 0);
    EXPECT_EQ(rug.Value().Rug.coloring, 0);
    EXPECT_EQ(HalfTurns(), 24);
}

TEST_F(FormatCommand, AppliesTheRulesAndTheSize) {
    struct Case {
        const char* name;
        std::function<void(TDialogo*)> choose;
        int shape, design;
        float width, height;
        bool exchanged;
    } cases[] = {
        {"round", [](TDialogo* d) { d->Ro->click(), Size(d, "40", "55"); }, 1, 0, 40, 40, false},
        {"oval equal", [](TDialogo* d) { Size(d, "45", "45"); }, 1, 0, 45, 45, false},
        {"thirty", [](TDialogo* d) { Size(d, "30.0", "48"); }, 0, 2, 30, 48, false},
        {"just over", [](TDialogo* d) { Size(d, "30.01", "48"); }, 0, 0, 30.01f, 48, false},
        {"chair pads", [](TDialogo* d) { d->Ch->click(), Size(d, "14", "20"); }, 0, 1, 14, 20, false},
        {"wide oval", [](TDialogo* d) { Size(d, "60", "40"); }, 0, 0, 40, 60, true},
        {"equal counts", [](TDialogo* d) { Size(d, "20", "19.5"); }, 0, 2, 20, 19.5f, false},
        {"small wide oval", [](TDialogo* d) { Size(d, "20", "14"); }, 0, 2, 14, 20, true},
    };
    for (const Case& c : cases) {
        rug.Value().Rug = SRug();
        rug.PrimerMulti(1);
        ASSERT_TRUE(Run(c.choose)) << c.name;
        EXPECT_EQ(rug.Value().Rug.shape, c.shape) << c.name;
        EXPECT_EQ(rug.Value().Rug.design, c.design) << c.name;
        EXPECT_EQ(rug.Value().Rug.width, c.width) << c.name;
        EXPECT_EQ(rug.Value().Rug.height, c.height) << c.name;
        EXPECT_EQ(status.find("exchanged") != std::string::npos, c.exchanged) << c.name << ": " << status;
        // Every case chooses Rugs but the chair pads: the status tells when the rules made them stair treads.
        EXPECT_EQ(status.find("stair treads") != std::string::npos, c.design == 2) << c.name << ": " << status;
        // And it always tells the size the layout lays, in whole braid widths.
        const TFinishedSize finished = FinishedSize(rug.Value().Rug);
        EXPECT_NE(status.find(FinishedText(finished.width, finished.length)), std::string::npos)
            << c.name << ": " << status;
        EXPECT_EQ(rug.View().primerMulti, 0) << c.name;
        EXPECT_EQ(HalfTurns(), braid::CountW(c.width, c.design)) << c.name;
    }
}

TEST_F(FormatCommand, MulticolourMakesItsDistribution) {
    EXPECT_TRUE(Run([](TDialogo* d) { d->Mu->click(); }));
    EXPECT_EQ(rug.Value().Rug.coloring, 1);
    EXPECT_EQ(rug.View().primerMulti, 1);
    ASSERT_TRUE(rug.Value().Multi);
    EXPECT_GT(rug.Value().nMultiColor, 0);
    EXPECT_EQ(HalfTurns(), 24) << "the solid list is kept for a later switch back";

    // A change of material alone keeps the distribution.
    const int16_t rows = rug.Value().nMultiColor;
    std::vector<int16_t> table(&rug.Value().multiColor[0][0], &rug.Value().multiColor[0][0] + 3 * rows);
    EXPECT_TRUE(Run([](TDialogo* d) { d->Co->click(); }));
    EXPECT_EQ(rug.Value().Rug.material, 1);
    ASSERT_EQ(rug.Value().nMultiColor, rows);
    EXPECT_EQ(std::vector<int16_t>(&rug.Value().multiColor[0][0], &rug.Value().multiColor[0][0] + 3 * rows), table);
}

// A multicolour design too large for a distribution is refused after the dialog: the user is
// told, and the design is the one from before the dialog.
TEST_F(FormatCommand, TooLargeForMulticolourLeavesTheDesign) {
    rug.Value().Rug.width = 40.0f;
    rug.Value().Rug.height = 60.0f;
    rug.Value().Rug.material = 2;
    ASSERT_TRUE(rug.Asigna(0));
    const SRug before = rug.Value().Rug;
    EXPECT_TRUE(Run([](TDialogo* d) { d->Re2->click(), d->Mu->click(), d->Wo->click(), Size(d, "325", "400"); }));
    EXPECT_EQ(rug.Value().Rug.shape, before.shape);
    EXPECT_EQ(rug.Value().Rug.material, before.material);
    EXPECT_EQ(rug.Value().Rug.coloring, before.coloring);
    EXPECT_EQ(rug.Value().Rug.design, before.design);
    EXPECT_EQ(rug.Value().Rug.width, before.width);
    EXPECT_EQ(rug.Value().Rug.height, before.height);
    EXPECT_EQ(rug.View().primerMulti, 0);
    EXPECT_EQ(HalfTurns(), 32);
    ASSERT_EQ(win.messages.size(), 1u);
    EXPECT_EQ(win.messages[0].caption, "Warning");
    EXPECT_NE(win.messages[0].text.find("Rug to Big!"), std::string::npos);
    EXPECT_NE(win.messages[0].text.find("left as it was"), std::string::npos);
}

}  // namespace
