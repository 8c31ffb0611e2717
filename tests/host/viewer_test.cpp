// The viewer's side of the display protocol, against a small stand-in engine that behaves as the
// engine does towards its host: it asks for its start item and options at creation, tells the
// navigation window, allocates the section table on the process heap, and asks for another
// section while scrolling.

#include "viewer/viewer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "document/document_builder.h"
#include "figeng/items.h"
#include "figeng/records/document.h"
#include "rxcore/rxcore.h"

namespace {

using figeng::host::HostEvent;
using figeng::host::SectionChange;
using figeng::host::Viewer;
using figeng::host::ViewSettings;

constexpr uint16_t kVerticalScroll = 277;
constexpr uint16_t kLineDown = 1;
constexpr uint16_t kLineUp = 0;
/// A message that the stand-in engine answers by asking for section 2.
constexpr uint16_t kJumpMessage = 2090;

/// What the stand-in engine saw; one per test.
struct Observed {
    struct Engine {
        uint16_t section = 0;
        uint32_t startItem = 0xDEAD;
        uint32_t viewMode = 0;
        uint32_t zoom[4] = {};
        uint32_t draft = 0xDEAD;
        uint32_t unknownOption = 0xABCD;
    };
    std::vector<Engine> created;
    int destroyed = 0;
    /// A scroll message found its engine replaced when the notification returned.
    bool replacedInsideNotification = false;
    uint32_t lastOptionChanged = 0;
    /// The full-screen option as the engine read it when told of its change.
    uint32_t fullScreen = 0xDEAD;
    /// The last message that the stand-in engine does not handle itself.
    struct Message {
        uint16_t message;
        uint64_t wParam;
        int64_t lParam;
        bool operator==(const Message&) const = default;
    } last{};
    /// The rectangle of the last paint asked for.
    RECT painted{};
};
Observed observed;

struct FakeEngine {
    size_t index;
};

HWND windowOf(HostHandle handle) {
    return static_cast<HWND>(Win32VGetHandleUserData(handle, uint32_t(RXUserData::WindowOrBitmap)));
}

FakeEngine* engineOf(DisplayRecord* record) { return reinterpret_cast<FakeEngine*>(record->engine); }

void create(DisplayRecord* record) {
    Observed::Engine seen;
    seen.section = record->section;
    seen.startItem = 0;
    if (record->documentType == uint16_t(DocumentType::AsksStartItem) || record->section > 0)
        record->notify(record, uint16_t(NotifyCode::StartItem), record->section, &seen.startItem);
    record->getOption(record, uint32_t(OptionId::ViewMode), 4, &seen.viewMode);
    record->getOption(record, uint32_t(OptionId::Zoom), 16, seen.zoom);
    seen.draft = 0;
    record->getOption(record, uint32_t(OptionId::Draft), 4, &seen.draft);
    record->getOption(record, 0x12345, 4, &seen.unknownOption);
    if (!record->sectionTable) {
        record->sectionTable = static_cast<SectionEntry*>(
            HeapAlloc(GetProcessHeap(), HEAP_ZERO_MEMORY, 32 * sizeof(SectionEntry)));
        record->sectionTableCopy = record->sectionTable;
        record->sectionTableCapacity = 32;
    }
    if (record->skipInitialisedMessage == 0)
        SendMessageA(windowOf(record->notifyWindow), UINT(ViewerMessage::Initialised), 0, 0);
    const uint32_t zero = 0;
    record->setOption(record, uint32_t(OptionId::ViewCommand), 0, &zero);
    observed.created.push_back(seen);
    record->engine = reinterpret_cast<kes::VectorDisplayEngine*>(new FakeEngine{observed.created.size() - 1});
}

int64_t fakeEntry(uint16_t message, uint64_t wParam, int64_t lParam, DisplayRecord* record) {
    switch (message) {
        case uint16_t(HostMessage::Create):
            create(record);
            return 0;
        case uint16_t(HostMessage::Destroy):
            delete engineOf(record);
            record->engine = nullptr;
            ++observed.destroyed;
            return 0;
        case uint16_t(HostMessage::OptionChanged):
            observed.lastOptionChanged = uint32_t(lParam);
            if (OptionId(lParam) == OptionId::FullScreen) {
                // As the engine does: read the one-shot option, act, and reset it.
                record->getOption(record, uint32_t(OptionId::FullScreen), 4, &observed.fullScreen);
                const uint32_t off = 0;
                record->setOption(record, uint32_t(OptionId::FullScreen), 4, &off);
            }
            return 0;
        case uint16_t(HostMessage::BackgroundStep):
            SendMessageA(windowOf(record->notifyWindow), UINT(ViewerMessage::Navigation), 0,
                         NavigationFlag::Always | NavigationFlag::HasNextSection);
            return 0;
        case kVerticalScroll: {
            const int destroyedBefore = observed.destroyed;
            const uint32_t step =
                uint16_t(wParam) == kLineDown ? uint32_t(SectionStep::Next) : uint32_t(SectionStep::Previous);
            record->notify(record, uint16_t(NotifyCode::StepSection), step, nullptr);
            // The host may have replaced this engine: then nothing of it may be touched.
            if (observed.destroyed != destroyedBefore) observed.replacedInsideNotification = true;
            return 0;
        }
        case kJumpMessage:
            record->notify(record, uint16_t(NotifyCode::GotoSection), 0,
                           reinterpret_cast<void*>(uintptr_t(2)));
            return 0;
        default:
            observed.last = {message, wParam, lParam};
            if (message == uint16_t(HostMessage::Update) && lParam)
                observed.painted = *reinterpret_cast<const RECT*>(static_cast<intptr_t>(lParam));
            return DefWindowProcA(windowOf(record->viewerWindow), message, WPARAM(wParam), LPARAM(lParam));
    }
}

class ViewerTest : public ::testing::Test {
  protected:
    ViewerTest() {
        observed = {};
        for (int section = 0; section < 3; ++section) {
            doc.beginSection();
            sectionStarts.push_back(doc.nextItemId());
            figeng::records::SectionHeaderRecord header{};
            header.right = 999;
            header.bottom = 799;
            doc.sectionHeader(header);
            doc.endOfDocument();
            doc.endSection();
        }
    }

