#pragma once
// The device objects that a layer makes from pens, brushes and fonts and keeps on them.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>

#include "gdi/gdi_brush.h"
#include "rxcore/rxcore.h"
#include "vector/style/style_object.h"
#include "win32/win32.h"

namespace kes {

class Brush;
class Font;
class Pen;
class Win32VLayer;

/// The stock number that marks an object whose handle it owns.
inline constexpr uint32_t OWNED_OBJECT_INDEX = 99999;

/// A device object of the output device. A stock object is fetched by its number and never
/// deleted; an owned one is deleted with the object.
class Win32VStyleObject : public StyleObjectSysData {
  public:
    Win32VStyleObject(RXDEVICE device, uint32_t stockIndex);
    /// Owns the handle.
    Win32VStyleObject(RXDEVICE device, HGDIOBJ handle);
    ~Win32VStyleObject() override;

    [[nodiscard]] RXDEVICE device() const { return device_; }
    [[nodiscard]] uint32_t stockIndex() const { return stockIndex_; }
    [[nodiscard]] HGDIOBJ handle() const { return handle_; }

  protected:
    /// Gives an object made without a handle the one it makes on first use.
    void adoptHandle(HGDIOBJ handle);

  private:
    RXDEVICE device_;
    uint32_t stockIndex_;
    HGDIOBJ handle_;
};

class Win32VPen : public Win32VStyleObject {
  public:
    Win32VPen(RXDEVICE device, uint32_t stockIndex, bool maskMode);
    /// Makes the device pen of the pen; raises ERROR_CONNECTION in normal mode when its paint is not solid.
    Win32VPen(RXDEVICE device, const Pen& pen, bool maskMode);

    [[nodiscard]] bool isMaskMode() const { return maskMode_; }

    /// The device pen for the pen: its style (any but 0..4 and 6 is null) with its cap and join
    /// bits, widths of 0 made 1, and in mask mode the grey of its transparency.
    static HPEN createSystemPen(RXDEVICE device, const Pen& pen, bool maskMode);
    /// The record that createSystemPen makes the pen from.
    static LOGPEN logPenFor(const Pen& pen, bool maskMode);

  private:
    bool maskMode_;
};

/// No device font is made from a font: only a font that carries a stock font brings a handle.
class Win32VFont : public Win32VStyleObject {
  public:
    Win32VFont(RXDEVICE device, uint32_t stockIndex, bool maskMode);
    Win32VFont(RXDEVICE device, const Font& font);
};

/// A device brush and the device state it fills with. It fills on the layer's drawing handle, so
/// it works with a Win32VLayer only.
class Win32VBrush : public Win32VStyleObject, public GdiBrush {
  public:
    Win32VBrush(RXDEVICE device, uint32_t stockIndex, uint32_t fillMode, bool maskMode);
    /// Owns the handle; sets neither colour.
    Win32VBrush(RXDEVICE device, HGDIOBJ handle, uint32_t fillMode, bool maskMode);
    /// Owns the handle; sets both colours (an opaque background).
    Win32VBrush(RXDEVICE device, HGDIOBJ handle, uint32_t textColor, uint32_t backColor, uint32_t fillMode,
                bool maskMode);

    /// The device object for a solid, hatch or pattern brush; null for other kinds or when the
    /// device cannot make it.
    static std::unique_ptr<Win32VBrush> createSystemBrush(RXDEVICE device, const Brush& brush, bool maskMode);

    /// Puts the colours, background mode, fill mode and handle in force on the layer's drawing
    /// handle; the layer puts the brush it displaces back after the shape.
    virtual void selectInto(GdiLayer& layer);

    [[nodiscard]] bool isMaskMode() const override { return maskMode_; }
    void fillRect(GdiLayer& layer, int32_t left, int32_t top, int32_t right, int32_t bottom) override;
    void fillRoundRect(GdiLayer& layer, int32_t left, int32_t top, int32_t right, int32_t bottom,
                       int32_t cornerW, int32_t cornerH) override;
    void fillPie(GdiLayer& layer, const VArc& arc) override;
    void fillChord(GdiLayer& layer, const VArc& arc) override;
    void fillEllipse(GdiLayer& layer, int32_t cx, int32_t cy, int32_t rx, int32_t ry) override;
    void fillPolygon(GdiLayer& layer, std::span<const POINT> points) override;
    void fillPolyPolygon(GdiLayer& layer, std::span<const POINT> points,
                         std::span<const int32_t> counts) override;

    [[nodiscard]] std::optional<uint32_t> textColor() const { return textColor_; }
    [[nodiscard]] std::optional<uint32_t> backColor() const { return backColor_; }
    [[nodiscard]] uint32_t fillMode() const { return fillMode_; }

  protected:
    /// A brush without a handle yet, as hatch brushes start.
    Win32VBrush(RXDEVICE device, std::optional<uint32_t> textColor, std::optional<uint32_t> backColor,
                uint32_t fillMode, bool maskMode);

  private:
    std::optional<uint32_t> textColor_;
    std::optional<uint32_t> backColor_;
    uint32_t fillMode_;
    bool maskMode_;
};

/// A hatch brush, made on its first selection.
class Win32VHatchBrush : public Win32VBrush {
  public:
    /// A transparent background.
    Win32VHatchBrush(RXDEVICE device, uint32_t hatchStyle, uint32_t hatchColor, uint32_t fillMode,
                     bool maskMode);
    /// An opaque background.
    Win32VHatchBrush(RXDEVICE device, uint32_t hatchStyle, uint32_t hatchColor, uint32_t backColor,
                     uint32_t fillMode, bool maskMode);

    void selectInto(GdiLayer& layer) override;

  private:
    uint32_t hatchStyle_;
};

}  // namespace kes
