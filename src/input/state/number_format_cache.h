#pragma once
// The cache in which the formatting library keeps the number formats it has parsed for the chunk
// source. Each block lives on the process heap.

#include "figeng/export.h"
#include "win32/win32.h"

namespace chunkertomixed {

/// Frees one block of the cache; the cache calls it for every block it drops. Exported, so that a
/// formatting library of the viewer's own can hand its blocks back the same way.
FIGENG_EXPORT void C2MFreeNumFormats(void** entry);

/// Owns the cache handle: made with the drawing state, emptied at every reset, destroyed with it.
class NumberFormatCache {
  public:
    NumberFormatCache();
    ~NumberFormatCache();
    NumberFormatCache(const NumberFormatCache&) = delete;
    NumberFormatCache& operator=(const NumberFormatCache&) = delete;

    void empty();
    /// Null when the utility library could not make the cache.
    HANDLE handle() const { return handle_; }

  private:
    HANDLE handle_ = nullptr;
};

}  // namespace chunkertomixed
