#pragma once
// The numbers that the host and the engine exchange: DEProc messages, capability queries, option
// ids and their values, notify codes and the messages the engine sends to the viewer window.
// Window messages (mouse, keys, scrolling, cursor, palette, erasing) keep the system's numbers.

#include <cstdint>

/// Display messages of DEProc (its first argument).
enum class HostMessage : uint16_t {
    /// Creates the record's engine.
    Create = 1325,
    /// Deletes the record's engine.
    Destroy = 1328,
    /// Reach the engine, which does nothing with them; what they mean to the host is not told, so
    /// their names keep the number.
    Reserved1329 = 1329,
    Reserved1333 = 1333,
    /// wParam is a CapabilityQuery; answered without touching the record's engine.
    QueryCapability = 1334,
    /// Answered with 0, engine or not.
    Ignored1339 = 1339,
    Ignored1340 = 1340,
    /// lParam points to the client rectangle to paint, or is null.
    Update = 1376,
    SizeChanged = 1377,
    /// Sent when the host chooses; continues the page in the background.
    BackgroundStep = 1378,
    /// lParam is a ClipboardRequest.
    Copy = 1381,
    /// lParam is a DrawRequest for each of the four draw-to-rectangle messages.
    BeginDrawToRect = 1384,
    GetDrawPageInfo = 1385,
    DrawToRect = 1386,
    /// lParam is the OptionId that changed.
    OptionChanged = 1387,
    /// lParam points to two int32_t: the page's width and height in page units.
    GetPageSize = 1388,
    /// lParam points to two int32_t: the page's left and top.
    GetPageOrigin = 1389,
    /// As Update.
    UpdateRect = 1390,
    EndDrawToRect = 1391,
    /// wParam non-zero: the display becomes active.
    Activate = 1392,
    Repaint = 1393,
    /// Whether the point (low and high half of lParam) lies in the selection.
    IsOverSelection = 1394,
    /// Answered with false.
    ReservedQuery = 1395,
    /// Does nothing.
    ReservedCommand = 1396,
    SelectAll = 2052,
    ForceRedraw = 2066,
    /// lParam is a PositionRequest.
    GetPositionInfo = 2087,
    GotoPosition = 2090,
};

/// wParam of HostMessage::QueryCapability. The record argument then points to a 16-bit subject
/// value; a query outside 1..10 answers 0. Only two answers have a meaning the engine knows: what
/// the host means by the others is not told, so their names keep the number.
enum class CapabilityQuery : uint32_t {
    /// Answers 128.
    Query1 = 1,
    /// Answers the record offset of the engine pointer, 1016.
    EngineOffset = 2,
    /// Answers the record's size through the engine pointer, 1024.
    RecordSize = 3,
    /// Subject 0, 1, 2: 0x10006, 0x10007, 0x10008; else 0.
    Query4 = 4,
    /// Answers 0.
    Query5 = 5,
    /// Subject 0..2: 15; else 0.
    Query6 = 6,
    /// Subject 0..2: 11; else 0.
    Query7 = 7,
    /// Subject 0..2: 0x10007; else 0.
    Query8 = 8,
    /// Answers 3.
    Query9 = 9,
    /// Answers 1.
    Query10 = 10,
};

