// Plays a score on sampled instruments and masters the result.
#pragma once

#include "tools/bake/Audio/Recording.h"
#include "tools/bake/Audio/Score.h"

namespace Fernhollow::Bake {

/// The finished clip of a score, moved up by some semitones.
Recording Perform(const Score& score, int transpose);

}  // namespace Fernhollow::Bake
