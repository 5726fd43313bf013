// The recovery file's format, and what the file commands do with a recovered design and with a
// file chosen outside the Open dialog.
#include "ui/recovery_file.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "design_fixtures.h"
#include "model/design_file.h"
#include "platform/file_io.h"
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
        {false, "", TDesignFile::Write(SolidDesign(nullptr)->Value())},
        {true, "/home/ann/Rugs/KITCHEN.RUG", TDesignFile::Write(MulticolourDesign(nullptr)->Value())},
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
        {"a design file", TDesignFile::Write(SolidDesign(nullptr)->Value()), "not a recovery file"},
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

// A stray file costs what its header says, never more: the header is read first, and a length
// past a path or the largest design file is refused before anything else is read.
TEST(RecoveryFile, TheReaderAsksForNoMoreThanTheHeaderSays) {
    const Bytes design = TDesignFile::Write(SolidDesign(nullptr)->Value());
    const Bytes good = recovery::Encode({true, "/r/A.RUG", design});
    const Bytes longestName = recovery::Encode({true, std::string(recovery::kMaxNameBytes, 'n'), design});
    const Bytes largestDesign = recovery::Encode({false, "", Bytes(TDesignFile::kMaxFileBytes, 1)});
    const Bytes huge(std::size_t(64) << 20, 0);  // a stray file's tail
    struct Case {
        const char* what;
        Bytes bytes;
        const char* problem;
        std::size_t declared;  // the header's own bytes and those it says follow; 0: a refused header
    };
    const Case cases[] = {
        {"a good file", good, "", good.size()},
        {"a longest name", longestName, "", longestName.size()},
        {"a largest design", largestDesign, "", largestDesign.size()},
        {"a name past a path", recovery::Encode({true, std::string(recovery::kMaxNameBytes + 1, 'n'), design}),
         "the recovery file's header is damaged", 0},
        {"a design past any design file", recovery::Encode({false, "", Bytes(TDesignFile::kMaxFileBytes + 1, 1)}),
         "the recovery file's header is damaged", 0},
        {"a header claiming a gigabyte", Cat({Text("PLEXARO RECOVERY 1\n0 0 1073741824\n"), huge}),
         "the recovery file's header is damaged", 0},
        {"a good header before a long tail", Cat({good, huge}), "the recovery file has bytes after the design",
         good.size()},
        {"a file cut short", Bytes(good.begin(), good.end() - 1), "the recovery file is cut short", good.size()},
        {"not a recovery file", huge, "not a recovery file", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::size_t largest = 0;
        const recovery::TReader read = [&](std::size_t limit, Bytes& out) {
            largest = std::max(largest, limit);
            out.assign(c.bytes.begin(), c.bytes.begin() + static_cast<long>(std::min(limit, c.bytes.size())));
            return std::string();
        };
        TRecoveryRecord record, decoded;
        EXPECT_EQ(recovery::Read(read, record), c.problem);
        // Whatever it reads, the reader decides as a read of the whole file would.
        EXPECT_EQ(recovery::Decode(c.bytes, decoded), c.problem);
        EXPECT_EQ(record, decoded);
        // The header, then what it says and one byte more, to see whether the file goes on.
        EXPECT_EQ(largest, std::max(recovery::kMaxHeaderBytes, c.declared ? c.declared + 1 : 0));
    }
}

TEST(RecoveryFile, AFileOnDiskIsReadOrTheSystemSaysWhyNot) {
    TTempDir dir;
    ASSERT_TRUE(dir.Ok());
    const TRecoveryRecord r{true, "/r/A.RUG", TDesignFile::Write(SolidDesign(nullptr)->Value())};
    ASSERT_EQ(file_io::Replace(dir.Path("1-1.recovery"), recovery::Encode(r)), "");
    TRecoveryRecord back;
    EXPECT_EQ(recovery::Read(dir.Path("1-1.recovery"), back), "");
    EXPECT_EQ(back, r);
    EXPECT_EQ(recovery::Read(dir.Path("missing.recovery"), back), "No such file or directory");
    EXPECT_EQ(back, r);
}

class RecoveredDesign : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.Ok()); }
    TTempDir dir;
    TScriptedWindow win;
    std::unique_ptr<TRug> rug = std::make_unique<TRug>();
    TFileCommands fc{&win, rug};
};

