#pragma once
// Writes XML events as UTF-8 text on a byte stream.

#include <array>
#include <cstdint>
#include <string_view>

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
    void characters(std::u16string_view text) override;
    void ignorableWhitespace(std::u16string_view text) override;
    void cdata(std::u16string_view text) override;
    void comment(std::u16string_view text) override;
    void entityReference(std::u16string_view name) override;

    /// Writes the buffer out, flushes and closes the target.
    virtual void close();
    /// Writes the buffer out without flushing the target.
    virtual void flushBuffer();
    void setIndenting(bool indenting) { indenting_ = indenting; }
    /// Bytes written as they stand, after those buffered.
    void writeRaw(std::string_view bytes);

    int32_t depth() const { return depth_; }

  private:
    enum class Escape { None, Text, Attribute, CData, Comment };

    void emit(std::string_view bytes);
    void emitCharacter(uint32_t c, Escape escape);
    void writeText(std::u16string_view text, Escape escape);
    /// A name up to its terminating zero; nothing for null.
    void writeText(const char16_t* name) {
        if (name != nullptr) writeText(std::u16string_view(name), Escape::None);
    }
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
