// The file commands: the questions they ask, when they read and write, what they protect, and
// what the design, its name and its flags are afterwards.
#include "ui/file_commands.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "design_fixtures.h"
#include "folder_flush_fault.h"
#include "scripted_window.h"
#include "write_faults.h"

namespace {

using Bytes = std::vector<uint8_t>;
using R = TMsgResult;

const char kOriginalWarning[] =
    "The original internet sale archive can not be overwriten.  Please, change the name of the archive with SAVE AS.";

class FileCommands : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.Ok()); }

    // A design file on disk, read by the commands as the current design.
    void OpenDesign(const std::string& path, std::unique_ptr<TRug> design) {
        ASSERT_TRUE(TDesignFile::Save(design->Value(), path).Done());
        ASSERT_TRUE(fc.OpenPath(path));
        win.messages.clear();
        win.invalidations = 0;
    }
    std::vector<std::string> Texts() const {
        std::vector<std::string> out;
        for (const auto& m : win.messages) out.push_back(m.text);
        return out;
    }

    TTempDir dir;
    TScriptedWindow win;
    std::unique_ptr<TRug> rug = std::make_unique<TRug>();
    TFileCommands fc{&win, rug};
};

TEST_F(FileCommands, AnUnchangedDesignIsGivenUpWithoutAQuestion) {
    TRug* before = rug.get();
    win.size = {321, 234};
    fc.CmFileNew();
    EXPECT_TRUE(win.messages.empty());
    EXPECT_NE(rug.get(), before);
    EXPECT_EQ(rug->View().client, win.size);
    EXPECT_EQ(win.invalidations, 1);
    EXPECT_EQ(fc.IsDirty, 0);
    EXPECT_EQ(fc.IsNewFile, 1);

    fc.CmFileOpen();  // the open dialog is cancelled
    EXPECT_TRUE(win.messages.empty());
    ASSERT_EQ(win.fileCalls.size(), 1u);
    EXPECT_FALSE(win.fileCalls[0].save);

    fc.IsDirty = 1;
    fc.canclose = 1;
    EXPECT_TRUE(fc.CanClose());
    EXPECT_TRUE(win.messages.empty());
}

