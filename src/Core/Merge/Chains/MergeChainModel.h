#pragma once

#include <string>
#include <vector>

#include "Architecture/Patterns/MultiEnum.h"
#include "Engine/Object/OrderedMap.h"
#include "General/Entities/EntityModel.h"
#include "General/Entities/EntitySettings.h"
#include "Subsystem/Localize/Term.h"

namespace Fernhollow {

class MergeItemBaseSettings;

/// Two particular items that merge into a third, whichever is dragged.
struct MergeChainSpecial {
    Ref<EntityModel> first;
    Ref<EntityModel> second;
    Ref<EntityModel> result;
};

/// The ladder that equal items climb by merging.
class MergeChainModel final : public MultitonAssets<MergeChainModel>, public virtual IModel, public virtual IIDKeeper {
public:
    /// Null when no chain has the ID.
    static MergeChainModel* ChainByID(const std::string& id);

    /// The first call builds the table of IDs, and throws when two chains share one.
    void Initialize() override;

    int MaxLevel() const;
    /// The item of the chain proper at this level, counted from 1; null when there is none.
    EntityModel* ItemAt(int level) const;
    /// What dragging the first onto the second makes, or null.
    EntityModel* GetNext(const MergeItemBaseSettings& first, const MergeItemBaseSettings& second) const;
    EntityModel* GetPrev(const MergeItemBaseSettings& itemSettings) const;

    /// A `MergeChainType`; the default one when the settings name none.
    const MultiEnum& ChainType() const;

    /// The first entry that is a T, or null.
    template <class T>
    T* GetSettings() const {
        for (const auto& entry : settings) {
            if (T* found = Cast<T>(entry)) return found;
        }
        return nullptr;
    }

    /// Keeps every model that still fits.
    void ResizeGrid(int rows, int levels);

    Term nameTerm;
    Term descTerm;
    /// Indexed [row][level - 1]. Row 0 is the chain proper; the others hold variants that are discovered with it.
    std::vector<std::vector<Ref<EntityModel>>> itemsGrid{std::vector<Ref<EntityModel>>(14)};
    std::vector<MergeChainSpecial> specialMerges;
    /// What merging goes by. It is looked up by the dragged item, so a pair belongs under both of its models.
    OrderedMap<Ref<EntityModel>, MergeChainSpecial> SpecialMergesDict;
    /// In the order in which windows list them.
    std::vector<Ref<EntityModel>> items;
    std::vector<Ref<IEntitySettings>> settings;
};

}  // namespace Fernhollow
