// The Materials dialog: the table it shows for the design, the assumptions that work it out
// again as they are edited, its files, and the menu item that opens it.
#include "dialogs/materials_dialog.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>
#include <sstream>

#include "app/commands.h"
#include "app/frame.h"
#include "color/multi_color.h"
#include "dialogs/display_units.h"
#include "model/rug.h"
#include "platform/fixed_window.h"
#include "qt_text.h"
#include "test_services.h"
#include "write_faults.h"

namespace {

// The three-colour multicolour design: 40, 30 and 30 percent in green, gold and dark red.
void ThreeColours(TRug& rug) {
    // The colouring has to be set first: the percentages below are assigned on Multi. The two
    // assignments name 40 and 30 percent; the 30 left over becomes a third colour, which is why
    // TotalColores gives 3 after two calls.
    rug.Value().Rug.coloring = 1;
    ASSERT_TRUE(rug.Asigna(1));
    rug.Value().Multi->TObjetoColor::Asigna(0, 40);
    rug.Value().Multi->TObjetoColor::Asigna(1, 30);
    ASSERT_EQ(rug.Value().Multi->TotalColores(), 3);
    // Just the first two colours are changed, to #008000 and #C8A000. The third keeps the dark red
    // it came with and shows in the table as #7F0000.
    rug.Value().Multi->CambiaColor(0, 0, TColor(0, 128, 0));
    rug.Value().Multi->CambiaColor(1, 0, TColor(200, 160, 0));
    ASSERT_TRUE(rug.Remix());
}

// GoogleTest builds a new fixture for each test, so a test may change the rug freely. The dialog
// takes its design when it is built, so such changes come before the TMaterialsDialog line.
class MaterialsDialogTest : public ::testing::Test {
protected:
    // Declared before the rug, so it is constructed first and destroyed last. The loop that makes
    // its own pair keeps the same order.
    TFixedWindow window;
    TRug rug;

