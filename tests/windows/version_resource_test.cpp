// The Windows programs' own resources, read back as Windows reads them: the
// version information (file and product version, product name, the Chinese
// file description), the icon and the application manifest.

#include "common/program_files.h"
#include "common/wide_text_win.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

namespace {

struct ProgramResources {
    const char* file;
    const wchar_t* description;
};

// The version as project(Kelvara VERSION ...) gives it.
std::wstring version_text()
{
    return std::to_wstring(KELVARA_VERSION_MAJOR) + L"." + std::to_wstring(KELVARA_VERSION_MINOR) + L"."
        + std::to_wstring(KELVARA_VERSION_PATCH);
}

std::wstring string_value(const std::vector<char>& block, const wchar_t* name)
{
    void* value = nullptr;
    UINT length = 0;
    const std::wstring path = std::wstring(L"\\StringFileInfo\\080404b0\\") + name;
    if (!VerQueryValueW(block.data(), path.c_str(), &value, &length) || length == 0)
        return L"(none)";
    return std::wstring(static_cast<const wchar_t*>(value));
}

class ProgramResourcesTest : public testing::TestWithParam<ProgramResources> {};

TEST_P(ProgramResourcesTest, VersionIconAndManifestReadBack)
{
    const std::wstring path = wide_of(own_program_folder() + GetParam().file);
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(path.c_str(), &ignored);
    ASSERT_NE(size, 0u) << "no version information: " << system_text(GetLastError());
    std::vector<char> block(size);
    ASSERT_TRUE(GetFileVersionInfoW(path.c_str(), 0, size, block.data()));

    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueW(block.data(), L"\\", reinterpret_cast<void**>(&fixed), &length));
    EXPECT_EQ(fixed->dwSignature, 0xFEEF04BDu);
    EXPECT_EQ(fixed->dwFileVersionMS, DWORD(KELVARA_VERSION_MAJOR << 16 | KELVARA_VERSION_MINOR));
    EXPECT_EQ(fixed->dwFileVersionLS, DWORD(KELVARA_VERSION_PATCH << 16));
    EXPECT_EQ(fixed->dwProductVersionMS, fixed->dwFileVersionMS);
    EXPECT_EQ(fixed->dwProductVersionLS, fixed->dwFileVersionLS);
    EXPECT_EQ(string_value(block, L"ProductName"), L"Kelvara");
    EXPECT_EQ(string_value(block, L"ProductVersion"), version_text());
    EXPECT_EQ(string_value(block, L"FileVersion"), version_text());
    EXPECT_EQ(string_value(block, L"FileDescription"), GetParam().description);
    EXPECT_EQ(string_value(block, L"OriginalFilename"), wide_of(GetParam().file));

    const HMODULE module = LoadLibraryExW(path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    ASSERT_NE(module, nullptr) << system_text(GetLastError());
    // The icon group and the largest picture in it.
    const HRSRC group = FindResourceW(module, MAKEINTRESOURCEW(1), reinterpret_cast<LPCWSTR>(RT_GROUP_ICON));
    EXPECT_NE(group, nullptr) << "no icon";
    if (group) {
        void* directory = LockResource(LoadResource(module, group));
        ASSERT_NE(directory, nullptr);
        const int id = LookupIconIdFromDirectoryEx(static_cast<PBYTE>(directory), TRUE, 256, 256, LR_DEFAULTCOLOR);
        EXPECT_NE(FindResourceW(module, MAKEINTRESOURCEW(id), reinterpret_cast<LPCWSTR>(RT_ICON)), nullptr);
        const HICON small = static_cast<HICON>(LoadImageW(module, MAKEINTRESOURCEW(1), IMAGE_ICON, 16, 16, 0));
        EXPECT_NE(small, nullptr) << "the 16-pixel icon does not load";
        if (small)
            DestroyIcon(small);
    }
    const HRSRC manifest = FindResourceW(module, MAKEINTRESOURCEW(1), reinterpret_cast<LPCWSTR>(RT_MANIFEST));
    EXPECT_NE(manifest, nullptr) << "no manifest";
    if (manifest) {
        const char* text = static_cast<const char*>(LockResource(LoadResource(module, manifest)));
        const std::string xml(text, SizeofResource(module, manifest));
        EXPECT_NE(xml.find("level=\"asInvoker\""), std::string::npos);
        EXPECT_NE(xml.find("{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"), std::string::npos);
        EXPECT_NE(xml.find(">PerMonitorV2<"), std::string::npos);
    }
    FreeLibrary(module);
}

const ProgramResources programs[] = {
    {"grv_reg.exe", L"Kelvara 桌面快捷方式与开机启动设置"},
#ifdef KELVARA_HAS_PROGRAM
    {"Kelvara.exe", L"Kelvara 日历与每日计划"},
#endif
};

INSTANTIATE_TEST_SUITE_P(Programs, ProgramResourcesTest, testing::ValuesIn(programs),
                         [](const testing::TestParamInfo<ProgramResources>& info) {
                             std::string name = info.param.file;
                             return name.substr(0, name.find('.'));
                         });

} // namespace
