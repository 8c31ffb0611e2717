#include "foundation/xml/xml_output_stream.h"

#include <cstring>
#include <string_view>

#include "foundation/error/exception.h"

namespace kes {
namespace {

constexpr char kDeclaration[] = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
constexpr uint32_t kLastTwoByteCharacter = 0x7FF;

bool isAllowedInXml(uint32_t c) {
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
           (c >= 0x10000 && c <= 0x10FFFF);
}

bool isHighSurrogate(uint32_t u) { return u >= 0xD800 && u <= 0xDBFF; }
bool isLowSurrogate(uint32_t u) { return u >= 0xDC00 && u <= 0xDFFF; }

const char* entityFor(uint32_t c, bool attribute) {
    switch (c) {
        case '&':
            return "&amp;";
        case '<':
            return "&lt;";
        case '>':
            return "&gt;";
        case '"':
            return attribute ? "&quot;" : nullptr;
        case '\'':
            return attribute ? "&apos;" : nullptr;
        default:
            return nullptr;
    }
}

}  // namespace

XmlOutputStream::XmlOutputStream(OutputStream* target, uint16_t replacement)
    : target_(target),
      replacement_(isAllowedInXml(replacement) && replacement <= kLastTwoByteCharacter ? replacement : '*') {}

XmlOutputStream::~XmlOutputStream() { XmlOutputStream::close(); }

// ---- Buffer -------------------------------------------------------------------------------------

void XmlOutputStream::flushBuffer() {
    if (!open_ || used_ == 0) return;
    if (target_ != nullptr)
        target_->write(
            std::span(reinterpret_cast<const uint8_t*>(buffer_.data()), static_cast<size_t>(used_)));
    used_ = 0;
}

void XmlOutputStream::emit(std::string_view bytes) {
    const auto count = static_cast<uint32_t>(bytes.size());
    if (!open_ || count == 0) return;
    if (used_ + uint64_t{count} >= buffer_.size()) flushBuffer();
    if (count >= buffer_.size()) {
        if (target_ != nullptr)
            target_->write(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), count));
        return;
    }
    std::memcpy(buffer_.data() + used_, bytes.data(), count);
    used_ += count;
}

void XmlOutputStream::writeRaw(std::string_view bytes) {
    if (!open_) return;
    flushBuffer();
    emit(bytes);
}

void XmlOutputStream::close() {
    if (!open_) return;
    flushBuffer();
    if (target_ != nullptr) {
        target_->flush();
        target_->close();
    }
    open_ = false;
}

// ---- Characters ---------------------------------------------------------------------------------

void XmlOutputStream::emitCharacter(uint32_t c, Escape escape) {
    if (escape == Escape::Text || escape == Escape::Attribute) {
        if (const char* entity = entityFor(c, escape == Escape::Attribute)) {
            emit(entity);
            return;
        }
    }
    if (escape == Escape::Comment) {
        if (c == '-' && lastCommentCharacter_ == '-') emit(" ");
        lastCommentCharacter_ = c;
    }
    char bytes[4];
    uint32_t count = 0;
    if (c < 0x80) {
        bytes[count++] = static_cast<char>(c);
    } else if (c < 0x800) {
        bytes[count++] = static_cast<char>(0xC0 | c >> 6);
        bytes[count++] = static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        bytes[count++] = static_cast<char>(0xE0 | c >> 12);
        bytes[count++] = static_cast<char>(0x80 | (c >> 6 & 0x3F));
        bytes[count++] = static_cast<char>(0x80 | (c & 0x3F));
    } else {
        bytes[count++] = static_cast<char>(0xF0 | c >> 18);
        bytes[count++] = static_cast<char>(0x80 | (c >> 12 & 0x3F));
        bytes[count++] = static_cast<char>(0x80 | (c >> 6 & 0x3F));
        bytes[count++] = static_cast<char>(0x80 | (c & 0x3F));
    }
    emit({bytes, count});
}

