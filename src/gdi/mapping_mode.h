#pragma once
// How a layer's logical coordinates map to device pixels.

#include <cstdint>
#include <span>

#include "win32/win32.h"

namespace kes {

/// A device mapping in the terms of the system's map modes: a mode number, a window origin and
/// extent and a viewport origin and extent. Every layer holds one and applies it to its device
/// contexts; everything that converts between logical and device units goes through it, so that
/// all of them agree to the pixel.
///
/// Each conversion rounds to the nearest value for positive quotients (the half-extent term) and
/// truncates toward zero for negative ones. Products are formed in 64 bits and the result is
/// clamped to int32_t; a zero extent converts as an extent of 1. The mode number takes no part in
/// the arithmetic.
class MappingMode {
  public:
    /// Map mode 1: device units, no offset.
    static constexpr int32_t kTextMode = 1;

    explicit MappingMode(int32_t mode = kTextMode) : mode_(mode) {}
    MappingMode(const MappingMode&) = default;
    MappingMode& operator=(const MappingMode&) = default;
    virtual ~MappingMode() = default;

    void setMode(int32_t mode) { mode_ = mode; }
    void setWindowOrg(int32_t x, int32_t y) { windowOrg_ = {x, y}; }
    void setWindowExt(int32_t x, int32_t y) { windowExt_ = {x, y}; }
    void setViewportOrg(int32_t x, int32_t y) { viewportOrg_ = {x, y}; }
    void setViewportExt(int32_t x, int32_t y) { viewportExt_ = {x, y}; }

    [[nodiscard]] int32_t mode() const { return mode_; }
    [[nodiscard]] POINT windowOrg() const { return windowOrg_; }
    [[nodiscard]] POINT windowExt() const { return windowExt_; }
    [[nodiscard]] POINT viewportOrg() const { return viewportOrg_; }
    [[nodiscard]] POINT viewportExt() const { return viewportExt_; }

    void logicalToDevice(int32_t& x, int32_t& y) const;
    void deviceToLogical(int32_t& x, int32_t& y) const;

    void logicalToDevicePoints(std::span<POINT> points) const;
    void deviceToLogicalPoints(std::span<POINT> points) const;
    /// The target holds at least as many points as the source.
    void logicalToDevicePoints(std::span<const POINT> source, std::span<POINT> target) const;
    void deviceToLogicalPoints(std::span<const POINT> source, std::span<POINT> target) const;

    /// Left, top as one point and right, bottom as another.
    void logicalToDevice(const RECT& source, RECT& target) const;
    void deviceToLogical(const RECT& source, RECT& target) const;
    void logicalToDevice(RECT& rect) const;
    void deviceToLogical(RECT& rect) const;

    /// Compares the mode and every origin and extent.
    bool operator==(const MappingMode& other) const;

  private:
    enum class Direction : uint8_t { ToDevice, ToLogical };

    [[nodiscard]] int32_t convertX(int32_t value, Direction direction) const;
    [[nodiscard]] int32_t convertY(int32_t value, Direction direction) const;
    void convertPoints(std::span<const POINT> source, std::span<POINT> target, Direction direction) const;
    void convertRect(const RECT& source, RECT& target, Direction direction) const;

    int32_t mode_;
    POINT windowOrg_{0, 0};
    POINT windowExt_{1, 1};
    POINT viewportOrg_{0, 0};
    POINT viewportExt_{1, 1};
};

}  // namespace kes
