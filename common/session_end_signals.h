#pragma once
// The signals that end the process (SIGTERM, SIGHUP, SIGINT), turned into bytes
// on a descriptor an event loop can watch: a signal handler may do nothing
// else safely. Windows sends a program with windows no such signals; its
// session end comes as a window message, which only the windowing side sees.

// Installs the handlers on construction and restores the default ones when
// destroyed; one per process.
class SessionEndSignals {
public:
    SessionEndSignals();
    ~SessionEndSignals();
    SessionEndSignals(const SessionEndSignals&) = delete;
    SessionEndSignals& operator=(const SessionEndSignals&) = delete;

    // The descriptor that turns readable when one of the signals arrived;
    // -1 where the platform has none or it could not be set up.
    int fd() const;
    // Empties the descriptor once it has been seen readable.
    void drain();
};

