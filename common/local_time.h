#pragma once
// The local calendar time, read the way each platform's C library offers it
// safely (the C++20 time-zone database is not available with every standard
// library we build with).

#include <ctime>

// `when` broken down in the local time zone.
std::tm local_time(std::time_t when);
