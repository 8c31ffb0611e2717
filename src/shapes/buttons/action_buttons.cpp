/*
 * Draws twelve button shapes: eleven put an icon on a rectangular face, and one is the bare face.
 * For the eleven, a shared base class first computes a centred square for the icon, then lets the
 * button derive its own guides from it. When a path is built, the base class picks by index
 * whether to trace the face, the icon, a shaded part or an outline. The tracing methods read
 * guides stored in fields, so the guides must be computed before a path is built.
 */
#include "shapes/shape_families.h"

#include <cmath>

#include "shapes/base/preset_shape.h"

// Only a list of shapes and the table that makes them, so it may run long.

namespace smartarttovect {

namespace {

// Runs clockwise on screen from the top left. It serves both as the filled face and as the outline
// drawn last, so the two coincide.
void box(PathBuilder& p, const DrawFrame& f) {
    p.moveTo(f.l, f.t);
    p.lnTo(f.r, f.t);
    p.lnTo(f.r, f.b);
    p.lnTo(f.l, f.b);
    p.close();
}

// The paths of the buttons, by the shades of their icons.
constexpr PathSpec kDarkenedIcon[] = {{PathFillMode::Norm, false, 0, 0},
                                      {PathFillMode::Darken, false, 0, 0},
                                      {PathFillMode::None, true, 0, 0},
                                      {PathFillMode::None, true, 0, 0}};
// Five paths instead of four, so shade is called with k = 0 for DarkenLess and k = 1 for Darken. A
// button that uses this list should tell the two apart, or the whole icon is painted twice.
constexpr PathSpec kTwiceDarkenedIcon[] = {{PathFillMode::Norm, false, 0, 0},
                                           {PathFillMode::DarkenLess, false, 0, 0},
                                           {PathFillMode::Darken, false, 0, 0},
                                           {PathFillMode::None, true, 0, 0},
                                           {PathFillMode::None, true, 0, 0}};
// Here k = 0 is the darkened part and k = 1 the lightened one.
constexpr PathSpec kDarkenedAndLitIcon[] = {{PathFillMode::Norm, false, 0, 0},
                                            {PathFillMode::Darken, false, 0, 0},
                                            {PathFillMode::Lighten, false, 0, 0},
                                            {PathFillMode::None, true, 0, 0},
                                            {PathFillMode::None, true, 0, 0}};

/// A button face that fills the box, with an icon in the centred square whose side is three
/// quarters of the shorter side. Its paths, in order: the face with the icon, filled; the icon's
/// shaded parts (one or two); the icon's outline; the face's outline. A button states the guides
/// of its icon and these figures.
class ActionButtonShape : public PresetShape {
  protected:
    // The empty list means that buttons have no adjustments, so their guides follow from the frame
    // alone. The length of paths steers buildPath, which expects the face first and the icon's and
    // the face's outlines as the last two.
    ActionButtonShape(uint32_t id, const kes::DetailLevel* detail, std::span<const PathSpec> paths)
        : PresetShape(id, detail, {}, paths) {}

    /// The guides after the icon's square (dx2, g9 to g12) and g13, which every button shares.
    virtual void iconGuides(const LayoutFrame& /*f*/) {}
    // Traced into the same path as the face, and by default again as the shaded part, so it should
    // hold closed figures and leave open strokes to outline.
    virtual void icon(PathBuilder& p, const DrawFrame& f) const = 0;
    /// Shaded path k, 0 or 1; the icon itself unless a button says otherwise.
    virtual void shade(int32_t /*k*/, PathBuilder& p, const DrawFrame& f) const { icon(p, f); }
    // Drawn without a fill, so it may add open lines that enclose no area, such as a door or sound
    // waves.
    virtual void outline(PathBuilder& p, const DrawFrame& f) const = 0;

    // g9 and g10 are the top and bottom of the icon's square, g11 and g12 its left and right, dx2
    // half its side and g13 its full side. With ss = 320 in a square box, dx2 is 120, the square
    // runs from 40 to 280 and g13 is 240.
    float dx2 = 0, g9 = 0, g10 = 0, g11 = 0, g12 = 0, g13 = 0;

  private:
    void computeGuides(const LayoutFrame& f) final {
        dx2 = f.ss * 3.0f / 8.0f;
        g9 = f.vc - dx2;
        g10 = f.vc + dx2;
        g11 = f.hc - dx2;
        g12 = f.hc + dx2;
        g13 = f.ss * 3.0f / 4.0f;
        // Comes last because the buttons build on the values above, and one of them overwrites
        // some. As these are set afresh on each run, such changes don't add up.
        iconGuides(f);
    }

