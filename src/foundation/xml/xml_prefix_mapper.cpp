/*
 * Keeps namespace uris in a growing table and prefix bindings in a stack ordered by scope depth.
 * Binding searches run from the end of the stack, so the innermost one wins, and popScope cuts
 * entries off that same end. The overloads widen their text and share one private method per task.
 * Popping leaves the uri table alone, so an id stays valid after its scope closes.
 */
#include "foundation/xml/xml_prefix_mapper.h"

#include "foundation/xml/xml_text.h"

namespace kes {
using xml::wide;

int32_t XmlPrefixMapper::find(const WString& uri) const {
    for (size_t i = 0; i < uris_.size(); ++i) {
        if (uris_[i].equals(uri)) return static_cast<int32_t>(i);
    }
    return -1;
}

uint32_t XmlPrefixMapper::idOf(const WString& uri) {
    const int32_t known = find(uri);
    if (known >= 0) return static_cast<uint32_t>(known);
    uris_.push_back(uri);
    // The id is the index just filled: the third distinct uri gets 2.
    return static_cast<uint32_t>(uris_.size() - 1);
}

uint32_t XmlPrefixMapper::getUriId(const char16_t* uri) { return idOf(wide(uri)); }
uint32_t XmlPrefixMapper::getUriId(const char* uri) { return idOf(wide(uri)); }
int32_t XmlPrefixMapper::findUriId(const char16_t* uri) const { return find(wide(uri)); }
int32_t XmlPrefixMapper::findUriId(const char* uri) const { return find(wide(uri)); }

const char16_t* XmlPrefixMapper::getUri(int32_t uriId) const {
    if (uriId < 0 || static_cast<size_t>(uriId) >= uris_.size()) return nullptr;
    return uris_[static_cast<size_t>(uriId)].data();
}

uint32_t XmlPrefixMapper::declare(const WString& prefix, const WString& uri) {
    const uint32_t id = idOf(uri);
    // Appending at the current depth means depths never fall along the vector, which popScope
    // relies on. A prefix bound again gets a second entry that hides the first.
    bindings_.push_back(Binding{depth_, id, prefix});
    return id;
}

uint32_t XmlPrefixMapper::declarePrefix(const char16_t* prefix, const char16_t* uri) {
    return declare(wide(prefix), wide(uri));
}

uint32_t XmlPrefixMapper::declarePrefix(const char* prefix, const char* uri) {
    return declare(wide(prefix), wide(uri));
}

const char16_t* XmlPrefixMapper::getPrefix(uint32_t uriId) const {
    for (auto binding = bindings_.rbegin(); binding != bindings_.rend(); ++binding) {
        if (binding->uriId == uriId) return binding->prefix.data();
    }
    return nullptr;
}

int32_t XmlPrefixMapper::uriIdOfPrefix(const WString& prefix) const {
    for (auto binding = bindings_.rbegin(); binding != bindings_.rend(); ++binding) {
        if (binding->prefix.equals(prefix)) return static_cast<int32_t>(binding->uriId);
    }
    return -1;
}

int32_t XmlPrefixMapper::getUriIdOfPrefix(const char16_t* prefix) const {
    return uriIdOfPrefix(wide(prefix));
}
int32_t XmlPrefixMapper::getUriIdOfPrefix(const char* prefix) const { return uriIdOfPrefix(wide(prefix)); }

uint32_t XmlPrefixMapper::getDefaultUriId() const {
    const int32_t id = uriIdOfPrefix(WString());
    return id < 0 ? XML_NO_DEFAULT_URI : static_cast<uint32_t>(id);
}

void XmlPrefixMapper::popScope() {
    if (depth_ == 0) return;
    // Lowered before the loop, so that leaving depth 2 removes the bindings made at 2 and stops at
    // the first one made at 1 or 0.
    --depth_;
    while (!bindings_.empty() && bindings_.back().depth > depth_) bindings_.pop_back();
}

}  // namespace kes
