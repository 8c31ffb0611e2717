#pragma once
// Recording Windows-metafile records, for turning an enhanced metafile into a Windows one: the
// enhanced metafile is played on a context that this records. Coordinates are 16-bit and clamped
// there; a Windows metafile names no stock objects, so each is written as an object of its own;
// text keeps 8-bit characters; clip regions other than rectangles are not written.

#include <unordered_map>
#include <vector>

#include "metafile_recorder.h"

namespace headless::meta {

class WinRecorder final : public Recorder {
  public:
    explicit WinRecorder(HDC hdc) : Recorder(hdc) {}

    bool enhanced() const override { return false; }
    std::vector<uint8_t> finish() override;

    void value(Emr type, uint32_t value) override;
    void point(Emr type, POINT p) override;
    void size(Emr type, SIZE s) override;
    void saveDc() override;
    void restoreDc(int saved) override;
    void selectObject(HGDIOBJ object) override;
    void realizePalette() override;
    /// The clip that results, kept as a region selected and deleted at once.
    void clipRegion(HRGN region, int mode) override;
    void clipRect(Emr type, const RECT& r) override;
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

  private:
    /// Writes a region object into a free entry and answers the entry.
    int writeRegion(const PixelSet& pixels);
    void deleteRegion(int index);
    /// FillRgn, FrameRgn, InvertRgn and PaintRgn as their own records, the region made and
    /// deleted around it.
    void paintRegion(Meta function, HRGN region, HBRUSH brush, SIZE stroke);
    /// Writes one record of a function and its 16-bit parameters.
    void record(Meta function, const std::vector<int64_t>& params, const void* tail = nullptr,
                size_t tailBytes = 0);
    /// A bitmap record: raster operation and placement words, then the packed bitmap.
    void dibRecord(DWORD rop, const RECT& dest, const RECT& source, const void* info, size_t infoBytes,
                   const void* bits, size_t bitsBytes);
    /// The table entry of an object, writing the record that makes it when needed; -1 when
    /// it cannot be written.
    int entryFor(HGDIOBJ object);
    /// The lowest free table entry, taken for `object`.
    int takeEntry(HGDIOBJ object);

    Writer records_;
    uint32_t longest_ = 0;
    std::vector<HGDIOBJ> entries_;
    std::unordered_map<HGDIOBJ, int> indices_;
};

}  // namespace headless::meta
