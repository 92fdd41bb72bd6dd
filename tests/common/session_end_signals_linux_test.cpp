#include "common/session_end_signals.h"

#include <gtest/gtest.h>

#include <csignal>
#include <poll.h>

namespace {

constexpr int end_signals[] = {SIGTERM, SIGHUP, SIGINT};

bool readable(int fd)
{
    pollfd p {fd, POLLIN, 0};
    return poll(&p, 1, 0) == 1 && (p.revents & POLLIN);
}

bool default_handler(int sig)
{
    struct sigaction current {};
    sigaction(sig, nullptr, &current);
    return current.sa_handler == SIG_DFL;
}

// raise() runs the handler before it returns, so no waiting is needed.
TEST(SessionEndSignals, EachEndSignalTurnsTheDescriptorReadableUntilDrained)
{
    SessionEndSignals watch;
    ASSERT_GE(watch.fd(), 0);
    for (int sig : end_signals) {
        SCOPED_TRACE(sig);
        EXPECT_FALSE(readable(watch.fd()));
        raise(sig);
        raise(sig);
        EXPECT_TRUE(readable(watch.fd()));
        watch.drain();
        EXPECT_FALSE(readable(watch.fd()));
    }
}

TEST(SessionEndSignals, EndRestoresTheDefaultHandlersAndASecondWatchWorks)
{
    {
        SessionEndSignals watch;
        for (int sig : end_signals)
            EXPECT_FALSE(default_handler(sig)) << sig;
    }
    for (int sig : end_signals)
        EXPECT_TRUE(default_handler(sig)) << sig;

    SessionEndSignals again;
    ASSERT_GE(again.fd(), 0);
    raise(SIGTERM);
    EXPECT_TRUE(readable(again.fd()));
}

} // namespace
