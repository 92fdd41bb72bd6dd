#include "common/replace_file.h"

#include "common/gbk.h"
#include "common/wide_text_win.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <stdexcept>

namespace {

std::runtime_error failure(const std::string& path, DWORD code)
{
    return std::runtime_error("Cannot write the file \"" + path + "\" : " + system_text(code));
}

// 0 when all of `bytes` went to `file`, else the error.
DWORD write_all(HANDLE file, std::string_view bytes)
{
    while (!bytes.empty()) {
        const DWORD chunk = DWORD(std::min<std::size_t>(bytes.size(), 1u << 30));
        DWORD written = 0;
        if (!WriteFile(file, bytes.data(), chunk, &written, nullptr))
            return GetLastError();
        if (written == 0)
            return ERROR_WRITE_FAULT;
        bytes.remove_prefix(written);
    }
    return 0;
}

} // namespace

bool other_process_running(unsigned long process)
{
    if (process == 0 || process > MAXDWORD || DWORD(process) == GetCurrentProcessId())
        return false;
    const HANDLE handle = OpenProcess(SYNCHRONIZE, FALSE, DWORD(process));
    // No such process; a process the user may not open runs all the same.
    if (!handle)
        return GetLastError() != ERROR_INVALID_PARAMETER;
    const bool running = WaitForSingleObject(handle, 0) == WAIT_TIMEOUT;
    CloseHandle(handle);
    return running;
}

namespace {

// A new temporary file beside `target`, open for writing, and its name.
HANDLE open_temporary(const std::string& path, std::filesystem::path& temporary)
{
    const std::filesystem::path target = path_from_utf8(path);
    const std::u8string name8 = target.filename().u8string();
    const std::string name(name8.begin(), name8.end());
    remove_left_temporaries(path);

    // CREATE_NEW creates the file or fails, even where a link or a folder
    // stands at that name; another name is then tried.
    HANDLE file = INVALID_HANDLE_VALUE;
    for (unsigned attempt = 0; file == INVALID_HANDLE_VALUE && attempt < 100; ++attempt) {
        const auto now = unsigned(std::chrono::steady_clock::now().time_since_epoch().count());
        temporary = target.parent_path()
                    / path_from_utf8(temporary_file_name(name, GetCurrentProcessId(), now + attempt * 0x9E3779B9u));
        file = CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        const DWORD error = GetLastError();
        if (file == INVALID_HANDLE_VALUE && error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS)
            throw failure(path, error);
    }
    if (file == INVALID_HANDLE_VALUE)
        throw failure(path, ERROR_FILE_EXISTS);
    return file;
}

} // namespace

std::string create_temporary_file(const std::string& path, unsigned)
{
    std::filesystem::path temporary;
    CloseHandle(open_temporary(path, temporary));
    const std::u8string name = temporary.u8string();
    return std::string(name.begin(), name.end());
}

void replace_file(const std::string& path, std::string_view bytes, unsigned)
{
    const std::filesystem::path target = path_from_utf8(path);
    std::filesystem::path temporary;
    const HANDLE file = open_temporary(path, temporary);

    DWORD error = write_all(file, bytes);
    if (error == 0 && !FlushFileBuffers(file))
        error = GetLastError();
    if (!CloseHandle(file) && error == 0)
        error = GetLastError();
    // Write-through: the call returns once the rename is on the disk.
    if (error == 0
        && !MoveFileExW(temporary.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        error = GetLastError();
    if (error != 0) {
        DeleteFileW(temporary.c_str());
        throw failure(path, error);
    }
}
