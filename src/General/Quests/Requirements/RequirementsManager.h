#pragma once

#include "Engine/Injection/Lifecycle.h"
#include "Engine/Object/OrderedMap.h"
#include "Engine/Reflection/Resolver.h"
#include "General/Quests/Requirements/IQuestRequirementsHandler.h"

namespace Fernhollow {

/// Hands the requirements of a quest to the handlers that keep their counts live.
class RequirementsManager final : public IInitializable {
public:
    explicit RequirementsManager(LazyList<IQuestRequirementsHandler> handlers) : _handlersList(std::move(handlers)) {}

    void Initialize() override;

    /// Whether every requirement is of a kind that has a handler. The next two throw for a quest that fails this.
    bool CanTrack(const Quest& quest) const;
    void AddActiveQuest(Quest& quest);
    void RemoveActiveQuest(Quest& quest);

private:
    OrderedMap<const Type*, IQuestRequirementsHandler*> _handlers;
    LazyList<IQuestRequirementsHandler> _handlersList;
};

}  // namespace Fernhollow
