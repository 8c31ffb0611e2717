#pragma once
// One call that a recorder wrote down: readable as a line, and open to field-by-field checks.

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include "win32/win32.h"

namespace kes {
class Brush;
class Pen;
}  // namespace kes

namespace figeng::testing {

struct RecordedCall {
    /// The operation's name, as in the interface.
    std::string operation;
    /// The integer arguments in order (coordinates, sizes, colours, modes, ids, counts of a list
    /// excluded).
    std::vector<int64_t> values;
    /// The point list, copied.
    std::vector<POINT> points;
    /// The polygon counts of a poly-polygon, copied.
    std::vector<int32_t> counts;
    /// Records passed by address and copied whole (a text frame's frame and attribute records).
    std::vector<std::vector<std::byte>> records;
    /// The pen and brush as lent (compare only as addresses: they need not live on) and their
    /// summaries taken during the call.
    const kes::Pen* pen = nullptr;
    const kes::Brush* brush = nullptr;
    std::string penText = "-";
    /// The pen's line cap during the call; 0 without a pen.
    uint32_t penCap = 0;
    std::string brushText = "-";
    /// Everything above, as one line: "operation values [points] pen brush ...".
    std::string line;
};

/// Fills in one call, piece by piece in the order of its arguments, and writes its line when it
/// goes out of scope. Every piece does nothing when there is no call (a recorder only counting).
class CallWriter {
  public:
    CallWriter(RecordedCall* call, const char* operation);
    ~CallWriter();
    CallWriter(const CallWriter&) = delete;
    CallWriter& operator=(const CallWriter&) = delete;

    CallWriter& values(std::initializer_list<int64_t> values);
    /// A negative count copies nothing and shows as "[n=-3]".
    CallWriter& points(const POINT* points, int32_t n);
    CallWriter& points(std::span<const POINT> points);
    CallWriter& counts(const int32_t* counts, int32_t n);
    CallWriter& pen(const kes::Pen* pen);
    CallWriter& brush(const kes::Brush* brush);
    /// Further words of the line, such as a transform or a style.
    CallWriter& text(const std::string& words);
    /// The same, the words made only when the call is recorded.
    template <typename Words>
    CallWriter& describe(Words&& words) {
        return call_ != nullptr ? text(words()) : *this;
    }

  private:
    RecordedCall* call_;
    std::string tail_;
};

/// The calls' lines, one a line.
std::string joinLines(const std::vector<RecordedCall>& calls);
/// The operations' names alone.
std::vector<std::string> operationsOf(const std::vector<RecordedCall>& calls);

}  // namespace figeng::testing
