#include "Engine/Services/Local/ServiceFiles.h"

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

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

/// A journal's file, as worked out for the data folder that it was in.
struct JournalFile {
    std::string journal;
    std::string folder;
    std::filesystem::path file;
};

/// What appending keeps from one line to the next, so that a line allocates nothing.
struct Journals {
    std::vector<JournalFile> files;
    std::string line;
};

const std::filesystem::path& FileOf(Journals& journals, const std::string& journal) {
    const std::string& folder = Application::Current().DataFolder.native();
    const auto known = std::ranges::find(journals.files, journal, &JournalFile::journal);
    if (known != journals.files.end() && known->folder == folder) return known->file;
    if (known != journals.files.end()) journals.files.erase(known);
    return journals.files.emplace_back(journal, folder, PathOf(journal)).file;
}

void AppendValue(std::string& line, const std::string& text) {
    Json::AppendText(line, text);
}

void AppendValue(std::string& line, double number) {
    line += Json::ToText(number);
}

/// The time, the event and its parameters.
void WriteLine(std::string& line, const std::string& event, const std::vector<AnalyticsParameter>& parameters) {
    line.assign(R"({"time":")");
    Clock::UtcNow().AppendTo(line);
    line.append(R"(Z","event":)");
    Json::AppendText(line, event);
    line.append(R"(,"parameters":{)");
    const char* separator = "";
    for (const auto& [name, value] : parameters) {
        line.append(std::exchange(separator, ","));
        Json::AppendText(line, name);
        line += ':';
        std::visit([&](const auto& each) { AppendValue(line, each); }, value);
    }
    line.append("}}\n");
}

/// Opens, writes and closes, as a stream would, without the stream's allocations.
bool AppendToFile(const std::filesystem::path& file, std::string_view text) {
    const int number = ::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
    if (number < 0) return false;
    while (!text.empty()) {
        const ssize_t written = ::write(number, text.data(), text.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) break;
        text.remove_prefix(static_cast<size_t>(written));
    }
    return ::close(number) == 0 && text.empty();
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
    Journals& journals = PerRun<Journals>();
    const std::filesystem::path& file = FileOf(journals, journal);
    std::error_code missing;
    if (const uintmax_t size = std::filesystem::file_size(file, missing); missing) {
        std::filesystem::create_directories(file.parent_path(), missing);
    } else if (size >= JournalBytes) {
        std::filesystem::rename(file, PathOf(journal + ".old"), missing);
    }

    WriteLine(journals.line, event, parameters);
    if (!AppendToFile(file, journals.line) && !std::exchange(PerRun<JournalHealth>().complained, true))
        Console::Warning("Cannot write to " + file.string());
}

}  // namespace Fernhollow::Engine::ServiceFiles
