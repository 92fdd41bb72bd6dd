#pragma once
// A window shown modally whose memory goes back to the system once it closes.

#include "common/release_free_memory.h"

#include <QWidget>

#include <utility>

// Makes a `Window` from `args` and `parent`, shows it modally, destroys it
// once it has closed, however it closed, and hands the memory it took back
// to the system: a window that read a large file (the managers' trees and
// days) would otherwise leave the program that much larger for the rest of
// its run.
template <typename Window, typename... Args>
void show_modal_then_release(QWidget* parent, Args&&... args)
{
    {
        Window window(std::forward<Args>(args)..., parent);
        window.exec();
    }
    release_free_memory();
}