    std::vector<HostEvent> notifications(const Viewer& viewer, NotifyCode code) const {
        std::vector<HostEvent> out;
        for (const HostEvent& e : viewer.events())
            if (e.kind == HostEvent::Kind::Notify && e.code == uint32_t(code)) out.push_back(e);
        return out;
    }

    figeng::host::DocumentBuilder doc;
    std::vector<uint32_t> sectionStarts;
};

TEST_F(ViewerTest, GivesTheEngineItsRecordWindowsAndStartItem) {
    Viewer viewer(fakeEntry, doc.store(), 320, 200);
    EXPECT_EQ(viewer.sectionCount(), 3);
    viewer.open(1);
    ASSERT_EQ(observed.created.size(), 1u);
    EXPECT_EQ(observed.created[0].section, 1);
    EXPECT_EQ(observed.created[0].startItem, sectionStarts[1]);

    DisplayRecord& record = viewer.record();
    EXPECT_EQ(record.chunkStore, doc.store());
    EXPECT_EQ(windowOf(record.viewerWindow), viewer.window());
    RECT client{};
    GetClientRect(viewer.window(), &client);
    EXPECT_EQ(client.right - client.left, 320);
    EXPECT_EQ(client.bottom - client.top, 200);
    EXPECT_NE(Win32VGetOutputVtable(record.duContext->outputDevice), nullptr);
    // The engine paints through the window's own context, and the window is shown.
    EXPECT_EQ(record.duContext->outputContext, nullptr);
    EXPECT_TRUE(IsWindowVisible(viewer.window()));
    EXPECT_NE(record.duContext->fontCache, nullptr);
    EXPECT_EQ(record.thumbTrackStart, 0xFFFFFFFFu);
    // The engine's first message reached the navigation window.
    ASSERT_FALSE(viewer.events().empty());
    EXPECT_EQ(viewer.events().front().kind, HostEvent::Kind::Notify);
    EXPECT_TRUE(
        std::count(viewer.events().begin(), viewer.events().end(),
                   HostEvent{HostEvent::Kind::WindowMessage, uint32_t(ViewerMessage::Initialised), 0}) == 1);
}

TEST_F(ViewerTest, AnswersOptionsFromItsSettingsAndReportsChanges) {
    ViewSettings settings;
    settings.viewMode = uint32_t(ViewMode::ActualSize);
    settings.zoomPercent = 250;
    settings.draft = true;
    Viewer viewer(fakeEntry, doc.store(), 100, 100, settings);
    viewer.open();
    const Observed::Engine& seen = observed.created.at(0);
    EXPECT_EQ(seen.viewMode, uint32_t(ViewMode::ActualSize));
    EXPECT_EQ(std::vector<uint32_t>(seen.zoom, seen.zoom + 4), (std::vector<uint32_t>{250, 100, 250, 100}));
    EXPECT_EQ(seen.draft, 1u);
    EXPECT_EQ(seen.unknownOption, 0xABCDu) << "an option the host does not have stays unwritten";

    // Each change is announced with its option id.
    viewer.setDraft(false);
    EXPECT_EQ(observed.lastOptionChanged, uint32_t(OptionId::Draft));
    viewer.setZoom(50);
    EXPECT_EQ(observed.lastOptionChanged, uint32_t(OptionId::Zoom));
    viewer.sendViewCommand(ViewCommand::ZoomIn);
    EXPECT_EQ(observed.lastOptionChanged, uint32_t(OptionId::ViewCommand));
    // Full screen is asked for once: the engine reads it set, and its reset clears it.
    viewer.setFullScreen(true);
    EXPECT_EQ(observed.fullScreen, 1u);
    EXPECT_FALSE(viewer.settings().fullScreen);
    // The engine's reset of the one-shot command is logged as it came.
    bool reset = false;
    for (const HostEvent& e : viewer.events())
        reset |= e == HostEvent{HostEvent::Kind::SetOption, uint32_t(OptionId::ViewCommand), 0};
    EXPECT_TRUE(reset);
}

TEST_F(ViewerTest, PaintsTheWholeWindowAsSoonAsFullScreenEnds) {
    Viewer viewer(fakeEntry, doc.store(), 120, 90);
    viewer.open();
    observed.last = {};
    viewer.showFullScreen();
    EXPECT_EQ(observed.fullScreen, 1u);
    // The engine's full-screen view has ended when the option is reset; what it left on the
    // window is painted over at once, not at the system's next paint.
    EXPECT_EQ(observed.last.message, uint16_t(HostMessage::Update));
    EXPECT_EQ(observed.painted.left, 0);
    EXPECT_EQ(observed.painted.top, 0);
    EXPECT_EQ(observed.painted.right, 120);
    EXPECT_EQ(observed.painted.bottom, 90);
}

TEST_F(ViewerTest, ReplacesTheEngineInsideTheNotificationThatAsksForAnotherSection) {
    Viewer viewer(fakeEntry, doc.store(), 100, 100);
    viewer.open(0);
    viewer.sendWindowMessage(kVerticalScroll, kLineDown);
    EXPECT_TRUE(observed.replacedInsideNotification);
    EXPECT_EQ(viewer.section(), 1);
    ASSERT_EQ(observed.created.size(), 2u);
    EXPECT_EQ(observed.created[1].section, 1);
    EXPECT_EQ(observed.created[1].startItem, sectionStarts[1]);
    EXPECT_EQ(observed.destroyed, 1);

    // Message 1437 names the section; stepping back then returns one.
    viewer.send(HostMessage(kJumpMessage));
    EXPECT_EQ(viewer.section(), 2);
    viewer.sendWindowMessage(kVerticalScroll, kLineUp);
    EXPECT_EQ(viewer.section(), 1);
    EXPECT_EQ(notifications(viewer, NotifyCode::GotoSection).size(), 1u);
}

TEST_F(ViewerTest, StaysOnTheLastSectionAndTheFirst) {
    Viewer viewer(fakeEntry, doc.store(), 100, 100);
    viewer.open(2);
    viewer.sendWindowMessage(kVerticalScroll, kLineDown);
    EXPECT_EQ(viewer.section(), 2);
    viewer.open(0);
    viewer.sendWindowMessage(kVerticalScroll, kLineUp);
    EXPECT_EQ(viewer.section(), 0);
    EXPECT_FALSE(observed.replacedInsideNotification);
    EXPECT_EQ(observed.created.size(), 2u);
}

TEST_F(ViewerTest, CanChangeSectionsOnceTheMessageHasReturned) {
    Viewer viewer(fakeEntry, doc.store(), 100, 100);
    viewer.setSectionChange(SectionChange::AfterMessage);
    viewer.open(0);
    viewer.sendWindowMessage(kVerticalScroll, kLineDown);
    EXPECT_FALSE(observed.replacedInsideNotification);
    EXPECT_EQ(viewer.section(), 1);
    EXPECT_EQ(observed.created.size(), 2u);
    // The section table travels in the record from engine to engine and is freed with the viewer.
    EXPECT_NE(viewer.record().sectionTable, nullptr);
}

TEST_F(ViewerTest, RecordsNavigationMessages) {
    Viewer viewer(fakeEntry, doc.store(), 100, 100);
    viewer.open();
    viewer.clearEvents();
    viewer.backgroundStep();
    ASSERT_EQ(viewer.events().size(), 1u);
    EXPECT_EQ(viewer.events()[0],
              (HostEvent{HostEvent::Kind::WindowMessage, uint32_t(ViewerMessage::Navigation),
                         NavigationFlag::Always | NavigationFlag::HasNextSection}));
}

TEST_F(ViewerTest, ForwardsInputAsTheWindowMessagesCarryIt) {
    Viewer viewer(fakeEntry, doc.store(), 100, 100);
    viewer.open();
    using Message = Observed::Message;
    viewer.mouse(513, 5, 6, 1);
    EXPECT_EQ(observed.last, (Message{513, 1, 6 << 16 | 5}));
    viewer.wheel(-120, 30, 40, 8);
    EXPECT_EQ(observed.last, (Message{522, uint64_t(0xFF88) << 16 | 8, 40 << 16 | 30}));
    viewer.key(0x28);
    EXPECT_EQ(observed.last, (Message{256, 0x28, 1}));
    viewer.scroll(false, 5, 300);
    EXPECT_EQ(observed.last, (Message{276, 5, 300}));
}

TEST_F(ViewerTest, PassesEngineErrorsToItsCaller) {
    const auto throwing = [](uint16_t message, uint64_t, int64_t, DisplayRecord*) -> int64_t {
        if (message == uint16_t(HostMessage::Create)) throw 18;
        return 0;
    };
    Viewer viewer(throwing, doc.store(), 100, 100);
    EXPECT_THROW(viewer.open(), int);
    EXPECT_FALSE(viewer.hasEngine());
    // The viewer still works afterwards: a later message is no longer inside the failed one.
    EXPECT_NO_THROW(viewer.backgroundStep());
}

}  // namespace
