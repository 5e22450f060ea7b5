/*
 * Gets through tutorials by doing what the overlay shows. PlayTutorial repeats FollowTheHand until
 * no tutorial is active. Each step waits first and then makes at most one tap or drag, so a step
 * with nothing to point at still gives the lesson time to go on.
 */
#include "tools/drive/Game/Pupil.h"

#include "Engine/Render/Camera.h"
#include "Engine/Render/Graphic.h"
#include "General/Tutorials/Overlay/TutorialArrowView.h"
#include "General/Tutorials/Overlay/TutorialViewController.h"
#include "General/Tutorials/TutorialsManager.h"
#include "tools/drive/Errors.h"
#include "tools/drive/Game/GameServices.h"
#include "tools/drive/Player.h"

namespace Fernhollow::Drive {

namespace {

/// Long enough for the hand to find items that have moved.
constexpr double ReadingSeconds = 2;
constexpr int MostMoves = 60;

Vec2 ScreenPointOf(const TutorialTarget& target) {
    return Camera::Main().WorldToScreen(target.PositionOnTutorialCanvas());
}

}  // namespace

void FollowTheHand(Player& player) {
    player.Wait(ReadingSeconds);
    const auto& overlay = Service<TutorialViewController>();
    if (!overlay.Root->ActiveSelf()) return;
    // An overlay that takes touches itself is tapped at its own position, before the arrow is
    // considered.
    if (overlay.Selectable->raycastTarget) return player.Tap(Camera::Main().WorldToScreen(overlay.Root->Position()));

    const auto& from = overlay.ArrowView->FirstTarget();
    const auto& to = overlay.ArrowView->SecondTarget();
    if (from && to) return player.Drag(ScreenPointOf(*from), ScreenPointOf(*to));
    if (from) player.Tap(ScreenPointOf(*from));
}

void PlayTutorial(Player& player) {
    const auto& tutorials = Service<TutorialsManager>();
    for (int move = 0; tutorials.IsActiveTutorial(); ++move) {
        // Sixty moves are allowed, which is at least 120 simulated seconds of waiting.
        if (move == MostMoves) throw CommandError("The tutorial is stuck in " + tutorials.ActiveChain()->ID());
        FollowTheHand(player);
    }
}

}  // namespace Fernhollow::Drive
