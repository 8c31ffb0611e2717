#pragma once
// The events in which a caller reports an XML document.

#include <cstdint>

#include "foundation/xml/xml_attributes.h"
#include "foundation/xml/xml_prefix_mapper.h"

namespace kes {

/// Receives a document as events. Text lengths count UTF-16 units; a length of 0 means up to the
/// terminating zero, and a null text is empty.
class XmlDataSink {
  public:
    virtual ~XmlDataSink() = default;

    virtual XmlPrefixMapper& getPrefixMapper() = 0;
    virtual void startDocument() = 0;
    virtual void endDocument() = 0;
    /// attributes may be null.
    virtual void startElement(uint32_t uriId, const char16_t* localName, const XmlAttributes* attributes) = 0;
    virtual void endElement(uint32_t uriId, const char16_t* localName) = 0;
    virtual void characters(const char16_t* text, uint32_t length) = 0;
    virtual void ignorableWhitespace(const char16_t* text, uint32_t length) = 0;
    virtual void cdata(const char16_t* text, uint32_t length) = 0;
    virtual void comment(const char16_t* text, uint32_t length) = 0;
    virtual void entityReference(const char16_t* name, uint32_t length) = 0;
};

}  // namespace kes
