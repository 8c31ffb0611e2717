#pragma once
// The interface ids, the interface version and the pipeline property ids that every stage shares.
// Stages never name each other: they find each other's interfaces by (id, version) alone.

#include <cstdint>
#include <type_traits>

struct DisplayRecord;
struct DrawRequest;

namespace kes {

class KSActiveComponent;
class KSChart;
class KSChunkerInfo;
class KSDocument;
class KSSimpleVect;
class KSSmartArt;
class KSText;
class KSVect;
class KSVectorHotspots;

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

/// The id of each interface type, paired with INTERFACE_VERSION.
template <class Interface>
struct InterfaceId;
template <>
struct InterfaceId<KSActiveComponent> : std::integral_constant<uint32_t, KSACTIVECOMPONENT_INTERFACE_ID> {};
template <>
struct InterfaceId<KSDocument> : std::integral_constant<uint32_t, KSDOCUMENT_INTERFACE_ID> {};
template <>
struct InterfaceId<KSVect> : std::integral_constant<uint32_t, KSVECT_INTERFACE_ID> {};
template <>
struct InterfaceId<KSSimpleVect> : std::integral_constant<uint32_t, KSSIMPLEVECT_INTERFACE_ID> {};
template <>
struct InterfaceId<KSText> : std::integral_constant<uint32_t, KSTEXT_INTERFACE_ID> {};
template <>
struct InterfaceId<KSChart> : std::integral_constant<uint32_t, KSCHART_INTERFACE_ID> {};
template <>
struct InterfaceId<KSSmartArt> : std::integral_constant<uint32_t, KSSMARTART_INTERFACE_ID> {};
template <>
struct InterfaceId<KSChunkerInfo> : std::integral_constant<uint32_t, KSCHUNKERINFO_INTERFACE_ID> {};
template <>
struct InterfaceId<KSVectorHotspots> : std::integral_constant<uint32_t, KSVECTORHOTSPOTS_INTERFACE_ID> {};

/// Whether (id, version) names Interface.
template <class Interface>
constexpr bool isInterface(uint32_t id, uint32_t version) {
    return id == InterfaceId<Interface>::value && version == INTERFACE_VERSION;
}

/// What a component answers when asked for (id, version): object, seen as Interface, when the pair
/// names Interface; null otherwise. The pipeline hands the answer on as it is, so the side that
/// takes it (takeInterface) must name the same type.
template <class Interface>
void* offerInterface(uint32_t id, uint32_t version, std::type_identity_t<Interface>* object) {
    return isInterface<Interface>(id, version) ? object : nullptr;
}

/// Keeps iface in slot when (id, version) names Interface; true when it did.
template <class Interface>
bool takeInterface(uint32_t id, uint32_t version, void* iface, Interface*& slot) {
    if (!isInterface<Interface>(id, version)) return false;
    slot = static_cast<Interface*>(iface);
    return true;
}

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

/// A property whose value is a pointer to T, or null. The pipeline carries the pointer as 64 bits
/// that it never reads: the setter and the component put it in and take it out through the key.
template <class T>
struct PointerProperty {
    uint32_t id;

    static uint64_t encode(T* value) { return reinterpret_cast<uintptr_t>(value); }
    // NOLINTNEXTLINE(performance-no-int-to-ptr)
    static T* decode(uint64_t value) { return reinterpret_cast<T*>(static_cast<uintptr_t>(value)); }
};

inline constexpr PointerProperty<void> kChunkHandleProperty{CHUNK_HANDLE_PROPERTY};
inline constexpr PointerProperty<const uint32_t> kStartItemProperty{START_ITEM_PROPERTY};
inline constexpr PointerProperty<DisplayRecord> kChunkContextProperty{CHUNK_CONTEXT_PROPERTY};
inline constexpr PointerProperty<DisplayRecord> kGenInfoProperty{GEN_INFO_PROPERTY};
inline constexpr PointerProperty<DrawRequest> kSinkPointerProperty{SINK_POINTER_PROPERTY};
inline constexpr PointerProperty<const int32_t> kDetailLevelProperty{DETAIL_LEVEL_PROPERTY};

/// Asks for every declared property at once when properties are delivered to a component.
inline constexpr uint32_t ALL_PROPERTIES = 0xFFFFFFFF;

}  // namespace kes
