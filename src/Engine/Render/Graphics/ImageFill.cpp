/*
 * Cuts a quad down to the filled share of a rectangle and adds what is left to the mesh. The cut
 * is placed by the rectangle and not by the quad, so several pieces of one image fill as a whole.
 * A straight fill takes one cut, while a dial is put together from its two halves.
 */
#include "Engine/Render/Graphics/ImageFill.h"

#include "Engine/Reflection/Describe.h"

namespace Fernhollow::Engine {

void AddFilled(Mesh& mesh, Texture* texture, const Quad& quad, const Rect& rect, FillMethod method, float amount) {
    const auto add = [&](const Quad& piece) { mesh.AddQuad(texture, piece); };
    const auto addSide = [&](Vec2 share, Vec2 normal) {
        ConvexPolygon(quad).KeepSide(rect.PointAt(share), normal).ForEachQuad(add);
    };
    // A sector is convex only up to half a turn, so each half of the dial is cut on its own.
    const auto addSector = [&](float turning) {
        // Points from the hand back over the part already swept. Clockwise at 0.25, {-1, 0} turned
        // by -90 degrees is {0, 1}, which leaves the quarter from twelve to three.
        const Vec2 behindHand = Rotated({-turning, 0}, -turning * 360 * amount);
        ConvexPolygon firstHalf(quad);
        firstHalf.KeepSide(rect.Center(), {turning, 0});
        if (amount <= 0.5f) return firstHalf.KeepSide(rect.Center(), behindHand).ForEachQuad(add);
        firstHalf.ForEachQuad(add);
        ConvexPolygon(quad).KeepSide(rect.Center(), {-turning, 0}).KeepSide(rect.Center(), behindHand).ForEachQuad(add);
    };

    // Without a method the amount is ignored, so the quad is then added even at 0.
    if (method != FillMethod::None && amount <= 0) return;
    switch (amount < 1 ? method : FillMethod::None) {
        case FillMethod::None: return add(quad);
        // The normal is level, so just the x of the point counts: at 0.3, a rectangle from 0 to
        // 100 is cut at 30.
        case FillMethod::LeftToRight: return addSide(Vec2(amount), {-1, 0});
        case FillMethod::RightToLeft: return addSide(Vec2(1 - amount), {1, 0});
        case FillMethod::BottomToTop: return addSide(Vec2(amount), {0, -1});
        case FillMethod::TopToBottom: return addSide(Vec2(1 - amount), {0, 1});
        case FillMethod::Clockwise: return addSector(1);
        case FillMethod::Anticlockwise: return addSector(-1);
    }
}

DESCRIBE(FillMethod) {
    using enum FillMethod;
    type.Value("None", None)
        .Value("LeftToRight", LeftToRight)
        .Value("RightToLeft", RightToLeft)
        .Value("BottomToTop", BottomToTop)
        .Value("TopToBottom", TopToBottom)
        .Value("Clockwise", Clockwise)
        .Value("Anticlockwise", Anticlockwise);
}

}  // namespace Fernhollow::Engine