    void buildPath(int32_t index, PathBuilder& p, const DrawFrame& f) final {
        // Counting from the end lets one method serve both list lengths. With four paths, index 1
        // is shade(0), 2 the icon's outline and 3 the face; with five, 1 and 2 are shade(0) and
        // shade(1), 3 is the icon's outline and 4 the face.
        const auto last = static_cast<int32_t>(paths().size()) - 1;
        if (index == 0) {
            box(p, f);
            // The icon is a second figure within the face's path, not a path of its own. Icons
            // differ in direction: the back arrow runs the same way as the box, the forward arrow
            // against it.
            icon(p, f);
        } else if (index == last) {
            box(p, f);
        } else if (index == last - 1) {
            outline(p, f);
        } else {
            shade(index - 1, p, f);
        }
    }
};

class ActionButtonBackPreviousShape final : public ActionButtonShape {
  public:
    ActionButtonBackPreviousShape(uint32_t id, const kes::DetailLevel* detail)
        : ActionButtonShape(id, detail, kDarkenedIcon) {}

  private:
    void icon(PathBuilder& p, const DrawFrame& f) const override { figure0(p, f); }
    void outline(PathBuilder& p, const DrawFrame& f) const override { figure0(p, f); }

    // The tip is in the middle of the square's left side and the base fills its right side. Fill
    // and outline share this figure, so a change here moves both.
    void figure0(PathBuilder& p, const DrawFrame& f) const {
        p.moveTo(g11, f.vc);
        p.lnTo(g12, g9);
        p.lnTo(g12, g10);
        p.close();
    }
};

class ActionButtonForwardNextShape final : public ActionButtonShape {
  public:
    ActionButtonForwardNextShape(uint32_t id, const kes::DetailLevel* detail)
        : ActionButtonShape(id, detail, kDarkenedIcon) {}

  private:
    void icon(PathBuilder& p, const DrawFrame& f) const override { figure0(p, f); }
    void outline(PathBuilder& p, const DrawFrame& f) const override {
        // The same three corners as figure0 but traced the other way round, so the stroke follows
        // the edge of the fill; a corner moved in one has to move in the other.
        p.moveTo(g12, f.vc);
        p.lnTo(g11, g10);
        p.lnTo(g11, g9);
        p.close();
    }

    void figure0(PathBuilder& p, const DrawFrame& f) const {
        p.moveTo(g12, f.vc);
        p.lnTo(g11, g9);
        p.lnTo(g11, g10);
        p.close();
    }
};

class ActionButtonBeginningShape final : public ActionButtonShape {
  public:
    ActionButtonBeginningShape(uint32_t id, const kes::DetailLevel* detail)
        : ActionButtonShape(id, detail, kDarkenedIcon) {}

  private:
    void iconGuides(const LayoutFrame& /*f*/) override {
        // The bar is an eighth of the square wide and the triangle's tip starts at a quarter,
        // which leaves a gap of another eighth. With g11 = 40 and g13 = 240 the bar covers 40 to
        // 70 and the tip is at 100.
        g14 = g13 / 8.0f;
        g15 = g13 / 4.0f;
        g16 = g11 + g14;
        g17 = g11 + g15;
    }

    void icon(PathBuilder& p, const DrawFrame& f) const override {
        figure0(p, f);
        figure1(p, f);
    }
    void outline(PathBuilder& p, const DrawFrame& f) const override {
        figure0(p, f);
        // The bar of figure1 from the same start but in the other direction.
        p.moveTo(g16, g9);
        p.lnTo(g16, g10);
        p.lnTo(g11, g10);
        p.lnTo(g11, g9);
        p.close();
    }

    void figure0(PathBuilder& p, const DrawFrame& f) const {
        p.moveTo(g17, f.vc);
        p.lnTo(g12, g9);
        p.lnTo(g12, g10);
        p.close();
    }
    void figure1(PathBuilder& p, const DrawFrame& /*f*/) const {
        p.moveTo(g16, g9);
        p.lnTo(g11, g9);
        p.lnTo(g11, g10);
        p.lnTo(g16, g10);
        p.close();
    }

    float g14 = 0, g15 = 0, g16 = 0, g17 = 0;
};

class ActionButtonEndShape final : public ActionButtonShape {
  public:
    ActionButtonEndShape(uint32_t id, const kes::DetailLevel* detail)
        : ActionButtonShape(id, detail, kDarkenedIcon) {}

