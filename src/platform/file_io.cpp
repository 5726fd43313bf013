#include "platform/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <random>

namespace file_io {
namespace {

std::string Reason(int err) { return std::strerror(err); }

// A temporary file's name: the prefix, then letters and digits.
constexpr char kTemporaryPrefix[] = ".plx";
constexpr std::size_t kTemporaryLetters = 6;

// The file a save must write: the end of a chain of symbolic links, else the name itself. A
// link's relative target is taken from the link's own directory, as the system takes it; the
// last link may point to a file that does not exist yet. Answers an errno value on failure.
int ResolveTarget(const std::string& path, std::string& target) {
    target = path;
    for (int hops = 0;; ++hops) {
        struct stat st;
        if (lstat(target.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return 0;
        if (hops == 40) return ELOOP;
        std::string link(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : PATH_MAX), '\0');
        const ssize_t n = readlink(target.c_str(), link.data(), link.size());
        if (n < 0) return errno;
        link.resize(static_cast<std::size_t>(n));
        if (link.empty()) return ENOENT;
        if (link[0] == '/' || target.find('/') == std::string::npos)
            target = link;
        else
            target = target.substr(0, target.rfind('/') + 1) + link;
    }
}

std::string DirectoryOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

bool WriteAll(int fd, const uint8_t* data, std::size_t size) {
    while (size > 0) {
        const ssize_t n = write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

bool InGroup(gid_t gid) {
    if (gid == getegid()) return true;
    const int n = getgroups(0, nullptr);
    if (n <= 0) return false;
    std::vector<gid_t> groups(static_cast<std::size_t>(n));
    const int got = getgroups(n, groups.data());
    for (int i = 0; i < got; ++i)
        if (groups[static_cast<std::size_t>(i)] == gid) return true;
    return false;
}

// Whether the permission bits let this user write the file. The superuser passes every check
// the system makes, so for it a file with no write bit at all is the read-only one.
bool WritableByMode(const struct stat& st) {
    const uid_t uid = geteuid();
    if (uid == 0) return (st.st_mode & 0222) != 0;
    if (st.st_uid == uid) return (st.st_mode & S_IWUSR) != 0;
    if (InGroup(st.st_gid)) return (st.st_mode & S_IWGRP) != 0;
    return (st.st_mode & S_IWOTH) != 0;
}

// A new file beside the target, under a short name of its own, so that names as long as the
// system allows can still be saved. It is opened for this process alone (closed on exec) with
// the given mode, which the system narrows by the user's file-creation mask.
int OpenTemporary(const std::string& dir, mode_t mode, std::string& name) {
    static const char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::random_device random;
    for (int attempt = 0; attempt < 100; ++attempt) {
        uint64_t bits = (uint64_t(random()) << 32) ^ random();
        name = dir + "/" + kTemporaryPrefix;
        for (std::size_t i = 0; i < kTemporaryLetters; ++i, bits /= 62) name += kLetters[bits % 62];
        const int fd = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, mode);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    errno = EEXIST;
    return -1;
}

// Writes a device or a named pipe in place. A pipe that nobody reads would hold the save for
// ever: it fails at once instead.
std::string WriteInPlace(const std::string& target, bool fifo, const void* data, std::size_t size) {
    const int fd = open(target.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) {
        if (errno == ENXIO && fifo) return "nothing reads from the named pipe";
        return Reason(errno);
    }
    int err = 0;
    const int flags = fcntl(fd, F_GETFL);
    if (flags < 0 || fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) < 0 ||
        !WriteAll(fd, static_cast<const uint8_t*>(data), size))
        err = errno;
    if (close(fd) != 0 && err == 0) err = errno;
    return err != 0 ? Reason(err) : std::string();
}

}  // namespace

std::string Read(const std::string& path, std::size_t limit, std::vector<uint8_t>& out) {
    out.clear();
    // Opened without waiting, so that a named pipe with no writer reads as empty instead of
    // blocking; reads then wait as usual.
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return Reason(errno);
    const int flags = fcntl(fd, F_GETFL);
    if (flags < 0 || fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) < 0) {
        const int err = errno;
        close(fd);
        return Reason(err);
    }
    uint8_t buf[65536];
    while (out.size() < limit) {
        const std::size_t want = limit - out.size() < sizeof buf ? limit - out.size() : sizeof buf;
        const ssize_t n = read(fd, buf, want);
        if (n < 0) {
            if (errno == EINTR) continue;
            const int err = errno;
            close(fd);
            out.clear();
            return Reason(err);
        }
        if (n == 0) break;
        out.insert(out.end(), buf, buf + n);
    }
    close(fd);
    return {};
}

bool ReadOnly(const std::string& path) {
    std::string target;
    struct stat st;
    if (ResolveTarget(path, target) != 0 || stat(target.c_str(), &st) != 0) return false;
    return S_ISREG(st.st_mode) && !WritableByMode(st);
}

std::string Replace(const std::string& path, const std::vector<uint8_t>& bytes, TReadOnly readOnly, TAccess access) {
    return Replace(path, bytes.data(), bytes.size(), readOnly, access);
}

bool IsTemporary(const std::string& name) {
    return name.size() == std::strlen(kTemporaryPrefix) + kTemporaryLetters && name.rfind(kTemporaryPrefix, 0) == 0;
}

std::string Replace(const std::string& path, const void* data, std::size_t size, TReadOnly readOnly, TAccess access) {
    if (path.empty()) return Reason(ENOENT);
    std::string target;
    if (const int err = ResolveTarget(path, target)) return Reason(err);
    struct stat old;
    const bool exists = stat(target.c_str(), &old) == 0;
    if (!exists && errno != ENOENT) return Reason(errno);
    if (exists && S_ISDIR(old.st_mode)) return Reason(EISDIR);
    if (exists && !S_ISREG(old.st_mode)) return WriteInPlace(target, S_ISFIFO(old.st_mode), data, size);
    if (exists && readOnly == TReadOnly::Refuse && !WritableByMode(old)) return kReadOnlyReason;

    const std::string dir = DirectoryOf(target);
    std::string temp;
    // A replacement starts private and takes the old file's owner and permissions before any
    // byte is written; a new file is created with the mode it keeps.
    const bool keepMode = exists && access == TAccess::AsUsual;
    const int fd = OpenTemporary(dir, keepMode || access == TAccess::Private ? 0600 : 0666, temp);
    if (fd < 0) return Reason(errno);
    int err = 0;
    if (access == TAccess::Private) {
        // Created 0600 already, unless the mask takes the owner's own bits too.
        if (fchmod(fd, 0600) != 0) err = errno;
    } else if (exists) {
        // The group is given back where the user may give it (one of the user's groups), else
        // the file keeps the user's own, as any new file of the user's does. The superuser
        // gives back the owner as well.
        const uid_t owner = geteuid() == 0 ? old.st_uid : uid_t(-1);
        if (fchown(fd, owner, old.st_gid) != 0 && owner != uid_t(-1)) (void)fchown(fd, owner, gid_t(-1));
        if (fchmod(fd, old.st_mode & 07777) != 0) err = errno;
    }
    if (err == 0 && (!WriteAll(fd, static_cast<const uint8_t*>(data), size) || fsync(fd) != 0)) err = errno;
    if (close(fd) != 0 && err == 0) err = errno;
    if (err == 0 && rename(temp.c_str(), target.c_str()) != 0) err = errno;
    if (err != 0) {
        unlink(temp.c_str());
        return Reason(err);
    }
    // The rename itself reaches the disk with the directory. A directory this user may not
    // open for reading cannot be flushed; a file system that cannot flush directories answers
    // EINVAL.
    const int d = open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (d >= 0) {
        if (fsync(d) != 0 && errno != EINVAL) err = errno;
        close(d);
    }
    return err != 0 ? kFolderNotFlushed + Reason(err) : std::string();
}

bool Written(const std::string& reason) { return reason.rfind(kFolderNotFlushed, 0) == 0; }

std::string Failure(const std::string& target, const std::string& reason) {
    if (Written(reason)) return target + " is written, but " + reason;
    return "cannot write " + target + ": " + reason;
}

void FailWritesPastTheSizeLimit() { std::signal(SIGXFSZ, SIG_IGN); }

}  // namespace file_io

namespace file_io {

bool Exists(const std::string& path) {
    struct stat st;
    return !path.empty() && stat(path.c_str(), &st) == 0;
}

bool SameFile(const std::string& a, const std::string& b) {
    struct stat sa, sb;
    if (!a.empty() && !b.empty() && stat(a.c_str(), &sa) == 0 && stat(b.c_str(), &sb) == 0)
        return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
    return a == b;
}

}  // namespace file_io
