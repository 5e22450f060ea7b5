/*
 * Instantiates a template in the background and injects it once it arrives. The constructor starts
 * Create, and GetResult waits until that is done or the handle is released. Release may come
 * first, in which case Create gives the late instance back itself.
 */
#include "Modules/Tools/TemplateWrapper.h"

#include "Architecture/Logger/Log.h"
#include "Engine/Injection/DiContainer.h"
#include "Engine/Scene/Instantiate.h"
#include "Subsystem/AssetsManager/AssetsManager.h"

namespace Fernhollow {

TemplateWrapper::TemplateWrapper(AssetsManager& assetManager, DiContainer& diContainer,
                                 const ReferencedAsset<SceneObject>& reference, SceneObject* parent)
    : _assetManager(assetManager), _diContainer(diContainer), _cachedRef(reference) {
    if (reference.IsSet()) {
        _creation = Create(parent);
    } else {
        Log::Error("The template reference is missing");
    }
}

Task<Ref<SceneObject>> TemplateWrapper::GetResult() {
    // Whoever waits gets an answer even when the handle is dropped meanwhile.
    const Ref<TemplateWrapper> self = this;
    co_await Until([this] { return _released || _creation.IsDone(); });
    // `_templateCreated` stays true after a release, but Result() is null by then, so the waiter
    // still gets null.
    co_return _templateCreated ? Result() : nullptr;
}

void TemplateWrapper::Release() {
    _released = true;
    // Before the instance arrives only the flag is set, and Create calls this again later.
    if (_result) _assetManager->ReleaseInstance(*_result);
    _result = nullptr;
}

Task<> TemplateWrapper::Create(SceneObject* parent) {
    // A handle that is released and dropped must stay to give the instance back.
    const Ref<TemplateWrapper> self = this;
    const auto instantiation = _assetManager->InstantiateAsync(_cachedRef, parent, false, false);
    _result = co_await instantiation;
    // There is no instance to give back, so the asset is released through the instantiation handle
    // instead.
    if (!_result) co_return _assetManager->ReleaseAsset(instantiation);
    if (_released) co_return Release();
    InjectTree(*_diContainer, *_result);
    _templateCreated = true;
}

}  // namespace Fernhollow
