/*
 * Routes a display record's 16-bit messages to the code that answers them and leaves the rest to
 * the system's default handling. handleMessage tries window messages first, then the engine's
 * hooks and output controllers, then the display controller; an empty optional means "not mine,
 * try the next", while a held 0 is a real answer. The controllers exist only after initialize, and
 * without a display controller nothing is routed. A clipboard copy opens and closes the busy state
 * within one call, whereas a draw-to-rectangle holds it from its begin message to its end message.
 */
#include "display/display_engine.h"

#include "display/display_controller.h"
#include "display/output_controllers.h"
#include "figeng/messages.h"
#include "foundation/error/exception.h"
#include "rxcore/rxcore.h"

namespace kes {

namespace {

// Window messages keep the system's numbers.
enum class WindowMessage : uint16_t {
    EraseBackground = 20,
    SetCursor = 32,
    KeyDown = 256,
    HorizontalScroll = 276,
    VerticalScroll = 277,
    MouseMove = 512,
    LeftButtonDown = 513,
    LeftButtonUp = 514,
    LeftButtonDoubleClick = 515,
    RightButtonDown = 516,
    RightButtonUp = 517,
    RightButtonDoubleClick = 518,
    MouseWheel = 522,
    QueryNewPalette = 783,
    PaletteChanged = 785,
};

using MouseHandler = void (DisplayController::*)(uint16_t, int16_t, int16_t);

struct MouseRoute {
    WindowMessage message;
    MouseHandler handler;
};

// These messages share one packing, keys in wParam and position in lParam, so a single loop serves
// them. The wheel is handled apart because it also carries a delta.
constexpr MouseRoute kMouseRoutes[] = {
    {WindowMessage::MouseMove, &DisplayController::mouseMove},
    {WindowMessage::LeftButtonDown, &DisplayController::leftButtonDown},
    {WindowMessage::LeftButtonUp, &DisplayController::leftButtonUp},
    {WindowMessage::LeftButtonDoubleClick, &DisplayController::leftButtonDoubleClick},
    {WindowMessage::RightButtonDown, &DisplayController::rightButtonDown},
    {WindowMessage::RightButtonUp, &DisplayController::rightButtonUp},
    {WindowMessage::RightButtonDoubleClick, &DisplayController::rightButtonDoubleClick},
};

// Reads lParam as a pointer to T. Nothing checks the type: the message number alone decides which
// T is right. The step through intptr_t brings the 64-bit value to pointer width.
template <class T>
T* argument(int64_t lParam) {
    return reinterpret_cast<T*>(static_cast<intptr_t>(lParam));
}

}  // namespace

// The derived engine's part is already gone here, so a controller whose destructor needs it must
// be deleted sooner, by calling deleteControllers from the derived destructor. This second call
// then finds empty pointers and does nothing.
DisplayEngine::~DisplayEngine() { deleteControllers(); }

void DisplayEngine::deleteControllers() {
    display_.reset();
    drawToRect_.reset();
    clipboard_.reset();
}

// This base version ignores both arguments. An output controller that comes back null is not an
// error; its pointer just stays empty, and the message handlers test for that.
void DisplayEngine::initialize(DisplayEngine* /*source*/, bool /*drawToRect*/) {
    display_ = createDisplayController();
    if (!display_) throwError(ERROR_CONNECTION);
    drawToRect_ = createDrawToRectController();
    clipboard_ = createClipboardController();
}

// Looked up in rxcore on every call rather than kept, so record_ must be valid whenever a message
// arrives without a window.
HWND DisplayEngine::viewerWindow() const {
    return static_cast<HWND>(
        Win32VGetHandleUserData(record_->viewerWindow, uint32_t(RXUserData::WindowOrBitmap)));
}

int64_t DisplayEngine::copy(int64_t lParam) {
    if (!clipboard_) return 0;
    beginWork();
    // Ends the busy state on return and on a throw alike. It is set up after beginWork, so a
    // beginWork that throws is not matched by an endWork.
    struct WorkBracket {
        DisplayEngine& engine;
        ~WorkBracket() { engine.endWork(); }
    } bracket{*this};
    return clipboard_->copy(argument<ClipboardRequest>(lParam)) ? 1 : 0;
}

int64_t DisplayEngine::beginDrawToRect(int64_t lParam) {
    if (!drawToRect_) return 0;
    // The busy state lasts until EndDrawToRect; a begin that fails or throws ends it at once.
    beginWork();
    bool begun = false;
    try {
        begun = drawToRect_->begin(argument<DrawRequest>(lParam));
    } catch (...) {
        endWork();
        throw;
    }
    if (!begun) endWork();
    return begun ? 1 : 0;
}

// The controller is deleted here, so it serves a single draw-to-rectangle: a later begin, page
// query or draw answers 0 until initialize makes a new one.
int64_t DisplayEngine::endDrawToRect(int64_t lParam) {
    if (!drawToRect_) return 0;
    // Deletes the controller first, while the engine is still busy, and then ends the busy state;
    // both happen even when end throws.
    struct EndBracket {
        DisplayEngine& engine;
        ~EndBracket() {
            engine.drawToRect_.reset();
            engine.endWork();
        }
    } bracket{*this};
    drawToRect_->end(argument<DrawRequest>(lParam));
    return 0;
}

int64_t DisplayEngine::handleMessage(uint16_t message, uint64_t wParam, int64_t lParam) {
    return handleMessage(message, wParam, lParam, viewerWindow());
}

int64_t DisplayEngine::handleMessage(uint16_t message, uint64_t wParam, int64_t lParam, HWND window) {
    // Without a display controller even the engine's own messages, such as Copy, go to
    // DefWindowProcA.
    if (DisplayController* dc = display_.get()) {
        if (const std::optional<int64_t> answer = windowMessage(*dc, message, wParam, lParam)) return *answer;
        if (const std::optional<int64_t> answer = hostMessage(*dc, message, wParam, lParam)) return *answer;
    }
    return int64_t(DefWindowProcA(window, message, WPARAM(wParam), LPARAM(lParam)));
}

// The halves of lParam must be narrowed to signed 16 bits, or a position left of or above the
// client area would come out huge: 0xFFF60014 gives x 20 and y -10.
std::optional<int64_t> DisplayEngine::windowMessage(DisplayController& dc, uint16_t message, uint64_t wParam,
                                                    int64_t lParam) {
    const auto kind = WindowMessage(message);
    for (const MouseRoute& route : kMouseRoutes) {
        if (route.message == kind) {
            (dc.*route.handler)(lowWord(wParam), int16_t(lowWord(uint64_t(lParam))),
                                int16_t(highWord(uint64_t(lParam))));
            return 0;
        }
    }
    switch (kind) {
        case WindowMessage::EraseBackground:
            dc.eraseBackground();
            return 0;
        case WindowMessage::SetCursor:
            dc.setCursor();
            // A non-zero answer tells the system that the cursor is set and stops further
            // processing.
            return 1;
        case WindowMessage::KeyDown:
            dc.keyDown(uint32_t(wParam), lowWord(uint64_t(lParam)));
            return 0;
        case WindowMessage::HorizontalScroll:
            dc.horizontalScroll(lowWord(wParam), uint32_t(lParam));
            return 0;
        case WindowMessage::VerticalScroll:
            dc.verticalScroll(lowWord(wParam), uint32_t(lParam));
            return 0;
        case WindowMessage::MouseWheel:
            // The delta is the signed high word of wParam, with the keys below it: 0xFF880000
            // gives delta -120 and no keys.
            dc.mouseWheel(int16_t(highWord(wParam)), lowWord(wParam), int16_t(lowWord(uint64_t(lParam))),
                          int16_t(highWord(uint64_t(lParam))));
            return 0;
        case WindowMessage::QueryNewPalette:
            return dc.queryNewPalette() ? 1 : 0;
        case WindowMessage::PaletteChanged:
            dc.paletteChanged();
            return 0;
        default:
            return std::nullopt;
    }
}

std::optional<int64_t> DisplayEngine::hostMessage(DisplayController& dc, uint16_t message, uint64_t wParam,
                                                  int64_t lParam) {
    if (const std::optional<int64_t> answer = engineMessage(message, lParam)) return answer;
    return controllerMessage(dc, message, wParam, lParam);
}

std::optional<int64_t> DisplayEngine::engineMessage(uint16_t message, int64_t lParam) {
    switch (HostMessage(message)) {
        case HostMessage::Reserved1329:
            onMessage1329();
            return 0;
        case HostMessage::Reserved1333:
            onMessage1333();
            return 0;
        case HostMessage::BackgroundStep:
            backgroundStep();
            return 0;
        case HostMessage::Copy:
            return copy(lParam);
        case HostMessage::BeginDrawToRect:
            return beginDrawToRect(lParam);
        case HostMessage::GetDrawPageInfo:
            // The whole "and" is the condition, so a missing controller answers 0 without being
            // called.
            return drawToRect_ && drawToRect_->getPageInfo(argument<DrawRequest>(lParam)) ? 1 : 0;
        case HostMessage::DrawToRect:
            return drawToRect_ && drawToRect_->draw(argument<DrawRequest>(lParam)) ? 1 : 0;
        case HostMessage::OptionChanged:
            optionChanged(uint32_t(lParam));
            return 0;
        case HostMessage::EndDrawToRect:
            return endDrawToRect(lParam);
        case HostMessage::Repaint:
            repaint();
            return 0;
        case HostMessage::ForceRedraw:
            forceRedraw();
            return 0;
        default:
            return std::nullopt;
    }
}

std::optional<int64_t> DisplayEngine::controllerMessage(DisplayController& dc, uint16_t message,
                                                        uint64_t wParam, int64_t lParam) {
    switch (HostMessage(message)) {
        case HostMessage::Update:
        case HostMessage::UpdateRect:
            // Both messages take their rectangle from lParam, and null paints the whole client
            // area.
            dc.updateRect(argument<const RECT>(lParam));
            return 0;
        case HostMessage::SizeChanged:
            dc.sizeChanged();
            return 0;
        case HostMessage::GetPageSize:
            // Two int32_t values are written through lParam, so the sender must provide room for
            // both.
            dc.getPageSize(argument<int32_t>(lParam));
            return 0;
        case HostMessage::GetPageOrigin:
            dc.getPageOrigin(argument<int32_t>(lParam));
            return 0;
        case HostMessage::Activate:
            dc.activate(uint32_t(wParam));
            return 0;
        case HostMessage::IsOverSelection:
            return dc.isOverSelection(lowWord(wParam), int16_t(lowWord(uint64_t(lParam))),
                                      int16_t(highWord(uint64_t(lParam))))
                       ? 1
                       : 0;
        case HostMessage::ReservedQuery:
            return dc.reservedQuery(argument<void>(lParam)) ? 1 : 0;
        case HostMessage::ReservedCommand:
            dc.reservedCommand(lowWord(wParam), lParam);
            return 0;
        case HostMessage::SelectAll:
            dc.selectAll();
            return 0;
        case HostMessage::GetPositionInfo:
            // The unsigned result is widened without a sign: 0xFFFFFFFF reaches the host as
            // 4294967295, not -1.
            return dc.getPositionInfo(argument<PositionRequest>(lParam));
        case HostMessage::GotoPosition:
            return dc.gotoPosition(argument<PositionRequest>(lParam));
        default:
            return std::nullopt;
    }
}

}  // namespace kes
