#pragma once

#include "Architecture/Patterns/MultiEnum.h"
#include "Engine/Scene/Component.h"

namespace Fernhollow {

namespace Engine {
class Button;
}  // namespace Engine

class IGameStateController;

/// The close of the Village Store, which goes back to the screen that the player came from: the map when its market
/// led here, the board when nothing else did.
class ShopCloseButton final : public Component {
public:
    /// It notes every screen from the start, as the store can be reached before it has ever been shown.
    void Construct(IGameStateController& gameStateController);

    Weak<Button> button;

private:
    friend Description<ShopCloseButton>;

    void NoteScreen();
    void Close() const;

    Weak<IGameStateController> _gameStateController;
    MultiEnum _cameFrom;
};

}  // namespace Fernhollow
