#pragma once
// A small viewer for the engine's tests: it owns a DisplayRecord and its DUContext and a window of
// its own on a core-library output device, which the engine paints; it answers options and records
// what the engine tells it.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "document/document_builder.h"
#include "figeng/display_record.h"
#include "figeng/entry.h"
#include "figeng/messages.h"
#include "figeng/records/document.h"
#include "figeng/requests.h"
#include "rxcore/rxcore.h"
#include "win32/win32.h"

namespace figeng::testing {

struct Notification {
    uint16_t code;
    uint32_t argument;
    uintptr_t data;
    bool operator==(const Notification&) const = default;
};

/// One display as a viewer holds it. The document is built into `doc` before create().
class TestDisplay {
  public:
    static constexpr int kWidth = 200;
    static constexpr int kHeight = 150;
    /// Where the first display's window stands on the screen; others that live at the same time
    /// stand to its left, so that none covers another.
    static constexpr int kLeft = 800;
    static constexpr int kTop = 560;

    TestDisplay();
    ~TestDisplay();
    TestDisplay(const TestDisplay&) = delete;
    TestDisplay& operator=(const TestDisplay&) = delete;

    int64_t send(uint16_t message, uint64_t wParam = 0, int64_t lParam = 0) {
        return DEProc(message, wParam, lParam, &record);
    }
    int64_t send(HostMessage message, uint64_t wParam = 0, int64_t lParam = 0) {
        return send(uint16_t(message), wParam, lParam);
    }
    void create() { send(HostMessage::Create); }
    void destroy() { send(HostMessage::Destroy); }
    void update() { send(HostMessage::Update); }
    /// Background steps until the page is complete (at most `limit`).
    void finish(int limit = 200);

    void setOption(OptionId id, uint32_t value) { options[uint32_t(id)] = {value, 0, 0, 0}; }
    void setZoomOption(uint32_t xn, uint32_t xd, uint32_t yn, uint32_t yd) {
        options[uint32_t(OptionId::Zoom)] = {xn, xd, yn, yd};
    }
    void changeOption(OptionId id) { send(HostMessage::OptionChanged, 0, int64_t(id)); }

    /// What the window shows at a client point.
    COLORREF pixel(int x, int y) const { return GetPixel(windowDc_, x, y) & 0xFFFFFF; }
    /// Every pixel the window shows, row by row.
    std::vector<COLORREF> pixels() const;
    void savePicture(const char* path) const;
    /// Paints the window white, so that what the engine copies shows.
    void clearPicture();
    std::vector<Notification> notificationsOf(uint16_t code) const;

    host::DocumentBuilder doc;
    DisplayRecord record{};
    DUContext context{};
    HostBlock hostBlock{};
    RXDEVICE device = nullptr;
    HWND window = nullptr;
    /// The screen position of the window's top-left corner.
    POINT origin{};
    RXHANDLE windowHandle = nullptr;
    /// The window's context as a core-library handle: the display's output context.
    RXHANDLE outputHandle = nullptr;

    std::map<uint32_t, std::vector<uint32_t>> options;
    std::vector<std::pair<uint32_t, uint32_t>> optionResets;
    std::vector<Notification> notifications;
    /// Runs after a notification is recorded; may destroy the engine.
    std::function<void(const Notification&)> onNotify;
    /// The start item the host names at engine creation.
    uint32_t startItem = 0;
    int beginDrawings = 0;
    int endDrawings = 0;
    /// Runs when the engine ends a nesting of drawing; may send messages of its own.
    std::function<void()> onEndDrawing;
    /// Messages the window received from the engine: (message, lParam).
    static std::vector<std::pair<UINT, LPARAM>>& windowMessages();

  private:
    /// The window's context, for reading what it shows.
    HDC windowDc_ = nullptr;
    /// Which of the screen places the window holds.
    size_t place_ = 0;
};

/// A section header of the given bounds at the given units per inch on a white background.
records::SectionHeaderRecord pageHeader(int32_t right, int32_t bottom, uint32_t unitsPerInch);

/// A section of one empty page of the given bounds.
void blankPage(host::DocumentBuilder& doc, int32_t right, int32_t bottom, uint32_t unitsPerInch);

/// A filled rectangle of one colour in page units.
void filledRectangle(host::DocumentBuilder& doc, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                     uint32_t colour);

}  // namespace figeng::testing
