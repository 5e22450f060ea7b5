#pragma once

#include <array>
#include <optional>

#include "Engine/Input/PointerHandlers.h"
#include "Engine/Object/Event.h"
#include "Engine/Scene/Component.h"
#include "Engine/System/Maths/Rect.h"
#include "Engine/Widgets/Layout/Axis.h"

namespace Fernhollow::Engine {

class Scrollbar;

/// What happens when the content is pulled past its end.
enum class ScrollMovement { Elastic, Clamped, Unrestricted };

/// Moves its content behind a viewport: under a finger, by the wheel, and on from a fling. Content that is smaller
/// than the viewport rests where its pivot says. Distances are in the space of the content's parent.
class ScrollView : public Component,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    SceneObject& Content() const { return *_content; }
    bool HasContent() const;
    void SetContent(SceneObject* content);
    /// Its own object unless content names another.
    SceneObject& Viewport() const;

    /// (0, 0) shows the content's bottom left and (0, 1) its top left. Waiting layout is done first.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    void SetNormalizedPosition(Axis axis, float position);

    /// Ends a fling or a turn of the wheel where it is.
    void StopMovement();
    bool IsDragging() const { return _drag.has_value(); }

    Scrollbar* GetScrollbar(Axis axis) const;
    void SetScrollbar(Axis axis, Scrollbar* scrollbar);

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnScroll(const PointerEvent& event) override;
    bool CatchPress() override;
    bool SuitsDrag(Vec2 direction) const override;

    /// The normalised position, late in each frame in which the content moved or a size changed, whoever did it.
    Event<Vec2> OnValueChanged;

    bool Horizontal = false;
    bool Vertical = true;
    /// With `false` only the game moves the content, not a finger or the wheel.
    bool Draggable = true;
    ScrollMovement Movement = ScrollMovement::Elastic;
    bool Inertia = true;
    /// The share of a fling's speed that is left after a second.
    float DecelerationRate = 0.1f;
    /// Of the content, in units a second.
    Vec2 Velocity{0};

protected:
    void WhenEnabled() override;
    void WhenDisabled() override;
    /// A derived class that overrides this calls it too.
    void LateUpdate() override;

private:
    friend Description<ScrollView>;

    /// The anchored positions at which the content shows its two ends.
    struct Travel {
        float min;
        float max;

        float Length() const { return max - min; }
        /// How far the position is beyond the ends, with its sign.
        float Excess(float position) const { return position - std::clamp(position, min, max); }
    };

    struct Drag {
        int finger;
        /// The movement since the last frame.
        Vec2 moved;
    };

    bool Scrolls(Axis axis) const { return axis == Axis::Horizontal ? Horizontal : Vertical; }
    Rect ViewRect() const;
    Rect ContentRect() const;
    Travel TravelOn(Axis axis) const;
    float PositionOn(Axis axis) const;
    void MoveTo(Axis axis, float position);

    void DragBy(Axis axis, float distance);
    void TrackFinger(float seconds);
    void Coast(Axis axis, float seconds);
    void FollowWheel(Axis axis, float seconds);
    void AnnounceChange();

    Weak<SceneObject> _content;
    Weak<SceneObject> _viewport;
    Weak<Scrollbar> _horizontalScrollbar;
    Weak<Scrollbar> _verticalScrollbar;

    std::optional<Drag> _drag;
    Vec2 _wheelOwed{0};
    std::array<Rect, 2> _announced{};
};

}  // namespace Fernhollow::Engine
