// The plain / tweed / plaid dialog: the button checked on opening and the kind stored on OK.
#include "dialogs/tweed_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <functional>

namespace {

// These tests check the dialog in two ways. For the opening state and the captions, it is built on
// the stack over a local kind and read without being run. For the outcome, RunWith queues the
// user's clicks and keys, then makes the blocking call, and the test reads both the returned bool
// and the kind passed by reference.
struct TweedDialogTest : ::testing::Test {
    // Runs the modal dialog on kind, letting user act on it once it is shown.
    static bool RunWith(signed char& kind, const std::function<void(TTweed&)>& user) {
        // The timer is queued before the blocking call below, so it fires from the dialog's own
        // event loop. The lambda holds its own copy of user, and finds the dialog among the
        // top-level widgets because RunTweedDialog hands out no pointer to it.
        QTimer::singleShot(0, [user] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* dialog = qobject_cast<TTweed*>(w); dialog && dialog->isVisible()) {
                    user(*dialog);
                    // Whatever the user did, the dialog must not stay open and hang the test.
                    if (dialog->isVisible()) dialog->reject();
                    return;
                }
        });
        return RunTweedDialog(nullptr, kind);
    }
};

TEST_F(TweedDialogTest, OpensOnTheStrandsKind) {
    struct Case {
        signed char kind;
        bool none, tweed, plaids;
    };
    // Kinds 3 and -1 belong to no button, so all three must stay unchecked instead of falling back
    // to None.
    const Case cases[] = {
        {0, true, false, false},  {1, false, true, false},   {2, false, false, true},
        {3, false, false, false}, {-1, false, false, false},
    };
    for (const Case& c : cases) {
        signed char kind = c.kind;
        TTweed dialog(nullptr, &kind);
        // The cast makes a failure print a number; a signed char would be streamed as a character.
        EXPECT_EQ(dialog.None->isChecked(), c.none) << int(c.kind);
        EXPECT_EQ(dialog.Tweed->isChecked(), c.tweed) << int(c.kind);
        EXPECT_EQ(dialog.Plaids->isChecked(), c.plaids) << int(c.kind);
    }
}

TEST_F(TweedDialogTest, ShowsTheChoiceUnderItsCaption) {
    signed char kind = 0;
    TTweed dialog(nullptr, &kind);
    EXPECT_EQ(dialog.windowTitle(), "Special");
    auto* group = dialog.findChild<QGroupBox*>();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->title(), "Select:");
    EXPECT_EQ(group->findChildren<QRadioButton*>().size(), 3);
    EXPECT_EQ(dialog.None->text(), "None");
    EXPECT_EQ(dialog.Tweed->text(), "Tweed");
    EXPECT_EQ(dialog.Plaids->text(), "Plaids");
    EXPECT_EQ(dialog.Ok->text(), "OK");
    EXPECT_TRUE(dialog.Ok->isDefault());
    EXPECT_EQ(dialog.Cancel->text(), "Cancel");
}

TEST_F(TweedDialogTest, OkStoresTheCheckedKind) {
    struct Case {
        signed char before;
        // A pointer to member, because no dialog exists while the table is built; d.*c.click picks
        // the button in the one being shown.
        QRadioButton* TTweed::*click;  // null: no choice made
        signed char after;
    };
    // With kind 5 no button is checked, so a bare OK must leave 5, not turn it into 0, while
    // choosing Tweed first stores 1.
    const Case cases[] = {
        {0, &TTweed::Tweed, 1}, {0, &TTweed::Plaids, 2}, {2, &TTweed::None, 0},
        {1, nullptr, 1},        {5, nullptr, 5},         {5, &TTweed::Tweed, 1},
    };
    for (const Case& c : cases) {
        signed char kind = c.before;
        const bool ok = RunWith(kind, [&c](TTweed& d) {
            if (c.click) QTest::mouseClick(d.*c.click, Qt::LeftButton);
            QTest::mouseClick(d.Ok, Qt::LeftButton);
        });
        EXPECT_TRUE(ok) << int(c.before);
        EXPECT_EQ(kind, c.after) << int(c.before);
    }
}

TEST_F(TweedDialogTest, CancelKeepsTheKind) {
    signed char kind = 1;
    EXPECT_FALSE(RunWith(kind, [](TTweed& d) {
        QTest::mouseClick(d.Plaids, Qt::LeftButton);
        QTest::mouseClick(d.Cancel, Qt::LeftButton);
    }));
    EXPECT_EQ(kind, 1);
    // The kind is still 1 here, so a None stored in spite of Escape would show as 0, as a stored
    // Plaids would have shown as 2 above.
    EXPECT_FALSE(RunWith(kind, [](TTweed& d) {
        QTest::mouseClick(d.None, Qt::LeftButton);
        QTest::keyClick(&d, Qt::Key_Escape);
    }));
    EXPECT_EQ(kind, 1);
}

TEST_F(TweedDialogTest, EnterConfirms) {
    signed char kind = 0;
    EXPECT_TRUE(RunWith(kind, [](TTweed& d) {
        QTest::mouseClick(d.Plaids, Qt::LeftButton);
        // The key goes to the dialog itself, not to the OK button, so it is the default button
        // that has to answer it.
        QTest::keyClick(&d, Qt::Key_Return);
    }));
    EXPECT_EQ(kind, 2);
}

}  // namespace
