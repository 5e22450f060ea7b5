/*
 * Splits the price button from what it pays for: the view knows just the interface, while the
 * model behind it ties a price to a balance and an action.
 */
#pragma once

#include <functional>
#include <string>

#include "Engine/Injection/Factory.h"
#include "Engine/Object/Event.h"
#include "Engine/Object/IDisposable.h"

namespace Fernhollow::Engine {
class Sprite;
}  // namespace Fernhollow::Engine

namespace Fernhollow {

class GameResourceLogic;
class GameResourcesManager;
class IQuestIconHolder;
class QuestElement;

/// What a price button shows and does.
class IBuyEvolutionButtonModel : public virtual Object {
public:
    using Action = std::function<void()>;

    virtual Sprite* Icon() const = 0;
    virtual std::string Text() const = 0;
    // The reference lasts only as long as the model; a caller whose action may replace the model
    // needs a copy.
    virtual const Action& OnClick() const = 0;
    virtual bool Active() const = 0;

    // Raised when Text or Active may have changed.
    Event<> OnChange;
};

/// A price against the balance that it is paid from: "30/50".
class BuyEvolutionButtonModel final : public IBuyEvolutionButtonModel, public IDisposable {
public:
    using Factory = Engine::Factory<BuyEvolutionButtonModel, QuestElement*, Action>;

    BuyEvolutionButtonModel(QuestElement* price, Action onClick, GameResourcesManager& resourcesManager,
                            IQuestIconHolder& iconHolder);

    Sprite* Icon() const override { return _icon; }
    std::string Text() const override;
    const Action& OnClick() const override { return _onClick; }
    bool Active() const override;
    // Ends the link to the resource; later changes of the balance no longer raise OnChange.
    void Dispose() override;

private:
    Ref<QuestElement> _price;
    Action _onClick;
    // Its amount is read afresh by Text and Active, so no balance is cached here.
    Ref<GameResourceLogic> _resource;
    Ref<Sprite> _icon;
};

}  // namespace Fernhollow
