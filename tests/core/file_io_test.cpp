// The program's one writer: what it does with each kind of target, and that a write that fails
// on the way leaves the old file byte for byte and no temporary file.
#include "platform/file_io.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>

#include "design_fixtures.h"
#include "folder_flush_fault.h"
#include "write_faults.h"

namespace {

using Bytes = std::vector<uint8_t>;
namespace fs = std::filesystem;

const Bytes kOld = Hex("4f4c44 0102030405");
const Bytes kNew = Hex("4e4557 0a0b0c0d0e0f10111213");

std::vector<std::string> Sorted(std::vector<std::string> v) {
    std::sort(v.begin(), v.end());
    return v;
}

struct stat Stat(const std::string& path) {
    struct stat st {};
    EXPECT_EQ(stat(path.c_str(), &st), 0) << path;
    return st;
}

bool IsLink(const std::string& path) {
    struct stat st;
    return lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

// Each kind of target a save may meet: which file ends up with the bytes, what stays a link,
// and which mode the written file has. Nothing else is left in the directory.
TEST(FileWriter, EveryKindOfTargetIsWrittenByOneRule) {
    const std::string longName(255, 'n');
    struct Case {
        const char* name;
        std::function<void(const TTempDir&)> setUp;
        std::string target;   // the name written to
        std::string written;  // the file that holds the new bytes
        mode_t mode;          // its mode afterwards
        std::vector<std::string> entries;
    };
    const Case cases[] = {
        {"a private file stays private",
         [](const TTempDir& d) {
             TTempDir::WriteBytes(d.Path("a.rug"), kOld);
             chmod(d.Path("a.rug").c_str(), 0600);
         },
         "a.rug",
         "a.rug",
         0600,
         {"a.rug"}},
        {"an odd mode is kept",
         [](const TTempDir& d) {
             TTempDir::WriteBytes(d.Path("a.rug"), kOld);
             chmod(d.Path("a.rug").c_str(), 0751);
         },
         "a.rug",
         "a.rug",
         0751,
         {"a.rug"}},
        {"a link to a file: the file is written",
         [](const TTempDir& d) {
             TTempDir::WriteBytes(d.Path("real.rug"), kOld);
             chmod(d.Path("real.rug").c_str(), 0640);
             symlink(d.Path("real.rug").c_str(), d.Path("link.rug").c_str());
         },
         "link.rug",
         "real.rug",
         0640,
         {"link.rug", "real.rug"}},
        {"a chain of relative links into a subdirectory",
         [](const TTempDir& d) {
             fs::create_directory(d.Path("sub"));
             TTempDir::WriteBytes(d.Path("sub/real.rug"), kOld);
             chmod(d.Path("sub/real.rug").c_str(), 0604);
             symlink("real.rug", d.Path("sub/inner").c_str());
             symlink("sub/inner", d.Path("outer.rug").c_str());
         },
         "outer.rug",
         "sub/real.rug",
         0604,
         {"outer.rug", "sub"}},
        {"a dangling link: the file it names is made",
         [](const TTempDir& d) {
             fs::create_directory(d.Path("sub"));
             symlink("sub/new.rug", d.Path("dangling.rug").c_str());
         },
         "dangling.rug",
         "sub/new.rug",
         0640,
         {"dangling.rug", "sub"}},
        {"a new file takes the mode the file-creation mask allows",
         [](const TTempDir&) {},
         "new.rug",
         "new.rug",
         0640,
         {"new.rug"}},
        {"a name as long as the system allows, new", [](const TTempDir&) {}, longName, longName, 0640, {longName}},
        {"a name as long as the system allows, replaced",
         [longName](const TTempDir& d) {
             TTempDir::WriteBytes(d.Path(longName), kOld);
             chmod(d.Path(longName).c_str(), 0600);
         },
         longName,
         longName,
         0600,
         {longName}},
    };
    const mode_t mask = umask(027);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TTempDir dir;
        ASSERT_TRUE(dir.Ok());
        c.setUp(dir);
        EXPECT_EQ(file_io::Replace(dir.Path(c.target), kNew), "");
        EXPECT_EQ(TTempDir::ReadBytes(dir.Path(c.written)), kNew);
        EXPECT_EQ(Stat(dir.Path(c.written)).st_mode & 07777, c.mode);
        if (c.target != c.written) {
            EXPECT_TRUE(IsLink(dir.Path(c.target)));
        }
        EXPECT_EQ(Sorted(dir.Entries()), Sorted(c.entries));
        if (fs::is_directory(dir.Path("sub"))) {
            for (const auto& e : fs::directory_iterator(dir.Path("sub"))) {
                const std::string name = e.path().filename().string();
                EXPECT_TRUE(name == "real.rug" || name == "inner" || name == "new.rug") << name << " left";
            }
        }
    }
    umask(mask);
}

// A private file is the user's alone, new or replacing one that others could read, whatever the
// mask; a link to it stays a link.
TEST(FileWriter, APrivateFileIsWrittenForTheUserAlone) {
    struct Case {
        const char* name;
        mode_t old;  // 0: no old file
        bool link;
    };
    const Case cases[] = {
        {"new", 0, false}, {"replacing 0644", 0644, false}, {"replacing 0666 through a link", 0666, true}};
    const mode_t mask = umask(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TTempDir dir;
        ASSERT_TRUE(dir.Ok());
        if (c.old) {
            TTempDir::WriteBytes(dir.Path("real"), kOld);
            chmod(dir.Path("real").c_str(), c.old);
        }
        const std::string target = c.link ? dir.Path("link") : dir.Path("real");
        if (c.link) {
            ASSERT_EQ(symlink("real", target.c_str()), 0);
        }
        EXPECT_EQ(file_io::Replace(target, kNew, file_io::TReadOnly::Refuse, file_io::TAccess::Private), "");
        EXPECT_EQ(TTempDir::ReadBytes(dir.Path("real")), kNew);
        EXPECT_EQ(Stat(dir.Path("real")).st_mode & 07777, 0600u);
        EXPECT_EQ(IsLink(target), c.link);
    }
    umask(mask);
}

// A folder that cannot be flushed after the rename: the target holds the new file, whole, and
// the answer says that only the flush failed.
TEST(FileWriter, AFolderThatCannotBeFlushedIsToldApart) {
    TTempDir dir;
    ASSERT_TRUE(dir.Ok());
    TTempDir::WriteBytes(dir.Path("old.rug"), kOld);
    std::string reason;
    {
        const TFolderFlushFault fault;
        reason = file_io::Replace(dir.Path("old.rug"), kNew);
    }
    EXPECT_EQ(reason, "its folder could not be flushed to disk: Input/output error");
    EXPECT_TRUE(file_io::Written(reason));
    EXPECT_EQ(TTempDir::ReadBytes(dir.Path("old.rug")), kNew);
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{"old.rug"});
    const std::pair<std::string, std::string> said[] = {
        {reason, "/d/T.RUG is written, but its folder could not be flushed to disk: Input/output error"},
        {"No space left on device", "cannot write /d/T.RUG: No space left on device"},
    };
    for (const auto& [why, message] : said) {
        EXPECT_EQ(file_io::Failure("/d/T.RUG", why), message);
        EXPECT_EQ(file_io::Written(why), why == reason);
    }
}