  private:
    void iconGuides(const LayoutFrame& /*f*/) override {
        // Mirrors the layout of the beginning button: the tip is at three quarters and the bar
        // starts at seven eighths. With g11 = 40 and g13 = 240 the tip is at 220 and the bar
        // covers 250 to 280.
        g14 = g13 * 3.0f / 4.0f;
        g15 = g13 * 7.0f / 8.0f;
        g16 = g11 + g14;
        g17 = g11 + g15;
    }

    void icon(PathBuilder& p, const DrawFrame& f) const override {
        figure0(p, f);
        figure1(p, f);
    }
    void outline(PathBuilder& p, const DrawFrame& f) const override {
        p.moveTo(g16, f.vc);
        p.lnTo(g11, g10);
        p.lnTo(g11, g9);
        p.close();
        figure1(p, f);
    }

    void figure0(PathBuilder& p, const DrawFrame& f) const {
        p.moveTo(g16, f.vc);
        p.lnTo(g11, g9);
        p.lnTo(g11, g10);
        p.close();
    }
    void figure1(PathBuilder& p, const DrawFrame& /*f*/) const {
        p.moveTo(g17, g9);
        p.lnTo(g12, g9);
        p.lnTo(g12, g10);
        p.lnTo(g17, g10);
        p.close();
    }

    float g14 = 0, g15 = 0, g16 = 0, g17 = 0;
};

class ActionButtonHomeShape final : public ActionButtonShape {
  public:
    ActionButtonHomeShape(uint32_t id, const kes::DetailLevel* detail)
        : ActionButtonShape(id, detail, kTwiceDarkenedIcon) {}

  private:
    // g14 to g23 are lengths in sixteenths of the square; g24 to g27 turn some into heights from
    // its top, g28 to g33 others into positions from its left. The chimney's feet must lie on the
    // roof, which falls one unit per unit across: g31 is 3/16 right of the centre and g25 is 3/16
    // down, g32 and g26 are both 5/16.
    void iconGuides(const LayoutFrame& /*f*/) override {
        g14 = g13 / 16.0f;
        g15 = g13 / 8.0f;
        g16 = g13 * 3.0f / 16.0f;
        g17 = g13 * 5.0f / 16.0f;
        g18 = g13 * 7.0f / 16.0f;
        g19 = g13 * 9.0f / 16.0f;
        g20 = g13 * 11.0f / 16.0f;
        g21 = g13 * 3.0f / 4.0f;
        g22 = g13 * 13.0f / 16.0f;
        g23 = g13 * 7.0f / 8.0f;
        g24 = g9 + g14;
        g25 = g9 + g16;
        g26 = g9 + g17;
        g27 = g9 + g21;
        g28 = g11 + g15;
        g29 = g11 + g18;
        g30 = g11 + g19;
        g31 = g11 + g20;
        g32 = g11 + g22;
        g33 = g11 + g23;
    }

    // The silhouette alone: roof, walls and chimney, without the door.
    void icon(PathBuilder& p, const DrawFrame& f) const override {
        p.moveTo(f.hc, g9);
        p.lnTo(g11, f.vc);
        p.lnTo(g28, f.vc);
        p.lnTo(g28, g10);
        p.lnTo(g33, g10);
        p.lnTo(g33, f.vc);
        p.lnTo(g12, f.vc);
        p.lnTo(g32, g26);
        p.lnTo(g32, g24);
        p.lnTo(g31, g24);
        p.lnTo(g31, g25);
        p.close();
    }
    void shade(int32_t k, PathBuilder& p, const DrawFrame& f) const override {
        // The two parts fit together without overlap. Part 0 is the chimney and the walls with a
        // notch left for the door; part 1 is the roof and the door that fills the notch. If the
        // door's guides change, both parts must follow.
        if (k == 0) {
            p.moveTo(g32, g26);
            p.lnTo(g32, g24);
            p.lnTo(g31, g24);
            p.lnTo(g31, g25);
            p.close();
            p.moveTo(g28, f.vc);
            p.lnTo(g28, g10);
            p.lnTo(g29, g10);
            p.lnTo(g29, g27);
            p.lnTo(g30, g27);
            p.lnTo(g30, g10);
            p.lnTo(g33, g10);
            p.lnTo(g33, f.vc);
            p.close();
            return;
        }
        p.moveTo(f.hc, g9);
        p.lnTo(g11, f.vc);
        p.lnTo(g12, f.vc);
        p.close();
        p.moveTo(g29, g27);
        p.lnTo(g30, g27);
        p.lnTo(g30, g10);
        p.lnTo(g29, g10);
        p.close();
    }
    void outline(PathBuilder& p, const DrawFrame& f) const override {
        p.moveTo(f.hc, g9);
        p.lnTo(g31, g25);
        p.lnTo(g31, g24);
        p.lnTo(g32, g24);
        p.lnTo(g32, g26);
        p.lnTo(g12, f.vc);
        p.lnTo(g33, f.vc);
        p.lnTo(g33, g10);
        p.lnTo(g28, g10);
        p.lnTo(g28, f.vc);
        p.lnTo(g11, f.vc);
        p.close();
        // The remaining strokes are inner edges and stay open: the roof line beneath the chimney,
        // the line between roof and walls, and three sides of the door. The door's foot already
        // lies on the bottom line of the silhouette.
        p.moveTo(g31, g25);
        p.lnTo(g32, g26);
        p.moveTo(g33, f.vc);
        p.lnTo(g28, f.vc);
        p.moveTo(g29, g10);
        p.lnTo(g29, g27);
        p.lnTo(g30, g27);
        p.lnTo(g30, g10);
    }

