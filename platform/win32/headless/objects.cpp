/*
 * Keeps the table that hands out opaque handles for shared objects, and implements the surfaces,
 * pixel sets and stock objects that live behind such handles, along with text conversion. A handle
 * names a slot and the slot's generation, so one kept past removeObject() no longer resolves. On a
 * surface, raw() and setRaw() move packed pixel values, while rawFor() and colourOf() translate
 * between those values and colours. PixelSet owns a pixman region and rebuilds it for moves and
 * combinations. Stock objects are created on first request and enter the same table, marked so
 * that they cannot be removed.
 */
#include "objects.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cstdlib>

#include "saturate.h"

namespace headless {
namespace {

/// Handle values: slot index + 1 in the low 24 bits, the slot's generation above, and a fixed
/// tag in the top bits so that a handle never looks like a small integer or an ordinary pointer.
constexpr uintptr_t kTag = uintptr_t{0x7E} << 48;
// The index and the generation take 24 bits each and fill the 48 bits below the tag, so widening
// one means narrowing the other.
constexpr uintptr_t kIndexBits = 24;
constexpr uintptr_t kIndexMask = (uintptr_t{1} << kIndexBits) - 1;
// The index is stored plus one, and that sum must still fit in 24 bits.
constexpr size_t kMaxObjects = kIndexMask - 1;

struct Slot {
    std::shared_ptr<Object> object;
    // Outlives the object: it stays with the empty slot and is raised when the slot is filled
    // again.
    uint32_t generation = 0;
};

struct Table {
    std::vector<Slot> slots;
    // Indices of emptied slots, reused last in, first out.
    std::vector<size_t> free;
};

Table& table() {
    // Built on the first call, so objects can be added while other statics are still being
    // initialised.
    static Table instance;
    return instance;
}

}  // namespace

// The very first object gets slot 0 and generation 1, which gives the handle 0x007E000001000001. A
// full table answers null.
void* addObject(std::shared_ptr<Object> object) {
    auto& t = table();
    size_t index;
    if (!t.free.empty()) {
        index = t.free.back();
        t.free.pop_back();
    } else {
        if (t.slots.size() >= kMaxObjects) return nullptr;
        index = t.slots.size();
        t.slots.emplace_back();
    }
    Slot& slot = t.slots[index];
    // Raised on every use of the slot, so handles to the previous occupant stop matching. The mask
    // keeps the generation out of the tag bits.
    slot.generation = (slot.generation + 1) & 0xFFFFFF;
    slot.object = std::move(object);
    const uintptr_t value = kTag | (uintptr_t{slot.generation} << kIndexBits) | (index + 1);
    return reinterpret_cast<void*>(value);
}

namespace {
// Accepts a value only if its tag, index and generation all match an occupied slot. The pointer it
// returns points into a vector and holds only until addObject() next grows the table.
Slot* slotOf(const void* handle) {
    const auto value = reinterpret_cast<uintptr_t>(handle);
    if ((value & (uintptr_t{0xFFFF} << 48)) != kTag) return nullptr;
    const size_t index = value & kIndexMask;
    auto& t = table();
    // Index 0 is never handed out, since addObject() stores the slot index plus one.
    if (index == 0 || index > t.slots.size()) return nullptr;
    Slot& slot = t.slots[index - 1];
    if (!slot.object || ((value >> kIndexBits) & 0xFFFFFF) != slot.generation) return nullptr;
    return &slot;
}
}  // namespace

std::shared_ptr<Object> findObject(const void* handle) {
    Slot* slot = slotOf(handle);
    // The caller receives its own share of the object, which stays alive while that share is held
    // even if the handle is removed meanwhile.
    return slot ? slot->object : nullptr;
}

size_t liveHandleCount(std::initializer_list<Kind> kinds) {
    size_t count = 0;
    for (const Slot& slot : table().slots)
        if (slot.object && !slot.object->stock &&
            std::find(kinds.begin(), kinds.end(), slot.object->kind) != kinds.end())
            ++count;
    return count;
}

bool removeObject(const void* handle) {
    Slot* slot = slotOf(handle);
    // Stock objects are refused, as are null, stale and foreign handles; all of them answer false.
    if (!slot || slot->object->stock) return false;
    // The occupant may hold handles of its own that it gives up as it dies, so it leaves the
    // table before it is released.
    auto object = std::move(slot->object);
    // The generation stays as it is: the emptied slot already fails the lookup, and the next
    // addObject() raises it.
    table().free.push_back(size_t(slot - table().slots.data()));
    object.reset();
    return true;
}

// ---- Surfaces ------------------------------------------------------------------------------------

std::shared_ptr<Surface> Surface::make(int width, int height, int bitsPerPixel, bool bottomUp) {
    if (width <= 0 || height <= 0 || width > kMaxSurfaceSide || height > kMaxSurfaceSide) return nullptr;
    // Multiplied in 64 bits, as two sides that each pass the limit could still overflow an int.
    if (int64_t{width} * height > kMaxSurfacePixels) return nullptr;
    switch (bitsPerPixel) {
        case 1:
        case 4:
        case 8:
        case 16:
        case 24:
        case 32:
            break;
        default:
            return nullptr;
    }
    auto s = std::make_shared<Surface>();
    s->width_ = width;
    s->height_ = height;
    s->bpp_ = bitsPerPixel;
    s->bottomUp_ = bottomUp;
    // Rows are padded to whole 32-bit units: 5 pixels at 24 bits are 120 bits, or 15 bytes, and
    // get a stride of 16.
    s->stride_ = int(((int64_t{width} * bitsPerPixel + 31) / 32) * 4);
    s->storage_.assign(size_t(s->stride_) * size_t(height), 0);
    // One entry for each value that a pixel can hold, all black at first, so colourOf() can index
    // with any masked value. One-bit surfaces use monoColours instead.
    if (bitsPerPixel == 4 || bitsPerPixel == 8)
        s->colourTable.assign(size_t(1) << bitsPerPixel, RGB(0, 0, 0));
    return s;
}

// Answers an index for up to 8 bits, the packed word for 16, and a COLORREF for 24 and 32. The
// position must lie on the surface.
uint32_t Surface::raw(int x, int y) {
    const uint8_t* r = row(y);
    switch (bpp_) {
        case 1:
            // The leftmost pixel is the top bit of its byte: x = 0 is shifted by 7, x = 7 by 0.
            return (r[x >> 3] >> (7 - (x & 7))) & 1U;
        case 4:
            return (r[x >> 1] >> ((x & 1) ? 0 : 4)) & 15U;
        case 8:
            return r[x];
        case 16:
            return uint32_t(r[2 * x]) | uint32_t(r[2 * x + 1]) << 8;
        case 24:
            // Bytes lie in memory as blue, green, red, the reverse of a COLORREF.
            return RGB(r[3 * x + 2], r[3 * x + 1], r[3 * x]);
        default:
            return RGB(r[4 * x + 2], r[4 * x + 1], r[4 * x]);
    }
}

void Surface::setRaw(int x, int y, uint32_t value) {
    uint8_t* r = row(y);
    switch (bpp_) {
        case 1: {
            const uint8_t bit = uint8_t(0x80U >> (x & 7));
            r[x >> 3] = (value & 1U) ? uint8_t(r[x >> 3] | bit) : uint8_t(r[x >> 3] & ~bit);
            break;
        }
        case 4: {
            uint8_t& b = r[x >> 1];
            // Even columns use the high half of the byte and odd ones the low half; the
            // neighbour's half is kept.
            b = (x & 1) ? uint8_t((b & 0xF0U) | (value & 15U)) : uint8_t((b & 0x0FU) | (value & 15U) << 4);
            break;
        }
        case 8:
            r[x] = uint8_t(value);
            break;
        case 16:
            r[2 * x] = uint8_t(value);
            r[2 * x + 1] = uint8_t(value >> 8);
            break;
        case 24:
            r[3 * x] = GetBValue(value);
            r[3 * x + 1] = GetGValue(value);
            r[3 * x + 2] = GetRValue(value);
            break;
        default:
            r[4 * x] = GetBValue(value);
            r[4 * x + 1] = GetGValue(value);
            r[4 * x + 2] = GetRValue(value);
            // The fourth byte is cleared on every write, so whatever it held before is lost.
            r[4 * x + 3] = 0;
            break;
    }
}

COLORREF Surface::colour(int x, int y) { return colourOf(raw(x, y)); }

namespace {

/// The channel of a packed pixel widened to 8 bits by repeating its bits.
uint32_t widenChannel(uint32_t value, uint32_t mask) {
    if (mask == 0) return 0;
    const int shift = std::countr_zero(mask);
    const int width = std::bit_width(mask >> shift);
    const uint32_t v = (value & mask) >> shift;
    // A channel wider than 8 bits loses its lowest bits instead.
    if (width >= 8) return v >> (width - 8);
    uint32_t wide = 0;
    int filled = 0;
    // The 5-bit value 10101 is repeated to 1010110101 and cut to its top 8 bits, 10101101 or 0xAD.
    // Repeating makes a full channel come out as 255, where a plain shift would stop at 248.
    while (filled < 8) {
        wide = wide << width | v;
        filled += width;
    }
    return wide >> (filled - 8);
}

/// An 8-bit channel cut to the width of mask and put in its place.
uint32_t narrowChannel(uint32_t channel, uint32_t mask) {
    if (mask == 0) return 0;
    const int shift = std::countr_zero(mask);
    const int width = std::bit_width(mask >> shift);
    // The reverse of widenChannel() for channels of up to 8 bits: 0xAD in a 5-bit channel becomes
    // 0x15, and under the mask 0x7C00 it lands as 0x5400.
    const uint32_t v = width >= 8 ? channel << (width - 8) : channel >> (8 - width);
    return (v << shift) & mask;
}

int squaredDistance(COLORREF a, COLORREF b) {
    const int dr = int(GetRValue(a)) - GetRValue(b), dg = int(GetGValue(a)) - GetGValue(b);
    const int db = int(GetBValue(a)) - GetBValue(b);
    return dr * dr + dg * dg + db * db;
}

}  // namespace

size_t nearestColour(const COLORREF* table, size_t count, COLORREF c) {
    size_t best = 0;
    int bestDistance = INT_MAX;
    // Stops at an exact match. Among equally near entries the lowest index wins, and an empty
    // table answers 0.
    for (size_t i = 0; i < count && bestDistance > 0; ++i) {
        const int d = squaredDistance(table[i] & kColourMask, c & kColourMask);
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    return best;
}

uint32_t Surface::rawFor(COLORREF c) const {
    c &= kColourMask;
    switch (bpp_) {
        case 1: {
            // Exact matches go first, so value 0 is chosen when both table colours are the same.
            if (c == monoColours[0]) return 0;
            if (c == monoColours[1]) return 1;
            // Nearest of the two table colours by the sum of channel distances.
            auto distance = [c](COLORREF t) {
                return std::abs(int(GetRValue(c)) - GetRValue(t)) +
                       std::abs(int(GetGValue(c)) - GetGValue(t)) +
                       std::abs(int(GetBValue(c)) - GetBValue(t));
            };
            // A tie goes to value 0.
            return distance(monoColours[1]) < distance(monoColours[0]) ? 1U : 0U;
        }
        case 4:
        case 8:
            return uint32_t(nearestColour(colourTable.data(), colourTable.size(), c));
        case 16:
            // The masks are in the order red, green, blue, and colourOf() reads them the same way.
            return narrowChannel(GetRValue(c), masks[0]) | narrowChannel(GetGValue(c), masks[1]) |
                   narrowChannel(GetBValue(c), masks[2]);
        default:
            return c;
    }
}

COLORREF Surface::colourOf(uint32_t value) const {
    switch (bpp_) {
        case 1:
            return monoColours[value & 1U];
        case 4:
        case 8:
            // The index is masked to the pixel's width first, so stray high bits in the value
            // cannot reach past a full table.
            return colourTable[value & rawMask()] & kColourMask;
        case 16:
            return RGB(widenChannel(value, masks[0]), widenChannel(value, masks[1]),
                       widenChannel(value, masks[2]));
        default:
            return value & kColourMask;
    }
}

uint32_t Surface::rawMask() const {
    switch (bpp_) {
        case 1:
            return 1;
        case 4:
            return 0xF;
        case 8:
            return 0xFF;
        case 16:
            return 0xFFFF;
        default:
            return kColourMask;
    }
}

bool Surface::sameFormat(const Surface& other) const {
    // 24- and 32-bit surfaces both give a COLORREF as their raw value, so raw values can pass
    // between them unchanged.
    if (bpp_ >= 24 && other.bpp_ >= 24) return true;
    if (bpp_ != other.bpp_) return false;
    if (bpp_ == 1) return monoColours == other.monoColours;
    if (bpp_ == 16) return masks == other.masks;
    // Indices mean the same colour on both surfaces only if the tables are equal.
    return colourTable == other.colourTable;
}

// ---- Pixel sets ----------------------------------------------------------------------------------

PixelSet::PixelSet() { pixman_region32_init(&region_); }

PixelSet::PixelSet(const RECT& r) {
    // An empty or inverted rectangle gives the empty set.
    if (r.left < r.right && r.top < r.bottom) {
        const pixman_box32_t box{r.left, r.top, r.right, r.bottom};
        pixman_region32_init_rects(&region_, &box, 1);
    } else {
        pixman_region32_init(&region_);
    }
}

PixelSet::PixelSet(const PixelSet& other) {
    // The copy below reuses the storage of its destination, so the region has to be valid
    // beforehand.
    pixman_region32_init(&region_);
    pixman_region32_copy(&region_, other.raw());
}

PixelSet& PixelSet::operator=(const PixelSet& other) {
    if (this != &other) pixman_region32_copy(&region_, other.raw());
    return *this;
}

PixelSet::PixelSet(PixelSet&& other) noexcept : region_(other.region_) {
    // The region's data pointer has moved here; without a fresh region in the source, both
    // destructors would free the same data.
    pixman_region32_init(&other.region_);
}

PixelSet& PixelSet::operator=(PixelSet&& other) noexcept {
    // Moving a set onto itself would free the region and then copy the freed one back.
    if (this != &other) {
        pixman_region32_fini(&region_);
        region_ = other.region_;
        pixman_region32_init(&other.region_);
    }
    return *this;
}

PixelSet::~PixelSet() { pixman_region32_fini(&region_); }

PixelSet PixelSet::fromBoxes(const std::vector<pixman_box32_t>& boxes) {
    PixelSet result;
    if (boxes.empty()) return result;
    // The default constructor has already set up a region, which is released before it is
    // initialised again from the boxes.
    pixman_region32_fini(&result.region_);
    pixman_region32_init_rects(&result.region_, boxes.data(), int(boxes.size()));
    return result;
}

// Pixman's query functions take a non-const pointer although they only read, hence this cast here
// and in the methods below.
bool PixelSet::empty() const { return !pixman_region32_not_empty(const_cast<pixman_region32_t*>(&region_)); }

RECT PixelSet::box() const {
    if (empty()) return RECT{0, 0, 0, 0};
    const pixman_box32_t* b = pixman_region32_extents(const_cast<pixman_region32_t*>(&region_));
    return RECT{b->x1, b->y1, b->x2, b->y2};
}

int PixelSet::complexity() const {
    const int n = pixman_region32_n_rects(const_cast<pixman_region32_t*>(&region_));
    return n == 0 ? NULLREGION : n == 1 ? SIMPLEREGION : COMPLEXREGION;
}

bool PixelSet::contains(int x, int y) const {
    return pixman_region32_contains_point(const_cast<pixman_region32_t*>(&region_), x, y, nullptr);
}

bool PixelSet::overlaps(const RECT& r) const {
    // A rectangle without area overlaps nothing.
    if (r.left >= r.right || r.top >= r.bottom) return false;
    pixman_box32_t b{r.left, r.top, r.right, r.bottom};
    return pixman_region32_contains_rectangle(const_cast<pixman_region32_t*>(&region_), &b) !=
           PIXMAN_REGION_OUT;
}

bool PixelSet::equals(const PixelSet& other) const {
    return pixman_region32_equal(const_cast<pixman_region32_t*>(&region_),
                                 const_cast<pixman_region32_t*>(&other.region_));
}

PixelSet PixelSet::frame(int width, int height) const {
    // What the set loses when it shrinks: the part that one of its four shifted copies misses.
    PixelSet inner = *this;
    for (const POINT shift : {POINT{width, 0}, POINT{-width, 0}, POINT{0, height}, POINT{0, -height}}) {
        PixelSet moved = *this;
        moved.offset(int(shift.x), int(shift.y));
        inner = inner.intersect(moved);
    }
    // For a 10 by 10 square and a width and height of 2, the four copies share the square from 2
    // to 8, and removing it leaves a border 2 thick inside the original edge. Holes get a border
    // in the same way.
    return combine(*this, inner, RGN_DIFF);
}

void PixelSet::offset(int dx, int dy) {
    if (empty()) return;
    // Moved boxes that would pass the 32-bit range are pinned to it.
    auto moved = rects();
    std::vector<pixman_box32_t> boxes;
    boxes.reserve(moved.size());
    auto shift = [](int32_t v, int d) { return saturate(int64_t{v} + d); };
    for (const RECT& r : moved) {
        pixman_box32_t b{shift(r.left, dx), shift(r.top, dy), shift(r.right, dx), shift(r.bottom, dy)};
        // A box pushed wholly past the limit has both edges pinned to the same value and is
        // dropped, as it has no area left.
        if (b.x1 < b.x2 && b.y1 < b.y2) boxes.push_back(b);
    }
    *this = fromBoxes(boxes);
}

std::vector<RECT> PixelSet::rects() const {
    int n = 0;
    // Pixman keeps its boxes sorted by top and then left, without overlaps, and boxes in the same
    // band share top and bottom. WinRecorder::writeRegion() depends on this order.
    const pixman_box32_t* b = pixman_region32_rectangles(const_cast<pixman_region32_t*>(&region_), &n);
    std::vector<RECT> out;
    out.reserve(size_t(n));
    for (int i = 0; i < n; ++i) out.push_back(RECT{b[i].x1, b[i].y1, b[i].x2, b[i].y2});
    return out;
}

PixelSet PixelSet::combine(const PixelSet& a, const PixelSet& b, int mode) {
    PixelSet result;
    auto* ra = const_cast<pixman_region32_t*>(a.raw());
    auto* rb = const_cast<pixman_region32_t*>(b.raw());
    switch (mode) {
        case RGN_AND:
            pixman_region32_intersect(result.raw(), ra, rb);
            break;
        case RGN_OR:
            pixman_region32_union(result.raw(), ra, rb);
            break;
        case RGN_DIFF:
            pixman_region32_subtract(result.raw(), ra, rb);
            break;
        case RGN_XOR: {
            // Exclusive or is built as the union less the intersection.
            PixelSet both, either;
            pixman_region32_intersect(both.raw(), ra, rb);
            pixman_region32_union(either.raw(), ra, rb);
            pixman_region32_subtract(result.raw(), either.raw(), both.raw());
            break;
        }
        // Any other mode, RGN_COPY among them, answers the first set and ignores the second.
        default:
            pixman_region32_copy(result.raw(), ra);
            break;
    }
    return result;
}

// ---- Stock objects -------------------------------------------------------------------------------

const std::array<COLORREF, 20>& systemColours() {
    // The order matters: the 8-bit table puts the first ten at its start and the last ten at its
    // end, and the 4-bit table picks its colours by position.
    static const std::array<COLORREF, 20> colours{
        RGB(0, 0, 0),       RGB(128, 0, 0),     RGB(0, 128, 0),     RGB(128, 128, 0),   RGB(0, 0, 128),
        RGB(128, 0, 128),   RGB(0, 128, 128),   RGB(192, 192, 192), RGB(192, 220, 192), RGB(166, 202, 240),
        RGB(255, 251, 240), RGB(160, 160, 164), RGB(128, 128, 128), RGB(255, 0, 0),     RGB(0, 255, 0),
        RGB(255, 255, 0),   RGB(0, 0, 255),     RGB(255, 0, 255),   RGB(0, 255, 255),   RGB(255, 255, 255)};
    return colours;
}

std::vector<COLORREF> defaultColourTable(int bitsPerPixel) {
    const std::array<COLORREF, 20>& system = systemColours();
    if (bitsPerPixel == 1) return {RGB(0, 0, 0), RGB(255, 255, 255)};
    if (bitsPerPixel == 4) {
        // Skips positions 8 to 11, which leaves sixteen colours.
        return {system[0],  system[1],  system[2],  system[3],  system[4],  system[5],
                system[6],  system[7],  system[12], system[13], system[14], system[15],
                system[16], system[17], system[18], system[19]};
    }
    // Depths without a colour table get an empty one.
    if (bitsPerPixel != 8) return {};
    // The static colours at both ends; between them a 6-level colour cube and a ramp of greys.
    std::vector<COLORREF> table(system.begin(), system.begin() + 10);
    for (int r = 0; r < 6; ++r)
        for (int g = 0; g < 6; ++g)
            for (int b = 0; b < 6; ++b) table.push_back(RGB(r * 51, g * 51, b * 51));
    for (int i = 1; i <= 20; ++i) table.push_back(RGB(i * 12, i * 12, i * 12));
    // Ten colours, 216 from the cube, twenty greys from 12 to 240 and these last ten make exactly
    // 256 entries.
    table.insert(table.end(), system.begin() + 10, system.end());
    return table;
}

namespace {

std::shared_ptr<Brush> solidBrush(COLORREF c) {
    auto b = std::make_shared<Brush>();
    // The colour is kept in both log and paint, and the two must agree: the metafile recorder, for
    // one, takes the brush style from paint but the colour from log.
    b->log = LOGBRUSH{BS_SOLID, c, 0};
    b->paint.colour = c;
    return b;
}

std::shared_ptr<Pen> solidPen(DWORD style, COLORREF c) {
    auto p = std::make_shared<Pen>();
    p->style = style;
    p->colour = c;
    p->paint.colour = c;
    return p;
}

std::shared_ptr<Font> stockFont(const char16_t* face, LONG height, LONG weight, BYTE pitch) {
    auto f = std::make_shared<Font>();
    f->log.lfHeight = height;
    f->log.lfWeight = weight;
    f->log.lfPitchAndFamily = pitch;
    // The added one copies the terminator as well, so the face name has to be shorter than
    // LF_FACESIZE.
    std::char_traits<char16_t>::copy(f->log.lfFaceName, face, std::char_traits<char16_t>::length(face) + 1);
    return f;
}

struct Stock {
    // Indexed by the GDI stock numbers. Numbers that get no object, such as 9, stay null, and
    // stockObject() answers null for them.
    std::array<HGDIOBJ, 20> objects{};
    HBITMAP bitmap = nullptr;

    Stock() {
        auto nullBrush = std::make_shared<Brush>();
        nullBrush->log = LOGBRUSH{BS_NULL, 0, 0};
        nullBrush->paint.type = Paint::Type::None;
        std::array<std::shared_ptr<Object>, 20> made{};
        made[WHITE_BRUSH] = solidBrush(RGB(255, 255, 255));
        made[LTGRAY_BRUSH] = solidBrush(RGB(192, 192, 192));
        made[GRAY_BRUSH] = solidBrush(RGB(128, 128, 128));
        made[DKGRAY_BRUSH] = solidBrush(RGB(64, 64, 64));
        made[BLACK_BRUSH] = solidBrush(RGB(0, 0, 0));
        made[NULL_BRUSH] = nullBrush;
        made[WHITE_PEN] = solidPen(PS_SOLID, RGB(255, 255, 255));
        made[BLACK_PEN] = solidPen(PS_SOLID, RGB(0, 0, 0));
        made[NULL_PEN] = solidPen(PS_NULL, RGB(0, 0, 0));
        made[OEM_FIXED_FONT] = stockFont(u"Courier New", 12, FW_NORMAL, FIXED_PITCH | FF_MODERN);
        made[ANSI_FIXED_FONT] = stockFont(u"Courier", 12, FW_NORMAL, FIXED_PITCH | FF_MODERN);
        made[ANSI_VAR_FONT] = stockFont(u"Arial", 12, FW_NORMAL, VARIABLE_PITCH | FF_SWISS);
        made[SYSTEM_FONT] = stockFont(u"System", 16, FW_BOLD, VARIABLE_PITCH | FF_SWISS);
        made[DEVICE_DEFAULT_FONT] = stockFont(u"System", 16, FW_NORMAL, VARIABLE_PITCH | FF_SWISS);
        made[SYSTEM_FIXED_FONT] = stockFont(u"Courier New", 16, FW_NORMAL, FIXED_PITCH | FF_MODERN);
        made[DEFAULT_GUI_FONT] = stockFont(u"MS Shell Dlg", -11, FW_NORMAL, VARIABLE_PITCH | FF_SWISS);
        auto palette = std::make_shared<Palette>();
        const std::array<COLORREF, 20>& system = systemColours();
        for (COLORREF c : system)
            palette->entries.push_back(PALETTEENTRY{GetRValue(c), GetGValue(c), GetBValue(c), 0});
        made[DEFAULT_PALETTE] = palette;
        for (size_t i = 0; i < made.size(); ++i) {
            if (!made[i]) continue;
            // Marked before it is entered in the table, so there is no moment at which
            // removeObject() would accept its handle.
            made[i]->stock = true;
            objects[i] = addObject(made[i]);
        }
        // The one-pixel monochrome bitmap has no stock number, so it is kept outside the array and
        // reached through defaultBitmap().
        auto mono = std::make_shared<Bitmap>();
        mono->surface = Surface::make(1, 1, 1, false);
        mono->stock = true;
        bitmap = static_cast<HBITMAP>(addObject(mono));
    }
};

Stock& stock() {
    // The first request creates the whole set; after that the handles stay the same.
    static Stock instance;
    return instance;
}

}  // namespace

HGDIOBJ stockObject(int index) {
    if (index < 0 || index >= int(stock().objects.size())) return nullptr;
    return stock().objects[size_t(index)];
}

HBITMAP defaultBitmap() { return stock().bitmap; }

// ---- Text ----------------------------------------------------------------------------------------

std::vector<char32_t> codePoints(const WCHAR* text, size_t count) {
    std::vector<char32_t> out;
    out.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        char32_t c = text[i];
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < count && text[i + 1] >= 0xDC00 && text[i + 1] < 0xE000) {
            // The pair D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600. The second half is then
            // skipped, so the result can be shorter than the text.
            c = 0x10000 + ((c - 0xD800) << 10) + (char32_t(text[i + 1]) - 0xDC00);
            ++i;
        } else if (c >= 0xD800 && c < 0xE000) {
            // Half of a pair on its own becomes the replacement character, which keeps surrogates
            // out of the result and lets toUtf8() encode each value as it is.
            c = 0xFFFD;
        }
        out.push_back(c);
    }
    return out;
}

