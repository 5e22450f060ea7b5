#pragma once

#include "Engine/Object/Event.h"
#include "Engine/Render/Mesh.h"
#include "Engine/Render/SortingLayers.h"
#include "Engine/Scene/SceneObject.h"

namespace Fernhollow::Engine {

/// Anything that is drawn. It keeps a mesh, which is built again only when it is drawn after `SetMeshDirty`, a change
/// of its rectangle or a change of the screen's size. Moving, fading and recolouring leave the mesh alone.
class Graphic : public Component {
public:
    Color GetColor() const { return _color; }
    void SetColor(const Color& color);
    float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) { SetColor(_color.WithAlpha(alpha)); }

    /// Multiplies the colour without replacing it, for passing looks such as that of a pressed button.
    Color Tint() const { return _tint; }
    void SetTint(const Color& tint);

    /// Screen pixels to a unit of the graphic's canvas; the scale of the objects in between is not counted.
    float PixelsPerUnit() const;

    /// The room that it would like a layout to give it.
    virtual float PreferredWidth() { return 0; }
    virtual float PreferredHeight(float /*width*/) { return 0; }
    /// Raised, for all graphics together, by one whose preferred size may have changed.
    static Event<Graphic&>& OnPreferredSizeChanged();

    /// The mesh, brought up to date.
    const Mesh& CurrentMesh();
    /// What the mesh's own colours are multiplied by, besides the tint.
    virtual Color MeshColor() const { return _color; }
    /// Its place in the drawing order, given that of its canvas.
    virtual Depth DepthWithin(Depth inherited) const { return inherited; }
    /// Whether a point in the object's own space is on the graphic.
    virtual bool Covers(Vec2 point) const;

    void SetMeshDirty();

    /// Whether it can be hit, and so keeps taps from what lies behind it.
    bool raycastTarget = true;
    /// Negative values make it easier to hit.
    Insets raycastPadding;

protected:
    /// Fills an empty mesh, in the object's own space.
    virtual void BuildMesh(Mesh& mesh) = 0;
    virtual void WhenColorChanged() {}

    /// Assigns something that the mesh depends on. False when it already had the value.
    template <class T>
    bool Change(T& field, const std::type_identity_t<T>& value) {
        if (field == value) return false;
        field = value;
        SetMeshDirty();
        return true;
    }

private:
    friend class Renderer;
    friend Description<Graphic>;

    const Mesh& MeshFor(Vec2Int screenSize);

    Color _color;
    Color _tint;
    Mesh _mesh;
    bool _isMeshDirty = true;
    Rect _builtRect;
    Vec2Int _builtScreenSize;
};

}  // namespace Fernhollow::Engine
