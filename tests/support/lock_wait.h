#pragma once
// How long the code under test waits for another program's lock in tests that
// hold a lock on the data file on purpose. Each statement that meets the lock
// fails only after the wait, so the program's own wait (default_lock_wait)
// would make such a test wait it out many times.

inline constexpr int test_lock_wait = 100;  // milliseconds
