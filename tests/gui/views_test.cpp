// The views and their commands as the frame shows them: which items are checked and greyed.
#include <gtest/gtest.h>

#include <QToolBar>
#include <QToolButton>
#include <set>

#include "app/frame.h"
#include "test_services.h"

namespace {

// The tests send view commands to a frame's window and compare its state with the frame's actions
// and tool bar buttons. The rows of steps run in order on one window, so each starts from what the
// row before left behind. The other tests cover zoom through its action, the mixer item after a
// change of colouring, and the state at start.
struct Step {
    int command;            // 0: the state right after start
    int operacion;          // the view afterwards
    std::set<int> checked;  // of 204, 207, 208, 223, 224
};

TEST(Views, EachViewCommandChecksItsItemAndHoldsItsButtonDown) {
    TRugFrame frame(TTestServices::Make);
    TRugWindow& w = frame.RugWindow();
    // 207 and 208 switch on and off by themselves and outlast a change of view, while 204, 223 and
    // 224 replace one another. Repeating the current view's command leads to the design view, 0,
    // not back to the welcome page, 1, where the table began.
    const Step steps[] = {
        {0, 1, {}},
        {208, 1, {208}},
        {207, 1, {207, 208}},
        {204, 204, {204, 207, 208}},
        {223, 223, {223, 207, 208}},
        {204, 204, {204, 207, 208}},
        {204, 0, {207, 208}},
        {224, 224, {224, 207, 208}},
        {223, 223, {223, 207, 208}},
        {223, 0, {207, 208}},
        {208, 0, {207}},
        {207, 0, {}},
        {223, 223, {223}},
    };
    for (const Step& s : steps) {
        if (s.command) w.Command(s.command);
        EXPECT_EQ(w.Pages.operacion, s.operacion) << "after " << s.command;
        // All five items are checked after every step, so one left checked by an earlier view is
        // caught as well.
        for (int id : {204, 207, 208, 223, 224}) {
            const bool on = s.checked.count(id) > 0;
            EXPECT_EQ(frame.Action(id)->isChecked(), on) << id << " after " << s.command;
            auto* button = qobject_cast<QToolButton*>(frame.ToolBar()->widgetForAction(frame.Action(id)));
            ASSERT_NE(button, nullptr);
            EXPECT_EQ(button->isChecked(), on) << id << " after " << s.command;
        }
    }
    EXPECT_EQ(w.Pages.help, 1) << "the instructions open on their first page";
}

TEST(Views, ZoomFromTheToolBarAndTheMixerOnlyForMulticolour) {
    TRugFrame frame(TTestServices::Make);
    TRugWindow& w = frame.RugWindow();
    EXPECT_TRUE(frame.Action(208)->isEnabled());
    EXPECT_TRUE(frame.Action(226)->isEnabled());
    EXPECT_FALSE(frame.Action(209)->isEnabled()) << "the default design is solid turns";

    // This goes through the action, as a press on the tool bar does, where the test above calls
    // Command on the window.
    frame.Action(208)->trigger();
    EXPECT_EQ(w.zoom, 1);
    EXPECT_TRUE(frame.Action(208)->isChecked());
    frame.Action(208)->trigger();
    EXPECT_EQ(w.zoom, 0);
    EXPECT_FALSE(frame.Action(208)->isChecked());

    // The field is written directly, with no command to tell the frame, so UpdateActions has to be
    // called before the mixer item is looked at.
    w.Rug->Value().Rug.coloring = 1;
    frame.UpdateActions();
    EXPECT_TRUE(frame.Action(209)->isEnabled());
    w.Rug->Value().Rug.coloring = 0;
    frame.UpdateActions();
    EXPECT_FALSE(frame.Action(209)->isEnabled());
}

TEST(Views, StartShowsTheWelcomePageWithAnUnchangedUnnamedDesign) {
    TRugFrame frame(TTestServices::Make);
    // No command is sent, so these are the values that construction alone leaves.
    const TRugWindow& w = frame.RugWindow();
    EXPECT_EQ(w.Pages.operacion, 1);
    EXPECT_EQ(w.color, 0);
    EXPECT_EQ(w.zoom, 0);
    EXPECT_EQ(w.Files.IsDirty, 0);
    EXPECT_EQ(w.Files.IsNewFile, 1);
    EXPECT_EQ(w.Rug->Value().Rug.shape, 0);
    EXPECT_FLOAT_EQ(w.Rug->Value().Rug.width, 31.0f);
    EXPECT_FLOAT_EQ(w.Rug->Value().Rug.height, 50.0f);
}

}  // namespace
