#pragma once

#include <functional>
#include <utility>

#include "Engine/Object/Object.h"

namespace Fernhollow {

/// Lets a number of calls pass, and calls back on every one after them.
class CountdownCallback final : public virtual Object {
public:
    CountdownCallback(int count, std::function<void()> callback) : _count(count), _callback(std::move(callback)) {}

    void Call() {
        if (_count-- <= 0 && _callback) _callback();
    }

private:
    int _count;
    std::function<void()> _callback;
};

}  // namespace Fernhollow
