/*
 * Runs the loaders in groups of equal priority, the lowest number first because the groups sit in
 * an ordered map, and waits for a whole group before it starts the next. A loader adds up to 1 to
 * its group's progress, whether it reports once at its end or bit by bit. The groups are then
 * weighted into one sum for the progress callback. An exception from a group ends the run and
 * leads to the failure path instead of the end callback.
 */
#include "Subsystem/Loader/LoaderManager.h"

#include "Engine/Object/Guarded.h"
#include "Engine/Reflection/Describe.h"
#include "Engine/System/Application.h"
#include "Engine/System/Device.h"
#include "Subsystem/AssetsManager/AssetsManager.h"
#include "Subsystem/Loader/LoaderSettings.h"

namespace Fernhollow {

LoaderManager::LoaderManager(AssetsManager& assetsManager, std::vector<ILoader*> loaders,
                             std::vector<ILoaderAsync*> asyncLoaders)
    : _loaders(std::move(loaders)),
      _asyncLoaders(std::move(asyncLoaders)),
      _loaderSettings(assetsManager.GetModuleSettings<LoaderSettings>()) {}

Task<> LoaderManager::Start(std::function<void()> endCallback, std::function<void(float)> progressCallback) {
    _progressCallback = std::move(progressCallback);
    // Counted before a loader runs, so that no group's share is too large at first and shrinks as
    // more loaders appear.
    CreateProgressInfo();
    try {
        for (const auto& [priority, info] : _progressInfo) co_await RunGroup(priority);
    } catch (...) {
        GiveUp(std::current_exception());
        co_return;
    }
    if (endCallback) endCallback();
}

void LoaderManager::GiveUp(const std::exception_ptr& fault) {
    ReportException(fault);
    // The translations may be the very thing that failed to load.
    Device::Current().ShowMessageBox("Fernhollow",
                                     "The game could not start and has to close. Your progress has not been changed.");
    Application::Current().Quit(EXIT_FAILURE);
}

void LoaderManager::CreateProgressInfo() {
    _progressInfo.clear();
    for (const ILoader* loader : _loaders) ++_progressInfo[loader->Priority()].count;
    for (const ILoaderAsync* loader : _asyncLoaders) ++_progressInfo[loader->Priority()].count;
}

Task<> LoaderManager::RunGroup(int priority) {
    std::vector<AsyncHandle> steps;
    for (ILoader* loader : _loaders) {
        if (loader->Priority() == priority) steps.push_back(Queue(*loader, priority));
    }
    for (ILoaderAsync* loader : _asyncLoaders) {
        if (loader->Priority() == priority) steps.push_back(Begin(*loader, priority));
    }
    return WhenAll(std::move(steps));
}

Task<> LoaderManager::Queue(ILoader& loader, int priority) {
    return Post(*this, [this, &loader, priority] {
        // A load that throws skips the next line, so a failed step adds nothing to the progress.
        loader.Load();
        EndLoader(priority);
    });
}

Task<> LoaderManager::Begin(ILoaderAsync& loader, int priority) {
    // The loader reports totals, but the group needs increases: reports of 0.3, 0.7 and 1 add 0.3,
    // 0.4 and 0.3. Both callbacks share `previous`, so a final 1 after an earlier 1 adds nothing.
    const auto onProgress = [self = Weak<LoaderManager>(this), priority,
                             previous = std::make_shared<float>()](float progress) {
        if (self) self->UpdateProgress(priority, progress - std::exchange(*previous, progress));
    };
    co_await loader.Load([onProgress] { onProgress(1); }, onProgress);
}

void LoaderManager::UpdateProgress(int priority, float delta) {
    _progressInfo[priority].done += delta;
    UpdateProgress();
}

void LoaderManager::UpdateProgress() const {
    float sum = 0;
    for (const auto& [priority, info] : _progressInfo) {
        const float weight = _loaderSettings ? _loaderSettings->ProgressSettings.ValueOr(priority) : 0;
        // With a weight of 0.5 and 3 of 4 steps done, a group adds 0.375.
        sum += weight * info.done / static_cast<float>(info.count);
    }
    if (_progressCallback) _progressCallback(sum);
}

DESCRIBE(LoaderManager) {}

}  // namespace Fernhollow
