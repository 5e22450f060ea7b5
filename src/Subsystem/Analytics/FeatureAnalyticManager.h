#pragma once

#include <initializer_list>
#include <span>
#include <vector>

#include "Engine/Object/Event.h"
#include "Engine/Object/IDisposable.h"
#include "Engine/Reflection/Value.h"
#include "Subsystem/Analytics/AnalyticParams.h"

namespace Fernhollow {

/// A parameter's value in the form in which it is reported.
struct AnalyticValue {
    AnalyticValue(const char* value) : text(value) {}
    AnalyticValue(std::string value) : text(std::move(value)) {}
    AnalyticValue(std::optional<std::string> value) : text(std::move(value)) {}
    AnalyticValue(int value) : text(std::to_string(value)) {}
    AnalyticValue(bool value) : text(value ? "True" : "False") {}
    /// As short as it can be written: "30", "2.5".
    AnalyticValue(float value);
    /// By the enumerator's name.
    template <class Enum>
        requires std::is_enum_v<Enum>
    AnalyticValue(Enum value) : text(Value(value).ToString()) {}

    std::optional<std::string> text;
};

/// The base of a service that turns one feature's events into reports. It listens from its constructor until it is
/// disposed.
class FeatureAnalyticManager : public virtual IDisposable {
public:
    void Dispose() override;

protected:
    using Parameter = std::pair<const char*, AnalyticValue>;
    using Parameters = std::vector<Parameter>;

    /// For an event that is there as long as this service: one of another service.
    template <class Self, class Signature, class... Args>
    void Listen(Event<Args...>& event, Signature Self::* handler) {
        event.Add(static_cast<Self*>(this), handler);
        _sources.push_back(&event);
    }

    /// Reports to the default targets. Sending the same event again allocates nothing.
    void Send(const std::string& name, std::span<const Parameter> parameters);
    void Send(const std::string& name, std::initializer_list<Parameter> parameters = {}) {
        Send(name, std::span(parameters.begin(), parameters.size()));
    }

private:
    AnalyticParams _dict;
    std::vector<ListenerList*> _sources;
};

}  // namespace Fernhollow
