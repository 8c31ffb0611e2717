/*
 * Stands in for a viewer: it gives the engine a real window to paint and a record full of
 * callbacks, and logs what comes back. The callbacks receive only the record, so a static map
 * leads from each record to its display; the constructor enters it and the destructor removes it.
 * Options flow from the test to the engine through a table, while notifications, option resets and
 * drawing counts flow the other way. Window messages go into one list shared by all displays,
 * which each new display empties.
 */
#include "display/support/test_display.h"

#include <algorithm>
#include <cstring>

#include "figeng/items.h"
#include "figeng/records/drawing.h"
#include "vmkch/vmkch.h"
#include "win32/png.h"

namespace figeng::testing {

namespace {

constexpr char kWindowClass[] = "FigengDisplayTestWindow";

LRESULT CALLBACK recordingProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == UINT(ViewerMessage::Initialised) || message == UINT(ViewerMessage::Navigation))
        TestDisplay::windowMessages().emplace_back(message, lParam);
    return DefWindowProcA(window, message, wParam, lParam);
}

std::map<const DisplayRecord*, TestDisplay*>& displays() {
    static std::map<const DisplayRecord*, TestDisplay*> all;
    return all;
}

// Throws std::out_of_range for a record that is not registered, so callbacks work only between the
// end of the constructor and the erase in the destructor.
TestDisplay& displayOf(DisplayRecord* record) { return *displays().at(record); }

/// The screen places held by the windows of living displays.
std::vector<bool>& placesHeld() {
    static std::vector<bool> held;
    return held;
}

// Takes the lowest free place and grows the list only when none is free: with places 0 and 2 held
// it returns 1.
size_t takePlace() {
    std::vector<bool>& held = placesHeld();
    const size_t free = size_t(std::find(held.begin(), held.end(), false) - held.begin());
    if (free == held.size()) held.push_back(false);
    held[free] = true;
    return free;
}

void getOption(DisplayRecord* record, uint32_t id, uint32_t size, void* value) {
    TestDisplay& d = displayOf(record);
    const auto it = d.options.find(id);
    // An option the test has not set leaves the caller's value untouched, so the engine keeps what
    // it put there.
    if (it == d.options.end()) return;
    // Copies no more than either side holds: a 4-byte request gets just the first of the four
    // stored values.
    std::memcpy(value, it->second.data(), std::min<size_t>(size, it->second.size() * sizeof(uint32_t)));
}

// Only logs the change, with 0 for a null value. The options table stays as it was, so a later
// getOption still returns the test's value.
void resetOption(DisplayRecord* record, uint32_t id, uint32_t, const void* value) {
    displayOf(record).optionResets.emplace_back(id, value ? *static_cast<const uint32_t*>(value) : 0);
}

// The start item is filled in before the notification is logged, and the hook runs last with a
// local copy, so it may clear the log or destroy the engine.
int32_t notify(DisplayRecord* record, uint16_t code, uint32_t argument, void* data) {
    TestDisplay& d = displayOf(record);
    if (code == uint16_t(NotifyCode::StartItem) && data) *static_cast<uint32_t*>(data) = d.startItem;
    const Notification n{code, argument, reinterpret_cast<uintptr_t>(data)};
    d.notifications.push_back(n);
    if (d.onNotify) d.onNotify(n);
    return 0;
}

void beginDrawing(DisplayRecord* record) { ++displayOf(record).beginDrawings; }
void endDrawing(DisplayRecord* record) {
    TestDisplay& d = displayOf(record);
    // Counted before the hook runs, so the hook sees this call included.
    ++d.endDrawings;
    if (d.onEndDrawing) d.onEndDrawing();
}

}  // namespace

std::vector<std::pair<UINT, LPARAM>>& TestDisplay::windowMessages() {
    static std::vector<std::pair<UINT, LPARAM>> messages;
    return messages;
}

