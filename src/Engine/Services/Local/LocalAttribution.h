#pragma once

#include "Engine/Services/IAttribution.h"

namespace Fernhollow::Engine {

/// Writes the events to attribution.jsonl. The application's token is not written anywhere.
class LocalAttribution final : public IAttribution {
public:
    void Start(const AttributionConfig& config) override { _environment = config.environment; }
    void Track(const AttributionEvent& event) override;

private:
    std::optional<AttributionEnvironment> _environment;
};

}  // namespace Fernhollow::Engine
