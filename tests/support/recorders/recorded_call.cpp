#include "support/recorders/recorded_call.h"

#include "support/recorders/describe.h"
#include "vector/style/pen.h"

namespace figeng::testing {

CallWriter::CallWriter(RecordedCall* call, const char* operation) : call_(call) {
    if (call_ != nullptr) call_->operation = operation;
}

CallWriter::~CallWriter() {
    if (call_ == nullptr) return;
    std::string line = call_->operation;
    for (const int64_t value : call_->values) line += " " + std::to_string(value);
    call_->line = line + tail_;
}

CallWriter& CallWriter::values(std::initializer_list<int64_t> values) {
    if (call_ == nullptr) return *this;
    call_->values.insert(call_->values.end(), values.begin(), values.end());
    return *this;
}

CallWriter& CallWriter::points(const POINT* points, int32_t n) {
    if (call_ == nullptr) return *this;
    if (n < 0 || (points == nullptr && n > 0)) {
        tail_ += " [n=" + std::to_string(n) + "]";
        return *this;
    }
    if (n > 0) call_->points.assign(points, points + n);
    tail_ += " [" + describePoints(call_->points) + "]";
    return *this;
}

CallWriter& CallWriter::points(std::span<const POINT> points) {
    if (call_ == nullptr) return *this;
    call_->points.assign(points.begin(), points.end());
    tail_ += " [" + describePoints(call_->points) + "]";
    return *this;
}

CallWriter& CallWriter::counts(const int32_t* counts, int32_t n) {
    if (call_ == nullptr) return *this;
    if (counts != nullptr && n > 0) call_->counts.assign(counts, counts + n);
    std::string list;
    for (const int32_t count : call_->counts) list += (list.empty() ? "" : " ") + std::to_string(count);
    tail_ += " counts{" + list + "}";
    return *this;
}

CallWriter& CallWriter::pen(const kes::Pen* pen) {
    if (call_ == nullptr) return *this;
    call_->pen = pen;
    call_->penText = describePen(pen);
    if (pen != nullptr) call_->penCap = pen->cap();
    tail_ += " " + call_->penText;
    return *this;
}

CallWriter& CallWriter::brush(const kes::Brush* brush) {
    if (call_ == nullptr) return *this;
    call_->brush = brush;
    call_->brushText = describeBrush(brush);
    tail_ += " " + call_->brushText;
    return *this;
}

CallWriter& CallWriter::text(const std::string& words) {
    if (call_ != nullptr) tail_ += " " + words;
    return *this;
}

std::string joinLines(const std::vector<RecordedCall>& calls) {
    std::string text;
    for (const RecordedCall& call : calls) text += call.line + "\n";
    return text;
}

std::vector<std::string> operationsOf(const std::vector<RecordedCall>& calls) {
    std::vector<std::string> names;
    names.reserve(calls.size());
    for (const RecordedCall& call : calls) names.push_back(call.operation);
    return names;
}

}  // namespace figeng::testing
