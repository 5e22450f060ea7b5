#pragma once

namespace Fernhollow::Drive {

class Player;

/// Makes the one move that the tutorial overlay asks for, if it asks for any.
void FollowTheHand(Player& player);

/// Follows the hand until no lesson is running. Throws when a lesson does not come to an end.
void PlayTutorial(Player& player);

}  // namespace Fernhollow::Drive
