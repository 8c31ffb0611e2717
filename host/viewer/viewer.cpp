/*
 * Drives a drawing engine through one entry function and answers the callbacks the engine makes
 * while that function runs. Messages go out through sendWindowMessage, which counts nested calls.
 * The engine calls back with the display record, from which the static callbacks recover the
 * viewer and then read its settings, log events or draw content. A setting is stored first and
 * announced afterwards, because the engine fetches the value itself. Section changes pass through
 * pendingSection_ and end in open, which replaces the engine. Pixels are read back from a bitmap
 * that is either copied from the window or painted by the engine directly.
 */
#include "viewer/viewer.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "rxcore/rxcore.h"
#include "viewer/host_content.h"
#include "win32/png.h"

namespace figeng::host {
namespace {

constexpr const char* kViewerClass = "FigengViewer";
// A class of its own, because this window needs navigationProc while the painted window gets the
// default procedure.
constexpr const char* kNavigationClass = "FigengViewerFrame";
/// The grey that the engine paints around the page.
constexpr uint32_t kSurround = 0x404040;
/// The colour of the picture before the engine first paints it.
constexpr uint32_t kUntouched = 0x000000;
/// Background steps beyond one per run, for the page's start and end.
constexpr uint32_t kExtraSteps = 3;

// Window classes last beyond a single viewer, so a second viewer finds the name registered and
// leaves it as it is.
void registerClass(const char* name, WNDPROC procedure) {
    WNDCLASSA existing{};
    if (GetClassInfoA(nullptr, name, &existing)) return;
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = procedure;
    windowClass.lpszClassName = name;
    RegisterClassA(&windowClass);
}

HWND createWindow(const char* className, int width, int height, DWORD exStyle = 0) {
    // A plain WS_POPUP window has no border or caption, so its client area is exactly width by
    // height.
    const HWND window = CreateWindowExA(exStyle, className, "figview", WS_POPUP, 0, 0, width, height, nullptr,
                                        nullptr, nullptr, nullptr);
    if (!window) throw std::runtime_error("the viewer window could not be created");
    return window;
}

// Writes the whole value or nothing. With a null pointer or too small a size the caller's buffer
// keeps what it held: a 16-byte zoom value asked for with size 8 is not written in part.
template <class Value>
void writeOption(void* out, uint32_t size, const Value& value) {
    if (out && size >= sizeof value) std::memcpy(out, &value, sizeof value);
}

}  // namespace

Viewer::Viewer(EngineEntry entry, CHSTORE store, int width, int height, ViewSettings settings,
               DrawTarget target)
    : entry_(entry),
      store_(store),
      width_(width),
      height_(height),
      settings_(settings),
      context_(std::make_unique<DUContext>()),
      target_(target) {
    if (!entry_) throw std::invalid_argument("no engine entry");
    registerClass(kViewerClass, DefWindowProcA);
    registerClass(kNavigationClass, navigationProc);
    // The engine paints the window itself. It is shown, as a viewer's window is, above other windows and
    // without taking the focus, so that no other window covers what it shows.
    window_ = createWindow(kViewerClass, width, height, WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE);
    ShowWindow(window_, SW_SHOWNOACTIVATE);
    // Showing the window marks it as needing a paint. Clearing that here means paintInvalidated
    // reports only what is invalidated later.
    ValidateRect(window_, nullptr);
    navigationWindow_ = createWindow(kNavigationClass, 1, 1);
    // navigationProc finds the viewer through this pointer. Until it is set, the procedure passes
    // everything to the default handling.
    SetWindowLongPtrA(navigationWindow_, GWLP_USERDATA, LONG_PTR(this));
    device_ = RXCreateOutputDevice();
    windowHandle_ = RXCallOutput<RXOutput::WrapWindow>(device_, window_);
    navigationHandle_ = RXCallOutput<RXOutput::WrapWindow>(device_, navigationWindow_);
    referenceDc_ = CreateCompatibleDC(nullptr);
    referenceHandle_ = RXCallOutput<RXOutput::WrapDeviceContext>(device_, referenceDc_);
    picture_ = std::make_unique<DibSurface>(width_, height_);
    // Otherwise pictureHandle_ stays null, and a null output context is what selects drawing
    // through the window.
    if (target_ == DrawTarget::Picture)
        pictureHandle_ = RXCallOutput<RXOutput::WrapDeviceContext>(device_, picture_->dc());

    context_->fontCache = &fontCache_;
    context_->outputDevice = device_;
    // Without an output context of the viewer's own, the engine draws through the window's context.
    context_->outputContext = pictureHandle_;
    context_->referenceContext = referenceHandle_;

    DisplayRecord& r = display_.record;
    display_.viewer = this;
    r.hostBlock = &hostBlock_;
    r.chunkStore = store_;
    r.documentType = uint16_t(DocumentType::AsksStartItem);
    r.beginDrawing = beginDrawing;
    r.endDrawing = endDrawing;
    r.getOption = getOption;
    r.setOption = setOption;
    r.queryAnnotation = queryAnnotation;
    r.notify = notify;
    r.duContext = context_.get();
    r.viewerWindow = windowHandle_;
    r.notifyWindow = navigationHandle_;
    r.thumbTrackStart = 0xFFFFFFFF;
    r.skipInitialisedMessage = 0;
    uint16_t sections = 0;
    // Counts by asking for sections 0, 1, 2 and so on until the store refuses: with three sections
    // the call for 3 fails and the count is 3. The 0xFFFF bound keeps the 16-bit counter from
    // wrapping to 0 and looping without end.
    for (CHSectionInfo info{}; CHGetSectionInfo(store_, sections, &info) == CH_OK && sections < 0xFFFF;)
        ++sections;
    r.sectionCount = sections;
}

// The engine goes first, since it may still use the record, the windows and the handles. Each
// wrapped handle is then released before the context or window beneath it, and the device that
// made the wrappers goes last.
Viewer::~Viewer() {
    try {
        close();
    } catch (...) {
        // The engine failed while going away; what it owned is lost with it.
    }
    // The table lives on the process heap and outlasts the engine, so it is freed here, once,
    // through sectionTable; the copy pointer is only cleared.
    if (DisplayRecord& r = display_.record; r.sectionTable) {
        HeapFree(GetProcessHeap(), 0, r.sectionTable);
        r.sectionTable = r.sectionTableCopy = nullptr;
    }
    if (pictureHandle_) SPDestroyHandle(pictureHandle_);
    picture_.reset();
    SPDestroyHandle(referenceHandle_);
    SPDestroyHandle(navigationHandle_);
    SPDestroyHandle(windowHandle_);
    DeleteDC(referenceDc_);
    DestroyWindow(navigationWindow_);
    DestroyWindow(window_);
    RXDestroyOutputDevice(device_);
}

// Afterwards the bitmap's memory can be read directly. GDI may batch its calls, so the first flush
// finishes earlier drawing and the last one finishes the copy itself. When the picture is the
// target it already holds the pixels and the flush alone is enough.
void Viewer::copyWindow() const {
    GdiFlush();
    if (target_ == DrawTarget::Picture) return;
    const HDC window = GetDC(window_);
    if (!window) return;
    BitBlt(picture_->dc(), 0, 0, width_, height_, window, 0, 0, SRCCOPY);
    ReleaseDC(window_, window);
    GdiFlush();
}

// The cast holds because record is the first member of Display, which the static_assert in the
// header checks. A record that is not embedded in a Display must not be passed.
Viewer& Viewer::of(DisplayRecord* record) { return *reinterpret_cast<Display*>(record)->viewer; }

void Viewer::open(uint16_t section) {
    close();
    // Set only after close, so that the old engine is destroyed while the record still names its
    // own section.
    display_.record.section = section;
    display_.record.newSectionNumber = section;
    send(HostMessage::Create);
}

void Viewer::storeMetafile(DocumentType type, DocumentStream& stream) {
    display_.record.documentType = uint16_t(type);
    display_.record.documentStream = &stream;
    // The engine plays a stored metafile only on a device that says it can.
    RXSetOutputDeviceKind(device_, RXDeviceKind::MetafilePlayback);
}

void Viewer::close() {
    // Calls the entry directly instead of using send, so destroying an engine neither changes the
    // nesting count nor sets off a pending section change.
    if (hasEngine()) entry_(uint16_t(HostMessage::Destroy), 0, 0, &display_.record);
}

int64_t Viewer::send(HostMessage message, uint64_t wParam, int64_t lParam) {
    return sendWindowMessage(uint32_t(message), wParam, lParam);
}

// Every message but Destroy passes through here. A callback may send another message before the
// first has returned, so dispatching_ holds the depth, and a waiting section change is made only
// when the outermost call is back. If the engine throws, the depth is restored and the waiting
// change stays until a later message completes.
int64_t Viewer::sendWindowMessage(uint32_t message, uint64_t wParam, int64_t lParam) {
    ++dispatching_;
    int64_t result = 0;
    try {
        result = entry_(uint16_t(message), wParam, lParam, &display_.record);
    } catch (...) {
        --dispatching_;
        throw;
    }
    --dispatching_;
    if (dispatching_ == 0) makePendingSectionChange();
    return result;
}

namespace {
constexpr uint32_t kKeyDown = 256;
constexpr uint32_t kHorizontalScroll = 276;
constexpr uint32_t kVerticalScroll = 277;
constexpr uint32_t kMouseWheel = 522;

/// Two 16-bit halves in one message parameter, low first.
int64_t halves(uint32_t low, uint32_t high) {
    // The masks keep a negative coordinate from spilling into the other half: x = 3 and y = -2
    // give 0xFFFE0003. The result is never negative as a 64-bit number, so the reader has to
    // sign-extend each half.
    return int64_t(uint32_t(low & 0xFFFF) | (high & 0xFFFF) << 16);
}
}  // namespace

void Viewer::mouse(uint32_t message, int x, int y, uint16_t keys) {
    sendWindowMessage(message, keys, halves(uint32_t(x), uint32_t(y)));
}

void Viewer::wheel(int16_t delta, int x, int y, uint16_t keys) {
    // The key bits are the low half and the turn is the high half: delta -120 with keys 8 gives
    // 0xFF880008.
    sendWindowMessage(kMouseWheel, uint64_t(halves(keys, uint16_t(delta))), halves(uint32_t(x), uint32_t(y)));
}

void Viewer::key(uint32_t virtualKey, uint16_t repeat) { sendWindowMessage(kKeyDown, virtualKey, repeat); }

void Viewer::scroll(bool vertical, uint16_t code, uint32_t position) {
    sendWindowMessage(vertical ? kVerticalScroll : kHorizontalScroll, code, int64_t(position));
}

void Viewer::update(const RECT* rect) {
    RECT client{0, 0, width_, height_};
    // The parameter carries the address of a rectangle, which for the default is a local variable,
    // so it is valid only during this call.
    send(HostMessage::Update, 0, reinterpret_cast<int64_t>(rect ? rect : &client));
    // Clears the update region of the whole window, not just of the rectangle painted. Without
    // this, paintInvalidated would find the same area again.
    ValidateRect(window_, nullptr);
}

void Viewer::backgroundStep() { send(HostMessage::BackgroundStep); }

bool Viewer::paintInvalidated() {
    RECT invalid{};
    // The rectangle bounds the whole update region, so one paint covers several separate invalid
    // areas.
    if (!GetUpdateRect(window_, &invalid, FALSE) || IsRectEmpty(&invalid)) return false;
    update(&invalid);
    return true;
}

void Viewer::paintPage() {
    if (!hasEngine()) return;
    update();
    // Runs 5 to 9 make five runs, and with the three extra steps the loop sends eight. The engine
    // is checked again on each turn because a message can end with none in the record.
    const uint32_t steps = runsOf(section()) + kExtraSteps;
    for (uint32_t i = 0; i < steps && hasEngine(); ++i) {
        backgroundStep();
        paintInvalidated();
    }
}

void Viewer::setViewMode(uint32_t mode) {
    settings_.viewMode = mode;
    optionChanged(OptionId::ViewMode);
}

void Viewer::setZoom(uint32_t percent) {
    // Stored before the announcement: OptionChanged carries only the option's id, and the engine
    // reads the new value back through getOption. Without an engine the value simply waits for the
    // next one.
    settings_.zoomPercent = percent;
    optionChanged(OptionId::Zoom);
}

void Viewer::setDraft(bool draft) {
    settings_.draft = draft;
    optionChanged(OptionId::Draft);
}

void Viewer::setFullScreen(bool fullScreen) {
    settings_.fullScreen = fullScreen;
    optionChanged(OptionId::FullScreen);
}

void Viewer::showFullScreen() {
    setFullScreen(true);
    if (!hasEngine()) return;
    update();
    GdiFlush();
}

void Viewer::sendViewCommand(ViewCommand command) {
    // The command stays readable through getOption until the engine overwrites it through
    // setOption.
    viewCommand_ = uint32_t(command);
    optionChanged(OptionId::ViewCommand);
}

void Viewer::optionChanged(OptionId id) {
    if (hasEngine()) send(HostMessage::OptionChanged, 0, int64_t(id));
}

std::vector<uint32_t> Viewer::capture() const {
    copyWindow();
    std::vector<uint32_t> out(picture_->bits(), picture_->bits() + size_t(width_) * size_t(height_));
    // The top byte of a 32-bit GDI pixel carries no colour, so it is cleared to make pixels
    // comparable: 0xFF404040 becomes 0x404040.
    for (uint32_t& p : out) p &= 0xFFFFFF;
    return out;
}

HENHMETAFILE Viewer::copyPage() {
    if (!hasEngine()) return nullptr;
    // Copy works on the selection, so the whole page is selected first.
    send(HostMessage::SelectAll);
    ClipboardRequest request{};
    request.format = uint32_t(ClipboardFormat::EnhancedMetafile);
    if (send(HostMessage::Copy, 0, reinterpret_cast<int64_t>(&request)) == 0) return nullptr;
    return static_cast<HENHMETAFILE>(request.result);
}

bool Viewer::savePng(const std::string& path) const {
    copyWindow();
    return figeng_png::saveRect(picture_->dc(), RECT{0, 0, width_, height_}, path.c_str());
}

bool Viewer::showsPage() const {
    const std::vector<uint32_t> pixels = capture();
    // Untouched, the picture is all one colour; the engine's surround alone is no page either.
    for (uint32_t p : pixels)
        if (p != pixels.front() || (p != kSurround && p != kUntouched)) return true;
    return false;
}

uint32_t Viewer::startItemOf(uint16_t section) const {
    CHSectionInfo info{};
    return CHGetSectionInfo(store_, section, &info) == CH_OK ? info.startItemId : 0;
}

// Maps the section's first and last items to run numbers and counts both ends. Any failed lookup
// or reversed range gives 1, so paintPage still sends a few steps.
uint32_t Viewer::runsOf(uint16_t section) const {
    CHSectionInfo info{};
    uint32_t first = 0, last = 0;
    if (CHGetSectionInfo(store_, section, &info) != CH_OK ||
        CHGetRunFromItemId(store_, info.startItemId, &first) != CH_OK ||
        CHGetRunFromItemId(store_, info.lastItemId, &last) != CH_OK || last < first)
        return 1;
    return last - first + 1;
}

// ---- Callbacks ------------------------------------------------------------------------------------

void Viewer::beginDrawing(DisplayRecord* record) {
    of(record).events_.push_back({HostEvent::Kind::BeginDrawing});
}

void Viewer::endDrawing(DisplayRecord* record) {
    of(record).events_.push_back({HostEvent::Kind::EndDrawing});
}

void Viewer::getOption(DisplayRecord* record, uint32_t id, uint32_t size, void* value) {
    const Viewer& viewer = of(record);
    const ViewSettings& s = viewer.settings_;
    switch (OptionId(id)) {
        case OptionId::ViewMode:
            writeOption(value, size, s.viewMode);
            return;
        case OptionId::Zoom: {
            // Two ratios, one for each axis, each a numerator over 100: at 150 percent the engine
            // gets 150, 100, 150, 100.
            const uint32_t zoom[4] = {s.zoomPercent, 100, s.zoomPercent, 100};
            writeOption(value, size, zoom);
            return;
        }
        case OptionId::ViewCommand:
            writeOption(value, size, viewer.viewCommand_);
            return;
        case OptionId::Draft:
            writeOption(value, size, uint32_t(s.draft ? 1 : 0));
            return;
        case OptionId::FullScreen:
            writeOption(value, size, uint32_t(s.fullScreen ? 1 : 0));
            return;
        default:
            // Page setup and font options: the sample host has none, so they stay 0.
            return;
    }
}

// Lets the engine reset one-shot options. The size is not consulted, as it arrives as 0; a null
// value counts as 0. Other option ids are only logged.
void Viewer::setOption(DisplayRecord* record, uint32_t id, uint32_t /*size*/, const void* value) {
    Viewer& viewer = of(record);
    uint32_t written = 0;
    if (value) std::memcpy(&written, value, sizeof written);
    if (OptionId(id) == OptionId::ViewCommand) viewer.viewCommand_ = written;
    if (OptionId(id) == OptionId::FullScreen) viewer.settings_.fullScreen = written != 0;
    viewer.events_.push_back({HostEvent::Kind::SetOption, id, written});
}

int32_t Viewer::notify(DisplayRecord* record, uint16_t code, uint32_t argument, void* data) {
    return of(record).onNotify(code, argument, data);
}

int32_t Viewer::queryAnnotation(DisplayRecord* /*record*/, void* /*annotation*/, AnnotationQuery* query) {
    // The sample host keeps no annotations: none is active.
    if (query) query->answer = 0;
    return 0;
}

LRESULT CALLBACK Viewer::navigationProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == UINT(ViewerMessage::Initialised) || message == UINT(ViewerMessage::Navigation)) {
        if (auto* viewer = reinterpret_cast<Viewer*>(GetWindowLongPtrA(window, GWLP_USERDATA))) {
            viewer->events_.push_back({HostEvent::Kind::WindowMessage, message, uint64_t(lParam)});
            return 0;
        }
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

int32_t Viewer::onNotify(uint16_t code, uint32_t argument, void* data) {
    // Logged before it is acted on, so that events caused by the answer, such as those of a new
    // engine, come later in the log.
    events_.push_back({HostEvent::Kind::Notify, code, argument, uint64_t(reinterpret_cast<uintptr_t>(data))});
    switch (NotifyCode(code)) {
        case NotifyCode::StartItem:
            if (data) {
                // An unknown section is answered with item 0.
                const uint32_t start = startItemOf(uint16_t(argument));
                std::memcpy(data, &start, sizeof start);
            }
            return 0;
        case NotifyCode::StepSection:
            if (SectionStep(argument) == SectionStep::Next) requestSection(int32_t(section()) + 1);
            if (SectionStep(argument) == SectionStep::Previous) requestSection(int32_t(section()) - 1);
            return 0;
        case NotifyCode::GotoSection:
            // Here the data argument is the section number itself, not a pointer to one.
            requestSection(int32_t(reinterpret_cast<uintptr_t>(data)));
            return 0;
        case NotifyCode::PictureSize: {
            // A request without data gets the non-zero failure result and counts as a content
            // failure too.
            const int32_t result = data ? answerPictureSize(*static_cast<HostDrawRequest*>(data)) : 1;
            if (result != 0) ++contentFailures_;
            return result;
        }
        case NotifyCode::DrawContent: {
            const int32_t result =
                data ? drawContent(display_.record, *static_cast<const HostDrawRequest*>(data)) : 1;
            if (result != 0) ++contentFailures_;
            return result;
        }
        default:
            return 0;
    }
}

void Viewer::requestSection(int32_t section) {
    // Stepping back from section 0 asks for -1 and is ignored, as are a step past the last section
    // and a request for the current one. Taking a signed 32-bit number lets these cases be told
    // apart before the value is narrowed to 16 bits.
    if (section < 0 || section >= int32_t(sectionCount()) || section == int32_t(this->section())) return;
    pendingSection_ = section;
    // In this mode the engine that sent the notification is destroyed and replaced while its own
    // call is still running.
    if (sectionChange_ == SectionChange::AtOnce) makePendingSectionChange();
}

void Viewer::makePendingSectionChange() {
    if (pendingSection_ < 0) return;
    const auto section = uint16_t(pendingSection_);
    // Cleared before open, because open sends Create, and the end of that message comes back to
    // this method. With the number still set, it would open the section again and again.
    pendingSection_ = -1;
    open(section);
    // The new engine paints when the window is painted next.
    InvalidateRect(window_, nullptr, FALSE);
}

}  // namespace figeng::host
