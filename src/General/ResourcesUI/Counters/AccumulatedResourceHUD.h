#pragma once

#include "General/ResourcesUI/Counters/BasicResourceHUD.h"

namespace Fernhollow {

class AccumulatedResource;

/// The counter of a currency.
class AccumulatedResourceHUD final : public BasicResourceHUD {
public:
    void Init() override;

    /// Optional.
    Weak<Label> count;

private:
    void Refresh() override;

    Weak<AccumulatedResource> _resource;
};

}  // namespace Fernhollow
