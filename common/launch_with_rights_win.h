#pragma once
// The system calls behind launch_with_rights and os_version_name on Windows,
// gathered in one place so that a test can stand in for them: under Wine the
// user is always an administrator and every elevation is granted, so the
// other branches are reached only through these.

#include "common/launch_with_rights.h"

#include <windows.h>

#include <shellapi.h>

#include <functional>
#include <string>

struct LaunchCalls {
    // GetVersionExW.
    std::function<BOOL(OSVERSIONINFOW*)> get_version;
    // is_admin_user.
    std::function<bool()> is_admin;
    // show_system_message.
    std::function<void(const std::string& text, const std::string& caption, MessageIcon icon)> show_message;
    // ShellExecuteW: owner, verb, file, parameters, folder, show state.
    std::function<HINSTANCE(HWND, const wchar_t*, const wchar_t*, const wchar_t*, const wchar_t*, int)> shell_execute;
    // ShellExecuteExW; on failure the last error tells why.
    std::function<BOOL(SHELLEXECUTEINFOW*)> shell_execute_ex;
};

// The real calls, which the public functions use.
LaunchCalls system_launch_calls();

// os_version_name through `calls`.
std::string os_version_name(const LaunchCalls& calls);

// launch_with_rights through `calls`.
void launch_with_rights(const LaunchCalls& calls, const std::string& folder, NativeWindow owner,
                        const std::string& program_path, const std::string& parameters,
                        const std::string& generation);