    float g14 = 0, g15 = 0, g16 = 0, g17 = 0, g18 = 0, g19 = 0, g20 = 0, g21 = 0, g22 = 0, g23 = 0, g24 = 0,
          g25 = 0, g26 = 0, g27 = 0, g28 = 0, g29 = 0, g30 = 0, g31 = 0, g32 = 0, g33 = 0;
};

class ActionButtonInformationShape final : public ActionButtonShape {
  public:
    ActionButtonInformationShape(uint32_t id, const kes::DetailLevel* detail)
        : ActionButtonShape(id, detail, kDarkenedAndLitIcon) {}

  private:
    // The letter is centred on the square: its stem runs from 13/32 to 19/32 and its foot from
    // 5/16 to 11/16. The dot hangs 1/32 below the top with a radius of 3/32, so it ends at 7/32,
    // clear of the stem's start at 5/16.
    void iconGuides(const LayoutFrame& /*f*/) override {
        g14 = g13 / 32.0f;
        g17 = g13 * 5.0f / 16.0f;
        g18 = g13 * 3.0f / 8.0f;
        g19 = g13 * 13.0f / 32.0f;
        g20 = g13 * 19.0f / 32.0f;
        g22 = g13 * 11.0f / 16.0f;
        g23 = g13 * 13.0f / 16.0f;
        g24 = g13 * 7.0f / 8.0f;
        g25 = g9 + g14;
        g28 = g9 + g17;
        g29 = g9 + g18;
        g30 = g9 + g23;
        g31 = g9 + g24;
        g32 = g11 + g17;
        g34 = g11 + g19;
        g35 = g11 + g20;
        g37 = g11 + g22;
        g38 = g13 * 3.0f / 32.0f;
    }

    void icon(PathBuilder& p, const DrawFrame& f) const override { figure0(p, f); }
    void shade(int32_t k, PathBuilder& p, const DrawFrame& f) const override {
        // Part 0 holds the disc with the dot and letter as further figures inside it; part 1 holds
        // the dot and letter alone. The letter is traced here against the direction of the disc,
        // and in figure1 along with it.
        if (k == 0) {
            figure0(p, f);
            p.moveTo(f.hc, g25);
            // A sweep of 21600000 is a full turn. It starts at the topmost point of the circle,
            // which is why the path moves to the top of the dot and not to its centre.
            p.arcTo(g38, g38, 16200000, 21600000);
            p.moveTo(g32, g28);
            p.lnTo(g32, g29);
            p.lnTo(g34, g29);
            p.lnTo(g34, g30);
            p.lnTo(g32, g30);
            p.lnTo(g32, g31);
            p.lnTo(g37, g31);
            p.lnTo(g37, g30);
            p.lnTo(g35, g30);
            p.lnTo(g35, g28);
            p.close();
            return;
        }
        p.moveTo(f.hc, g25);
        p.arcTo(g38, g38, 16200000, 21600000);
        figure1(p, f);
    }
    void outline(PathBuilder& p, const DrawFrame& f) const override {
        figure0(p, f);
        p.moveTo(f.hc, g25);
        p.arcTo(g38, g38, 16200000, 21600000);
        figure1(p, f);
    }

    void figure0(PathBuilder& p, const DrawFrame& f) const {
        // Starting at the top with a radius of half the square makes the disc touch all four sides
        // of the square.
        p.moveTo(f.hc, g9);
        p.arcTo(dx2, dx2, 16200000, 21600000);
        p.close();
    }
    void figure1(PathBuilder& p, const DrawFrame& /*f*/) const {
        p.moveTo(g32, g28);
        p.lnTo(g35, g28);
        p.lnTo(g35, g30);
        p.lnTo(g37, g30);
        p.lnTo(g37, g31);
        p.lnTo(g32, g31);
        p.lnTo(g32, g30);
        p.lnTo(g34, g30);
        p.lnTo(g34, g29);
        p.lnTo(g32, g29);
        p.close();
    }

