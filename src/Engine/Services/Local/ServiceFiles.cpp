#include "Engine/Services/Local/ServiceFiles.h"

#include <fstream>

#include <fmt/format.h>

#include "Engine/Object/Console.h"
#include "Engine/Object/Guarded.h"
#include "Engine/Object/PerRun.h"
#include "Engine/Reflection/Describe.h"
#include "Engine/System/Application.h"
#include "Engine/System/Files/Files.h"
#include "Engine/System/Time/Clock.h"

namespace Fernhollow::Engine::ServiceFiles {
namespace {

/// A full disk is worth one line, not one for each event.
struct JournalHealth {
    bool complained = false;
};

std::string LineFor(const std::string& event, const std::vector<AnalyticsParameter>& parameters) {
    std::vector<std::string> members;
    members.reserve(parameters.size());
    for (const auto& [name, value] : parameters) {
        members.push_back(Json::ToText(name) + ":" + std::visit([](const auto& v) { return Json::ToText(v); }, value));
    }
    return fmt::format(R"({{"time":"{}Z","event":{},"parameters":{{{}}}}})", Clock::UtcNow().ToString(),
                       Json::ToText(event), fmt::join(members, ","));
}

}  // namespace

std::filesystem::path PathOf(const std::string& name) {
    return Application::Current().DataFolder / "services" / name;
}

bool Read(const std::string& name, const Instance& state) {
    std::error_code ignored;
    if (!std::filesystem::exists(PathOf(name), ignored)) return false;
    try {
        Json::Populate(state, Files::Read(PathOf(name)));
        return true;
    } catch (const std::exception& problem) {
        Console::Error(fmt::format("Cannot read {0}, which is kept as {0}.damaged: {1}", name, problem.what()));
        std::filesystem::rename(PathOf(name), PathOf(name + ".damaged"), ignored);
        return false;
    }
}

bool Write(const std::string& name, const Instance& state) {
    return Guarded([&] { Files::WriteAtomically(PathOf(name), Json::Write(state)); });
}

void Append(const std::string& journal, const std::string& event, const std::vector<AnalyticsParameter>& parameters) {
    const std::filesystem::path file = PathOf(journal);
    std::error_code missing;
    if (const uintmax_t size = std::filesystem::file_size(file, missing); missing) {
        std::filesystem::create_directories(file.parent_path(), missing);
    } else if (size >= JournalBytes) {
        std::filesystem::rename(file, PathOf(journal + ".old"), missing);
    }

    std::ofstream stream(file, std::ios::app);
    stream << LineFor(event, parameters) << '\n';
    if (!stream && !std::exchange(PerRun<JournalHealth>().complained, true))
        Console::Warning("Cannot write to " + file.string());
}

}  // namespace Fernhollow::Engine::ServiceFiles
