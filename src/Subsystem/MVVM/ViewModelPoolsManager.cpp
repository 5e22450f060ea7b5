/*
 * Keeps one container of pools for the run behind three static methods, creates it on first use
 * and lets it go on Dispose.
 */
#include "Subsystem/MVVM/ViewModelPoolsManager.h"

#include "Architecture/Pooling/PoolsContainer.h"
#include "Engine/Object/PerRun.h"
#include "Subsystem/MVVM/ViewModel.h"

namespace Fernhollow {

namespace {

struct SharedPools final : virtual Object {
    Ref<PoolsContainer> container;
};

Ref<PoolsContainer>& Pools() {
    return PerRun<SharedPools>().container;
}

}  // namespace

void ViewModelPoolsManager::Init() {
    if (!Pools()) Pools() = New<PoolsContainer>("pools-mvvm");
}

IObjectsPool<ViewModel>& ViewModelPoolsManager::GetOrCreatePool(ViewModel& original) {
    // Callers need not call Init first, and a pool can be asked for again after Dispose.
    Init();
    return *Pools()->GetOrCreatePool(&original, &ViewModel::Init);
}

void ViewModelPoolsManager::Dispose() {
    if (Pools()) Pools()->Dispose();
    // With the reference cleared, the next Init makes a new container and does not reuse the
    // disposed one.
    Pools() = nullptr;
}

}  // namespace Fernhollow
