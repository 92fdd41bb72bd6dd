#include "common/launch_with_rights_win.h"

#include "common/language_text.h"
#include "common/os_generation.h"
#include "common/wide_text_win.h"

#include <stdexcept>

namespace {

// The system's text for an error code, with the code.
std::runtime_error system_failure(DWORD code)
{
    return std::runtime_error("系统错误，代码：" + std::to_string(code) + "。\n" + system_text(code));
}

// ShellExecuteEx with "runas": the system asks the user for elevation.
void start_elevated(const LaunchCalls& calls, NativeWindow owner, const std::wstring& file,
                    const std::wstring& parameters)
{
    SHELLEXECUTEINFOW info {};
    info.cbSize = sizeof info;
    info.fMask = SEE_MASK_FLAG_DDEWAIT | SEE_MASK_FLAG_NO_UI;
    info.hwnd = static_cast<HWND>(owner);
    info.lpVerb = L"runas";
    info.lpFile = file.c_str();
    info.lpParameters = parameters.c_str();
    info.lpDirectory = nullptr;
    info.nShow = SW_SHOWNORMAL;
    if (!calls.shell_execute_ex(&info))
        throw system_failure(GetLastError());
}

} // namespace

LaunchCalls system_launch_calls()
{
    return LaunchCalls {
        [](OSVERSIONINFOW* info) {
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
            return GetVersionExW(info);
#pragma GCC diagnostic pop
        },
        is_admin_user,
        show_system_message,
        ShellExecuteW,
        ShellExecuteExW,
    };
}

std::string os_version_name()
{
    return os_version_name(system_launch_calls());
}

std::string os_version_name(const LaunchCalls& calls)
{
    OSVERSIONINFOW info {};
    info.dwOSVersionInfoSize = sizeof info;
    if (!calls.get_version(&info))
        return "osUnknown";
    return os_generation_name(info.dwPlatformId, info.dwMajorVersion, info.dwMinorVersion,
                              utf8_of(info.szCSDVersion));
}

bool is_admin_user()
{
    HANDLE token = nullptr;
    if (!OpenThreadToken(GetCurrentThread(), TOKEN_QUERY, TRUE, &token)) {
        if (GetLastError() != ERROR_NO_TOKEN || !OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token))
            return false;
    }
    // The group list must fit 1024 bytes; a longer one counts as no answer.
    alignas(TOKEN_GROUPS) unsigned char buffer[1024];
    DWORD used = 0;
    const BOOL read = GetTokenInformation(token, TokenGroups, buffer, sizeof buffer, &used);
    CloseHandle(token);
    if (!read)
        return false;

    SID_IDENTIFIER_AUTHORITY nt_authority = SECURITY_NT_AUTHORITY;
    PSID administrators = nullptr;
    if (!AllocateAndInitializeSid(&nt_authority, 2, SECURITY_BUILTIN_DOMAIN_RID, DOMAIN_ALIAS_RID_ADMINS,
                                  0, 0, 0, 0, 0, 0, &administrators))
        return false;
    const auto* groups = reinterpret_cast<const TOKEN_GROUPS*>(buffer);
    bool found = false;
    for (DWORD i = 0; i < groups->GroupCount && !found; ++i)
        found = EqualSid(groups->Groups[i].Sid, administrators);
    FreeSid(administrators);
    return found;
}

void show_system_message(const std::string& text, const std::string& caption, MessageIcon icon)
{
    const UINT style = icon == MessageIcon::error ? MB_ICONERROR : MB_ICONINFORMATION;
    MessageBoxW(nullptr, wide_of(text).c_str(), wide_of(caption).c_str(), MB_OK | style);
}

void launch_with_rights(const std::string& folder, NativeWindow owner, const std::string& program_path,
                        const std::string& parameters, const std::string& generation)
{
    launch_with_rights(system_launch_calls(), folder, owner, program_path, parameters, generation);
}

void launch_with_rights(const LaunchCalls& calls, const std::string& folder, NativeWindow owner,
                        const std::string& program_path, const std::string& parameters,
                        const std::string& generation)
{
    // Empty parameters still become a pair of quotes, which the helper ignores.
    const std::wstring file = L"\"" + wide_of(program_path) + L"\"";
    const std::wstring quoted_parameters = L"\"" + wide_of(parameters) + L"\"";
    if (generation == "osUnknown") {
        start_elevated(calls, owner, file, quoted_parameters);
        return;
    }
    if (calls.is_admin()) {
        calls.shell_execute(static_cast<HWND>(owner), L"open", file.c_str(), quoted_parameters.c_str(), nullptr,
                            SW_SHOW);
        return;
    }
    const std::string caption = read_language_text(folder, "trelvane_messagebox", "message_caption_alter");
    const std::string message = read_language_text(folder, "trelvane_messagebox", "message_accountchoose");
    calls.show_message(message, caption, MessageIcon::information);
    start_elevated(calls, owner, file, quoted_parameters);
}
