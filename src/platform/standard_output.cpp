/*
 * Gives the program one buffered stream on the standard output whose write callback keeps the
 * errno of its first failure in a shared variable, which the finishing call flushes for and turns
 * into a message.
 */
#include "platform/standard_output.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

int firstError = 0;

ssize_t WriteOut(void*, const char* data, size_t size) {
    // After a failure nothing more is written: what follows would be cut from what it follows.
    if (firstError != 0) {
        errno = firstError;
        return -1;
    }
    size_t done = 0;
    while (done < size) {
        const ssize_t n = ::write(STDOUT_FILENO, data + done, size - done);
        if (n < 0 && errno == EINTR) continue;
        // A call cut short by a signal is repeated, while a count of zero would keep the loop
        // turning forever, so it ends as EIO.
        if (n <= 0) {
            firstError = n < 0 ? errno : EIO;
            errno = firstError;
            return -1;
        }
        done += static_cast<size_t>(n);
    }
    return static_cast<ssize_t>(size);
}

}  // namespace

std::FILE* StandardOutput() {
    static std::FILE* const out = [] {
        std::FILE* f = fopencookie(nullptr, "w", cookie_io_functions_t{nullptr, WriteOut, nullptr, nullptr});
        // On this fallback WriteOut is never called, so firstError stays 0 and a failure is
        // reported without its reason.
        return f ? f : stdout;
    }();
    return out;
}

std::string FinishStandardOutput() {
    std::FILE* const out = StandardOutput();
    const bool flushed = std::fflush(out) == 0 && !std::ferror(out);
    if (flushed && firstError == 0) return {};
    const std::string message = "cannot write to the standard output";
    return firstError != 0 ? message + ": " + std::strerror(firstError) : message;
}
