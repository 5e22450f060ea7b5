#pragma once

#include <string>
#include <vector>

#include "Engine/Scene/Component.h"

namespace Fernhollow {

/// A probe to put in a scene: sends a list through CSV and back, and logs the text in between.
class TEST_OCM final : public Component {
public:
    struct MyItem {
        std::string name;
        bool boolValue = false;
        int intValue = 0;
        float floatValue = 0;

        bool operator==(const MyItem&) const = default;
    };

    std::vector<MyItem> items1;
    std::vector<MyItem> items2;

    /// Fills `items2` from `items1`.
    void DoTests();
};

}  // namespace Fernhollow