void XmlOutputStream::writeText(std::u16string_view text, Escape escape) {
    const auto n = static_cast<uint32_t>(text.size());
    for (uint32_t i = 0; i < n; ++i) {
        uint32_t c = text[i];
        if (isHighSurrogate(c) && i + 1 < n && isLowSurrogate(text[i + 1])) {
            c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00u);
            ++i;
        }
        if (!isAllowedInXml(c)) c = replacement_;
        // "]]>" would end the section: it is split across two sections.
        if (escape == Escape::CData && c == ']' && i + 2 < n && text[i + 1] == u']' && text[i + 2] == u'>') {
            emit("]]]]><![CDATA[>");
            i += 2;
            continue;
        }
        emitCharacter(c, escape);
    }
}

void XmlOutputStream::newLine() {
    emit("\r\n");
    for (int32_t i = 0; i < depth_; ++i) emit("\t");
}

// ---- Events -------------------------------------------------------------------------------------

void XmlOutputStream::closeStartTag(bool empty) {
    if (!startTagOpen_) return;
    prefixes_.visitUndeclared([this](const WString& prefix, const WString& uri) {
        writeAttribute(u"xmlns", prefix.data(), uri.data());
    });
    emit(empty ? "/>" : ">");
    startTagOpen_ = false;
}

void XmlOutputStream::writeAttribute(const char16_t* prefix, const char16_t* name, const char16_t* value) {
    if (!startTagOpen_) throwError(ERROR_INVALID_STATE);
    const bool hasPrefix = prefix != nullptr && prefix[0] != 0;
    const bool hasName = name != nullptr && name[0] != 0;
    emit(" ");
    if (hasPrefix) writeText(prefix);
    if (hasPrefix && hasName) emit(":");
    if (hasName) writeText(name);
    emit("=\"");
    if (value != nullptr) writeText(std::u16string_view(value), Escape::Attribute);
    emit("\"");
}

void XmlOutputStream::writeQualifiedName(uint32_t uriId, const char16_t* localName) {
    const char16_t* prefix = prefixes_.getPrefix(uriId);
    if (prefix != nullptr && prefix[0] != 0) {
        writeText(prefix);
        emit(":");
    }
    writeText(localName);
}

void XmlOutputStream::startDocument() { emit({kDeclaration, sizeof kDeclaration - 1}); }

void XmlOutputStream::endDocument() { flushBuffer(); }

void XmlOutputStream::startElement(uint32_t uriId, const char16_t* localName,
                                   const XmlAttributes* attributes) {
    closeStartTag(false);
    if (indenting_) newLine();
    emit("<");
    writeQualifiedName(uriId, localName);
    startTagOpen_ = true;
    if (attributes != nullptr) {
        for (int32_t i = 0; i < attributes->getLength(); ++i) {
            writeAttribute(prefixes_.getPrefix(attributes->getUriId(i)), attributes->getLocalName(i),
                           attributes->getValue(i));
        }
    }
    ++depth_;
    afterText_ = false;
}

void XmlOutputStream::endElement(uint32_t uriId, const char16_t* localName) {
    if (startTagOpen_) {
        closeStartTag(true);
        if (depth_ > 0) --depth_;
    } else {
        if (depth_ > 0) --depth_;
        if (indenting_ && !afterText_) newLine();
        emit("</");
        writeQualifiedName(uriId, localName);
        emit(">");
    }
    afterText_ = false;
}

void XmlOutputStream::characters(std::u16string_view text) {
    closeStartTag(false);
    writeText(text, Escape::Text);
    afterText_ = true;
}

void XmlOutputStream::ignorableWhitespace(std::u16string_view text) { characters(text); }

void XmlOutputStream::cdata(std::u16string_view text) {
    closeStartTag(false);
    if (indenting_) newLine();
    emit("<![CDATA[");
    writeText(text, Escape::CData);
    emit("]]>");
}

void XmlOutputStream::comment(std::u16string_view text) {
    closeStartTag(false);
    if (indenting_) newLine();
    emit("<!--");
    lastCommentCharacter_ = 0;
    writeText(text, Escape::Comment);
    if (lastCommentCharacter_ == '-') emit(" ");
    emit("-->");
}

void XmlOutputStream::entityReference(std::u16string_view name) {
    closeStartTag(false);
    emit("&");
    writeText(name, Escape::None);
    emit(";");
}

}  // namespace kes
