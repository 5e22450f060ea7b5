/*
 * Swaps the template shown in one place, releasing the old one only after the new one's loading
 * has been awaited.
 */
#include "Submodule/PetViews/TemplateMount.h"

#include "Modules/Tools/AsyncTemplateFactory.h"
#include "Modules/Tools/TemplateWrapper.h"

namespace Fernhollow {

// Both arguments are taken by value, because the coroutine can outlast the caller's own.
Task<> TemplateMount::Show(ReferencedAsset<SceneObject> reference, Binder bind) {
    if (!reference.IsSet()) co_return Clear();

    Ref<TemplateWrapper> previous;
    // The same reference keeps its wrapper, so nothing is created and only the binder runs again.
    if (!_wrapper || _wrapper->CachedRef() != reference) {
        previous = std::exchange(_wrapper, _factory->Create(reference, _parent));
    }
    const Ref<SceneObject> instance = co_await _wrapper->GetResult();
    if (previous) previous->Release();
    if (instance && bind) bind(*instance);
}

void TemplateMount::Clear() {
    if (_wrapper) _wrapper->Release();
    _wrapper = nullptr;
}

}  // namespace Fernhollow
