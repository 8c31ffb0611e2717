#pragma once
// The sample host's viewer: one display of a document, driven through DEProc alone.
//
// The viewer owns what a viewer gives the engine: the DisplayRecord with its display-utilities
// block, font cache and host block, an output device, the window that the engine paints for (an
// in-memory window of the platform, which the engine paints through the window's own context), the
// window that receives the engine's navigation messages, and a bitmap into which what the window
// shows is copied to be read back (or into which the engine paints, for an area of any size). It
// answers the engine's option questions from its settings, keeps a log of what the engine told it,
// draws text-frame contents and picture fills when asked, and changes sections by replacing the
// engine, as the engine expects of its host.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "figeng/display_record.h"
#include "figeng/messages.h"
#include "figeng/requests.h"
#include "viewer/dib_surface.h"
#include "viewer/engine_library.h"
#include "vmkch/vmkch.h"
#include "win32/win32.h"

namespace figeng::host {

/// What the viewer answers when the engine reads its options.
struct ViewSettings {
    /// A ViewMode value.
    uint32_t viewMode = uint32_t(ViewMode::FitPage);
    /// Percent on both axes; the engine uses it once the view mode is ActualSize.
    uint32_t zoomPercent = 100;
    bool draft = false;
    /// One-shot: the engine shows the section full screen, then resets it.
    bool fullScreen = false;
};

/// Something the engine told or asked the viewer, in the order it happened.
struct HostEvent {
    enum class Kind : uint8_t {
        /// DisplayRecord::notify: code, argument and the data pointer as a number.
        Notify,
        /// A message sent to the navigation window: code is the message, argument its lParam.
        WindowMessage,
        /// DisplayRecord::setOption: code is the option id, argument the value written.
        SetOption,
        BeginDrawing,
        EndDrawing,
    };
    Kind kind;
    uint32_t code = 0;
    uint64_t argument = 0;
    uint64_t data = 0;

    bool operator==(const HostEvent&) const = default;
};

/// Where the engine paints the viewer's client area.
enum class DrawTarget : uint8_t {
    /// Through the window's own context, as a viewer on the screen is painted. A window that reaches
    /// beyond the screen shows only what lies on the screen.
    Window,
    /// Into the viewer's picture, a bitmap as large as the client area, which the engine is given as
    /// its output context: the whole area is drawn whatever the size of the screen.
    Picture,
};

/// When the viewer replaces the engine for another section.
enum class SectionChange : uint8_t {
    /// Inside the notification that asks for it, as a viewer does when it acts at once.
    AtOnce,
    /// Once the DEProc call that sent the notification has returned.
    AfterMessage,
};

class Viewer {
  public:
    /// A viewer of the sections of store in a client area of width by height pixels. No engine
    /// exists until open.
    Viewer(EngineEntry entry, CHSTORE store, int width, int height, ViewSettings settings = {},
           DrawTarget target = DrawTarget::Window);
    ~Viewer();
    Viewer(const Viewer&) = delete;
    Viewer& operator=(const Viewer&) = delete;

    /// Creates the engine for a section (HostMessage::Create). An engine that exists is destroyed
    /// first. Engine errors pass through.
    void open(uint16_t section = 0);
    /// Destroys the engine (HostMessage::Destroy), if there is one.
    void close();
    bool hasEngine() const { return display_.record.engine != nullptr; }
    uint16_t section() const { return display_.record.section; }
    uint16_t sectionCount() const { return display_.record.sectionCount; }
    void setSectionChange(SectionChange when) { sectionChange_ = when; }
    /// Makes the document a metafile stored whole in the stream, laid out as the type says, which
    /// the engine plays in place of the chunk store. The stream must outlive the engine; the next
    /// open takes it up.
    void storeMetafile(DocumentType type, DocumentStream& stream);

    /// One display message; pending section changes are made afterwards.
    int64_t send(HostMessage message, uint64_t wParam = 0, int64_t lParam = 0);
    /// A window message of the viewer window, forwarded as the window procedure of a viewer does.
    int64_t sendWindowMessage(uint32_t message, uint64_t wParam = 0, int64_t lParam = 0);

    // Window messages as the viewer window would forward them; coordinates are client pixels.
    /// A mouse message (move, button down, up or double click) with the key and button bits.
    void mouse(uint32_t message, int x, int y, uint16_t keys = 0);
    /// A wheel turn: delta in wheel units (120 a notch), positive away from the user.
    void wheel(int16_t delta, int x, int y, uint16_t keys = 0);
    void key(uint32_t virtualKey, uint16_t repeat = 1);
    /// A scroll-bar message with its code and, for the thumb codes, the position.
    void scroll(bool vertical, uint16_t code, uint32_t position = 0);

