// Writes the text on the Windows clipboard to standard output as UTF-8, so
// that a test script can read what a program copied (a message box copies its
// title, text and buttons on Ctrl+C). Ends with 1 when no text is there.
#include <windows.h>

#include <cstdio>
#include <string>

int main()
{
    if (!OpenClipboard(nullptr))
        return 1;
    std::string text;
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        if (const auto* wide = static_cast<const wchar_t*>(GlobalLock(data))) {
            const int size = WideCharToMultiByte(CP_UTF8, 0, wide, -1, nullptr, 0, nullptr, nullptr);
            if (size > 1) {
                text.resize(size - 1);
                WideCharToMultiByte(CP_UTF8, 0, wide, -1, text.data(), size, nullptr, nullptr);
            }
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    std::fwrite(text.data(), 1, text.size(), stdout);
    return text.empty() ? 1 : 0;
}
