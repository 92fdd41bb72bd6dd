#include "common/gbk.h"

#include <algorithm>
#include <stdexcept>

#ifdef _WIN32
#include <windows.h>
#else
#include <cerrno>
#include <iconv.h>
#endif

namespace {

bool is_ascii(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

#ifdef _WIN32

std::string convert(std::string_view text, UINT from, UINT to)
{
    if (text.empty())
        return {};
    int wide_length = MultiByteToWideChar(from, 0, text.data(), int(text.size()), nullptr, 0);
    std::wstring wide(std::size_t(wide_length), L'\0');
    MultiByteToWideChar(from, 0, text.data(), int(text.size()), wide.data(), wide_length);
    int length = WideCharToMultiByte(to, 0, wide.data(), wide_length, nullptr, 0, nullptr, nullptr);
    std::string result(std::size_t(length), '\0');
    WideCharToMultiByte(to, 0, wide.data(), wide_length, result.data(), length, nullptr, nullptr);
    return result;
}

#else

// Length of the UTF-8 sequence that starts with this byte, 1 for a byte that starts none.
std::size_t utf8_sequence_length(unsigned char lead)
{
    if (lead >= 0xF0 && lead <= 0xF4)
        return 4;
    if (lead >= 0xE0)
        return lead <= 0xEF ? 3 : 1;
    if (lead >= 0xC2)
        return 2;
    return 1;
}

// Converts with iconv, putting replacement in place of whatever cannot be converted.
std::string convert(std::string_view text, const char* to, const char* from, std::string_view replacement,
                    bool from_utf8)
{
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1))
        throw std::runtime_error(std::string("Text conversion from ") + from + " to " + to + " is not available");

    std::string result(text.size() * 2 + 8, '\0');
    char* in = const_cast<char*>(text.data());
    std::size_t in_left = text.size();
    std::size_t used = 0;
    while (in_left > 0) {
        char* out = result.data() + used;
        std::size_t out_left = result.size() - used;
        std::size_t rc = iconv(cd, &in, &in_left, &out, &out_left);
        used = result.size() - out_left;
        if (rc != std::size_t(-1))
            break;
        if (errno == E2BIG) {
            result.resize(result.size() * 2);
            continue;
        }
        // EILSEQ (invalid or unmappable) or EINVAL (cut short at the end): skip one character.
        std::size_t skip = from_utf8 ? std::min(in_left, utf8_sequence_length(static_cast<unsigned char>(*in))) : 1;
        if (errno == EINVAL)
            skip = in_left;
        in += skip;
        in_left -= skip;
        if (result.size() - used < replacement.size())
            result.resize(result.size() * 2 + replacement.size());
        result.replace(used, replacement.size(), replacement);
        used += replacement.size();
    }
    iconv_close(cd);
    result.resize(used);
    return result;
}

#endif

}  // namespace

std::string utf8_to_gbk(std::string_view text)
{
    if (is_ascii(text))
        return std::string(text);
#ifdef _WIN32
    return convert(text, CP_UTF8, 936);
#else
    return convert(text, "GBK", "UTF-8", "?", true);
#endif
}

std::string gbk_to_utf8(std::string_view bytes)
{
    if (is_ascii(bytes))
        return std::string(bytes);
#ifdef _WIN32
    return convert(bytes, 936, CP_UTF8);
#else
    return convert(bytes, "UTF-8", "GBK", "\xEF\xBF\xBD", false);
#endif
}

std::filesystem::path path_from_utf8(std::string_view text)
{
    return std::filesystem::path(std::u8string(text.begin(), text.end()));
}
