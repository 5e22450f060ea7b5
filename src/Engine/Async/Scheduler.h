#pragma once

#include <vector>

#include "Engine/Async/Coroutine.h"

namespace Fernhollow::Engine {

/// Keeps every coroutine, resumes those whose wait is over in the order in which they began, and frees the finished.
class Scheduler final : public virtual Object {
public:
    static Scheduler& Current();

    Scheduler();
    ~Scheduler() override;

    void Add(Coroutine& coroutine) { _coroutines.emplace_back(coroutine); }
    void StopRoutinesOf(const Object& owner);

private:
    void ResumeDue(bool fixed);
    void RetireEnded();

    std::vector<Ref<Coroutine>> _coroutines;
};

}  // namespace Fernhollow::Engine
