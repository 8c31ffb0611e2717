#pragma once
// The identity of a component kind: seven texts naming its namespace, class, version, vendor,
// description, library and an extra text, compared exactly or against a wildcard pattern.

#include <array>
#include <cstdint>
#include <vector>

namespace kes {

class String;
class WString;

class Identifier {
  public:
    virtual ~Identifier() = default;

    virtual const char16_t* getNamespace() const = 0;
    virtual const char16_t* getClassName() const = 0;
    virtual const char16_t* getVersion() const = 0;
    virtual const char16_t* getVendor() const = 0;
    virtual const char16_t* getDescription() const = 0;
    virtual const char16_t* getLibrary() const = 0;
    virtual const char16_t* getExtra() const = 0;

    /// True when all seven texts are equal unit for unit.
    virtual bool equals(const Identifier& other) const = 0;
    /// True when each of the seven texts matches the pattern's text by the "*" and "?" rule.
    virtual bool matches(const Identifier& pattern) const = 0;
    virtual void appendNamespace(WString& out) const = 0;
};

/// Keeps the seven texts as zero-terminated UTF-16 one after another in a single block; the
/// getters point into it and stay valid as long as the identifier lives. A null or dataless text
/// is the empty text, and 8-bit texts are widened as WString widens them.
class StaticIdentifier final : public Identifier {
  public:
    StaticIdentifier(const char* nameSpace, const char* className, const char* version, const char* vendor,
                     const char* description, const char* library, const char* extra);
    StaticIdentifier(const char16_t* nameSpace, const char16_t* className, const char16_t* version,
                     const char16_t* vendor, const char16_t* description, const char16_t* library,
                     const char16_t* extra);
    StaticIdentifier(const String& nameSpace, const String& className, const String& version,
                     const String& vendor, const String& description, const String& library,
                     const String& extra);
    StaticIdentifier(const WString& nameSpace, const WString& className, const WString& version,
                     const WString& vendor, const WString& description, const WString& library,
                     const WString& extra);
    explicit StaticIdentifier(const Identifier& other);

    const char16_t* getNamespace() const override { return text(0); }
    const char16_t* getClassName() const override { return text(1); }
    const char16_t* getVersion() const override { return text(2); }
    const char16_t* getVendor() const override { return text(3); }
    const char16_t* getDescription() const override { return text(4); }
    const char16_t* getLibrary() const override { return text(5); }
    const char16_t* getExtra() const override { return text(6); }

    bool equals(const Identifier& other) const override;
    bool matches(const Identifier& pattern) const override;
    void appendNamespace(WString& out) const override;

    /// Size of the block in units: the seven lengths plus their seven 0 units.
    uint32_t getTotalLength() const { return static_cast<uint32_t>(block_.size()); }

  private:
    static constexpr int kTexts = 7;
    using Texts = std::array<const char16_t*, kTexts>;

    explicit StaticIdentifier(const std::array<WString, kTexts>& texts);
    void layOut(const Texts& texts);
    static Texts textsOf(const Identifier& identity);
    const char16_t* text(int index) const { return block_.data() + offsets_[index]; }

    std::vector<char16_t> block_;
    std::array<uint32_t, kTexts> offsets_{};
};

}  // namespace kes
