#pragma once

#include "Architecture/Pooling/IObjectsPool.h"

namespace Fernhollow {

class ViewModel;

/// The pools of list cells, shared by all lists and kept across scenes.
class ViewModelPoolsManager {
public:
    static void Init();
    /// The one pool of the template. It calls `Init` on each instance that it makes.
    static IObjectsPool<ViewModel>& GetOrCreatePool(ViewModel& original);
    static void Dispose();
};

}  // namespace Fernhollow
