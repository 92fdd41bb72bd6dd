#include "common/session_end_signals.h"

SessionEndSignals::SessionEndSignals() = default;
SessionEndSignals::~SessionEndSignals() = default;

int SessionEndSignals::fd() const
{
    return -1;
}

void SessionEndSignals::drain()
{
}
