/*
 * Answers measuring calls from two caches, asking the rasteriser once for each letter or pair. The
 * fixed fallback values are not cached, so they do not linger once a rasteriser is set.
 */
#include "Engine/Text/Glyphs/Typeface.h"

#include "Engine/Object/PerRun.h"

namespace Fernhollow::Engine {

Typeface& Typeface::Current() {
    return PerRun<Typeface>();
}

float Typeface::Advance(Letter letter) {
    if (!_rasterizer) return FixedAdvance;
    const auto [entry, isNew] = _advances.try_emplace(letter.Key());
    if (isNew) entry->second = _rasterizer->Advance(letter);
    return entry->second;
}

float Typeface::Kerning(Letter left, Letter right) {
    if (!_rasterizer) return 0;
    // The order counts: left takes the upper half.
    const auto [entry, isNew] = _kernings.try_emplace(left.Key() << 32 | right.Key());
    if (isNew) entry->second = _rasterizer->Kerning(left, right);
    return entry->second;
}

}  // namespace Fernhollow::Engine