// A restored design is a changed one, under its old name or none; the next Save asks the
// questions of that case and writes exactly the recovered bytes.
TEST_F(RecoveredDesign, RestoreGivesAChangedDesignUnderItsOldName) {
    const Bytes design = TDesignFile::Write(MulticolourDesign(nullptr)->Value());
    struct Case {
        bool hasName;
        std::string name;
    };
    const Case cases[] = {{true, dir.Path("KITCHEN.RUG")}, {false, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        win.messages.clear();
        win.size = {321, 234};
        ASSERT_TRUE(fc.Restore(design, c.hasName, c.name));
        EXPECT_EQ(TDesignFile::Write(rug->Value()), design);
        EXPECT_EQ(rug->View().client, win.size);  // laid out in the window's client area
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
    const Bytes before = TDesignFile::Write(rug->Value());
    TRug* same = rug.get();
    EXPECT_FALSE(fc.Restore(Bytes(16, 0), true, dir.Path("other.RUG")));
    ASSERT_EQ(win.messages.size(), 1u);
    EXPECT_EQ(win.messages[0].caption, "File Error");
    EXPECT_NE(win.messages[0].text.find(dir.Path("other.RUG")), std::string::npos);
    EXPECT_EQ(rug.get(), same);
    EXPECT_EQ(TDesignFile::Write(rug->Value()), before);
    EXPECT_EQ(fc.fileName, dir.Path("current.RUG"));
    EXPECT_EQ(fc.IsDirty, 0);
}

// The recent list hears of every name an open or a save gives the design, and of nothing else.
TEST_F(RecoveredDesign, OnlyOpensAndSavesThatSucceedNameTheDesign) {
    std::vector<std::string> named;
    fc.OnNamed = [&named](const std::string& p) { named.push_back(p); };
    const std::string a = dir.Path("a.RUG"), b = dir.Path("b.RUG");
    ASSERT_TRUE(TDesignFile::Save(SolidDesign(nullptr)->Value(), a).Done());
    EXPECT_TRUE(fc.OpenPath(a));
    EXPECT_FALSE(fc.OpenPath(dir.Path("missing.RUG")));
    EXPECT_TRUE(fc.SavePath(b));
    EXPECT_FALSE(fc.SavePath(dir.Dir()));
    EXPECT_TRUE(fc.Restore(TDesignFile::Write(rug->Value()), true, a));
    EXPECT_EQ(named, (std::vector<std::string>{a, b}));
}

// A file chosen outside the dialog (dropped, recent) meets the save question as Open does.
TEST_F(RecoveredDesign, AChosenFileAsksAboutTheChangedDesignFirst) {
    const std::string path = dir.Path("dropped.RUG");
    ASSERT_TRUE(TDesignFile::Save(SolidDesign(nullptr)->Value(), path).Done());
    struct Case {
        TMsgResult answer;
        bool opened;
    };
    for (const Case c : {Case{R::Cancel, false}, Case{R::No, true}}) {
        SCOPED_TRACE(static_cast<int>(c.answer));
        rug = std::make_unique<TRug>();
        rug->Value().Rug.width = 45.0f;
        fc.IsDirty = 1;
        win.messages.clear();
        win.messageAnswers = {c.answer};
        EXPECT_EQ(fc.OpenChosen(path), c.opened);
        ASSERT_EQ(win.messages.size(), 1u);
        EXPECT_EQ(win.messages[0].text, "Do you want to save?");
        EXPECT_EQ(TDesignFile::Write(rug->Value()) == TTempDir::ReadBytes(path), c.opened);
        EXPECT_EQ(fc.IsDirty, c.opened ? 0 : 1);
        EXPECT_TRUE(win.fileCalls.empty());
    }
}

}  // namespace
