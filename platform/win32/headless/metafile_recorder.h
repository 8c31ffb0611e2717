#pragma once
// Recording on a metafile device context. The context is an ordinary memory context, so that its
// state, mapping and text measures answer as on any other; each operation of the device also
// hands its arguments to the context's recorder, which writes the enhanced-metafile record. The
// drawing itself lands on the context's one-pixel bitmap and is lost.

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "metafile_format.h"
#include "objects.h"

namespace headless::meta {

/// The bytes of an enhanced metafile, checked when made.
struct EnhMetafile : Object {
    static constexpr Kind kKind = Kind::EnhMetafile;
    EnhMetafile() : Object(kKind) {}
    std::vector<uint8_t> bits;
};

/// The bytes of a Windows metafile, checked when made.
struct WinMetafile : Object {
    static constexpr Kind kKind = Kind::Metafile;
    WinMetafile() : Object(kKind) {}
    std::vector<uint8_t> bits;
};

class Recorder {
  public:
    Recorder(HDC hdc, HDC reference, const RECT* frame, std::u16string description, std::string file);
    ~Recorder();
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

    /// The finished stream: header, records, end of file.
    std::vector<uint8_t> finish();
    const std::string& file() const { return file_; }

    // State.
    void value(Emr type, uint32_t value);
    void point(Emr type, POINT p);
    void size(Emr type, SIZE s);
    void saveDc();
    void restoreDc(int saved);
    void selectObject(HGDIOBJ object);
    void realizePalette();
    void clipRegion(HRGN region, int mode);
    void clipRect(Emr type, const RECT& r);
    /// Called for every object deleted: a recorded one leaves the handle table.
    void objectDeleted(HGDIOBJ object);

    // Drawing.
    void lineTo(POINT p);
    void poly(Emr type, const POINT* points, int count);
    void polyPolygon(const POINT* points, const INT* counts, int polygons);
    void box(Emr type, const RECT& r);
    void roundRect(const RECT& r, SIZE corner);
    void arc(Emr type, const RECT& r, POINT start, POINT end);
    void pixel(POINT p, COLORREF colour);
    void floodFill(POINT p, COLORREF border);
    void patBlt(const RECT& r, DWORD rop);
    /// Fills with a brush of its own, selected for the call alone.
    void fillRect(const RECT& r, HBRUSH brush);
    void text(int x, int y, UINT options, const RECT* clip, const WCHAR* text, UINT count, const INT* dx);
    void stretchDib(const RECT& dest, const RECT& source, const BITMAPINFO* info, const void* bits,
                    UINT usage, DWORD rop);
    void blit(Emr type, const RECT& dest, HDC source, const RECT& sourceRect, DWORD rop);

  private:
    Writer& begin(Emr type);
    /// Starts a blit record: bounds, destination, raster operation and the source's origin.
    Writer& beginBlit(Emr type, const RECT& dest, DWORD rop);
    void end();
    /// The record's table index for an object, writing the records that make it when needed;
    /// 0 when it cannot be recorded.
    uint32_t handleFor(HGDIOBJ object);
    uint32_t freeSlot(HGDIOBJ object);
    void writeBrush(uint32_t slot, const struct Brush& brush);
    /// The inclusive device box of logical points, widened by the pen when `stroked`, joined to
    /// the picture's bounds.
    RECT bounds(std::span<const POINT> points, bool stroked, bool exclusiveEdges = false);
    RECT textBounds(int x, int y, int width);

    HDC hdc_;
    /// A colour pixel held by the context in place of a memory context's monochrome one, so that
    /// what is made compatible with it has the reference device's colours.
    HBITMAP surface_ = nullptr;
    SIZE devicePixels_{};
    SIZE deviceMillimetres_{};
    std::optional<RECT> frame_;
    std::u16string description_;
    std::string file_;
    Writer records_;
    Writer current_;
    uint32_t recordCount_ = 0;
    std::optional<RECT> bounds_;
    std::vector<HGDIOBJ> slots_{nullptr};
    std::unordered_map<HGDIOBJ, uint32_t> handles_;
};

/// The recorder of a metafile context, or null for any other context.
Recorder* recorderOf(HDC hdc);
/// Tells every recording that an object is going away.
void noteDeleted(HGDIOBJ object);
/// Starts and ends the recording of a context.
void adopt(HDC hdc, std::unique_ptr<Recorder> recorder);
std::unique_ptr<Recorder> release(HDC hdc);
/// Forgets the recording of a context that is deleted without being closed.
void forget(HDC hdc);

}  // namespace headless::meta
