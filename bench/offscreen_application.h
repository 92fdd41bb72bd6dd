#pragma once
// What every benchmark over the widgets does before it creates its QApplication.

// Chooses Qt's offscreen platform and keeps its notice that it cannot raise a
// window, which it prints at every show, out of the benchmark's output; every
// other message goes on to Qt's own handler.
void use_offscreen_platform();
