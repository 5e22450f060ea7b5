#pragma once

#include <string>

#include "Engine/Scene/SceneObject.h"

namespace Fernhollow::Engine {

/// A scene object's own values as a template spells them: anchors by name, margins, one number for both scales.
struct ObjectLayout {
    struct Anchors {
        float minX = 0.5f, minY = 0.5f, maxX = 0.5f, maxY = 0.5f;
        static Anchors Named(const std::string& name);
    };
    struct Pivot {
        float x = 0.5f, y = 0.5f;
    };
    struct Scale {
        float x = 1, y = 1;
    };
    struct Margin {
        float left = 0, top = 0, right = 0, bottom = 0;
    };

    bool active = true;
    Anchors anchor;
    Pivot pivot;
    Vec2 pos;
    Vec2 size;
    Margin margin;
    Scale scale;
    float rotation = 0;

    void ApplyTo(SceneObject& object) const;
};

}  // namespace Fernhollow::Engine
