#pragma once

#include <vector>

#include "Engine/Object/Ref.h"
#include "Engine/Widgets/Layout/Axis.h"

namespace Fernhollow::Engine {

class SceneObject;

/// How long something wants to be on one axis. Room goes first to the minimums, then to the preferred lengths, and
/// what is left is shared by the flexible weights.
struct LayoutSize {
    float min = 0;
    float preferred = 0;
    float flexible = 0;
};

/// Runs the layout components: once a frame, before drawing, and only where something changed. Widths are settled
/// before heights, because wrapped text needs its width to know its height.
class Layout final : public virtual Object {
public:
    static Layout& Current();

    /// Has the object, and the groups that it is part of, laid out again in this frame.
    static void MarkDirty(SceneObject& object);
    /// Lays it out at once, with everything else that is waiting.
    static void RebuildNow(SceneObject& object);
    /// Does at once what is waiting. Inside a rebuild it does nothing.
    static void Flush();
    static bool IsRebuilding() { return Current()._rebuilding != nullptr; }

    /// What the object's group or else its graphic asks for, overruled by its `LayoutElement`.
    static LayoutSize SizeOf(const SceneObject& object, Axis axis);

    Layout();

private:
    void RebuildDirty();
    SceneObject* TakeOutermost();

    std::vector<Weak<SceneObject>> _dirty;
    Weak<SceneObject> _rebuilding;
};

}  // namespace Fernhollow::Engine
