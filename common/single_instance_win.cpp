#include "common/single_instance.h"

#include <windows.h>

// The mutex exists while any copy holds a handle on it.
struct SingleInstanceMark::Hold {
    HANDLE handle;
    ~Hold() { CloseHandle(handle); }
};

SingleInstanceMark::SingleInstanceMark(const std::string& name)
{
    // A name without a "Global\" prefix lives in the session namespace.
    const std::wstring wide(name.begin(), name.end());
    const HANDLE handle = CreateMutexW(nullptr, FALSE, wide.c_str());
    if (handle == nullptr)
        return;
    if (GetLastError() == ERROR_ALREADY_EXISTS)
        claimed_ = false;
    hold_ = std::make_unique<Hold>(handle);
}

SingleInstanceMark::~SingleInstanceMark() = default;
