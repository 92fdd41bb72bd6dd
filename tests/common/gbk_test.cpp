#include "common/gbk.h"

#include <gtest/gtest.h>

namespace {

TEST(Gbk, ConvertsBothWaysAndReplacesWhatCannotBeConverted)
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
    };
    for (const Case& c : cases) {
        EXPECT_EQ(utf8_to_gbk(c.utf8), c.gbk) << c.utf8;
        EXPECT_EQ(gbk_to_utf8(c.gbk), c.utf8) << c.utf8;
    }
    EXPECT_EQ(utf8_to_gbk("a😀b"), "a?b");                  // no emoji in GBK
    EXPECT_EQ(utf8_to_gbk("a\xFF" "b\xE4"), "a?b?");        // invalid and cut-short UTF-8
    EXPECT_EQ(gbk_to_utf8("a\x81\x20" "b\xCE"), "a\xEF\xBF\xBD b\xEF\xBF\xBD");
}

}  // namespace
