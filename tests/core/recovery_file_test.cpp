// The recovery file's format, and what the file commands do with a recovered design and with a
// file chosen outside the Open dialog.
#include "ui/recovery_file.h"

#include <gtest/gtest.h>

#include "design_fixtures.h"
#include "scripted_window.h"
#include "ui/file_commands.h"

namespace {

using Bytes = std::vector<uint8_t>;
using R = TMsgResult;

Bytes Text(const std::string& s) { return Bytes(s.begin(), s.end()); }

TEST(RecoveryFile, EveryRecordComesBackAsItWasWritten) {
    Bytes binary(300);
    for (size_t i = 0; i < binary.size(); ++i) binary[i] = static_cast<uint8_t>(i * 7);
    const TRecoveryRecord cases[] = {
        {false, "", SolidDesign(nullptr)->Bytes()},
        {true, "/home/ann/Rugs/KITCHEN.RUG", MulticolourDesign(nullptr)->Bytes()},
        // A name with spaces, a line break and digits that look like a header.
        {true, "/tmp/a b\n1 2 3\n.RUG", binary},
        {true, "/x.rug", {}},
        {false, "", {}},
    };
    for (const TRecoveryRecord& c : cases) {
        SCOPED_TRACE(c.name);
        TRecoveryRecord back{true, "old", {1, 2}};
        ASSERT_EQ(recovery::Decode(recovery::Encode(c), back), "");
        EXPECT_EQ(back, c);
    }
}

// A script finds the design as the file's last DESIGN_LENGTH bytes.
TEST(RecoveryFile, TheHeaderIsTextAndTheDesignEndsTheFile) {
    const TRecoveryRecord r{true, "/d/RUG1.RUG", {9, 8, 7}};
    EXPECT_EQ(recovery::Encode(r), Text("PLEXARO RECOVERY 1\n1 11 3\n/d/RUG1.RUG\x09\x08\x07"));
    // A design without a name keeps none, whatever the record held.
    EXPECT_EQ(recovery::Encode({false, "stale", {1}}), Text("PLEXARO RECOVERY 1\n0 0 1\n\x01"));
}

TEST(RecoveryFile, ADamagedFileIsRefusedAndTheRecordKept) {
    const Bytes good = recovery::Encode({true, "/a.RUG", {1, 2, 3, 4}});
    const Bytes cut(good.begin(), good.end() - 1);
    const Bytes longer = Cat({good, Bytes{0}});
    struct Case {
        const char* what;
        Bytes bytes;
        const char* problem;
    };
    const Case cases[] = {
        {"empty", {}, "not a recovery file"},
        {"a design file", SolidDesign(nullptr)->Bytes(), "not a recovery file"},
        {"another version", Text("PLEXARO RECOVERY 2\n0 0 0\n"), "not a recovery file"},
        {"cut short", cut, "the recovery file is cut short"},
        {"bytes after the design", longer, "the recovery file has bytes after the design"},
        {"flag 2", Text("PLEXARO RECOVERY 1\n2 0 0\n"), "the recovery file's header is damaged"},
        {"a name without the flag", Text("PLEXARO RECOVERY 1\n0 1 0\nx"), "the recovery file's header is damaged"},
        {"the flag without a name", Text("PLEXARO RECOVERY 1\n1 0 0\n"), "the recovery file's header is damaged"},
        {"a sign", Text("PLEXARO RECOVERY 1\n0 0 -1\n"), "the recovery file's header is damaged"},
        {"no line end", Text("PLEXARO RECOVERY 1\n0 0 0"), "the recovery file's header is damaged"},
        {"a length beyond any design", Text("PLEXARO RECOVERY 1\n0 0 99999999999\n"),
         "the recovery file's header is damaged"},
        {"a length near the size's limit", Text("PLEXARO RECOVERY 1\n1 18446744073709551615 1\n"),
         "the recovery file's header is damaged"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TRecoveryRecord kept{true, "kept", {5}};
        EXPECT_EQ(recovery::Decode(c.bytes, kept), c.problem);
        EXPECT_EQ(kept, (TRecoveryRecord{true, "kept", {5}}));
    }
}

class RecoveredDesign : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.Ok()); }
    TTempDir dir;
    TScriptedWindow win;
    std::unique_ptr<TRug> rug = std::make_unique<TRug>(&win);
    TFileCommands fc{&win, rug};
};