    // The rows of the table as text, the colour column by its name.
    static std::vector<std::vector<std::string>> Rows(const TMaterialsDialog& d) {
        std::vector<std::vector<std::string>> out;
        for (int r = 0; r < d.Table->rowCount(); ++r) {
            out.emplace_back();
            // QTableWidget::item gives null for a cell that was never set, so this relies on the
            // dialog putting an item in every cell, the total row included. A table without rows
            // gives an empty result.
            for (int c = 0; c < d.Table->columnCount(); ++c) out.back().push_back(S(d.Table->item(r, c)->text()));
        }
        return out;
    }
};

TEST_F(MaterialsDialogTest, ShowsEachColourOfTheDesignAndTheTotal) {
    struct Case {
        const char* name;
        bool multicolour;
        std::vector<std::string> colours;
    };
    // The colours are listed in the order of the table's rows, so a change of row order fails here
    // as well as a wrong colour.
    const Case cases[] = {
        {"default design", false, {"#7F0000", "#BFBFBF", "#00007F"}},
        {"three-colour multicolour", true, {"#008000", "#C8A000", "#7F0000"}},
    };
    for (const Case& c : cases) {
        TFixedWindow w;
        TRug r;
        if (c.multicolour) ThreeColours(r);
        // The expected figures come from the same census and estimate functions the dialog has at
        // hand. The test therefore checks what the dialog displays and which assumptions it opens
        // with, not the arithmetic of the estimate.
        const TMaterials expected = Estimate(TakeCensus(r.Value(), r.View()), TMaterialAssumptions::For(0, 0));
        TMaterialsDialog d(nullptr, r);
        EXPECT_EQ(S(d.windowTitle()), "Materials");
        EXPECT_EQ(S(d.Title->text()), MaterialsTitle(r.Value().Rug, TakeCensus(r.Value(), r.View()))) << c.name;
        const std::vector<std::string> header = {"Fabric", "Loops", "Feet of strip", "Strips", "Yards", "Pounds"};
        for (int col = 0; col < 6; ++col)
            EXPECT_EQ(S(d.Table->horizontalHeaderItem(col)->text()), header[static_cast<size_t>(col)]) << c.name;
        // Column 5 holds the weight, which is shown for wool. Both cases keep the default
        // material, so it must be visible here; the test with material 1 covers the hidden column.
        EXPECT_FALSE(d.Table->isColumnHidden(5)) << c.name;

        const auto rows = Rows(d);
        // One row for each colour and one more for the total, so the default design with its three
        // colours gives 4.
        ASSERT_EQ(rows.size(), c.colours.size() + 1) << c.name;
        for (size_t i = 0; i < c.colours.size(); ++i) {
            EXPECT_EQ(rows[i][0], c.colours[i]) << c.name;
            EXPECT_FALSE(d.Table->item(static_cast<int>(i), 0)->icon().isNull()) << c.name;
            EXPECT_EQ(rows[i][4], S(QString::number(expected.fabrics[i].yards, 'f', 2))) << c.name;
        }
        EXPECT_EQ(rows.back()[0], "Total");
        EXPECT_EQ(rows.back()[1], S(QString::number(expected.total.loops, 'f', 0))) << c.name;
        EXPECT_EQ(rows.back()[3], std::to_string(expected.total.strips)) << c.name;
        // The total's pounds are compared with ShownTotal, not with expected.total as the loops
        // and strips are. The yards of the total row are checked the same way in the test of an
        // edited assumption.
        EXPECT_EQ(rows.back()[5], S(QString::number(ShownTotal(expected, 1, 2, 2).pounds, 'f', 2))) << c.name;
        // The dialog is not shown in this test, so isVisible would be false for its children
        // whatever their state. isHidden tells whether the label itself has been hidden.
        EXPECT_TRUE(d.Error->isHidden()) << c.name;
        EXPECT_TRUE(d.Rule->text().contains(QString::number(expected.ruleOfThumbYards, 'f', 2))) << c.name;
    }
}

// In centimetres the table shows metres of strip and fabric and kilograms, and saves them so.
TEST_F(MaterialsDialogTest, FollowsTheUnitChosenInTheDesignDialog) {
    // The unit is kept outside the dialog, which is not handed one, so it is chosen before the
    // dialog is built. It would outlast this test too, and the other tests expect feet and pounds,
    // hence ForgetDisplayUnits at the end.
    SetDisplayUnits(text_format::TUnits::Centimetres);
    TMaterialsDialog d(nullptr, rug);
    const TMaterials inches = Estimate(TakeCensus(rug.Value(), rug.View()), TMaterialAssumptions::For(0, 0));
    // The converted figures keep their field names: in this object the field called yards holds
    // metres.
    const TMaterials metric = InUnits(inches, text_format::TUnits::Centimetres);
    // The finished size is not the design size in the title. 76.2 cm is 30 inches, while the
    // title's 78.7 by 127 cm is the nominal 31 by 50 inches (31 * 2.54 = 78.74).
    EXPECT_EQ(S(d.Finished->text()), "Finished size: 76.2 by 130.2 cm.");
    EXPECT_EQ(S(d.Table->horizontalHeaderItem(2)->text()), "Metres of strip");
    EXPECT_EQ(S(d.Table->horizontalHeaderItem(5)->text()), "Kilograms");
    const auto rows = Rows(d);
    EXPECT_EQ(rows[0][4], S(QString::number(metric.fabrics[0].yards, 'f', 2)));
    EXPECT_TRUE(d.ToBuy->text().contains(QStringLiteral("metres of fabric"))) << S(d.ToBuy->text());
    EXPECT_TRUE(S(d.Title->text()).find("78.7 by 127 cm") != std::string::npos) << S(d.Title->text());
    QTemporaryDir dir;
    const QString csv = dir.filePath(QStringLiteral("m.csv"));
    // SaveTo returns an empty string when the file was written and the message for the user when
    // it was not.
    ASSERT_EQ(S(d.SaveTo(csv)), "");
    QFile f(csv);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // MaterialsCsv gets the estimate in inches together with the unit, not the figures already
    // converted above.
    EXPECT_EQ(f.readAll().toStdString(), MaterialsCsv(inches, text_format::TUnits::Centimetres));
    ForgetDisplayUnits();
}

TEST_F(MaterialsDialogTest, AnEditedAssumptionWorksTheTableOutAgainAtOnce) {
    TMaterialsDialog d(nullptr, rug);
    // The yards at the opening assumptions are the base for the ratios below, which hold as long
    // as the other fields keep their opening values.
    const double yards = d.Materials().total.yards;
    EXPECT_EQ(S(d.TakeUp->text()), "2");
    EXPECT_EQ(S(d.StripWidth->text()), "2.5");
    EXPECT_EQ(S(d.FabricWidth->text()), "54");

    // setText emits textChanged but neither textEdited nor editingFinished, and no event loop runs
    // before the next line. The dialog must therefore recalculate directly on textChanged. Yards
    // grow in proportion to the take-up, so going from 2 to 3 multiplies them by 1.5.
    d.TakeUp->setText(QStringLiteral("3"));
    EXPECT_DOUBLE_EQ(d.Assumptions().takeUp, 3);
    EXPECT_NEAR(d.Materials().total.yards, yards * 1.5, 1e-9);
    EXPECT_EQ(Rows(d).back()[4], S(QString::number(ShownTotal(d.Materials(), 1, 2, 2).yards, 'f', 2)));
    // Three strands, each three times the braid: nine times the braid's length per loop.
    EXPECT_TRUE(d.PerLoop->text().contains(QString::number(9 * d.Materials().InchesPerLoop(), 'f', 2) +
                                           QStringLiteral(" in of strip")))
        << S(d.PerLoop->text());

    // What is no number stops the table until it is mended, and says why.
    d.TakeUp->setText(QStringLiteral("two"));
    EXPECT_FALSE(d.Error->isHidden());
    EXPECT_TRUE(d.Error->text().contains(QStringLiteral("take-up")));
    EXPECT_FALSE(d.Table->isEnabled());
    EXPECT_FALSE(d.SaveButton->isEnabled());
    EXPECT_FALSE(d.PrintButton->isEnabled());
    // Disabling the buttons is not the whole guard: a direct call of SaveTo must also refuse, with
    // a message, while an assumption is invalid.
    EXPECT_FALSE(d.SaveTo(QStringLiteral("/tmp/never.csv")).isEmpty());

    // Blanks around a number are accepted. The take-up has to be back at 2 before the fabric width
    // changes, or the comparison with the first yards would mix two effects.
    d.TakeUp->setText(QStringLiteral(" 2 "));
    EXPECT_TRUE(d.Error->isHidden());
    EXPECT_TRUE(d.SaveButton->isEnabled());
    EXPECT_NEAR(d.Materials().total.yards, yards, 1e-9);
    d.FabricWidth->setText(QStringLiteral("27"));
    // Only whole strips count: 54 / 2.5 = 21.6 gives 21 and 27 / 2.5 = 10.8 gives 10. Half the
    // width thus needs 2.1 times the yards, not twice.
    EXPECT_NEAR(d.Materials().total.yards, yards * 21 / 10, 1e-9);  // 10 strips across, not 21
}

// Each field that is not valid is named; the table, the rule of thumb and the figure per loop
// keep the last valid figures, greyed, until it is mended, and nothing reads "none".
TEST_F(MaterialsDialogTest, AnInvalidAssumptionIsNamedAndTheLastValidFiguresStayGreyed) {
    struct Case {
        // A pointer to member lets one loop body drive six different fields; it is applied to the
        // dialog made for that case as d.*c.field.
        QLineEdit* TMaterialsDialog::*field;
        const char* text;
        const char* named;
    } cases[] = {
        {&TMaterialsDialog::TakeUp, "two", "take-up"},
        {&TMaterialsDialog::StripWidth, "-1", "strip width"},
        {&TMaterialsDialog::FabricWidth, "1", "fabric width"},
        {&TMaterialsDialog::StripLength, "", "strip length"},
        {&TMaterialsDialog::JoinAllowance, "-2", "joining allowance"},
        {&TMaterialsDialog::WoolOunces, "x", "weight per yard"},
    };
    for (const Case& c : cases) {
        // A new dialog for each case keeps a single field invalid at a time, so the message can be
        // tied to that field. The fabric width of 1 is a proper number, but narrower than the 2.5
        // strip, so not one strip fits across it.
        TMaterialsDialog d(nullptr, rug);
        // The last valid figures are those of an edit, not those the dialog opened with.
        d.TakeUp->setText(QStringLiteral("3"));
        const auto rows = Rows(d);
        const QString rule = d.Rule->text(), perLoop = d.PerLoop->text();
        QLineEdit* field = d.*c.field;
        // Read after the take-up edit. In the take-up case the text put back is therefore 3 and
        // not the opening 2, which is what makes the final comparison with rows hold.
        const QString valid = field->text();
        field->setText(QString::fromLatin1(c.text));
        EXPECT_FALSE(d.Error->isHidden()) << c.named;
        EXPECT_TRUE(d.Error->text().contains(QLatin1String(c.named))) << S(d.Error->text());
        EXPECT_EQ(Rows(d), rows) << c.named;
        EXPECT_EQ(d.Rule->text(), rule) << c.named;
        EXPECT_EQ(d.PerLoop->text(), perLoop) << c.named;
        // The casts give the braced list a single element type; with table, label and button
        // pointers mixed, the loop could not deduce one.
        for (const QWidget* w :
             {static_cast<QWidget*>(d.Table), static_cast<QWidget*>(d.Rule), static_cast<QWidget*>(d.PerLoop),
              static_cast<QWidget*>(d.SaveButton), static_cast<QWidget*>(d.PrintButton)})
            EXPECT_FALSE(w->isEnabled()) << c.named;
        for (const QLabel* l : {d.Rule, d.Error, d.PerLoop})
            EXPECT_FALSE(l->text().contains(QStringLiteral("none"))) << S(l->text());
        field->setText(valid);
        EXPECT_TRUE(d.Error->isHidden()) << c.named;
        EXPECT_TRUE(d.Table->isEnabled() && d.Rule->isEnabled() && d.SaveButton->isEnabled()) << c.named;
        EXPECT_EQ(Rows(d), rows) << c.named;
    }
}

TEST_F(MaterialsDialogTest, FabricOtherThanWoolHasNoWeight) {
    rug.Value().Rug.material = 1;
    TMaterialsDialog d(nullptr, rug);
    EXPECT_TRUE(d.Table->isColumnHidden(5));
    // isVisibleTo asks whether the field would appear if the dialog were shown, so it gives a
    // meaningful answer on a dialog that has not been opened.
    EXPECT_FALSE(d.WoolOunces->isVisibleTo(&d));
    EXPECT_EQ(d.Materials().total.pounds, 0);
}

TEST_F(MaterialsDialogTest, ADesignWithoutACensusSaysWhyAndOffersNothingToSave) {
    // This size is one the rug reports as unsupported, and the dialog must show that same text
    // instead of a table.
    rug.Value().Rug.width = 900;
    rug.Value().Rug.height = 1200;
    TMaterialsDialog d(nullptr, rug);
    EXPECT_FALSE(d.Error->isHidden());
    EXPECT_EQ(S(d.Error->text()), rug.Unsupported());
    EXPECT_EQ(d.Table->rowCount(), 0);
    EXPECT_FALSE(d.SaveButton->isEnabled());
    EXPECT_FALSE(d.PrintButton->isEnabled());
    // A valid edit triggers a new calculation, but the cause lies in the design, so the error has
    // to stay and the table has to remain empty.
    d.TakeUp->setText(QStringLiteral("3"));
    EXPECT_FALSE(d.Error->isHidden());
    EXPECT_EQ(d.Table->rowCount(), 0);
}

TEST_F(MaterialsDialogTest, SavesTheTableAsCsvOrPdf) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    TMaterialsDialog d(nullptr, rug);

