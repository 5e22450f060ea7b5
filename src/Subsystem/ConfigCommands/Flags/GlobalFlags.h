#pragma once

#include <string>
#include <vector>

#include "Architecture/Patterns/SingletonAsset.h"

namespace Fernhollow {

/// The flag names that designers choose from. Only tools read it: to the game, any text is a flag.
class GlobalFlags final : public SingletonAsset<GlobalFlags> {
public:
    struct Choice {
        std::string text;
        std::string value;
    };

    /// A blank choice, and then one for each flag.
    const std::vector<Choice>& GetFlagsList();

    std::vector<std::string> flags;

private:
    std::vector<Choice> _choices;
};

}  // namespace Fernhollow