/// Host options, read with DisplayRecord::getOption and reported changed with
/// HostMessage::OptionChanged.
enum class OptionId : uint32_t {
    /// 4 bytes: the draw-to-rectangle page setup mode.
    PageSetupMode = 0x528A1,
    /// 4 bytes: read into DrawRequest::hostOption while drawing into a rectangle.
    DrawOption = 0x528A2,
    /// 4 bytes: a ViewMode.
    ViewMode = 0x528A3,
    /// 16 bytes: four uint32_t {x numerator, x denominator, y numerator, y denominator}; the zoom
    /// per axis is 100 × numerator / denominator percent.
    Zoom = 0x528A4,
    /// 4 bytes: non-zero starts the full-screen view; reset to 0 when it ends.
    FullScreen = 0x528A5,
    /// 4 bytes: a ViewCommand in the low 16 bits; one-shot, reset to 0 after use.
    ViewCommand = 0x528A6,
    /// 4 bytes: non-zero draws in draft quality (detail level 25 instead of 100).
    Draft = 0x528A9,
    /// 16 bytes: four int32_t in twips for the draw-to-rectangle page setup.
    PageMargins = 0x52776,
    /// 4 bytes: non-zero enables the draw-to-rectangle page setup: PageSetupMode is read, and a
    /// page can be drawn at its own size.
    PageSetupEnabled = 0x52782,
    // Font options: a change flushes the font cache and redraws the page. Nothing tells what these
    // and the redraw options mean beyond that, so their names keep a number.
    FontOption1 = 0x52774,
    FontOption2 = 0x52777,
    FontOption3 = 0x52784,
    FontOption4 = 0x43B60,
    // Options whose change redraws the page.
    RedrawOption1 = 0x52783,
    RedrawOption2 = 0x42B66,
    RedrawOption3 = 0x52B2B,
};

/// Values of OptionId::ViewMode.
enum class ViewMode : uint32_t {
    ActualSize = 1,
    FitPage = 2,
    FitHeight = 3,
    FitWidth = 4,
    Stretch = 5,
    /// Actual size when the page fits the window, else the whole page.
    ActualSizeOrFitPage = 6,
};

/// Values of OptionId::ViewCommand.
enum class ViewCommand : uint16_t {
    ZoomIn = 1,
    ZoomOut = 2,
    ZoomToSelection = 3,
    /// Back to the zoom of OptionId::ViewMode.
    RestoreViewMode = 4,
};

/// Codes of DisplayRecord::notify.
enum class NotifyCode : uint16_t {
    /// At engine creation. Argument: the section number; data: a uint32_t that the host sets to
    /// the item id where the section starts (left 0 when it does not answer).
    StartItem = 0x83A,
    /// The selection changed. Argument: 1 when a selection now exists, else 0; data: null.
    SelectionChanged = 0x851,
    /// Vertical scrolling passed the end or start of the section. Argument: a SectionStep.
    StepSection = 2094,
    /// Vertical scrolling moved by more than one section. Argument 0; data: the section number.
    GotoSection = 1437,
    /// Asks the host to draw a text frame's contents or a picture; data: a HostDrawRequest.
    DrawContent = 1431,
    /// Asks the host for a picture's own size; data: a HostDrawRequest. Non-zero: no answer.
    PictureSize = 1433,
};

/// Argument of NotifyCode::StepSection.
enum class SectionStep : uint32_t {
    Next = 10,
    Previous = 11,
};

/// Messages that the engine sends to DisplayRecord::notifyWindow.
enum class ViewerMessage : uint32_t {
    /// At engine initialisation, unless DisplayRecord::skipInitialisedMessage is set; wParam and
    /// lParam 0.
    Initialised = 1024,
    /// Whenever the scroll bars are set; wParam 0, lParam NavigationFlag bits.
    Navigation = 1026,
};

/// Bits of the lParam of ViewerMessage::Navigation.
namespace NavigationFlag {
inline constexpr uint32_t HasNextSection = 1;
inline constexpr uint32_t HasPreviousSection = 2;
/// Always set.
inline constexpr uint32_t Always = 4;
}  // namespace NavigationFlag

/// DisplayRecord::documentType values that the engine treats specially.
enum class DocumentType : uint16_t {
    /// A Windows metafile after a 22-byte placeable header.
    PlaceableMetafile = 1508,
    /// An enhanced metafile from offset 0.
    EnhancedMetafile = 1564,
    /// Always asks the host for its start item.
    AsksStartItem = 1654,
    /// A Windows metafile from offset 0.
    Metafile = 5000,
    /// A Windows metafile after 8 bytes to skip.
    PrefixedMetafile = 5006,
};