    float g14 = 0, g17 = 0, g18 = 0, g19 = 0, g20 = 0, g22 = 0, g23 = 0, g24 = 0, g25 = 0, g28 = 0, g29 = 0,
          g30 = 0, g31 = 0, g32 = 0, g34 = 0, g35 = 0, g37 = 0, g38 = 0;
};

class ActionButtonReturnShape final : public ActionButtonShape {
  public:
    ActionButtonReturnShape(uint32_t id, const kes::DetailLevel* detail)
        : ActionButtonShape(id, detail, kDarkenedIcon) {}

  private:
    // g17 and g27 are the outer and inner radii of the bends. They differ by g18, the width of the
    // band, so both arcs of a bend share a centre and the band keeps its width: with g13 = 240, 90
    // - 30 = 60.
    void iconGuides(const LayoutFrame& /*f*/) override {
        g14 = g13 * 7.0f / 8.0f;
        g15 = g13 * 3.0f / 4.0f;
        g16 = g13 * 5.0f / 8.0f;
        g17 = g13 * 3.0f / 8.0f;
        g18 = g13 / 4.0f;
        g19 = g9 + g15;
        g20 = g9 + g16;
        g21 = g9 + g18;
        g22 = g11 + g14;
        g23 = g11 + g15;
        g24 = g11 + g16;
        g25 = g11 + g17;
        g26 = g11 + g18;
        g27 = g13 / 8.0f;
    }

    void icon(PathBuilder& p, const DrawFrame& f) const override { figure0(p, f); }
    void outline(PathBuilder& p, const DrawFrame& f) const override {
        // figure0 in reverse, so the arcs swap their start angles and the signs of their sweeps.
        // An edit to one needs its mirror image in the other.
        p.moveTo(g12, g21);
        p.lnTo(g22, g21);
        p.lnTo(g22, g20);
        p.arcTo(g17, g17, 0, 5400000);
        p.lnTo(g25, g10);
        p.arcTo(g17, g17, 5400000, 5400000);
        p.lnTo(g11, g21);
        p.lnTo(g26, g21);
        p.lnTo(g26, g20);
        p.arcTo(g27, g27, 10800000, -5400000);
        p.lnTo(f.hc, g19);
        p.arcTo(g27, g27, 5400000, -5400000);
        p.lnTo(g24, g21);
        p.lnTo(f.hc, g21);
        p.lnTo(g23, g9);
        p.close();
    }

    void figure0(PathBuilder& p, const DrawFrame& f) const {
        p.moveTo(g12, g21);
        p.lnTo(g23, g9);
        p.lnTo(f.hc, g21);
        p.lnTo(g24, g21);
        p.lnTo(g24, g20);
        // From (g24, g20) the quarter turn ends at (hc, g19). With g13 = 240 in a box of 320 by
        // 320 that is from (190, 190) to (160, 220), around (160, 190).
        p.arcTo(g27, g27, 0, 5400000);
        p.lnTo(g25, g19);
        p.arcTo(g27, g27, 5400000, 5400000);
        p.lnTo(g26, g21);
        p.lnTo(g11, g21);
        p.lnTo(g11, g20);
        // The negative sweep runs anticlockwise, since the outer edge is traced back the other
        // way. From (g11, g20) it ends at (g25, g10), the lowest edge of the square.
        p.arcTo(g17, g17, 10800000, -5400000);
        p.lnTo(f.hc, g10);
        p.arcTo(g17, g17, 5400000, -5400000);
        p.lnTo(g22, g21);
        p.close();
    }

    float g14 = 0, g15 = 0, g16 = 0, g17 = 0, g18 = 0, g19 = 0, g20 = 0, g21 = 0, g22 = 0, g23 = 0, g24 = 0,
          g25 = 0, g26 = 0, g27 = 0;
};

class ActionButtonMovieShape final : public ActionButtonShape {
  public:
    ActionButtonMovieShape(uint32_t id, const kes::DetailLevel* detail)
        : ActionButtonShape(id, detail, kDarkenedIcon) {}

