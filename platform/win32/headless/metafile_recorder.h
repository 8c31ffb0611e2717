#pragma once
// Recording on a metafile device context. The context is an ordinary memory context, so that its
// state, mapping and text measures answer as on any other; each operation of the device also
// hands its arguments to the context's recorder, which writes the metafile record. The drawing
// itself lands on the context's one-pixel bitmap and is lost.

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

/// What every recording context does with the operations drawn on it. The context holds a
/// colour pixel in place of a memory context's monochrome one, so that what is made compatible
/// with it has the reference device's colours.
class Recorder {
  public:
    explicit Recorder(HDC hdc);
    virtual ~Recorder();
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

    /// Whether the stream is an enhanced metafile (else a Windows metafile).
    virtual bool enhanced() const = 0;
    /// The finished stream.
    virtual std::vector<uint8_t> finish() = 0;

    // State.
    virtual void value(Emr type, uint32_t value) = 0;
    virtual void point(Emr type, POINT p) = 0;
    virtual void size(Emr type, SIZE s) = 0;
    virtual void saveDc() = 0;
    virtual void restoreDc(int saved) = 0;
    virtual void selectObject(HGDIOBJ object) = 0;
    virtual void realizePalette() = 0;
    virtual void clipRegion(HRGN region, int mode) = 0;
    virtual void clipRect(Emr type, const RECT& r) = 0;
    /// A world transform set or combined with the current one; Windows metafiles hold none.
    virtual void transform(Emr, const XFORM&, DWORD) {}
    virtual void miterLimit(FLOAT) {}
    /// Called for every object deleted: a recorded one leaves the handle table.
    virtual void objectDeleted(HGDIOBJ object) = 0;

    // Drawing.
    virtual void lineTo(POINT p) = 0;
    virtual void poly(Emr type, const POINT* points, int count) = 0;
    virtual void polyPolygon(const POINT* points, const INT* counts, int polygons) = 0;
    virtual void box(Emr type, const RECT& r) = 0;
    virtual void roundRect(const RECT& r, SIZE corner) = 0;
    virtual void arc(Emr type, const RECT& r, POINT start, POINT end) = 0;
    virtual void pixel(POINT p, COLORREF colour) = 0;
    virtual void floodFill(POINT p, COLORREF colour, UINT kind) = 0;
    virtual void patBlt(const RECT& r, DWORD rop) = 0;
    virtual void text(int x, int y, UINT options, const RECT* clip, const WCHAR* text, UINT count,
                      const INT* dx) = 0;
    virtual void stretchDib(const RECT& dest, const RECT& source, const BITMAPINFO* info, const void* bits,
                            UINT usage, DWORD rop) = 0;
    virtual void blit(Emr type, const RECT& dest, HDC source, const RECT& sourceRect, DWORD rop) = 0;
    /// Fills with a brush of its own, selected for the call alone.
    void fillRect(const RECT& r, HBRUSH brush);
    /// Painting a region given in logical units.
    virtual void fillRegion(HRGN region, HBRUSH brush) = 0;
    virtual void frameRegion(HRGN region, HBRUSH brush, SIZE stroke) = 0;
    /// InvertRgn and PaintRgn, which name no brush.
    virtual void regionOnly(Emr type, HRGN region) = 0;
    /// A record whose parameters the caller lays out whole. The points given widen the picture's
    /// bounds and, when the record holds them, are written as its bounds before the parameters.
    /// Windows metafiles have no such records.
    virtual void whole(Emr type, std::span<const uint8_t> params, std::span<const POINT> boundsPoints,
                       bool boundsInRecord = true) {
        (void)type, (void)params, (void)boundsPoints, (void)boundsInRecord;
    }
    /// MaskBlt and PlgBlt: the destination as three corners (a rectangle's are its top-left,
    /// top-right and bottom-left), the source and an optional one-bit mask of the source's size.
    /// Windows metafiles have no such records.
    virtual void maskedBlit(Emr type, const POINT (&corners)[3], HDC source, const RECT& sourceRect,
                            HBITMAP mask, POINT maskAt, DWORD rop) {
        (void)type, (void)corners, (void)source, (void)sourceRect, (void)mask, (void)maskAt, (void)rop;
    }

  protected:
    /// The level RestoreDC goes back to, relative to the current one; 0 when there is none.
    int relativeLevel(int saved) const;
    /// Each character's advance, as given or as measured on the context.
    std::vector<INT> advances(const WCHAR* text, UINT count, const INT* dx) const;

    HDC hdc_;

  private:
    HBITMAP surface_ = nullptr;
};

