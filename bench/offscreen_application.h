#pragma once
// How every benchmark over the widgets runs: in a QApplication on Qt's offscreen
// platform.

#include <functional>

// The main of such a benchmark program: Qt's offscreen platform, with its notice
// that it cannot raise a window (printed at every show) kept out of the output,
// a QApplication, then the benchmarks the command line selects. Returns the
// exit status.
int run_offscreen_benchmarks(int argc, char** argv);

// The same set-up around `body` instead of the benchmarks, for a process a
// benchmark starts: returns body's exit status. argc must outlive the call.
int run_offscreen(int& argc, char** argv, const std::function<int()>& body);
