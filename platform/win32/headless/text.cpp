// Fonts and text. Every face name is answered by one of the Liberation families, chosen by name,
// pitch and family, so that text measures and looks the same on every machine; FreeType draws
// the glyphs, fontconfig finds the files.

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H
#include FT_OUTLINE_H

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <map>
#include <numbers>
#include <string>
#include <unordered_map>

#include "dc.h"
#include "metafile_recorder.h"
#include "paths.h"
#include "raster.h"
#include "saturate.h"

using namespace headless;

namespace {

enum class Family { Sans, Serif, Mono, Narrow };

const char* familyName(Family f) {
    switch (f) {
        case Family::Serif:
            return "Liberation Serif";
        case Family::Mono:
            return "Liberation Mono";
        case Family::Narrow:
            return "Liberation Sans Narrow";
        default:
            return "Liberation Sans";
    }
}

std::string lowerAscii(const WCHAR* face) {
    std::string s;
    for (int i = 0; i < LF_FACESIZE && face[i]; ++i) {
        const WCHAR c = face[i];
        s += c < 128 ? char(c >= 'A' && c <= 'Z' ? c + 32 : c) : '?';
    }
    return s;
}

Family familyFor(const LOGFONTW& log) {
    const std::string face = lowerAscii(log.lfFaceName);
    struct Known {
        const char* name;
        Family family;
    };
    static const Known known[] = {
        {"arial narrow", Family::Narrow},    {"liberation sans narrow", Family::Narrow},
        {"times new roman", Family::Serif},  {"times", Family::Serif},
        {"georgia", Family::Serif},          {"cambria", Family::Serif},
        {"garamond", Family::Serif},         {"book antiqua", Family::Serif},
        {"liberation serif", Family::Serif}, {"serif", Family::Serif},
        {"courier new", Family::Mono},       {"courier", Family::Mono},
        {"consolas", Family::Mono},          {"lucida console", Family::Mono},
        {"liberation mono", Family::Mono},   {"monospace", Family::Mono},
        {"fixedsys", Family::Mono},
    };
    for (const Known& k : known)
        if (face == k.name) return k.family;
    if (!face.empty()) return Family::Sans;
    if ((log.lfPitchAndFamily & 3) == FIXED_PITCH || (log.lfPitchAndFamily & 0xF0) == FF_MODERN)
        return Family::Mono;
    if ((log.lfPitchAndFamily & 0xF0) == FF_ROMAN) return Family::Serif;
    return Family::Sans;
}

/// One FreeType library and the faces opened from it, kept for the life of the process.
class Faces {
  public:
    Faces() {
        if (FT_Init_FreeType(&library_)) library_ = nullptr;
    }
    ~Faces() {
        for (auto& [key, face] : faces_)
            if (face) FT_Done_Face(face);
        if (library_) FT_Done_FreeType(library_);
        // fontconfig keeps its configuration until told to let it go.
        FcFini();
    }
    Faces(const Faces&) = delete;
    Faces& operator=(const Faces&) = delete;

    FT_Face get(Family family, bool bold, bool italic) {
        const int key = int(family) * 4 + (bold ? 2 : 0) + (italic ? 1 : 0);
        auto it = faces_.find(key);
        if (it != faces_.end()) return it->second;
        FT_Face face = open(family, bold, italic);
        // Without the styled file, the regular one of the family; without that, the sans.
        if (!face && (bold || italic)) face = get(family, false, false);
        if (!face && family != Family::Sans) face = get(Family::Sans, bold, italic);
        faces_[key] = face;
        return face;
    }

  private:
    FT_Face open(Family family, bool bold, bool italic) {
        if (!library_) return nullptr;
        FcPattern* pattern = FcPatternCreate();
        FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(familyName(family)));
        FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
        FcPatternAddInteger(pattern, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
        FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result;
        FcPattern* match = FcFontMatch(nullptr, pattern, &result);
        FcPatternDestroy(pattern);
        FT_Face face = nullptr;
        if (match) {
            FcChar8* file = nullptr;
            FcChar8* found = nullptr;
            int weight = 0, slant = 0;
            // Only the family asked for will do: anything else would make pictures differ
            // between machines.
            if (FcPatternGetString(match, FC_FAMILY, 0, &found) == FcResultMatch &&
                std::strcmp(reinterpret_cast<const char*>(found), familyName(family)) == 0 &&
                FcPatternGetInteger(match, FC_WEIGHT, 0, &weight) == FcResultMatch &&
                FcPatternGetInteger(match, FC_SLANT, 0, &slant) == FcResultMatch &&
                (weight >= FC_WEIGHT_BOLD) == bold && (slant != FC_SLANT_ROMAN) == italic &&
                FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
                if (FT_New_Face(library_, reinterpret_cast<const char*>(file), 0, &face)) face = nullptr;
            }
            FcPatternDestroy(match);
        }
        return face;
    }

