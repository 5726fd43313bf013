// The frame as the user meets it: caption, menu, tool bar, hints and shortcuts.
#include "app/frame.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEnterEvent>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "qt_text.h"
#include "test_services.h"

namespace {

// The menu as text: "---" for a separator.
std::vector<std::string> Items(const QMenu* menu) {
    std::vector<std::string> out;
    for (const QAction* a : menu->actions()) out.push_back(a->isSeparator() ? "---" : S(a->text()));
    return out;
}

class FrameTest : public ::testing::Test {
protected:
    TRugFrame frame{TTestServices::Make};
    QMenu* Menu(int i) const { return frame.menuBar()->actions().at(i)->menu(); }
};

TEST_F(FrameTest, CaptionAndMenusWithTheirMnemonicsAndSeparators) {
    EXPECT_EQ(S(frame.windowTitle()), "Untitled[*] - PLEXARO 2.0 DEMO by Orvane");
    const QList<QAction*> top = frame.menuBar()->actions();
    ASSERT_EQ(top.size(), 4);
    const std::vector<std::pair<std::string, std::vector<std::string>>> expected = {
        // With the program's own submenu of the designs last used under Open.
        {"&File",
         {"&New", "&Open", "Recent &Designs", "&Save", "Save &As", "Expor&t Picture...", "&Rug Order", "---", "&Print",
          "---", "&Exit"}},
        {"&Edit", {}},
        {"&Tools",
         {"Product, &Shape and Size", "&Color", "&Zoom", "Realistic Pre&view", "Preview Fl&oor...", "---",
          "Color &Mixer"}},
        {"&Help",
         {"&About", "About &Programer", "Program &Instructions", "---", "&License Agreement",
          "&Plexaro 2.0 Plus example"}},
    };
    // The program's own items come after these, set off by a separator; the Edit menu is all
    // the program's own.
    const std::vector<std::string> added[] = {
        {}, {"&Undo", "&Redo"}, {"---", "Ma&terials...", "&Braiding Plan...", "&Fabrics..."}, {}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(S(top[i]->text()), expected[static_cast<size_t>(i)].first);
        std::vector<std::string> items = Items(Menu(i));
        const size_t n = std::min(items.size(), expected[static_cast<size_t>(i)].second.size());
        const std::vector<std::string> after(items.begin() + static_cast<long>(n), items.end());
        items.resize(n);
        EXPECT_EQ(items, expected[static_cast<size_t>(i)].second) << expected[static_cast<size_t>(i)].first;
        EXPECT_EQ(after, added[i]) << expected[static_cast<size_t>(i)].first;
    }
}

TEST_F(FrameTest, ToolBarHoldsThirteenPictureButtonsAndThreeSeparatorsInOrder) {
    const QToolBar* bar = frame.ToolBar();
    EXPECT_EQ(bar->iconSize(), QSize(20, 20));
    std::vector<int> order;
    for (QAction* a : bar->actions()) {
        if (a->isSeparator()) {
            order.push_back(0);
            continue;
        }
        order.push_back(a->data().toInt());
        // The same action as the menu's, with a picture that was found in the resources.
        EXPECT_EQ(a, frame.Action(a->data().toInt()));
        EXPECT_FALSE(a->icon().pixmap(20, 20).isNull()) << a->data().toInt();
        EXPECT_NE(qobject_cast<QToolButton*>(bar->widgetForAction(a)), nullptr);
    }
    const std::vector<int> expected = {101, 102, 103, 104, 106, 0, 220, 207, 208, 209, 0, 204, 0, 224, 223, 205};
    EXPECT_EQ(order, expected);
}

// The access key of a menu text: the lower-case character after a single '&', or 0.
QChar AccessKey(const QString& text) {
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&')) continue;
        if (text[i + 1] == QLatin1Char('&')) {
            ++i;
            continue;
        }
        return text[i + 1].toLower();
    }
    return QChar();
}

// Every menu of the frame, the bar's own titles among them, and every submenu: within one menu
// no two items share an access key, or the key only moves the highlight between them. The Help
// menu keeps its two given texts that both take P; no other pair may.
TEST_F(FrameTest, NoMenuUsesAnAccessKeyTwice) {
    const std::set<std::pair<std::string, std::string>> given = {{"About &Programer", "&Plexaro 2.0 Plus example"}};
    std::vector<std::pair<std::string, QList<QAction*>>> menus = {{"menu bar", frame.menuBar()->actions()}};
    for (size_t m = 0; m < menus.size(); ++m) {
        std::map<QChar, std::string> seen;
        for (const QAction* a : menus[m].second) {
            if (a->isSeparator()) continue;
            if (a->menu()) menus.emplace_back(S(a->text()), a->menu()->actions());
            const QChar key = AccessKey(a->text());
            EXPECT_FALSE(key.isNull()) << menus[m].first << ": " << S(a->text()) << " has no access key";
            if (key.isNull()) continue;
            const auto [it, fresh] = seen.emplace(key, S(a->text()));
            if (!fresh) {
                EXPECT_TRUE(given.count({it->second, S(a->text())}))
                    << menus[m].first << ": " << it->second << " and " << S(a->text());
            }
        }
    }
    EXPECT_EQ(menus.size(), 6u) << "the bar, its four menus and the recent designs were walked";
}

