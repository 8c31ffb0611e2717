/*
 * Turns drawing calls made on a metafile device context into a stream of enhanced metafile
 * records, and keeps the table that maps each recording context to its recorder. A call computes
 * its device bounds, opens a record with begin, appends the fields in stream order and closes it
 * with end, which adds the record to the finished bytes. One buffer holds the record being built,
 * so anything that may write a record of its own, above all handleFor, has to run before begin.
 * The picture's bounds and the handle table grow alongside the records, and finish puts the header
 * that sums them up in front.
 */
#include "metafile_recorder.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "bitmap_formats.h"
#include "dc.h"
#include "paths.h"
#include "saturate.h"

namespace headless::meta {
namespace {

// The table owns the recorders. It is a static inside a function, so it is built on first use.
std::map<HDC, std::unique_ptr<Recorder>>& recorders() {
    static std::map<HDC, std::unique_ptr<Recorder>> all;
    return all;
}

constexpr int kStockCount = DEFAULT_GUI_FONT + 1;

// Gives a stock object's index with the stock flag set, or 0 for any other object. The flag keeps
// stock object 0 apart from the 0 that means "not stock". A null handle matches nothing.
uint32_t stockIndex(HGDIOBJ object) {
    for (int i = 0; i < kStockCount; ++i)
        if (object && stockObject(i) == object) return kStockObjectFlag | uint32_t(i);
    return 0;
}

/// The kinds of object that a recording writes records for.
bool recordable(Kind kind) {
    return kind == Kind::Pen || kind == Kind::ExtPen || kind == Kind::Brush || kind == Kind::Font ||
           kind == Kind::Palette;
}

/// Boxes of shapes are written with their right and bottom edge inside, one unit in.
RECT inclusive(const RECT& r) {
    // The subtraction is done in 64 bits and then saturated, so a right edge at the lowest LONG
    // does not wrap around. A box of 0, 0, 10, 10 becomes 0, 0, 9, 9.
    return RECT{r.left, r.top, saturate(int64_t{r.right} - 1), saturate(int64_t{r.bottom} - 1)};
}

// With no box so far the new one is taken as it is, so the picture's bounds do not get stretched
// to the origin by an initial 0, 0.
RECT join(const std::optional<RECT>& a, const RECT& b) {
    if (!a) return b;
    return RECT{std::min(a->left, b.left), std::min(a->top, b.top), std::max(a->right, b.right),
                std::max(a->bottom, b.bottom)};
}

/// The pixels of a rectangle as a top-down image of 32-bit BGR values, black outside the surface;
/// the fourth byte is the surface's own alpha when it has one, else 0.
std::vector<uint8_t> pixelsOf(Surface& s, const RECT& r) {
    // The size is taken as positive and small enough to allocate; sourcePixels checks this before
    // it calls, and patternDib passes the surface's own size.
    const int w = r.right - r.left, h = r.bottom - r.top;
    const bool alpha = s.bitsPerPixel() == 32;
    std::vector<uint8_t> out(size_t(w) * size_t(h) * 4, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int sx = r.left + x, sy = r.top + y;
            // Pixels outside the surface keep the zeros that the buffer was filled with.
            if (sx < 0 || sy < 0 || sx >= s.width() || sy >= s.height()) continue;
            const COLORREF c = s.colour(sx, sy);
            // Rows are packed without gaps, as 4-byte pixels need no padding to reach a multiple
            // of four. At width 10, pixel (2, 1) starts at byte (10 + 2) * 4 = 48.
            uint8_t* p = &out[(size_t(y) * size_t(w) + size_t(x)) * 4];
            p[0] = GetBValue(c);
            p[1] = GetGValue(c);
            p[2] = GetRValue(c);
            // A COLORREF carries no alpha, so the fourth byte is read straight from the surface's
            // row.
            if (alpha) p[3] = s.row(sy)[4 * size_t(sx) + 3];
        }
    return out;
}

}  // namespace

// A negative height marks the rows as top-down and is written with its sign; the image size uses
// the absolute value.
void writeInfoHeader(Writer& w, int width, int height, int bits, uint32_t colours) {
    // Rows are rounded up to whole 32-bit words: 33 one-bit pixels give (33 + 31) / 32 = 2 words,
    // so 8 bytes. Callers that lay out the bits have to use the same stride.
    const uint32_t stride = uint32_t(((width * bits + 31) / 32) * 4);
    w.u32(40);
    w.i32(width);
    w.i32(height);
    w.u16(1);
    w.u16(uint16_t(bits));
    w.u32(BI_RGB);
    w.u32(stride * uint32_t(std::abs(height)));
    w.i32(0);
    w.i32(0);
    w.u32(colours);
    w.u32(0);
}

Recorder::Recorder(HDC hdc) : hdc_(hdc) {
    surface_ = CreateBitmap(1, 1, 1, 32, nullptr);
    SelectObject(hdc_, surface_);
}

Recorder::~Recorder() { DeleteObject(surface_); }

// Both selections go to the recording, not to the context, so GetCurrentObject still answers the
// brush that the caller had selected. The second selection is what makes later records use that
// brush again.
void Recorder::fillRect(const RECT& r, HBRUSH brush) {
    const HGDIOBJ previous = GetCurrentObject(hdc_, OBJ_BRUSH);
    selectObject(brush);
    patBlt(r, PATCOPY);
    selectObject(previous);
}

// Reads the depth of the context's saved states, so it has to run before the context itself
// restores. With three states saved, -1 becomes level 3 and gives 3 - 3 - 1 = -1, while an
// absolute 1 gives -3. A valid level always gives a negative number, which leaves 0 free to mean
// "none".
int Recorder::relativeLevel(int saved) const {
    auto dc = findDc(hdc_);
    if (!dc) return 0;
    const int depth = int(dc->saved.size());
    const int level = saved < 0 ? depth + 1 + saved : saved;
    return level < 1 || level > depth ? 0 : level - depth - 1;
}

std::vector<INT> Recorder::advances(const WCHAR* text, UINT count, const INT* dx) const {
    std::vector<INT> steps(count, 0);
    if (dx) {
        std::copy(dx, dx + count, steps.begin());
    } else if (count) {
        std::vector<INT> extents(count, 0);
        SIZE size{};
        GetTextExtentExPointW(hdc_, text, int(count), -1, nullptr, extents.data(), &size);
        // The measured extents are running totals from the start of the text, so each advance is
        // the difference from the one before: 7, 12, 20 become 7, 5, 8.
        for (UINT i = 0; i < count; ++i) steps[i] = extents[i] - (i ? extents[i - 1] : 0);
    }
    return steps;
}

SourcePixels sourcePixels(HDC source, const RECT& sourceRect) {
    auto src = findDc(source);
    Surface* surface = src ? src->surface() : nullptr;
    if (!surface) return {};
    POINT corners[] = {{sourceRect.left, sourceRect.top}, {sourceRect.right, sourceRect.bottom}};
    LPtoDP(source, corners, 2);
    // The mapping may flip an axis, which swaps the corners, so they are put back in order before
    // the size is taken.
    const RECT area{std::min(corners[0].x, corners[1].x), std::min(corners[0].y, corners[1].y),
                    std::max(corners[0].x, corners[1].x), std::max(corners[0].y, corners[1].y)};
    // The sides are computed in 64 bits because the distance between two LONGs can exceed 32 bits.
    // An empty or oversized area returns no pixels, and the blits then record nothing.
    const int64_t w = int64_t{area.right} - area.left, h = int64_t{area.bottom} - area.top;
    if (w <= 0 || h <= 0 || w * h > kMaxSurfacePixels) return {};
    return SourcePixels{int(w), int(h), pixelsOf(*surface, area)};
}

EnhRecorder::EnhRecorder(HDC hdc, HDC reference, const RECT* frame, std::u16string description,
                         std::string file)
    : Recorder(hdc), description_(std::move(description)), file_(std::move(file)) {
    // Without a reference device the recording context's own size is used. These sizes later turn
    // pixels into 0.01 mm for the frame and the text scale.
    HDC ref = reference ? reference : hdc;
    devicePixels_ = SIZE{GetDeviceCaps(ref, HORZRES), GetDeviceCaps(ref, VERTRES)};
    deviceMillimetres_ = SIZE{GetDeviceCaps(ref, HORZSIZE), GetDeviceCaps(ref, VERTSIZE)};
    if (frame) frame_ = *frame;
}

// Starts the shared buffer afresh with the type and a zero that end replaces by the size. A record
// still open at this point is dropped, so records cannot be nested. The reference returned is to
// that same buffer.
Writer& EnhRecorder::begin(Emr type) {
    current_ = Writer();
    current_.u32(uint32_t(type));
    current_.u32(0);
    return current_;
}

// The size at offset 4 counts the whole record, with its 8-byte start and the padding: 14 bytes of
// content are stored as 16. Without this call nothing of the record reaches the stream.
void EnhRecorder::end() {
    current_.padTo4();
    current_.patch32(4, uint32_t(current_.size()));
    records_.bytes(current_.data().data(), current_.size());
    ++recordCount_;
}

// The end record is appended to the stream here, so a second call would add another one. The
// header is built last because it holds the total size, the record count and the final bounds.
std::vector<uint8_t> EnhRecorder::finish() {
    begin(Emr::Eof);
    current_.u32(0);   // palette entries
    current_.u32(16);  // where they would start
    current_.u32(20);  // this record's size, read backwards by players
    end();

    // A picture with nothing drawn gets an empty box, whose right and bottom lie before its left
    // and top.
    const RECT bounds = bounds_.value_or(RECT{0, 0, -1, -1});
    // Device pixels to 0.01 mm, from the reference device's size.
    auto toFrame = [&](LONG v, LONG pixels, LONG millimetres) {
        // On a device 1920 pixels and 508 mm wide, pixel 500 gives 500 * 508 * 100 / 1920, rounded
        // to 13229. The divisor is at least 1, so a device reporting no pixels causes no division
        // by zero, and the clamp comes before the cast because an out-of-range cast is undefined.
        const double hundredths =
            std::round(double(v) * millimetres * 100.0 / double(std::max<LONG>(pixels, 1)));
        return LONG(std::clamp(hundredths, double(INT32_MIN), double(INT32_MAX)));
    };
    const RECT frame = frame_.value_or(RECT{toFrame(bounds.left, devicePixels_.cx, deviceMillimetres_.cx),
                                            toFrame(bounds.top, devicePixels_.cy, deviceMillimetres_.cy),
                                            toFrame(bounds.right, devicePixels_.cx, deviceMillimetres_.cx),
                                            toFrame(bounds.bottom, devicePixels_.cy, deviceMillimetres_.cy)});

    Writer header;
    const size_t descriptionBytes = description_.size() * 2;
    // The description is padded so that the first record starts on a multiple of four. The fields
    // written before it add up to 108 bytes; five UTF-16 units then make 118, rounded up to 120.
    const uint32_t headerSize = uint32_t((kEnhHeaderSize + descriptionBytes + 3) & ~size_t{3});
    header.u32(EMR_HEADER);
    header.u32(headerSize);
    header.rect(bounds);
    header.rect(frame);
    header.u32(ENHMETA_SIGNATURE);
    header.u32(kEnhVersion);
    header.u32(uint32_t(headerSize + records_.size()));
    // The header is a record too, but did not pass through end, so it is added to the count here.
    header.u32(recordCount_ + 1);
    // The count includes the reserved slot 0. Slots are reused but never removed, so this is the
    // largest size the table reached, which is what a player has to allocate.
    header.u16(uint16_t(std::min<size_t>(slots_.size(), 0xFFFF)));
    header.u16(0);
    header.u32(uint32_t(description_.size()));
    header.u32(description_.empty() ? 0 : kEnhHeaderSize);
    header.u32(0);
    header.i32(devicePixels_.cx);
    header.i32(devicePixels_.cy);
    header.i32(deviceMillimetres_.cx);
    header.i32(deviceMillimetres_.cy);
    header.u32(0);
    header.u32(0);
    header.u32(0);
    // The same device size again, in micrometres.
    header.i32(deviceMillimetres_.cx * 1000);
    header.i32(deviceMillimetres_.cy * 1000);
    header.bytes(description_.data(), descriptionBytes);
    header.padTo4();
    header.bytes(records_.data().data(), records_.size());
    return std::move(header.data());
}

// Widens the picture's bounds as well as answering the box, so callers with no box in their record
// still call it. It writes nothing to the stream and may therefore run while a record is open.
// Without points it changes nothing and answers an empty box.
RECT EnhRecorder::bounds(std::span<const POINT> points, bool stroked, bool exclusiveEdges) {
    if (points.empty()) return RECT{0, 0, -1, -1};
    std::vector<POINT> device(points.begin(), points.end());
    LPtoDP(hdc_, device.data(), int(device.size()));
    RECT box{device[0].x, device[0].y, device[0].x, device[0].y};
    for (const POINT& p : device) {
        box.left = std::min(box.left, p.x);
        box.top = std::min(box.top, p.y);
        box.right = std::max(box.right, p.x);
        box.bottom = std::max(box.bottom, p.y);
    }
    if (exclusiveEdges) {
        // The edge is moved in after the mapping, by one device pixel: 10 to 20 becomes 10 to 19.
        // It stops at the left edge, so a shape of no width still covers one pixel.
        box.right = std::max(box.left, saturate(int64_t{box.right} - 1));
        box.bottom = std::max(box.top, saturate(int64_t{box.bottom} - 1));
    }
    auto dc = findDc(hdc_);
    if (stroked && dc && dc->state.penObject && dc->state.penObject->lineStyle() != PS_NULL) {
        // Half the pen's device width is added on every side, rounded up: a pen 3 pixels wide adds
        // 2. The width is limited first so that the cast to an integer stays in range.
        const double width = dc->state.mapping.lengthX(dc->state.penObject->width);
        const auto half = int64_t(std::ceil(std::min(width, double(INT32_MAX)) / 2.0));
        box = RECT{saturate(box.left - half), saturate(box.top - half), saturate(box.right + half),
                   saturate(box.bottom + half)};
    }
    bounds_ = join(bounds_, box);
    return box;
}

RECT EnhRecorder::textBounds(int x, int y, int width) {
    TEXTMETRICW tm{};
    GetTextMetricsW(hdc_, &tm);
    const UINT align = GetTextAlign(hdc_);
    int64_t left = x, top = y;
    // TA_CENTER contains the bit of TA_RIGHT, so it has to be compared whole and tested first;
    // otherwise centred text would be taken as right-aligned. For x = 100 and a width of 40,
    // centred text starts at 80 and right-aligned text at 60. TA_BASELINE and TA_BOTTOM overlap in
    // the same way below.
    if ((align & TA_CENTER) == TA_CENTER)
        left = int64_t{x} - width / 2;
    else if (align & TA_RIGHT)
        left = int64_t{x} - width;
    if ((align & TA_BASELINE) == TA_BASELINE)
        top = int64_t{y} - tm.tmAscent;
    else if (align & TA_BOTTOM)
        top = int64_t{y} - tm.tmHeight;
    // The font starts zeroed, so if it cannot be read the text is treated as not turned.
    LOGFONTW font{};
    GetObjectW(GetCurrentObject(hdc_, OBJ_FONT), sizeof font, &font);
    if (font.lfEscapement != 0) {
        // Turned text may reach as far as its length on every side.
        const int64_t reach = std::max<int64_t>(width, tm.tmHeight);
        const POINT corners[] = {{saturate(x - reach), saturate(y - reach)},
                                 {saturate(x + reach), saturate(y + reach)}};
        return bounds(corners, false);
    }
    const POINT corners[] = {{saturate(left), saturate(top)},
                             {saturate(left + width), saturate(top + tm.tmHeight)}};
    return bounds(corners, false, true);
}

// ---- State ---------------------------------------------------------------------------------------

void EnhRecorder::value(Emr type, uint32_t v) {
    begin(type).u32(v);
    end();
}

void EnhRecorder::point(Emr type, POINT p) {
    begin(type).point(p);
    end();
}

void EnhRecorder::size(Emr type, SIZE s) {
    Writer& w = begin(type);
    w.i32(s.cx);
    w.i32(s.cy);
    end();
}

void EnhRecorder::saveDc() {
    begin(Emr::SaveDc);
    end();
}

// A level that does not exist writes no record. The negative level is stored as its two's
// complement bits, so -1 is written as 0xFFFFFFFF.
void EnhRecorder::restoreDc(int saved) {
    // Players take the level relative to the current one.
    if (const int relative = relativeLevel(saved)) value(Emr::RestoreDc, uint32_t(relative));
}

// Takes the lowest free slot from 1 up; slot 0 stands for the metafile itself in the format and
// stays null. With slots null, A, null, C the new object goes into 2. The index is worked out
// before push_back, which may invalidate the iterator.
uint32_t EnhRecorder::freeSlot(HGDIOBJ object) {
    auto free = std::find(slots_.begin() + 1, slots_.end(), nullptr);
    const auto slot = uint32_t(free - slots_.begin());
    if (free == slots_.end())
        slots_.push_back(object);
    else
        *free = object;
    handles_[object] = slot;
    return slot;
}

// Null, solid and hatched brushes fit the short record; a pattern needs its bitmap in the stream
// as well.
void EnhRecorder::writeBrush(uint32_t slot, const Brush& brush) {
    const Paint& paint = brush.paint;
    if (paint.type != Paint::Type::Pattern || !paint.pattern) {
        Writer& w = begin(Emr::CreateBrushIndirect);
        w.u32(slot);
        w.u32(paint.type == Paint::Type::None ? BS_NULL : brush.log.lbStyle);
        w.u32(brush.log.lbColor);
        w.u32(uint32_t(brush.log.lbHatch));
        end();
        return;
    }
    // A two-colour pattern that takes the context's colours is written as Windows writes one:
    // bottom-up palette indices without a colour table. Others are written in full colour.
    const PatternDib dib = patternDib(paint, true);
    Writer& w = begin(dib.mono ? Emr::CreateMonoBrush : Emr::CreateDibPatternBrushPt);
    w.u32(slot);
    w.u32(dib.mono ? kDibPalIndices : DIB_RGB_COLORS);
    // The fixed part is 32 bytes: type and size, then six 32-bit fields. The bitmap header follows
    // at 32 and the pixels come right after it, so the packed bytes can be written in one go.
    w.u32(32);
    w.u32(uint32_t(dib.infoSize));
    w.u32(32 + uint32_t(dib.infoSize));
    w.u32(uint32_t(dib.packed.size() - dib.infoSize));
    w.bytes(dib.packed.data(), dib.packed.size());
    end();
}

// The caller makes sure that the paint has a pattern surface, as it is used without a check.
PatternDib patternDib(const Paint& paint, bool paletteIndices) {
    // A two-colour pattern that takes the context's colours stays a two-colour one: by palette
    // index, bottom-up and without a colour table where asked, else top-down with black and white.
    // Others are written in full colour.
    Surface& s = *paint.pattern;
    PatternDib out;
    out.mono = s.bitsPerPixel() == 1 && paint.patternUsesDcColours;
    const int bits = out.mono ? 1 : 32;
    const uint32_t colours = out.mono && !paletteIndices ? 2 : 0;
    const uint32_t stride = uint32_t(((s.width() * bits + 31) / 32) * 4);
    // The header takes 40 bytes, or 48 with the two colours. Callers use this size to find where
    // the pixels start in the packed bytes.
    out.infoSize = 40 + colours * 4;
    Writer w;
    if (out.mono) {
        const bool bottomUp = paletteIndices;
        writeInfoHeader(w, s.width(), bottomUp ? s.height() : -s.height(), bits, colours);
        if (colours) {
            w.u32(0x000000);
            w.u32(0xFFFFFF);
        }
        for (int line = 0; line < s.height(); ++line) {
            const int y = bottomUp ? s.height() - 1 - line : line;
            std::vector<uint8_t> row(stride, 0);
            // The leftmost pixel is the highest bit of its byte: x = 10 sets 0x20 in byte 1.
            for (int x = 0; x < s.width(); ++x)
                if (s.raw(x, y)) row[size_t(x / 8)] |= uint8_t(0x80 >> (x % 8));
            w.bytes(row.data(), row.size());
        }
    } else {
        writeInfoHeader(w, s.width(), -s.height(), bits, 0);
        const std::vector<uint8_t> pixels = pixelsOf(s, RECT{0, 0, s.width(), s.height()});
        w.bytes(pixels.data(), pixels.size());
    }
    out.packed = std::move(w.data());
    return out;
}

// Looks for a stock object first, then for one already in the table, and otherwise makes a slot
// and writes the creation record. Since that goes through begin and end, it must not be called
// with a record open. An object is thus created once in the stream however often it is used, until
// it is deleted.
uint32_t EnhRecorder::handleFor(HGDIOBJ object) {
    if (const uint32_t stock = stockIndex(object)) return stock;
    if (auto found = handles_.find(object); found != handles_.end()) return found->second;
    auto o = findObject(object);
    if (!o || !recordable(o->kind)) return 0;
    const uint32_t slot = freeSlot(object);
    switch (o->kind) {
        case Kind::Pen:
            writePen(slot, static_cast<const Pen&>(*o));
            break;
        case Kind::ExtPen:
            writeExtPen(slot, static_cast<const Pen&>(*o));
            break;
        case Kind::Brush:
            writeBrush(slot, static_cast<const Brush&>(*o));
            break;
        case Kind::Font:
            writeFont(slot, static_cast<const Font&>(*o));
            break;
        // The check with recordable above leaves only palettes for this case.
        default:
            writePalette(slot, static_cast<const Palette&>(*o));
            break;
    }
    return slot;
}

void EnhRecorder::writePen(uint32_t slot, const Pen& pen) {
    Writer& w = begin(Emr::CreatePen);
    w.u32(slot);
    w.u32(pen.style);
    w.i32(pen.width);
    // A logical pen's width is a point whose y is not used.
    w.i32(0);
    w.u32(pen.colour);
    end();
}

void EnhRecorder::writeExtPen(uint32_t slot, const Pen& pen) {
    Writer& w = begin(Emr::ExtCreatePen);
    w.u32(slot);
    for (int i = 0; i < 4; ++i) w.u32(0);  // no pattern bitmap
    w.u32(pen.style);
    w.u32(uint32_t(pen.width));
    w.u32(playableBrushStyle(pen.brushStyle));
    w.u32(pen.colour);
    w.u32(uint32_t(pen.hatch));
    w.u32(uint32_t(pen.userStyle.size()));
    for (DWORD entry : pen.userStyle) w.u32(entry);
    end();
}

void EnhRecorder::writeFont(uint32_t slot, const Font& font) {
    Writer& w = begin(Emr::ExtCreateFontIndirectW);
    w.u32(slot);
    w.bytes(&font.log, sizeof font.log);
    // The full name, style, script and the rest of the extended record, all empty.
    const std::vector<uint8_t> rest(320 - sizeof font.log, 0);
    w.bytes(rest.data(), rest.size());
    end();
}

void EnhRecorder::writePalette(uint32_t slot, const Palette& palette) {
    Writer& w = begin(Emr::CreatePalette);
    w.u32(slot);
    w.u16(kPaletteVersion);
    // The count field has 16 bits, so it is capped. The loop below stops at the same number, which
    // keeps the count and the entries written in step.
    w.u16(uint16_t(std::min<size_t>(palette.entries.size(), 0xFFFF)));
    for (size_t i = 0; i < palette.entries.size() && i < 0xFFFF; ++i)
        w.bytes(&palette.entries[i], sizeof(PALETTEENTRY));
    end();
}

// Regions and bitmaps are passed over, as no table index is made for them. The index is fetched
// before the selection is written, so that a new object's creation record comes first in the
// stream.
void EnhRecorder::selectObject(HGDIOBJ object) {
    auto o = findObject(object);
    if (!o || o->kind == Kind::Region || o->kind == Kind::Bitmap) return;
    const uint32_t index = handleFor(object);
    if (!index) return;
    value(o->kind == Kind::Palette ? Emr::SelectPalette : Emr::SelectObject, index);
}

void EnhRecorder::realizePalette() {
    begin(Emr::RealizePalette);
    end();
}

// An object that was never recorded, stock objects included, is not in the map and is ignored. The
// record is written while the index is still known; then the slot is freed for reuse. Dropping the
// map entry matters too: a later object with the same handle value would otherwise be taken for
// the deleted one.
void EnhRecorder::objectDeleted(HGDIOBJ object) {
    auto found = handles_.find(object);
    if (found == handles_.end()) return;
    value(Emr::DeleteObject, found->second);
    slots_[found->second] = nullptr;
    handles_.erase(found);
}

// A null region is accepted with RGN_COPY alone, where it removes the clipping, and is written
// with a data size of 0. A handle that names no region records nothing.
void EnhRecorder::clipRegion(HRGN region, int mode) {
    auto r = find<Region>(region);
    if (!region && mode != RGN_COPY) return;
    if (region && !r) return;
    Writer& w = begin(Emr::ExtSelectClipRgn);
    if (!r) {
        w.u32(0);
        w.u32(uint32_t(mode));
        end();
        return;
    }
    Writer data;
    writeRegion(data, r->pixels);
    // The mode stands between the data's size and the data itself, so the output of writeRegion is
    // split after its first 4 bytes.
    w.bytes(data.data().data(), 4);
    w.u32(uint32_t(mode));
    w.bytes(data.data().data() + 4, data.size() - 4);
    end();
}

void EnhRecorder::writeRegion(Writer& w, const PixelSet& pixels) {
    const std::vector<RECT> rects = pixels.rects();
    // The size counts the 32-byte header and 16 bytes a box, but not this field itself: three
    // boxes give 80.
    w.u32(uint32_t(32 + rects.size() * 16));
    w.u32(32);
    w.u32(1);  // rectangles
    w.u32(uint32_t(rects.size()));
    w.u32(uint32_t(rects.size() * 16));
    w.rect(pixels.box());
    for (const RECT& rect : rects) w.rect(rect);
}

// A missing region returns null before a record is opened, so the caller can simply leave.
// Otherwise the record stays open and the caller has to finish it.
std::shared_ptr<Region> EnhRecorder::beginRegion(Emr type, HRGN region) {
    auto r = find<Region>(region);
    if (!r) return nullptr;
    const RECT box = r->pixels.box();
    const POINT corners[] = {{box.left, box.top}, {box.right, box.bottom}};
    const RECT drawn = bounds(corners, false, true);
    begin(type).rect(drawn);
    return r;
}

void EnhRecorder::fillRegion(HRGN region, HBRUSH brush) {
    // The brush may need a creation record, so its index is fetched before beginRegion opens this
    // one. The region is checked first too, which is why the result below is used without a test.
    const uint32_t index = handleFor(brush);
    if (!index || !find<Region>(region)) return;
    auto r = beginRegion(Emr::FillRgn, region);
    // This record wants the brush between the size and the region data, so the size is written by
    // hand and the copy from writeRegion skips its first 4 bytes.
    current_.u32(uint32_t(32 + r->pixels.rects().size() * 16));
    current_.u32(index);
    Writer data;
    writeRegion(data, r->pixels);
    current_.bytes(data.data().data() + 4, data.size() - 4);
    end();
}

void EnhRecorder::frameRegion(HRGN region, HBRUSH brush, SIZE stroke) {
    const uint32_t index = handleFor(brush);
    if (!index || !find<Region>(region)) return;
    auto r = beginRegion(Emr::FrameRgn, region);
    current_.u32(uint32_t(32 + r->pixels.rects().size() * 16));
    current_.u32(index);
    current_.i32(stroke.cx);
    current_.i32(stroke.cy);
    Writer data;
    writeRegion(data, r->pixels);
    current_.bytes(data.data().data() + 4, data.size() - 4);
    end();
}

void EnhRecorder::regionOnly(Emr type, HRGN region) {
    auto r = beginRegion(type, region);
    if (!r) return;
    // With no brush in the record, the size and the data follow each other just as writeRegion
    // puts them.
    writeRegion(current_, r->pixels);
    end();
}

void EnhRecorder::whole(Emr type, std::span<const uint8_t> params, std::span<const POINT> boundsPoints,
                        bool boundsInRecord) {
    // Without points no box is written, even when boundsInRecord is set.
    std::optional<RECT> box;
    if (!boundsPoints.empty()) box = bounds(boundsPoints, true);
    Writer& w = begin(type);
    if (box && boundsInRecord) w.rect(*box);
    w.bytes(params.data(), params.size());
    end();
}

void EnhRecorder::clipRect(Emr type, const RECT& r) {
    begin(type).rect(r);
    end();
}

void EnhRecorder::transform(Emr type, const XFORM& xform, DWORD mode) {
    Writer& w = begin(type);
    for (float f : {xform.eM11, xform.eM12, xform.eM21, xform.eM22, xform.eDx, xform.eDy}) w.f32(f);
    // Setting a transform has no mode field; only the record that modifies the current one carries
    // it.
    if (type == Emr::ModifyWorldTransform) w.u32(mode);
    end();
}

void EnhRecorder::miterLimit(FLOAT limit) {
    begin(Emr::SetMiterLimit).f32(limit);
    end();
}

// ---- Drawing -------------------------------------------------------------------------------------

void EnhRecorder::lineTo(POINT p) {
    POINT from{};
    // The line starts at the context's current position, which the record does not hold, so this
    // has to run before the context moves to the end point.
    GetCurrentPositionEx(hdc_, &from);
    const POINT ends[] = {from, p};
    bounds(ends, true);
    point(Emr::LineTo, p);
}

// The "To" forms also start at the current position. It widens the bounds but is not written among
// the points. Bézier control points are enough for the box, since a curve stays inside their hull.
void EnhRecorder::poly(Emr type, const POINT* points, int count) {
    std::vector<POINT> all(points, points + count);
    if (type == Emr::PolylineTo || type == Emr::PolyBezierTo) {
        POINT from{};
        GetCurrentPositionEx(hdc_, &from);
        all.push_back(from);
    }
    Writer& w = begin(type);
    w.rect(bounds(all, true));
    w.u32(uint32_t(count));
    for (int i = 0; i < count; ++i) w.point(points[i]);
    end();
}

void EnhRecorder::polyPolygon(const POINT* points, const INT* counts, int polygons) {
    uint64_t total = 0;
    for (int i = 0; i < polygons; ++i) {
        if (counts[i] < 0) return;
        total += uint64_t(counts[i]);
    }
    // The total is summed in 64 bits and limited before the points are read. A negative count or
    // too large a total records nothing and leaves the bounds alone.
    if (total > (1U << 24)) return;
    Writer& w = begin(Emr::PolyPolygon);
    w.rect(bounds(std::span<const POINT>(points, size_t(total)), true));
    w.u32(uint32_t(polygons));
    w.u32(uint32_t(total));
    for (int i = 0; i < polygons; ++i) w.u32(uint32_t(counts[i]));
    for (uint64_t i = 0; i < total; ++i) w.point(points[i]);
    end();
}

void EnhRecorder::box(Emr type, const RECT& r) {
    const POINT corners[] = {{r.left, r.top}, {r.right, r.bottom}};
    bounds(corners, true, true);
    // The record's box holds its right and bottom edges; an advanced context's rectangle holds
    // them already.
    auto dc = findDc(hdc_);
    const bool holdsEdges = type == Emr::Rectangle && dc && dc->state.graphicsMode == GM_ADVANCED;
    begin(type).rect(holdsEdges ? r : inclusive(r));
    end();
}

void EnhRecorder::roundRect(const RECT& r, SIZE corner) {
    const POINT corners[] = {{r.left, r.top}, {r.right, r.bottom}};
    // The box in the bounds is in device pixels and widened by the pen, while the one in the
    // record stays in logical units without the pen.
    bounds(corners, true, true);
    Writer& w = begin(Emr::RoundRect);
    w.rect(inclusive(r));
    w.i32(corner.cx);
    w.i32(corner.cy);
    end();
}

// The bounds take the full box of the ellipse, however small the part between start and end is.
void EnhRecorder::arc(Emr type, const RECT& r, POINT start, POINT endPoint) {
    const POINT corners[] = {{r.left, r.top}, {r.right, r.bottom}};
    bounds(corners, true, true);
    Writer& w = begin(type);
    w.rect(inclusive(r));
    w.point(start);
    w.point(endPoint);
    end();
}

void EnhRecorder::pixel(POINT p, COLORREF colour) {
    const POINT at[] = {p};
    bounds(at, false);
    Writer& w = begin(Emr::SetPixelV);
    w.point(p);
    w.u32(colour);
    end();
}

void EnhRecorder::floodFill(POINT p, COLORREF colour, UINT kind) {
    // The fill may reach anywhere on the device.
    bounds_ = join(bounds_, RECT{0, 0, devicePixels_.cx - 1, devicePixels_.cy - 1});
    Writer& w = begin(Emr::ExtFloodFill);
    w.point(p);
    w.u32(colour);
    w.u32(kind);
    end();
}

// Leaves the record open after 76 bytes. The caller adds the source's colour, usage, offsets and
// sizes, then calls end. Width and height keep their sign, so a mirrored destination stays
// mirrored.
Writer& EnhRecorder::beginBlit(Emr type, const RECT& dest, DWORD rop) {
    const POINT corners[] = {{dest.left, dest.top}, {dest.right, dest.bottom}};
    const RECT box = bounds(corners, false, true);
    Writer& w = begin(type);
    w.rect(box);
    w.i32(dest.left);
    w.i32(dest.top);
    w.i32(dest.right - dest.left);
    w.i32(dest.bottom - dest.top);
    w.u32(rop);
    // The source starts at its origin, with no transform of its own.
    w.i32(0);
    w.i32(0);
    for (float f : {1.0F, 0.0F, 0.0F, 1.0F, 0.0F, 0.0F}) w.f32(f);
    return w;
}

void EnhRecorder::patBlt(const RECT& r, DWORD rop) {
    Writer& w = beginBlit(Emr::BitBlt, r, rop);
    for (int i = 0; i < 6; ++i) w.u32(0);  // no source colour, usage or bitmap
    end();
}

void EnhRecorder::text(int x, int y, UINT options, const RECT* clip, const WCHAR* text, UINT count,
                       const INT* dx) {
    // Each character's advance is written, so that players lay the text out as measured here.
    const std::vector<INT> steps = advances(text, count, dx);
    // The advances are added in 64 bits and saturated, so a long text cannot wrap to a negative
    // width.
    int64_t sum = 0;
    for (INT step : steps) sum += step;
    const LONG width = saturate(sum);
    const RECT box = textBounds(x, y, width);
    if (clip && (options & (ETO_OPAQUE | ETO_CLIPPED))) {
        const POINT corners[] = {{clip->left, clip->top}, {clip->right, clip->bottom}};
        bounds(corners, false, true);
    }
    // The characters start after the fixed fields, which take 76 bytes. Three characters take 6
    // bytes, padded to 8, so their advances start at 84.
    const uint32_t textOffset = 76;
    const uint32_t textBytes = (count * 2 + 3) & ~3U;
    Writer& w = begin(Emr::ExtTextOutW);
    w.rect(box);
    w.u32(1);  // compatible graphics mode
    // Hundredths of a millimetre for each pixel of the reference device; 508 mm over 1920 pixels
    // gives about 26.46.
    const float scaleX = float(deviceMillimetres_.cx) * 100.0F / float(std::max<LONG>(devicePixels_.cx, 1));
    const float scaleY = float(deviceMillimetres_.cy) * 100.0F / float(std::max<LONG>(devicePixels_.cy, 1));
    w.f32(scaleX);
    w.f32(scaleY);
    w.point(POINT{x, y});
    w.u32(count);
    w.u32(textOffset);
    w.u32(options);
    // Without an option that uses the rectangle, an empty one is written to keep the field's
    // place.
    w.rect(clip && (options & (ETO_OPAQUE | ETO_CLIPPED)) ? *clip : RECT{0, 0, -1, -1});
    w.u32(textOffset + textBytes);
    w.bytes(text, size_t(count) * 2);
    w.padTo4();
    for (INT step : steps) w.i32(step);
    end();
}

void EnhRecorder::stretchDib(const RECT& dest, const RECT& source, const BITMAPINFO* info, const void* bits,
                             UINT usage, DWORD rop) {
    DibLayout layout;
    // The layout is checked before begin, so a bitmap that cannot be read leaves no trace. Its
    // header and pixel sizes decide how many bytes are copied from the caller's memory below.
    if (!bits || !readDibLayout(info, usage, layout)) return;
    const auto infoSize = uint32_t(layout.headerBytes);
    const auto imageSize = uint32_t(layout.imageBytes);
    const POINT corners[] = {{dest.left, dest.top}, {dest.right, dest.bottom}};
    Writer& w = begin(Emr::StretchDiBits);
    w.rect(bounds(corners, false, true));
    w.i32(dest.left);
    w.i32(dest.top);
    w.i32(source.left);
    w.i32(source.top);
    w.i32(source.right - source.left);
    w.i32(source.bottom - source.top);
    // The fixed part of this record is 80 bytes, with the header right behind it and the pixels
    // after that. The whole image is stored; the source rectangle picks the part to draw.
    w.u32(80);
    w.u32(infoSize);
    w.u32(80 + infoSize);
    w.u32(imageSize);
    w.u32(usage);
    w.u32(rop);
    w.i32(dest.right - dest.left);
    w.i32(dest.bottom - dest.top);
    w.bytes(info, infoSize);
    w.bytes(bits, imageSize);
    end();
}

void EnhRecorder::blit(Emr type, const RECT& dest, HDC source, const RECT& sourceRect, DWORD rop) {
    auto src = findDc(source);
    if (!src || !src->surface()) {
        patBlt(dest, rop);
        return;
    }
    // The source's pixels are taken in its device units.
    const SourcePixels pixels = sourcePixels(source, sourceRect);
    if (pixels.bits.empty()) return;
    // A stretch or alpha blend also records the source's extent.
    const bool sized = type == Emr::StretchBlt || type == Emr::AlphaBlend || type == Emr::TransparentBlt;
    // The 76 bytes from beginBlit and six 32-bit fields make 100; the source's width and height
    // add 8 more. The header has no colour table, so the pixels start 40 bytes after it.
    const uint32_t fixed = sized ? 108 : 100;
    Writer& out = beginBlit(type, dest, rop);
    out.u32(GetBkColor(source));
    out.u32(DIB_RGB_COLORS);
    out.u32(fixed);
    out.u32(40);
    out.u32(fixed + 40);
    out.u32(uint32_t(pixels.bits.size()));
    if (sized) {
        out.i32(pixels.width);
        out.i32(pixels.height);
    }
    // The height is negative because the rows run from the top. Only the requested part of the
    // source is stored, which is why beginBlit can write a source origin of 0, 0.
    writeInfoHeader(out, pixels.width, -pixels.height, 32, 0);
    out.bytes(pixels.bits.data(), pixels.bits.size());
    end();
}

void EnhRecorder::maskedBlit(Emr type, const POINT (&corners)[3], HDC source, const RECT& sourceRect,
                             HBITMAP mask, POINT maskAt, DWORD rop) {
    const SourcePixels pixels = sourcePixels(source, sourceRect);
    if (pixels.bits.empty()) return;
    // The mask's part under the source, as a one-bit bitmap of the source's size.
    std::vector<uint8_t> maskBits;
    const uint32_t maskStride = uint32_t(((pixels.width + 31) / 32) * 4);
    // Without a usable mask maskBits stays empty, and its offsets and sizes are then written as 0.
    if (auto m = find<Bitmap>(mask); m && m->surface) {
        maskBits.assign(size_t(maskStride) * size_t(pixels.height), 0);
        Surface& s = *m->surface;
        for (int y = 0; y < pixels.height; ++y)
            for (int x = 0; x < pixels.width; ++x) {
                // The mask is shifted by maskAt here, so the stored copy starts at its own origin.
                // Pixels beyond the mask stay 0, and any colour other than black sets a bit.
                const int mx = maskAt.x + x, my = maskAt.y + y;
                if (mx >= 0 && my >= 0 && mx < s.width() && my < s.height() &&
                    s.colour(mx, my) != RGB(0, 0, 0))
                    maskBits[size_t(y) * maskStride + size_t(x / 8)] |= uint8_t(0x80 >> (x % 8));
            }
    }
    // The fourth corner completes the parallelogram and is needed for the bounds alone: corners
    // (0, 0), (10, 0) and (3, 8) give (13, 8).
    const POINT far{corners[1].x + corners[2].x - corners[0].x, corners[1].y + corners[2].y - corners[0].y};
    const POINT all[] = {corners[0], corners[1], corners[2], far};
    const bool parallelogram = type == Emr::PlgBlt;
    // A parallelogram stores three points, 24 bytes, where a rectangle stores 20 with its raster
    // operation, and adds 8 for the source's size: 128 - 20 + 24 + 8 = 140. These sizes must
    // change together with the fields written below, or the offsets point to the wrong bytes.
    const uint32_t fixed = parallelogram ? 140 : 128;
    const uint32_t sourceInfoAt = fixed, sourceBitsAt = fixed + 40;
    // The mask's header is 40 bytes and its black and white entries add 8.
    const uint32_t maskInfoAt = sourceBitsAt + uint32_t(pixels.bits.size()), maskInfoSize = 48;
    Writer& w = begin(type);
    w.rect(bounds(all, false, true));
    if (parallelogram) {
        for (const POINT& p : corners) w.point(p);
    } else {
        w.i32(corners[0].x);
        w.i32(corners[0].y);
        // For a rectangle the corners give the width from the first to the second and the height
        // from the first to the third.
        w.i32(corners[1].x - corners[0].x);
        w.i32(corners[2].y - corners[0].y);
        w.u32(rop);
    }
    w.i32(0);
    w.i32(0);
    if (parallelogram) {
        w.i32(pixels.width);
        w.i32(pixels.height);
    }
    for (float f : {1.0F, 0.0F, 0.0F, 1.0F, 0.0F, 0.0F}) w.f32(f);
    w.u32(GetBkColor(source));
    w.u32(DIB_RGB_COLORS);
    w.u32(sourceInfoAt);
    w.u32(40);
    w.u32(sourceBitsAt);
    w.u32(uint32_t(pixels.bits.size()));
    w.i32(0);  // the mask from its own origin
    w.i32(0);
    w.u32(DIB_RGB_COLORS);
    w.u32(maskBits.empty() ? 0 : maskInfoAt);
    w.u32(maskBits.empty() ? 0 : maskInfoSize);
    w.u32(maskBits.empty() ? 0 : maskInfoAt + maskInfoSize);
    w.u32(uint32_t(maskBits.size()));
    writeInfoHeader(w, pixels.width, -pixels.height, 32, 0);
    w.bytes(pixels.bits.data(), pixels.bits.size());
    if (!maskBits.empty()) {
        writeInfoHeader(w, pixels.width, -pixels.height, 1, 2);
        w.u32(0x000000);
        w.u32(0xFFFFFF);
        w.bytes(maskBits.data(), maskBits.size());
    }
    end();
}

// ---- The recordings ------------------------------------------------------------------------------

Recorder* recorderOf(HDC hdc) {
    auto& all = recorders();
    // With no recording under way the lookup ends at once.
    if (all.empty()) return nullptr;
    auto found = all.find(hdc);
    if (found == all.end()) return nullptr;
    // A Windows metafile holds no path: while one is built its calls record nothing, and the
    // path is recorded as the shapes that it stands for when it is used.
    if (!found->second->enhanced())
        if (auto dc = findDc(hdc); dc && buildingPath(*dc)) return nullptr;
    return found->second.get();
}

void noteDeleted(HGDIOBJ object) {
    // One object may stand in the handle tables of several recordings, so each is told and drops
    // its own entry.
    for (auto& [hdc, recorder] : recorders()) recorder->objectDeleted(object);
}

// The table takes ownership; a recorder already held for the context is destroyed.
void adopt(HDC hdc, std::unique_ptr<Recorder> recorder) { recorders()[hdc] = std::move(recorder); }

// Hands ownership to the caller, or null when the context has no recording. From then on
// recorderOf finds nothing for this context.
std::unique_ptr<Recorder> release(HDC hdc) {
    auto& all = recorders();
    auto found = all.find(hdc);
    if (found == all.end()) return nullptr;
    std::unique_ptr<Recorder> recorder = std::move(found->second);
    all.erase(found);
    return recorder;
}

void forget(HDC hdc) {
    // Taken out of the table before it goes, so that what it frees is told to the others alone.
    const std::unique_ptr<Recorder> gone = release(hdc);
}

}  // namespace headless::meta
