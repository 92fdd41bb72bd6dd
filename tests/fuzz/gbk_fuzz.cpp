// Any bytes through both GBK conversions: no crash, and
// - UTF-8 to GBK converts unit by unit (a well-formed character, or one invalid
//   byte), each unit becoming its GBK character or one "?";
// - a GBK character decodes back to the very UTF-8 character it came from;
// - GBK to UTF-8 always gives well-formed UTF-8, converts character by
//   character (a byte, or a lead byte with its trail byte), each byte that
//   starts no character becoming U+FFFD with conversion going on at the next
//   byte; valid GBK converts back to the same bytes.

#include "common/gbk.h"
#include "common/text.h"
#include "tests/fuzz/fuzz_check.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

constexpr std::string_view replacement = "\xEF\xBF\xBD";

bool is_utf8(std::string_view text)
{
    while (!text.empty()) {
        const std::size_t length = utf8_sequence_length(text);
        if (length == 0)
            return false;
        text.remove_prefix(length);
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);

    const std::string gbk = utf8_to_gbk(input);
    std::string by_units;
    for (std::string_view rest = input; !rest.empty();) {
        const std::size_t length = utf8_sequence_length(rest);
        const std::string_view unit = rest.substr(0, length == 0 ? 1 : length);
        const std::string unit_gbk = utf8_to_gbk(unit);
        if (length == 0)
            require(unit_gbk == "?", "an invalid byte becomes one \"?\"");
        else if (unit_gbk != "?")
            require(gbk_to_utf8(unit_gbk) == unit, "a GBK character decodes to the character it came from");
        by_units += unit_gbk;
        rest.remove_prefix(unit.size());
    }
    require(gbk == by_units, "UTF-8 to GBK goes unit by unit and resumes after an invalid byte");

    const std::string utf8 = gbk_to_utf8(input);
    require(is_utf8(utf8), "GBK to UTF-8 gives well-formed UTF-8");
    std::string by_characters;
    for (std::size_t at = 0; at < input.size();) {
        const std::string one = gbk_to_utf8(input.substr(at, 1));
        require(!one.empty() && utf8_sequence_length(one) == one.size(), "a byte alone decodes to one character");
        const std::string two = one == replacement ? gbk_to_utf8(input.substr(at, 2)) : std::string();
        const bool pair = at + 1 < input.size() && !two.empty() && two != replacement
                          && utf8_sequence_length(two) == two.size();
        by_characters += pair ? two : one;
        at += pair ? 2 : 1;
    }
    require(utf8 == by_characters, "GBK to UTF-8 goes character by character and resumes after an invalid byte");
    if (utf8.find(replacement) == std::string::npos)
        require(utf8_to_gbk(utf8) == input, "valid GBK converts back to the same bytes");
    return 0;
}
