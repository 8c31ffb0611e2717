#pragma once
// The events in which a caller reports an XML document.

#include <cstdint>
#include <string_view>

#include "foundation/xml/xml_attributes.h"
#include "foundation/xml/xml_prefix_mapper.h"

namespace kes {

/// Receives a document as events. Texts are UTF-16 units; names given by pointer end at a zero, and
/// a null name is empty.
class XmlDataSink {
  public:
    virtual ~XmlDataSink() = default;

    virtual XmlPrefixMapper& getPrefixMapper() = 0;
    virtual void startDocument() = 0;
    virtual void endDocument() = 0;
    /// attributes may be null.
    virtual void startElement(uint32_t uriId, const char16_t* localName, const XmlAttributes* attributes) = 0;
    virtual void endElement(uint32_t uriId, const char16_t* localName) = 0;
    virtual void characters(std::u16string_view text) = 0;
    virtual void ignorableWhitespace(std::u16string_view text) = 0;
    virtual void cdata(std::u16string_view text) = 0;
    virtual void comment(std::u16string_view text) = 0;
    virtual void entityReference(std::u16string_view name) = 0;
};

}  // namespace kes
