#include "app/session_end.h"

#include <QGuiApplication>
#include <QSessionManager>
#include <QSocketNotifier>

#ifndef _WIN32
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Written by the signal handler, read in the event loop: the only safe way
// out of a signal handler into Qt.
int signal_pipe[2] = {-1, -1};

extern "C" void on_end_signal(int)
{
    const char byte = 1;
    [[maybe_unused]] auto n = ::write(signal_pipe[0], &byte, 1);
}

} // namespace
#endif

SessionEndWatcher::SessionEndWatcher(QObject* parent) : QObject(parent)
{
    if (auto* gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        connect(gui, &QGuiApplication::commitDataRequest, this,
                [this](QSessionManager&) { emit session_ending(); });
    }
#ifndef _WIN32
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signal_pipe) != 0)
        return;
    for (int fd : signal_pipe)
        fcntl(fd, F_SETFL, O_NONBLOCK);
    notifier_ = new QSocketNotifier(signal_pipe[1], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, [this] {
        char buffer[16];
        while (::read(signal_pipe[1], buffer, sizeof buffer) > 0) {
        }
        emit session_ending();
    });
    struct sigaction action {};
    action.sa_handler = on_end_signal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int sig : {SIGTERM, SIGHUP, SIGINT})
        sigaction(sig, &action, nullptr);
#endif
}

SessionEndWatcher::~SessionEndWatcher()
{
#ifndef _WIN32
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    for (int sig : {SIGTERM, SIGHUP, SIGINT})
        sigaction(sig, &action, nullptr);
    delete notifier_;
    notifier_ = nullptr;
    for (int& fd : signal_pipe) {
        if (fd >= 0)
            ::close(fd);
        fd = -1;
    }
#endif
}
