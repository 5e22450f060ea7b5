/*
 * Fills the window's side strips from one mesh that is rebuilt only when the window size changes,
 * then drawn twice with different clips.
 */
#include "Engine/Render/Backdrop.h"

#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Reflection/Type.h"

namespace Fernhollow::Engine {
namespace {

constexpr Color Dimmed{0.62f, 0.68f, 0.7f};
constexpr Color Shadow{0.05f, 0.08f, 0.05f, 0.4f};
/// As a share of the window's height.
constexpr float ShadowReach = 0.025f;

}  // namespace

void Backdrop::AddTo(Batcher& batcher, Vec2 windowSize, const Bounds& screen) {
    if (_mesh.Parts().empty() || _windowSize != windowSize) {
        _windowSize = windowSize;
        _mesh.Clear();
        AddLandscape();
        // The edges are fixed in the mesh, so `screen` has to follow from the window size.
        AddShadow(screen.min.x, -ShadowReach);
        AddShadow(screen.max.x, ShadowReach);
    }
    batcher.Add(_mesh, {}, {}, {Vec2(0), {screen.min.x, windowSize.y}});
    batcher.Add(_mesh, {}, {}, {{screen.max.x, 0}, windowSize});
}

void Backdrop::AddLandscape() {
    const std::string key = "backgrounds/backdrop";
    AssetLibrary& library = AssetLibrary::Current();
    // Without the picture, only the shadows are drawn.
    if (library.Locate(key, &TypeOf<Sprite>()).empty()) return;

    const Sprite& sprite = library.Load<Sprite>(key);
    const Vec2 room = _windowSize / sprite.size;
    // The larger ratio covers the window: 2000 by 1000 over a square of 1000 scales by 2.
    const Vec2 size = sprite.size * std::max(room.x, room.y);
    _mesh.AddSprite(sprite, Rect::Around(_windowSize / 2.0f, {size.x, -size.y}), Dimmed);
}

void Backdrop::AddShadow(float edge, float reach) {
    Quad quad = Mesh::MakeQuad({{edge, 0}, {edge + reach * _windowSize.y, _windowSize.y}}, {}, ToColor32(Shadow));
    // Two transparent corners make the shadow fade out.
    quad[1].color.a = quad[2].color.a = 0;
    _mesh.AddQuad(nullptr, quad);
}

}  // namespace Fernhollow::Engine