    // The ending in capitals checks that the file format is chosen without regard to case.
    const QString csv = dir.filePath(QStringLiteral("rug.CSV"));
    ASSERT_EQ(S(d.SaveTo(csv)), "");
    QFile f(csv);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll().toStdString(), MaterialsCsv(d.Materials()));

    const QString pdf = dir.filePath(QStringLiteral("rug.pdf"));
    ASSERT_EQ(S(d.SaveTo(pdf)), "");
    QFile p(pdf);
    ASSERT_TRUE(p.open(QIODevice::ReadOnly));
    const QByteArray bytes = p.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    // A PDF ends with the %%EOF marker, usually followed by a line break, hence the trim. Finding
    // both the start and the end marker shows that the file was written to its end.
    EXPECT_TRUE(bytes.trimmed().endsWith("%%EOF"));

    // A file that cannot be written is named in the message.
    const QString nowhere = dir.filePath(QStringLiteral("no/such/folder/rug.csv"));
    EXPECT_TRUE(d.SaveTo(nowhere).contains(nowhere));
}

// The output of a tool the tests read PDFs back with, or "" when it fails.
std::string Output(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    // waitForFinished also returns false when the program could not be started, so a tool that is
    // not installed gives "" just as a failed run or one longer than 60 seconds does.
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) return "";
    return p.readAllStandardOutput().toStdString();
}

