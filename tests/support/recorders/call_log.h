#pragma once
// One line of text per call that a recorder receives, so that tests compare whole recordings.

#include <cstdint>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "win32/win32.h"

namespace kes {
class Brush;
class Pen;
class RectBorderStyle;
class TransformedObject;
class VArc;
}  // namespace kes

namespace figeng::testing {

/// Calls as "name(arg, arg, ...)". Pens, brushes and transforms are written by what they do, so
/// that equal recordings mean equal drawing; styles and records by presence only.
class CallLog {
  public:
    std::vector<std::string> lines;

    template <typename... Args>
    void add(const char* name, const Args&... args) {
        std::ostringstream out;
        out << name << '(';
        bool first = true;
        ((out << (first ? "" : ", ") << describe(args), first = false), ...);
        out << ')';
        lines.push_back(out.str());
    }

    /// The lines that begin with name, for tests that look at one kind of call.
    std::vector<std::string> only(const std::string& name) const;
    void clear() { lines.clear(); }

    static std::string describe(int32_t v) { return std::to_string(v); }
    static std::string describe(uint32_t v) { return std::to_string(v); }
    static std::string describe(bool v) { return v ? "true" : "false"; }
    static std::string describe(float v);
    static std::string describe(double v);
    static std::string describe(const char* v) { return v; }
    static std::string describe(const std::string& v) { return v; }
    static std::string describe(const kes::Pen* pen);
    static std::string describe(const kes::Brush* brush);
    static std::string describe(const kes::RectBorderStyle* border);
    /// The transform's image of two points, or "-" for none.
    static std::string describe(const kes::TransformedObject* xf);
    static std::string describe(const POINT& p);
    /// The items the arc was given, without deriving any.
    static std::string describe(const kes::VArc& arc);
    static std::string points(const POINT* points, int32_t n);
    static std::string points(std::span<const POINT> points);
    static std::string text(std::u16string_view text);
    static std::string present(const void* p) { return p ? "given" : "-"; }
};

}  // namespace figeng::testing
