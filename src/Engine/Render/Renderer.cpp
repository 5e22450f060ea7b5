/*
 * Walks the draw list in both directions: from back to front to make batches, and from front to
 * back to find what lies under a point. Both use the state that each entry has inherited. Hit
 * tests take the point into the object's space, while drawing takes the mesh out to the window.
 */
#include "Engine/Render/Renderer.h"

#include "Engine/Object/PerRun.h"
#include "Engine/Render/Camera.h"
#include "Engine/System/Device.h"

namespace Fernhollow::Engine {
namespace {

bool IsHit(const DrawList::Entry& entry, Vec2 point) {
    const auto& [graphic, state, placeInTree] = entry;
    if (!graphic->raycastTarget || !state.groupsTakeRaycasts || !state.canvasTakesRaycasts) return false;
    if (!Rect{state.clip.min, state.clip.max}.Contains(point)) return false;
    const Affine toLocal = state.toScreen.Inverse();
    // An object scaled to nothing has no usable inverse, which shows here as a zero axis. It
    // covers no point.
    const bool isScaledToNothing = toLocal.x == Vec2(0);
    return !isScaledToNothing && graphic->Covers(toLocal.Point(point));
}

}  // namespace

Renderer& Renderer::Current() {
    return PerRun<Renderer>();
}

std::vector<Graphic*> Renderer::GraphicsAt(Vec2 screenPoint) {
    std::vector<Graphic*> hits;
    for (const DrawList::Entry& entry : _drawList.Current() | std::views::reverse) {
        if (IsHit(entry, screenPoint)) hits.push_back(entry.graphic);
    }
    return hits;
}

// Stops at the first hit instead of collecting them all.
Graphic* Renderer::TopGraphicAt(Vec2 screenPoint) {
    for (const DrawList::Entry& entry : _drawList.Current() | std::views::reverse) {
        if (IsHit(entry, screenPoint)) return entry.graphic;
    }
    return nullptr;
}

std::span<const Batch> Renderer::BuildBatches(Vec2Int windowSize) {
    const Vec2Int screenSize = Device::Current().ScreenSize();
    // The screen has y up and the window has y down: in a window 600 high, y = 100 becomes 500.
    const Affine toWindow{{1, 0}, {0, -1}, Vec2(0, windowSize.y)};
    const Affine worldToScreen = Camera::Main().WorldToScreen();
    const Bounds screen{Vec2(0), screenSize};

    _batcher.Clear();
    for (const auto& [graphic, state, placeInTree] : _drawList.Current()) {
        const Color color = graphic->MeshColor() * graphic->Tint() * Color().WithAlpha(state.alpha);
        const Bounds clip = state.clip.Intersection(screen);
        // Tested before `MeshFor`, so a graphic that cannot be seen does not ask for its mesh.
        if (color.a <= 0 || !clip.HasArea()) continue;

        const Mesh& mesh = graphic->MeshFor(screenSize);
        Affine placement = toWindow * (mesh.inWorldSpace ? worldToScreen : state.toScreen);
        // Must follow the mapping to the window, as whole numbers are whole pixels only there.
        if (mesh.snapsToPixels) placement.origin = glm::round(placement.origin);
        _batcher.Add(mesh, placement, color, clip.Mapped(toWindow));
    }
    return _batcher.Batches();
}

}  // namespace Fernhollow::Engine
