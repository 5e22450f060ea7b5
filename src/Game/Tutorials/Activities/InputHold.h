#pragma once

#include <vector>

#include "Engine/Scene/Component.h"

namespace Fernhollow {

/// Disables controls of the interface and later puts each back as it was. Holds may overlap: only the first to take a
/// control remembers it, or the second would remember it as disabled and leave it so.
class InputHold {
public:
    void DisableSelectables();
    void DisableScrolls();
    void Restore();

private:
    struct Held {
        Weak<Component> component;
        bool wasEnabled;
    };

    template <class T>
    void DisableAll();

    std::vector<Held> _held;
};

}  // namespace Fernhollow
