// Brushes built from the chunk store's fill records, with their pattern, gradient and picture items.

#include <array>

#include "foundation/io/chunk_store_access.h"
#include "foundation/io/record_reader.h"
#include "vector/style/brush.h"
#include "vector/style/palette.h"

namespace kes {

namespace {

// The kind decides how the record's parameter is read: as the hatch for Hatch, as a change item id
// for Pattern and Gradient, and as a picture id for Picture. Solid ignores it, and Hollow and the
// three None kinds end in setNone().
enum class FillRecordKind : uint32_t {
    Solid = 0,
    Hollow = 1,
    Hatch = 2,
    Pattern = 3,
    NoneA = 4,
    NoneB = 5,
    Gradient = 6,
    NoneC = 7,
    Picture = 8,
};

/// Change item types that brushes read.
enum class BrushItemType : uint32_t {
    PictureFrame = 26,
    TagGroup = 68,
    PatternBits = 176,
    TwoColourGradient = 177,
    GradientStops = 178,
    GradientStop = 179,
    GradientEnd = 180,
    PictureTile = 271,
};

/// The tag of the tracking entries and groups that belong to a picture fill.
constexpr uint32_t kPictureFillTag = 0xA0150000;
// Three 32-bit words: the id of the first change item at offset 0, the tag at 4 and the picture id
// at 8.
constexpr size_t kTagTrackEntrySize = 12;
// Five 32-bit words: the flags, then four values, which is why the third and fourth values are
// tile[3] and tile[4].
constexpr size_t kTileSize = 20;
constexpr size_t kGradientParamsSize = 20;
/// Tile flags that void the third and fourth tile values.
constexpr uint32_t kTileNoThirdValue = 0x4;
constexpr uint32_t kTileNoFourthValue = 0x8;

constexpr bool isType(const ChangeItem& item, BrushItemType type) {
    return item.type == static_cast<uint32_t>(type);
}

}  // namespace

void Brush::setFromColorRecord(const FillRecord& record, int32_t backgroundMode, uint32_t backgroundColor,
                               const Palette* palette, ChunkStoreAccess& store, const DisplayRecord* source) {
    FillRecord colorRecord = record;
    // Solid, hatch, pattern and picture fills then get flag 0, and a two-colour gradient's stops a
    // zero flag word. Stops read from their own items keep the flags stored there.
    colorRecord.flagWord = 0;
    setFromRecord(colorRecord, backgroundMode, backgroundColor, palette, store, source);
}

void Brush::setFromRecord(const FillRecord& record, int32_t backgroundMode, uint32_t backgroundColor,
                          const Palette* palette, ChunkStoreAccess& store, const DisplayRecord* source) {
    const uint32_t foreground = resolveColor(record.color, palette);
    const uint32_t background = resolveColor(backgroundColor, palette);
    // Keeps the low eight bits, so 0x1234 gives 0x34; the gradient case passes on the whole word
    // instead.
    const auto flag = static_cast<uint8_t>(record.flagWord);
    // Stored before the switch, so both colours change even when a reader below returns early
    // without setting a fill.
    color_ = foreground;
    color2_ = background;
    switch (static_cast<FillRecordKind>(record.kind)) {
        case FillRecordKind::Solid:
            setSolid(foreground, flag);
            break;
        case FillRecordKind::Hollow:
        case FillRecordKind::NoneA:
        case FillRecordKind::NoneB:
        case FillRecordKind::NoneC:
            setNone();
            break;
        case FillRecordKind::Hatch:
            // Every mode value other than Transparent, even an unknown one, gives the opaque
            // hatch, the form that takes the background colour.
            if (backgroundMode == static_cast<int32_t>(BackgroundMode::Transparent)) {
                setHatch(foreground, record.parameter, flag);
            } else {
                setHatchOpaque(foreground, background, record.parameter, flag);
            }
            break;
        case FillRecordKind::Pattern:
            readPattern(record.parameter, foreground, background, flag, store);
            break;
        case FillRecordKind::Gradient:
            readGradient(record.parameter, foreground, background, record.flagWord, palette, store);
            break;
        case FillRecordKind::Picture:
            readPicture(record.parameter, flag, store, source);
            break;
        default:
            break;  // an unknown kind changes only the colours
    }
    // Reached after every case, failed reads included, because the colours have been stored anew
    // by then.
    releaseIfOwned();
}

void Brush::readPattern(uint32_t itemId, uint32_t foreground, uint32_t background, uint8_t colorFlag,
                        ChunkStoreAccess& store) {
    ChangeItem item;
    // An unreadable item leaves the fill as it was, while a readable item of another type turns
    // the brush to no fill.
    if (store.getChangeItem(itemId, item, nullptr) != 0) return;
    if (!isType(item, BrushItemType::PatternBits)) {
        setNone();
        return;
    }
    // Fields b and c are the first entry and the count in the Binary list. The block has to stay
    // in scope through setPatternFromBits(), since locked bytes are valid until unlocked.
    const LockedRange block(store, ChunkList::Binary, item.b, item.c);
    if (!block.locked()) return;
    setPatternFromBits(foreground, background, block.bytes(), colorFlag);
}

void Brush::readGradient(uint32_t itemId, uint32_t foreground, uint32_t background, uint32_t flagWord,
                         const Palette* palette, ChunkStoreAccess& store) {
    ChangeItem item;
    uint32_t next = ItemId::none;
    // On success next holds the id after the gradient item, where the stops of a multi-stop
    // gradient begin.
    if (store.getChangeItem(itemId, item, &next) != 0) return;
    const LockedRange paramBytes(store, ChunkList::Binary, item.a, kGradientParamsSize);
    if (!paramBytes.locked() || paramBytes.bytes().size() < kGradientParamsSize) return;
    GradientParams params{};
    const RecordReader reader(paramBytes.bytes());
    for (size_t i = 0; i < params.size(); ++i) params[i] = reader.u32(i * 4);

    if (isType(item, BrushItemType::TwoColourGradient)) {
        // Reversal swaps the colours, not the positions: with a red foreground and a blue
        // background, a reversed gradient has blue at 0 and red at 100.
        const bool reversed = runsReversed(params);
        const std::array<GradientStop, 2> stops{
            GradientStop{0, reversed ? background : foreground, flagWord},
            GradientStop{100, reversed ? foreground : background, flagWord}};
        setGradient(params, stops);
    } else if (isType(item, BrushItemType::GradientStops)) {
        std::vector<GradientStop> stops;
        // The stops count once a GradientEnd item is reached. A failed read, or running out of
        // items first, drops those gathered and leaves the fill unchanged; items of other types
        // are stepped over.
        for (uint32_t id = next; id != ItemId::none; id = next) {
            ChangeItem stop;
            if (store.getChangeItem(id, stop, &next) != 0) return;
            if (isType(stop, BrushItemType::GradientEnd)) {
                if (!stops.empty()) setGradient(params, stops);
                return;
            }
            // Stops past the most we keep are passed over, so that the end item is still found.
            if (isType(stop, BrushItemType::GradientStop) && stops.size() < kMaxStoredGradientStops) {
                stops.push_back(GradientStop{stop.a, resolveColor(stop.b, palette), stop.c});
            }
        }
    }
}

void Brush::readPicture(uint32_t pictureId, uint8_t colorFlag, ChunkStoreAccess& store,
                        const DisplayRecord* source) {
    // Find the tracking entry that names this picture.
    uint32_t entryId = ItemId::none;
    if (store.getItemId(ChunkList::TagTrack, 0, entryId) != 0) return;
    uint32_t firstItem = ItemId::none;
    // Tag and picture id must both match, and the first such entry wins. If the list ends without
    // one, the brush keeps its fill.
    while (true) {
        std::array<std::byte, kTagTrackEntrySize> entry{};
        uint32_t nextEntry = ItemId::none;
        if (store.getItem(ChunkList::TagTrack, entryId, entry, &nextEntry) != 0) return;
        const RecordReader reader(entry);
        if (reader.u32(4) == kPictureFillTag && reader.u32(8) == pictureId) {
            firstItem = reader.u32(0);
            break;
        }
        if (nextEntry == ItemId::none) return;
        entryId = nextEntry;
    }

    // Walk its items to the picture frame and its tile.
    PictureRecord record{};
    // Used when no tile item can be read: flags 15, which include 0x4 and 0x8, and four zero
    // values.
    Tile tile{15, 0, 0, 0, 0};
    uint32_t pictureItemId = ItemId::none;
    bool inGroup = false;
    bool tileFound = false;
    for (uint32_t id = firstItem; id != ItemId::none;) {
        ChangeItem item;
        uint32_t next = ItemId::none;
        if (store.getChangeItem(id, item, &next) != 0) break;
        // After a matching group, an item that is not a tile ends the walk, so the picture frame
        // has to come before the group.
        if (inGroup && !isType(item, BrushItemType::PictureTile)) break;
        if (isType(item, BrushItemType::PictureFrame)) {
            if (store.getItem(ChunkList::FrameAttributes, item.a, record, nullptr) != 0) break;
            pictureItemId = id;
        } else if (isType(item, BrushItemType::TagGroup)) {
            // A group whose b is the none id is accepted for this picture too; other groups are
            // stepped over.
            if (item.a == kPictureFillTag && (item.b == pictureId || item.b == ItemId::none)) inGroup = true;
        } else if (isType(item, BrushItemType::PictureTile)) {
            const LockedRange tileBytes(store, ChunkList::Vector, item.a, item.b);
            // A short tile item is read as a failed lock: the tile keeps what it had.
            if (tileBytes.locked() && tileBytes.bytes().size() >= kTileSize) {
                const RecordReader reader(tileBytes.bytes());
                for (size_t i = 0; i < tile.size(); ++i) tile[i] = reader.u32(i * 4);
            }
            // Set even when the bytes could not be read, so that a known frame still ends the
            // walk.
            tileFound = true;
            // Done after the copy, so a voided value does not reach setPicture(): flags of 0x4
            // clear tile[3] and leave tile[4] as stored.
            if ((tile[0] & kTileNoThirdValue) != 0) tile[3] = 0;
            if ((tile[0] & kTileNoFourthValue) != 0) tile[4] = 0;
        }
        if (tileFound && pictureItemId != ItemId::none) break;
        id = next;
    }
    // A missing tile is made up for by the default, but without a frame the brush keeps its
    // earlier fill.
    if (pictureItemId != ItemId::none) setPicture(source, record, tile, pictureItemId, colorFlag);
}

}  // namespace kes
