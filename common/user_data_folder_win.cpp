#include "common/user_data_folder.h"

#include "common/wide_text_win.h"

#include <objbase.h>
#include <shlobj.h>

#include <string>

std::string user_data_folder()
{
    wchar_t* path = nullptr;
    std::string folder;
    if (SUCCEEDED(SHGetKnownFolderPath(FOLDERID_RoamingAppData, 0, nullptr, &path)) && path && path[0])
        folder = utf8_of(path);
    CoTaskMemFree(path);
    if (folder.empty())
        return {};
    if (folder.back() != '\\' && folder.back() != '/')
        folder += '\\';
    return folder + "Kelvara\\";
}

std::optional<std::string> make_private_folder(const std::string& folder)
{
    // The application data folder already belongs to the user alone; a new
    // folder inherits its permissions.
    const std::wstring wide = wide_of(folder);
    for (std::size_t end = wide.find_first_of(L"\\/", 3);; end = wide.find_first_of(L"\\/", end + 1)) {
        const std::wstring part = wide.substr(0, end);
        if (!part.empty() && !CreateDirectoryW(part.c_str(), nullptr)) {
            const DWORD code = GetLastError();
            if (code != ERROR_ALREADY_EXISTS && code != ERROR_ACCESS_DENIED)
                return system_text(code);
        }
        if (end == std::wstring::npos)
            break;
    }
    const DWORD attributes = GetFileAttributesW(wide.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return system_text(GetLastError());
    if (!(attributes & FILE_ATTRIBUTE_DIRECTORY))
        return system_text(ERROR_DIRECTORY);
    return folder_write_refusal(folder);
}

std::optional<std::string> folder_write_refusal(const std::string& folder)
{
    // Windows answers "may I create a file here" truly only by trying: the
    // access rules of a folder such as Program Files are not in its attributes.
    std::wstring probe = wide_of(folder);
    if (!probe.empty() && probe.back() != L'\\' && probe.back() != L'/')
        probe += L'\\';
    probe += L"kelvara-write-probe-" + std::to_wstring(GetCurrentProcessId()) + L".tmp";
    const HANDLE file = CreateFileW(probe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                    FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return system_text(GetLastError());
    CloseHandle(file);
    return std::nullopt;
}
