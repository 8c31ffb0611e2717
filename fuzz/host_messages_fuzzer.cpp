// Sequences of host and window messages, as a viewer sends them, on the sample documents: paints,
// background steps, mouse, wheel, keys, scroll bars, options, view commands, selection, copies,
// position queries and section changes, in any order.

#include <cstddef>
#include <cstdint>
#include <exception>

#include "figeng/messages.h"
#include "figeng/requests.h"
#include "support/fuzz_host.h"
#include "support/fuzz_inputs.h"
#include "viewer/viewer.h"

namespace {

using figeng::fuzz::HostOp;
using figeng::fuzz::HostStep;
using figeng::fuzz::pick;
using figeng::host::Viewer;

/// The scroll-bar codes, from line up to end of scrolling.
constexpr uint16_t kScrollCodes = 9;
/// Every view mode and command, and one past the last of each.
constexpr uint32_t kViewModes = uint32_t(ViewMode::ActualSizeOrFitPage) + 1;
// Taken as 1 + a % kViewCommands, this gives commands from 1 to one past RestoreViewMode, and
// never 0.
constexpr uint16_t kViewCommands = uint16_t(ViewCommand::RestoreViewMode) + 1;
constexpr uint16_t kLargestZoom = 2000;
constexpr uint16_t kMostKeyRepeats = 4;

void copy(Viewer& viewer, uint32_t format) {
    ClipboardRequest request{};
    request.format = format;
    // A zero answer means that no copy was made, so there is nothing to release.
    if (viewer.send(HostMessage::Copy, 0, reinterpret_cast<int64_t>(&request)) == 0) return;
    // The host owns what a copy made.
    if (format == uint32_t(ClipboardFormat::Bitmap)) DeleteObject(static_cast<HGDIOBJ>(request.result));
    // Each format has its own way of release: a packed DIB is a block of the process heap, not a
    // GDI object.
    if (format == uint32_t(ClipboardFormat::PackedDib)) HeapFree(GetProcessHeap(), 0, request.result);
    if (format == uint32_t(ClipboardFormat::EnhancedMetafile))
        DeleteEnhMetaFile(static_cast<HENHMETAFILE>(request.result));
}

// The low bit of a picks the message and is also part of the kind, so odd kinds go to GotoPosition
// and even ones to GetPositionInfo.
void position(Viewer& viewer, const HostStep& s) {
    PositionRequest request{};
    request.kind = s.a;
    request.target[0] = s.c;
    request.target[1] = s.b;
    viewer.send((s.a & 1) ? HostMessage::GotoPosition : HostMessage::GetPositionInfo, 0,
                reinterpret_cast<int64_t>(&request));
}

void openSection(Viewer& viewer, uint8_t choice) {
    try {
        // The added 1 lets the choice fall one past the last section and avoids a division by zero
        // when there are none. With three sections, choice 7 asks for section 3, where the last is
        // 2.
        viewer.open(uint16_t(choice % (viewer.sectionCount() + 1)));
    } catch (const std::exception&) {
    }
}

void run(Viewer& viewer, const HostStep& s) {
    // Scales a byte to the view, so the point is always inside it: in a width of 200, 128 gives
    // 100 and 255 gives 199.
    const int x = s.a * viewer.width() / 256;
    const int y = s.b * viewer.height() / 256;
    switch (HostOp(s.op % figeng::fuzz::kHostOps)) {
        case HostOp::Update:
            return viewer.update();
        case HostOp::BackgroundStep:
            return viewer.backgroundStep();
        case HostOp::PaintInvalidated:
            viewer.paintInvalidated();
            return;
        case HostOp::Mouse:
            // c serves twice: its low byte picks the message and its high byte is passed on as the
            // last argument. 0x0801 picks with 1 and passes 8.
            return viewer.mouse(pick(figeng::fuzz::kMouseMessages, uint8_t(s.c)), x, y, uint16_t(s.c >> 8));
        case HostOp::Wheel:
            // The signed cast lets the wheel turn both ways: 0xFF88 becomes -120.
            return viewer.wheel(int16_t(s.c), x, y);
        case HostOp::Key:
            return viewer.key(pick(figeng::fuzz::kKeys, s.a), uint16_t(1 + s.b % kMostKeyRepeats));
        case HostOp::Scroll:
            return viewer.scroll((s.a & 1) != 0, uint16_t(s.b % kScrollCodes), s.c);
        case HostOp::ViewMode:
            return viewer.setViewMode(1 + s.a % kViewModes);
        case HostOp::Zoom:
            // The limit itself is not reached; zooms run from 0 to 1999.
            return viewer.setZoom(s.c % kLargestZoom);
        case HostOp::Draft:
            return viewer.setDraft((s.a & 1) != 0);
        case HostOp::ViewCommand:
            return viewer.sendViewCommand(ViewCommand(1 + s.a % kViewCommands));
        case HostOp::SelectAll:
            viewer.send(HostMessage::SelectAll);
            return;
        case HostOp::Copy:
            return copy(viewer, pick(figeng::fuzz::kClipboardFormats, s.a));
        case HostOp::Position:
            return position(viewer, s);
        case HostOp::IsOverSelection:
            // The point's y goes in the upper 16 bits: (100, 75) is packed as 4915300.
            viewer.send(HostMessage::IsOverSelection, uint64_t(x), int64_t(x | (y << 16)));
            return;
        case HostOp::Repaint:
            viewer.send(HostMessage::Repaint);
            return;
        case HostOp::ForceRedraw:
            viewer.send(HostMessage::ForceRedraw);
            return;
        case HostOp::Activate:
            viewer.send(HostMessage::Activate, s.a & 1);
            return;
        case HostOp::SizeChanged:
            viewer.send(HostMessage::SizeChanged);
            return;
        case HostOp::OpenSection:
            return openSection(viewer, s.a);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace figeng::fuzz;
    if (size < 1) return -1;
    const auto& documents = sampleDocuments();
    // The first byte chooses the document and the rest is a list of steps, so one sequence can be
    // tried on another document by changing that byte.
    const auto& doc = *documents[data[0] % documents.size()];
    Viewer viewer(engineEntry(), doc.store(), 200, 150);
    try {
        viewer.open(0);
    } catch (const std::exception&) {
        // Without an open section there is nothing to send messages to.
        return 0;
    }
    // Steps have a fixed size, and an incomplete one at the end is ignored.
    for (size_t at = 1; at + kHostStepSize <= size; at += kHostStepSize) run(viewer, readHostStep(data + at));
    return 0;
}
