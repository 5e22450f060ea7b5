#pragma once

#include <optional>
#include <string>

#include "Engine/Object/Object.h"

namespace Fernhollow::Engine {

enum class AttributionEnvironment { Sandbox, Production };
enum class AttributionLogLevel { Info, Silent };

struct AttributionConfig {
    std::string appToken;
    AttributionEnvironment environment = AttributionEnvironment::Sandbox;
    AttributionLogLevel logLevel = AttributionLogLevel::Info;
};

struct AttributionEvent {
    std::string token;
    /// The last three are for purchases.
    std::optional<double> revenue;
    std::string currency;
    std::string transactionId;
};

/// Ties events and revenue to the campaign that brought the player.
class IAttribution : public virtual Object {
public:
    virtual void Start(const AttributionConfig& config) = 0;
    /// An event before `Start` is dropped.
    virtual void Track(const AttributionEvent& event) = 0;
};

}  // namespace Fernhollow::Engine
