#pragma once
// The error code that an action throws, for tables of failing cases.

#include <cstdint>
#include <functional>

#include "foundation/error/exception.h"

namespace kes::testing {

/// The code of the kes::Exception that action throws; 0 when it throws nothing.
inline kes::ErrorCode codeOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const kes::Exception& e) {
        return e.getCode();
    }
    return kes::ErrorCode{};
}

}  // namespace kes::testing
