#pragma once
// Writes XML events as UTF-8 text on a byte stream.

#include <array>
#include <cstdint>

#include "foundation/stream/stream.h"
#include "foundation/xml/xml_data_sink.h"

namespace kes {

/// Turns events into UTF-8 XML: text and attribute values escaped, characters that XML cannot
/// carry replaced, namespace bindings declared on the first start tag closed after they were
/// made, and optionally indented with CR LF and tabs. A start tag stays open until the next
/// output, so that an element without content ends as "/>". Once closed, output is dropped.
class XmlOutputStream : public XmlDataSink {
  public:
    /// The target is lent and must outlive the writer. A replacement that XML cannot carry, or
    /// one from U+0800 up, becomes "*".
    XmlOutputStream(OutputStream* target, uint16_t replacement);
    ~XmlOutputStream() override;
    XmlOutputStream(const XmlOutputStream&) = delete;
    XmlOutputStream& operator=(const XmlOutputStream&) = delete;

    XmlPrefixMapper& getPrefixMapper() override { return prefixes_; }
    void startDocument() override;
    void endDocument() override;
    void startElement(uint32_t uriId, const char16_t* localName, const XmlAttributes* attributes) override;
    void endElement(uint32_t uriId, const char16_t* localName) override;
    void characters(const char16_t* text, uint32_t length) override;
    void ignorableWhitespace(const char16_t* text, uint32_t length) override;
    void cdata(const char16_t* text, uint32_t length) override;
    void comment(const char16_t* text, uint32_t length) override;
    void entityReference(const char16_t* name, uint32_t length) override;

    /// Writes the buffer out, flushes and closes the target.
    virtual void close();
    /// Writes the buffer out without flushing the target.
    virtual void flushBuffer();
    void setIndenting(bool indenting) { indenting_ = indenting; }
    /// Bytes written as they stand; a length of 0 means up to the terminating zero.
    void writeRaw(const char* text, uint32_t length);

    int32_t depth() const { return depth_; }

  private:
    enum class Escape { None, Text, Attribute, CData, Comment };

    void emit(const char* bytes, uint32_t count);
    void emit(const char* text);
    void emitCharacter(uint32_t c, Escape escape);
    void writeText(const char16_t* text, uint32_t length, Escape escape);
    void writeText(const char16_t* text) { writeText(text, 0, Escape::None); }
    void newLine();
    void closeStartTag(bool empty);
    void writeAttribute(const char16_t* prefix, const char16_t* name, const char16_t* value);
    void writeQualifiedName(uint32_t uriId, const char16_t* localName);

    OutputStream* target_;
    bool open_ = true;
    bool indenting_ = false;
    int32_t depth_ = 0;
    std::array<char, 4096> buffer_{};
    uint32_t used_ = 0;
    uint32_t replacement_;
    XmlPrefixMapper prefixes_;
    bool startTagOpen_ = false;
    bool afterText_ = false;
    /// The last character written by a comment, so that two hyphens never meet.
    uint32_t lastCommentCharacter_ = 0;
};

}  // namespace kes
