#include "common/registry_win.h"

#include "common/wide_text_win.h"

namespace {

// Closes the key when the scope ends.
struct OpenKey {
    HKEY handle = nullptr;
    ~OpenKey()
    {
        if (handle)
            RegCloseKey(handle);
    }
};

bool open_key(HKEY root, const std::string& key, OpenKey& open)
{
    return RegOpenKeyExW(root, wide_of(key).c_str(), 0, KEY_ALL_ACCESS, &open.handle) == ERROR_SUCCESS;
}

} // namespace

std::optional<std::string> registry_string_of(HKEY key, const std::string& name)
{
    const std::wstring value_name = wide_of(name);
    DWORD type = 0;
    DWORD bytes = 0;
    if (RegQueryValueExW(key, value_name.c_str(), nullptr, &type, nullptr, &bytes) != ERROR_SUCCESS
        || (type != REG_SZ && type != REG_EXPAND_SZ))
        return std::nullopt;
    std::wstring text(bytes / sizeof(wchar_t) + 1, L'\0');
    bytes = DWORD(text.size() * sizeof(wchar_t));
    if (RegQueryValueExW(key, value_name.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(text.data()), &bytes)
        != ERROR_SUCCESS)
        return std::nullopt;
    // Stored strings may or may not end in NULs of their own.
    text.resize(bytes / sizeof(wchar_t));
    while (!text.empty() && text.back() == L'\0')
        text.pop_back();
    return utf8_of(text);
}

bool delete_registry_value(HKEY root, const std::string& key, const std::string& name)
{
    OpenKey open;
    if (!open_key(root, key, open))
        return true;
    const std::wstring value_name = wide_of(name);
    if (RegQueryValueExW(open.handle, value_name.c_str(), nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS)
        return true;
    return RegDeleteValueW(open.handle, value_name.c_str()) == ERROR_SUCCESS;
}

std::string read_registry_string(HKEY root, const std::string& key, const std::string& name)
{
    OpenKey open;
    if (!open_key(root, key, open))
        return {};
    return registry_string_of(open.handle, name).value_or(std::string());
}

bool write_registry_string(HKEY root, const std::string& key, const std::string& name, const std::string& data)
{
    OpenKey open;
    if (RegCreateKeyExW(root, wide_of(key).c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &open.handle, nullptr)
        != ERROR_SUCCESS)
        return true;
    const std::wstring text = wide_of(data);
    const DWORD bytes = DWORD((text.size() + 1) * sizeof(wchar_t));
    return RegSetValueExW(open.handle, wide_of(name).c_str(), 0, REG_SZ,
                          reinterpret_cast<const BYTE*>(text.c_str()), bytes)
           == ERROR_SUCCESS;
}
