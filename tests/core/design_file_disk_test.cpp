// Design files on disk: what opening and saving say when the system refuses, what a save keeps
// of the file it replaces, and the seed corpus of the fuzzer.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>

#include "design_fixtures.h"
#include "model/rug.h"

namespace {

using Bytes = std::vector<uint8_t>;
using Code = TFileStatus::TCode;

// Each case starts from a solid design that differs from a new one and compares its written bytes
// before and after, so a load that reset or half filled the rug before failing would show up.
TEST(DesignFileOnDisk, OpeningWhatCannotBeReadSaysWhyAndChangesNothing) {
    TTempDir dir;
    ASSERT_TRUE(dir.Ok());
    // An ordinary blocking open of a pipe for reading waits until somebody opens it for writing.
    // Nobody does here, so a load that opened it that way would hang the test instead of failing
    // it.
    ASSERT_EQ(mkfifo(dir.Path("pipe").c_str(), 0600), 0);
    struct Case {
        std::string path;
        Code code;
        const char* reason;
    };
    const Case cases[] = {
        {dir.Path("missing.rug"), Code::Failed, "No such file or directory"},
        {dir.Dir(), Code::Failed, "Is a directory"},
        // a named pipe that nobody writes is empty: read at once, never waited for
        {dir.Path("pipe"), Code::Damaged,
         "damaged design file: the file is 0 bytes long, shorter than the 17 bytes of the design record"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        auto rug = SolidDesign(nullptr);
        const Bytes before = TDesignFile::Write(rug->Value());
        const TFileStatus st = TDesignFile::Load(rug->Value(), c.path);
        EXPECT_EQ(st.code, c.code);
        EXPECT_EQ(st.message, c.reason);
        // Done() is false for Failed and Damaged alike, but true for a file that was merely cut
        // short. Loading a second time also shows that the first failure left nothing behind that
        // changes the outcome.
        EXPECT_FALSE(TDesignFile::Load(rug->Value(), c.path).Done());
        EXPECT_EQ(TDesignFile::Write(rug->Value()), before);
    }
}

// A save that fails leaves the old file as it was, leaves no temporary file behind and says why.
TEST(DesignFileOnDisk, AFailedSaveKeepsTheOldFile) {
    TTempDir dir;
    ASSERT_TRUE(dir.Ok());
    const Bytes old = Hex("01 02 03");
    TTempDir::WriteBytes(dir.Path("old.rug"), old);
    // A regular file standing where the path "plain/a.rug" needs a directory, which is what makes
    // the system answer "Not a directory".
    TTempDir::WriteBytes(dir.Path("plain"), old);
    std::filesystem::create_directory(dir.Path("sub"));
    struct Case {
        std::string path;
        const char* reason;
    };
    const Case cases[] = {
        {dir.Path("nodir/a.rug"), "No such file or directory"},
        {dir.Path("plain/a.rug"), "Not a directory"},
        {dir.Path("sub"), "Is a directory"},
        {"", "No such file or directory"},
    };
    auto rug = SolidDesign(nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const TFileStatus st = TDesignFile::Save(rug->Value(), c.path);
        EXPECT_EQ(st.code, Code::Failed);
        EXPECT_EQ(st.message, c.reason);
        EXPECT_FALSE(TDesignFile::Save(rug->Value(), c.path).Done());
    }
    EXPECT_EQ(TTempDir::ReadBytes(dir.Path("plain")), old);
    EXPECT_TRUE(std::filesystem::is_directory(dir.Path("sub")));
    EXPECT_TRUE(std::filesystem::is_empty(dir.Path("sub")));

    // A write that fails part way: the file size limit stops it after a few bytes.
    struct rlimit saved;
    // The old limit is kept so that it can be put back; only the soft limit is lowered, since an
    // unprivileged process could not raise a lowered hard limit again.
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // By default SIGXFSZ ends the process. With the signal ignored, the write that crosses the
    // limit returns an error instead, and the save can report it.
    auto* previous = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = saved;
    // Ten bytes are fewer than the 17 of the design record alone, so no design fits, whichever one
    // is saved.
    small.rlim_cur = 10;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const TFileStatus st = TDesignFile::Save(rug->Value(), dir.Path("old.rug"));
    // Limit and signal handler are restored before the checks below, because the limit holds for
    // every file the process writes, including test output sent to a file.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);
    EXPECT_EQ(st.code, Code::Failed);
    EXPECT_EQ(st.message, "File too large");
    EXPECT_EQ(TTempDir::ReadBytes(dir.Path("old.rug")), old);

    // A directory is listed in no fixed order, hence the sort. A fourth name here would be a
    // temporary file left by one of the failed saves above.
    std::vector<std::string> entries = dir.Entries();
    std::sort(entries.begin(), entries.end());
    EXPECT_EQ(entries, (std::vector<std::string>{"old.rug", "plain", "sub"}));
}

TEST(DesignFileOnDisk, ADesignThatCouldNotBeReadBackIsNotSaved) {
    TTempDir dir;
    ASSERT_TRUE(dir.Ok());
    auto rug = MulticolourDesign(nullptr);
    while (rug->Value().Multi->TotalColores() < 100) rug->Value().Multi->Agrega()->vueltas = 1;
    ASSERT_EQ(TDesignFile::Save(rug->Value(), dir.Path("100.rug")).code, Code::Ok);
    TRug back;
    EXPECT_EQ(TDesignFile::Load(back.Value(), dir.Path("100.rug")).code, Code::Ok);

    // One colour past the limit. The list is the same one that was just saved and loaded with 100,
    // so the count alone decides the refusal, and no file appears under the new name.
    rug->Value().Multi->Agrega()->vueltas = 1;
    const TFileStatus st = TDesignFile::Save(rug->Value(), dir.Path("101.rug"));
    EXPECT_EQ(st.code, Code::Failed);
    EXPECT_EQ(st.message, "the design has 101 multicolour colours; a design file holds at most 100");
    EXPECT_FALSE(std::filesystem::exists(dir.Path("101.rug")));
}

TEST(DesignFileOnDisk, SavingReplacesTheFileAndKeepsItsPermissionsAndLinks) {
    TTempDir dir;
    ASSERT_TRUE(dir.Ok());
    const std::string target = dir.Path("real.rug");
    TTempDir::WriteBytes(target, Hex("01 02 03"));
    // 0640 is neither the 0644 a new file gets under the common umask 022 nor the 0600 of a
    // typical temporary file, so finding it afterwards means that the mode was carried over.
    ASSERT_EQ(chmod(target.c_str(), 0640), 0);
    std::filesystem::create_symlink(target, dir.Path("link.rug"));

    auto rug = SolidDesign(nullptr);
    // The save goes through the link. Renaming a new file onto the link's own path would turn the
    // link into a regular file and leave real.rug with its three old bytes.
    ASSERT_EQ(TDesignFile::Save(rug->Value(), dir.Path("link.rug")).code, Code::Ok);
    EXPECT_TRUE(std::filesystem::is_symlink(dir.Path("link.rug")));
    EXPECT_EQ(TTempDir::ReadBytes(target), TDesignFile::Write(rug->Value()));
    struct stat st;
    ASSERT_EQ(stat(target.c_str(), &st), 0);
    // The mask drops the file type bits of st_mode and keeps the permission, setuid, setgid and
    // sticky bits.
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(dir.Entries().size(), 2u);
}

// The seed corpus of the design file fuzzer is what the program writes for these designs.
// PLEXARO_WRITE_CORPUS=1 writes it afresh.
TEST(DesignFileOnDisk, SeedCorpusIsWhatTheProgramWrites) {
    // The three parent_path() calls go from this source file to tests/core, then tests, then the
    // directory that holds both tests and fuzz. Moving this file to another depth means changing
    // their number.
    const std::filesystem::path corpus =
        std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "fuzz/corpus/design_file";
    const struct {
        const char* name;
        Bytes bytes;
    } seeds[] = {
        {"default.rug", TDesignFile::Write(TRug().Value())},
        {"solid_tweed_plaid.rug", TDesignFile::Write(SolidDesign(nullptr)->Value())},
        {"multicolour.rug", TDesignFile::Write(MulticolourDesign(nullptr, 1)->Value())},
        {"multicolour_coloring2.rug", TDesignFile::Write(MulticolourDesign(nullptr, 2)->Value())},
        {"header_only.rug", Bytes(kDefaultHeader)},
    };
    // Only the presence of the variable counts, so setting it to 0 or to nothing also rewrites the
    // corpus.
    const bool write = std::getenv("PLEXARO_WRITE_CORPUS") != nullptr;
    if (write) std::filesystem::create_directories(corpus);
    for (const auto& s : seeds) {
        const std::string path = (corpus / s.name).string();
        // In write mode the comparison below reads back what was just written. It takes a run
        // without the variable to notice that the stored seeds and the current layout differ.
        if (write) TTempDir::WriteBytes(path, s.bytes);
        EXPECT_EQ(TTempDir::ReadBytes(path), s.bytes) << path;
    }
}

}  // namespace
