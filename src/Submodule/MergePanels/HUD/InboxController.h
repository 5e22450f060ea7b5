#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Scene/SceneObject.h"

namespace Fernhollow::Engine {
class Button;
class Image;
}  // namespace Fernhollow::Engine

namespace Fernhollow {

class RewardsQueueManager;

/// The inbox's button: it shows the next rewarded item, and a tap puts that on the board. It belongs above its content,
/// which it hides while the inbox is empty.
class InboxController final : public Component {
public:
    void Construct(RewardsQueueManager& rewardsQueue);

private:
    friend Description<InboxController>;

    void WhenWoken() override;
    void WhenEnabled() override;
    void WhenDisabled() override;

    void HandleInboxClick();
    void RewardsAdded();
    void RewardsSpawned();
    Routine EnableInboxRoutine();
    Routine DisableInboxRoutine();
    /// With an empty inbox, the whole widget hides.
    void ShowFirstItem();

    Weak<RewardsQueueManager> _rewardsQueue;
    Weak<SceneObject> _content;
    Weak<Image> _inboxImage;
    Weak<Button> _inboxButton;

    Routine _enableRoutine;
    Routine _disableRoutine;
};

}  // namespace Fernhollow
