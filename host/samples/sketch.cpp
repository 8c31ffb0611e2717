/*
 * Turns drawing calls into change items that are added to a DocumentBuilder as the calls come in,
 * so the order of the calls is the order of the items. Simple shapes and settings fill one record
 * or value and go out at once. Patterns and gradients first add an item with their data and then a
 * fill record that holds its id, while pictures are found by a number the caller chooses. Paths,
 * groups, symbols and pages are open and close calls that the caller has to pair. FrameText writes
 * to the same builder, between the range tags that textFrame sets.
 */
#include "samples/sketch.h"

#include <cstring>
#include <stdexcept>
#include <string>

#include "figeng/items.h"

namespace figeng::host::samples {
namespace {

/// Item types of the records that patterns and gradients are read from.
enum class FillItem : uint32_t {
    // These values are item codes already and go to the builder as they are, not through itemCode
    // like an ItemType.
    PatternBits = 176,
    TwoColourGradient = 177,
    GradientStops = 178,
    GradientStop = 179,
    GradientEnd = 180
};

/// Kinds of fill record.
enum class FillKind : uint32_t { Solid = 0, Hollow = 1, Hatch = 2, Pattern = 3, Gradient = 6, Picture = 8 };

// Adds the object's bytes as they lie in memory, in the host's byte order and with any padding.
// Value has to be trivially copyable, and the object must not lie inside out itself, because the
// insert may move the storage.
template <class Value>
void append(std::vector<std::byte>& out, const Value& value) {
    const auto* bytes = reinterpret_cast<const std::byte*>(&value);
    out.insert(out.end(), bytes, bytes + sizeof value);
}

// Packs a signed numerator into the upper 16 bits and the denominator into the lower: 3 over 2
// gives 0x00030002, and -1 over 2 gives 0xFFFF0002.
uint32_t ratio(int16_t numerator, uint16_t denominator) {
    return uint32_t(uint16_t(numerator)) << 16 | denominator;
}

}  // namespace

r::Transform translate(int32_t dx, int32_t dy) {
    r::Transform t{};
    // Each of the four makers sets flag bits of its own beside the fields it fills: two here for
    // the two offsets, one for a rotation, two for the scales and one for a shear. A new field
    // needs its flag as well. To combine steps, pass several transforms in the lists that paths,
    // groups and objectTransform take.
    t.flags = 0x4 | 0x8;
    t.offsetX = dx;
    t.offsetY = dy;
    return t;
}

r::Transform rotate(int32_t cx, int32_t cy, int32_t tenths) {
    r::Transform t{};
    t.flags = 0x2;
    t.originX = cx;
    t.originY = cy;
    t.rotation = tenths;
    return t;
}

r::Transform scale(int32_t cx, int32_t cy, int16_t xNum, uint16_t xDen, int16_t yNum, uint16_t yDen) {
    r::Transform t{};
    t.flags = 0x10 | 0x20;
    t.originX = cx;
    t.originY = cy;
    // Both axes are flagged, so an axis that keeps its size still needs a ratio of 1 over 1, which
    // is 0x00010001.
    t.xScale = ratio(xNum, xDen);
    t.yScale = ratio(yNum, yDen);
    return t;
}

r::Transform shear(int32_t cx, int32_t cy, int16_t num, uint16_t den) {
    r::Transform t{};
    t.flags = 0x40;
    t.originX = cx;
    t.originY = cy;
    t.shearXY = ratio(num, den);
    return t;
}

void Sketch::beginPage(int32_t width, int32_t height, uint32_t background, uint32_t unitsPerInch) {
    pageWidth_ = width;
    pageHeight_ = height;
    doc_.beginSection();
    r::SectionHeaderRecord header{};
    // The edges are the last unit on the page, not its size: a width of 800 gives a right edge of
    // 799.
    header.right = width - 1;
    header.bottom = height - 1;
    header.unitsPerInchX = header.unitsPerInchY = unitsPerInch;
    header.backgroundColour = background;
    // The background is held twice, as a plain colour and in a colour record, and the two are kept
    // equal.
    header.background = r::ColourRecord{0, background, 0};
    doc_.sectionHeader(header);
}

// The end-of-document item belongs to the page, so it has to be added while the section is still
// open.
void Sketch::endPage() {
    doc_.endOfDocument();
    doc_.endSection();
}

void Sketch::pen(uint32_t colour, int32_t width, Line style, uint32_t capAndJoin) {
    // Line styles lie below 0x100, caps at 0x100 and 0x200, joins at 0x1000 and 0x2000, so or-ing
    // them loses nothing: Dash with Flat and Bevel gives 0x1201.
    put(ItemType::Pen, r::PenItemRecord{uint32_t(style) | capAndJoin, width, width, colour});
}

void Sketch::clearPen(uint32_t colour, int32_t width, uint8_t transparency) {
    // The style word is fixed at 0, which is a solid line with round caps and joins.
    put(ItemType::FlaggedPen, r::FlaggedPenRecord{{0, width, width, colour}, transparency});
}

// Writes both ends on each call, so an end given as None still gets its item.
void Sketch::lineEnds(LineEnd start, LineEnd end, uint16_t percent) {
    // The width is scaled; the length is a ratio to the width, kept at one so that heads keep their
    // shape.
    constexpr uint16_t kOwnLength = 100;
    put(ItemType::StartLineEnd, r::LineEndItemRecord{0, uint32_t(start), 100, percent, 100, kOwnLength, 0});
    put(ItemType::EndLineEnd, r::LineEndItemRecord{0, uint32_t(end), 100, percent, 100, kOwnLength, 0});
}

// What parameter holds depends on the kind: the style for a hatch, the id of a data item for a
// pattern or gradient, the number given to definePicture for a picture, and 0 for solid and hollow
// fills.
void Sketch::fillRecord(uint32_t kind, uint32_t colour, uint32_t parameter, uint8_t transparency) {
    put(ItemType::FillBrush, r::FillItemRecord{{kind, colour, parameter}, transparency});
}

void Sketch::fill(uint32_t colour, uint8_t transparency) {
    fillRecord(uint32_t(FillKind::Solid), colour, 0, transparency);
}

// No fill is a record of its own kind. Writing nothing would leave the earlier fill in force.
void Sketch::noFill() { fillRecord(uint32_t(FillKind::Hollow), 0, 0); }

// Sets only the colour of the lines. The colour between them and whether it is painted come from
// backgroundColour and backgroundMode, which the caller sets separately.
void Sketch::hatch(uint32_t colour, Hatch style) {
    fillRecord(uint32_t(FillKind::Hatch), colour, uint32_t(style));
}

// Adds an item whose bytes are kept in the item data, and returns its id for use in a fill record.
// With inA the id of the bytes goes into the second field and their count is dropped, as the
// gradients need; without it the id and count go into the last two fields, as patterns need. The
// lambda refers to the arguments by reference, so it must not outlive this call.
uint32_t Sketch::binaryItem(uint32_t type, std::span<const std::byte> bytes, bool inA) {
    return doc_.add(type, [&](DocumentBuilder::ItemData& data) {
        const IdSpan span = data.binary(bytes);
        return inA ? CHChangeItem{type, span.first, 0, 0} : CHChangeItem{type, 0, span.first, span.count};
    });
}

void Sketch::pattern(uint32_t colour, uint32_t background, const uint8_t (&rows)[8]) {
    // A monochrome bitmap: type, width, height, bytes per row, planes, bits per pixel, then the
    // rows, each padded to two bytes.
    std::vector<std::byte> block;
    // Six 32-bit fields take 24 bytes and the eight padded rows 16, so the block is 40 bytes long.
    for (uint32_t field : {0u, 8u, 8u, 2u, 1u, 1u}) append(block, field);
    for (uint8_t row : rows) {
        block.push_back(std::byte(row));
        block.push_back(std::byte{0});
    }
    // The fill record has room for one colour only, so the colour of the clear bits goes out as a
    // background colour item. The earlier background colour is not restored afterwards.
    backgroundColour(background);
    const uint32_t bits = binaryItem(uint32_t(FillItem::PatternBits), block, false);
    fillRecord(uint32_t(FillKind::Pattern), colour, bits);
}

void Sketch::gradient(Gradient kind, std::initializer_list<Stop> stops, uint32_t a, uint32_t b,
                      uint32_t angle) {
    const uint32_t params[5] = {uint32_t(kind), a, b, angle, 0};
    // The stops follow this item directly and the end item closes the run. No count is written, so
    // nothing else may be added in between. The fill record then refers to the whole run by the id
    // of this first item.
    const uint32_t first =
        binaryItem(uint32_t(FillItem::GradientStops), std::as_bytes(std::span(params)), true);
    for (const Stop& stop : stops)
        doc_.item(uint32_t(FillItem::GradientStop), stop.position, stop.colour, stop.transparency);
    doc_.item(uint32_t(FillItem::GradientEnd));
    // The fill record repeats the colour and transparency of the first stop in the list, whatever
    // its position: with stops of transparency 64 and 0 it holds 64. An empty list gives 0 for
    // both, and the size test keeps begin() from being read then.
    const uint8_t transparency = stops.size() ? stops.begin()->transparency : 0;
    fillRecord(uint32_t(FillKind::Gradient), stops.size() ? stops.begin()->colour : 0, first, transparency);
}

void Sketch::twoColourGradient(uint32_t colour, uint32_t background, Gradient kind, uint32_t a, uint32_t b,
                               uint32_t angle) {
    // The item holds no colours and has no stops or end item. One colour travels in the fill
    // record and the other in the background colour item.
    const uint32_t params[5] = {uint32_t(kind), a, b, angle, 0};
    backgroundColour(background);
    const uint32_t item =
        binaryItem(uint32_t(FillItem::TwoColourGradient), std::as_bytes(std::span(params)), true);
    fillRecord(uint32_t(FillKind::Gradient), colour, item);
}

void Sketch::definePicture(uint32_t id, PictureKind kind, uint32_t colour, uint32_t colour2, uint32_t width,
                           uint32_t height, uint32_t tileFlags, uint32_t tileWidth, uint32_t tileHeight) {
    PictureRecord picture{};
    picture.magic = kPictureMagic;
    picture.kind = uint32_t(kind);
    picture.colour = colour;
    picture.colour2 = colour2;
    picture.width = width;
    picture.height = height;
    // The picture's number exists only in this pair of tags, and the record between them is told
    // by its magic value. The tag is the one defineClipPath uses, so keep picture numbers and clip
    // keys distinct.
    doc_.beginTag(RangeTag::ClipPathDefinition, id);
    doc_.add(itemCode(ItemType::FrameAttributes), [&](DocumentBuilder::ItemData& data) {
        const IdSpan span = data.entries(CH_LIST_FRAMEATTR, std::as_bytes(std::span(&picture, 1)));
        return CHChangeItem{0, span.first, 0, 0};
    });
    doc_.endTag(RangeTag::ClipPathDefinition, id);
    // The tile settings are an item of their own that does not name the picture, added once the
    // definition's range is closed.
    const uint32_t tile[5] = {tileFlags, tileWidth, tileHeight, 0, 0};
    doc_.add(itemCode(ItemType::PictureTile), [&](DocumentBuilder::ItemData& data) {
        const IdSpan span = data.vector(std::as_bytes(std::span(tile)));
        return CHChangeItem{0, span.first, span.count, 0};
    });
}

void Sketch::pictureFill(uint32_t id, uint8_t transparency) {
    fillRecord(uint32_t(FillKind::Picture), 0, id, transparency);
}

void Sketch::backgroundColour(uint32_t colour) { doc_.value(itemCode(ItemType::BackgroundColour), colour); }

void Sketch::backgroundMode(Background mode) {
    doc_.value(itemCode(ItemType::BackgroundMode), uint32_t(mode));
}

void Sketch::fillMode(FillRule rule) { doc_.value(itemCode(ItemType::FillMode), uint32_t(rule)); }

void Sketch::line(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    put(ItemType::Line, r::Box{x1, y1, x2, y2});
}

void Sketch::rectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    put(ItemType::Rectangle, r::Box{x1, y1, x2, y2});
}

