/*
 * Drives the XML writer, its attribute list and its prefix mapper, and compares exact bytes or
 * lookups. The writer cases send calls through a stream that records what reaches it, so they can
 * check the number of flushes, closes and writes as well as the text. Output is buffered, and most
 * cases therefore close the writer through text() before comparing. The last two groups use the
 * attribute list and the prefix mapper alone, without any stream.
 */
#include <gtest/gtest.h>

#include <string>

#include "../stream/recording_stream.h"
#include "foundation/error/exception.h"
#include "foundation/xml/xml_output_stream.h"

namespace {

using kes::XmlAttributesImpl;
using kes::XmlOutputStream;
using streamtest::RecordingStream;

/// A writer on a recording target; text() closes the writer and returns what reached the target.
struct Writer {
    explicit Writer(uint16_t replacement = '?') : xml(&target, replacement) {}
    std::string text() {
        xml.close();
        return target.bytes;
    }
    // Must stay declared before xml: members are built in this order and destroyed in reverse, so
    // the stream exists for as long as the writer that points to it.
    RecordingStream target;
    XmlOutputStream xml;
};

TEST(XmlWriter, EmptyElementsCloseThemselvesAndValuesAreEscaped) {
    XmlAttributesImpl attributes(0);
    attributes.addAttribute("b", "x&y");
    // Each round needs a fresh writer, as text() closes the one it is called on. With indenting
    // on, even the first element is preceded by a line break.
    for (bool indenting : {false, true}) {
        Writer w;
        w.xml.setIndenting(indenting);
        w.xml.startElement(0, u"a", &attributes);
        w.xml.endElement(0, u"a");
        EXPECT_EQ(w.text(), std::string(indenting ? "\r\n" : "") + "<a b=\"x&amp;y\"/>");
    }
    Writer w;
    XmlAttributesImpl quoted(0);
    // Quotes and apostrophes are escaped inside attribute values but pass unchanged through
    // characters(), as the expected text below shows for the same word.
    quoted.addAttribute(u"q", u"it's \"<\"");
    w.xml.startDocument();
    w.xml.startElement(0, u"e", &quoted);
    w.xml.characters(u"a<b>c & it's \"x\"");
    w.xml.entityReference(u"nbsp");
    w.xml.endElement(0, u"e");
    EXPECT_EQ(w.text(),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
              "<e q=\"it&apos;s &quot;&lt;&quot;\">a&lt;b&gt;c &amp; it's \"x\"&nbsp;</e>");
}

TEST(XmlWriter, CharactersXmlCannotCarryAreReplaced) {
    Writer w;
    w.xml.startElement(0, u"e", nullptr);
    // In order: a surrogate pair that becomes one four-byte character, then a lone low surrogate,
    // a control character and a noncharacter that become one '?' each. The tab passes, 0x00E9
    // takes two bytes, and the last high surrogate counted is replaced too.
    const char16_t units[] = {0xD83D, 0xDE00, 0xDE00, 0x0001, 0xFFFE, u'\t', 0x00E9, 0xD83D, 0xDE00};
    w.xml.characters({units, 8});  // the high surrogate in the last place is not joined with what follows
    w.xml.endElement(0, u"e");
    EXPECT_EQ(w.text(), "<e>\xF0\x9F\x98\x80???\t\xC3\xA9?</e>");

    struct Case {
        uint16_t replacement;
        const char* text;
        const char* cdata;
    };
    // A usable replacement is written as UTF-8, so 0x3A9 becomes two bytes, while 0x20AC and
    // 0x0001 both fall back to '*'. An ampersand is escaped in text but stays bare in a CDATA
    // section, where escapes have no meaning.
    for (const Case& c : {Case{0x3F, "?", "?"}, Case{0x3A9, "\xCE\xA9", "\xCE\xA9"}, Case{0x20AC, "*", "*"},
                          Case{0x0001, "*", "*"}, Case{'&', "&amp;", "&"}}) {
        Writer r(c.replacement);
        r.xml.startElement(0, u"e", nullptr);
        r.xml.characters(u"\x0002");
        r.xml.cdata(u"\x0002");
        r.xml.endElement(0, u"e");
        EXPECT_EQ(r.text(), std::string("<e>") + c.text + "<![CDATA[" + c.cdata + "]]></e>") << c.replacement;
    }
}

TEST(XmlWriter, IndentingKeepsTextAndItsEndTagOnOneLine) {
    Writer w;
    w.xml.setIndenting(true);
    w.xml.startElement(0, u"r", nullptr);
    w.xml.startElement(0, u"c", nullptr);
    w.xml.characters(u"t");
    w.xml.endElement(0, u"c");
    // The element c held text, so its end tag stayed on the same line; the comment is a child of r
    // and gets its own line with one tab.
    w.xml.comment(u"note");
    w.xml.endElement(0, u"r");
    // The surplus end tag is still written, on a line of its own without a tab.
    w.xml.endElement(0, u"r");  // one end too many: the depth stays at 0
    EXPECT_EQ(w.xml.depth(), 0);
    EXPECT_EQ(w.text(), "\r\n<r>\r\n\t<c>t</c>\r\n\t<!--note-->\r\n</r>\r\n</r>");
}

TEST(XmlWriter, SectionsAndCommentsCannotBeEndedFromInside) {
    Writer w;
    w.xml.startElement(0, u"e", nullptr);
    // The section is closed and reopened between "]]" and ">", so neither half contains the full
    // end mark. The "]]" at the end needs no split, because no ">" follows it in the text.
    w.xml.cdata(u"a]]>b]]");
    // A space follows each hyphen that has another hyphen or the end of the comment after it. This
    // turns "a--b---" into "a- -b- - - ", which leaves no double hyphen inside.
    w.xml.comment(u"a--b---");
    w.xml.comment(u"x-");
    w.xml.endElement(0, u"e");
    EXPECT_EQ(w.text(), "<e><![CDATA[a]]]]><![CDATA[>b]]]]><!--a- -b- - - --><!--x- --></e>");
}

TEST(XmlWriter, EachBindingIsDeclaredOnceOnTheNextStartTag) {
    Writer w;
    kes::XmlPrefixMapper& prefixes = w.xml.getPrefixMapper();
    const uint32_t u = prefixes.declarePrefix("p", "urn:u");
    // A null prefix declares the default namespace. Both bindings wait for the next start tag, so
    // the element a carries xmlns for "urn:d" although only b and e use it.
    const uint32_t d = prefixes.declarePrefix(static_cast<const char*>(nullptr), "urn:d");
    w.xml.startElement(u, u"a", nullptr);
    w.xml.startElement(d, u"b", nullptr);
    w.xml.endElement(d, u"b");
    // The binding of q belongs to this inner scope and appears on c, the first start tag after it
    // was made.
    prefixes.pushScope();
    const uint32_t q = prefixes.declarePrefix("q", "urn:q");
    w.xml.startElement(q, u"c", nullptr);
    w.xml.endElement(q, u"c");
    prefixes.popScope();
    prefixes.declarePrefix("r", "urn:r");  // made after the pop: written all the same
    w.xml.startElement(d, u"e", nullptr);
    w.xml.endElement(d, u"e");
    w.xml.endElement(u, u"a");
    EXPECT_EQ(
        w.text(),
        "<p:a xmlns:p=\"urn:u\" xmlns=\"urn:d\"><b/><q:c xmlns:q=\"urn:q\"/><e xmlns:r=\"urn:r\"/></p:a>");
}

TEST(XmlWriter, NothingIsWrittenAfterClose) {
    Writer w;
    w.xml.startElement(0, u"e", nullptr);
    // The start tag is still open at this point, since its end is only written once the next call
    // shows whether the element is empty. Closing does not complete it, which is why the target
    // holds "<e" without a bracket.
    w.xml.close();
    w.xml.characters(u"late");
    w.xml.writeRaw("raw");
    w.xml.endElement(0, u"e");
    w.xml.flushBuffer();
    w.xml.close();
    // Read straight from the target, because everything after the first close must leave the bytes
    // and both counters alone.
    EXPECT_EQ(w.target.bytes, "<e");
    EXPECT_EQ(w.target.flushes, 1);
    EXPECT_EQ(w.target.closes, 1);
}

TEST(XmlWriter, LongOutputPassesThroughTheBufferInOrder) {
    Writer w;
    const std::u16string text(10000, u'x');
    w.xml.startElement(0, u"e", nullptr);
    w.xml.characters(text);
    const std::string raw(5000, 'r');
    w.xml.writeRaw(raw);
    w.xml.endElement(0, u"e");
    // Ending the document is enough to bring all buffered bytes to the target, without flushing
    // the target itself.
    w.xml.endDocument();
    EXPECT_EQ(w.target.bytes, "<e>" + std::string(10000, 'x') + raw + "</e>");
    EXPECT_EQ(w.target.flushes, 0);
    // Buffered pieces stay below 4096 bytes; the one other size allowed is 5000, the raw string
    // passed on whole.
    for (int32_t size : w.target.writes) EXPECT_TRUE(size < 4096 || size == 5000) << size;
}

TEST(XmlAttributes, ListsLookUpAndReplace) {
    // Uri id 7 stands in when a call names none. The list ends up as (7, a), (3, a), (7, b), (3,
    // c) and one entry with an empty name.
    XmlAttributesImpl list(7);
    list.addAttribute(u"a", u"1");
    list.addAttribute(3, "a", "2");
    list.addAttribute("b", "\xE9");
    // Replaces the value of (7, a) in place and leaves (3, a) alone, as an entry is identified by
    // uri and name together. The next call finds no (3, c) and so appends it at index 3.
    list.setAttribute("a", u"one");
    list.setAttribute(3, "c", u"3");
    list.addAttribute(static_cast<const char*>(nullptr), static_cast<const char*>(nullptr));
    ASSERT_EQ(list.getLength(), 5);
    EXPECT_EQ(std::u16string(list.getValue(7, "a")), u"one");
    EXPECT_EQ(std::u16string(list.getValue(3, u"a")), u"2");
    EXPECT_EQ(list.getValue(7, "b")[0], 0xFFE9);  // bytes widen as everywhere in the engine
    EXPECT_EQ(list.getValue(9, "a"), nullptr);
    EXPECT_EQ(std::u16string(list.getValue(9, "a", u"none")), u"none");
    // Null name and value were stored as empty strings, so the entry is found and its empty value
    // is returned, not the fallback.
    EXPECT_EQ(std::u16string(list.getValue(7, "", u"none")), u"");
    EXPECT_EQ(list.indexOf(3, "c"), 3);
    EXPECT_EQ(list.indexOf(3, u"d"), -1);
    EXPECT_EQ(list.getUriId(1), 3u);
    // With five entries the valid indices are 0 to 4, so these are the nearest ones outside on
    // either side.
    for (int32_t bad : {-1, 5}) {
        EXPECT_THROW(list.getUriId(bad), kes::Exception);
        EXPECT_THROW(list.getLocalName(bad), kes::Exception);
        EXPECT_THROW(list.getValue(bad), kes::Exception);
    }
    list.clear();
    EXPECT_EQ(list.getLength(), 0);

    // Without a default uri, calls that name none must throw and leave the list empty.
    XmlAttributesImpl noDefault(kes::XML_NO_URI);
    try {
        noDefault.addAttribute("a", "1");
        FAIL() << "an attribute without a uri needs a default one";
    } catch (const kes::Exception& e) {
        EXPECT_EQ(e.getCode(), kes::ERROR_INVALID_STATE);
        EXPECT_STREQ(e.getMessage().c_str(), "[0xF] Invalid default uri id in XmlAttributesImpl");
    }
    EXPECT_THROW(noDefault.setAttribute(u"a", u"1"), kes::Exception);
    EXPECT_EQ(noDefault.getLength(), 0);
}

TEST(XmlPrefixes, BindingsFollowTheScopes) {
    kes::XmlPrefixMapper prefixes;
    EXPECT_EQ(prefixes.getDefaultUriId(), kes::XML_NO_DEFAULT_URI);
    // Asking for an id registers an unknown uri under the next number from 0, and asking again
    // gives the same number. findUriId only looks, so "urn:c" gets no id and getUri(2) stays null.
    EXPECT_EQ(prefixes.getUriId("urn:a"), 0u);
    EXPECT_EQ(prefixes.getUriId(u"urn:b"), 1u);
    EXPECT_EQ(prefixes.getUriId("urn:a"), 0u);
    EXPECT_EQ(prefixes.findUriId("urn:c"), -1);
    EXPECT_EQ(prefixes.getUri(-1), nullptr);
    EXPECT_EQ(prefixes.getUri(2), nullptr);
    EXPECT_EQ(std::u16string(prefixes.getUri(1)), u"urn:b");

    prefixes.declarePrefix("x", "urn:a");
    prefixes.pushScope();
    prefixes.declarePrefix(u"y", u"urn:a");
    prefixes.declarePrefix(u"", u"urn:b");
    // Both x and y are bound to "urn:a" here; the innermost binding is the one reported, while x
    // can still be resolved from the outer scope.
    EXPECT_EQ(std::u16string(prefixes.getPrefix(0)), u"y");
    EXPECT_EQ(prefixes.getDefaultUriId(), 1u);
    EXPECT_EQ(prefixes.getUriIdOfPrefix("x"), 0);
    prefixes.popScope();
    // Only one scope was pushed, so this pop and the next have nothing to remove. The depth stays
    // at 0 and the outermost binding of x survives.
    prefixes.popScope();
    prefixes.popScope();
    EXPECT_EQ(prefixes.depth(), 0u);
    EXPECT_EQ(std::u16string(prefixes.getPrefix(0)), u"x");
    EXPECT_EQ(prefixes.getPrefix(1), nullptr);
    EXPECT_EQ(prefixes.getUriIdOfPrefix(u"y"), -1);
    EXPECT_EQ(prefixes.getDefaultUriId(), kes::XML_NO_DEFAULT_URI);
}

}  // namespace
