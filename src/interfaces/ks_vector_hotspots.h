#pragma once
// The hotspots that the last stage collected for the section, as the display reads them.

#include <cstdint>

namespace kes {

class VectorHotspot;

/// Hotspots of the current section (interface id KSVECTORHOTSPOTS_INTERFACE_ID, version
/// INTERFACE_VERSION), exported by the sink. They are kept in the order they arrived and stay
/// valid until the next section or document begins.
class KSVectorHotspots {
  public:
    virtual ~KSVectorHotspots() = default;

    /// The hotspots collected since the last section began.
    virtual int32_t getHotspotCount() const = 0;
    /// Owned by the sink; an index outside 0..count-1 raises ERROR_INDEX_OUT_OF_RANGE.
    virtual VectorHotspot* getHotspot(int32_t index) const = 0;
    /// How many times the sink has dropped its hotspots; a hotspot read before the last drop is
    /// gone.
    virtual uint64_t getHotspotDrops() const = 0;
};

}  // namespace kes
