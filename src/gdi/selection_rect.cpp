/*
 * Draws the selection frame in one of two ways, and falls back from the first to the second. draw
 * turns the logical corners into device points, makes the four patterned pens at its first
 * animated drawing, and sends the outline through drawAnimated or drawPlain. When the pens cannot
 * be made, animated_ goes false, and from then on show draws and step does nothing. Both ways
 * share drawOutline and differ only in the pen and drawing mode they set up around it and put
 * back.
 */
#include "gdi/selection_rect.h"

#include <cstring>

#include "foundation/values/rect.h"
#include "gdi/mapping_mode.h"

namespace kes {
namespace {

/// 8 by 8 one-bit images, one row per 4 bytes with only the first used, bottom row first; a bit 1
/// is white. Each phase is the next one moved by a row: stripes two pixels wide that move one
/// pixel per step.
constexpr std::array<std::array<uint8_t, 8>, 4> kPhaseRows{{
    {0xCC, 0x99, 0x33, 0x66, 0xCC, 0x99, 0x33, 0x66},
    {0x99, 0x33, 0x66, 0xCC, 0x99, 0x33, 0x66, 0xCC},
    {0x33, 0x66, 0xCC, 0x99, 0x33, 0x66, 0xCC, 0x99},
    {0x66, 0xCC, 0x99, 0x33, 0x66, 0xCC, 0x99, 0x33},
}};

// A packed bitmap is one block: 40 bytes of header, 8 for two colours and 32 for eight rows padded
// to 4 bytes each, 80 in all.
constexpr size_t kHeaderSize = 40;
constexpr size_t kColourTableSize = 8;
constexpr size_t kPatternBitsSize = 32;
constexpr size_t kPackedSize = kHeaderSize + kColourTableSize + kPatternBitsSize;
constexpr DWORD kPhasePenStyle = PS_GEOMETRIC | PS_JOIN_BEVEL | PS_ENDCAP_SQUARE | PS_SOLID;

/// Locks movable global memory for a while and frees it on every way out.
class LockedGlobal {
  public:
    // Either failure, of the allocation or of the lock, leaves bytes() null, so callers need test
    // only that.
    explicit LockedGlobal(size_t size) : memory_(GlobalAlloc(GMEM_MOVEABLE, size)) {
        if (memory_) bytes_ = static_cast<uint8_t*>(GlobalLock(memory_));
    }
    LockedGlobal(const LockedGlobal&) = delete;
    LockedGlobal& operator=(const LockedGlobal&) = delete;
    ~LockedGlobal() {
        if (bytes_) GlobalUnlock(memory_);
        if (memory_) GlobalFree(memory_);
    }
    [[nodiscard]] HGLOBAL handle() const { return memory_; }
    [[nodiscard]] uint8_t* bytes() const { return bytes_; }