    FT_Library library_ = nullptr;
    std::map<int, FT_Face> faces_;
};

Faces& faces() {
    static Faces instance;
    return instance;
}

/// A font realised for one context: face, pixel size, metrics in device pixels and the
/// direction of its baseline.
struct Realised {
    FT_Face face = nullptr;
    int ppem = 16;
    double xScale = 1;  // from a requested average width
    int ascent = 0;
    int descent = 0;
    int internalLeading = 0;
    int externalLeading = 0;
    int averageWidth = 0;
    int maxWidth = 0;
    double angle = 0;  // escapement in radians, counterclockwise on the device
    /// How the world turns, shears and stretches the glyphs: a matrix on y-up coordinates,
    /// {xx, xy, yx, yy}, that keeps a glyph's height; the identity without a world transform.
    std::array<double, 4> shape{1, 0, 0, 1};
    /// How far the world stretches text across its baseline; text sizes are measured across it.
    double worldHeight = 1;
    bool underline = false;
    bool strikeOut = false;
    bool antialias = true;
    LOGFONTW log{};
    Family family = Family::Sans;
};

/// The largest character size we draw, in pixels.
constexpr int kMaxPixelSize = 4096;

/// How far the world stretches text across its baseline: the height of the parallelogram that
/// it makes of a unit square standing on the baseline. The stretch along the baseline is in the
/// glyphs' matrix.
double worldHeightOf(const XFORM& w) {
    const double along = std::hypot(double(w.eM11), double(w.eM12));
    const double area = std::fabs(double(w.eM11) * w.eM22 - double(w.eM12) * w.eM21);
    return along > 0 ? area / along : 0;
}

Realised realise(const Dc& dc) {
    Realised r;
    if (dc.state.fontObject) r.log = dc.state.fontObject->log;
    const LOGFONTW& log = r.log;
    r.family = familyFor(log);
    r.face = faces().get(r.family, log.lfWeight >= FW_SEMIBOLD, log.lfItalic != 0);
    r.underline = log.lfUnderline != 0;
    r.strikeOut = log.lfStrikeOut != 0;
    // Glyphs are drawn in whole pixels, as the system does without font smoothing, unless
    // smoothing is asked for.
    r.antialias = log.lfQuality == ANTIALIASED_QUALITY;
    r.angle = double(log.lfEscapement % 3600) * std::numbers::pi / 1800.0;
    const XFORM& w = dc.state.mapping.world;
    r.worldHeight = worldHeightOf(w);
    if (r.worldHeight > 0) {
        // Glyphs take the whole world: turned, sheared, stretched and mirrored with it.
        r.shape = {w.eM11 / r.worldHeight, -w.eM21 / r.worldHeight, -w.eM12 / r.worldHeight,
                   w.eM22 / r.worldHeight};
        // A world that barely stretches the glyphs leaves them upright and hinted.
        constexpr double kUnseen = 1.0 / 64;
        if (std::fabs(r.shape[0] - 1) < kUnseen && std::fabs(r.shape[1]) < kUnseen &&
            std::fabs(r.shape[2]) < kUnseen && std::fabs(r.shape[3] - 1) < kUnseen)
            r.shape = {1, 0, 0, 1};
    } else {
        r.worldHeight = 1;
    }
    if (!r.face) return r;
    const TT_OS2* os2 = static_cast<TT_OS2*>(FT_Get_Sfnt_Table(r.face, FT_SFNT_OS2));
    const TT_HoriHeader* hhea = static_cast<TT_HoriHeader*>(FT_Get_Sfnt_Table(r.face, FT_SFNT_HHEA));
    const double upem = r.face->units_per_EM ? r.face->units_per_EM : 2048;
    const double winAscent = os2 ? os2->usWinAscent : r.face->ascender;
    const double winDescent = os2 ? os2->usWinDescent : -r.face->descender;
    // A negative height asks for the character height, a positive one for the cell height.
    const double requested = std::fabs(log.lfHeight * dc.state.mapping.scaleY()) * r.worldHeight;
    double em = 0;
    if (log.lfHeight < 0)
        em = requested;
    else if (log.lfHeight > 0)
        em = requested * upem / (winAscent + winDescent);
    else
        em = 16 * upem / (winAscent + winDescent);
    r.ppem = std::clamp(int(std::lround(em)), 1, kMaxPixelSize);
    const double scale = r.ppem / upem;
    r.ascent = int(std::lround(winAscent * scale));
    r.descent = int(std::lround(winDescent * scale));
    r.internalLeading = std::max(0, int(std::lround((winAscent + winDescent - upem) * scale)));
    if (hhea) {
        const double gap = hhea->Line_Gap - ((winAscent + winDescent) - (hhea->Ascender - hhea->Descender));
        r.externalLeading = std::max(0, int(std::lround(gap * scale)));
    }
    r.averageWidth = std::max(1, int(std::lround((os2 ? os2->xAvgCharWidth : upem / 2) * scale)));
    r.maxWidth = int(std::lround(double(r.face->bbox.xMax - r.face->bbox.xMin) * scale));
    if (log.lfWidth > 0) {
        const double width = std::fabs(log.lfWidth * dc.state.mapping.scaleX()) * r.worldHeight;
        r.xScale = std::clamp(width / r.averageWidth, 0.01, 100.0);
        r.averageWidth = std::max(1, int(std::lround(r.averageWidth * r.xScale)));
        r.maxWidth = int(std::lround(r.maxWidth * r.xScale));
    }
    FT_Set_Pixel_Sizes(r.face, FT_UInt(std::max(1, int(std::lround(r.ppem * r.xScale)))), FT_UInt(r.ppem));
    return r;
}

/// Marks a value of a run that names a glyph of the face by its index rather than a character.
constexpr char32_t kGlyphIndex = 0x80000000;

/// Loads a run's character, or the glyph it names by index, into the face's slot.
FT_Error loadGlyph(FT_Face face, char32_t c, FT_Int32 flags) {
    return (c & kGlyphIndex) ? FT_Load_Glyph(face, FT_UInt(c & ~kGlyphIndex), flags)
                             : FT_Load_Char(face, c, flags);
}

/// Advances already measured, by face, size and character; text is measured far more often than
/// it is drawn.
struct AdvanceKey {
    FT_Face face;
    int ppem;
    int widthPpem;
    char32_t character;
    bool operator==(const AdvanceKey&) const = default;
};

struct AdvanceHash {
    size_t operator()(const AdvanceKey& k) const {
        return std::hash<const void*>()(k.face) ^ (size_t(k.ppem) << 1) ^ (size_t(k.widthPpem) << 17) ^
               (size_t(k.character) << 33);
    }
};

/// Advance of one character in whole device pixels, as hinted at this size.
int advanceOf(const Realised& r, char32_t c) {
    if (!r.face) return r.averageWidth;
    static std::unordered_map<AdvanceKey, int, AdvanceHash> cache;
    const AdvanceKey key{r.face, r.ppem, int(std::lround(r.ppem * r.xScale)), c};
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    FT_Set_Transform(r.face, nullptr, nullptr);
    const int advance = loadGlyph(r.face, c, FT_LOAD_DEFAULT) ? 0 : int((r.face->glyph->advance.x + 32) >> 6);
    // A bounded cache: past its size it starts again.
    if (cache.size() >= (1U << 16)) cache.clear();
    cache.emplace(key, advance);
    return advance;
}

std::vector<int> advances(const Dc& dc, const Realised& r, const std::vector<char32_t>& text) {
    std::vector<int> out;
    out.reserve(text.size());
    const int extra = int(std::lround(dc.state.mapping.scaleX() * dc.state.charExtra));
    // SetTextJustification's extra pixels go to the spaces, the first ones taking what does not
    // divide evenly.
    const int breaks = dc.state.justifyBreaks;
    const int justify =
        breaks > 0 ? int(std::lround(std::fabs(dc.state.mapping.scaleX()) * dc.state.justifyExtra)) : 0;
    int spaces = 0;
    for (char32_t c : text) {
        int advance = advanceOf(r, c) + extra;
        if (c == U' ' && justify != 0 && spaces < breaks) {
            advance += justify / breaks + (spaces < justify % breaks ? 1 : 0);
            ++spaces;
        }
        out.push_back(advance);
    }
    return out;
}

/// Device pixels to logical units along x or y.
/// Measured text lengths are in pixels of the glyphs' own size, which the world's height sets.
LONG toLogical(const Dc& dc, double v, double scale) {
    const double height = worldHeightOf(dc.state.mapping.world);
    return LONG(std::lround(v / std::fabs(scale * (height > 0 ? height : 1))));
}
LONG toLogicalX(const Dc& dc, double v) { return toLogical(dc, v, dc.state.mapping.scaleX()); }
LONG toLogicalY(const Dc& dc, double v) { return toLogical(dc, v, dc.state.mapping.scaleY()); }

void blendPixel(Surface& s, int x, int y, COLORREF colour, int alpha) {
    if (alpha <= 0) return;
    if (s.indexed() || alpha >= 255) {
        if (alpha >= 128) s.setRaw(x, y, s.rawFor(colour));
        return;
    }
    const COLORREF d = s.colour(x, y);
    auto mix = [alpha](int a, int b) { return BYTE((a * (255 - alpha) + b * alpha + 127) / 255); };
    s.setRaw(x, y,
             s.rawFor(RGB(mix(GetRValue(d), GetRValue(colour)), mix(GetGValue(d), GetGValue(colour)),
                          mix(GetBValue(d), GetBValue(colour)))));
}

struct Vec {
    double x, y;
};

/// The most a world may stretch or squash glyphs, so that their matrix stays in range.
constexpr double kMostStretch = 1024;

/// Where text runs on the device: a pixel along the baseline and a pixel downwards across it,
/// how far the glyphs' advances stretch along it, and the matrix that turns each glyph (y
/// upwards, {xx, xy, yx, yy}).
struct Baseline {
    Vec along;
    Vec down;
    double stretch;
    std::array<double, 4> glyph;
};

Baseline baselineOf(const Realised& r) {
    const double c = std::cos(r.angle), s = std::sin(r.angle);
    const auto& m = r.shape;
    // The escapement turns the glyph first, then the world takes it.
    const std::array<double, 4> g{m[0] * c + m[1] * s, -m[0] * s + m[1] * c, m[2] * c + m[3] * s,
                                  -m[2] * s + m[3] * c};
    const double length = std::hypot(g[0], g[2]);
    const double stretch = std::min(length, kMostStretch);
    std::array<double, 4> glyph = g;
    for (double& v : glyph) v = std::clamp(v, -kMostStretch, kMostStretch);
    return Baseline{Vec{g[0] / length, -g[2] / length}, Vec{-glyph[1], glyph[3]}, stretch, glyph};
}

/// Fills a rectangle laid along the baseline: from `start` along `along` for `length`, and
/// from `top` to `bottom` pixels across it (negative is above the baseline).
void fillAlong(Dc& dc, const RECT& area, Vec start, const Baseline& line, double length, double top,
               double bottom, COLORREF colour) {
    const Vec along = line.along, down = line.down;
    auto corner = [&](double a, double d) {
        return DPoint{start.x + along.x * a + down.x * d, start.y + along.y * a + down.y * d};
    };
    const Ring ring{corner(0, top), corner(length, top), corner(length, bottom), corner(0, bottom)};
    double l = HUGE_VAL, t = HUGE_VAL, r = -HUGE_VAL, b = -HUGE_VAL;
    for (const DPoint& p : ring) {
        l = std::min(l, p.x);
        t = std::min(t, p.y);
        r = std::max(r, p.x);
        b = std::max(b, p.y);
    }
    Coverage c = Coverage::over(area, l, t, r + 1, b + 1);
    fillRings(c, {ring}, ALTERNATE);
    Paint paint;
    paint.colour = colour;
    paintCoverage(dc, c, paint, R2_COPYPEN);
}

/// Blends a rendered glyph, its top left corner at a device pixel, in a colour where it is visible.
void blendGlyph(Surface& s, const FT_Bitmap& bm, int left, int top, const PixelSet& visible, const RECT& area,
                COLORREF colour) {
    for (unsigned row = 0; row < bm.rows; ++row) {
        const int y = top + int(row);
        if (y < area.top || y >= area.bottom) continue;
        const unsigned char* line = bm.buffer + ptrdiff_t(row) * bm.pitch;
        for (unsigned col = 0; col < bm.width; ++col) {
            const int x = left + int(col);
            if (x < area.left || x >= area.right || !visible.contains(x, y)) continue;
            const int alpha = bm.pixel_mode == FT_PIXEL_MODE_MONO
                                  ? ((line[col >> 3] >> (7 - (col & 7))) & 1) * 255
                                  : line[col];
            blendPixel(s, x, y, colour, alpha);
        }
    }
}

/// Draws text with its baseline starting at a device point, clipped to the context and, when
/// given, to a device rectangle.
/// The outline of a loaded glyph as path points in device units, its origin at (x, y).
struct GlyphOutline {
    double x, y;
    std::vector<DPoint> points;
    std::vector<BYTE> kinds;
    DPoint at(const FT_Vector* v) const { return DPoint{x + v->x / 64.0, y - v->y / 64.0}; }
};

void addGlyphOutline(FT_Outline& outline, GlyphOutline& out) {
    FT_Outline_Funcs funcs{};
    funcs.move_to = [](const FT_Vector* to, void* user) {
        auto& o = *static_cast<GlyphOutline*>(user);
        // Each contour closes where it began.
        if (!o.kinds.empty()) o.kinds.back() |= PT_CLOSEFIGURE;
        o.points.push_back(o.at(to));
        o.kinds.push_back(PT_MOVETO);
        return 0;
    };
    funcs.line_to = [](const FT_Vector* to, void* user) {
        auto& o = *static_cast<GlyphOutline*>(user);
        o.points.push_back(o.at(to));
        o.kinds.push_back(PT_LINETO);
        return 0;
    };
    funcs.conic_to = [](const FT_Vector* control, const FT_Vector* to, void* user) {
        // A quadratic curve is the cubic whose controls lie two thirds of the way to its own.
        auto& o = *static_cast<GlyphOutline*>(user);
        const DPoint from = o.points.back(), c = o.at(control), end = o.at(to);
        o.points.push_back(DPoint{from.x + (c.x - from.x) * 2 / 3, from.y + (c.y - from.y) * 2 / 3});
        o.points.push_back(DPoint{end.x + (c.x - end.x) * 2 / 3, end.y + (c.y - end.y) * 2 / 3});
        o.points.push_back(end);
        o.kinds.insert(o.kinds.end(), 3, PT_BEZIERTO);
        return 0;
    };
    funcs.cubic_to = [](const FT_Vector* c1, const FT_Vector* c2, const FT_Vector* to, void* user) {
        auto& o = *static_cast<GlyphOutline*>(user);
        for (const FT_Vector* v : {c1, c2, to}) o.points.push_back(o.at(v));
        o.kinds.insert(o.kinds.end(), 3, PT_BEZIERTO);
        return 0;
    };
    const size_t first = out.kinds.size();
    FT_Outline_Decompose(&outline, &funcs, &out);
    if (out.kinds.size() > first) out.kinds.back() |= PT_CLOSEFIGURE;
}

/// Text drawn while a path is built adds its glyphs' outlines to the path, placed and turned as
/// they would be drawn; the background and decorations add nothing.
void addRunToPath(Dc& dc, const Realised& r, Vec origin, const std::vector<char32_t>& text,
                  const std::vector<int>& steps) {
    if (!r.face) return;
    const Baseline line = baselineOf(r);
    FT_Matrix matrix;
    matrix.xx = FT_Fixed(roundToLong(line.glyph[0] * 65536));
    matrix.xy = FT_Fixed(roundToLong(line.glyph[1] * 65536));
    matrix.yx = FT_Fixed(roundToLong(line.glyph[2] * 65536));
    matrix.yy = FT_Fixed(roundToLong(line.glyph[3] * 65536));
    double travelled = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        GlyphOutline glyph{origin.x + line.along.x * travelled, origin.y + line.along.y * travelled, {}, {}};
        travelled += steps[i];
        FT_Set_Transform(r.face, &matrix, nullptr);
        if (loadGlyph(r.face, text[i], FT_LOAD_NO_BITMAP | FT_LOAD_NO_HINTING) ||
            r.face->glyph->format != FT_GLYPH_FORMAT_OUTLINE)
            continue;
        addGlyphOutline(r.face->glyph->outline, glyph);
        pathDevicePoints(dc, glyph.points, glyph.kinds);
    }
    FT_Set_Transform(r.face, nullptr, nullptr);
}

