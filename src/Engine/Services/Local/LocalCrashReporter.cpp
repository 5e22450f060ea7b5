#include "Engine/Services/Local/LocalCrashReporter.h"

#include "Engine/Services/Local/ServiceFiles.h"
#include "Engine/System/Application.h"

namespace Fernhollow::Engine {
namespace {

constexpr const char* Journal = "crashes.jsonl";

}  // namespace

Task<DependencyStatus> LocalCrashReporter::CheckAndFixDependencies() {
    co_await NextFrame();
    std::error_code failure;
    std::filesystem::create_directories(ServiceFiles::PathOf(Journal).parent_path(), failure);
    co_return failure ? DependencyStatus::UnavailablePermission : DependencyStatus::Available;
}

void LocalCrashReporter::Start() {
    if (!std::exchange(_started, true)) Console::OnLine().Add(this, &LocalCrashReporter::Record);
}

void LocalCrashReporter::Record(const ConsoleLine& line) {
    if (line.kind != LogKind::Exception) return;
    ServiceFiles::Append(Journal, _fatal ? "fatal" : "exception",
                         {{"version", Application::Version()}, {"text", line.text}});
}

}  // namespace Fernhollow::Engine