// New after a change: the answer to "Do you want to save?" and what the save then does decide
// whether the design is given up. A "Yes" whose save is cancelled or fails keeps it.
TEST_F(FileCommands, NewAfterAChangeGivesTheDesignUpOnlyWhenAllowed) {
    struct Case {
        const char* name;
        TMsgResult answer;
        std::optional<std::string> saveAs;  // answer of the save dialog
        bool replaced;
        int dirty;
    };
    const Case cases[] = {
        {"cancel", R::Cancel, std::nullopt, false, 1},
        {"no", R::No, std::nullopt, true, 0},
        {"yes, save dialog cancelled", R::Yes, std::nullopt, false, 1},
        {"yes, save fails", R::Yes, std::string("/nonexistent-dir/x.rug"), false, 1},
        {"yes, saved", R::Yes, std::string("saved.rug"), true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TScriptedWindow w;
        auto design = std::make_unique<TRug>();
        TFileCommands f{&w, design};
        design->Value().Rug.width = 40.0f;
        f.IsDirty = 1;
        TRug* before = design.get();
        w.messageAnswers = {c.answer};
        if (c.saveAs) w.fileAnswers = {c.saveAs->find('/') == 0 ? *c.saveAs : dir.Path(*c.saveAs)};

        f.CmFileNew();
        ASSERT_GE(w.messages.size(), 1u);
        EXPECT_EQ(w.messages[0].text, "Do you want to save?");
        EXPECT_EQ(w.messages[0].caption, "Design has changed");
        EXPECT_EQ(w.messages[0].buttons, TMsgButtons::YesNoCancel);
        EXPECT_EQ(w.messages[0].icon, TMsgIcon::Question);
        EXPECT_EQ(design.get() != before, c.replaced);
        EXPECT_EQ(f.IsDirty, c.dirty);
        EXPECT_EQ(w.invalidations, c.replaced ? 1 : 0);
        if (!c.replaced) {
            EXPECT_EQ(design->Value().Rug.width, 40.0f);
        }
        if (c.answer == R::Yes) {
            ASSERT_EQ(w.fileCalls.size(), 1u);  // a new design goes straight to the save dialog
            EXPECT_TRUE(w.fileCalls[0].save);
        }
    }
    EXPECT_TRUE(TDesignFile::Load(TRug().Value(), dir.Path("saved.rug")).Done());
}

TEST_F(FileCommands, TheFirstSaveAsksForANameWithAnEmptyField) {
    fc.fileName = dir.Path("old.rug");  // a name left from an earlier design
    fc.IsDirty = 1;
    win.fileAnswers = {dir.Path("first.rug")};
    fc.CmFileSave();
    EXPECT_TRUE(win.messages.empty());
    ASSERT_EQ(win.fileCalls.size(), 1u);
    EXPECT_TRUE(win.fileCalls[0].save);
    EXPECT_EQ(win.fileCalls[0].initial, "");
    EXPECT_EQ(TTempDir::ReadBytes(dir.Path("first.rug")), TDesignFile::Write(rug->Value()));
    EXPECT_EQ(fc.fileName, dir.Path("first.rug"));
    EXPECT_EQ(fc.IsDirty, 0);
    EXPECT_EQ(fc.IsNewFile, 0);
}

// Save of a named design always asks before overwriting, changed or not.
TEST_F(FileCommands, SaveOfANamedDesignAsksBeforeOverwriting) {
    struct Case {
        const char* name;
        TMsgResult answer;
        std::optional<std::string> saveAs;
        bool namedWritten;  // the design's own file was overwritten
        std::string nameAfter;
    };
    const Case cases[] = {
        {"yes", R::Yes, std::nullopt, true, "named.rug"},
        {"no, then save as", R::No, std::string("other.rug"), false, "other.rug"},
        {"no, save as cancelled", R::No, std::nullopt, false, "named.rug"},
        {"cancel", R::Cancel, std::nullopt, false, "named.rug"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TTempDir d;
        TScriptedWindow w;
        auto design = std::make_unique<TRug>();
        TFileCommands f{&w, design};
        const std::string named = d.Path("named.rug");
        ASSERT_TRUE(TDesignFile::Save(design->Value(), named).Done());
        ASSERT_TRUE(f.OpenPath(named));
        const Bytes before = TTempDir::ReadBytes(named);
        design->Value().Rug.height = 77.0f;  // in memory only; the question comes all the same
        w.messageAnswers = {c.answer};
        if (c.saveAs) w.fileAnswers = {d.Path(*c.saveAs)};

        f.CmFileSave();
        ASSERT_EQ(w.messages.size(), 1u);
        EXPECT_EQ(w.messages[0].text, "Do really want to overwrite?");
        EXPECT_EQ(w.messages[0].caption, "Design has changed");
        EXPECT_EQ(w.messages[0].buttons, TMsgButtons::YesNoCancel);
        EXPECT_EQ(w.messages[0].icon, TMsgIcon::Question);
        EXPECT_EQ(TTempDir::ReadBytes(named) != before, c.namedWritten);
        EXPECT_EQ(f.fileName, d.Path(c.nameAfter));
        if (c.answer == R::No) {
            ASSERT_EQ(w.fileCalls.size(), 1u);
            EXPECT_EQ(w.fileCalls[0].initial, named);
        }
        if (c.saveAs) {
            EXPECT_EQ(TTempDir::ReadBytes(d.Path(*c.saveAs)), TDesignFile::Write(design->Value()));
        }
    }

    // An unchanged design is asked too.
    OpenDesign(dir.Path("same.rug"), SolidDesign(nullptr));
    rug->Value().Rug.especial = 0;
    fc.CmFileSave();
    EXPECT_EQ(Texts(), std::vector<std::string>{"Do really want to overwrite?"});
}

TEST_F(FileCommands, OpenReplacesTheDesignWithTheFile) {
    const std::string path = dir.Path("design.rug");
    ASSERT_TRUE(TDesignFile::Save(SolidDesign(nullptr)->Value(), path).Done());
    fc.IsDirty = 1;
    win.messageAnswers = {R::No};
    win.fileAnswers = {path};
    win.size = {321, 234};
    fc.CmFileOpen();
    EXPECT_EQ(Texts(), std::vector<std::string>{"Do you want to save?"});
    EXPECT_EQ(TDesignFile::Write(rug->Value()), TTempDir::ReadBytes(path));
    EXPECT_EQ(rug->View().client, win.size);  // laid out in the window's client area
    EXPECT_EQ(fc.fileName, path);
    EXPECT_EQ(fc.IsDirty, 0);
    EXPECT_EQ(fc.IsNewFile, 0);
    EXPECT_EQ(win.invalidations, 1);
}

TEST_F(FileCommands, OpenCancelledInTheDialogKeepsTheChangedDesign) {
    rug->Value().Rug.width = 45.0f;
    fc.IsDirty = 1;
    TRug* before = rug.get();
    win.messageAnswers = {R::No};
    fc.CmFileOpen();
    EXPECT_EQ(rug.get(), before);
    EXPECT_EQ(rug->Value().Rug.width, 45.0f);
    EXPECT_EQ(fc.IsDirty, 1);
    EXPECT_EQ(win.invalidations, 0);
}

// A file that cannot be read leaves the design, its name and its flags as they were, and the
// message names the file and the problem.
TEST_F(FileCommands, AFailedOpenKeepsTheDesign) {
    TTempDir::WriteBytes(dir.Path("short.rug"), Bytes(16, 0));
    struct Case {
        std::string path;
        const char* problem;
    };
    const Case cases[] = {
        {dir.Path("missing.rug"), "No such file or directory"},
        {dir.Path("short.rug"), "damaged design file: the file is 16 bytes long"},
        {dir.Dir(), "Is a directory"},
    };
    OpenDesign(dir.Path("current.rug"), SolidDesign(nullptr));
    fc.IsDirty = 1;
    const Bytes design = TDesignFile::Write(rug->Value());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        win.messages.clear();
        win.messageAnswers = {R::No};
        win.fileAnswers = {c.path};
        TRug* before = rug.get();
        fc.CmFileOpen();
        ASSERT_EQ(win.messages.size(), 2u);
        const auto& m = win.messages[1];
        EXPECT_EQ(m.text.rfind("Unable to open file\n", 0), 0u) << m.text;
        EXPECT_NE(m.text.find(c.path + ": " + c.problem), std::string::npos) << m.text;
        EXPECT_EQ(m.caption, "File Error");
        EXPECT_EQ(m.buttons, TMsgButtons::Ok);
        EXPECT_EQ(m.icon, TMsgIcon::Exclamation);
        EXPECT_EQ(rug.get(), before);
        EXPECT_EQ(TDesignFile::Write(rug->Value()), design);
        EXPECT_EQ(fc.fileName, dir.Path("current.rug"));
        EXPECT_EQ(fc.IsDirty, 1);
        EXPECT_EQ(fc.IsNewFile, 0);
        EXPECT_EQ(win.invalidations, 0);
    }
}

TEST_F(FileCommands, AFileCutShortOpensWithAWarning) {
    Bytes file = TDesignFile::Write(TRug().Value());
    file.resize(30);
    const std::string path = dir.Path("cut.rug");
    TTempDir::WriteBytes(path, file);
    win.fileAnswers = {path};
    fc.CmFileOpen();
    ASSERT_EQ(win.messages.size(), 1u);
    EXPECT_NE(win.messages[0].text.find(path), std::string::npos);
    EXPECT_NE(win.messages[0].text.find("cut short"), std::string::npos);
    EXPECT_EQ(win.messages[0].caption, "Warning");
    EXPECT_EQ(fc.fileName, path);
    EXPECT_EQ(fc.IsDirty, 0);
    EXPECT_EQ(fc.IsNewFile, 0);
}

// Save onto a read-only file asks again; only Yes replaces it, and it stays read-only. Save As
// onto one asks the same after the question of replacing another file. The permission bits
// decide, for the superuser too.
TEST_F(FileCommands, AReadOnlyFileIsReplacedOnlyWhenTheUserSaysSo) {
    const TMsgResult answers[] = {R::Yes, R::No, R::Cancel};
    for (TMsgResult answer : answers) {
        SCOPED_TRACE(static_cast<int>(answer));
        TTempDir d;
        TScriptedWindow w;
        auto design = std::make_unique<TRug>();
        TFileCommands f{&w, design};
        const std::string named = d.Path("named.rug");
        ASSERT_TRUE(TDesignFile::Save(design->Value(), named).Done());
        ASSERT_TRUE(f.OpenPath(named));
        ASSERT_EQ(chmod(named.c_str(), 0444), 0);
        const Bytes before = TTempDir::ReadBytes(named);
        design->Value().Rug.height = 77.0f;
        f.IsDirty = 1;
        w.messageAnswers = {R::Yes, answer};

        f.CmFileSave();
        ASSERT_EQ(w.messages.size(), 2u);
        EXPECT_EQ(w.messages[1].text, named + " is read-only.\n\nDo you want to replace it?");
        EXPECT_EQ(w.messages[1].buttons, TMsgButtons::YesNoCancel);
        EXPECT_EQ(w.messages[1].icon, TMsgIcon::Question);
        const bool replaced = answer == R::Yes;
        EXPECT_EQ(TTempDir::ReadBytes(named) == TDesignFile::Write(design->Value()), replaced);
        if (!replaced) {
            EXPECT_EQ(TTempDir::ReadBytes(named), before);
        }
        EXPECT_EQ(f.IsDirty, replaced ? 0 : 1);
        struct stat st;
        ASSERT_EQ(stat(named.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, 0444u);
        EXPECT_EQ(d.Entries().size(), 1u);
    }

    const std::string other = dir.Path("other.rug");
    TTempDir::WriteBytes(other, Bytes{1, 2, 3});
    ASSERT_EQ(chmod(other.c_str(), 0444), 0);
    win.fileAnswers = {other};
    win.messageAnswers = {R::Yes, R::No};
    fc.CmFileSaveAs();
    EXPECT_EQ(Texts(), (std::vector<std::string>{"other.rug already exists.\nDo you want to replace it?",
                                                 other + " is read-only.\n\nDo you want to replace it?"}));
    EXPECT_EQ(TTempDir::ReadBytes(other), (Bytes{1, 2, 3}));
}

// Save cut short by a size limit or a full disk: the user is told why, the old file stays byte
// for byte with no temporary file beside it, and the design stays changed.
TEST_F(FileCommands, SaveCutShortOnTheWayToTheDiskKeepsTheOldFile) {
    TSmallDisk disk;
    struct Case {
        const char* name;
        std::string dir;
        const char* reason;
    };
    std::vector<Case> cases = {{"size limit", dir.Dir(), "File too large"}};
    if (disk.Ok()) cases.push_back({"full disk", disk.Dir(), "No space left on device"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string named = c.dir + "/cut.rug";
        OpenDesign(named, std::make_unique<TRug>());
        const Bytes old = TTempDir::ReadBytes(named);
        // A design whose file is far larger than the room left.
        auto big = MulticolourDesign(&win);
        while (big->Value().Multi->TotalColores() < 100) big->Value().Multi->Agrega()->vueltas = 1;
        rug = std::move(big);
        ASSERT_GT(TDesignFile::Write(rug->Value()).size(), 2 * old.size());
        fc.IsDirty = 1;
        win.messageAnswers = {R::Yes};
        if (c.dir == disk.Dir()) disk.Fill(0);
        {
            TFileSizeLimit limit(c.dir == dir.Dir() ? old.size() + 8 : RLIM_INFINITY);
            fc.CmFileSave();
        }
        ASSERT_EQ(win.messages.size(), 2u);
        EXPECT_EQ(win.messages[1].text, "Unable to open file\n\n" + named + ": " + c.reason);
        EXPECT_EQ(TTempDir::ReadBytes(named), old);
        EXPECT_EQ(fc.IsDirty, 1);
    }
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{"cut.rug"});
    if (disk.Ok()) {
        EXPECT_EQ(disk.Entries().size(), 2u) << "cut.rug and the filler";
    }
}

// A failed save keeps the old file, the design's name and its changed flag, and says why.
TEST_F(FileCommands, AFailedSaveKeepsTheOldFileAndTheFlags) {
    const std::string named = dir.Path("named.rug");
    OpenDesign(named, SolidDesign(nullptr));
    rug->Value().Rug.especial = 0;
    const Bytes old = TTempDir::ReadBytes(named);
    TTempDir::WriteBytes(dir.Path("plain"), Bytes{1});
    struct Case {
        std::string path;
        const char* reason;
    };
    const Case cases[] = {
        {dir.Path("nodir/a.rug"), "No such file or directory"},
        {dir.Path("plain/a.rug"), "Not a directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        win.messages.clear();
        fc.IsDirty = 1;
        win.fileAnswers = {c.path};
        fc.CmFileSaveAs();
        ASSERT_EQ(win.messages.size(), 1u);
        EXPECT_EQ(win.messages[0].text, "Unable to open file\n\n" + c.path + ": " + c.reason);
        EXPECT_EQ(win.messages[0].caption, "File Error");
        EXPECT_EQ(win.messages[0].buttons, TMsgButtons::Ok);
        EXPECT_EQ(win.messages[0].icon, TMsgIcon::Exclamation);
        EXPECT_EQ(fc.IsDirty, 1);
        EXPECT_EQ(fc.IsNewFile, 0);
        EXPECT_EQ(fc.fileName, named);
        EXPECT_EQ(TTempDir::ReadBytes(named), old);
    }

    // Its own file taken away from under it: Save fails and tells so.
    std::filesystem::remove(named);
    std::filesystem::create_directory(named);
    win.messages.clear();
    win.messageAnswers = {R::Yes};
    fc.CmFileSave();
    ASSERT_EQ(win.messages.size(), 2u);
    EXPECT_EQ(win.messages[1].text, "Unable to open file\n\n" + named + ": Is a directory");
    EXPECT_EQ(fc.IsDirty, 1);
}

// A save whose file is written but whose folder could not be flushed: the design is saved, under
// its new name, and the user hears what may still be lost.
TEST_F(FileCommands, ASaveWhoseFolderIsNotFlushedIsASaveWithAWarning) {
    fc.IsDirty = 1;
    const std::string path = dir.Path("flushed.rug");
    win.fileAnswers = {path};
    {
        const TFolderFlushFault fault;
        fc.CmFileSaveAs();
    }
    EXPECT_EQ(Texts(), std::vector<std::string>{path + " is written, but its folder could not be flushed to disk: "
                                                       "Input/output error"});
    EXPECT_EQ(win.messages[0].caption, "File Error");
    EXPECT_EQ(TTempDir::ReadBytes(path), TDesignFile::Write(rug->Value()));
    EXPECT_EQ(fc.IsDirty, 0);
    EXPECT_EQ(fc.fileName, path);
}

// An original design file may be written under another name only; written so, it is an
// ordinary design. especial 2 is an ordinary design for both rules.
TEST_F(FileCommands, OriginalDesignFilesAreNotOverwritten) {
    const std::string original = dir.Path("original.rug");
    OpenDesign(original, SolidDesign(nullptr));  // especial 1
    ASSERT_EQ(rug->Value().Rug.especial, 1);
    const Bytes old = TTempDir::ReadBytes(original);
    rug->Value().Rug.width = 60.0f;
    fc.IsDirty = 1;

    win.messageAnswers = {R::Yes};
    fc.CmFileSave();
    ASSERT_EQ(win.messages.size(), 2u);
    EXPECT_EQ(win.messages[1].text, kOriginalWarning);
    EXPECT_EQ(win.messages[1].caption, "Warning");
    EXPECT_EQ(win.messages[1].buttons, TMsgButtons::Ok);
    EXPECT_EQ(win.messages[1].icon, TMsgIcon::Exclamation);
    EXPECT_EQ(TTempDir::ReadBytes(original), old);
    EXPECT_EQ(fc.IsDirty, 1);

    win.messages.clear();
    win.fileAnswers = {original};
    fc.CmFileSaveAs();
    EXPECT_EQ(Texts(), std::vector<std::string>{kOriginalWarning});
    EXPECT_EQ(fc.fileName, original);
    EXPECT_EQ(TTempDir::ReadBytes(original), old);
    EXPECT_EQ(rug->Value().Rug.especial, 1);

    // A save under a new name that fails leaves the design an original one.
    win.messages.clear();
    win.fileAnswers = {dir.Path("nodir/copy.rug")};
    fc.CmFileSaveAs();
    EXPECT_EQ(rug->Value().Rug.especial, 1);
    EXPECT_EQ(fc.fileName, original);
    win.messages.clear();
    win.messageAnswers = {R::Yes};
    fc.CmFileSave();
    EXPECT_EQ(Texts(), (std::vector<std::string>{"Do really want to overwrite?", kOriginalWarning}));

    win.messages.clear();
    const std::string copy = dir.Path("copy.rug");
    win.fileAnswers = {copy};
    fc.CmFileSaveAs();
    EXPECT_TRUE(win.messages.empty());
    EXPECT_EQ(rug->Value().Rug.especial, 0);
    EXPECT_EQ(TTempDir::ReadBytes(copy)[0], 0);
    EXPECT_EQ(fc.fileName, copy);
    EXPECT_EQ(fc.IsDirty, 0);
    EXPECT_EQ(TTempDir::ReadBytes(original), old);

    // especial 2: Save and Save As under the same name write, and the file keeps its 2.
    auto two = SolidDesign(nullptr);
    two->Value().Rug.especial = 2;
    const std::string second = dir.Path("two.rug");
    OpenDesign(second, std::move(two));
    rug->Value().Rug.width = 61.0f;
    win.messageAnswers = {R::Yes};
    fc.CmFileSave();
    EXPECT_EQ(Texts(), std::vector<std::string>{"Do really want to overwrite?"});
    EXPECT_EQ(TTempDir::ReadBytes(second), TDesignFile::Write(rug->Value()));
    EXPECT_EQ(TTempDir::ReadBytes(second)[0], 2);
    rug->Value().Rug.width = 62.0f;
    win.messages.clear();
    win.fileAnswers = {second};
    fc.CmFileSaveAs();
    EXPECT_TRUE(win.messages.empty());
    EXPECT_EQ(TTempDir::ReadBytes(second), TDesignFile::Write(rug->Value()));
}

// Runs the test in dir, for names relative to it, and goes back where it was.
class TWorkingDirectory {
public:
    explicit TWorkingDirectory(const std::string& dir) : old_(std::filesystem::current_path()) {
        std::filesystem::current_path(dir);
    }
    ~TWorkingDirectory() { std::filesystem::current_path(old_); }

private:
    std::filesystem::path old_;
};

// The original is the file itself, however it is named: through "./", a relative name, a detour,
// a symbolic link or a second hard link, Save As gives the warning and writes nothing, and the
// file's own name stays the design's.
TEST_F(FileCommands, AnOriginalFileIsKnownByItselfNotByItsName) {
    const std::string original = dir.Path("original.rug");
    OpenDesign(original, SolidDesign(nullptr));
    ASSERT_EQ(rug->Value().Rug.especial, 1);
    const Bytes old = TTempDir::ReadBytes(original);
    rug->Value().Rug.width = 60.0f;
    fc.IsDirty = 1;
    std::filesystem::create_directory(dir.Path("sub"));
    std::filesystem::create_symlink(original, dir.Path("link.rug"));
    std::filesystem::create_symlink("../original.rug", dir.Path("sub/relative-link.rug"));
    std::filesystem::create_hard_link(original, dir.Path("hard.rug"));
    TWorkingDirectory here(dir.Dir());

    for (const std::string& name :
         std::vector<std::string>{"./original.rug", "original.rug", "sub/../original.rug", dir.Dir() + "//original.rug",
                                  dir.Path("link.rug"), "link.rug", "sub/relative-link.rug", "hard.rug"}) {
        SCOPED_TRACE(name);
        win.messages.clear();
        win.fileAnswers = {name};
        fc.CmFileSaveAs();
        EXPECT_EQ(Texts(), std::vector<std::string>{kOriginalWarning});
        EXPECT_EQ(TTempDir::ReadBytes(original), old);
        EXPECT_EQ(fc.fileName, original);
        EXPECT_EQ(rug->Value().Rug.especial, 1);
        EXPECT_EQ(fc.IsDirty, 1);
    }

    // Opened through a link, the original is the same file under its real name.
    OpenDesign(dir.Path("link.rug"), SolidDesign(nullptr));
    win.fileAnswers = {original};
    fc.CmFileSaveAs();
    EXPECT_EQ(Texts(), std::vector<std::string>{kOriginalWarning});
    EXPECT_EQ(TTempDir::ReadBytes(original), old);

    // Where the file has gone, the names decide: the same name is still refused, another is
    // written as an ordinary design.
    std::filesystem::remove(dir.Path("hard.rug"));
    std::filesystem::rename(original, dir.Path("moved.rug"));
    OpenDesign(dir.Path("gone.rug"), SolidDesign(nullptr));
    std::filesystem::remove(dir.Path("gone.rug"));
    win.fileAnswers = {dir.Path("gone.rug")};
    fc.CmFileSaveAs();
    EXPECT_EQ(Texts(), std::vector<std::string>{kOriginalWarning});
    EXPECT_FALSE(std::filesystem::exists(dir.Path("gone.rug")));
    win.messages.clear();
    win.fileAnswers = {"new.rug"};
    fc.CmFileSaveAs();
    EXPECT_TRUE(win.messages.empty());
    EXPECT_EQ(TTempDir::ReadBytes(dir.Path("new.rug"))[0], 0);
}

// Save As onto a file that is already there and is not the design's own asks first, naming it,
// as a save dialog does; "No" goes back to the dialog on that name and the file stays byte for
// byte. The design's own file, by any name, and a name that is free are written without it.
TEST_F(FileCommands, SaveAsAsksBeforeReplacingAnotherFile) {
    const char kQuestion[] = "other.rug already exists.\nDo you want to replace it?";
    struct Case {
        const char* name;
        bool named;                                       // the design was read from own.rug
        std::vector<std::optional<std::string>> dialogs;  // the save dialog's answers in turn
        std::vector<TMsgResult> answers;                  // to the questions, in turn
        int questions;
        const char* written;  // the file written, or nullptr
    };
    const Case cases[] = {
        {"no, then cancel", true, {"other.rug", std::nullopt}, {R::No}, 1, nullptr},
        {"no, then a free name", true, {"other.rug", "free.rug"}, {R::No}, 1, "free.rug"},
        {"no twice, then yes", true, {"other.rug", "other.rug", "other.rug"}, {R::No, R::No, R::Yes}, 3, "other.rug"},
        {"yes", true, {"other.rug"}, {R::Yes}, 1, "other.rug"},
        {"a new design", false, {"other.rug"}, {R::Yes}, 1, "other.rug"},
        {"a new design, no", false, {"other.rug", std::nullopt}, {R::No}, 1, nullptr},
        {"its own file", true, {"own.rug"}, {}, 0, "own.rug"},
        {"its own file through a link", true, {"own-link.rug"}, {}, 0, "own.rug"},
        {"a free name", true, {"free.rug"}, {}, 0, "free.rug"},
        {"a link to nothing", true, {"dangling.rug"}, {}, 0, "dangling.rug"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TTempDir d;
        ASSERT_TRUE(d.Ok());
        TScriptedWindow w;
        auto design = std::make_unique<TRug>();
        TFileCommands f{&w, design};
        const Bytes other = Hex("01 02 03 04");
        TTempDir::WriteBytes(d.Path("other.rug"), other);
        EXPECT_TRUE(TDesignFile::Save(TRug().Value(), d.Path("own.rug")).Done());
        std::filesystem::create_symlink(d.Path("own.rug"), d.Path("own-link.rug"));
        std::filesystem::create_symlink(d.Path("nowhere.rug"), d.Path("dangling.rug"));
        if (c.named) {
            ASSERT_TRUE(f.OpenPath(d.Path("own.rug")));
        }
        const Bytes own = TTempDir::ReadBytes(d.Path("own.rug"));
        design->Value().Rug.width = 44.0f;
        f.IsDirty = 1;
        for (const auto& name : c.dialogs) w.fileAnswers.push_back(name ? std::optional(d.Path(*name)) : std::nullopt);
        w.messageAnswers = {c.answers.begin(), c.answers.end()};

        f.CmFileSaveAs();
        ASSERT_EQ(w.messages.size(), static_cast<size_t>(c.questions));
        for (const auto& m : w.messages) {
            EXPECT_EQ(m.text, kQuestion);
            EXPECT_EQ(m.caption, "Save As");
            EXPECT_EQ(m.buttons, TMsgButtons::YesNo);
            EXPECT_EQ(m.icon, TMsgIcon::Exclamation);
        }
        ASSERT_EQ(w.fileCalls.size(), c.dialogs.size());
        for (size_t i = 1; i < w.fileCalls.size(); ++i) EXPECT_EQ(w.fileCalls[i].initial, d.Path("other.rug"));
        const std::string written = c.written ? d.Path(c.written) : std::string();
        EXPECT_EQ(TTempDir::ReadBytes(d.Path("other.rug")),
                  written == d.Path("other.rug") ? TDesignFile::Write(design->Value()) : other);
        EXPECT_EQ(TTempDir::ReadBytes(d.Path("own.rug")),
                  written == d.Path("own.rug") ? TDesignFile::Write(design->Value()) : own);
        if (c.written) {
            EXPECT_EQ(TTempDir::ReadBytes(written), TDesignFile::Write(design->Value()));
            EXPECT_EQ(f.IsDirty, 0);
        } else {
            EXPECT_EQ(f.IsDirty, 1);
            EXPECT_EQ(f.IsNewFile, c.named ? 0 : 1);
        }
    }

    // The program's own question on Save stays as it is, and its "No" leads to the same one.
    OpenDesign(dir.Path("named.rug"), SolidDesign(nullptr));
    rug->Value().Rug.especial = 0;
    TTempDir::WriteBytes(dir.Path("other.rug"), Hex("05 06"));
    win.messageAnswers = {R::No, R::No};
    win.fileAnswers = {dir.Path("other.rug")};
    fc.CmFileSave();
    EXPECT_EQ(Texts(), (std::vector<std::string>{"Do really want to overwrite?", kQuestion}));
    EXPECT_EQ(TTempDir::ReadBytes(dir.Path("other.rug")), Hex("05 06"));
}

// The dialogs start where the design's file is, with its name; for a design that has no file
// they start with no name, even when an earlier design's name is left.
TEST_F(FileCommands, TheFileDialogsStartAtTheDesignsFile) {
    fc.CmFileOpen();
    fc.CmFileSaveAs();
    OpenDesign(dir.Path("named.rug"), SolidDesign(nullptr));
    fc.CmFileOpen();
    fc.CmFileSaveAs();
    fc.CmFileNew();
    fc.CmFileOpen();
    fc.CmFileSaveAs();
    ASSERT_EQ(win.fileCalls.size(), 6u);
    const std::string named = dir.Path("named.rug");
    const std::string expected[] = {"", "", named, named, "", ""};
    for (size_t i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(win.fileCalls[i].save, i % 2 == 1);
        EXPECT_EQ(win.fileCalls[i].initial, expected[i]);
    }
}

TEST_F(FileCommands, ClosingAChangedDesignAsks) {
    fc.IsDirty = 1;
    win.messageAnswers = {R::Cancel};
    EXPECT_FALSE(fc.CanClose());
    win.messageAnswers = {R::No};
    EXPECT_TRUE(fc.CanClose());
    EXPECT_EQ(Texts(), (std::vector<std::string>{"Do you want to save?", "Do you want to save?"}));
    EXPECT_EQ(fc.IsDirty, 1);
}

}  // namespace
