#pragma once
// Attribute lists of the XML writer.

#include <cstdint>
#include <vector>

#include "foundation/text/wstring.h"

namespace kes {

/// A uri id that names no namespace.
inline constexpr uint32_t XML_NO_URI = 0xFFFFFFFF;

/// A read-only list of attributes. Indices outside 0 .. getLength()-1 throw
/// ERROR_INDEX_OUT_OF_RANGE (137); a null name counts as empty.
class XmlAttributes {
  public:
    virtual ~XmlAttributes() = default;

    virtual int32_t getLength() const = 0;
    virtual uint32_t getUriId(int32_t index) const = 0;
    virtual const char16_t* getLocalName(int32_t index) const = 0;
    /// The value of the first attribute with this uri id and name, or fallback when there is none.
    virtual const char16_t* getValue(uint32_t uriId, const char16_t* name, const char16_t* fallback) const;
    virtual const char16_t* getValue(uint32_t uriId, const char* name, const char16_t* fallback) const;
    /// Null when there is no such attribute.
    virtual const char16_t* getValue(uint32_t uriId, const char16_t* name) const = 0;
    virtual const char16_t* getValue(uint32_t uriId, const char* name) const = 0;
    virtual const char16_t* getValue(int32_t index) const = 0;
};

/// Attributes kept in a list, in the order they were added. 8-bit texts are widened byte by
/// byte. The forms without a uri id use the default one; when that is XML_NO_URI they throw
/// ERROR_INVALID_STATE (15).
class XmlAttributesImpl : public XmlAttributes {
  public:
    explicit XmlAttributesImpl(uint32_t defaultUriId) : defaultUriId_(defaultUriId) {}

    int32_t getLength() const override { return static_cast<int32_t>(entries_.size()); }
    uint32_t getUriId(int32_t index) const override;
    const char16_t* getLocalName(int32_t index) const override;
    using XmlAttributes::getValue;
    const char16_t* getValue(uint32_t uriId, const char16_t* name) const override;
    const char16_t* getValue(uint32_t uriId, const char* name) const override;
    const char16_t* getValue(int32_t index) const override;

    /// Always appends.
    void addAttribute(uint32_t uriId, const char16_t* name, const char16_t* value);
    void addAttribute(uint32_t uriId, const char* name, const char* value);
    void addAttribute(uint32_t uriId, const char* name, const char16_t* value);
    void addAttribute(const char16_t* name, const char16_t* value);
    void addAttribute(const char* name, const char* value);
    void addAttribute(const char* name, const char16_t* value);
    /// Replaces the value of the first attribute with this uri id and name, else appends.
    void setAttribute(uint32_t uriId, const char16_t* name, const char16_t* value);
    void setAttribute(uint32_t uriId, const char* name, const char* value);
    void setAttribute(uint32_t uriId, const char* name, const char16_t* value);
    void setAttribute(const char16_t* name, const char16_t* value);
    void setAttribute(const char* name, const char* value);
    void setAttribute(const char* name, const char16_t* value);
    /// -1 when there is none.
    int32_t indexOf(uint32_t uriId, const char16_t* name) const;
    int32_t indexOf(uint32_t uriId, const char* name) const;
    void clear() { entries_.clear(); }

  private:
    struct Entry {
        uint32_t uriId;
        WString name;
        WString value;
    };

    const Entry& entry(int32_t index) const;
    uint32_t defaultUriId() const;
    void add(uint32_t uriId, WString name, WString value);
    void set(uint32_t uriId, WString name, WString value);
    int32_t find(uint32_t uriId, const WString& name) const;

    uint32_t defaultUriId_;
    std::vector<Entry> entries_;
};

}  // namespace kes
