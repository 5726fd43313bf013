// The Braiding Plan dialog, opened from the Tools menu of the real frame: the plan it shows, the
// assumptions that price it again as they are edited, the ticks, and its files.
#include "dialogs/plan_dialog.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "app/commands.h"
#include "app/frame.h"
#include "model/rug.h"
#include "multi_rug.h"
#include "platform/fixed_window.h"
#include "qt_text.h"
#include "test_services.h"

namespace {

// A multicolour design of n colours, shares as even as whole counts allow, each its own colour.
std::unique_ptr<TRug> ColourfulRug(TScriptedWindow& win, int n) {
    std::vector<int> counts(static_cast<size_t>(n), 200 / n);
    counts[0] += 200 - n * (200 / n);
    auto rug = multi_rug::MultiRug(&win, counts);
    for (int i = 0; i < n; ++i)
        rug->Value().Multi->SetStrandColour(
            i, 0, TColor(static_cast<uint8_t>(40 * (i % 6)), static_cast<uint8_t>(9 * i), 200), false);
    EXPECT_TRUE(rug->Remix());
    return rug;
}

// What overlaps or is cut in the dialog as it is now: two of its parts on one another where they
// show (the scroll area shows its part of the figures), a wrapped text shorter than its lines, a
// button outside the window.
std::vector<std::string> LayoutFaults(TPlanDialog& d) {
    std::vector<std::string> faults;
    struct Part {
        std::string name;
        QWidget* w;
    };
    std::vector<Part> parts = {{"title", d.Title},       {"start", d.Start},     {"colours", d.Colours},
                               {"changes", d.Changes},   {"checks", d.Checks},   {"error", d.Error},
                               {"print", d.PrintButton}, {"save", d.SaveButton}, {"close", d.CloseButton}};
    for (QLabel* l : d.findChildren<QLabel*>())
        if (l->wordWrap() && l->parentWidget() == d.Title->parentWidget() && l != d.Start && l != d.Checks &&
            l != d.Error)
            parts.push_back({"changes text", l});
    parts.push_back({"assumptions", d.TakeUp->parentWidget()});
    auto rect = [&d](QWidget* w) { return QRect(w->mapTo(&d, QPoint(0, 0)), w->size()); };
    QWidget* view = d.Title->parentWidget()->parentWidget();  // the scroll area's viewport, if any
    const bool scrolls = view && view != &d;
    auto inView = [&](QWidget* w) { return scrolls && view->isAncestorOf(w); };
    auto shown = [&](QWidget* w) { return inView(w) ? rect(w) & rect(view) : rect(w); };
    auto meet = [&](QWidget* a, QWidget* b) {
        if (inView(a) == inView(b)) return rect(a).intersects(rect(b));
        return shown(a).intersects(shown(b));
    };
    for (size_t i = 0; i < parts.size(); ++i) {
        QWidget* a = parts[i].w;
        if (!a->isVisible()) continue;
        if (auto* l = qobject_cast<QLabel*>(a);
            l && l->wordWrap() && !l->text().isEmpty() && l->height() < l->heightForWidth(l->width()))
            faults.push_back(parts[i].name + " is cut");
        for (size_t j = i + 1; j < parts.size(); ++j) {
            QWidget* b = parts[j].w;
            if (b->isVisible() && meet(a, b)) faults.push_back(parts[i].name + " on " + parts[j].name);
        }
    }
    for (QWidget* b : {d.PrintButton, d.SaveButton, d.CloseButton})
        if (!d.rect().contains(rect(b))) faults.push_back("a button is outside the window");
    return faults;
}

// The frame's Tools menu item opens the dialog for the design shown; steps run on it while it is up.
void OpenFromMenu(TRugFrame& frame, const std::function<void(TPlanDialog&)>& steps) {
    QMenu* tools = nullptr;
    // The menu is found by its text, whose & marks the mnemonic; if no action matches, tools stays
    // null and the check below ends the helper.
    for (QAction* a : frame.menuBar()->actions())
        if (a->text() == QStringLiteral("&Tools")) tools = a->menu();
    ASSERT_NE(tools, nullptr);
    QAction* item = frame.Action(cmd::BraidingPlan);
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(tools->actions().contains(item));
    // Right after Materials.
    const int at = static_cast<int>(tools->actions().indexOf(item));
    // actions()[at - 1] below needs an item before this one, so an index of 0 must stop here.
    ASSERT_GT(at, 0);
    EXPECT_EQ(tools->actions()[at - 1], frame.Action(cmd::Materials));
    EXPECT_EQ(S(item->text()), "&Braiding Plan...");
    EXPECT_TRUE(item->isEnabled());
    bool shown = false;
    // Queued before trigger(), which does not return while the dialog is up: the timer fires
    // inside the dialog's own event loop. If no visible plan dialog is found then, shown stays
    // false and the last check fails.
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<TPlanDialog*>(w); d && d->isVisible()) {
                shown = true;
                steps(*d);
                // Closing the dialog is what lets trigger() return. An ASSERT that fails inside
                // steps leaves only steps, so the click still happens.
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
    TRug rug;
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

// With any number of colours, at the size it opens at and at any size the user gives it, every
// part of the dialog has its own room and every text its lines.
TEST(PlanDialog, NothingOverlapsAtAnySizeWithAnyNumberOfColours) {
    TScriptedWindow win;
    for (const int colours : {0, 1, 5, 25}) {
        std::unique_ptr<TRug> rug = colours ? ColourfulRug(win, colours) : std::make_unique<TRug>();
        TPlanDialog d(nullptr, *rug);
        ASSERT_EQ(d.Colours->rowCount(), colours ? colours : 3);
        d.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
        const QSize opening = d.size();
        for (const QSize size : {opening, QSize(760, 420), QSize(420, 300), QSize(1500, 1100), opening}) {
            SCOPED_TRACE(std::to_string(colours) + " colours at " + std::to_string(size.width()) + "x" +
                         std::to_string(size.height()));
            d.resize(size);
            QTest::qWait(1);
            QCoreApplication::processEvents();
            EXPECT_EQ(LayoutFaults(d), std::vector<std::string>());
        }
        // It opens with all the figures in sight, unless the screen has no room for them.
        const QSize room = d.screen()->availableGeometry().size() * 9 / 10;
        const QWidget* view = d.Scroll->viewport();
        const QWidget* content = d.Scroll->widget();
        const bool allShown = view->height() >= content->height() && view->width() >= content->width();
        EXPECT_TRUE(allShown || opening.width() == room.width() || opening.height() == room.height())
            << colours << " colours: opens at " << opening.width() << "x" << opening.height();
        EXPECT_TRUE(opening.width() <= room.width() && opening.height() <= room.height()) << colours << " colours";
    }
}

// The ticks stay while the program runs and the design is the one they were made on, Close or
// not; a change to the design drops them.
TEST(PlanDialog, TheTicksOutliveCloseWhileTheDesignIsUnchanged) {
    TRugFrame frame(TTestServices::Make);
    frame.show();
    TRugWindow& w = frame.RugWindow();
    w.Pages.ShowDesign();
    auto ticked = [](TPlanDialog& d) {
        std::vector<int> rows;
        for (int r = 0; r < d.Model->rowCount(); ++r)
            if (d.Model->index(r, 0).data(Qt::CheckStateRole).toInt() == Qt::Checked) rows.push_back(r);
        return rows;
    };
    struct Step {
        const char* name;
        std::function<void()> before;
        std::vector<int> shown;  // the rows ticked when the dialog opens
        std::vector<int> tick;   // the rows ticked then
    };
    const Step steps[] = {
        {"first opening", [] {}, {}, {0, 2}},
        {"opened again", [] {}, {0, 2}, {1}},
        {"and again", [] {}, {0, 1, 2}, {}},
        {"after a change to the design",
         [&] {
             w.Rug->Value().Rug.width += 4;
             w.Files.IsDirty = 1;
         },
         {},
         {1}},
        {"after the change is undone in another way", [&] { w.Rug->Value().Rug.width -= 4; }, {}, {}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        s.before();
        OpenFromMenu(frame, [&](TPlanDialog& d) {
            EXPECT_EQ(ticked(d), s.shown);
            for (int r : s.tick) ASSERT_TRUE(d.Model->setData(d.Model->index(r, 0), Qt::Checked, Qt::CheckStateRole));
        });
    }
}

TEST(PlanDialog, SavesThePlanAsCsvOrPdf) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    TFixedWindow window;
    TRug rug;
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