void Sketch::roundRectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t cornerWidth,
                            int32_t cornerHeight) {
    put(ItemType::RoundRectangle, r::RoundedBox{{x1, y1, x2, y2}, cornerWidth, cornerHeight});
}

void Sketch::ellipse(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    put(ItemType::Ellipse, r::Box{x1, y1, x2, y2});
}

void Sketch::rotatedEllipse(int32_t cx, int32_t cy, int32_t ax, int32_t ay, int32_t bx, int32_t by) {
    put(ItemType::RotatedEllipse, r::RotatedEllipse{cx, cy, ax, ay, bx, by});
}

void Sketch::arc(const r::Box& box, int32_t startAngle, int32_t endAngle) {
    put(ItemType::ArcByAngles, r::BoxWithAngles{box, startAngle, endAngle});
}

void Sketch::chord(const r::Box& box, int32_t startAngle, int32_t endAngle) {
    put(ItemType::ChordByAngles, r::BoxWithAngles{box, startAngle, endAngle});
}

void Sketch::pie(const r::Box& box, int32_t startAngle, int32_t endAngle) {
    put(ItemType::PieByAngles, r::BoxWithAngles{box, startAngle, endAngle});
}

// The type picks arc, chord or pie. It has to be one whose record is a box with two points, since
// the compiler accepts any ItemType here.
void Sketch::arcByPoints(ItemType type, const r::Box& box, r::Point start, r::Point end) {
    put(type, r::BoxWithPoints{box, start, end});
}