void drawRun(Dc& dc, const Realised& r, Vec origin, const std::vector<char32_t>& text,
             const std::vector<int>& steps, const RECT* clipRect) {
    if (buildingPath(dc)) return addRunToPath(dc, r, origin, text, steps);
    Surface* s = dc.surface();
    if (!s) return;
    PixelSet visible = dc.drawable();
    if (clipRect) visible = visible.intersect(PixelSet(*clipRect));
    if (visible.empty()) return;
    const RECT area = visible.box();
    const Baseline line = baselineOf(r);
    const Vec along = line.along;
    double total = 0;
    for (int step : steps) total += step;
    if (dc.state.bkMode == OPAQUE)
        fillAlong(dc, area, origin, line, total, -r.ascent, r.descent, dc.state.bkColour);
    const COLORREF colour = deviceColour(dc, dc.state.textColour);
    if (r.face) {
        FT_Matrix matrix;
        matrix.xx = FT_Fixed(roundToLong(line.glyph[0] * 65536));
        matrix.xy = FT_Fixed(roundToLong(line.glyph[1] * 65536));
        matrix.yx = FT_Fixed(roundToLong(line.glyph[2] * 65536));
        matrix.yy = FT_Fixed(roundToLong(line.glyph[3] * 65536));
        const bool plain = line.glyph == std::array<double, 4>{1, 0, 0, 1};
        double travelled = 0;
        const FT_Int32 flags = FT_LOAD_RENDER | (r.antialias ? FT_LOAD_TARGET_NORMAL : FT_LOAD_TARGET_MONO);
        for (size_t i = 0; i < text.size(); ++i) {
            const double px = origin.x + along.x * travelled, py = origin.y + along.y * travelled;
            travelled += steps[i];
            // Glyphs wholly outside the visible box are skipped, and far ones are not even loaded.
            const double reach = r.ppem * 2.0 + std::abs(steps[i]);
            if (px + reach < area.left || px - reach > area.right || py + reach < area.top ||
                py - reach > area.bottom)
                continue;
            const double fx = std::floor(px), fy = std::floor(py);
            FT_Vector delta{FT_Pos(std::lround((px - fx) * 64)), FT_Pos(-std::lround((py - fy) * 64))};
            FT_Set_Transform(r.face, plain ? nullptr : &matrix, &delta);
            if (loadGlyph(r.face, text[i], flags)) continue;
            const FT_GlyphSlot g = r.face->glyph;
            blendGlyph(*s, g->bitmap, int(fx) + g->bitmap_left, int(fy) - g->bitmap_top, visible, area,
                       colour);
        }
        FT_Set_Transform(r.face, nullptr, nullptr);
    }
    // Decorations are as thick as a twentieth of the size, at least one pixel.
    const double thickness = std::max(1.0, std::round(r.ppem / 20.0));
    if (r.underline)
        fillAlong(dc, area, origin, line, total, r.descent / 2.0, r.descent / 2.0 + thickness, colour);
    if (r.strikeOut) {
        const double middle = -std::round(r.ppem * 0.3);
        fillAlong(dc, area, origin, line, total, middle, middle + thickness, colour);
    }
}

