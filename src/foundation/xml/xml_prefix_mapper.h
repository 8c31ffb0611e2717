#pragma once
// Namespace uris and the prefixes bound to them, scope by scope.

#include <cstdint>
#include <vector>

#include "foundation/text/wstring.h"

namespace kes {

/// getDefaultUriId without a binding of the empty prefix.
inline constexpr uint32_t XML_NO_DEFAULT_URI = 0xFFFF0000;

/// A uri id is the index of the uri in the table. Bindings are searched from the most recent;
/// popping a scope removes the bindings made inside it. 8-bit texts are widened byte by byte; a
/// null prefix is the empty one.
class XmlPrefixMapper {
  public:
    /// The id of an equal uri, adding the uri when it is new.
    uint32_t getUriId(const char16_t* uri);
    uint32_t getUriId(const char* uri);
    /// -1 when the uri is unknown.
    int32_t findUriId(const char16_t* uri) const;
    int32_t findUriId(const char* uri) const;
    /// Null for an id that names no uri.
    const char16_t* getUri(int32_t uriId) const;
    /// Binds prefix to uri in the current scope and returns the uri's id.
    uint32_t declarePrefix(const char16_t* prefix, const char16_t* uri);
    uint32_t declarePrefix(const char* prefix, const char* uri);
    /// The prefix most recently bound to the uri, or null.
    const char16_t* getPrefix(uint32_t uriId) const;
    /// The uri id most recently bound to the prefix, or -1.
    int32_t getUriIdOfPrefix(const char16_t* prefix) const;
    int32_t getUriIdOfPrefix(const char* prefix) const;
    /// The uri of the most recent binding of the empty prefix, or XML_NO_DEFAULT_URI.
    uint32_t getDefaultUriId() const;
    void pushScope() { ++depth_; }
    /// Nothing at depth 0.
    void popScope();
    uint32_t depth() const { return depth_; }

    /// Calls declare (prefix, uri) for each binding not yet visited, oldest first, and marks it:
    /// each binding is visited once.
    template <typename Declare>
    void visitUndeclared(Declare declare) {
        for (Binding& binding : bindings_) {
            if (binding.declared) continue;
            binding.declared = true;
            declare(binding.prefix, uris_[binding.uriId]);
        }
    }

  private:
    struct Binding {
        uint32_t depth;
        uint32_t uriId;
        WString prefix;
        bool declared = false;
    };

    uint32_t idOf(const WString& uri);
    int32_t find(const WString& uri) const;
    int32_t uriIdOfPrefix(const WString& prefix) const;
    uint32_t declare(const WString& prefix, const WString& uri);

    std::vector<WString> uris_;
    std::vector<Binding> bindings_;
    uint32_t depth_ = 0;
};

}  // namespace kes
