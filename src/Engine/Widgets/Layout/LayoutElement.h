#pragma once

#include "Engine/Widgets/Layout/LayoutComponent.h"

namespace Fernhollow::Engine {

/// Says by hand what size its object asks for, or takes it out of its parent's layout. Sizes are (width, height); a
/// negative value leaves that one to the object's content.
class LayoutElement final : public LayoutComponent {
public:
    Vec2 MinSize() const { return _min; }
    Vec2 PreferredSize() const { return _preferred; }
    Vec2 FlexibleSize() const { return _flexible; }
    bool IgnoreLayout() const { return _ignoreLayout; }

    void SetMinSize(Vec2 size) { Change(_min, size); }
    void SetPreferredSize(Vec2 size) { Change(_preferred, size); }
    void SetFlexibleSize(Vec2 weights) { Change(_flexible, weights); }
    void SetIgnoreLayout(bool ignore) { Change(_ignoreLayout, ignore); }

    LayoutSize Overrule(LayoutSize content, Axis axis) const;

private:
    friend Description<LayoutElement>;

    Vec2 _min{-1};
    Vec2 _preferred{-1};
    Vec2 _flexible{-1};
    /// Caps the preferred size, so that a text grows to this width and then wraps or shrinks.
    Vec2 _max{-1};
    bool _ignoreLayout = false;
};

}  // namespace Fernhollow::Engine