BOOL textOut(HDC hdc, int x, int y, UINT options, const RECT* rect, const std::vector<char32_t>& text,
             const INT* dx) {
    auto dc = findDc(hdc);
    if (!dc) return FALSE;
    const Realised r = realise(*dc);
    const Baseline line = baselineOf(r);
    std::vector<int> steps = advances(*dc, r, text);
    if (dx) {
        // Given advances are placed in the world from their running sums, so that rounding never
        // drifts along a line, and each is then taken to the device on its own.
        const XFORM& w = dc->state.mapping.world;
        const double world = std::hypot(double(w.eM11), double(w.eM12));
        double sum = 0;
        long placed = 0;
        for (size_t i = 0; i < steps.size(); ++i) {
            sum += dx[i] * world;
            const long next = roundToLong(sum);
            steps[i] = int(std::lround(double(next - placed) * dc->state.mapping.scaleX()));
            placed = next;
        }
    } else if (line.stretch != 1) {
        // Measured advances are as wide as the world stretches the glyphs.
        double sum = 0;
        long placed = 0;
        for (int& step : steps) {
            sum += step * line.stretch;
            const long next = roundToLong(sum);
            step = int(next - placed);
            placed = next;
        }
    }
    const UINT align = dc->state.textAlign;
    POINT reference{x, y};
    if (align & TA_UPDATECP) reference = dc->state.position;
    const POINT d = dc->state.mapping.toDevice(reference);
    double total = 0;
    for (int step : steps) total += step;
    const Vec along = line.along, down = line.down;
    Vec origin{double(d.x), double(d.y)};
    // From the reference point to the start of the baseline.
    double shiftAlong = 0;
    if ((align & TA_CENTER) == TA_CENTER)
        shiftAlong = -total / 2;
    else if (align & TA_RIGHT)
        shiftAlong = -total;
    double shiftDown = 0;
    if ((align & TA_BASELINE) == TA_BASELINE)
        shiftDown = 0;
    else if (align & TA_BOTTOM)
        shiftDown = -r.descent;
    else
        shiftDown = r.ascent;
    origin.x += along.x * shiftAlong + down.x * shiftDown;
    origin.y += along.y * shiftAlong + down.y * shiftDown;

    RECT deviceRect{};
    if (rect) {
        const POINT a = dc->state.mapping.toDevice(POINT{rect->left, rect->top});
        const POINT b = dc->state.mapping.toDevice(POINT{rect->right, rect->bottom});
        deviceRect = RECT{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
        if (options & ETO_OPAQUE) {
            Coverage c = Coverage::over(dc->drawable().box(), deviceRect.left, deviceRect.top,
                                        deviceRect.right, deviceRect.bottom);
            std::fill(c.cells.begin(), c.cells.end(), uint8_t{1});
            Paint paint;
            paint.colour = dc->state.bkColour;
            paintCoverage(*dc, c, paint, R2_COPYPEN);
        }
    }
    drawRun(*dc, r, origin, text, steps, rect && (options & ETO_CLIPPED) ? &deviceRect : nullptr);
    if (align & TA_UPDATECP) {
        // The current position moves to the end of the text (or stays, for centred text).
        const double move = (align & TA_CENTER) == TA_CENTER ? 0 : (align & TA_RIGHT) ? -total : total;
        const POINT end = dc->state.mapping.toLogical(
            POINT{LONG(std::lround(d.x + along.x * move)), LONG(std::lround(d.y + along.y * move))});
        dc->state.position = end;
    }
    return TRUE;
}

std::vector<char32_t> narrowText(LPCSTR text, int count) {
    std::vector<char32_t> out;
    for (int i = 0; i < count; ++i) out.push_back(char32_t(static_cast<unsigned char>(text[i])));
    return out;
}

/// The longest text we lay out in one call; longer runs are cut there.
constexpr int kMaxRun = 1 << 20;

BOOL extent(HDC hdc, const std::vector<char32_t>& text, LPSIZE size) {
    auto dc = findDc(hdc);
    if (!dc || !size) return FALSE;
    const Realised r = realise(*dc);
    double total = 0;
    for (int step : advances(*dc, r, text)) total += step;
    size->cx = toLogicalX(*dc, total);
    // An empty text has no height either, as the system answers.
    size->cy = text.empty() ? 0 : toLogicalY(*dc, r.ascent + r.descent);
    return TRUE;
}

template <typename Metrics>
BOOL metrics(HDC hdc, Metrics* out) {
    auto dc = findDc(hdc);
    if (!dc || !out) return FALSE;
    const Realised r = realise(*dc);
    std::memset(out, 0, sizeof *out);
    out->tmAscent = toLogicalY(*dc, r.ascent);
    out->tmDescent = toLogicalY(*dc, r.descent);
    out->tmHeight = out->tmAscent + out->tmDescent;
    out->tmInternalLeading = toLogicalY(*dc, r.internalLeading);
    out->tmExternalLeading = toLogicalY(*dc, r.externalLeading);
    out->tmAveCharWidth = toLogicalX(*dc, r.averageWidth);
    out->tmMaxCharWidth = toLogicalX(*dc, r.maxWidth);
    out->tmWeight = r.log.lfWeight ? r.log.lfWeight : FW_NORMAL;
    out->tmDigitizedAspectX = 96;
    out->tmDigitizedAspectY = 96;
    out->tmFirstChar = 32;
    out->tmLastChar = 255;
    out->tmDefaultChar = 31;
    out->tmBreakChar = 32;
    out->tmItalic = r.log.lfItalic ? 255 : 0;
    out->tmUnderlined = r.underline ? 255 : 0;
    out->tmStruckOut = r.strikeOut ? 255 : 0;
    const bool fixed = r.family == Family::Mono;
    // The pitch bit is set for a variable-pitch font, as the system does.
    out->tmPitchAndFamily = BYTE((fixed ? 0 : TMPF_FIXED_PITCH) | TMPF_VECTOR | TMPF_TRUETYPE |
                                 (fixed                       ? FF_MODERN
                                  : r.family == Family::Serif ? FF_ROMAN
                                                              : FF_SWISS));
    out->tmCharSet = r.log.lfCharSet;
    return TRUE;
}

HFONT addFont(const LOGFONTW& log) {
    auto f = std::make_shared<Font>();
    f->log = log;
    f->log.lfFaceName[LF_FACESIZE - 1] = 0;
    return static_cast<HFONT>(addObject(std::move(f)));
}

LOGFONTW wideLog(const LOGFONTA& a) {
    LOGFONTW w{};
    std::memcpy(&w, &a, offsetof(LOGFONTA, lfFaceName));
    for (int i = 0; i < LF_FACESIZE; ++i)
        w.lfFaceName[i] = WCHAR(static_cast<unsigned char>(a.lfFaceName[i]));
    w.lfFaceName[LF_FACESIZE - 1] = 0;
    return w;
}

LOGFONTW logFont(int height, int width, int escapement, int orientation, int weight, DWORD italic,
                 DWORD underline, DWORD strikeOut, DWORD charSet, DWORD outPrecision, DWORD clipPrecision,
                 DWORD quality, DWORD pitchAndFamily) {
    LOGFONTW log{};
    log.lfHeight = height;
    log.lfWidth = width;
    log.lfEscapement = escapement;
    log.lfOrientation = orientation;
    log.lfWeight = weight;
    log.lfItalic = BYTE(italic != 0);
    log.lfUnderline = BYTE(underline != 0);
    log.lfStrikeOut = BYTE(strikeOut != 0);
    log.lfCharSet = BYTE(charSet);
    log.lfOutPrecision = BYTE(outPrecision);
    log.lfClipPrecision = BYTE(clipPrecision);
    log.lfQuality = BYTE(quality);
    log.lfPitchAndFamily = BYTE(pitchAndFamily);
    return log;
}

}  // namespace