  private:
    HGLOBAL memory_;
    uint8_t* bytes_ = nullptr;
};

// Fills the part that the four phases share. Colour 0 is black and colour 1 white, which gives the
// bits in kPhaseRows their meaning.
void writePackedHeader(uint8_t* bytes) {
    BITMAPINFOHEADER header{};
    header.biSize = kHeaderSize;
    header.biWidth = 8;
    header.biHeight = 8;
    header.biPlanes = 1;
    header.biBitCount = 1;
    header.biCompression = BI_RGB;
    header.biXPelsPerMeter = 1;
    header.biYPelsPerMeter = 1;
    header.biClrUsed = 2;
    header.biClrImportant = 2;
    std::memcpy(bytes, &header, kHeaderSize);
    const std::array<uint8_t, kColourTableSize> colours{0, 0, 0, 0, 255, 255, 255, 0};
    std::memcpy(bytes + kHeaderSize, colours.data(), colours.size());
}

}  // namespace

SelectionRect::SelectionRect(RXDEVICE device, bool animated) : device_(device), animated_(animated) {}

// Each pen goes back the way it was made: the phase pens to GDI, the plain one to the device,
// which must therefore still exist here.
SelectionRect::~SelectionRect() {
    for (HPEN pen : phasePens_) {
        if (pen) DeleteObject(pen);
    }
    if (solidPen_) RXCallOutput<RXOutput::DeleteObject>(device_, static_cast<void*>(solidPen_));
}

bool SelectionRect::contains(int32_t x, int32_t y) const {
    return Rect(rect_).normalised().containsInclusive(Point{x, y});
}

// Makes the pens for all phases from one memory block, rewriting only the pattern bits between
// them. A failure switches to the plain frame; pens already made stay in the array for the
// destructor.
void SelectionRect::createPens() {
    const LockedGlobal memory(kPackedSize);
    if (!memory.bytes()) {
        animated_ = false;
        return;
    }
    writePackedHeader(memory.bytes());
    for (size_t phase = 0; phase < phasePens_.size(); ++phase) {
        uint8_t* bits = memory.bytes() + kHeaderSize + kColourTableSize;
        std::memset(bits, 0, kPatternBitsSize);
        // Bitmap rows start on 4-byte boundaries, so row 3 goes to byte 12 and the bytes between
        // stay 0.
        for (size_t row = 0; row < kPhaseRows[phase].size(); ++row) bits[row * 4] = kPhaseRows[phase][row];
        LOGBRUSH brush{};
        brush.lbStyle = BS_DIBPATTERN;
        brush.lbColor = DIB_RGB_COLORS;
        brush.lbHatch = reinterpret_cast<ULONG_PTR>(memory.handle());
        phasePens_[phase] = ExtCreatePen(kPhasePenStyle, 0, &brush, 0, nullptr);
        if (!phasePens_[phase]) {
            animated_ = false;
            return;
        }
    }
}

void SelectionRect::drawOutline(RXHANDLE handle, const POINT& p1, const POINT& p2) const {
    // Corners (10,20) and (50,60) give (10,20), (50,20), (50,60), (10,60), (10,20). With no width
    // or no height a single line is drawn instead, since a closed outline would run back over
    // itself, and inverting twice can cancel the line.
    if (p1.x != p2.x && p1.y != p2.y) {
        const std::array<POINT, 5> outline{p1, POINT{p2.x, p1.y}, p2, POINT{p1.x, p2.y}, p1};
        RXCall<RXDc::Polyline>(handle, outline.data(), static_cast<int>(outline.size()));
        return;
    }
    RXCall<RXDc::MoveToEx>(handle, int{p1.x}, int{p1.y}, static_cast<POINT*>(nullptr));
    RXCall<RXDc::LineTo>(handle, int{p2.x}, int{p2.y});
}

void SelectionRect::draw(RXHANDLE handle, const MappingMode& mapping) {
    if (rect_.left == rect_.right && rect_.top == rect_.bottom) return;
    std::array<POINT, 2> corners{POINT{rect_.left, rect_.top}, POINT{rect_.right, rect_.bottom}};
    mapping.logicalToDevicePoints(corners);
    if (animated_ && !phasePens_[0]) createPens();
    // Tested again because createPens may just have cleared the flag; the frame is then drawn
    // plain in the same call.
    if (animated_) {
        drawAnimated(handle, corners[0], corners[1]);
    } else {
        drawPlain(handle, corners[0], corners[1]);
    }
}

void SelectionRect::drawAnimated(RXHANDLE handle, const POINT& p1, const POINT& p2) {
    // The phase pens are plain GDI objects, so they are selected on the device context behind the
    // handle, while the outline still goes through the handle.
    auto* raw =
        static_cast<HDC>(Win32VGetHandleUserData(handle, static_cast<uint32_t>(RXUserData::DeviceContext)));
    if (!raw) return;
    // The pen goes back after the outline, so that the frame can delete its pens.
    const HGDIOBJ previous = SelectObject(raw, phasePens_[static_cast<size_t>(phase_)]);
    drawOutline(handle, p1, p2);
    if (previous) SelectObject(raw, previous);
}

void SelectionRect::drawPlain(RXHANDLE handle, const POINT& p1, const POINT& p2) {
    const int previousMode = RXCall<RXDc::GetROP2>(handle);
    if (!solidPen_) {
        LOGPEN pen{};
        pen.lopnStyle = PS_SOLID;
        pen.lopnWidth = {1, 1};
        pen.lopnColor = RGB(0, 0, 0);
        solidPen_ = RXCallOutput<RXOutput::CreatePen>(device_, &pen);
    }
    // R2_NOT inverts what is on the surface and ignores the pen's colour: white turns black, and a
    // second pass over the same pixels turns it white again.
    RXCall<RXDc::SetROP2>(handle, int{R2_NOT});
    const HGDIOBJ previousPen = RXCall<RXDc::SelectObject>(handle, static_cast<HGDIOBJ>(solidPen_));
    drawOutline(handle, p1, p2);
    if (previousPen) RXCall<RXDc::SelectObject>(handle, previousPen);
    RXCall<RXDc::SetROP2>(handle, previousMode);
}

bool SelectionRect::show(RXHANDLE handle, const MappingMode& mapping) {
    if (animated_) return false;
    draw(handle, mapping);
    return true;
}

void SelectionRect::step(RXHANDLE handle, const MappingMode& mapping) {
    if (!animated_) return;
    // Advances before drawing, so the first step shows phase 1, and phase 3 is followed by 0.
    phase_ = (phase_ + 1) % kPhaseCount;
    draw(handle, mapping);
}

}  // namespace kes