// A restored design is a changed one, under its old name or none; the next Save asks the
// questions of that case and writes exactly the recovered bytes.
TEST_F(RecoveredDesign, RestoreGivesAChangedDesignUnderItsOldName) {
    const Bytes design = MulticolourDesign(nullptr)->Bytes();
    struct Case {
        bool hasName;
        std::string name;
    };
    const Case cases[] = {{true, dir.Path("KITCHEN.RUG")}, {false, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        win.messages.clear();
        ASSERT_TRUE(fc.Restore(design, c.hasName, c.name));
        EXPECT_EQ(rug->Bytes(), design);
        EXPECT_EQ(rug->Window, &win);
        EXPECT_EQ(fc.IsDirty, 1);
        EXPECT_EQ(fc.IsNewFile, c.hasName ? 0 : 1);
        EXPECT_EQ(fc.fileName, c.name);
        EXPECT_TRUE(win.messages.empty());
        // Save: a named design asks before overwriting, a nameless one asks for a name.
        win.messageAnswers = {R::Yes};
        win.fileAnswers = {dir.Path("saved.RUG")};
        fc.CmFileSave();
        const std::string written = c.hasName ? c.name : dir.Path("saved.RUG");
        EXPECT_EQ(TTempDir::ReadBytes(written), design);
        EXPECT_EQ(fc.IsDirty, 0);
    }
}

TEST_F(RecoveredDesign, ADesignThatCannotBeReadChangesNothing) {
    fc.fileName = dir.Path("current.RUG");
    fc.IsNewFile = 0;
    const Bytes before = rug->Bytes();
    TRug* same = rug.get();
    EXPECT_FALSE(fc.Restore(Bytes(16, 0), true, dir.Path("other.RUG")));
    ASSERT_EQ(win.messages.size(), 1u);
    EXPECT_EQ(win.messages[0].caption, "File Error");
    EXPECT_NE(win.messages[0].text.find(dir.Path("other.RUG")), std::string::npos);
    EXPECT_EQ(rug.get(), same);
    EXPECT_EQ(rug->Bytes(), before);
    EXPECT_EQ(fc.fileName, dir.Path("current.RUG"));
    EXPECT_EQ(fc.IsDirty, 0);
}

// The recent list hears of every name an open or a save gives the design, and of nothing else.
TEST_F(RecoveredDesign, OnlyOpensAndSavesThatSucceedNameTheDesign) {
    std::vector<std::string> named;
    fc.OnNamed = [&named](const std::string& p) { named.push_back(p); };
    const std::string a = dir.Path("a.RUG"), b = dir.Path("b.RUG");
    ASSERT_TRUE(SolidDesign(nullptr)->Write(a).Done());
    EXPECT_TRUE(fc.OpenPath(a));
    EXPECT_FALSE(fc.OpenPath(dir.Path("missing.RUG")));
    EXPECT_TRUE(fc.SavePath(b));
    EXPECT_FALSE(fc.SavePath(dir.Dir()));
    EXPECT_TRUE(fc.Restore(rug->Bytes(), true, a));
    EXPECT_EQ(named, (std::vector<std::string>{a, b}));
}

// A file chosen outside the dialog (dropped, recent) meets the save question as Open does.
TEST_F(RecoveredDesign, AChosenFileAsksAboutTheChangedDesignFirst) {
    const std::string path = dir.Path("dropped.RUG");
    ASSERT_TRUE(SolidDesign(nullptr)->Write(path).Done());
    struct Case {
        TMsgResult answer;
        bool opened;
    };
    for (const Case c : {Case{R::Cancel, false}, Case{R::No, true}}) {
        SCOPED_TRACE(static_cast<int>(c.answer));
        rug = std::make_unique<TRug>(&win);
        rug->Rug.width = 45.0f;
        fc.IsDirty = 1;
        win.messages.clear();
        win.messageAnswers = {c.answer};
        EXPECT_EQ(fc.OpenChosen(path), c.opened);
        ASSERT_EQ(win.messages.size(), 1u);
        EXPECT_EQ(win.messages[0].text, "Do you want to save?");
        EXPECT_EQ(rug->Bytes() == TTempDir::ReadBytes(path), c.opened);
        EXPECT_EQ(fc.IsDirty, c.opened ? 0 : 1);
        EXPECT_TRUE(win.fileCalls.empty());
    }
}

}  // namespace
