#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Engine/Object/Object.h"
#include "Engine/Object/OrderedMap.h"
#include "Engine/Object/OrderedSet.h"

namespace Fernhollow {

class AssetsManager;
class EntityModel;
class IStoredItems;
class MergeCoreManager;
class RewardsQueueManager;

/// Which generators make which chains. A dropper counts as a generator; chains of containers, boosters and resources
/// are not searched for either. It is built once and never changes.
class QuestHelper final : public virtual Object {
public:
    using IDs = OrderedSet<std::string>;

    explicit QuestHelper(AssetsManager& assetsManager);

    /// The first generator that the settings credit with this chain, although it does not make it directly.
    std::optional<std::string> AdditionalGeneratorID(const std::string& chainID) const;
    /// Those in the inbox, in the bag if there is one, and free to be used on the board, in that order.
    std::vector<EntityModel*> OwnedGenerators(const RewardsQueueManager& inbox, const IStoredItems* bag,
                                              const MergeCoreManager& board) const;

    /// The chains by generator item, those credited by the settings included.
    OrderedMap<std::string, IDs> GeneratorProduceItems;
    /// The reverse: the generator items by chain.
    OrderedMap<std::string, IDs> GeneratorSourceItems;
    /// Without those that only the settings name.
    IDs GeneratorsIDs;

private:
    template <class SourceSettings>
    void IndexSources();
    void Link(const std::string& generatorID, const std::string& chainID);

    OrderedMap<std::string, IDs> _additionalChains;
};

}  // namespace Fernhollow
