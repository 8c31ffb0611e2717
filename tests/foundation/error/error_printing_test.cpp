/*
 * Fixes how error codes and step statuses appear in test failure messages: name and number where a
 * name exists, otherwise the bare number.
 */
#include <gtest/gtest.h>

#include "foundation/component/active_component.h"
#include "foundation/error/exception.h"
#include "support/error_code.h"

namespace kes {
namespace {

TEST(ErrorPrinting, CodesAndStatusesPrintTheirNameAndNumber) {
    EXPECT_EQ(::testing::PrintToString(ERROR_INVALID_STATE), "ERROR_INVALID_STATE (15)");
    EXPECT_EQ(::testing::PrintToString(ERROR_NULL_STRING), "ERROR_NULL_STRING (261)");
    EXPECT_EQ(::testing::PrintToString(storeFailure(37)), "37") << "a store's result has no name";
    EXPECT_EQ(::testing::PrintToString(ErrorCode{}), "0") << "no error";

    EXPECT_EQ(::testing::PrintToString(RESULT_MORE_TO_DO), "RESULT_MORE_TO_DO (0)");
    EXPECT_EQ(::testing::PrintToString(RESULT_UNMATCHED_END), "RESULT_UNMATCHED_END (460)");
    // A status made from an error code prints under that code's name, while a store's result stays
    // a number in both types.
    EXPECT_EQ(::testing::PrintToString(failedStep(ERROR_CONNECTION)), "ERROR_CONNECTION (18)");
    EXPECT_EQ(::testing::PrintToString(failedStep(storeFailure(999))), "999");
}

}  // namespace
}  // namespace kes