// What a write cut short leaves behind is known by its name.
TEST(FileWriter, ItsTemporaryFilesAreKnownByName) {
    const std::pair<const char*, bool> cases[] = {{".plxAb12Cd", true},   {".plx000000", true}, {".plxAb12C", false},
                                                  {".plxAb12Cde", false}, {"plxAb12Cd", false}, {"x.plxAb12Cd", false}};
    for (const auto& [name, temporary] : cases) EXPECT_EQ(file_io::IsTemporary(name), temporary) << name;
}

// A read-only file is decided by its permission bits, for the superuser too: it is refused and
// left as it was, or replaced and kept read-only when the caller says so.
TEST(FileWriter, AReadOnlyFileIsRefusedUnlessItsReplacementIsAsked) {
    TTempDir dir;
    ASSERT_TRUE(dir.Ok());
    const std::string file = dir.Path("ro.rug"), link = dir.Path("link.rug");
    TTempDir::WriteBytes(file, kOld);
    ASSERT_EQ(chmod(file.c_str(), 0444), 0);
    ASSERT_EQ(symlink("ro.rug", link.c_str()), 0);
    TTempDir::WriteBytes(dir.Path("rw.rug"), kOld);

    struct {
        std::string path;
        bool readOnly;
    } queries[] = {
        {file, true}, {link, true}, {dir.Path("rw.rug"), false}, {dir.Dir(), false}, {dir.Path("missing"), false}};
    for (const auto& q : queries) EXPECT_EQ(file_io::ReadOnly(q.path), q.readOnly) << q.path;

    for (const std::string& path : {file, link}) {
        EXPECT_EQ(file_io::Replace(path, kNew), file_io::kReadOnlyReason) << path;
        EXPECT_EQ(TTempDir::ReadBytes(file), kOld);
    }
    EXPECT_EQ(file_io::Replace(link, kNew, file_io::TReadOnly::Replace), "");
    EXPECT_EQ(TTempDir::ReadBytes(file), kNew);
    EXPECT_EQ(Stat(file).st_mode & 07777, 0444u);
    EXPECT_TRUE(IsLink(link));
    EXPECT_EQ(Sorted(dir.Entries()), (std::vector<std::string>{"link.rug", "ro.rug", "rw.rug"}));
}