// The printed materials, read back from the PDF: set in the program's face alone, a page of
// figures whose every cell stays in its column under its title, the header and page number in
// their places, the same bytes again and again.
TEST_F(MaterialsDialogTest, ThePrintedTableKeepsEveryCellInItsColumnInTheProgramsFace) {
    ThreeColours(rug);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    TMaterialsDialog d(nullptr, rug);
    const QString pdf = dir.filePath(QStringLiteral("materials.pdf"));
    ASSERT_EQ(S(d.SaveTo(pdf)), "");

    const std::string fonts = Output(QStringLiteral("pdffonts"), {pdf});
    ASSERT_NE(fonts, "");
    std::vector<std::string> names;
    std::istringstream lines(fonts);
    // pdffonts prints a title line and a line of dashes before the fonts; both are skipped, and
    // the first word of each other line is the font's name. The exact comparison below depends on
    // the order of the fonts too.
    for (std::string line; std::getline(lines, line);)
        if (!line.empty() && line[0] != '-' && line.rfind("name ", 0) != 0)
            names.push_back(line.substr(0, line.find(' ')));
    EXPECT_EQ(names, (std::vector<std::string>{"DejaVuSans", "DejaVuSans-Bold"})) << fonts;

    const QString bbox = dir.filePath(QStringLiteral("materials.html"));
    // pdftotext writes its result to the bbox file, so nothing is expected on standard output.
    // Whether that file is usable shows in the layout check, which reads it and must report the
    // exact row count.
    ASSERT_EQ(Output(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, bbox}), "");
    // The total row is counted with the fabrics: three colours make 4 rows. The pattern for the
    // first column matches both kinds, names starting with # and the word Total.
    const int rows = static_cast<int>(d.Materials().fabrics.size()) + 1;
    const std::string checked = Output(
        QStringLiteral("python3"),
        {QStringLiteral(PLEXARO_SOURCE_DIR "/tests/support/paper_layout.py"), bbox, QStringLiteral("--table"),
         QStringLiteral("Fabric:L,Loops:R,Feet of strip:R,Strips:R,Yards:R,Pounds:R"), QStringLiteral("--first"),
         QStringLiteral("^(#|Total$)"), QStringLiteral("--count"), QString::number(rows), QStringLiteral("--fixed"),
         QStringLiteral("^Materials: "), QStringLiteral("--fixed"), QStringLiteral("^Page 1 of 1$")});
    EXPECT_EQ(checked, "Fabric...Pounds: " + std::to_string(rows) + " rows\n");

    // Two saves can differ in the time stamps a PDF carries, written as (D:...), so these are cut
    // out before comparing. Latin-1 maps each byte to one character, so binary parts of the file
    // survive the conversion and still compare byte for byte.
    auto withoutDate = [](const QString& path) {
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return QString::fromLatin1(f.readAll()).remove(QRegularExpression(QStringLiteral("\\(D:[0-9Z+'-]*\\)")));
    };
    const QString again = dir.filePath(QStringLiteral("again.pdf"));
    ASSERT_EQ(S(d.SaveTo(again)), "");
    EXPECT_TRUE(withoutDate(pdf) == withoutDate(again));
}

