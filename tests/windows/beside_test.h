#pragma once
// Files of the Windows tests named by wide paths, so that folder names outside
// the ANSI code page survive, and the programs built beside the test.

#include <windows.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

// The program `file_name` in this test executable's own folder.
inline std::filesystem::path program_beside_test(const wchar_t* file_name)
{
    wchar_t own[MAX_PATH];
    const DWORD length = GetModuleFileNameW(nullptr, own, MAX_PATH);
    return std::filesystem::path(std::wstring(own, length)).replace_filename(file_name);
}

inline std::string bytes_of(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

inline void write_bytes_to(const std::filesystem::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

// The bytes of the file another process puts at `path` whole (written under
// another name, then renamed): waits until they can be read, at most 30
// seconds; empty when they never could. Right after the rename the file may
// still be held by the process that moved it.
inline std::string bytes_once_there(const std::filesystem::path& path)
{
    const ULONGLONG deadline = GetTickCount64() + 30000;
    std::string bytes;
    while ((bytes = bytes_of(path)).empty() && GetTickCount64() < deadline)
        Sleep(10);
    return bytes;
}
