/*
 * Queues requests and carries them out in CompletePending, or earlier when someone waits for the
 * operation. Schedule puts a request in _pending; ScheduleHeld also puts it in _held, which keeps
 * the operation and its result until Release. A request released early still runs from _pending.
 * Locations are checked inside the queued work, so a null one fails the operation instead of
 * throwing at the caller.
 */
#include "Engine/Assets/AssetService.h"

#include <stdexcept>

#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Assets/Template.h"
#include "Engine/Object/Guarded.h"
#include "Engine/Object/Lists.h"
#include "Engine/Object/PerRun.h"
#include "Engine/System/Runtime.h"

namespace Fernhollow::Engine {
namespace {

/// A request made by another's callback completes in the same frame, up to this depth.
constexpr int LongestChainInAFrame = 16;

const AssetLocation& Required(const AssetLocation* location) {
    if (!location) throw std::invalid_argument("An asset without a location was requested");
    return *location;
}

}  // namespace

AssetService& AssetService::Current() {
    return PerRun<AssetService>();
}

AssetService::AssetService() {
    Runtime::On(Phase::Routines).Add(this, &AssetService::CompletePending);
}

AssetOperation& AssetService::Initialize() {
    return ScheduleHeld([]() -> Object* {
        if (AssetLibrary::Current().Locations().empty()) throw std::runtime_error("No content is mounted");
        return &AssetLibrary::Current();
    });
}

AssetOperation& AssetService::Load(const AssetLocation* location, const Type& type) {
    // Keeps the location by pointer and the type by reference, so both must outlive the request.
    return ScheduleHeld([location, &type] { return &AssetLibrary::Current().Load(Required(location), type); });
}

AssetOperation& AssetService::DownloadDependencies(std::vector<const AssetLocation*> locations) {
    return ScheduleHeld([locations = std::move(locations)]() -> Object* {
        // Each read is guarded by itself, so one faulty asset does not stop the others: with two
        // bad ones among five, three are still loaded.
        const auto failures = std::ranges::count_if(locations, [](const AssetLocation* location) {
            return !Guarded([&] { AssetLibrary::Current().Load(Required(location)); });
        });
        if (failures > 0) throw std::runtime_error(std::to_string(failures) + " of the assets could not be read");
        return nullptr;
    });
}

AssetOperation& AssetService::Instantiate(const AssetLocation* location, InstantiationParameters parameters) {
    return ScheduleHeld([this, location, parameters = std::move(parameters)]() -> Object* {
        // The parent may have gone between request and run; the operation then succeeds with a
        // null result.
        if (parameters.Parent && parameters.Parent->IsDestroyed()) return nullptr;
        AssetOperation& templateLoad = Load(location, TypeOf<SceneObject>());
        try {
            // Waiting runs the load on the spot; its entry in _pending later finds the work gone
            // and does nothing.
            if (!templateLoad.WaitForCompletion()) throw std::runtime_error("There is no template to instantiate");
            return &Provider->ProvideInstance(templateLoad, parameters);
        } catch (...) {
            // After success the provider records the load and releases it with the instance;
            // without an instance it has to be released here.
            Release(templateLoad);
            throw;
        }
    });
}

AssetOperation& AssetService::LoadScene(const AssetLocation* location, LoadSceneMode mode,
                                        ExtraBindings extraBindings) {
    return ScheduleHeld([location, mode, extraBindings = std::move(extraBindings)] {
        const auto& scene = dynamic_cast<SceneAsset&>(AssetLibrary::Current().Load(Required(location)));
        return &Scenes::Current().Load(scene.Root(), mode, extraBindings);
    });
}

AssetOperation& AssetService::LoadScene(const std::string& key, LoadSceneMode mode, ExtraBindings extraBindings) {
    return ScheduleHeld([key, mode, extraBindings = std::move(extraBindings)] {
        return &Scenes::Current().Load(AssetLibrary::Current().Load<SceneAsset>(key).Root(), mode, extraBindings);
    });
}

AssetOperation& AssetService::UnloadScene(AssetOperation& sceneLoad, bool releaseLoad) {
    return Schedule([this, load = Ref<AssetOperation>(sceneLoad), releaseLoad]() -> Object* {
        // A load that has not run yet runs now, and its scene is then unloaded; a failed load
        // gives null and is skipped.
        if (auto* scene = Cast<SceneObject>(load->WaitForCompletion())) Scenes::Current().Unload(*scene);
        if (releaseLoad) Release(*load);
        return nullptr;
    });
}

AssetOperation& AssetService::UnloadScene(const std::string& name) {
    return Schedule([name]() -> Object* {
        SceneObject* scene = Scenes::Current().Find(name);
        if (!scene) throw std::invalid_argument("The scene '" + name + "' is not loaded");
        Scenes::Current().Unload(*scene);
        return nullptr;
    });
}

void AssetService::Release(AssetOperation& operation) {
    operation._isValid = false;
    RemoveFirst(_held, &operation);
}

void AssetService::ReleaseAsset(const Object& asset) {
    // Compares the stored _result, as Result() would hide an instance that has been destroyed.
    const auto found = std::ranges::find_if(_held, [&](const auto& held) { return held->_result == &asset; });
    if (found != _held.end()) Release(**found);
}

void AssetService::ReleaseInstance(SceneObject& instance) {
    // An instance has two held requests: its own, released here, and its template's, released by
    // the provider.
    ReleaseAsset(instance);
    Provider->ReleaseInstance(instance);
}

int AssetService::UseCount(const Object& result) const {
    return static_cast<int>(std::ranges::count_if(_held, [&](const auto& held) { return held->_result == &result; }));
}

// Unless it is also held, _pending keeps the operation only until its turn, so whoever needs it
// longer must take a Ref.
AssetOperation& AssetService::Schedule(AssetOperation::Work work) {
    return *_pending.emplace_back(New<AssetOperation>(std::move(work)));
}

AssetOperation& AssetService::ScheduleHeld(AssetOperation::Work work) {
    return *_held.emplace_back(Schedule(std::move(work)));
}

void AssetService::CompletePending() {
    for (int round = 0; round < LongestChainInAFrame && !_pending.empty(); ++round) {
        // Takes the list out first, so that requests made by callbacks gather in a new one for the
        // next round. In a chain of 20, each made by the callback before it, 16 run now and 4 wait
        // for the next call.
        for (const auto& operation : std::exchange(_pending, {})) operation->WaitForCompletion();
    }
}

}  // namespace Fernhollow::Engine
