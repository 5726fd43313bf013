/*
 * Replaces fsync for the whole program: a count of live fault objects, which may therefore nest,
 * or an environment variable makes it refuse directories.
 */
#include "folder_flush_fault.h"

#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>

namespace {
std::atomic<int> failing{0};
}

TFolderFlushFault::TFolderFlushFault() { ++failing; }
TFolderFlushFault::~TFolderFlushFault() { --failing; }

extern "C" int fsync(int fd) {
    struct stat st;
    if ((failing > 0 || std::getenv("PLEXARO_FAIL_FOLDER_FLUSH")) && fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
        errno = EIO;
        return -1;
    }
    // Goes to the kernel by number, since calling fsync here would call this function again.
    return static_cast<int>(syscall(SYS_fsync, fd));
}
