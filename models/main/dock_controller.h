#pragma once
// Docking and auto-hide of the main window. Toolkit-free: the window hands in
// the rectangles a drag proposes, the cursor test and the timer ticks, and
// applies the positions and timer states this reports. Coordinates are screen
// pixels with the top-left corner of the primary screen's work area (the
// screen without its panels or task bar) at (0, 0), so that no panel covers
// the docked window or its strip; without panels it is the whole screen.

#include "models/main/window_placement.h"

// The size of the primary screen's work area.
struct ScreenSize {
    int width = 0;
    int height = 0;
};

// A window rectangle by its four edges (right and bottom exclusive), as the
// moving message of a drag carries it.
struct EdgeRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool operator==(const EdgeRect&) const = default;
};

// The screen edges a window touches.
struct EdgeSet {
    bool left = false;
    bool top = false;
    bool right = false;
    bool bottom = false;

    bool empty() const { return !(left || top || right || bottom); }
    bool operator==(const EdgeSet&) const = default;
};

// A slide of the docked window: in from an edge it touches (shown) or out
// through it (hidden, a 4-pixel strip left on screen), numbered in the order
// left, top, right, bottom.
enum class SlideDir {
    none = 0,
    in_left = 1, in_top = 2, in_right = 3, in_bottom = 4,
    out_left = 5, out_top = 6, out_right = 7, out_bottom = 8,
};

// Whether the cursor counts as on the window at `window_top_left` of
// `width` × `height`: the window under the cursor is the window itself (its
// caption bar or frame), or the cursor lies strictly inside its rectangle.
bool cursor_on_window(ScreenPoint cursor, bool window_under_cursor, ScreenPoint window_top_left,
                      int width, int height);

// The window's place, edges and slides. It keeps the window's position
// itself: the position the window was last given, which the window system
// may report back only some ticks later.
class DockController {
public:
    // A window of `width` × `height` at (0, 0) on a screen of `screen`; it
    // touches no edge until it is first dragged, and both timers are off.
    DockController(ScreenSize screen, int width, int height);

    // The work area's size changed (or is asked for again).
    void set_screen(ScreenSize screen) { screen_ = screen; }

    // The window was placed at `top_left` without a drag (at start-up); the
    // edges it touches are not noted.
    void place(ScreenPoint top_left) { position_ = top_left; }
    // Where the window is to be.
    ScreenPoint position() const { return position_; }

    // One drag step: the proposed rectangle clamped into the screen, which is
    // where the window goes. Notes the edges it touches, switches the cursor
    // watch on when there are any, off otherwise, and ends a running slide.
    EdgeRect winmoving(EdgeRect proposed);

    // One tick of the cursor watch, the cursor at `cursor` and, when
    // `window_under_cursor`, over the window's caption bar or frame: requests,
    // for each touched edge in the order left, top, right, bottom, a slide in
    // when the cursor is on the window and out otherwise; the last request stands.
    // While `in_use` (a menu, dialog or message box of the program is open)
    // nothing slides out: the user works in the window, wherever the cursor is.
    void Timer1Timer(ScreenPoint cursor, bool window_under_cursor, bool in_use = false);

    // Requests slide `dir` and switches the slide timer on.
    void formhide(SlideDir dir);

    // One step of the running slide: the window's new position. The last
    // step sets the slide's end position, switches the slide off and the
    // cursor watch on again.
    ScreenPoint Timer_formhideTimer();

    const EdgeSet& edge_set() const { return edge_set_; }
    // The slide requested last; none before the first.
    SlideDir slide_dir() const { return slide_dir_; }
    // Whether the cursor watch (Timer1) and the slide (Timer_formhide) run.
    bool timer1_on() const { return timer1_on_; }
    bool timer_formhide_on() const { return timer_formhide_on_; }

private:
    ScreenSize screen_;
    int width_;
    int height_;
    ScreenPoint position_;
    EdgeSet edge_set_;
    SlideDir slide_dir_ = SlideDir::none;
    bool timer1_on_ = false;
    bool timer_formhide_on_ = false;
};
