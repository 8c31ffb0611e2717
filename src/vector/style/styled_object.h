#pragma once
// The smallest common base of anything that has a style.

namespace kes {

class Style;

/// Styles, vector shapes and diagram nodes. An inheriting style names its parent as a styled
/// object and asks its style for every attribute it does not set itself.
class StyledObject {
  public:
    StyledObject() = default;
    StyledObject(const StyledObject&) = default;
    StyledObject& operator=(const StyledObject&) = default;
    virtual ~StyledObject() = default;

    /// The style that applies to the object; a style answers itself.
    virtual const Style* style() const = 0;
};

}  // namespace kes
