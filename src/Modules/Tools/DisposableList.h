#pragma once

#include <vector>

#include "Engine/Object/IDisposable.h"
#include "Engine/Object/Ref.h"

namespace Fernhollow {

/// Keeps objects that are to be disposed together.
class DisposableList final : public IDisposable {
public:
    void Add(IDisposable& disposable) { _disposables.emplace_back(disposable); }

    /// From a list of references or pointers.
    template <class List>
    void AddRange(const List& disposables) {
        for (const auto& disposable : disposables) Add(*disposable);
    }

    /// Disposes the entries in order and forgets them. When one throws, the rest are not disposed and all are kept.
    void Clear();
    void Dispose() override { Clear(); }

private:
    std::vector<Ref<IDisposable>> _disposables;
};

}  // namespace Fernhollow