void Sketch::arcThrough(ItemType type, r::Point start, r::Point through, r::Point end) {
    put(type, r::ThreePoints{start, through, end});
}

// The list's array lives until the end of the caller's full expression, so the span stays valid
// throughout the inner call.
void Sketch::poly(r::PolyKind kind, std::initializer_list<r::Point> points) {
    poly(kind, std::span<const r::Point>(points.begin(), points.size()));
}

// One shape takes three items: the kind, the points as raw bytes, and an empty record that ends
// it. No point count is written; it follows from the length of the bytes.
void Sketch::poly(r::PolyKind kind, std::span<const r::Point> points) {
    doc_.value(itemCode(ItemType::BeginPoly), uint32_t(kind));
    doc_.record(itemCode(ItemType::PolyPoints), std::as_bytes(points));
    doc_.record(itemCode(ItemType::EndPoly), std::span<const std::byte>());
}

void Sketch::filledRectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint32_t colour) {
    put(ItemType::FilledRectangle, r::RectangleWithColour{{x1, y1, x2, y2}, colour});
}

void Sketch::pixel(int32_t x, int32_t y, uint32_t colour) {
    put(ItemType::Pixel, r::PointWithColour{x, y, colour});
}

void Sketch::floodFill(int32_t x, int32_t y, uint32_t colour) {
    put(ItemType::FloodFill, r::PointWithColour{x, y, colour});
}

