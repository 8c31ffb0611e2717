// Sequences of host and window messages, as a viewer sends them, on the sample documents: paints,
// background steps, mouse, wheel, keys, scroll bars, options, view commands, selection, copies,
// position queries and section changes, in any order.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <exception>

#include "figeng/messages.h"
#include "figeng/requests.h"
#include "support/fuzz_host.h"
#include "viewer/viewer.h"

namespace {

using figeng::host::Viewer;

constexpr uint32_t kMouseMessages[] = {0x0200, 0x0201, 0x0202, 0x0203, 0x0204, 0x0205};
constexpr uint32_t kKeys[] = {0x21, 0x22, 0x23, 0x24, 0x25, 0x26, 0x27, 0x28, 0x09, 0x0D, 0x1B, 0x20, 0x41};
constexpr uint32_t kClipboardFormats[] = {128, 256, 1024, 7};

/// One message of the sequence: an operation and four bytes of arguments.
struct Step {
    uint8_t op;
    uint8_t a;
    uint8_t b;
    uint16_t c;
};

template <size_t N>
uint32_t from(const uint32_t (&table)[N], uint8_t i) {
    return table[i % N];
}

void copy(Viewer& viewer, uint32_t format) {
    ClipboardRequest request{};
    request.format = format;
    if (viewer.send(HostMessage::Copy, 0, reinterpret_cast<int64_t>(&request)) == 0) return;
    // The host owns what a copy made.
    if (format == uint32_t(ClipboardFormat::Bitmap)) DeleteObject(static_cast<HGDIOBJ>(request.result));
    if (format == uint32_t(ClipboardFormat::PackedDib)) HeapFree(GetProcessHeap(), 0, request.result);
    if (format == uint32_t(ClipboardFormat::EnhancedMetafile))
        DeleteEnhMetaFile(static_cast<HENHMETAFILE>(request.result));
}

void run(Viewer& viewer, const Step& s) {
    const int x = s.a * viewer.width() / 256;
    const int y = s.b * viewer.height() / 256;
    switch (s.op % 20) {
        case 0:
            viewer.update();
            break;
        case 1:
            viewer.backgroundStep();
            break;
        case 2:
            viewer.paintInvalidated();
            break;
        case 3:
            viewer.mouse(from(kMouseMessages, uint8_t(s.c)), x, y, uint16_t(s.c >> 8));
            break;
        case 4:
            viewer.wheel(int16_t(s.c), x, y);
            break;
        case 5:
            viewer.key(from(kKeys, s.a), uint16_t(1 + s.b % 4));
            break;
        case 6:
            viewer.scroll((s.a & 1) != 0, uint16_t(s.b % 9), s.c);
            break;
        case 7:
            viewer.setViewMode(1 + s.a % 7);
            break;
        case 8:
            viewer.setZoom(s.c % 2000);
            break;
        case 9:
            viewer.setDraft((s.a & 1) != 0);
            break;
        case 10:
            viewer.sendViewCommand(ViewCommand(1 + s.a % 5));
            break;
        case 11:
            viewer.send(HostMessage::SelectAll);
            break;
        case 12:
            copy(viewer, from(kClipboardFormats, s.a));
            break;
        case 13: {
            PositionRequest request{};
            request.kind = s.a;
            request.target[0] = s.c;
            request.target[1] = s.b;
            viewer.send((s.a & 1) ? HostMessage::GotoPosition : HostMessage::GetPositionInfo, 0,
                        reinterpret_cast<int64_t>(&request));
            break;
        }
        case 14:
            viewer.send(HostMessage::IsOverSelection, uint64_t(x), int64_t(x | (y << 16)));
            break;
        case 15:
            viewer.send(HostMessage::Repaint);
            break;
        case 16:
            viewer.send(HostMessage::ForceRedraw);
            break;
        case 17:
            viewer.send(HostMessage::Activate, s.a & 1);
            break;
        case 18:
            viewer.send(HostMessage::SizeChanged);
            break;
        default:
            try {
                viewer.open(uint16_t(s.a % (viewer.sectionCount() + 1)));
            } catch (const std::exception&) {
            }
            break;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace figeng::fuzz;
    if (size < 1) return -1;
    const auto& documents = sampleDocuments();
    const auto& doc = *documents[data[0] % documents.size()];
    Viewer viewer(engineEntry(), doc.store(), 200, 150);
    try {
        viewer.open(0);
    } catch (const std::exception&) {
        return 0;
    }
    constexpr size_t kStepSize = 5;
    for (size_t at = 1; at + kStepSize <= size; at += kStepSize) {
        Step step{data[at], data[at + 1], data[at + 2], 0};
        std::memcpy(&step.c, data + at + 3, 2);
        run(viewer, step);
    }
    return 0;
}
