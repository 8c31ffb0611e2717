/*
 * Keeps the transform stacks that place drawing items in step with the section, object, group,
 * path and symbol being read. startSection resets the stacks and puts the section's mirroring and
 * turning on the page stack; later items then change the object and group stacks. While a symbol
 * is being defined, those changes go to symbolStack_ instead. Operations on the stacks end in
 * refreshCurrentTransform, because currentTransform_ is a cached pointer that is null for an
 * identity. One snapshot of the stacks and the document style can be held and restored.
 */
#include "input/state/chunker_state.h"

#include <initializer_list>

#include "foundation/error/exception.h"
#include "foundation/math/numeric.h"

namespace chunkertomixed {

namespace {

/// The ratio -1/1 of a mirroring transform record.
constexpr uint32_t kMirrorRatio = 0xFFFF0001;

// Extents of extreme bounds can exceed int32_t, for example 2000000000 minus -2000000000, and
// plain signed overflow would be undefined.
int32_t difference(int32_t a, int32_t b) { return kes::subtractSaturated(a, b); }

constexpr uint32_t flagBits(std::initializer_list<kes::TransformFlag> flags) {
    uint32_t bits = 0;
    for (const kes::TransformFlag flag : flags) bits |= static_cast<uint32_t>(flag);
    return bits;
}

}  // namespace

void ChunkerState::startSection(const kes::SectionHeader& header) {
    header_ = header;
    headerRead_ = true;
    setSectionBackground(header);
    resetSectionTransforms();
    // The flip is pushed before the turn, and both are built from the incoming bounds. turnSection
    // writes its swapped bounds to header_ only, so header_ must be filled before this point.
    if ((header.flags & (kes::SectionFlag::FlippedHorizontally | kes::SectionFlag::FlippedVertically)) != 0)
        flipSection(header.flags, header.bounds);
    constexpr uint32_t rotations =
        kes::SectionFlag::Rotated90 | kes::SectionFlag::Rotated180 | kes::SectionFlag::Rotated270;
    if ((header.flags & rotations) != 0) turnSection(header.flags, header.bounds);
    refreshCurrentTransform();
}

void ChunkerState::setSectionBackground(const kes::SectionHeader& header) {
    if ((header.flags & kes::SectionFlag::BackgroundFromRecord) != 0) {
        const kes::FillRecord colour{header.backgroundRecord.kind, header.backgroundRecord.colour,
                                     header.backgroundRecord.parameter, 0};
        sectionBrush_.setFromColorRecord(colour, static_cast<int32_t>(backgroundMode),
                                         header.backgroundColour, getPalette(), storeAccess(),
                                         displayRecord());
    } else {
        sectionBrush_.setSolid(header.backgroundColour, 0);
    }
}

void ChunkerState::resetSectionTransforms() {
    objectStack_.clear();
    groupStack_.clear();
    pageStack_.clear();
    flippedX_ = flippedY_ = false;
    xDirection_ = yDirection_ = 1;
    for (kes::TransformStack* stack : {&objectStack_, &groupStack_}) {
        stack->setXDirection(1);
        stack->setYDirection(1);
    }
}

// Both directions share one record. For bounds with left 100 and right 500, a horizontal flip gets
// originX 100, offsetX 400 and the ratio -1/1; the offset brings the mirrored section back over
// its own bounds. The object and group stacks are told the new direction as well, although the
// record goes on the page stack.
void ChunkerState::flipSection(uint32_t flags, const RECT& b) {
    kes::TransformRecord flip{};
    flip.originX = b.left;
    flip.originY = b.top;
    if ((flags & kes::SectionFlag::FlippedHorizontally) != 0) {
        flip.flags |= flagBits({kes::TransformFlag::OffsetX, kes::TransformFlag::ScaleX});
        flip.offsetX = difference(b.right, b.left);
        flip.xScale = kMirrorRatio;
        xDirection_ = -1;
        flippedX_ = true;
        objectStack_.setXDirection(-1);
        groupStack_.setXDirection(-1);
    }
    if ((flags & kes::SectionFlag::FlippedVertically) != 0) {
        flip.flags |= flagBits({kes::TransformFlag::OffsetY, kes::TransformFlag::ScaleY});
        flip.offsetY = difference(b.bottom, b.top);
        flip.yScale = kMirrorRatio;
        yDirection_ = -1;
        flippedY_ = true;
        objectStack_.setYDirection(-1);
        groupStack_.setYDirection(-1);
    }
    pageStack_.pushRecords({&flip, 1});
}

// Rotation is in tenths of a degree, and if several rotation flags are set, 90 wins over 180 and
// 180 over 270. For bounds (100, 200) to (500, 500), width is 400 and height 300: Rotated90 gives
// rotation 900 and offsetY 400, and header_.bounds becomes (100, 200) to (400, 600). A half turn
// offsets by 400 and 300 and leaves the bounds alone.
void ChunkerState::turnSection(uint32_t flags, const RECT& b) {
    const int32_t width = difference(b.right, b.left);
    const int32_t height = difference(b.bottom, b.top);
    kes::TransformRecord turn{};
    turn.flags =
        flagBits({kes::TransformFlag::Rotation, kes::TransformFlag::OffsetX, kes::TransformFlag::OffsetY});
    turn.originX = b.left;
    turn.originY = b.top;
    if ((flags & kes::SectionFlag::Rotated90) != 0) {
        turn.rotation = 900;
        turn.offsetY = width;
    } else if ((flags & kes::SectionFlag::Rotated180) != 0) {
        turn.rotation = 1800;
        turn.offsetX = width;
        turn.offsetY = height;
    } else {
        turn.rotation = 2700;
        turn.offsetX = height;
    }
    // A quarter turn either way swaps the section's width and height.
    if (turn.rotation != 1800) {
        header_.bounds.right = kes::addSaturated(b.left, height);
        header_.bounds.bottom = kes::addSaturated(b.top, width);
    }
    pageStack_.pushRecords({&turn, 1});
}

// Transforms.

void ChunkerState::refreshCurrentTransform() {
    kes::TransformStack& stack = has(Context::SymbolDefinition) ? symbolStack_ : objectStack_;
    currentTransform_ = stack.isIdentity() ? nullptr : &stack;
}

kes::TransformStack& ChunkerState::groupTarget() {
    return has(Context::SymbolDefinition) ? symbolStack_ : groupStack_;
}

void ChunkerState::setObjectTransform(std::span<const kes::TransformRecord> records) {
    if (has(Context::SymbolDefinition)) {
        // The symbol stack may also hold the mirror from beginSymbolTransform and group records,
        // so it is not cleared here; the records go on top. Outside a symbol they replace the
        // previous object transform.
        symbolStack_.pushRecords(records);
    } else {
        objectStack_.clear();
        objectStack_.pushRecords(records);
    }
    refreshCurrentTransform();
}

void ChunkerState::pushGroupTransform(std::span<const kes::TransformRecord> records) {
    groupTarget().pushRecords(records);
    refreshCurrentTransform();
}

void ChunkerState::popGroupTransform() {
    // The stack is chosen by the flag at the time of the call, so a push and its pop must fall on
    // the same side of beginSymbolTransform and endSymbolTransform.
    groupTarget().pop();
    refreshCurrentTransform();
}

void ChunkerState::pushPathTransform(std::span<const kes::TransformRecord> records) {
    ++pathDepth_;
    pushGroupTransform(records);
}

void ChunkerState::popPathTransform() {
    // The depth is -1 with no path transform open and 0 with one, so an unmatched pop stops here
    // and does not remove a group's transform.
    if (pathDepth_ < 0) return;
    --pathDepth_;
    popGroupTransform();
}

// Symbols cannot nest. The mirror is taken across the symbol's own box, not the section bounds: x1
// = 10 and x2 = 60 give originX 10 and offsetX 50. Only the flips are carried over; a section's
// turn adds nothing here.
void ChunkerState::beginSymbolTransform(const figeng::records::Box& box) {
    if (has(Context::SymbolDefinition)) kes::throwError(kes::ERROR_CONNECTION);
    flags_ |= static_cast<uint32_t>(Context::SymbolDefinition);
    // endSymbolTransform leaves its records on this stack, so they must be dropped before the next
    // symbol starts.
    symbolStack_.clear();
    symbolStack_.setXDirection(1);
    symbolStack_.setYDirection(1);
    if (flippedX_ || flippedY_) {
        kes::TransformRecord mirror{};
        mirror.originX = box.x1;
        mirror.originY = box.y1;
        if (flippedX_) {
            mirror.flags |= 0x14;
            mirror.offsetX = difference(box.x2, box.x1);
            mirror.xScale = kMirrorRatio;
            symbolStack_.setXDirection(-1);
        }
        if (flippedY_) {
            mirror.flags |= 0x28;
            mirror.offsetY = difference(box.y2, box.y1);
            mirror.yScale = kMirrorRatio;
            symbolStack_.setYDirection(-1);
        }
        symbolStack_.pushRecords({&mirror, 1});
    }
    refreshCurrentTransform();
}

void ChunkerState::endSymbolTransform() {
    if (!has(Context::SymbolDefinition)) kes::throwError(kes::ERROR_CONNECTION);
    flags_ &= ~static_cast<uint32_t>(Context::SymbolDefinition);
    refreshCurrentTransform();
}

void ChunkerState::saveSnapshot() {
    if (snapshot_) kes::throwError(kes::ERROR_INVALID_STATE);
    // The copy is completed before it is stored, so an exception while copying leaves no snapshot
    // held.
    auto copy = std::make_unique<ChunkerState>(owner_);
    copy->copyStateFrom(*this);
    snapshot_ = std::move(copy);
}

void ChunkerState::restoreSnapshot() {
    if (!snapshot_) return;
    // Moving the snapshot out first frees the slot for the next saveSnapshot, even if the copy
    // below throws.
    const std::unique_ptr<ChunkerState> saved = std::move(snapshot_);
    copyStateFrom(*saved);
}

// Context flags, section header and symbol stack are not copied, so after a restore they keep
// their present values.
void ChunkerState::copyStateFrom(const ChunkerState& source) {
    objectStack_ = source.objectStack_;
    groupStack_ = source.groupStack_;
    pageStack_ = source.pageStack_;
    styleSets_[DocumentSet].copyFrom(source.styleSets_[DocumentSet], false);
    // Must follow the assignments: links copied from the source would point into an object that
    // restoreSnapshot destroys on return.
    linkStacks();
    refreshCurrentTransform();
}

}  // namespace chunkertomixed
