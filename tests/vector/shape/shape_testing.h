#pragma once
// Point lists in a form that tests compare and print, and the check of an error code.

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "foundation/error/exception.h"
#include "vector/shape/vpoly.h"

namespace kes::testing {

using Points = std::vector<std::pair<int32_t, int32_t>>;

inline Points pointsOf(const VPoly& poly) {
    Points out;
    for (int32_t i = 0; i < poly.pointCount(); ++i) out.emplace_back(poly.point(i).x, poly.point(i).y);
    return out;
}

inline Points pointsOf(const std::vector<POINT>& list) {
    Points out;
    for (const POINT& p : list) out.emplace_back(p.x, p.y);
    return out;
}

inline std::vector<int32_t> figuresOf(const VPoly& poly) {
    return std::vector<int32_t>(poly.figureSizes(), poly.figureSizes() + poly.figureCount());
}

inline void expectRect(const RECT& r, int32_t left, int32_t top, int32_t right, int32_t bottom) {
    EXPECT_EQ(r.left, left);
    EXPECT_EQ(r.top, top);
    EXPECT_EQ(r.right, right);
    EXPECT_EQ(r.bottom, bottom);
}

/// The call raises kes::Exception with the code.
template <typename Call>
void expectErrorCode(ErrorCode code, Call call) {
    try {
        call();
        ADD_FAILURE() << "no exception, expected code " << codeNumber(code);
    } catch (const Exception& e) {
        EXPECT_EQ(e.getCode(), code);
    }
}

}  // namespace kes::testing
