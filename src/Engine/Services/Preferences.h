#pragma once

#include <string>

#include "Engine/Object/Object.h"
#include "Engine/Object/OrderedMap.h"

namespace Fernhollow::Engine {

/// Small values that belong to the device rather than to the player's progress. Each change is written at once.
class Preferences {
public:
    struct Values {
        OrderedMap<std::string, std::string> texts;
        OrderedMap<std::string, double> numbers;
    };

    static Preferences& Current();

    Preferences();

    /// The fallback is for a key that is missing or holds the other kind of value.
    std::string GetString(const std::string& key, const std::string& fallback = {}) const;
    float GetFloat(const std::string& key, float fallback = 0) const;
    int GetInt(const std::string& key, int fallback = 0) const;
    bool HasKey(const std::string& key) const;

    void SetString(const std::string& key, const std::string& value);
    void SetFloat(const std::string& key, float value) { SetNumber(key, value); }
    void SetInt(const std::string& key, int value) { SetNumber(key, value); }

private:
    void SetNumber(const std::string& key, double value);
    void Save() const;

    Values _values;
};

}  // namespace Fernhollow::Engine