TestDisplay::TestDisplay() {
    device = RXCreateOutputDevice();
    WNDCLASSA wc{};
    wc.lpfnWndProc = recordingProcedure;
    wc.lpszClassName = kWindowClass;
    RegisterClassA(&wc);
    // Shown, above other windows and away from the corner where viewers open theirs, so that what
    // the engine paints into it can be read back.
    place_ = takePlace();
    // Each place is one window width plus a gap of 10 further left: place 0 starts at x = 800,
    // place 1 at 590.
    origin = POINT{LONG(kLeft - int(place_) * (kWidth + 10)), kTop};
    window =
        CreateWindowExA(WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE, kWindowClass, nullptr, WS_POPUP,
                        origin.x, origin.y, kWidth, kHeight, nullptr, nullptr, nullptr, nullptr);
    ShowWindow(window, SW_SHOWNOACTIVATE);
    // Drops the paint request that showing the window raised, leaving the painting to the engine.
    ValidateRect(window, nullptr);
    windowHandle = RXCallOutput<RXOutput::WrapWindow>(device, window);
    windowDc_ = GetDC(window);
    outputHandle = RXCallOutput<RXOutput::WrapDeviceContext>(device, windowDc_);
    clearPicture();

    context.outputDevice = device;
    // The host's output context is the window's own, so the engine paints what the window shows
    // (and a drawing into a host rectangle lands there too).
    context.outputContext = outputHandle;
    record.hostBlock = &hostBlock;
    record.chunkStore = doc.store();
    record.duContext = &context;
    record.viewerWindow = windowHandle;
    record.notifyWindow = windowHandle;
    record.getOption = getOption;
    record.setOption = resetOption;
    record.notify = notify;
    record.beginDrawing = beginDrawing;
    record.endDrawing = endDrawing;
    record.sectionCount = 1;
    record.thumbTrackStart = 0xFFFFFFFF;
    windowMessages().clear();
    // From here on the callbacks can find this display.
    displays()[&record] = this;
}

TestDisplay::~TestDisplay() {
    // The engine goes first, while its callbacks can still find the display and the window and its
    // context still exist.
    if (record.engine) destroy();
    displays().erase(&record);
    if (record.sectionTable) HeapFree(GetProcessHeap(), 0, record.sectionTable);
    SPDestroyHandle(outputHandle);
    SPDestroyHandle(windowHandle);
    ReleaseDC(window, windowDc_);
    placesHeld()[place_] = false;
    DestroyWindow(window);
    // Fails without harm while another display's window still uses the class; the last one to go
    // removes it.
    UnregisterClassA(kWindowClass, nullptr);
    RXDestroyOutputDevice(device);
}

// Sends exactly limit steps and does not look at whether the page is finished.
void TestDisplay::finish(int limit) {
    for (int i = 0; i < limit; ++i) send(HostMessage::BackgroundStep);
}

// Pixel (x, y) is at index y * kWidth + x, in a list of 30000 entries.
std::vector<COLORREF> TestDisplay::pixels() const {
    std::vector<COLORREF> out;
    out.reserve(size_t(kWidth) * kHeight);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) out.push_back(pixel(x, y));
    return out;
}

void TestDisplay::savePicture(const char* path) const {
    figeng_png::saveRect(windowDc_, RECT{0, 0, kWidth, kHeight}, path);
}

void TestDisplay::clearPicture() {
    HBRUSH brush = CreateSolidBrush(RGB(255, 255, 255));
    const RECT all{0, 0, kWidth, kHeight};
    FillRect(windowDc_, &all, brush);
    DeleteObject(brush);
}

std::vector<Notification> TestDisplay::notificationsOf(uint16_t code) const {
    std::vector<Notification> out;
    for (const Notification& n : notifications)
        if (n.code == code) out.push_back(n);
    return out;
}

// Fields not set here stay zero, so the page starts at (0, 0).
records::SectionHeaderRecord pageHeader(int32_t right, int32_t bottom, uint32_t unitsPerInch) {
    records::SectionHeaderRecord header{};
    header.right = right;
    header.bottom = bottom;
    header.unitsPerInchX = header.unitsPerInchY = unitsPerInch;
    header.backgroundColour = 0xFFFFFF;
    return header;
}

// The header has to follow the opening of the section, and the end-of-document record has to come
// before its close.
void blankPage(host::DocumentBuilder& doc, int32_t right, int32_t bottom, uint32_t unitsPerInch) {
    doc.beginSection();
    doc.sectionHeader(pageHeader(right, bottom, unitsPerInch));
    doc.endOfDocument();
    doc.endSection();
}

void filledRectangle(host::DocumentBuilder& doc, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                     uint32_t colour) {
    doc.record(uint32_t(ItemType::FilledRectangle),
               records::RectangleWithColour{records::Box{x1, y1, x2, y2}, colour});
}

}  // namespace figeng::testing
