/*
 * Derives curve segment counts and quality switches from one clamped level, set directly or
 * through a stage property.
 */
#include "vector/detail_level.h"

#include "foundation/component/interface_ids.h"

namespace kes {
namespace {

constexpr int32_t kLowest = 25;
constexpr int32_t kHighest = 100;

int32_t countAt(int32_t level, int32_t min, int32_t max) {
    if (level <= kLowest) return min;
    if (level >= kHighest) return max;
    // Multiplies before dividing to keep precision: level 50 with 8..360 gives 8 + 25 * 352 / 75 =
    // 125.
    return min + (level - kLowest) * (max - min) / (kHighest - kLowest);
}

}  // namespace

void DetailLevel::setLevel(int32_t value) {
    level = value < 0 ? 0 : (value > kHighest ? kHighest : value);
    arcSegments = countAt(level, 8, 360);
    bezierSegments = countAt(level, 3, 16);
    stepCount = countAt(level, 8, 60);
    fineStepCount = countAt(level, 1, 256);
    // The switches still change below 25, where the counts stay at their minimum.
    flags = {level >= 15, level >= 15, level >= 15, level >= 10, level >= 25, level >= 20};
}

void DetailLevel::takeProperty(uint32_t id, uint64_t value) {
    const int32_t* pointed = kDetailLevelProperty.decode(value);
    if (id == kDetailLevelProperty.id && pointed != nullptr) setLevel(*pointed);
}

}  // namespace kes
