/*
 * Reads the parameter texts of a layout definition as settings, flags and numbers. Each reader
 * fetches its text by id through one shared helper and takes a null text as an absent parameter,
 * which is kept apart from a text that is present but unusable: the number readers answer 0 for
 * the latter and the fallback for the former. Nothing is stored here, so the algorithms read their
 * parameters once, while they are constructed.
 */
#include "diagram/algorithms/algorithm_params.h"

#include <cstdint>

#include "diagram/definition/layout_tree.h"
#include "foundation/math/numeric.h"
#include "foundation/text/ctext.h"

namespace smartarttovect {

namespace {

const char* paramText(const LayoutAlgorithm& definition, AlgorithmParam id) {
    return definition.param(static_cast<uint32_t>(id));
}

bool isBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

}  // namespace

int32_t keywordParam(const LayoutAlgorithm& definition, AlgorithmParam id,
                     std::span<const ParamKeyword> keywords, int32_t fallback) {
    const char* text = paramText(definition, id);
    if (text == nullptr) return fallback;
    const std::string_view given(text);
    for (const ParamKeyword& keyword : keywords) {
        if (keyword.text == given) return keyword.value;
    }
    return fallback;
}

bool flagParam(const LayoutAlgorithm& definition, AlgorithmParam id, std::string_view keyword) {
    const char* text = paramText(definition, id);
    return text != nullptr && std::string_view(text) == keyword;
}

int32_t wholeNumberParam(const LayoutAlgorithm& definition, AlgorithmParam id, int32_t fallback) {
    const char* text = paramText(definition, id);
    if (text == nullptr) return fallback;
    while (isBlank(*text)) ++text;
    bool negative = false;
    // The sign is consumed either way, but a plus leaves the number positive; blanks after it end
    // the number, so "- 5" gives 0.
    if (*text == '+' || *text == '-') negative = *text++ == '-';
    int64_t magnitude = 0;
    for (; *text >= '0' && *text <= '9'; ++text) {
        // Past 2^31 the result saturates whatever digits follow.
        if (magnitude <= int64_t{INT32_MAX} + 1) magnitude = magnitude * 10 + (*text - '0');
    }
    // The 64-bit magnitude can hold 2147483648, so a text of "-2147483648" reaches the lowest
    // 32-bit value exactly, while the same digits without the sign are cut to 2147483647.
    return kes::saturateToInt32(negative ? -magnitude : magnitude);
}

double realParam(const LayoutAlgorithm& definition, AlgorithmParam id, double fallback) {
    const char* text = paramText(definition, id);
    if (text == nullptr) return fallback;
    return kes::strToDouble(text, nullptr);
}

}  // namespace smartarttovect
