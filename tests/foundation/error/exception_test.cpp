/*
 * Pins down how exceptions build their message, collect details, keep a source position and own
 * their cause. The message is put together from code and text, with a replaceable hook asked for
 * wording when no text is given. Other cases check that copies and clones stand alone after their
 * originals are gone, and that throwError accepts nothing but an error code.
 */
#include "foundation/error/exception.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <string_view>

#include "foundation/component/active_component.h"
#include "foundation/text/message_text.h"

namespace {

using kes::Exception;

TEST(Exception, MessageIsHexCodePrefixThenText) {
    struct Case {
        kes::ErrorCode code;
        const char* text;
        std::string_view message;
    };
    // The prefix is upper-case hex without padding, so 15 gives [0xF]. Code 0 gets no prefix at
    // all, and a null or empty text leaves the prefix with its trailing space.
    const Case cases[] = {
        {kes::ErrorCode{}, "abc", "abc"},
        {kes::ERROR_INVALID_STATE, nullptr, "[0xF] "},
        {kes::ERROR_INVALID_STATE, "", "[0xF] "},
        {kes::ERROR_CONNECTION, nullptr, "[0x12] "},
        {kes::ERROR_INDEX_OUT_OF_RANGE, nullptr, "[0x89] "},
        {kes::ERROR_NULL_STRING, nullptr, "[0x105] "},
        {static_cast<kes::ErrorCode>(kes::RESULT_DOCUMENT_FINISHED), "x", "[0x1C4] x"},
        {kes::storeFailure(0xDEADBEEF), "store", "[0xDEADBEEF] store"},
        {kes::ERROR_INVALID_STATE, "DynamicValue: Can't set a reference to itself",
         "[0xF] DynamicValue: Can't set a reference to itself"},
    };
    for (const Case& c : cases) {
        const Exception e(c.code, c.text);
        EXPECT_EQ(e.getMessage().view(), c.message) << kes::codeNumber(c.code);
        EXPECT_EQ(e.getCode(), c.code);
        EXPECT_STREQ(e.what(), e.getMessage().c_str());
    }
    EXPECT_EQ(Exception(kes::ERROR_CONNECTION, kes::String("lost")).getMessage().view(), "[0x12] lost");
    EXPECT_EQ(Exception(kes::ERROR_CONNECTION, kes::String()).getMessage().view(), "[0x12] ");
}

// Newer details go in front, separated by line breaks.
TEST(Exception, DetailGrowsNewestFirst) {
    Exception e(kes::ERROR_INVALID_STATE);
    EXPECT_TRUE(e.getDetail().isEmpty());
    e.addDetail("first");
    e.addDetail("second");
    e.addDetail("third");
    EXPECT_EQ(e.getDetail().view(), "third\nsecond\nfirst");
}

// Only the text is replaced. The prefix is built again from the stored code, so it is neither lost
// nor doubled.
TEST(Exception, SetMessageRebuildsFromCode) {
    Exception e(kes::ERROR_INDEX_OUT_OF_RANGE, "old");
    e.setMessage("new");
    EXPECT_EQ(e.getMessage().view(), "[0x89] new");
    e.setMessage(nullptr);
    EXPECT_EQ(e.getMessage().view(), "[0x89] ");
}

TEST(Exception, SourceIsKeptOnlyWhenGiven) {
    const Exception plain(kes::ERROR_INVALID_STATE);
    EXPECT_TRUE(plain.getSourceFile().isEmpty());
    EXPECT_EQ(plain.getSourceLine(), 0u);
    // The two null arguments are the text and the cause; file and line come last.
    const Exception placed(kes::ERROR_INVALID_STATE, nullptr, nullptr, "reader.cpp", 42);
    EXPECT_EQ(placed.getSourceFile().view(), "reader.cpp");
    EXPECT_EQ(placed.getSourceLine(), 42u);
}

TEST(Exception, CopiesOwnTheirCause) {
    // Created outside the block so that it outlives root and outer. It starts with other content,
    // which the assignment must replace completely.
    auto copy = std::make_unique<Exception>(kes::ErrorCode{}, "placeholder");
    {
        const Exception root(kes::ERROR_INDEX_OUT_OF_RANGE, "root");
        Exception outer(kes::ERROR_INVALID_STATE, "outer", &root, "a.cpp", 7);
        outer.addDetail("more");
        *copy = outer;
        const Exception second(outer);
        ASSERT_NE(second.getCause(), nullptr);
        // Different addresses show that the copy has a cause of its own and does not share the
        // pointer.
        EXPECT_NE(second.getCause(), outer.getCause());
    }
    // Everything the copy holds outlived the originals.
    EXPECT_EQ(copy->getMessage().view(), "[0xF] outer");
    EXPECT_EQ(copy->getDetail().view(), "more");
    EXPECT_EQ(copy->getSourceFile().view(), "a.cpp");
    EXPECT_EQ(copy->getSourceLine(), 7u);
    ASSERT_NE(copy->getCause(), nullptr);
    EXPECT_EQ(copy->getCause()->getMessage().view(), "[0x89] root");
    // The chain ends at root, which was made without a cause.
    EXPECT_EQ(copy->getCause()->getCause(), nullptr);

    // The clone is taken first and its source destroyed next, so the checks below read only what
    // the clone itself owns. The cast proves that the full type was kept behind the base pointer.
    const std::unique_ptr<kes::Throwable> cloned = copy->clone();
    copy.reset();
    ASSERT_NE(dynamic_cast<Exception*>(cloned.get()), nullptr);
    EXPECT_EQ(cloned->getCause()->getCode(), kes::ERROR_INDEX_OUT_OF_RANGE);
}

// An error is raised by its name: a bare number, or a step's status, is no code.
template <class Code>
concept RaisesWith = requires(Code code) { kes::throwError(code); };
// Checked at compile time. Inside a concept a call that does not compile yields false instead of
// an error, which lets the second line demand that such calls are rejected.
static_assert(RaisesWith<kes::ErrorCode>);
static_assert(!RaisesWith<int> && !RaisesWith<uint32_t> && !RaisesWith<kes::StepStatus>);

TEST(Exception, ThrownErrorsAreCaughtAsThrowableAndCarryNoSource) {
    // One raise for each kind of text, a C string and a kes::String; both must behave alike.
    const std::function<void()> raises[] = {
        [] { kes::throwError(kes::ERROR_CONNECTION, "no neighbour"); },
        [] { kes::throwError(kes::ERROR_CONNECTION, kes::String("no neighbour")); },
    };
    for (const auto& raise : raises) {
        try {
            raise();
            // Reached only when raise returns; without it a missing throw would pass unnoticed.
            ADD_FAILURE() << "nothing was thrown";
        } catch (const kes::Throwable& e) {
            EXPECT_NE(dynamic_cast<const Exception*>(&e), nullptr);
            EXPECT_EQ(e.getMessage().view(), "[0x12] no neighbour");
            EXPECT_TRUE(e.getSourceFile().isEmpty());
            EXPECT_EQ(e.getSourceLine(), 0u);
            EXPECT_EQ(e.getCause(), nullptr);
        }
    }
}

// The hook is shared by the whole program, so the test puts the previous one back before it ends.
TEST(Exception, MessageTextHookFillsAnEmptyText) {
    const auto hook = [](uint32_t code, char* buffer, uint32_t capacity, const void*) -> int {
        // Returning 0 means that the hook has no text for this code, which leaves the bare prefix,
        // as for ERROR_CONNECTION below.
        if (code != 15) return 0;
        // The hook receives a buffer that already holds an empty string.
        EXPECT_EQ(capacity, 2047u);
        EXPECT_EQ(buffer[0], '\0');
        std::snprintf(buffer, capacity, "bad state");
        return 1;
    };
    const kes::MessageTextHook previous = kes::setMessageTextHook(hook);
    EXPECT_EQ(Exception(kes::ERROR_INVALID_STATE).getMessage().view(), "[0xF] bad state");
    // A text given by the caller wins over the hook's.
    EXPECT_EQ(Exception(kes::ERROR_INVALID_STATE, "given").getMessage().view(), "[0xF] given");
    EXPECT_EQ(Exception(kes::ERROR_CONNECTION).getMessage().view(), "[0x12] ");
    kes::setMessageTextHook(previous);
    EXPECT_EQ(Exception(kes::ERROR_INVALID_STATE).getMessage().view(), "[0xF] ");
}

}  // namespace