void Sketch::moveTo(int32_t x, int32_t y) { put(ItemType::MoveTo, r::Point{x, y}); }

void Sketch::lineTo(int32_t x, int32_t y) { put(ItemType::LineTo, r::Point{x, y}); }

void Sketch::bitmap(const r::Box& box, int32_t width, int32_t height, uint16_t bitsPerPixel,
                    std::span<const uint8_t> bits, std::span<const uint32_t> palette) {
    r::BitmapHeader header{};
    header.box = box;
    // The image header holds the size at bytes 8 and 12, and the depth and planes as 16-bit
    // values at bytes 24 and 28.
    const uint16_t planes = 1;
    // The image header is a plain byte array, so the values are copied in bytewise, which needs no
    // alignment. Fields not set here keep the values that the braces gave them.
    std::memcpy(header.imageHeader + 8, &width, 4);
    std::memcpy(header.imageHeader + 12, &height, 4);
    std::memcpy(header.imageHeader + 24, &bitsPerPixel, 2);
    std::memcpy(header.imageHeader + 28, &planes, 2);
    // Counts the bits as given, without the padding added below, so the palette's start has to be
    // rounded up from it.
    header.bitsSize = uint32_t(bits.size());
    header.paletteCount = uint32_t(palette.size());
    std::vector<std::byte> bytes;
    append(bytes, header);
    const auto* raw = reinterpret_cast<const std::byte*>(bits.data());
    // The block is header, bits, zero bytes up to a multiple of 4, then palette. If the header's
    // size is a multiple of 4, 6 bytes of bits get two zeros and the palette starts 8 bytes after
    // the header.
    bytes.insert(bytes.end(), raw, raw + bits.size());
    while (bytes.size() % 4 != 0) bytes.push_back(std::byte{0});
    for (uint32_t entry : palette) append(bytes, entry);
    doc_.record(itemCode(ItemType::Bitmap), std::span<const std::byte>(bytes));
}

void Sketch::beginPath(const r::Box& box, std::initializer_list<r::Transform> transforms) {
    doc_.beginPathOrGroup(itemCode(ItemType::BeginPath), box,
                          std::span<const r::Transform>(transforms.begin(), transforms.size()));
}

void Sketch::closeFigure() { doc_.item(itemCode(ItemType::CloseFigure)); }

void Sketch::endPath() { doc_.item(itemCode(ItemType::EndPath)); }

// Comes after endPath. With both arguments false the item is still written, with no bits set.
void Sketch::drawPath(bool withPen, bool withFill) {
    doc_.value(itemCode(ItemType::DrawPath),
               (withPen ? r::kDrawPathWithPen : 0) | (withFill ? r::kDrawPathWithBrush : 0));
}

