#include "platform/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

namespace file_io {
namespace {

std::string Reason(int err) { return std::strerror(err); }

// The file a save must replace: the target of a symbolic link, else the name itself.
std::string ResolveTarget(const std::string& path) {
    struct stat st;
    if (lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
        if (char* real = realpath(path.c_str(), nullptr)) {
            std::string r = real;
            std::free(real);
            return r;
        }
    }
    return path;
}

std::string DirectoryOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

std::string BaseOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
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

// Permissions for the replacement: those of the file it replaces, or the default of a new file.
mode_t ModeFor(const std::string& target) {
    struct stat st;
    if (stat(target.c_str(), &st) == 0) return st.st_mode & 07777;
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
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

std::string Replace(const std::string& path, const std::vector<uint8_t>& bytes) {
    if (path.empty()) return Reason(ENOENT);
    const std::string target = ResolveTarget(path);
    std::string temp = DirectoryOf(target) + "/." + BaseOf(target) + ".XXXXXX";
    const int fd = mkstemp(temp.data());
    if (fd < 0) return Reason(errno);

    int err = 0;
    if (fchmod(fd, ModeFor(target)) != 0 || !WriteAll(fd, bytes.data(), bytes.size()) || fsync(fd) != 0) err = errno;
    if (close(fd) != 0 && err == 0) err = errno;
    if (err == 0 && rename(temp.c_str(), target.c_str()) != 0) err = errno;
    if (err != 0) {
        unlink(temp.c_str());
        return Reason(err);
    }
    // The rename itself reaches the disk with the directory.
    const int dir = open(DirectoryOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        fsync(dir);
        close(dir);
    }
    return {};
}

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