    /// Paints the given client rectangle (the whole client area when null).
    void update(const RECT* rect = nullptr);
    void backgroundStep();
    /// Paints what the window has had invalidated since the last paint; false when nothing was.
    bool paintInvalidated();
    /// Paints the page and sends background steps until the whole section has been drawn: each
    /// step reads at least one run of the store, so a bounded number of steps always suffices.
    void paintPage();

    /// Changes a setting and tells the engine (HostMessage::OptionChanged) when one exists.
    void setViewMode(uint32_t mode);
    void setZoom(uint32_t percent);
    void setDraft(bool draft);
    /// Asks the engine to show the section full screen; the call returns once full screen ends.
    void setFullScreen(bool fullScreen);
    /// Shows the section full screen until the user ends it, then paints the whole window at once,
    /// so that nothing of the full-screen view stays on it until the system next asks for a paint.
    void showFullScreen();
    /// Issues a one-shot view command; the engine resets it.
    void sendViewCommand(ViewCommand command);
    const ViewSettings& settings() const { return settings_; }

    HWND window() const { return window_; }
    int width() const { return width_; }
    int height() const { return height_; }
    /// What the client area shows: rows from the top, 0x00RRGGBB each.
    std::vector<uint32_t> capture() const;
    /// The engine's clipboard copy of the whole page as an enhanced metafile, which the caller
    /// deletes; null when the engine made none.
    HENHMETAFILE copyPage();
    /// Writes what the client area shows as a PNG file.
    bool savePng(const std::string& path) const;
    /// Whether anything but the engine's grey surround was painted.
    bool showsPage() const;

    const std::vector<HostEvent>& events() const { return events_; }
    void clearEvents() { events_.clear(); }
    /// Requests to draw text frames and pictures that could not be met.
    uint32_t contentFailures() const { return contentFailures_; }

    DisplayRecord& record() { return display_.record; }
    DUContext& context() { return *context_; }

  private:
    /// The record with the viewer behind it, so that a callback finds the viewer from its record.
    struct Display {
        DisplayRecord record{};
        Viewer* viewer = nullptr;
    };
    static_assert(offsetof(Display, record) == 0);

    static Viewer& of(DisplayRecord* record);
    static void beginDrawing(DisplayRecord* record);
    static void endDrawing(DisplayRecord* record);
    static void getOption(DisplayRecord* record, uint32_t id, uint32_t size, void* value);
    static void setOption(DisplayRecord* record, uint32_t id, uint32_t size, const void* value);
    static int32_t notify(DisplayRecord* record, uint16_t code, uint32_t argument, void* data);
    static int32_t queryAnnotation(DisplayRecord* record, void* annotation, AnnotationQuery* query);
    static LRESULT CALLBACK navigationProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    int32_t onNotify(uint16_t code, uint32_t argument, void* data);
    void requestSection(int32_t section);
    void makePendingSectionChange();
    uint32_t startItemOf(uint16_t section) const;
    uint32_t runsOf(uint16_t section) const;
    void optionChanged(OptionId id);
    /// Brings the picture up to date with what the client area shows.
    void copyWindow() const;

    EngineEntry entry_;
    CHSTORE store_;
    int width_;
    int height_;
    ViewSettings settings_;
    uint32_t viewCommand_ = 0;
    Display display_;
    std::unique_ptr<DUContext> context_;
    FontCache fontCache_{};
    HostBlock hostBlock_{};
    void* device_ = nullptr;
    HWND window_ = nullptr;
    HWND navigationWindow_ = nullptr;
    HDC referenceDc_ = nullptr;
    void* windowHandle_ = nullptr;
    void* navigationHandle_ = nullptr;
    void* referenceHandle_ = nullptr;
    DrawTarget target_;
    /// The picture's context wrapped for the engine, when the engine paints into the picture.
    void* pictureHandle_ = nullptr;
    /// What the client area shows: copied out of the window, or painted here by the engine.
    std::unique_ptr<DibSurface> picture_;
    std::vector<HostEvent> events_;
    uint32_t contentFailures_ = 0;
    SectionChange sectionChange_ = SectionChange::AtOnce;
    int32_t pendingSection_ = -1;
    int dispatching_ = 0;
};

}  // namespace figeng::host
