#pragma once

#include <string>
#include <vector>

#include "Engine/Object/Event.h"
#include "Engine/Scene/Component.h"

namespace Fernhollow::Engine {
class ScrollView;
}

namespace Fernhollow {

class BaseChainView;
class DialogChainFactory;
class DialogsManager;
class StandartChainView;

/// The messenger's list of the chains received. Its entries are made afresh for each showing.
class ChainsController final : public Component {
public:
    void Construct(DialogsManager& dialogsManager, DialogChainFactory& chainFactory);

    Weak<ScrollView> Scroll;
    Ref<StandartChainView> StandartChainTemplate;
    /// Gives the chain's ID.
    Event<const std::string&> OnChainClick;

    void Show();
    void Hide();

private:
    Weak<DialogsManager> _dialogsManager;
    Weak<DialogChainFactory> _chainFactory;
    std::vector<Weak<BaseChainView>> _chains;
};

}  // namespace Fernhollow
