#pragma once
// Drawing frames: each side is split into bands of lines along the border table, and each corner
// square goes to the side that the join rule picks. The same drawing runs on the vector interface
// or on the simple interface of the drawing sink.

#include <cstdint>

namespace kes {

class BorderStyle;
class KSSimpleVect;
class KSVect;
class RectBorderStyle;

/// Draws one side's style on all four sides, without fill; nothing for a side of kind none.
void drawBorderSimple(const BorderStyle& side, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                      KSSimpleVect* out);
void drawBorderVect(const BorderStyle& side, int32_t x1, int32_t y1, int32_t x2, int32_t y2, KSVect* out);
/// Draws the frame and its fill; nothing at all when every side and the fill are none.
void drawRectBorderSimple(const RectBorderStyle& frame, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                          KSSimpleVect* out);
void drawRectBorderVect(const RectBorderStyle& frame, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                        KSVect* out);

class BorderRenderer {
  public:
    BorderRenderer() = default;
    BorderRenderer(const BorderRenderer&) = default;
    BorderRenderer& operator=(const BorderRenderer&) = default;
    virtual ~BorderRenderer() = default;
    virtual void drawRectBorder(const RectBorderStyle& frame, int32_t x1, int32_t y1, int32_t x2,
                                int32_t y2) = 0;
    virtual void drawBorder(const BorderStyle& side, int32_t x1, int32_t y1, int32_t x2, int32_t y2) = 0;
};

/// Draws frames on whichever of the two interfaces it was made with. The interface is lent.
class VectorBorderRenderer final : public BorderRenderer {
  public:
    explicit VectorBorderRenderer(KSVect* vect) noexcept : vect_(vect) {}
    explicit VectorBorderRenderer(KSSimpleVect* simple) noexcept : simple_(simple) {}

    void drawRectBorder(const RectBorderStyle& frame, int32_t x1, int32_t y1, int32_t x2,
                        int32_t y2) override;
    void drawBorder(const BorderStyle& side, int32_t x1, int32_t y1, int32_t x2, int32_t y2) override;

  private:
    KSVect* vect_ = nullptr;
    KSSimpleVect* simple_ = nullptr;
};

}  // namespace kes
