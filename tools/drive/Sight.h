#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Engine/Render/Batching/DrawList.h"

namespace Fernhollow::Drive {

/// Something that takes taps, and where a tap reaches it.
struct Tappable {
    SceneObject* object;
    Vec2 point;
};

/// What is on the screen, as a player sees it. Points are pixels from the bottom left.
class Sight {
public:
    /// Scripts count in canvas units from the bottom left, whatever the size of the window: 1080 across a tall screen,
    /// 1920 up a wide one.
    static float PixelsPerUnit();
    static Rect ScreenRectOf(const SceneObject& object);
    /// What the labels on and below the object say.
    static std::string TextOf(const SceneObject& object);

    /// The active objects whose path ends with these whole names.
    static std::vector<SceneObject*> Named(const std::string& pathEnd);
    /// Those whose label says exactly this, or failing that has it in its text.
    static std::vector<SceneObject*> Saying(const std::string& text);

    /// A point at which a finger reaches the object: its centre if that will do.
    std::optional<Vec2> PointOn(SceneObject& object);
    /// Why a finger at its centre does not: "is covered by UI/Window/Shade". Empty when it does.
    std::string ObstacleTo(SceneObject& object) { return ObstacleAt(object, ScreenRectOf(object).Center()); }

    std::vector<Tappable> Tappables();
    /// The other things that take taps and are drawn over part of this one, away from its edges, so that a finger
    /// there reaches them instead. Parts that are scrolled away or off the screen do not count.
    std::vector<SceneObject*> CoversOf(SceneObject& object);
    /// The other thing that takes taps and is drawn over the object at this point; null when there is none.
    SceneObject* CoverAt(SceneObject& object, Vec2 point);
    /// The root canvas that is drawn last; null when there is none.
    static SceneObject* TopCanvas();

private:
    std::string ObstacleAt(SceneObject& object, Vec2 point);
    /// On the screen, and not scrolled out of its list's window.
    bool IsInView(const SceneObject& object, Vec2 point);
    /// The first of the object's own graphics in this frame's drawing, or the end of the list.
    std::vector<DrawList::Entry>::const_iterator FirstDrawnOf(const SceneObject& object);

    DrawList _drawList;
};

}  // namespace Fernhollow::Drive
