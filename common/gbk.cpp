#include "common/gbk.h"

#include "common/gbk_codec.h"
#include "common/text.h"

#include <algorithm>

namespace {

bool is_ascii(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

}  // namespace

std::string utf8_to_gbk(std::string_view text)
{
    if (is_ascii(text))
        return std::string(text);
    GbkCodec codec;
    std::string result;
    result.reserve(text.size());
    while (!text.empty()) {
        const std::size_t length = utf8_sequence_length(text);
        if (length == 0) {
            // An invalid byte: the next one may well start a valid character.
            result += '?';
            text.remove_prefix(1);
            continue;
        }
        const std::string_view character = text.substr(0, length);
        if (length == 1)
            result += character;
        else if (!codec.encode(character, result))
            result += '?';
        text.remove_prefix(length);
    }
    return result;
}

std::string gbk_to_utf8(std::string_view bytes)
{
    if (is_ascii(bytes))
        return std::string(bytes);
    GbkCodec codec;
    std::string result;
    result.reserve(bytes.size() * 3 / 2);
    while (!bytes.empty()) {
        std::size_t length = 1;
        if (static_cast<unsigned char>(bytes.front()) < 0x80)
            result += bytes.front();
        else if (std::size_t used = codec.decode(bytes, result))
            length = used;
        else
            result += "\xEF\xBF\xBD";  // U+FFFD, then on with the next byte
        bytes.remove_prefix(length);
    }
    return result;
}

std::filesystem::path path_from_utf8(std::string_view text)
{
    return std::filesystem::path(std::u8string(text.begin(), text.end()));
}