// Alt+T, T on the open Tools menu chooses Materials at once, on a solid design too, where Color
// Mixer is greyed but keeps its key.
TEST_F(FrameTest, ToolsMenuReachesMaterialsByItsKey) {
    frame.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
    QAction* materials = frame.Action(230);
    ASSERT_NE(materials, nullptr);
    // The dialog itself is not the point here: the item is chosen or it is not.
    QObject::disconnect(materials, &QAction::triggered, nullptr, nullptr);
    materials->setEnabled(true);
    QSignalSpy chosen(materials, &QAction::triggered);
    QMenu* tools = Menu(2);
    tools->popup(QPoint(0, 0));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(tools));
    QTest::keyClick(tools, Qt::Key_T);
    EXPECT_EQ(chosen.count(), 1);
    EXPECT_FALSE(tools->isVisible());
}

struct HintCase {
    int id;
    const char* hint;
};

const HintCase kHints[] = {
    {101, "Clears the screen for a new design"},
    {102, "Opens file of an exsisting design"},
    {103, "Saves the active design"},
    {104, "Saves the active design under a new name"},
    {204, "Order your Rug"},
    {106, "Prints current screen"},
    {226, "Exit Program"},
    {260, "Takes back the last change to the design"},
    {261, "Makes again the change last taken back"},
    {220, "Product, Shape and Size"},
    {207, "Starts Coloring Dialogue"},
    {208, "Zoom"},
    {209, "Color Mixer"},
    {205, "About"},
    {221, ""},
    {223, "Instructions for designing your rug"},
    {222, ""},
    {224, "Brading your own Rug"},
    {230, "How much of each color the design needs"},
    {231, "Strand by strand: which fabric, how much, and where to change"},
};

TEST_F(FrameTest, HighlightingAMenuItemShowsItsHintAndAnItemWithoutOneClearsTheBar) {
    frame.show();
    for (const HintCase& c : kHints) {
        QMenu* menu = nullptr;
        for (int i = 0; i < 4 && !menu; ++i)
            if (Menu(i)->actions().contains(frame.Action(c.id))) menu = Menu(i);
        ASSERT_NE(menu, nullptr) << c.id;
        // Something else is in the bar first, so that an empty hint has to clear it. A menu
        // highlights only enabled items, and the hint is the point here, not the enabling.
        frame.statusBar()->showMessage(QStringLiteral("previous"));
        frame.Action(c.id)->setEnabled(true);
        menu->setActiveAction(frame.Action(c.id));
        EXPECT_EQ(S(frame.statusBar()->currentMessage()), c.hint) << c.id;
    }
}

TEST_F(FrameTest, PointingAtAToolBarButtonShowsItsHintWithoutPressingIt) {
    frame.show();
    for (const HintCase& c : kHints) {
        QAction* a = frame.Action(c.id);
        QWidget* button = frame.ToolBar()->widgetForAction(a);
        if (!button) continue;
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QCoreApplication::sendEvent(button, &enter);
        EXPECT_EQ(S(frame.statusBar()->currentMessage()), c.hint) << c.id;
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(button, &leave);
        EXPECT_EQ(S(frame.statusBar()->currentMessage()), "") << c.id;
    }
}

TEST_F(FrameTest, ShortcutsLeaveTheMenuTextsAlone) {
    const std::pair<int, const char*> keys[] = {{101, "Ctrl+N"},       {102, "Ctrl+O"}, {103, "Ctrl+S"},
                                                {104, "Ctrl+Shift+S"}, {106, "Ctrl+P"}, {226, "Ctrl+Q"},
                                                {223, "F1"},           {260, "Ctrl+Z"}};
    for (const auto& [id, key] : keys) {
        EXPECT_EQ(frame.Action(id)->shortcuts(), QList<QKeySequence>{QKeySequence(QString::fromLatin1(key))}) << id;
        EXPECT_FALSE(frame.Action(id)->text().contains(QLatin1Char('\t'))) << id;
    }
    // Redo answers both keys desktops use for it.
    const QList<QKeySequence> redo = {QKeySequence(QStringLiteral("Ctrl+Shift+Z")),
                                      QKeySequence(QStringLiteral("Ctrl+Y"))};
    EXPECT_EQ(frame.Action(261)->shortcuts(), redo);
}

}  // namespace
