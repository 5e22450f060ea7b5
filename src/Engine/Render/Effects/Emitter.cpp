/*
 * Draws the starting state of one particle from an emitter's ranges. Spawn picks a random
 * direction, lets PointOf place a point in a shape of size 1, then stretches that point and adds
 * speed, spin, size and colour. All chance comes from Random::Cosmetic.
 */
#include "Engine/Render/Effects/Emitter.h"

#include "Engine/Object/Lists.h"
#include "Engine/Reflection/Describe.h"
#include "Engine/System/Maths/Random.h"

namespace Fernhollow::Engine {
namespace {

/// A point of the shape at a width and height of 1.
Vec2 PointOf(EmitterShape shape, Vec2 outwards) {
    Random& random = Random::Cosmetic();
    switch (shape) {
        // The square root spreads points evenly over the disc: a draw of 0.25 gives half the
        // radius, and that inner circle holds a quarter of the area.
        case EmitterShape::Circle: return outwards * std::sqrt(random.Value()) * 0.5f;
        case EmitterShape::Ring: return outwards * 0.5f;
        case EmitterShape::Box: return {random.Value() - 0.5f, random.Value() - 0.5f};
        default: return Vec2(0);
    }
}

}  // namespace

float Spread::Draw() const {
    // Without a max, no random number is used up.
    return max ? Random::Cosmetic().Range(min, *max) : min;
}

Particle Emitter::Spawn() const {
    Random& random = Random::Cosmetic();
    const Vec2 anyWay = Rotated({1, 0}, random.Range(0.0f, 360.0f));
    const Vec2 point = PointOf(shape, anyWay);
    // A box places its point without the random direction, so outwards is read from the point
    // itself, before shapeScale stretches it.
    const Vec2 outwards = shape == EmitterShape::Box ? Normalized(point) : anyWay;
    // Drawn once and stored twice, so that the particle starts at age 0.
    const float life = lifetime.Draw();
    return {.position = point * shapeScale,
            .velocity = (direction ? Rotated({1, 0}, direction->Draw()) : outwards) * speed.Draw(),
            .rotation = rotation.Draw(),
            .spin = spin.Draw(),
            .startSize = size.Draw(),
            .startColor = colors.empty() ? Color() : colors[random.Range(0, CountOf(colors))],
            .startLifetime = life,
            .remainingLifetime = life};
}

DESCRIBE(Spread) {
    type.Field("min", &Spread::min).Field("max", &Spread::max);
}

DESCRIBE(EmitterShape) {
    using enum EmitterShape;
    type.Value("Point", Point).Value("Circle", Circle).Value("Ring", Ring).Value("Box", Box);
}

DESCRIBE(Emitter) {
    type.Field("shape", &Emitter::shape)
        .Field("shapeScale", &Emitter::shapeScale)
        .Field("direction", &Emitter::direction)
        .Field("speed", &Emitter::speed)
        .Field("lifetime", &Emitter::lifetime)
        .Field("size", &Emitter::size)
        .Field("rotation", &Emitter::rotation)
        .Field("spin", &Emitter::spin)
        .Field("colors", &Emitter::colors);
}

}  // namespace Fernhollow::Engine
