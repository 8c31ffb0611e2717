#pragma once
// Brackets around the state of a device context or a layer: what they change for a while is put
// back on every way out.

#include <memory>

#include "figeng/display_record.h"
#include "gdi/gdi_factory.h"
#include "gdi/gdi_layer.h"
#include "gdi/gdi_region.h"
#include "gdi/mapping_mode.h"
#include "rxcore/rxcore.h"

namespace kes {

/// Puts a context into the display-utilities block's output context and raises its nesting
/// counter; the old context comes back and the counter goes down (never below 0) at the end.
class ScopedOutputContext {
  public:
    ScopedOutputContext(DUContext* context, RXHANDLE output) : context_(context) {
        if (!context_) return;
        previous_ = context_->outputContext;
        context_->outputContext = output;
        ++context_->outputNesting;
    }
    ~ScopedOutputContext() {
        if (!context_) return;
        context_->outputContext = previous_;
        if (context_->outputNesting > 0) --context_->outputNesting;
    }
    ScopedOutputContext(const ScopedOutputContext&) = delete;
    ScopedOutputContext& operator=(const ScopedOutputContext&) = delete;

  private:
    DUContext* context_;
    HostHandle previous_ = nullptr;
};

/// Saves a device context's state and restores that level at the end; nothing is restored when
/// the device refused to save. The level is kept whole, as the device gives it and takes it back.
class ScopedSavedState {
  public:
    explicit ScopedSavedState(RXHANDLE dc) : dc_(dc), saved_(RXCall<RXDc::SaveDC>(dc)) {}
    ~ScopedSavedState() {
        if (saved_ != 0) RXCall<RXDc::RestoreDC>(dc_, saved_);
    }
    ScopedSavedState(const ScopedSavedState&) = delete;
    ScopedSavedState& operator=(const ScopedSavedState&) = delete;

  private:
    RXHANDLE dc_;
    int saved_;
};

/// Keeps a device context's own map mode, origins and extents, for code that sets them on the
/// context directly rather than through a layer, and puts them back at the end (a mode the context
/// could not report comes back as device units).
class ScopedDeviceMapping {
  public:
    explicit ScopedDeviceMapping(RXHANDLE dc) : dc_(dc), mode_(RXCall<RXDc::GetMapMode>(dc)) {
        RXCall<RXDc::GetWindowOrgEx>(dc, &windowOrg_);
        RXCall<RXDc::GetViewportOrgEx>(dc, &viewportOrg_);
        RXCall<RXDc::GetWindowExtEx>(dc, &windowExt_);
        RXCall<RXDc::GetViewportExtEx>(dc, &viewportExt_);
    }
    ~ScopedDeviceMapping() {
        RXCall<RXDc::SetMapMode>(dc_, mode_ == 0 ? MM_TEXT : mode_);
        RXCall<RXDc::SetWindowOrgEx>(dc_, int{windowOrg_.x}, int{windowOrg_.y}, static_cast<POINT*>(nullptr));
        RXCall<RXDc::SetViewportOrgEx>(dc_, int{viewportOrg_.x}, int{viewportOrg_.y},
                                       static_cast<POINT*>(nullptr));
        RXCall<RXDc::SetWindowExtEx>(dc_, int{windowExt_.cx}, int{windowExt_.cy},
                                     static_cast<SIZE*>(nullptr));
        RXCall<RXDc::SetViewportExtEx>(dc_, int{viewportExt_.cx}, int{viewportExt_.cy},
                                       static_cast<SIZE*>(nullptr));
    }
    ScopedDeviceMapping(const ScopedDeviceMapping&) = delete;
    ScopedDeviceMapping& operator=(const ScopedDeviceMapping&) = delete;
    [[nodiscard]] POINT windowOrg() const { return windowOrg_; }

  private:
    RXHANDLE dc_;
    int mode_;
    POINT windowOrg_{};
    POINT viewportOrg_{};
    SIZE windowExt_{};
    SIZE viewportExt_{};
};

/// Selects an object into a device context for a while and selects the one it displaced back at
/// the end. A null object is not selected, and nothing goes back.
class ScopedSelectedObject {
  public:
    ScopedSelectedObject(RXHANDLE dc, HGDIOBJ object)
        : dc_(dc), previous_(object ? RXCall<RXDc::SelectObject>(dc, object) : nullptr) {}
    ~ScopedSelectedObject() {
        if (previous_) RXCall<RXDc::SelectObject>(dc_, previous_);
    }
    ScopedSelectedObject(const ScopedSelectedObject&) = delete;
    ScopedSelectedObject& operator=(const ScopedSelectedObject&) = delete;

  private:
    RXHANDLE dc_;
    HGDIOBJ previous_;
};

/// Copies a layer's clip region and selects the copy back at the end.
class ScopedClip {
  public:
    explicit ScopedClip(GdiLayer& layer) : layer_(layer), saved_(layer.getFactory()->createRegion(layer)) {
        layer_.getClipRegion(*saved_);
    }
    ~ScopedClip() { layer_.setClipRegion(*saved_, CombineMode::Copy); }
    ScopedClip(const ScopedClip&) = delete;
    ScopedClip& operator=(const ScopedClip&) = delete;

  private:
    GdiLayer& layer_;
    std::unique_ptr<GdiRegion> saved_;
};

/// Gives a layer a mapping for a while. At the end the layer gets back the mapping it had, or the
/// one named as the mapping to leave it in.
class ScopedMapping {
  public:
    ScopedMapping(GdiLayer& layer, const MappingMode& during)
        : ScopedMapping(layer, during, layer.getMappingMode()) {}
    ScopedMapping(GdiLayer& layer, const MappingMode& during, const MappingMode& after)
        : layer_(layer), after_(after) {
        layer_.setMappingMode(during);
    }
    ~ScopedMapping() { layer_.setMappingMode(after_); }
    ScopedMapping(const ScopedMapping&) = delete;
    ScopedMapping& operator=(const ScopedMapping&) = delete;

  private:
    GdiLayer& layer_;
    MappingMode after_;
};

}  // namespace kes
