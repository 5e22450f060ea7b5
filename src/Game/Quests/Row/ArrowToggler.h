#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Scene/Component.h"
#include "Engine/Tween/Tween.h"

namespace Fernhollow {

namespace Engine {
class Button;
class ScrollView;
}  // namespace Engine
class QuestsManager;
class SmoothHorizontalLayoutGroup;

/// The arrows at the ends of the row of orders. Each shows while there is more that way, and brings in the next card.
class ArrowToggler final : public Component {
public:
    void Construct(QuestsManager& questsManager);

private:
    friend Description<ArrowToggler>;

    enum class Side { Left, Right };

    void WhenEnabled() override;
    void WhenDisabled() override { CleanUp(); }
    void CleanUp();

    Routine StartCheckRoutine();
    void CheckArrows();
    void MoveLeft() { Reveal(Side::Left); }
    void MoveRight() { Reveal(Side::Right); }
    /// Brings the nearest card that is cut off on that side wholly into view.
    void Reveal(Side side);
    float Overflow() const;

    Weak<ScrollView> _scrollView;
    Weak<SmoothHorizontalLayoutGroup> _contentLayoutGroup;
    Weak<Button> _leftArrow;
    Weak<Button> _rightArrow;
    float _switchAnimDuration = 0;
    /// Beyond these an arrow is hidden.
    float _leftNormalizedPosition = 0;
    float _rightNormalizedPosition = 1;

    Weak<QuestsManager> _questsManager;
    Tween _move;
};

}  // namespace Fernhollow
