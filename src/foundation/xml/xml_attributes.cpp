#include "foundation/xml/xml_attributes.h"

#include "foundation/error/exception.h"
#include "foundation/xml/xml_text.h"

namespace kes {
using xml::wide;

const char16_t* XmlAttributes::getValue(uint32_t uriId, const char16_t* name,
                                        const char16_t* fallback) const {
    const char16_t* value = getValue(uriId, name);
    return value != nullptr ? value : fallback;
}

const char16_t* XmlAttributes::getValue(uint32_t uriId, const char* name, const char16_t* fallback) const {
    const char16_t* value = getValue(uriId, name);
    return value != nullptr ? value : fallback;
}

const XmlAttributesImpl::Entry& XmlAttributesImpl::entry(int32_t index) const {
    if (index < 0 || index >= getLength()) throwError(ERROR_INDEX_OUT_OF_RANGE);
    return entries_[static_cast<size_t>(index)];
}

uint32_t XmlAttributesImpl::getUriId(int32_t index) const { return entry(index).uriId; }

const char16_t* XmlAttributesImpl::getLocalName(int32_t index) const { return entry(index).name.data(); }

const char16_t* XmlAttributesImpl::getValue(int32_t index) const { return entry(index).value.data(); }

const char16_t* XmlAttributesImpl::getValue(uint32_t uriId, const char16_t* name) const {
    const int32_t index = find(uriId, wide(name));
    return index < 0 ? nullptr : entries_[static_cast<size_t>(index)].value.data();
}

const char16_t* XmlAttributesImpl::getValue(uint32_t uriId, const char* name) const {
    const int32_t index = find(uriId, wide(name));
    return index < 0 ? nullptr : entries_[static_cast<size_t>(index)].value.data();
}

int32_t XmlAttributesImpl::find(uint32_t uriId, const WString& name) const {
    for (size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].uriId == uriId && entries_[i].name.equals(name)) return static_cast<int32_t>(i);
    }
    return -1;
}

int32_t XmlAttributesImpl::indexOf(uint32_t uriId, const char16_t* name) const {
    return find(uriId, wide(name));
}

int32_t XmlAttributesImpl::indexOf(uint32_t uriId, const char* name) const { return find(uriId, wide(name)); }

uint32_t XmlAttributesImpl::defaultUriId() const {
    if (defaultUriId_ == XML_NO_URI)
        throwError(ERROR_INVALID_STATE, "Invalid default uri id in XmlAttributesImpl");
    return defaultUriId_;
}

void XmlAttributesImpl::add(uint32_t uriId, WString name, WString value) {
    entries_.push_back(Entry{uriId, std::move(name), std::move(value)});
}

void XmlAttributesImpl::set(uint32_t uriId, WString name, WString value) {
    const int32_t index = find(uriId, name);
    if (index < 0)
        add(uriId, std::move(name), std::move(value));
    else
        entries_[static_cast<size_t>(index)].value = std::move(value);
}

void XmlAttributesImpl::addAttribute(uint32_t uriId, const char16_t* name, const char16_t* value) {
    add(uriId, wide(name), wide(value));
}
void XmlAttributesImpl::addAttribute(uint32_t uriId, const char* name, const char* value) {
    add(uriId, wide(name), wide(value));
}
void XmlAttributesImpl::addAttribute(uint32_t uriId, const char* name, const char16_t* value) {
    add(uriId, wide(name), wide(value));
}
void XmlAttributesImpl::addAttribute(const char16_t* name, const char16_t* value) {
    add(defaultUriId(), wide(name), wide(value));
}
void XmlAttributesImpl::addAttribute(const char* name, const char* value) {
    add(defaultUriId(), wide(name), wide(value));
}
void XmlAttributesImpl::addAttribute(const char* name, const char16_t* value) {
    add(defaultUriId(), wide(name), wide(value));
}

void XmlAttributesImpl::setAttribute(uint32_t uriId, const char16_t* name, const char16_t* value) {
    set(uriId, wide(name), wide(value));
}
void XmlAttributesImpl::setAttribute(uint32_t uriId, const char* name, const char* value) {
    set(uriId, wide(name), wide(value));
}
void XmlAttributesImpl::setAttribute(uint32_t uriId, const char* name, const char16_t* value) {
    set(uriId, wide(name), wide(value));
}
void XmlAttributesImpl::setAttribute(const char16_t* name, const char16_t* value) {
    set(defaultUriId(), wide(name), wide(value));
}
void XmlAttributesImpl::setAttribute(const char* name, const char* value) {
    set(defaultUriId(), wide(name), wide(value));
}
void XmlAttributesImpl::setAttribute(const char* name, const char16_t* value) {
    set(defaultUriId(), wide(name), wide(value));
}

}  // namespace kes