  private:
    // The icon is laid out on a grid of 21600 units to the square's side. g14 to g21 are distances
    // across and g22 to g30 distances down; g31 to g38 and g39 to g47 add the square's left and
    // top to them. With g13 = 240 and g11 = 40, g18 is 189 and g35 is 229.
    void iconGuides(const LayoutFrame& /*f*/) override {
        g14 = g13 * 1455.0f / 21600.0f;
        g15 = g13 * 1905.0f / 21600.0f;
        g16 = g13 * 2325.0f / 21600.0f;
        g17 = g13 * 16155.0f / 21600.0f;
        g18 = g13 * 17010.0f / 21600.0f;
        g19 = g13 * 19335.0f / 21600.0f;
        g20 = g13 * 19725.0f / 21600.0f;
        g21 = g13 * 20595.0f / 21600.0f;
        g22 = g13 * 5280.0f / 21600.0f;
        g23 = g13 * 5730.0f / 21600.0f;
        g24 = g13 * 6630.0f / 21600.0f;
        g25 = g13 * 7492.0f / 21600.0f;
        g26 = g13 * 9067.0f / 21600.0f;
        g27 = g13 * 9555.0f / 21600.0f;
        g28 = g13 * 13342.0f / 21600.0f;
        g29 = g13 * 14580.0f / 21600.0f;
        g30 = g13 * 15592.0f / 21600.0f;
        g31 = g11 + g14;
        g32 = g11 + g15;
        g33 = g11 + g16;
        g34 = g11 + g17;
        g35 = g11 + g18;
        g36 = g11 + g19;
        g37 = g11 + g20;
        g38 = g11 + g21;
        g39 = g9 + g22;
        g40 = g9 + g23;
        g41 = g9 + g24;
        g42 = g9 + g25;
        g43 = g9 + g26;
        g44 = g9 + g27;
        g45 = g9 + g28;
        g46 = g9 + g29;
        g47 = g9 + g30;
        g48 = g9 + g31;
    }

    void icon(PathBuilder& p, const DrawFrame& f) const override { figure0(p, f); }
    void outline(PathBuilder& p, const DrawFrame& /*f*/) const override {
        // Visits the same 19 corners as figure0 from the same start in reverse order, so a corner
        // added to one has to be added to the other or the stroke leaves the fill.
        p.moveTo(g11, g39);
        p.lnTo(g31, g39);
        p.lnTo(g32, g40);
        p.lnTo(g34, g40);
        p.lnTo(g35, g41);
        p.lnTo(g35, g42);
        p.lnTo(g37, g42);
        p.lnTo(g38, g41);
        p.lnTo(g12, g41);
        p.lnTo(g12, g46);
        p.lnTo(g38, g46);
        p.lnTo(g36, g45);
        p.lnTo(g35, g45);
        p.lnTo(g35, g47);
        p.lnTo(g33, g47);
        p.lnTo(g33, g43);
        p.lnTo(g32, g43);
        p.lnTo(g31, g44);
        p.lnTo(g11, g44);
        p.close();
    }

    // The icon spans the full width of the square but not its height: it begins at g39, about 24%
    // down, and ends at g47, about 72% down.
    void figure0(PathBuilder& p, const DrawFrame& /*f*/) const {
        p.moveTo(g11, g39);
        p.lnTo(g11, g44);
        p.lnTo(g31, g44);
        p.lnTo(g32, g43);
        p.lnTo(g33, g43);
        p.lnTo(g33, g47);
        p.lnTo(g35, g47);
        p.lnTo(g35, g45);
        p.lnTo(g36, g45);
        p.lnTo(g38, g46);
        p.lnTo(g12, g46);
        p.lnTo(g12, g41);
        p.lnTo(g38, g41);
        p.lnTo(g37, g42);
        p.lnTo(g35, g42);
        p.lnTo(g35, g41);
        p.lnTo(g34, g40);
        p.lnTo(g32, g40);
        p.lnTo(g31, g39);
        p.close();
    }

    float g14 = 0, g15 = 0, g16 = 0, g17 = 0, g18 = 0, g19 = 0, g20 = 0, g21 = 0, g22 = 0, g23 = 0, g24 = 0,
          g25 = 0, g26 = 0, g27 = 0, g28 = 0, g29 = 0, g30 = 0, g31 = 0, g32 = 0, g33 = 0, g34 = 0, g35 = 0,
          g36 = 0, g37 = 0, g38 = 0, g39 = 0, g40 = 0, g41 = 0, g42 = 0, g43 = 0, g44 = 0, g45 = 0, g46 = 0,
          g47 = 0, g48 = 0;
};

class ActionButtonDocumentShape final : public ActionButtonShape {
  public:
    ActionButtonDocumentShape(uint32_t id, const kes::DetailLevel* detail)
        : ActionButtonShape(id, detail, kTwiceDarkenedIcon) {}

