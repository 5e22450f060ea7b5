#pragma once

#include <functional>

#include "Architecture/Tasks/DummyTask.h"

namespace Fernhollow {

/// Calls an action, if it has one, and completes inside `Start`.
class ActionTask final : public DummyTask {
public:
    explicit ActionTask(std::function<void()> action) : _action(std::move(action)) {}

    void Start() override;

private:
    std::function<void()> _action;
};

}  // namespace Fernhollow