std::string toUtf8(const WCHAR* text, size_t count) {
    std::string out;
    out.reserve(count);
    for (const char32_t c : codePoints(text, count)) {
        if (c < 0x80) {
            out += char(c);
        } else if (c < 0x800) {
            out += char(0xC0 | (c >> 6));
            out += char(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            // U+20AC is split into 4, 6 and 6 bits and becomes the bytes E2 82 AC.
            out += char(0xE0 | (c >> 12));
            out += char(0x80 | ((c >> 6) & 0x3F));
            out += char(0x80 | (c & 0x3F));
        } else {
            out += char(0xF0 | (c >> 18));
            out += char(0x80 | ((c >> 12) & 0x3F));
            out += char(0x80 | ((c >> 6) & 0x3F));
            out += char(0x80 | (c & 0x3F));
        }
    }
    return out;
}

std::u16string toUtf16(const char* text) {
    // The narrow interface is Latin-1 here, as on a western system.
    std::u16string out;
    if (!text) return out;
    // Going through unsigned char keeps bytes from 0x80 up in the Latin-1 range: where char is
    // signed, 0xE9 would otherwise become 0xFFE9.
    for (const char* p = text; *p; ++p) out += char16_t(static_cast<unsigned char>(*p));
    return out;
}

}  // namespace headless
