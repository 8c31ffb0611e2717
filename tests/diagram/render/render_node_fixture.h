#pragma once
// Render nodes made, placed and read back by hand, and the check that a call fails with a code.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "diagram/render/render_node.h"
#include "foundation/error/exception.h"

namespace smartarttovect::testing {

inline void setRect(GenericNode& node, int32_t left, int32_t top, int32_t right, int32_t bottom) {
    const int32_t rect[4] = {left, top, right, bottom};
    node.rect().setRect(rect);
}

inline std::array<int32_t, 4> rectOf(GenericNode& node) {
    const int32_t* r = node.rect().toRect();
    return {r[0], r[1], r[2], r[3]};
}

/// A new child at the end of parent's children, named when name is given.
inline RenderNode& addNode(RenderNode& parent, const char* name = nullptr) {
    auto node = std::make_unique<RenderNode>(nullptr, nullptr);
    if (name != nullptr) node->setName(name);
    RenderNode& added = *node;
    parent.addChild(std::move(node));
    return added;
}

/// call throws a kes::Exception of the code, whose message holds text when text is given.
template <typename Call>
void expectCode(kes::ErrorCode code, Call call, const char* text = nullptr) {
    try {
        call();
        ADD_FAILURE() << "no exception, expected " << kes::codeNumber(code);
    } catch (const kes::Exception& e) {
        EXPECT_EQ(e.getCode(), code);
        if (text != nullptr) {
            EXPECT_NE(std::string(e.getMessage().c_str()).find(text), std::string::npos)
                << e.getMessage().c_str();
        }
    }
}

}  // namespace smartarttovect::testing
