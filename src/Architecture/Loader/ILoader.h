#pragma once

#include <functional>

#include "Engine/Async/Task.h"

namespace Fernhollow {

/// A service with work to do before the first playable frame. Lower priorities go first; saves are read at 0.
class ILoader : public virtual Object {
public:
    virtual int Priority() const { return 0; }
    virtual void Load() = 0;
};

/// A start-up step that takes several frames.
class ILoaderAsync : public virtual Object {
public:
    virtual int Priority() const { return 0; }
    /// The loader waits for the task. The callbacks only move the progress bar.
    virtual Task<> Load(std::function<void()> onComplete, std::function<void(float)> onProgress) = 0;
};

}  // namespace Fernhollow
