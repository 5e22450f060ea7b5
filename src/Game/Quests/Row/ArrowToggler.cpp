/*
 * Shows or hides two arrows by how far a row is scrolled, and moves the row by cards when one is
 * clicked. Scrolling checks the arrows at once, while enabling and quest changes check them a
 * fixed update later. The listeners last from `WhenEnabled` to `CleanUp`, which also stops a move
 * under way.
 */
#include "Game/Quests/Row/ArrowToggler.h"

#include <algorithm>

#include "Engine/Reflection/Describe.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/Widgets/Controls/Button.h"
#include "Engine/Widgets/Scrolling/ScrollView.h"
#include "General/Quests/QuestsManager.h"
#include "Subsystem/SmoothLayout/SmoothLayoutGroups.h"

namespace Fernhollow {
namespace {

/// A row that rests a rounding error past a card's edge counts as being on it.
constexpr float Tolerance = 0.5f;

}  // namespace

void ArrowToggler::Construct(QuestsManager& questsManager) {
    _questsManager = questsManager;
}

void ArrowToggler::WhenEnabled() {
    _scrollView->OnValueChanged.Add(this, &ArrowToggler::CheckArrows);
    _leftArrow->OnClick.Add(this, &ArrowToggler::MoveLeft);
    _rightArrow->OnClick.Add(this, &ArrowToggler::MoveRight);
    _questsManager->OnQuestsChanged.Add(this, &ArrowToggler::StartCheckRoutine);
    _scrollView->SetNormalizedPosition(Axis::Horizontal, 0);
    StartCheckRoutine();
}

void ArrowToggler::CleanUp() {
    _move.Kill();
    _scrollView->OnValueChanged.Remove(this, &ArrowToggler::CheckArrows);
    _leftArrow->OnClick.Remove(this, &ArrowToggler::MoveLeft);
    _rightArrow->OnClick.Remove(this, &ArrowToggler::MoveRight);
    if (_questsManager) _questsManager->OnQuestsChanged.Remove(this, &ArrowToggler::StartCheckRoutine);
}

Routine ArrowToggler::StartCheckRoutine() {
    // The wait puts the reading of the row's sizes after the event that changed the quests, not
    // inside it.
    co_await NextFixedUpdate();
    CheckArrows();
}

void ArrowToggler::CheckArrows() {
    const float position = _scrollView->NormalizedPosition().x;
    // With nothing to scroll both arrows are hidden, whatever the position and the two limits say.
    const bool scrolls = Overflow() > 0;
    _leftArrow->GetObject().SetActive(scrolls && position >= _leftNormalizedPosition);
    _rightArrow->GetObject().SetActive(scrolls && position <= _rightNormalizedPosition);
}

void ArrowToggler::Reveal(Side side) {
    // The last move is finished first, so that `x` is its end point and a quick second click
    // counts from there.
    _move.Kill(true);
    _scrollView->StopMovement();
    SceneObject& content = _scrollView->Content();
    const float x = content.AnchoredPosition().x;
    // `x` is 0 at the left end and falls as the row scrolls on. With content of 1000 in a viewport
    // of 600 the overflow is 400, so an `x` of -150 hides 150 on the left and 250 on the right.
    const float hidden = side == Side::Left ? -x : Overflow() + x;
    if (hidden <= 0) return;

    auto cards = content.Children();
    if (side == Side::Right) std::ranges::reverse(cards);
    float passed = 0;
    for (const auto& card : cards) {
        if (!card->ActiveSelf()) continue;
        const float step = card->Size().x + _contentLayoutGroup->Spacing();
        // Take those sizes and cards of 200 with their spacing. To the right, 250 is more than
        // 200.5, so the last card is passed and the next gives a shift of 200 - 250 = -50, which
        // brings `x` to -200. To the left, the first card matches and the shift of 150 brings `x`
        // to 0.
        if (hidden <= passed + step + Tolerance) {
            const float shift = side == Side::Left ? hidden - passed : passed - hidden;
            _move = TweenAnchoredAxis(content, 0, x + shift, _switchAnimDuration).SetEase(Ease::OutCubic);
            return;
        }
        passed += step;
    }
}

float ArrowToggler::Overflow() const {
    return _scrollView->Content().Size().x - _scrollView->Viewport().Size().x;
}

DESCRIBE(ArrowToggler) {
    type.Field("_scrollView", &ArrowToggler::_scrollView)
        .Field("_contentLayoutGroup", &ArrowToggler::_contentLayoutGroup)
        .Field("_leftArrow", &ArrowToggler::_leftArrow)
        .Field("_rightArrow", &ArrowToggler::_rightArrow)
        .Field("_switchAnimDuration", &ArrowToggler::_switchAnimDuration)
        .Field("_leftNormalizedPosition", &ArrowToggler::_leftNormalizedPosition)
        .Field("_rightNormalizedPosition", &ArrowToggler::_rightNormalizedPosition);
}

}  // namespace Fernhollow