void Sketch::beginGroup(const r::Box& box, std::initializer_list<r::Transform> transforms) {
    doc_.beginPathOrGroup(itemCode(ItemType::BeginGroup), box,
                          std::span<const r::Transform>(transforms.begin(), transforms.size()));
}

void Sketch::endGroup() { doc_.item(itemCode(ItemType::EndGroup)); }

void Sketch::beginSymbol(const r::Box& box) { put(ItemType::BeginSymbol, box); }

void Sketch::endSymbol() { doc_.item(itemCode(ItemType::EndSymbol)); }

void Sketch::clipTo(uint32_t key, Clip mode, bool keepClip) {
    // Modes run from 1 to 5, so adding 16 for keepClip never disturbs them: Union with keepClip
    // gives 18.
    put(ItemType::ClipPath, r::ClipPathRecord{key, uint32_t(mode) + (keepClip ? 16u : 0u)});
}

void Sketch::resetClip() { doc_.value(itemCode(ItemType::ClipOperation), 0); }

void Sketch::objectTransform(std::initializer_list<r::Transform> transforms) {
    doc_.transforms(itemCode(ItemType::ObjectTransform),
                    std::span<const r::Transform>(transforms.begin(), transforms.size()));
}

void Sketch::font(std::string_view face, uint32_t size, bool bold, bool italic, int32_t escapement,
                  bool underline, bool strikeOut) {
    r::FontRecord record{};
    record.size = size;
    record.escapement = escapement;
    // Turns the characters along with their line; with orientation left at 0 a slanted line could
    // hold upright characters.
    record.orientation = escapement;
    record.weight = bold ? 700 : 400;
    record.italic = italic ? 1 : 0;
    record.underline = underline ? 1 : 0;
    record.strikeout = strikeOut ? 1 : 0;
    std::vector<std::byte> bytes;
    append(bytes, record);
    // The face name follows the fixed record byte by byte, in whatever encoding the caller used. A
    // string_view need not end in a zero, so one is added; an empty name leaves just that zero.
    for (char c : face) bytes.push_back(std::byte(c));
    bytes.push_back(std::byte{0});
    doc_.record(itemCode(ItemType::Font), std::span<const std::byte>(bytes));
}

void Sketch::presetShape(uint32_t code, const r::Box& box,
                         std::initializer_list<std::pair<int32_t, int32_t>> adjusts) {
    r::PresetShapeRecord record{};
    record.size = sizeof record;
    record.box = box;
    // The 1 marks the value as given, and entries left out stay unmarked and so keep the shape's
    // defaults. The index goes straight into the array and has to be 0 to 7; if one is repeated,
    // the last value wins.
    for (const auto& [index, value] : adjusts) record.adjust[index] = {1, value};
    // The shape's code is itself the item code, so it does not pass through itemCode.
    doc_.record(code, record);
}

void Sketch::textColour(uint32_t colour) { doc_.value(itemCode(ItemType::TextColourValue), colour); }

// The position has to come directly before the characters, which carry no place of their own.
void Sketch::text(int32_t x, int32_t y, uint32_t alignment, std::u16string_view units) {
    put(ItemType::TextPosition, r::TextPosition{x, y, alignment, 0});
    doc_.textAtPoint(units);
}

// Underline and strike-out are not part of a Type, so the font written here has both off, even if
// an earlier font had them on.
void Sketch::write(const Type& type, int32_t x, int32_t y, uint32_t alignment, std::u16string_view units) {
    font(type.face, type.size, type.bold, type.italic, type.escapement);
    textColour(type.colour);
    text(x, y, alignment, units);
}

void Sketch::label(const r::Box& box, std::u16string_view units, uint32_t flags, int32_t rotation) {
    r::TextLabelRecord record{};
    record.box = box;
    record.flags = flags;
    record.rotation = rotation;
    // The centre is halfway between the edges, rounded toward zero: 100 and 300 give 200, 0 and 5
    // give 2. It has to match the box, since the label turns about it.
    record.cx = (box.x1 + box.x2) / 2;
    record.cy = (box.y1 + box.y2) / 2;
    put(ItemType::TextLabel, record);
    // The characters belong to the label because they stand between its opening record and the end
    // item.
    doc_.text(units);
    doc_.item(itemCode(ItemType::EndTextLabel));
}

