// The objects an enhanced metafile makes, selects and deletes. Pens and fonts keep their
// recorded sizes: the target's world transform scales them as it scales the coordinates.

#include <algorithm>
#include <cmath>
#include <cstring>

#include "dc.h"
#include "metafile_player.h"
#include "metafile_recorder.h"
#include "saturate.h"

namespace headless::meta {
namespace {

/// A scaled length that stays at least one unit when it was not zero.
LONG scaledLength(LONG length, double scale) {
    // Zero is kept because it has a meaning of its own: a pen's thinnest line, or a font's default
    // size.
    if (length == 0 || scale == 1) return length;
    // The magnitude is scaled and the sign put back, as a negative font height means something
    // other than a positive one. A height of -12 at 1.5 gives -18, and a width of 1 at 0.2 stays
    // 1.
    const LONG scaled = roundToLong(std::fabs(double(length) * scale));
    return (length < 0 ? -1 : 1) * std::max<LONG>(scaled, 1);
}

HGDIOBJ stockOf(uint32_t index) {
    const uint32_t n = index & ~kStockObjectFlag;
    // A number past the last stock object gives null, which selectObject passes over.
    return n <= uint32_t(DEFAULT_GUI_FONT) ? stockObject(int(n)) : nullptr;
}

}  // namespace

// The new object's index stands at 8 in all the records handled here. A record too short for its
// fields stops the play, while an unknown type is skipped.
EnhPlayer::Step EnhPlayer::makeObject(Emr type, Reader& r, uint32_t size) {
    const uint32_t index = r.u32(8);
    switch (type) {
        case Emr::CreatePen:
            return makePen(index, r, size);
        case Emr::ExtCreatePen:
            return makeExtPen(index, r, size);
        case Emr::CreateBrushIndirect: {
            if (size < 24) return Step::Stop;
            const LOGBRUSH brush{playableBrushStyle(r.u32(12)), r.u32(16), r.u32(20)};
            keep(index, CreateBrushIndirect(&brush));
            return Step::Next;
        }
        case Emr::CreateDibPatternBrushPt:
        case Emr::CreateMonoBrush:
            return makePatternBrush(type, index, r, size);
        case Emr::ExtCreateFontIndirectW:
            return makeFont(index, r, size);
        case Emr::CreatePalette: {
            if (size < 16) return Step::Stop;
            const uint32_t count = r.u16(14);
            // Two outcomes in one line: an empty palette is skipped, one with more entries than
            // the record holds stops the play. A record of 24 bytes has room for two.
            if (count > (size - 16) / 4 || count == 0) return count ? Step::Stop : Step::Next;
            const auto entries = r.slice(16, size_t(count) * 4);
            if (!entries) return Step::Stop;
            keep(index, createPalette(*entries));
            return Step::Next;
        }
        default:
            return Step::Next;
    }
}

EnhPlayer::Step EnhPlayer::makePen(uint32_t index, Reader& r, uint32_t size) {
    if (size < 28) return Step::Stop;
    const UINT style = r.u32(12);
    const int width = r.i32(16);
    // The recorded width is a point whose x at 16 is used; its y at 20 is passed over, and the
    // colour follows at 24.
    keep(index, CreatePen(int(style), scaledLength(width, lengthScale(false)), r.u32(24)));
    return Step::Next;
}

EnhPlayer::Step EnhPlayer::makeExtPen(uint32_t index, Reader& r, uint32_t size) {
    if (size < 52) return Step::Stop;
    const DWORD style = r.u32(28), entries = r.u32(48);
    if (entries > (size - 52) / 4) return Step::Stop;
    // Widths and dash lengths are read without their sign bit.
    std::vector<DWORD> pattern;
    for (DWORD i = 0; i < entries; ++i) pattern.push_back(r.u32(52 + size_t(i) * 4) & 0x7FFFFFFF);
    const LOGBRUSH brush{playableBrushStyle(r.u32(36)), r.u32(40), r.u32(44)};
    const bool user = (style & PS_STYLE_MASK) == PS_USERSTYLE;
    const auto width = DWORD(scaledLength(LONG(r.u32(32) & 0x7FFFFFFF), lengthScale(false)));
    // ExtCreatePen accepts a dash array for PS_USERSTYLE alone and wants a zero count and null
    // with other styles, so recorded entries are left out for those.
    keep(index, ExtCreatePen(style, width, &brush, user ? DWORD(pattern.size()) : 0,
                             user && !pattern.empty() ? pattern.data() : nullptr));
    return Step::Next;
}

namespace {

/// A two-colour pattern drawn in the context's text and background colours, from a packed
/// one-bit bitmap; null for any other depth.
std::shared_ptr<Brush> monoPatternBrush(const std::vector<uint8_t>& packed, size_t headerBytes) {
    // Copied out because the bytes of a vector need not be aligned for the header's fields.
    BITMAPINFOHEADER h;
    std::memcpy(&h, packed.data(), sizeof h);
    if (h.biBitCount != 1) return nullptr;
    const int w = h.biWidth, height = std::abs(h.biHeight);
    auto surface = Surface::make(w, height, 1, false);
    if (!surface) return nullptr;
    // Rows are padded to whole 32-bit words: 8 pixels take 4 bytes and 33 take 8.
    const size_t stride = size_t((w + 31) / 32) * 4;
    const uint8_t* rows = packed.data() + headerBytes;
    for (int y = 0; y < height; ++y) {
        // A positive height means the bottom row is stored first, so with 8 rows the top one is
        // read from row 7; a negative height is stored top down.
        const uint8_t* row = rows + size_t(h.biHeight > 0 ? height - 1 - y : y) * stride;
        // The leftmost pixel is the highest bit of its byte: x = 10 reads bit 5 of the second
        // byte.
        for (int x = 0; x < w; ++x) surface->setRaw(x, y, (row[x / 8] >> (7 - x % 8)) & 1);
    }
    auto brush = std::make_shared<Brush>();
    brush->log = LOGBRUSH{BS_PATTERN, 0, 0};
    brush->paint.type = Paint::Type::Pattern;
    brush->paint.pattern = std::move(surface);
    brush->paint.patternUsesDcColours = true;
    return brush;
}

}  // namespace

EnhPlayer::Step EnhPlayer::makePatternBrush(Emr type, uint32_t index, Reader& r, uint32_t size) {
    if (size < 32) return Step::Stop;
    const auto info = r.slice(r.u32(16), r.u32(20));
    const auto bits = r.slice(r.u32(24), r.u32(28));
    if (!info || !bits) return Step::Stop;
    // A two-colour pattern given by palette indices has no colour table: it draws in the
    // context's colours, so an empty one stands in for it.
    std::vector<uint8_t> described(info->begin(), info->end());
    if (type == Emr::CreateMonoBrush && r.u32(12) == kDibPalIndices)
        described.resize(std::min<size_t>(described.size(), sizeof(BITMAPINFOHEADER)) + 2 * sizeof(RGBQUAD),
                         0);
    // Checked after the colour table is filled in, since the check and the header length it
    // returns must describe the bytes copied below.
    const auto dib = checkedDib(described, bits->size());
    if (!dib) return Step::Next;
    // Header and pixels are joined without a gap, the packed form that both ways of making the
    // brush read. The lengths come from the check, so surplus bytes in the record are left behind.
    std::vector<uint8_t> packed(described.begin(), described.begin() + long(dib->headerBytes));
    packed.insert(packed.end(), bits->begin(), bits->begin() + long(dib->imageBytes));
    if (type == Emr::CreateMonoBrush) {
        // At another depth no brush is made and nothing is kept under the index.
        if (auto brush = monoPatternBrush(packed, dib->headerBytes)) keep(index, addObject(std::move(brush)));
        return Step::Next;
    }
    keep(index, CreateDIBPatternBrushPt(packed.data(), DIB_RGB_COLORS));
    return Step::Next;
}

EnhPlayer::Step EnhPlayer::makeFont(uint32_t index, Reader& r, uint32_t size) {
    if (size < 12 + sizeof(LOGFONTW)) return Step::Stop;
    LOGFONTW font = r.at<LOGFONTW>(12);
    // A recorded face name may fill its whole array; ending it here keeps later readers from
    // running past it.
    font.lfFaceName[LF_FACESIZE - 1] = 0;
    font.lfHeight = scaledLength(font.lfHeight, lengthScale(true));
    font.lfWidth = scaledLength(font.lfWidth, lengthScale(false));
    keep(index, CreateFontIndirectW(&font));
    return Step::Next;
}

// Null stands for an unknown stock number as well as for an index without an object, so callers
// need a single test.
HGDIOBJ EnhPlayer::objectAt(uint32_t index) {
    if (index & kStockObjectFlag) return stockOf(index);
    HGDIOBJ* entry = slot(index);
    return entry ? *entry : nullptr;
}

EnhPlayer::Step EnhPlayer::selectObject(Reader& r, bool palette) {
    const uint32_t index = r.u32(8);
    HGDIOBJ object = objectAt(index);
    // A missing object leaves the present selection in place and the play goes on.
    if (!object) return Step::Next;
    if (palette) {
        SelectPalette(hdc_, static_cast<HPALETTE>(object), TRUE);
    } else {
        SelectObject(hdc_, object);
    }
    return Step::Next;
}

void EnhPlayer::deleteObject(uint32_t index) {
    HGDIOBJ* entry = slot(index);
    if (!entry || !*entry) return;
    // The entry is cleared along with the object, so a later selection of this index finds null
    // and not a dead handle.
    DeleteObject(*entry);
    *entry = nullptr;
}

}  // namespace headless::meta
