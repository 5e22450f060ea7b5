#pragma once

#include <string>

#include "Engine/Injection/Lifecycle.h"
#include "Engine/Reflection/Resolver.h"
#include "General/Quests/Exchange/IQuestResourcesHandler.h"
#include "General/Quests/Exchange/ListsDict.h"

namespace Fernhollow {

class Quest;

/// The one place through which the game pays and rewards. It routes each element to the handler of its exact class,
/// and throws, with nothing changed, for an element that has none. The reason reaches the handlers' change events.
class ExchangeManager final : public IInitializable, public virtual IDisposable {
public:
    explicit ExchangeManager(LazyList<IQuestResourcesHandler> handlers) : _handlersList(std::move(handlers)) {}

    void Initialize() override;
    void Dispose() override;

    bool CanTakeResource(QuestElement& element);
    bool TryTakeResource(QuestElement& element, const std::string& reason);
    bool TryGiveResource(QuestElement& element, const std::string& reason);

    /// These go kind by kind and stop at the first refusal; what was done until then stays done.
    bool CanTakeResources(const QuestElements& elements);
    bool CanGiveResources(const QuestElements& elements);
    bool TryTakeResources(const QuestElements& elements, const std::string& reason);
    bool TryGiveResources(const QuestElements& elements, const std::string& reason);

    /// Whether the price can be paid; the rewards are not looked at.
    bool CanApplyExchange(const Quest& exchange);
    /// Takes the requirements (unless cheating) and gives the rewards. False, with nothing changed, when either is
    /// not possible. Throws when a handler refuses what its own test has just passed.
    bool TryApplyExchange(const Quest& exchange, const std::string& reason, bool cheat = false);

private:
    using Grouping = ListsDict<const Type*, Ref<QuestElement>>;

    IQuestResourcesHandler& HandlerOf(const Type& type) const;
    template <class Operation, class... Args>
    bool ForEachKind(const QuestElements& elements, Operation operation, const Args&... args);

    OrderedMap<const Type*, IQuestResourcesHandler*> _handlers;
    Grouping _resourcesByTypes;
    LazyList<IQuestResourcesHandler> _handlersList;
    /// How many list operations are under way: a handler's listener may start another.
    int _depth = 0;
};

}  // namespace Fernhollow
