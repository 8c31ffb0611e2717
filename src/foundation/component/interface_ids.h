#pragma once
// The interface ids, the interface version and the pipeline property ids that every stage shares.
// Stages never name each other: they find each other's interfaces by (id, version) alone.

#include <cstdint>

namespace kes {

/// The only interface version that occurs; every id below is paired with it.
inline constexpr uint32_t INTERFACE_VERSION = 0xF040;

// Interface ids. No interface has the id 6004.
inline constexpr uint32_t KSACTIVECOMPONENT_INTERFACE_ID =
    6000;                                                        ///< KSActiveComponent: the pipeline's driver
inline constexpr uint32_t KSDOCUMENT_INTERFACE_ID = 6001;        ///< KSDocument
inline constexpr uint32_t KSVECT_INTERFACE_ID = 6002;            ///< KSVect
inline constexpr uint32_t KSSIMPLEVECT_INTERFACE_ID = 6003;      ///< KSSimpleVect
inline constexpr uint32_t KSTEXT_INTERFACE_ID = 6005;            ///< KSText
inline constexpr uint32_t KSCHART_INTERFACE_ID = 6006;           ///< KSChart
inline constexpr uint32_t KSSMARTART_INTERFACE_ID = 6007;        ///< KSSmartArt
inline constexpr uint32_t KSCHUNKERINFO_INTERFACE_ID = 6008;     ///< KSChunkerInfo
inline constexpr uint32_t KSVECTORHOTSPOTS_INTERFACE_ID = 6009;  ///< KSVectorHotspots

// Pipeline property ids. A value is 64 bits that the pipeline never interprets; the comment says what
// the display puts there.

/// The chunk-store handle of the host's display record. No component declares it.
inline constexpr uint32_t CHUNK_HANDLE_PROPERTY = 0xFF00000A;
/// Pointer to the u32 item id at which the source starts.
inline constexpr uint32_t START_ITEM_PROPERTY = 0xFF000014;
/// Pointer to the host's display record, which holds the chunk-store handle.
inline constexpr uint32_t CHUNK_CONTEXT_PROPERTY = 0xFF000015;
/// Pointer to the GdiLayer the sink draws on; set before every step and cleared after it.
inline constexpr uint32_t GDI_LAYER_PROPERTY = 0xFF00001E;
/// Pointer to the host's display record.
inline constexpr uint32_t GEN_INFO_PROPERTY = 0xFF00001F;
/// Pointer to the i32 rectangle {left, top, right, bottom} being drawn, or null for everything.
inline constexpr uint32_t VISIBLE_RECT_PROPERTY = 0xFF000020;
/// Pointer to the host record of a draw-to-rectangle request, or null.
inline constexpr uint32_t SINK_POINTER_PROPERTY = 0xFF000021;
/// Pointer to an i32 detail level, 0..100.
inline constexpr uint32_t DETAIL_LEVEL_PROPERTY = 0xFF000032;

/// Asks for every declared property at once when properties are delivered to a component.
inline constexpr uint32_t ALL_PROPERTIES = 0xFFFFFFFF;

}  // namespace kes
