#include "common/single_instance.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// A name of its own, so that a running copy of the program is not disturbed.
constexpr char mark_name[] = "kelvara_single_instance_test";

TEST(SingleInstanceMark, SecondMarkInOneProcessIsRefusedUntilTheFirstEnds)
{
    auto first = std::make_unique<SingleInstanceMark>(mark_name);
    EXPECT_TRUE(first->claimed());
    EXPECT_FALSE(SingleInstanceMark(mark_name).claimed());
    EXPECT_TRUE(SingleInstanceMark("kelvara_another_test_mark").claimed());

    first.reset();
    EXPECT_TRUE(SingleInstanceMark(mark_name).claimed());
}

} // namespace