// The group of the old file stays where the user may give it; the superuser keeps the owner too.
TEST(FileWriter, TheOldFilesGroupIsKept) {
    TTempDir dir;
    ASSERT_TRUE(dir.Ok());
    const std::string file = dir.Path("g.rug");
    TTempDir::WriteBytes(file, kOld);
    uid_t owner = geteuid();
    gid_t group = getegid();
    if (geteuid() == 0) {
        owner = 54321;
        group = 54322;
    } else {
        std::vector<gid_t> groups(64);
        const int n = getgroups(static_cast<int>(groups.size()), groups.data());
        for (int i = 0; i < n; ++i)
            if (groups[static_cast<std::size_t>(i)] != getegid()) group = groups[static_cast<std::size_t>(i)];
        if (group == getegid()) GTEST_SKIP() << "the user has one group only";
    }
    ASSERT_EQ(chown(file.c_str(), owner, group), 0);
    ASSERT_EQ(chmod(file.c_str(), 0664), 0);
    ASSERT_EQ(file_io::Replace(file, kNew), "");
    const struct stat st = Stat(file);
    EXPECT_EQ(st.st_uid, owner);
    EXPECT_EQ(st.st_gid, group);
    EXPECT_EQ(st.st_mode & 07777, 0664u);
    EXPECT_EQ(TTempDir::ReadBytes(file), kNew);
}

// A device or a named pipe is written in place, never replaced by a file of its own name.
TEST(FileWriter, DevicesAndPipesAreWrittenInPlace) {
    TTempDir dir;
    ASSERT_TRUE(dir.Ok());
    const std::string pipe = dir.Path("pipe.rug");
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);

    // Nobody reads: the save fails at once instead of waiting.
    EXPECT_EQ(file_io::Replace(pipe, kNew), "nothing reads from the named pipe");

    // A reader gets the bytes.
    const int reader = open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    EXPECT_EQ(file_io::Replace(pipe, kNew), "");
    Bytes got(64);
    const ssize_t n = read(reader, got.data(), got.size());
    close(reader);
    ASSERT_GE(n, 0);
    got.resize(static_cast<std::size_t>(n));
    EXPECT_EQ(got, kNew);
    EXPECT_TRUE(S_ISFIFO(Stat(pipe).st_mode));

    // A device that is full says so. The superuser gets nodes of its own, so that a fault
    // cannot replace the system's; others cannot replace /dev/full whatever the writer does.
    std::string full = "/dev/full", null;
    if (geteuid() == 0) {
        full = dir.Path("full");
        null = dir.Path("null");
        ASSERT_EQ(mknod(full.c_str(), S_IFCHR | 0666, makedev(1, 7)), 0);
        ASSERT_EQ(mknod(null.c_str(), S_IFCHR | 0666, makedev(1, 3)), 0);
    }
    const std::string why = file_io::Replace(full, kNew);
    if (why == "Permission denied" && geteuid() == 0) GTEST_SKIP() << "devices cannot be opened here (nodev)";
    EXPECT_EQ(why, "No space left on device");
    EXPECT_TRUE(S_ISCHR(Stat(full).st_mode));
    if (!null.empty()) {
        EXPECT_EQ(file_io::Replace(null, kNew), "");
        EXPECT_TRUE(S_ISCHR(Stat(null).st_mode));
    }
    std::vector<std::string> expected{"pipe.rug"};
    if (geteuid() == 0) expected = {"full", "null", "pipe.rug"};
    EXPECT_EQ(Sorted(dir.Entries()), expected);
}

// A disk that fills up, or a size limit reached, part way through the file: the old file stays
// byte for byte, its mode too, and no temporary file is left.
TEST(FileWriter, AWriteCutShortKeepsTheOldFile) {
    const Bytes big(64 * 1024, 0x5a);
    {
        TTempDir dir;
        ASSERT_TRUE(dir.Ok());
        const std::string file = dir.Path("old.rug");
        TTempDir::WriteBytes(file, kOld);
        chmod(file.c_str(), 0600);
        std::string why;
        {
            TFileSizeLimit limit(4096);
            ASSERT_TRUE(limit.Ok());
            why = file_io::Replace(file, big);
        }
        EXPECT_EQ(why, "File too large");
        EXPECT_EQ(TTempDir::ReadBytes(file), kOld);
        EXPECT_EQ(Stat(file).st_mode & 07777, 0600u);
        EXPECT_EQ(dir.Entries(), std::vector<std::string>{"old.rug"});
    }
    TSmallDisk disk;
    if (!disk.Ok()) GTEST_SKIP() << "no small file system can be mounted here";
    const std::string file = disk.Path("old.rug");
    TTempDir::WriteBytes(file, kOld);
    disk.Fill(16 * 1024);
    EXPECT_EQ(file_io::Replace(file, big), "No space left on device");
    EXPECT_EQ(TTempDir::ReadBytes(file), kOld);
    EXPECT_EQ(Sorted(disk.Entries()), (std::vector<std::string>{"filler", "old.rug"}));
}

}  // namespace
