#pragma once

#include <vector>

#include "Subsystem/AssetsManager/ReferencedAsset.h"

namespace Fernhollow {

/// A service whose assets should be fetched before they are needed.
class IAssetPreloader : public virtual Object {
public:
    /// With `blocking`, those needed for the first playable frame; otherwise those that may follow.
    virtual std::vector<const IReferencedAsset*> GetAssetToLoad(bool blocking) = 0;
};

}  // namespace Fernhollow
