// The offer of the designs crashed copies left behind: one question a file, newest first, until
// a design is restored; what is declined, unreadable or refused is set aside, and a session
// that ends while a question is open leaves every file where it is.
#include "ui/recovery_offer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scripted_window.h"

namespace {

using R = TMsgResult;

// One file as a test sets it up. A non-empty problem makes Read report it and leave the caller's
// record unfilled, so record matters only while problem is empty.
struct TFile {
    std::string problem;  // what Read finds wrong, or empty
    TRecoveryRecord record;
};

// Files by index, with what the offer did to each.
class TFakeOrphans final : public TRecoveryOrphans {
public:
    std::vector<TFile> files;
    // SetAside and Restored write to the same log, so a test can check both what happened and in
    // which order. A file the offer never dealt with leaves no entry.
    std::vector<std::string> done;  // "aside N", "restored N" in order
    // When set, SetAside still logs the call but returns an empty path, which is how the offer
    // learns that the file has stayed where it was.
    bool moveFails = false;

    std::size_t Count() const override { return files.size(); }
    std::string Read(std::size_t i, TRecoveryRecord& record) override {
        if (files[i].problem.empty()) record = files[i].record;
        return files[i].problem;
    }
    std::string Path(std::size_t i) const override { return "/r/" + std::to_string(i) + ".recovery"; }
    // The index becomes the last digit of the minute, so file 1 was kept at 10:01 and a question
    // shows which file it is about. This reads as a time only for indexes 0 to 9.
    std::string KeptAt(std::size_t i) const override { return "10:0" + std::to_string(i); }
    // Keeps what follows the last slash. Without a slash, rfind gives npos and adding 1 wraps it
    // to 0, so the whole string comes back.
    std::string DesignName(const std::string& path) const override { return path.substr(path.rfind('/') + 1); }
    std::string SetAside(std::size_t i) override {
        done.push_back("aside " + std::to_string(i));
        return moveFails ? std::string() : "/r/old/" + std::to_string(i) + ".recovery";
    }
    void Restored(std::size_t i) override { done.push_back("restored " + std::to_string(i)); }
};

TRecoveryRecord Named(const std::string& name) { return {true, name, {1, 2, 3}}; }

std::vector<std::string> Texts(const TScriptedWindow& w) {
    std::vector<std::string> out;
    for (const auto& m : w.messages) out.push_back(m.text);
    return out;
}

}  // namespace

// File 0 is declined and set aside. File 1 is accepted and its callback returns true, which ends
// the offer before file 2.
TEST(RecoveryOffer, AsksFileByFileUntilADesignIsRestored) {
    TScriptedWindow win;
    TFakeOrphans orphans;
    // The middle record is empty and so has no path. Its question must say "Untitled" where the
    // first one shows the file name taken from the path.
    orphans.files = {{"", Named("/home/u/KITCHEN.RUG")}, {"", TRecoveryRecord{}}, {"", Named("/x/HALL.RUG")}};
    // The answers are used in order, one a question: No for file 0, Yes for file 1.
    win.messageAnswers = {R::No, R::Yes};
    std::vector<TRecoveryRecord> restored;
    // The first callback stores the record and, through the comma operator, returns true to report
    // that the restore worked. The second one says whether the session has ended; here it has not.
    recovery::Offer(
        win, orphans, [&](const TRecoveryRecord& r) { return restored.push_back(r), true; }, [] { return false; });
    EXPECT_EQ(Texts(win), (std::vector<std::string>{
                              "Plexaro did not close properly. Restore the design you were working on?\n\n"
                              "KITCHEN.RUG, last kept at 10:00",
                              "Plexaro did not close properly. Restore the design you were working on?\n\n"
                              "Untitled, last kept at 10:01",
                          }));
    for (const auto& m : win.messages) {
        EXPECT_EQ(m.caption, "Recovery");
        EXPECT_EQ(m.buttons, TMsgButtons::YesNo);
        EXPECT_EQ(m.icon, TMsgIcon::Question);
    }
    // Stops the test here if nothing was restored, since the next line reads restored[0].
    ASSERT_EQ(restored.size(), 1u);
    EXPECT_EQ(restored[0], TRecoveryRecord{});
    EXPECT_EQ(orphans.done, (std::vector<std::string>{"aside 0", "restored 1"}));  // the third is not asked about
}

// A file that cannot be read brings a notice with only an Ok button, not a question. The notice
// has to name the place where the file really is: the new path after a move, the old one when the
// move failed.
TEST(RecoveryOffer, AnUnreadableFileIsToldOfAndSetAside) {
    for (bool moveFails : {false, true}) {
        SCOPED_TRACE(moveFails);
        TScriptedWindow win;
        TFakeOrphans orphans;
        orphans.moveFails = moveFails;
        orphans.files = {{"the header is damaged", {}}};
        recovery::Offer(
            win, orphans, [](const TRecoveryRecord&) { return true; }, [] { return false; });
        ASSERT_EQ(win.messages.size(), 1u);
        EXPECT_EQ(win.messages[0].text, std::string("/r/0.recovery: the header is damaged\n\nThe file is kept in ") +
                                            (moveFails ? "/r/0.recovery" : "/r/old/0.recovery") + ".");
        EXPECT_EQ(win.messages[0].buttons, TMsgButtons::Ok);
        EXPECT_EQ(win.messages[0].icon, TMsgIcon::Exclamation);
        EXPECT_EQ(orphans.done, std::vector<std::string>{"aside 0"});
    }
}

// Two separate runs, each with two files and a Yes to the first question. They differ in what the
// callbacks return: the first run refuses the design, the second reports an ended session.
TEST(RecoveryOffer, ARefusedDesignIsSetAsideAndAnEndedSessionTouchesNothing) {
    {
        TScriptedWindow win;
        TFakeOrphans orphans;
        orphans.files = {{"", Named("/a/B.RUG")}, {"", Named("/a/C.RUG")}};
        win.messageAnswers = {R::Yes};
        // The restore callback returns false, so the accepted file is set aside instead of being
        // marked as restored. The one message shows that the offer also stops there and does not
        // go on to the second file.
        recovery::Offer(
            win, orphans, [](const TRecoveryRecord&) { return false; }, [] { return false; });
        EXPECT_EQ(win.messages.size(), 1u);
        EXPECT_EQ(orphans.done, std::vector<std::string>{"aside 0"});
    }
    {
        TScriptedWindow win;
        TFakeOrphans orphans;
        orphans.files = {{"", Named("/a/B.RUG")}, {"", Named("/a/C.RUG")}};
        win.messageAnswers = {R::Yes};
        bool restoredAny = false;
        // The session reports its end once the question has been shown, so even a Yes must not be
        // acted on. The assignment inside the return sets the flag if the callback is ever
        // reached.
        recovery::Offer(
            win, orphans, [&](const TRecoveryRecord&) { return restoredAny = true; }, [] { return true; });
        EXPECT_EQ(win.messages.size(), 1u);
        EXPECT_FALSE(restoredAny);
        EXPECT_TRUE(orphans.done.empty());
    }
}
