#pragma once
// The base of pens, brushes, fonts and border sides: a value object that caches one platform
// object (a device pen, brush or font) made for it by the drawing side.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

namespace kes {

/// A platform object made for a style object by the drawing side; its destructor frees the handle.
class StyleObjectSysData {
  public:
    StyleObjectSysData() = default;
    StyleObjectSysData(const StyleObjectSysData&) = delete;
    StyleObjectSysData& operator=(const StyleObjectSysData&) = delete;
    virtual ~StyleObjectSysData() = default;
};

/// Holds the cached platform object of a style object. An adopted object is deleted whenever an
/// attribute of the style object changes and when the style object dies; a lent one belongs to
/// someone else (the stock objects of a factory), outlives the style object and is never deleted
/// here. Drawing attaches platform objects to style objects it was lent as const, so the cache is
/// not part of the value.
class StyleObject {
  public:
    StyleObject() = default;
    /// A copy shares the source's platform object only when it was lent.
    StyleObject(const StyleObject& other);
    /// A null source gives an empty holder.
    explicit StyleObject(const StyleObject* other);
    StyleObject& operator=(const StyleObject& other);
    virtual ~StyleObject();

    /// Takes the platform object; one adopted before is deleted first.
    void adoptSysData(std::unique_ptr<StyleObjectSysData> data) const;
    /// Uses an object that its owner keeps alive for longer than this one; one adopted before is
    /// deleted first.
    void lendSysData(StyleObjectSysData& data) const;
    /// Drops the platform object, deleting it unless it was lent.
    virtual void release() const;
    virtual void invalidate() const;
    /// Drops an adopted platform object after a change; a lent one stays attached.
    virtual void releaseIfOwned() const;

    StyleObjectSysData* sysData() const noexcept;
    bool isSysDataShared() const noexcept { return lent_ != nullptr; }

    /// The byte hash shared by the brush and font hashes: the block's bytes read as consecutive
    /// 32-bit little-endian words from its first byte, XORed; the bytes after the last whole word
    /// are XORed in one by one as values 0..255. Equal bytes hash alike wherever they lie.
    static uint32_t hashBytes(std::span<const std::byte> bytes) noexcept;

  protected:
    /// Copy of the style-object part, as assignments of derived objects do it.
    void assign(const StyleObject& other);
    /// Sets an attribute; a change drops an owned platform object, which was made from the old value.
    template <typename T>
    void setAttribute(T& field, T value) {
        if (field == value) return;
        field = value;
        releaseIfOwned();
    }

  private:
    /// At most one of the two is set.
    mutable std::unique_ptr<StyleObjectSysData> owned_;
    mutable StyleObjectSysData* lent_ = nullptr;
};

}  // namespace kes
