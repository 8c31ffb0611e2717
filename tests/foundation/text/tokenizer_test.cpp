/*
 * Checks how a StringTokenizer cuts text, by comparing whole token lists and by mixing calls that
 * look ahead, count and consume. drain empties a tokenizer through the hasMoreTokens and nextToken
 * loop, and expectExhausted then pins what the three calls answer at the end. The later tests
 * cover state kept between calls: the position, the cached look-ahead and the delimiter set in
 * force.
 */
#include "foundation/text/tokenizer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/error/exception.h"

namespace {

using kes::StringTokenizer;

std::vector<std::string> drain(StringTokenizer& tokens) {
    std::vector<std::string> out;
    while (tokens.hasMoreTokens()) out.emplace_back(tokens.nextToken().view());
    return out;
}

// The exception must carry both the code and the exact text, and a nextToken that returns normally
// is reported as a failure instead of passing unnoticed.
void expectExhausted(StringTokenizer& tokens) {
    EXPECT_FALSE(tokens.hasMoreTokens());
    EXPECT_EQ(tokens.countTokens(), 0);
    try {
        tokens.nextToken();
        ADD_FAILURE() << "a token past the end";
    } catch (const kes::Exception& e) {
        EXPECT_EQ(e.getCode(), kes::ERROR_INVALID_STATE);
        EXPECT_EQ(e.getMessage().view(), "[0xF] No more tokens");
    }
}

TEST(StringTokenizer, SplitsAtDelimiterSets) {
    struct Case {
        const char* text;
        const char* delimiters;
        bool returnDelimiters;
        std::vector<std::string> tokens;
    };
    const std::vector<Case> cases = {
        {"a  b c", " ", false, {"a", "b", "c"}},
        {"a  b c", " ", true, {"a", " ", " ", "b", " ", "c"}},
        {"  lead and trail  ", " ", false, {"lead", "and", "trail"}},
        {"x,y;;z", ",;", true, {"x", ",", "y", ";", ";", "z"}},
        {" ", " ", false, {}},
        {" ", " ", true, {" "}},
        {"", " ", true, {}},
        {"whole text", nullptr, false, {"whole text"}},
        {nullptr, " ", false, {}},
        {"\xE9t\xE9", "\xE9", false, {"t"}},  // delimiters above 0x7F are negative bytes
    };
    for (const Case& c : cases) {
        StringTokenizer tokens(c.text, c.delimiters, c.returnDelimiters);
        // Counts before draining, because the count is of the tokens that remain.
        EXPECT_EQ(tokens.countTokens(), static_cast<int32_t>(c.tokens.size())) << c.text;
        EXPECT_EQ(drain(tokens), c.tokens) << (c.text ? c.text : "null");
        expectExhausted(tokens);
    }
}

TEST(StringTokenizer, DefaultDelimitersAreTheBlanks) {
    // Five blanks make four gaps: \r\f in a row yields no empty token between z and w.
    StringTokenizer tokens("x\ty\nz\r\fw v");
    EXPECT_EQ(drain(tokens), (std::vector<std::string>{"x", "y", "z", "w", "v"}));
    StringTokenizer fromString(kes::String("\t p q "));
    EXPECT_EQ(drain(fromString), (std::vector<std::string>{"p", "q"}));
}

TEST(StringTokenizer, ReturnedDelimiterAtTheEndIsTheLastToken) {
    StringTokenizer tokens("a,", ",", true);
    EXPECT_EQ(tokens.countTokens(), 2);
    EXPECT_EQ(tokens.nextToken().view(), "a");
    EXPECT_EQ(tokens.nextToken().view(), ",");
    expectExhausted(tokens);
}

TEST(StringTokenizer, CountingAndLookingAheadMoveNothing) {
    StringTokenizer tokens("one two three");
    EXPECT_TRUE(tokens.hasMoreTokens());
    EXPECT_TRUE(tokens.hasMoreTokens());
    EXPECT_EQ(tokens.countTokens(), 3);
    EXPECT_EQ(tokens.nextToken().view(), "one");
    EXPECT_EQ(tokens.countTokens(), 2);
    EXPECT_EQ(tokens.nextToken().view(), "two");
    EXPECT_EQ(tokens.nextToken().view(), "three");
    expectExhausted(tokens);
}

TEST(StringTokenizer, NewDelimitersDropTheCachedLookAhead) {
    StringTokenizer tokens("a b,c d");
    ASSERT_TRUE(tokens.hasMoreTokens());  // caches the end of "a"
    // A stale end would give "a" here. The set passed to nextToken stays in force: with " " the
    // ',' is ordinary text in ",c", and the plain call after it still splits at the blank.
    EXPECT_EQ(tokens.nextToken(",").view(), "a b");
    EXPECT_EQ(tokens.nextToken(kes::String(" ")).view(), ",c");
    EXPECT_EQ(tokens.nextToken().view(), "d");
    tokens.reset("p-q", "-", true);
    EXPECT_EQ(drain(tokens), (std::vector<std::string>{"p", "-", "q"}));
}

TEST(StringTokenizer, FailedNextTokenKeepsThePosition) {
    StringTokenizer tokens("a;", ";", false);
    EXPECT_EQ(tokens.nextToken().view(), "a");
    EXPECT_THROW(tokens.nextToken(), kes::Exception);
    // The position is still before the ';' at index 1. Had the failed call skipped it, nothing
    // would be left to return.
    tokens.setDelimiters("");
    EXPECT_EQ(tokens.nextToken().view(), ";");
}

}  // namespace