// A save cut short by a size limit, or onto a read-only file, says why and leaves the old file
// byte for byte, with nothing beside it.
TEST_F(MaterialsDialogTest, ASaveThatFailsKeepsTheOldFile) {
    TMaterialsDialog d(nullptr, rug);
    struct Case {
        const char* name;
        bool readOnly;
        const char* reason;
    } cases[] = {{"rug.csv", false, "File too large"},
                 {"rug.pdf", false, "File too large"},
                 {"ro.csv", true, "the file is read-only"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString path = dir.filePath(QString::fromLatin1(c.name));
        // The old content of 20 bytes stays below the limit of 24 set for the save, so it can be
        // left intact while the longer new content cannot be written.
        const QByteArray old(20, 'o');
        {
            // The inner block closes the file, which flushes the old bytes to disk before the
            // permissions change and the save begins.
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(old);
        }
        if (c.readOnly) QFile::setPermissions(path, QFileDevice::ReadOwner);
        QString error;
        {
            // The limit lives in its own block so that it covers the save and not the reading back
            // or the next case. The read-only case gets no limit, which leaves the permission as
            // the sole reason to fail.
            TFileSizeLimit limit(c.readOnly ? RLIM_INFINITY : 24);
            error = d.SaveTo(path);
        }
        EXPECT_EQ(S(error), "Cannot write " + S(path) + ": " + c.reason);
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), old);
        // Hidden entries are counted as well, so a temporary file left behind under a dot name
        // would be noticed.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size(), 1);
    }
}

TEST_F(MaterialsDialogTest, TheToolsMenuItemOpensItForTheDesign) {
    TRugFrame frame(TTestServices::Make);
    QAction* item = frame.Action(cmd::Materials);
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->isEnabled());
    EXPECT_FALSE(item->isCheckable());
    // widgetForAction gives null for an action that is not on the tool bar: the command is offered
    // in the menu alone.
    EXPECT_EQ(frame.ToolBar()->widgetForAction(item), nullptr);

    std::string shown;
    // The timer is queued before the trigger because the trigger does not return while the dialog
    // is open. It fires inside the dialog's own event loop, copies the title and closes the
    // dialog, which lets the test go on. If no dialog opens, shown stays empty and the last check
    // fails.
    QTimer::singleShot(0, [&shown] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<TMaterialsDialog*>(w); d && d->isVisible()) {
                shown = S(d->Title->text());
                d->CloseButton->click();
            }
    });
    item->trigger();
    EXPECT_EQ(shown, "Oval wool rug, 31 by 50 inches, solid turns: 1808 loops");
}

}  // namespace
