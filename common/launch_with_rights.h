#pragma once
// Starting a program with the rights it needs, and what that choice depends
// on: the system's generation and the user's membership of the administrators;
// the system's message box it shows. The generation of a version record is in
// common/os_generation.h, the language file's texts in common/language_text.h.

#include <string>

// The platform's window handle (HWND on Windows); nullptr for none.
using NativeWindow = void*;

// The Windows generation: "osNT3", "osNT4", "os2K", "osXP", "os95",
// "os95OSR2", "os98", "os98SE", "osME", or "osUnknown" for every other system,
// which stands for a current one whose elevation is asked for.
// Linux: always "osUnknown".
std::string os_version_name();

// True when the calling thread's access token (the process's when the thread
// has none) lists the built-in Administrators group; false when the token
// cannot be read. Linux: the effective user is root.
bool is_admin_user();

// Starts `program_path` with `parameters` and returns without waiting for it.
// Windows: on "osUnknown" it asks for elevation ("runas"); an administrator on
// an older system starts it plainly, and anyone else is first told so by the
// language file's box (see read_language_text) and then asked for elevation.
// A failed elevated start throws std::runtime_error with the system's text
// and code; a failed plain start goes unreported.
// Linux: no rights are ever needed; the program runs detached in a session of
// its own, never through a shell; `folder`, `owner` and `generation` do not
// matter. Empty `parameters` pass no argument, others pass one. A program that
// cannot be started throws std::runtime_error naming it and the reason: the
// system's text, after a Chinese sentence where that text is not Chinese.
void launch_with_rights(const std::string& folder, NativeWindow owner, const std::string& program_path,
                        const std::string& parameters, const std::string& generation);

enum class MessageIcon { information, error };

// A message box of the system, without owner, that needs no window toolkit.
// Linux has no such box: the caption and text go to standard error.
void show_system_message(const std::string& text, const std::string& caption, MessageIcon icon);
