// Preloaded (LD_PRELOAD) into a program the start-up benchmark times, and built
// only for it: notes the moment the program first puts its window's pixels on
// the X server. Qt's xcb backend flushes its backing store with
// xcb_shm_put_image when shared memory works (always with a local Xvfb) and
// with xcb_put_image (through xcb_image_put) otherwise; the first call of
// either is the end of the first frame, because Qt paints the whole window into
// its backing store before it flushes any of it.
//
// Under Wine, whose X11 driver puts a window's pixels on the server with
// XShmPutImage (or XPutImage without shared memory) once the Windows program
// has painted them into the window, the first call of either for a window is
// the first frame in the same way. Wine also puts the cursor's and the icons'
// small pictures (up to 48 x 48) on the server that way; those do not count.
//
// The shim reads variables of its own, never the program's:
//   FIRST_PAINT_PROGRAM  when set, the shim acts only in the process whose
//                      command line holds this text: Wine's own processes
//                      (its services, the desktop) inherit the preload too;
//   FIRST_PAINT_FD     descriptor to write the CLOCK_MONOTONIC time of the
//                      first flush to, in nanoseconds, as one decimal line;
//   FIRST_PAINT_HOLD   when set, the program stops once that flush has gone
//                      out, so the peak memory and CPU time the harness reads
//                      after killing it are those up to the first paint, and
//                      a screenshot shows the first frame; a program held
//                      there ends with its parent, should the harness end
//                      without killing it;
//   FIRST_PAINT_TRACE  when set, every flush is written to standard error
//                      with its rectangle (to check that the first one is
//                      the whole window).

#include <dlfcn.h>
#include <signal.h>
#include <sys/prctl.h>
#include <time.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

// The calls' signatures as libxcb and Xlib declare them; no X header is needed.
extern "C" {
struct xcb_connection_t;
struct xcb_void_cookie_t {
    unsigned int sequence;
};
struct _XDisplay;
struct _XGC;
struct _XImage;
}

