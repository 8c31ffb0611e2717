/*
 * Checks an identity made of seven texts: how it is stored, compared, matched against patterns and
 * built from different text types. Narrow, wide and string object arguments must end up as equal
 * identities, with null and empty texts counting as the same. Matching works text by text and in
 * one direction, with wildcards read from the pattern alone.
 */
#include "foundation/component/identifier.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>

#include "foundation/text/string.h"
#include "foundation/text/wstring.h"

namespace {

using kes::StaticIdentifier;

// Copies the text into a string so that EXPECT_EQ compares characters; two bare pointers would be
// compared by address. The pointer must not be null, which holds for the getters as they give an
// empty text for a null argument.
std::u16string text(const char16_t* units) { return units; }

StaticIdentifier simpleToGdi() {
    return StaticIdentifier("simpletogdi", "KSSimpleVectToGdi", "1.0", "Quorin",
                            "Sink for rendering KSSimpleVect data to a GdiLayer object", "figeng", nullptr);
}

TEST(StaticIdentifier, KeepsEachTextWholeInOneBlock) {
    const StaticIdentifier id("ns", "Cls", "1.0", "Quorin", "", "figeng",
                              "an extra text longer than the library");
    EXPECT_EQ(text(id.getNamespace()), u"ns");
    EXPECT_EQ(text(id.getClassName()), u"Cls");
    EXPECT_EQ(text(id.getVersion()), u"1.0");
    EXPECT_EQ(text(id.getVendor()), u"Quorin");
    EXPECT_EQ(text(id.getDescription()), u"");
    EXPECT_EQ(text(id.getLibrary()), u"figeng");
    EXPECT_EQ(text(id.getExtra()), u"an extra text longer than the library");
    // The lengths of the seven texts add up to 57, and one terminator for each makes 64. The
    // terminators count even for an empty text.
    EXPECT_EQ(id.getTotalLength(), 2u + 3 + 3 + 6 + 0 + 6 + 37 + 7);
}

TEST(StaticIdentifier, NarrowWideAndStringFormsBuildEqualIdentities) {
    const StaticIdentifier narrow = simpleToGdi();
    const StaticIdentifier wide(u"simpletogdi", u"KSSimpleVectToGdi", u"1.0", u"Quorin",
                                u"Sink for rendering KSSimpleVect data to a GdiLayer object", u"figeng", u"");
    const kes::String none;
    const StaticIdentifier strings(kes::String("simpletogdi"), kes::String("KSSimpleVectToGdi"),
                                   kes::String("1.0"), kes::String("Quorin"),
                                   kes::String("Sink for rendering KSSimpleVect data to a GdiLayer object"),
                                   kes::String("figeng"), none);
    const kes::WString wnone;
    const StaticIdentifier wstrings(kes::WString("simpletogdi"), kes::WString("KSSimpleVectToGdi"),
                                    kes::WString("1.0"), kes::WString("Quorin"),
                                    kes::WString("Sink for rendering KSSimpleVect data to a GdiLayer object"),
                                    kes::WString("figeng"), wnone);
    // The cast selects the constructor that takes any Identifier. Without it the ordinary copy
    // constructor would run and the other one would go untested.
    const StaticIdentifier copy(static_cast<const kes::Identifier&>(narrow));

    for (const StaticIdentifier* other : {&wide, &strings, &wstrings, &copy}) {
        // Compared both ways, since equality has to be symmetric whichever form built the object.
        EXPECT_TRUE(narrow.equals(*other));
        EXPECT_TRUE(other->equals(narrow));
    }
    const StaticIdentifier otherVersion("simpletogdi", "KSSimpleVectToGdi", "1.1", "Quorin",
                                        "Sink for rendering KSSimpleVect data to a GdiLayer object", "figeng",
                                        nullptr);
    EXPECT_FALSE(narrow.equals(otherVersion));
    // Differs from the first identity in the last text alone, "x" against empty, so a comparison
    // that stops early would be caught.
    const StaticIdentifier otherExtra("simpletogdi", "KSSimpleVectToGdi", "1.0", "Quorin",
                                      "Sink for rendering KSSimpleVect data to a GdiLayer object", "figeng",
                                      "x");
    EXPECT_FALSE(narrow.equals(otherExtra));
}

TEST(StaticIdentifier, HighBytesWidenAsWideStringsDo) {
    const char accented[] = {'c', '\xE9', '\0'};
    const StaticIdentifier id(accented, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    // Each char is widened with its sign: as a signed char 0xE9 is -23, which becomes 0xFFE9 in 16
    // bits and not the character U+00E9. Both ways of building must agree on this, or equal names
    // would compare as different.
    EXPECT_EQ(text(id.getNamespace()), std::u16string({u'c', char16_t(0xFFE9)}));
    EXPECT_TRUE(id.equals(StaticIdentifier(kes::String(accented), kes::String(), kes::String(), kes::String(),
                                           kes::String(), kes::String(), kes::String())));
}

TEST(StaticIdentifier, MatchesPatternsTextByText) {
    const StaticIdentifier adapter("vecttosimple", "KSVectToKSSimpleVect", "1.0", "Quorin",
                                   "Adapts KSVect to KSSimpleVect", "figeng", nullptr);
    const StaticIdentifier source(
        "chunkertomixed", "ChunkerToMixedInfo", "1.0", "Quorin",
        "Writes chunker data to KSVect, KSSimpleVect, KSSmartArt, and KSChart interfaces", "figeng", nullptr);
    const StaticIdentifier anything("*", "*", "*", "*", "*", "*", "*");
    const StaticIdentifier ksClasses("*", "KS*", "*", "*", "*", "*", "*");
    const StaticIdentifier exactVendor("*", "*", "*", "Quorin", "*", "*", "*");
    const StaticIdentifier oneCharVersion("*", "*", "?", "*", "*", "*", "*");
    // A typed null pointer, because a bare nullptr in all seven places would not say which of the
    // pointer constructors is meant.
    const char* const none = nullptr;
    const StaticIdentifier emptyIdentity(none, none, none, none, none, none, none);
    const StaticIdentifier sink = simpleToGdi();

    // Holds references, so both identities of a case must be named objects that outlive the table.
    struct Case {
        const StaticIdentifier& subject;
        const StaticIdentifier& pattern;
        bool matches;
    };
    // A "*" also matches an empty text. "KS*" needs the prefix, which "ChunkerToMixedInfo" lacks,
    // and "?" stands for exactly one character, so it fails on the three of "1.0". In the last
    // case the stars are in the subject, where they are plain characters, so it does not match.
    const Case cases[] = {
        {adapter, anything, true},   {source, anything, true},         {emptyIdentity, anything, true},
        {adapter, ksClasses, true},  {sink, ksClasses, true},          {source, ksClasses, false},
        {source, exactVendor, true}, {adapter, oneCharVersion, false}, {adapter, adapter, true},
        {adapter, source, false},    {anything, adapter, false},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(cases[i].subject.matches(cases[i].pattern), cases[i].matches) << "case " << i;
    }
}

TEST(StaticIdentifier, AppendsItsNamespace) {
    kes::WString out("in ");
    simpleToGdi().appendNamespace(out);
    // The text already in the string is kept and the namespace goes after it.
    EXPECT_EQ(text(out.data()), u"in simpletogdi");
}

}  // namespace
