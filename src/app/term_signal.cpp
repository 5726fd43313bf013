/*
 * Turns SIGTERM into a call made from the Qt event loop. The constructor opens a socket pair,
 * watches one end with a notifier and only then installs the handler, which writes to the other
 * end; the destructor undoes this in reverse. The descriptors are file-wide because a signal
 * handler gets no object pointer, so one instance at a time can own them.
 */
#include "app/term_signal.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

int pipeFds[2] = {-1, -1};

void OnSignal(int) {
    const char byte = 1;
    // Nothing else is safe in a handler; a full pipe means a close is on its way already.
    [[maybe_unused]] const ssize_t n = ::write(pipeFds[0], &byte, 1);
}

}  // namespace

TTermSignal::TTermSignal(std::function<void()> onTerm, QObject* parent) : QObject(parent), onTerm_(std::move(onTerm)) {
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pipeFds) != 0) return;
    // Non-blocking on both ends: the handler must not stall on a full buffer, and after exactly 16
    // bytes the reading loop needs a failed read to stop.
    for (int fd : pipeFds) ::fcntl(fd, F_SETFL, O_NONBLOCK);
    notifier_ = std::make_unique<QSocketNotifier>(pipeFds[1], QSocketNotifier::Read);
    connect(notifier_.get(), &QSocketNotifier::activated, this, [this] {
        char buffer[16];
        while (::read(pipeFds[1], buffer, sizeof buffer) == static_cast<ssize_t>(sizeof buffer)) {
        }
        if (onTerm_) onTerm_();
    });
    struct sigaction action = {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, nullptr);
}

TTermSignal::~TTermSignal() {
    ::signal(SIGTERM, SIG_DFL);
    // The notifier goes before the descriptor it watches is closed.
    notifier_.reset();
    for (int& fd : pipeFds)
        if (fd >= 0) {
            ::close(fd);
            fd = -1;
        }
}
