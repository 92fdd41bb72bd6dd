#include "common/gbk.h"

#include <gtest/gtest.h>

namespace {

TEST(Gbk, ConvertsBothWays)
{
    struct Case {
        std::string utf8;
        std::string gbk;
    };
    const Case cases[] = {
        {"", ""},
        {"plain ASCII\r\n", "plain ASCII\r\n"},
        {"微软雅黑", "\xCE\xA2\xC8\xED\xD1\xC5\xBA\xDA"},
        {"“Kelvara”已运行！", "\xA1\xB0Kelvara\xA1\xB1\xD2\xD1\xD4\xCB\xD0\xD0\xA3\xA1"},
        {"€", "\x80"},  // the one single-byte character above ASCII
    };
    for (const Case& c : cases) {
        EXPECT_EQ(utf8_to_gbk(c.utf8), c.gbk) << c.utf8;
        EXPECT_EQ(gbk_to_utf8(c.gbk), c.utf8) << c.utf8;
    }
}

// Each invalid byte becomes one "?" and the conversion goes on with the next
// byte; a well-formed character that GBK lacks becomes one "?" as a whole.
TEST(Gbk, ToGbkReplacesInvalidBytesOneByOne)
{
    struct Case {
        std::string utf8;
        std::string gbk;
    };
    const Case cases[] = {
        {"\xE4" "AB end", "?AB end"},                  // a lead byte cut short by ASCII
        {"\xC3" "中x", "?\xD6\xD0x"},                   // ... by another character
        {"中\xE4\xB8", "\xD6\xD0??"},                   // cut short at the end
        {"\xF0\x9F\x98" "文", "???\xCE\xC4"},
        {"a\x80" "b\xBF\xBF", "a?b??"},                // lone continuation bytes
        {"\xC0\xAF" "中", "??\xD6\xD0"},                // overlong forms
        {"\xE0\x80\xAF", "???"},
        {"\xF0\x80\x80\xAF", "????"},
        {"\xED\xA0\x80" "中\xED\xBF\xBF", "???\xD6\xD0???"},  // surrogates
        {"\xF4\x90\x80\x80", "????"},                  // above U+10FFFF
        {"\xFF\xFE" "文", "??\xCE\xC4"},
        {"note_fontname=abc\xE4\r\n[other]\r\n", "note_fontname=abc?\r\n[other]\r\n"},
        {"note_fontname=\xE5\xBE\r\n[other]\r\nx=1", "note_fontname=??\r\n[other]\r\nx=1"},
        {"a😀b中", "a?b\xD6\xD0"},                      // no emoji in GBK
        {"\xF3\xA0\x81\x81" "x", "?x"},                // a tag character, U+E0041
        {"한글中", "??\xD6\xD0"},                        // no Hangul in GBK
    };
    for (const Case& c : cases)
        EXPECT_EQ(utf8_to_gbk(c.utf8), c.gbk) << testing::PrintToString(c.utf8);
}

TEST(Gbk, ToUtf8ReplacesInvalidBytesOneByOne)
{
    const std::string replacement = "\xEF\xBF\xBD";
    struct Case {
        std::string gbk;
        std::string utf8;
    };
    const Case cases[] = {
        {"a\x81\x20" "b", "a" + replacement + " b"},   // a lead byte before ASCII
        {"b\xCE", "b" + replacement},                  // cut short at the end
        {"\x81\x7F\xD6\xD0", replacement + "\x7F中"},    // 7F is no trail byte
        {"\xFF\xD6\xD0", replacement + "中"},
        {"\xCE\xC4\r\n[a]\xFF\r\n", "文\r\n[a]" + replacement + "\r\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(gbk_to_utf8(c.gbk), c.utf8) << testing::PrintToString(c.gbk);
}

}  // namespace