namespace {

bool first_reported = false;

// False in a process the shim is not meant for (FIRST_PAINT_PROGRAM).
bool watched_process()
{
    static const bool watched = [] {
        const char* program = std::getenv("FIRST_PAINT_PROGRAM");
        if (!program)
            return true;
        std::string command_line;
        if (std::FILE* file = std::fopen("/proc/self/cmdline", "rb")) {
            char buffer[4096];
            std::size_t length = 0;
            while ((length = std::fread(buffer, 1, sizeof buffer, file)) > 0)
                command_line.append(buffer, length);
            std::fclose(file);
        }
        return command_line.find(program) != std::string::npos;
    }();
    return watched;
}

// True for the first flush (after its time was written).
bool note_flush(const char* call, int x, int y, int width, int height)
{
    if (!watched_process())
        return false;
    if (std::getenv("FIRST_PAINT_TRACE"))
        std::fprintf(stderr, "first_paint_shim: %s %d,%d %dx%d\n", call, x, y, width, height);
    if (first_reported)
        return false;
    first_reported = true;
    timespec now {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    if (const char* fd_text = std::getenv("FIRST_PAINT_FD")) {
        char line[32];
        const int length = std::snprintf(line, sizeof line, "%lld\n",
                                          static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
        if (write(std::atoi(fd_text), line, std::size_t(length)) != length)
            std::_Exit(125);
    }
    return true;
}

// The library that defines a call. Qt's platform plugin brings the xcb
// libraries in with dlopen and keeps them out of the global scope, where
// RTLD_NEXT would look; they are loaded by the time the first flush comes.
template <typename Function>
Function next_definition(const char* library, const char* name)
{
    void* handle = dlopen(library, RTLD_LAZY | RTLD_NOLOAD);
    void* symbol = handle ? dlsym(handle, name) : dlsym(RTLD_NEXT, name);
    if (!symbol)
        std::_Exit(126);
    return reinterpret_cast<Function>(symbol);
}

// After the first flush has gone out whole to the server (so that a
// screenshot shows it), the program stops when asked to. `flush_call` of
// `library` (xcb_flush, or Xlib's XFlush) sends what the connection holds.
template <typename Connection>
void hold_after_first(Connection* connection, bool first, const char* library, const char* flush_call)
{
    if (!first || !std::getenv("FIRST_PAINT_HOLD"))
        return;
    using Flush = int (*)(Connection*);
    next_definition<Flush>(library, flush_call)(connection);
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() == 1)
        std::_Exit(0);
    for (;;)
        pause();
}

} // namespace

extern "C" xcb_void_cookie_t xcb_shm_put_image(xcb_connection_t* c, uint32_t drawable, uint32_t gc,
                                               uint16_t total_width, uint16_t total_height, uint16_t src_x,
                                               uint16_t src_y, uint16_t src_width, uint16_t src_height,
                                               int16_t dst_x, int16_t dst_y, uint8_t depth, uint8_t format,
                                               uint8_t send_event, uint32_t shmseg, uint32_t offset)
{
    using Call = xcb_void_cookie_t (*)(xcb_connection_t*, uint32_t, uint32_t, uint16_t, uint16_t, uint16_t,
                                       uint16_t, uint16_t, uint16_t, int16_t, int16_t, uint8_t, uint8_t, uint8_t,
                                       uint32_t, uint32_t);
    static const Call real = next_definition<Call>("libxcb-shm.so.0", "xcb_shm_put_image");
    const bool first = note_flush("xcb_shm_put_image", dst_x, dst_y, src_width, src_height);
    const xcb_void_cookie_t cookie = real(c, drawable, gc, total_width, total_height, src_x, src_y, src_width,
                                          src_height, dst_x, dst_y, depth, format, send_event, shmseg, offset);
    hold_after_first(c, first, "libxcb.so.1", "xcb_flush");
    return cookie;
}

extern "C" xcb_void_cookie_t xcb_put_image(xcb_connection_t* c, uint8_t format, uint32_t drawable, uint32_t gc,
                                           uint16_t width, uint16_t height, int16_t dst_x, int16_t dst_y,
                                           uint8_t left_pad, uint8_t depth, uint32_t data_len, const uint8_t* data)
{
    using Call = xcb_void_cookie_t (*)(xcb_connection_t*, uint8_t, uint32_t, uint32_t, uint16_t, uint16_t, int16_t,
                                       int16_t, uint8_t, uint8_t, uint32_t, const uint8_t*);
    static const Call real = next_definition<Call>("libxcb.so.1", "xcb_put_image");
    const bool first = note_flush("xcb_put_image", dst_x, dst_y, width, height);
    const xcb_void_cookie_t cookie =
        real(c, format, drawable, gc, width, height, dst_x, dst_y, left_pad, depth, data_len, data);
    hold_after_first(c, first, "libxcb.so.1", "xcb_flush");
    return cookie;
}

// Xlib's calls, which Wine's X11 driver makes: the same note and hold.
extern "C" int XShmPutImage(_XDisplay* display, unsigned long drawable, _XGC* gc, _XImage* image, int src_x,
                            int src_y, int dst_x, int dst_y, unsigned int width, unsigned int height, int send_event)
{
    using Call = int (*)(_XDisplay*, unsigned long, _XGC*, _XImage*, int, int, int, int, unsigned int, unsigned int,
                         int);
    static const Call real = next_definition<Call>("libXext.so.6", "XShmPutImage");
    const bool first = width * height > 48 * 48 && note_flush("XShmPutImage", dst_x, dst_y, int(width), int(height));
    const int result = real(display, drawable, gc, image, src_x, src_y, dst_x, dst_y, width, height, send_event);
    hold_after_first(display, first, "libX11.so.6", "XFlush");
    return result;
}

extern "C" int XPutImage(_XDisplay* display, unsigned long drawable, _XGC* gc, _XImage* image, int src_x, int src_y,
                         int dst_x, int dst_y, unsigned int width, unsigned int height)
{
    using Call = int (*)(_XDisplay*, unsigned long, _XGC*, _XImage*, int, int, int, int, unsigned int, unsigned int);
    static const Call real = next_definition<Call>("libX11.so.6", "XPutImage");
    const bool first = width * height > 48 * 48 && note_flush("XPutImage", dst_x, dst_y, int(width), int(height));
    const int result = real(display, drawable, gc, image, src_x, src_y, dst_x, dst_y, width, height);
    hold_after_first(display, first, "libX11.so.6", "XFlush");
    return result;
}
