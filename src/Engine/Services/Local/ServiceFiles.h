#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "Engine/Serialization/Json.h"
#include "Engine/Services/IAnalytics.h"

/// The files of the local services, in "services" in the data folder. A failure is logged and never stops the game.
namespace Fernhollow::Engine::ServiceFiles {

/// A journal that has reached this size becomes "<name>.old", in place of the one before.
constexpr uintmax_t JournalBytes = uintmax_t{256} * 1024;

std::filesystem::path PathOf(const std::string& name);

/// False when the file is missing or damaged. A damaged one is kept as "<name>.damaged".
bool Read(const std::string& name, const Instance& state);
bool Write(const std::string& name, const Instance& state);

template <class T>
T Load(const std::string& name) {
    T state;
    return Read(name, Instance::Of(state)) ? state : T();
}

template <class T>
bool Save(const std::string& name, const T& state) {
    return Write(name, Instance::Of(state));
}

/// Adds a line of JSON to a journal: the time, the event and its parameters.
void Append(const std::string& journal, const std::string& event,
            const std::vector<AnalyticsParameter>& parameters = {});

}  // namespace Fernhollow::Engine::ServiceFiles
