#pragma once
// Small scenes, each drawn with the system's own calls, for recording into metafiles of both
// kinds: every drawing call that a metafile record stands for, every mapping mode, clips by
// rectangle and region, every pen and brush kind, text at every alignment and escapement, and
// every blit. Each scene leaves the context's objects as it found them.

#include <cstdint>
#include <string>
#include <vector>

#include "canvas.h"

namespace figeng_test {

constexpr int kCorpusWidth = 96;
constexpr int kCorpusHeight = 64;

/// How closely two drawings of a scene agree: straight edges pixel for pixel, curves and
/// stretched bitmaps within a pixel, text (whose fonts the systems choose each their own way)
/// by the amount of ink in the right place.
enum class Fidelity { Straight, Curved, Text };

/// Which metafile kinds a scene is recorded into: a Windows metafile has no record for some
/// calls (gradients, alpha and transparent blits, world-free paths of curves), which the
/// system's own conversion leaves out or draws otherwise.
enum class Kinds { Both, EnhancedOnly };

struct CorpusScene {
    std::string name;
    void (*draw)(HDC);
    Fidelity fidelity;
    Kinds kinds = Kinds::Both;
};

/// Every scene of the corpus.
const std::vector<CorpusScene>& corpusScenes();

}  // namespace figeng_test
