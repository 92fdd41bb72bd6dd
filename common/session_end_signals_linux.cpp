#include "common/session_end_signals.h"

#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr int end_signals[] = {SIGTERM, SIGHUP, SIGINT};

// Written by the signal handler at [0], read by the event loop at [1].
int signal_pipe[2] = {-1, -1};

extern "C" void on_end_signal(int)
{
    const char byte = 1;
    [[maybe_unused]] auto n = ::write(signal_pipe[0], &byte, 1);
}

} // namespace

SessionEndSignals::SessionEndSignals()
{
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signal_pipe) != 0) {
        signal_pipe[0] = signal_pipe[1] = -1;
        return;
    }
    // Neither a full pipe nor an empty one may ever block.
    for (int fd : signal_pipe)
        fcntl(fd, F_SETFL, O_NONBLOCK);
    struct sigaction action {};
    action.sa_handler = on_end_signal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int sig : end_signals)
        sigaction(sig, &action, nullptr);
}

SessionEndSignals::~SessionEndSignals()
{
    if (signal_pipe[0] < 0)
        return;
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    for (int sig : end_signals)
        sigaction(sig, &action, nullptr);
    for (int& fd : signal_pipe) {
        ::close(fd);
        fd = -1;
    }
}

int SessionEndSignals::fd() const
{
    return signal_pipe[1];
}

void SessionEndSignals::drain()
{
    char buffer[16];
    while (::read(signal_pipe[1], buffer, sizeof buffer) > 0) {
    }
}
