#pragma once

#include <string>

#include "General/ResourcesUI/Prices/ResourceIconWidget.h"

namespace Fernhollow::Engine {
class Label;
}

namespace Fernhollow {

/// Shows the icon and amount of a bound resource element, and hides for any other value.
class ResourceQuestElementWidget final : public ResourceIconWidget {
public:
    void SetModel(const Value& value) override;

    Weak<Label> label;
    /// "+{0}"; empty for the amount alone.
    std::string format;
};

}  // namespace Fernhollow
