#include "common/gbk_codec.h"

#include <windows.h>

namespace {

constexpr UINT gbk_code_page = 936;

}  // namespace

// The code-page functions keep no state between calls.
struct GbkCodec::Handles {};

GbkCodec::GbkCodec() = default;

GbkCodec::~GbkCodec() = default;

bool GbkCodec::encode(std::string_view character, std::string& out)
{
    wchar_t wide[2];
    const int wide_length =
        MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, character.data(), int(character.size()), wide, 2);
    if (wide_length <= 0)
        return false;
    // No best-fit mapping: a character GBK lacks must not turn into a look-alike.
    char buffer[8];
    BOOL used_default = FALSE;
    const int length = WideCharToMultiByte(gbk_code_page, WC_NO_BEST_FIT_CHARS, wide, wide_length, buffer,
                                           int(sizeof buffer), nullptr, &used_default);
    if (length <= 0 || used_default)
        return false;
    out.append(buffer, std::size_t(length));
    return true;
}

std::size_t GbkCodec::decode(std::string_view bytes, std::string& out)
{
    const std::size_t length = IsDBCSLeadByteEx(gbk_code_page, BYTE(bytes.front())) ? 2 : 1;
    if (bytes.size() < length)
        return 0;
    wchar_t wide[2];
    const int wide_length =
        MultiByteToWideChar(gbk_code_page, MB_ERR_INVALID_CHARS, bytes.data(), int(length), wide, 2);
    if (wide_length <= 0)
        return 0;
    char buffer[8];
    const int utf8_length =
        WideCharToMultiByte(CP_UTF8, 0, wide, wide_length, buffer, int(sizeof buffer), nullptr, nullptr);
    if (utf8_length <= 0)
        return 0;
    out.append(buffer, std::size_t(utf8_length));
    return length;
}