  private:
    void iconGuides(const LayoutFrame& f) override {
        dx1 = f.ss * 9.0f / 32.0f;
        // Narrows the shared square to a page by replacing g11 and g12, and reuses g13 for the
        // size of the fold instead of the side of the square. With ss = 320 the page is 180 wide
        // and 240 high with a fold of 60. The order matters: g14 and g15 need the new values.
        g11 = f.hc - dx1;
        g12 = f.hc + dx1;
        g13 = f.ss * 3.0f / 16.0f;
        g14 = g12 - g13;
        g15 = g9 + g13;
    }

    void icon(PathBuilder& p, const DrawFrame& f) const override { figure0(p, f); }
    void shade(int32_t k, PathBuilder& p, const DrawFrame& /*f*/) const override {
        // Part 0 is the page without the square at its top right corner; part 1 is the folded
        // triangle, the lower left half of that square. The upper right half stays outside the
        // page.
        if (k == 0) {
            p.moveTo(g11, g9);
            p.lnTo(g14, g9);
            p.lnTo(g14, g15);
            p.lnTo(g12, g15);
            p.lnTo(g12, g10);
            p.lnTo(g11, g10);
            p.close();
            return;
        }
        p.moveTo(g14, g9);
        p.lnTo(g14, g15);
        p.lnTo(g12, g15);
        p.close();
    }
    void outline(PathBuilder& p, const DrawFrame& f) const override {
        figure0(p, f);
        // Two open strokes for the inner edges of the fold; its slanted edge already belongs to
        // figure0.
        p.moveTo(g12, g15);
        p.lnTo(g14, g15);
        p.lnTo(g14, g9);
    }

    void figure0(PathBuilder& p, const DrawFrame& /*f*/) const {
        p.moveTo(g11, g9);
        p.lnTo(g14, g9);
        p.lnTo(g12, g15);
        p.lnTo(g12, g10);
        p.lnTo(g11, g10);
        p.close();
    }

    float dx1 = 0, g14 = 0, g15 = 0;
};

class ActionButtonSoundShape final : public ActionButtonShape {
  public:
    ActionButtonSoundShape(uint32_t id, const kes::DetailLevel* detail)
        : ActionButtonShape(id, detail, kDarkenedIcon) {}

  private:
    // The box of the speaker is 5/16 of the square wide and spans 5/16 to 11/16 of its height; the
    // cone opens from there to the full height at 5/8. The waves start at 3/4, an eighth beyond
    // the cone.
    void iconGuides(const LayoutFrame& /*f*/) override {
        g14 = g13 / 8.0f;
        g15 = g13 * 5.0f / 16.0f;
        g16 = g13 * 5.0f / 8.0f;
        g17 = g13 * 11.0f / 16.0f;
        g18 = g13 * 3.0f / 4.0f;
        g19 = g13 * 7.0f / 8.0f;
        g20 = g9 + g14;
        g21 = g9 + g15;
        g22 = g9 + g17;
        g23 = g9 + g19;
        g24 = g11 + g15;
        g25 = g11 + g16;
        g26 = g11 + g18;
    }

    void icon(PathBuilder& p, const DrawFrame& f) const override { figure0(p, f); }
    void outline(PathBuilder& p, const DrawFrame& f) const override {
        p.moveTo(g11, g21);
        p.lnTo(g24, g21);
        p.lnTo(g25, g9);
        p.lnTo(g25, g10);
        p.lnTo(g24, g22);
        p.lnTo(g11, g22);
        p.close();
        // Three separate lines for the waves, which are absent from the icon because open lines
        // have no area to fill. The outer two spread evenly: with g13 = 240 and vc = 160 they go
        // from 115 up to 70 and from 205 down to 250.
        p.moveTo(g26, g21);
        p.lnTo(g12, g20);
        p.moveTo(g26, f.vc);
        p.lnTo(g12, f.vc);
        p.moveTo(g26, g22);
        p.lnTo(g12, g23);
    }

    void figure0(PathBuilder& p, const DrawFrame& /*f*/) const {
        p.moveTo(g11, g21);
        p.lnTo(g11, g22);
        p.lnTo(g24, g22);
        p.lnTo(g25, g10);
        p.lnTo(g25, g9);
        p.lnTo(g24, g21);
        p.close();
    }

    float g14 = 0, g15 = 0, g16 = 0, g17 = 0, g18 = 0, g19 = 0, g20 = 0, g21 = 0, g22 = 0, g23 = 0, g24 = 0,
          g25 = 0, g26 = 0;
};

class ActionButtonHelpShape final : public ActionButtonShape {
  public:
    ActionButtonHelpShape(uint32_t id, const kes::DetailLevel* detail)
        : ActionButtonShape(id, detail, kDarkenedIcon) {}

