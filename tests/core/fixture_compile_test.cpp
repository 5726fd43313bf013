// The test doubles build and behave as the tests rely on.
#include <gtest/gtest.h>

#include "scripted_window.h"

TEST(TestDoubles, ScriptedDialogsCancelWithoutAnAnswer) {
    TScriptedWindow win;
    std::string text = "12";
    EXPECT_FALSE(win.InputDialog("c", "p", text, 3));
    win.inputAnswers.push_back(std::string("1234"));
    EXPECT_TRUE(win.InputDialog("c", "p", text, 3));
    EXPECT_EQ(text, "123");
}
