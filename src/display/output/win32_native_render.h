#pragma once
// The player of metafiles stored whole in a host's document stream: it reads the metafile, takes
// the page size from its headers and plays it into a context in place of the pipeline.

#include <cstdint>
#include <span>
#include <vector>

#include "figeng/display_record.h"
#include "rxcore/rxcore.h"
#include "win32/win32.h"

namespace kes {

class GdiLayer;

/// The stream holds an enhanced metafile (DocumentType::EnhancedMetafile) or a Windows metafile,
/// bare, behind a placeable header, or behind 8 bytes of its own. Everything read from the stream
/// is hostile: sizes are checked against what the stream delivers, and no record is read past its
/// end.
class Win32NativeRender {
  public:
    /// readAt's answer for a read that came back short.
    static constexpr uint32_t kShortRead = 0xFFFFFFFF;

    explicit Win32NativeRender(DisplayRecord* record);
    ~Win32NativeRender();
    Win32NativeRender(const Win32NativeRender&) = delete;
    Win32NativeRender& operator=(const Win32NativeRender&) = delete;

    /// Loads once; true at once when loaded. False when the stream cannot be read or the system
    /// refuses the bits; ERROR_INVALID_STATE (15) for a malformed header.
    bool loadMetafile();
    [[nodiscard]] bool isLoaded() const { return handle_ != nullptr; }
    /// Plays the loaded metafile into the context (a host handle) at the target rectangle.
    void playIntoRect(RXHANDLE context);
    /// Plays into the layer's context at target and keeps an image of the result; with combine,
    /// the image kept before is combined with what is drawn. False when nothing could be loaded.
    bool playIntoDib(GdiLayer& layer, const RECT* target, bool combine);
    /// Forgets the metafile and starts again on record; the kept image stays for the next
    /// combining draw.
    void reset(DisplayRecord* record);
    /// Seeks to offset and fills buffer: 0, a stream error's code, or kShortRead.
    uint32_t readAt(uint32_t offset, std::span<uint8_t> buffer);

    /// Page bounds in metafile units.
    [[nodiscard]] const RECT& pageBounds() const { return bounds_; }
    [[nodiscard]] int32_t unitsPerInchX() const { return unitsPerInchX_; }
    [[nodiscard]] int32_t unitsPerInchY() const { return unitsPerInchY_; }
    void setTarget(const RECT& target) { target_ = target; }
    [[nodiscard]] const RECT& target() const { return target_; }

  private:
    struct Picture {
        int32_t mappingMode = 0;
        int32_t xExt = 0;
        int32_t yExt = 0;
    };

    bool loadEnhMetafile();
    bool loadWindowsMetafile();
    /// Reads up to size bytes from offset, never holding more than the stream delivered.
    bool readUpTo(uint32_t offset, uint32_t size, std::vector<uint8_t>& out);
    void scanRecords(RECT& box, int32_t& inch);
    void setBounds(const RECT& box, int32_t unitsX, int32_t unitsY);
    bool isEnhanced() const;
    void convertToEnhanced(HDC dc);
    void deleteMetafile();
    void deleteKeptImage();
    void combineKeptImage(RXHANDLE dc, int32_t width, int32_t height);
    void keepImage(RXHANDLE dc, int32_t width, int32_t height);
    static int CALLBACK playRecord(HDC dc, HANDLETABLE* table, METARECORD* record, int objects, LPARAM self);

    DisplayRecord* record_;
    RECT bounds_{};
    RECT target_{};
    int32_t width_ = 0;
    int32_t height_ = 0;
    int32_t directionX_ = 1;
    int32_t directionY_ = 1;
    int32_t unitsPerInchX_ = 0;
    int32_t unitsPerInchY_ = 0;
    COLORREF background_ = 0;
    std::vector<uint8_t> bits_;
    /// An HENHMETAFILE when enhanced or converted, else an HMETAFILE.
    void* handle_ = nullptr;
    bool converted_ = false;
    Picture picture_;
    bool sizeFromWindowExtent_ = false;
    RXHANDLE keptContext_ = nullptr;
    HBITMAP keptBitmap_ = nullptr;
};

}  // namespace kes