  private:
    // The question mark is one band 1/7 of the square wide: the hook's radii are 2/7 and 1/7, and
    // the stem lies between 3/7 and 4/7. These have to change together, or the arcs no longer meet
    // the stem.
    void iconGuides(const LayoutFrame& /*f*/) override {
        g14 = g13 / 7.0f;
        g15 = g13 * 3.0f / 14.0f;
        g16 = g13 * 2.0f / 7.0f;
        g19 = g13 * 3.0f / 7.0f;
        g20 = g13 * 4.0f / 7.0f;
        g21 = g13 * 17.0f / 28.0f;
        g23 = g13 * 21.0f / 28.0f;
        g24 = g13 * 11.0f / 14.0f;
        g27 = g9 + g16;
        g29 = g9 + g21;
        g30 = g9 + g23;
        g31 = g9 + g24;
        g33 = g11 + g15;
        g36 = g11 + g19;
        g37 = g11 + g20;
        g41 = g13 / 14.0f;
        g42 = g13 * 3.0f / 28.0f;
    }

    void icon(PathBuilder& p, const DrawFrame& f) const override {
        figure0(p, f);
        figure1(p, f);
    }
    void outline(PathBuilder& p, const DrawFrame& f) const override {
        figure0(p, f);
        figure1(p, f);
    }

    void figure0(PathBuilder& p, const DrawFrame& /*f*/) const {
        p.moveTo(g33, g27);
        // The chain of arcs has no fixed points between, so each starts where the last one ended.
        // With g13 = 210 in a box of 280 by 280, it goes from (80, 95) over the top to (200, 95),
        // in to (170, 140), then down to (155, 162.5), which is exactly (g37, g29), the top of the
        // stem's right side.
        p.arcTo(g16, g16, 10800000, 10800000);
        p.arcTo(g14, g15, 0, 5400000);
        p.arcTo(g41, g42, 16200000, -5400000);
        p.lnTo(g37, g30);
        p.lnTo(g36, g30);
        p.lnTo(g36, g29);
        // The way back up, with the two pairs of radii in the same order but the turns reversed:
        // from (125, 162.5) to (155, 117.5), then (170, 95), then around the inside of the hook to
        // (110, 95). close draws the flat end of the hook to (80, 95).
        p.arcTo(g14, g15, 10800000, 5400000);
        p.arcTo(g41, g42, 5400000, -5400000);
        p.arcTo(g14, g14, 0, -10800000);
        p.close();
    }
    void figure1(PathBuilder& p, const DrawFrame& f) const {
        // The dot begins at its top, 11/14 down the square, and its diameter is 3/14, so it ends
        // exactly on the square's lower edge.
        p.moveTo(f.hc, g31);
        p.arcTo(g42, g42, 16200000, 21600000);
        p.close();
    }

    float g14 = 0, g15 = 0, g16 = 0, g19 = 0, g20 = 0, g21 = 0, g23 = 0, g24 = 0, g27 = 0, g29 = 0, g30 = 0,
          g31 = 0, g33 = 0, g36 = 0, g37 = 0, g41 = 0, g42 = 0;
};
// Without an icon there is nothing to shade or outline apart from the face, so this button skips
// ActionButtonShape and its guides, and one path is both filled and stroked.
class ActionButtonBlankShape final : public PresetShape {
  public:
    ActionButtonBlankShape(uint32_t id, const kes::DetailLevel* detail)
        : PresetShape(id, detail, {}, kPaths) {}

  private:
    static constexpr PathSpec kPaths[] = {{PathFillMode::Norm, true, 0, 0}};

    void buildPath(int32_t /*index*/, PathBuilder& p, const DrawFrame& f) override { box(p, f); }
};

}  // namespace

std::span<const ShapeMaker> actionButtonShapes() {
    // Static storage keeps the returned span valid after the call. Each number selects the class
    // created for it, so a new button needs an unused number and its own entry here.
    static constexpr ShapeMaker kMakers[] = {
        {928, &makeShape<ActionButtonBackPreviousShape>}, {929, &makeShape<ActionButtonForwardNextShape>},
        {930, &makeShape<ActionButtonBeginningShape>},    {931, &makeShape<ActionButtonEndShape>},
        {932, &makeShape<ActionButtonHomeShape>},         {933, &makeShape<ActionButtonInformationShape>},
        {934, &makeShape<ActionButtonReturnShape>},       {935, &makeShape<ActionButtonMovieShape>},
        {936, &makeShape<ActionButtonDocumentShape>},     {937, &makeShape<ActionButtonSoundShape>},
        {938, &makeShape<ActionButtonHelpShape>},         {939, &makeShape<ActionButtonBlankShape>},
    };
    return kMakers;
}

}  // namespace smartarttovect
