/*
 * Packs seven texts into one zero-terminated block and compares such sets text by text. The
 * constructors turn their arguments into seven char16_t pointers in a fixed order, and layOut()
 * copies what they point to, so nothing of the caller's is kept. Comparisons read the other side
 * through its virtual getters, so they work with any Identifier.
 */
#include "foundation/component/identifier.h"

#include <algorithm>

#include "foundation/text/ctext.h"
#include "foundation/text/string.h"
#include "foundation/text/wstring.h"

namespace kes {

// The temporary WStrings live until the delegated constructor returns, long enough for layOut() to
// copy out of them.
StaticIdentifier::StaticIdentifier(const char* nameSpace, const char* className, const char* version,
                                   const char* vendor, const char* description, const char* library,
                                   const char* extra)
    : StaticIdentifier(std::array<WString, kTexts>{WString(nameSpace), WString(className), WString(version),
                                                   WString(vendor), WString(description), WString(library),
                                                   WString(extra)}) {}

StaticIdentifier::StaticIdentifier(const char16_t* nameSpace, const char16_t* className,
                                   const char16_t* version, const char16_t* vendor,
                                   const char16_t* description, const char16_t* library,
                                   const char16_t* extra) {
    layOut({nameSpace, className, version, vendor, description, library, extra});
}

StaticIdentifier::StaticIdentifier(const String& nameSpace, const String& className, const String& version,
                                   const String& vendor, const String& description, const String& library,
                                   const String& extra)
    : StaticIdentifier(std::array<WString, kTexts>{WString(nameSpace), WString(className), WString(version),
                                                   WString(vendor), WString(description), WString(library),
                                                   WString(extra)}) {}

StaticIdentifier::StaticIdentifier(const WString& nameSpace, const WString& className, const WString& version,
                                   const WString& vendor, const WString& description, const WString& library,
                                   const WString& extra) {
    layOut({nameSpace.data(), className.data(), version.data(), vendor.data(), description.data(),
            library.data(), extra.data()});
}

StaticIdentifier::StaticIdentifier(const Identifier& other) { layOut(textsOf(other)); }

StaticIdentifier::StaticIdentifier(const std::array<WString, kTexts>& texts) {
    Texts pointers{};
    std::transform(texts.begin(), texts.end(), pointers.begin(), [](const WString& t) { return t.data(); });
    layOut(pointers);
}

// The sizes are summed first so that the block is allocated once. Texts of lengths 2, 0, 1, 0, 0,
// 0, 0 need 7 + 3 = 10 units and start at 0, 3, 4, 6, 7, 8 and 9.
void StaticIdentifier::layOut(const Texts& texts) {
    uint32_t total = kTexts;
    for (const char16_t* t : texts) total += wcsLength(t);
    // Filling with zeros supplies every terminator, so the loop below copies text units only.
    block_.assign(total, u'\0');
    uint32_t offset = 0;
    for (int i = 0; i < kTexts; ++i) {
        // Offsets rather than pointers are stored, so they still hold when the identifier is
        // copied and its block moves.
        offsets_[i] = offset;
        const uint32_t length = wcsLength(texts[i]);
        if (length > 0) std::copy_n(texts[i], length, block_.begin() + offset);
        offset += length + 1;
    }
}

// The order here must agree with the indices 0..6 that the getters pass to text(), or equals() and
// matches() would compare different fields. The pointers are borrowed from the identity.
StaticIdentifier::Texts StaticIdentifier::textsOf(const Identifier& identity) {
    return {identity.getNamespace(),   identity.getClassName(), identity.getVersion(), identity.getVendor(),
            identity.getDescription(), identity.getLibrary(),   identity.getExtra()};
}

bool StaticIdentifier::equals(const Identifier& other) const {
    const Texts others = textsOf(other);
    for (int i = 0; i < kTexts; ++i) {
        if (wcsCompare(text(i), others[i]) != 0) return false;
    }
    return true;
}

// Not symmetric: this identifier supplies the literal texts and the argument the wildcards. One
// text that fails rejects the whole pattern.
bool StaticIdentifier::matches(const Identifier& pattern) const {
    const Texts patterns = textsOf(pattern);
    for (int i = 0; i < kTexts; ++i) {
        if (!wcsWildcardMatch(text(i), patterns[i])) return false;
    }
    return true;
}

void StaticIdentifier::appendNamespace(WString& out) const { out.append(getNamespace()); }

}  // namespace kes
