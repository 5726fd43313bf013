// The Braiding Plan dialog, opened from the Tools menu of the real frame: the plan it shows, the
// assumptions that price it again as they are edited, the ticks, and its files.
#include "dialogs/plan_dialog.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>

#include "app/commands.h"
#include "app/frame.h"
#include "model/rug.h"
#include "platform/fixed_window.h"
#include "test_services.h"

namespace {

std::string S(const QString& s) { return s.toStdString(); }

// The frame's Tools menu item opens the dialog for the design shown; steps run on it while it is up.
void OpenFromMenu(TRugFrame& frame, const std::function<void(TPlanDialog&)>& steps) {
    QMenu* tools = nullptr;
    for (QAction* a : frame.menuBar()->actions())
        if (a->text() == QStringLiteral("&Tools")) tools = a->menu();
    ASSERT_NE(tools, nullptr);
    QAction* item = frame.Action(cmd::BraidingPlan);
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(tools->actions().contains(item));
    // Right after Materials.
    const int at = static_cast<int>(tools->actions().indexOf(item));
    ASSERT_GT(at, 0);
    EXPECT_EQ(tools->actions()[at - 1], frame.Action(cmd::Materials));
    EXPECT_EQ(S(item->text()), "&Braiding Plan...");
    EXPECT_TRUE(item->isEnabled());
    bool shown = false;
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<TPlanDialog*>(w); d && d->isVisible()) {
                shown = true;
                steps(*d);
                d->CloseButton->click();
            }
    });
    item->trigger();
    EXPECT_TRUE(shown);
}

TEST(PlanDialog, TheToolsMenuOpensThePlanOfTheDesign) {
    TRugFrame frame(TTestServices::Make);
    frame.show();
    OpenFromMenu(frame, [](TPlanDialog& d) {
        EXPECT_EQ(S(d.windowTitle()), "Braiding Plan");
        EXPECT_EQ(S(d.Title->text()), "Oval wool rug, 31 by 50 inches, solid turns: 1808 loops");
        EXPECT_NE(S(d.Start->text()).find("21.25 inches"), std::string::npos);
        EXPECT_EQ(S(d.Checks->text()).rfind("Checks passed", 0), 0u);
        // One row per change point, in braiding order: the default design's three starting fabrics.
        ASSERT_EQ(d.Model->rowCount(), 3);
        // Each starts within the braid's first inch, on its first straight.
        const char* const rows[3][6] = {{"2", "0 in", "straight", "A", "#7F0000", "603"},
                                        {"3", "1 in", "straight", "B", "#BFBFBF", "603"},
                                        {"4", "1 in", "straight", "C", "#00007F", "602"}};
        const int columns[6] = {1, 3, 4, 5, 7, 11};
        for (int r = 0; r < 3; ++r)
            for (int k = 0; k < 6; ++k)
                EXPECT_EQ(S(d.Model->index(r, columns[k]).data().toString()), rows[r][k]) << r << " " << k;
        EXPECT_EQ(d.Colours->rowCount(), 3);
        EXPECT_TRUE(d.Changes->isVisible());
    });
}

TEST(PlanDialog, AnEditedAssumptionPricesThePlanAgainAndKeepsTheTicks) {
    TFixedWindow window;
    TRug rug(&window);
    TPlanDialog d(nullptr, rug);
    const double feet = d.Plan().runs[0].feet;
    const QModelIndex done = d.Model->index(1, 0);
    ASSERT_TRUE(d.Model->flags(done) & Qt::ItemIsUserCheckable);
    ASSERT_TRUE(d.Model->setData(done, Qt::Checked, Qt::CheckStateRole));

    d.TakeUp->setText(QStringLiteral("3"));
    EXPECT_NEAR(d.Plan().runs[0].feet, feet * 1.5, 1e-9);
    EXPECT_EQ(S(d.Model->index(0, 12).data().toString()), PlanFixed(feet * 1.5, 1));
    EXPECT_EQ(d.Model->index(1, 0).data(Qt::CheckStateRole).toInt(), Qt::Checked);

    // An allowance as long as the strip is named, the figures stay greyed, nothing can be saved.
    d.JoinAllowance->setText(QStringLiteral("36"));
    EXPECT_NE(S(d.Error->text()).find("joining allowance"), std::string::npos);
    EXPECT_FALSE(d.SaveButton->isEnabled());
    EXPECT_FALSE(d.PrintButton->isEnabled());
    EXPECT_FALSE(d.Changes->isEnabled());
    EXPECT_EQ(S(d.Model->index(0, 12).data().toString()), PlanFixed(feet * 1.5, 1));
    d.JoinAllowance->setText(QStringLiteral("2"));
    EXPECT_TRUE(d.SaveButton->isEnabled());
}

TEST(PlanDialog, SavesThePlanAsCsvOrPdf) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    TFixedWindow window;
    TRug rug(&window);
    TPlanDialog d(nullptr, rug);

    const QString csv = dir.filePath(QStringLiteral("plan.CSV"));
    ASSERT_EQ(S(d.SaveTo(csv)), "");
    QFile f(csv);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll().toStdString(), PlanCsv(d.Plan()));

    const QString pdf = dir.filePath(QStringLiteral("plan.pdf"));
    ASSERT_EQ(S(d.SaveTo(pdf)), "");
    QFile p(pdf);
    ASSERT_TRUE(p.open(QIODevice::ReadOnly));
    const QByteArray bytes = p.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    EXPECT_TRUE(bytes.trimmed().endsWith("%%EOF"));

    const QString nowhere = dir.filePath(QStringLiteral("no/such/folder/plan.csv"));
    EXPECT_TRUE(d.SaveTo(nowhere).contains(nowhere));
}

}  // namespace