namespace {
/// Character attributes that frame text switches on and off.
enum class CharAttribute : uint32_t { Bold = 2, Italic = 3, Underline = 4 };
constexpr uint32_t kLineBreak = 5;
/// Words of the text frame record.
constexpr size_t kFrameHasText = 0, kFrameKind = 1, kFrameX = 2, kFrameY = 3, kFrameWidth = 19,
                 kFrameHeight = 20;
// Index of the first of three words for each side, in the order top, left, bottom, right: width,
// colour, border code. The sides are five words apart, so two words after each stay zero.
constexpr size_t kFrameSides[4] = {23, 28, 33, 38};
/// The kind of frame that is drawn.
constexpr uint32_t kDrawnFrame = 2;
/// The tag of the range that marks annotated text.
constexpr uint32_t kAnnotationTag = 0x00400000;
}  // namespace

FrameText& FrameText::text(std::u16string_view units) {
    doc_.text(units);
    return *this;
}

// A switch holds for the text that follows, so the writer has to turn it off again. Returning the
// object lets calls be chained.
FrameText& FrameText::bold(bool on) {
    doc_.item(itemCode(ItemType::CharAttributeSwitch), uint32_t(CharAttribute::Bold), on ? 1 : 0);
    return *this;
}

FrameText& FrameText::italic(bool on) {
    doc_.item(itemCode(ItemType::CharAttributeSwitch), uint32_t(CharAttribute::Italic), on ? 1 : 0);
    return *this;
}

FrameText& FrameText::underline(bool on) {
    doc_.item(itemCode(ItemType::CharAttributeSwitch), uint32_t(CharAttribute::Underline), on ? 1 : 0);
    return *this;
}

// A size of 12 points is 240.
FrameText& FrameText::size(uint32_t twentieths) {
    doc_.item(itemCode(ItemType::FontSize), twentieths);
    return *this;
}

// The colour goes into the second value, after a 0, unlike Sketch::textColour, which writes
// another item type with the colour as its only value.
FrameText& FrameText::colour(uint32_t colour) {
    doc_.item(itemCode(ItemType::TextColour), 0, colour);
    return *this;
}

FrameText& FrameText::lineBreak() {
    doc_.item(itemCode(ItemType::SpecialCharacter), kLineBreak);
    return *this;
}

// Both tags carry the same id and enclose just this text, so the range ends before the next run.
FrameText& FrameText::annotation(uint16_t id, std::u16string_view units) {
    doc_.beginTag(kAnnotationTag, id);
    doc_.text(units);
    doc_.endTag(kAnnotationTag, id);
    return *this;
}

// Writes a zero-filled record. textFrame calls this right after opening the frame's range, so it
// comes before the text.
void Sketch::frameAttributes() {
    const std::vector<std::byte> attributes(r::kFrameAttributesRecordSize);
    doc_.add(itemCode(ItemType::FrameAttributes), [&](DocumentBuilder::ItemData& data) {
        return CHChangeItem{0, data.entries(CH_LIST_FRAMEATTR, attributes).first, 0, 0};
    });
}

// Called by textFrame once the range is closed. The item repeats the range's value, which is what
// ties this box and its borders to the text written before.
void Sketch::frameItem(uint32_t value, const r::Box& box, std::initializer_list<FrameSide> sides) {
    uint32_t words[r::kTextFrameRecordSize / 4] = {};
    words[kFrameHasText] = r::kTextFrameHasText;
    words[kFrameKind] = kDrawnFrame;
    words[kFrameX] = uint32_t(box.x1);
    words[kFrameY] = uint32_t(box.y1);
    // Words 19 and 20 hold a size, not an edge: x from 100 to 350 gives a width of 250.
    words[kFrameWidth] = uint32_t(box.x2 - box.x1);
    words[kFrameHeight] = uint32_t(box.y2 - box.y1);
    size_t side = 0;
    for (const FrameSide& s : sides) {
        // Sides beyond the fourth are ignored, and sides left out keep width 0, which means no
        // border. The second side given, the left one, fills words 28 to 30.
        if (side == 4) break;
        words[kFrameSides[side]] = s.width;
        words[kFrameSides[side] + 1] = s.colour;
        words[kFrameSides[side] + 2] = s.code;
        ++side;
    }
    doc_.add(itemCode(ItemType::TextFrame), [&](DocumentBuilder::ItemData& data) {
        return CHChangeItem{0, 0, value, data.binary(std::as_bytes(std::span(words))).first};
    });
}

}  // namespace figeng::host::samples