extern "C" {

HFONT WINAPI CreateFontIndirectW(const LOGFONTW* font) { return font ? addFont(*font) : nullptr; }

HFONT WINAPI CreateFontIndirectA(const LOGFONTA* font) { return font ? addFont(wideLog(*font)) : nullptr; }

HFONT WINAPI CreateFontW(int height, int width, int escapement, int orientation, int weight, DWORD italic,
                         DWORD underline, DWORD strikeOut, DWORD charSet, DWORD outPrecision,
                         DWORD clipPrecision, DWORD quality, DWORD pitchAndFamily, LPCWSTR face) {
    LOGFONTW log = logFont(height, width, escapement, orientation, weight, italic, underline, strikeOut,
                           charSet, outPrecision, clipPrecision, quality, pitchAndFamily);
    for (int i = 0; face && i < LF_FACESIZE - 1 && face[i]; ++i) log.lfFaceName[i] = face[i];
    return addFont(log);
}

HFONT WINAPI CreateFontA(int height, int width, int escapement, int orientation, int weight, DWORD italic,
                         DWORD underline, DWORD strikeOut, DWORD charSet, DWORD outPrecision,
                         DWORD clipPrecision, DWORD quality, DWORD pitchAndFamily, LPCSTR face) {
    LOGFONTW log = logFont(height, width, escapement, orientation, weight, italic, underline, strikeOut,
                           charSet, outPrecision, clipPrecision, quality, pitchAndFamily);
    for (int i = 0; face && i < LF_FACESIZE - 1 && face[i]; ++i)
        log.lfFaceName[i] = WCHAR(static_cast<unsigned char>(face[i]));
    return addFont(log);
}

BOOL WINAPI TextOutW(HDC hdc, int x, int y, LPCWSTR text, int count) {
    if (count < 0 || (count > 0 && !text)) return FALSE;
    if (auto* m = meta::recorderOf(hdc))
        m->text(x, y, 0, nullptr, text, UINT(std::min(count, kMaxRun)), nullptr);
    return textOut(hdc, x, y, 0, nullptr, codePoints(text, size_t(std::min(count, kMaxRun))), nullptr);
}

BOOL WINAPI TextOutA(HDC hdc, int x, int y, LPCSTR text, int count) {
    if (count < 0 || (count > 0 && !text)) return FALSE;
    if (auto* m = meta::recorderOf(hdc)) {
        const std::vector<char32_t> points = narrowText(text, std::min(count, kMaxRun));
        const std::u16string wide(points.begin(), points.end());
        m->text(x, y, 0, nullptr, wide.data(), UINT(wide.size()), nullptr);
    }
    return textOut(hdc, x, y, 0, nullptr, narrowText(text, std::min(count, kMaxRun)), nullptr);
}

BOOL WINAPI ExtTextOutW(HDC hdc, int x, int y, UINT options, const RECT* rect, LPCWSTR text, UINT count,
                        const INT* dx) {
    if (count > 0 && !text) return FALSE;
    if (auto* m = meta::recorderOf(hdc))
        m->text(x, y, options, rect, text, std::min<UINT>(count, kMaxRun), dx);
    // Advances given per character follow UTF-16 units; a surrogate pair takes its first. Glyph
    // indices are 16-bit units each.
    const bool glyphs = (options & ETO_GLYPH_INDEX) != 0;
    std::vector<char32_t> points;
    if (glyphs)
        for (size_t i = 0; i < std::min<size_t>(count, kMaxRun); ++i)
            points.push_back(kGlyphIndex | char32_t(text[i]));
    else
        points = codePoints(text, std::min<size_t>(count, kMaxRun));
    std::vector<INT> steps;
    if (dx && glyphs) {
        steps.assign(dx, dx + points.size());
    } else if (dx) {
        for (UINT i = 0; i < count && steps.size() < points.size(); ++i) {
            steps.push_back(dx[i]);
            if (text[i] >= 0xD800 && text[i] < 0xDC00 && i + 1 < count) ++i;
        }
    }
    return textOut(hdc, x, y, options, rect, points, dx ? steps.data() : nullptr);
}

BOOL WINAPI ExtTextOutA(HDC hdc, int x, int y, UINT options, const RECT* rect, LPCSTR text, UINT count,
                        const INT* dx) {
    if (count > 0 && !text) return FALSE;
    if (auto* m = meta::recorderOf(hdc)) {
        const std::vector<char32_t> points = narrowText(text, int(std::min<UINT>(count, kMaxRun)));
        const std::u16string wide(points.begin(), points.end());
        m->text(x, y, options, rect, wide.data(), UINT(wide.size()), dx);
    }
    return textOut(hdc, x, y, options, rect, narrowText(text, int(std::min<UINT>(count, kMaxRun))), dx);
}

BOOL WINAPI GetTextExtentPoint32W(HDC hdc, LPCWSTR text, int count, LPSIZE size) {
    if (count < 0 || (count > 0 && !text)) return FALSE;
    return extent(hdc, codePoints(text, size_t(std::min(count, kMaxRun))), size);
}

BOOL WINAPI GetTextExtentPoint32A(HDC hdc, LPCSTR text, int count, LPSIZE size) {
    if (count < 0 || (count > 0 && !text)) return FALSE;
    return extent(hdc, narrowText(text, std::min(count, kMaxRun)), size);
}

BOOL WINAPI GetTextExtentExPointW(HDC hdc, LPCWSTR text, int count, int maxExtent, LPINT fit, LPINT dx,
                                  LPSIZE size) {
    auto dc = findDc(hdc);
    if (!dc || count < 0 || (count > 0 && !text) || !size) return FALSE;
    const std::vector<char32_t> points = codePoints(text, size_t(std::min(count, kMaxRun)));
    const Realised r = realise(*dc);
    const std::vector<int> steps = advances(*dc, r, points);
    double total = 0;
    int fitted = 0;
    for (size_t i = 0; i < steps.size(); ++i) {
        total += steps[i];
        const LONG logical = toLogicalX(*dc, total);
        if (dx) dx[i] = logical;
        if (maxExtent < 0 || logical <= maxExtent) fitted = int(i) + 1;
    }
    if (fit) *fit = fitted;
    size->cx = toLogicalX(*dc, total);
    size->cy = toLogicalY(*dc, r.ascent + r.descent);
    return TRUE;
}

BOOL WINAPI GetTextMetricsW(HDC hdc, TEXTMETRICW* out) { return metrics(hdc, out); }
BOOL WINAPI GetTextMetricsA(HDC hdc, TEXTMETRICA* out) { return metrics(hdc, out); }

BOOL WINAPI GetCharWidth32W(HDC hdc, UINT first, UINT last, LPINT widths) {
    auto dc = findDc(hdc);
    if (!dc || !widths || last < first || last - first > 0xFFFF) return FALSE;
    const Realised r = realise(*dc);
    for (UINT c = first; c <= last; ++c) widths[c - first] = toLogicalX(*dc, advanceOf(r, char32_t(c)));
    return TRUE;
}

int WINAPI GetTextFaceW(HDC hdc, int count, LPWSTR face) {
    auto dc = findDc(hdc);
    if (!dc) return 0;
    const Realised r = realise(*dc);
    const std::string name = familyName(r.family);
    if (!face) return int(name.size()) + 1;
    if (count <= 0) return 0;
    const int n = std::min(int(name.size()), count - 1);
    for (int i = 0; i < n; ++i) face[i] = WCHAR(name[size_t(i)]);
    face[n] = 0;
    return n + 1;
}

int WINAPI GetTextFaceA(HDC hdc, int count, LPSTR face) {
    WCHAR wide[64];
    const int n = GetTextFaceW(hdc, 64, wide);
    if (!face) return n;
    if (n == 0 || count <= 0) return 0;
    const int m = std::min(n - 1, count - 1);
    for (int i = 0; i < m; ++i) face[i] = CHAR(wide[i]);
    face[m] = 0;
    return m + 1;
}

BOOL WINAPI PolyTextOutW(HDC hdc, const POLYTEXTW* texts, int count) {
    if (!texts || count < 0) return FALSE;
    for (int i = 0; i < count; ++i) {
        const POLYTEXTW& t = texts[i];
        if (!ExtTextOutW(hdc, t.x, t.y, t.uiFlags, &t.rcl, t.lpstr, t.n, t.pdx)) return FALSE;
    }
    return TRUE;
}

BOOL WINAPI PolyTextOutA(HDC hdc, const POLYTEXTA* texts, int count) {
    if (!texts || count < 0) return FALSE;
    for (int i = 0; i < count; ++i) {
        const POLYTEXTA& t = texts[i];
        if (!ExtTextOutA(hdc, t.x, t.y, t.uiFlags, &t.rcl, t.lpstr, t.n, t.pdx)) return FALSE;
    }
    return TRUE;
}

}  // extern "C"
