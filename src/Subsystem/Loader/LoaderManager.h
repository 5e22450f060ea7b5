#pragma once

#include <exception>
#include <functional>
#include <map>
#include <vector>

#include "Architecture/Loader/ILoader.h"

namespace Fernhollow {

class AssetsManager;
class LoaderSettings;

/// Runs every start-up step, one priority after another, and sums their progress for the loading screen.
class LoaderManager final : public virtual Object {
public:
    LoaderManager(AssetsManager& assetsManager, std::vector<ILoader*> loaders, std::vector<ILoaderAsync*> asyncLoaders);

    /// Either callback may be empty. When a step fails, `endCallback` is never called: the player is told, and the
    /// game quits with a failure status.
    Task<> Start(std::function<void()> endCallback, std::function<void(float)> progressCallback);

    /// Logs why the game cannot start, tells the player and quits with a failure status.
    static void GiveUp(const std::exception_ptr& fault);

private:
    struct ProgressInfo {
        float done = 0;
        int count = 0;
    };

    void CreateProgressInfo();
    Task<> RunGroup(int priority);
    Task<> Queue(ILoader& loader, int priority);
    Task<> Begin(ILoaderAsync& loader, int priority);
    void EndLoader(int priority) { UpdateProgress(priority, 1); }
    void UpdateProgress(int priority, float delta);
    void UpdateProgress() const;

    std::vector<ILoader*> _loaders;
    std::vector<ILoaderAsync*> _asyncLoaders;
    const LoaderSettings* _loaderSettings;
    std::function<void(float)> _progressCallback;
    std::map<int, ProgressInfo> _progressInfo;
};

}  // namespace Fernhollow
