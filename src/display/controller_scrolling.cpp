// The scroll model of the display controller: the host's scroll bars, scrolling by code, and
// the vertical direction paged by section, with the page-track mark of a thumb drag.

#include <algorithm>

#include "display/section_table.h"
#include "display/vector_display_controller.h"
#include "display/vector_display_engine.h"
#include "figeng/messages.h"
#include "foundation/math/numeric.h"
#include "rxcore/rxcore.h"
#include "vmkch/vmkch.h"
#include "vmkdu/vmkdu.h"
#include "vmkut/vmkut.h"

namespace kes {

namespace {

constexpr uint32_t kNoThumbTrack = 0xFFFFFFFF;

// How a section names itself: the change item that the section-name list points to has flags
// in its second field, and either the first id of its name in the property text (third field)
// or a host word number (fourth field).
constexpr uint32_t kNameInText = 0x1;
constexpr uint32_t kNameIsWord = 0x2;
constexpr uint32_t kSectionNameLength = 39;
constexpr int kSectionWordLength = 40;

}  // namespace

int32_t VectorDisplayController::deviceOffsetX() const {
    return view_.toDeviceX(subtractSaturated(view_.mapping().windowOrg().x, view_.mapping().pageBounds.left));
}

int32_t VectorDisplayController::deviceOffsetY() const {
    return view_.toDeviceY(subtractSaturated(view_.mapping().windowOrg().y, view_.mapping().pageBounds.top));
}

void VectorDisplayController::computeScrollRanges() {
    const PageMapping& m = view_.mapping();
    horizontal_.pages = 1;
    horizontal_.page = 0;
    horizontal_.total =
        addSaturated(2 * kPageMargin, subtractSaturated(m.pageDevice.right, m.pageDevice.left));
    horizontal_.visible = addSaturated(subtractSaturated(m.client.right, m.client.left), 1);
    horizontal_.setOffset(deviceOffsetX());

    vertical_.pages = std::max<int32_t>(record_.sectionCount, 1);
    const int32_t index = sectionIndexOf(record_, record_.section);
    vertical_.page = index >= 0 ? index : record_.section;
    vertical_.total = addSaturated(2 * kPageMargin, subtractSaturated(m.pageDevice.bottom, m.pageDevice.top));
    vertical_.visible = addSaturated(subtractSaturated(m.client.bottom, m.client.top), 1);
    vertical_.setOffset(deviceOffsetY());
}

void VectorDisplayController::setScrollBars() {
    computeScrollRanges();
    struct Bar {
        const ScrollPosition& position;
        int32_t (*enable)(DisplayRecord*, uint32_t);
        int32_t (*range)(DisplayRecord*, int32_t, int32_t);
        int32_t (*page)(DisplayRecord*, int32_t);
    };
    const Bar bars[] = {{horizontal_, DUEnableHScroll, DUSetHScrollRange, DUSetHScrollPage},
                        {vertical_, DUEnableVScroll, DUSetVScrollRange, DUSetVScrollPage}};
    for (const Bar& bar : bars) {
        if (!bar.position.canScroll()) {
            bar.enable(&record_, 0);
            continue;
        }
        bar.enable(&record_, 1);
        bar.range(&record_, 0, bar.position.getRange());
        if (const int32_t size = bar.position.getPageSize(); size != 0) bar.page(&record_, size);
    }
    uint32_t flags = NavigationFlag::Always;
    if (vertical_.page >= 1) flags |= NavigationFlag::HasPreviousSection;
    if (vertical_.page < vertical_.pages - 1) flags |= NavigationFlag::HasNextSection;
    auto* target = static_cast<HWND>(
        Win32VGetHandleUserData(record_.notifyWindow, uint32_t(RXUserData::WindowOrBitmap)));
    if (target) SendMessageA(target, UINT(ViewerMessage::Navigation), 0, LPARAM(flags));
    scrollToPosition();
}

void VectorDisplayController::scrollToPosition() {
    DUSetHScrollPos(&record_, horizontal_.getPosition());
    DUSetVScrollPos(&record_, vertical_.getPosition());
    if (horizontal_.getOffset() == deviceOffsetX() && vertical_.getOffset() == deviceOffsetY()) return;
    PaintScope paint(view_);
    const SuspendedOverlays hidden(*this);
    hideFrameAndPageTrack();
    const PageMapping& m = view_.mapping();
    const int32_t x = addSaturated(m.pageBounds.left, view_.toLogicalX(horizontal_.getOffset()));
    const int32_t y = addSaturated(m.pageBounds.top, view_.toLogicalY(vertical_.getOffset()));
    view_.scrollTo(x, y);
}

void VectorDisplayController::horizontalScroll(uint16_t code, uint32_t position) {
    if (fullScreenLoop_) return;
    const int32_t before = horizontal_.getOffset();
    const int32_t line = horizontalOverride_ != 0 ? horizontalOverride_ : horizontal_.getLineStep();
    switch (ScrollCode(code)) {
        case ScrollCode::LineUp:
            horizontal_.scrollBy(horizontalOverride_ != 0 ? line : -line, false);
            break;
        case ScrollCode::LineDown:
            horizontal_.scrollBy(line, false);
            break;
        case ScrollCode::PageUp:
            horizontal_.scrollBy(-horizontal_.visible, false);
            break;
        case ScrollCode::PageDown:
            horizontal_.scrollBy(horizontal_.visible, false);
            break;
        case ScrollCode::ThumbPosition:
        case ScrollCode::ThumbTrack:
            horizontal_.setPosition(int32_t(position));
            break;
        default:
            return;
    }
    if (horizontal_.getOffset() != before) scrollToPosition();
}

void VectorDisplayController::scrollVerticallyBy(uint16_t code, uint32_t position, bool& couldCross) {
    const int32_t override = verticalOverride_;
    const int32_t line = vertical_.getLineStep();
    switch (ScrollCode(code)) {
        case ScrollCode::LineUp:
            couldCross = override == 0;
            vertical_.scrollBy(override != 0 ? override : -line, override == 0);
            break;
        case ScrollCode::LineDown:
            couldCross = override == 0;
            vertical_.scrollBy(override != 0 ? override : line, override == 0);
            break;
        case ScrollCode::PageUp:
            couldCross = true;
            vertical_.scrollBy(-vertical_.visible, true);
            break;
        case ScrollCode::PageDown:
            couldCross = true;
            vertical_.scrollBy(vertical_.visible, true);
            break;
        case ScrollCode::ThumbPosition:
        case ScrollCode::SetPosition:
            vertical_.setPosition(int32_t(position));
            break;
        case ScrollCode::ThumbTrack:
            couldCross = true;
            vertical_.setPosition(int32_t(position));
            if (record_.thumbTrackStart == kNoThumbTrack) record_.thumbTrackStart = position;
            showPageTrack();
            break;
        case ScrollCode::EndScroll:
            record_.thumbTrackStart = kNoThumbTrack;
            hidePageTrack();
            break;
        default:
            break;
    }
}

void VectorDisplayController::verticalScroll(uint16_t code, uint32_t position) {
    if (fullScreenLoop_) return;
    if (ScrollCode(code) == ScrollCode::RecordSection) {
        if (record_.sectionCount > record_.sectionTableCount && record_.sectionCount > 0)
            sectionEntry(record_, record_.sectionCount - 1u) = SectionEntry{record_.newSectionNumber, 0, 0};
        if (const int32_t index = sectionIndexOf(record_, record_.section); index >= 0) {
            const SectionEntry* previous =
                index > 0 ? findSectionEntry(record_, uint32_t(index - 1)) : nullptr;
            SectionEntry& entry = sectionEntry(record_, uint32_t(index));
            entry.start = previous ? previous->start + previous->height : 0;
            const RECT& page = view_.mapping().pageBounds;
            entry.height = uint32_t(saturateToInt32(int64_t(page.bottom) - page.top + 1));
        }
        setScrollBars();
        return;
    }
    const int32_t oldPage = vertical_.page;
    const int32_t oldPosition = vertical_.getPosition();
    bool couldCross = false;
    scrollVerticallyBy(code, position, couldCross);
    record_.pageTrackPending = couldCross && record_.pageTrackOption == 1 ? 1 : 0;
    const int32_t newPage = vertical_.page;
    // The host may replace this engine while it handles a section notification: nothing of the
    // controller is touched after one.
    if (newPage == oldPage) {
        if (vertical_.getPosition() != oldPosition) scrollToPosition();
        return;
    }
    if (!record_.notify) return;
    DisplayRecord& record = record_;
    if (newPage == oldPage - 1) {
        record.notify(&record, uint16_t(NotifyCode::StepSection), uint32_t(SectionStep::Previous), nullptr);
    } else if (newPage == oldPage + 1) {
        record.notify(&record, uint16_t(NotifyCode::StepSection), uint32_t(SectionStep::Next), nullptr);
    } else {
        auto section = reinterpret_cast<void*>(uintptr_t(sectionNumberAt(record, uint32_t(newPage))));
        record.notify(&record, uint16_t(NotifyCode::GotoSection), 0, section);
    }
}

void VectorDisplayController::showPageTrack() {
    if (record_.sectionCount < 2 || vertical_.getRange() < 1) return;
    const RECT& client = view_.mapping().client;
    const int32_t number = vertical_.page + 1;
    const int64_t track = record_.thumbTrackStart == kNoThumbTrack ? 0 : int64_t(record_.thumbTrackStart);
    const int64_t span = int64_t(client.bottom) - client.top - 80;
    const int32_t y = saturateToInt32(int64_t(client.top) + 20 + span * track / vertical_.getRange());
    if (pageTrackShown_ && pageTrackNumber_ == number && pageTrackY_ == y) return;
    if (pageTrackNumber_ != 0) view_.erasePageTrack();
    pageTrackNumber_ = number;
    pageTrackY_ = y;
    pageTrackShown_ = true;
    view_.drawPageTrack(y, number,
                        getSectionName(uint16_t(sectionNumberAt(record_, uint32_t(vertical_.page)))));
}

void VectorDisplayController::hidePageTrack() {
    if (pageTrackNumber_ != 0) view_.erasePageTrack();
    pageTrackShown_ = false;
    pageTrackNumber_ = 0;
    pageTrackY_ = 0;
}

WString VectorDisplayController::getSectionName(uint16_t section) const {
    CHSTORE store = record_.chunkStore;
    uint32_t entry = 0;
    uint32_t changeId = 0;
    CHChangeItem item{};
    if (CHGetItemId(store, CH_LIST_SECTIONNAME, section, &entry) != CH_OK) return {};
    if (CHGetItem(store, CH_LIST_SECTIONNAME, entry, &changeId, nullptr) != CH_OK) return {};
    if (CHGetChangeItem(store, changeId, &item, nullptr) != CH_OK) return {};
    if (item.a & kNameInText) {
        char16_t name[kSectionNameLength + 1] = {};
        for (uint32_t i = 0; i < kSectionNameLength; ++i) {
            if (CHGetItems(store, CH_LIST_PROPERTYTEXT, item.b + i, 1, &name[i]) != CH_OK || name[i] == 0) {
                name[i] = 0;
                break;
            }
        }
        return WString(name);
    }
    if (item.a & kNameIsWord) {
        char16_t word[kSectionWordLength + 1] = {};
        UTGetWordString(item.c, word, kSectionWordLength, 0);
        return WString(word);
    }
    return {};
}

}  // namespace kes
