/*
 * Keeps a graphic's mesh and decides when it must be built again. Setters record a change and bump
 * the scene revision if the graphic is active; the building itself waits until MeshFor is asked
 * for the mesh. Colour and tint stay outside the mesh, so changing them does not mark it dirty.
 */
#include "Engine/Render/Graphic.h"

#include "Engine/Object/Guarded.h"
#include "Engine/Object/PerRun.h"
#include "Engine/Reflection/Describe.h"
#include "Engine/Render/Canvas.h"
#include "Engine/System/Device.h"

namespace Fernhollow::Engine {

void Graphic::SetColor(const Color& color) {
    // Stores the new colour and compares the old one with it in a single step.
    if (std::exchange(_color, color) == color) return;
    if (IsActiveAndEnabled()) SceneRevision::Bump();
    WhenColorChanged();
}

void Graphic::SetTint(const Color& tint) {
    if (std::exchange(_tint, tint) != tint && IsActiveAndEnabled()) SceneRevision::Bump();
}

float Graphic::PixelsPerUnit() const {
    const Canvas* canvas = Canvas::RootOf(GetObject());
    return canvas ? canvas->ScaleFactor() : Camera::Main().PixelsPerUnit();
}

Event<Graphic&>& Graphic::OnPreferredSizeChanged() {
    struct Slot {
        // A type local to this function keeps this use of PerRun apart from others.
        Event<Graphic&> event;
    };
    return PerRun<Slot>().event;
}

const Mesh& Graphic::CurrentMesh() {
    return MeshFor(Device::Current().ScreenSize());
}

bool Graphic::Covers(Vec2 point) const {
    return raycastPadding.Shrink(GetObject().LocalRect()).Contains(point);
}

void Graphic::SetMeshDirty() {
    _isMeshDirty = true;
    if (IsActiveAndEnabled()) SceneRevision::Bump();
}

const Mesh& Graphic::MeshFor(Vec2Int screenSize) {
    const Rect rect = GetObject().LocalRect();
    if (!_isMeshDirty && rect == _builtRect && screenSize == _builtScreenSize) return _mesh;
    // Cleared before the build, so that a SetMeshDirty during BuildMesh still counts for the next
    // request.
    _isMeshDirty = false;
    _builtRect = rect;
    _builtScreenSize = screenSize;
    _mesh.Clear();
    Guarded([this] { BuildMesh(_mesh); });
    return _mesh;
}

DESCRIBE(BlendMode) {
    type.Value("Normal", BlendMode::Normal).Value("Additive", BlendMode::Additive);
}

DESCRIBE(Graphic) {
    type.Property("color", &Graphic::GetColor, &Graphic::SetColor).Stored();
    // Alpha is part of the colour, so only the colour is marked as stored.
    type.Property("alpha", &Graphic::Alpha, &Graphic::SetAlpha);
    type.Field("raycastTarget", &Graphic::raycastTarget).Field("raycastPadding", &Graphic::raycastPadding);
}

}  // namespace Fernhollow::Engine