/// A source's pixels in its device units, as a top-down 32-bit image; empty when the source
/// has no pixels to give.
struct SourcePixels {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> bits;
};
SourcePixels sourcePixels(HDC source, const RECT& sourceRect);
/// Writes a 40-byte bitmap header.
void writeInfoHeader(Writer& w, int width, int height, int bits, uint32_t colours);

/// Records enhanced-metafile records.
class EnhRecorder final : public Recorder {
  public:
    EnhRecorder(HDC hdc, HDC reference, const RECT* frame, std::u16string description, std::string file);

    const std::string& file() const { return file_; }
    bool enhanced() const override { return true; }
    std::vector<uint8_t> finish() override;

    void value(Emr type, uint32_t value) override;
    void point(Emr type, POINT p) override;
    void size(Emr type, SIZE s) override;
    void saveDc() override;
    void restoreDc(int saved) override;
    void selectObject(HGDIOBJ object) override;
    void realizePalette() override;
    void clipRegion(HRGN region, int mode) override;
    void clipRect(Emr type, const RECT& r) override;
    void transform(Emr type, const XFORM& xform, DWORD mode) override;
    void miterLimit(FLOAT limit) override;
    void objectDeleted(HGDIOBJ object) override;

    void lineTo(POINT p) override;
    void poly(Emr type, const POINT* points, int count) override;
    void polyPolygon(const POINT* points, const INT* counts, int polygons) override;
    void box(Emr type, const RECT& r) override;
    void roundRect(const RECT& r, SIZE corner) override;
    void arc(Emr type, const RECT& r, POINT start, POINT end) override;
    void pixel(POINT p, COLORREF colour) override;
    void floodFill(POINT p, COLORREF colour, UINT kind) override;
    void patBlt(const RECT& r, DWORD rop) override;
    void text(int x, int y, UINT options, const RECT* clip, const WCHAR* text, UINT count,
              const INT* dx) override;
    void stretchDib(const RECT& dest, const RECT& source, const BITMAPINFO* info, const void* bits,
                    UINT usage, DWORD rop) override;
    void blit(Emr type, const RECT& dest, HDC source, const RECT& sourceRect, DWORD rop) override;
    void fillRegion(HRGN region, HBRUSH brush) override;
    void frameRegion(HRGN region, HBRUSH brush, SIZE stroke) override;
    void regionOnly(Emr type, HRGN region) override;
    void whole(Emr type, std::span<const uint8_t> params, std::span<const POINT> boundsPoints,
               bool boundsInRecord = true) override;
    void maskedBlit(Emr type, const POINT (&corners)[3], HDC source, const RECT& sourceRect, HBITMAP mask,
                    POINT maskAt, DWORD rop) override;

  private:
    Writer& begin(Emr type);
    /// Writes a region's data: its size in bytes, then the header and boxes of RGNDATA.
    void writeRegion(Writer& w, const PixelSet& pixels);
    /// Starts a region-painting record with the bounds of the region in device pixels, and
    /// answers the region.
    std::shared_ptr<Region> beginRegion(Emr type, HRGN region);
    /// Starts a blit record: bounds, destination, raster operation and the source's origin.
    Writer& beginBlit(Emr type, const RECT& dest, DWORD rop);
    void end();
    /// The record's table index for an object, writing the records that make it when needed;
    /// 0 when it cannot be recorded.
    uint32_t handleFor(HGDIOBJ object);
    uint32_t freeSlot(HGDIOBJ object);
    void writePen(uint32_t slot, const Pen& pen);
    void writeExtPen(uint32_t slot, const Pen& pen);
    void writeBrush(uint32_t slot, const Brush& brush);
    void writeFont(uint32_t slot, const Font& font);
    void writePalette(uint32_t slot, const Palette& palette);
    /// The inclusive device box of logical points, widened by the pen when `stroked`, joined to
    /// the picture's bounds.
    RECT bounds(std::span<const POINT> points, bool stroked, bool exclusiveEdges = false);
    RECT textBounds(int x, int y, int width);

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
/// A pattern brush's bitmap as a packed DIB: one bit a pixel with a black and white table when
/// it takes the context's colours, else 32 bits a pixel; rows from the top.
struct PatternDib {
    bool mono = false;
    size_t infoSize = 0;
    std::vector<uint8_t> packed;
};
/// paletteIndices: a two-colour pattern as an enhanced metafile's monochrome brush holds it.
PatternDib patternDib(const Paint& paint, bool paletteIndices = false);

Recorder* recorderOf(HDC hdc);
/// Tells every recording that an object is going away.
void noteDeleted(HGDIOBJ object);
/// Starts and ends the recording of a context.
void adopt(HDC hdc, std::unique_ptr<Recorder> recorder);
std::unique_ptr<Recorder> release(HDC hdc);
/// Forgets the recording of a context that is deleted without being closed.
void forget(HDC hdc);

}  // namespace headless::meta
