#include "Architecture/Logger/Log.h"

#include <vector>

#include <fmt/args.h>
#include <fmt/format.h>

#include "Architecture/Logger/LogTargets.h"
#include "Engine/Object/Lists.h"
#include "Engine/Object/PerRun.h"
#include "Engine/System/Time/Clock.h"

namespace Fernhollow {
namespace {

struct Targets {
    std::vector<Ref<LogTarget>> all;
    bool hasEngineTarget = false;
    bool hasFileTarget = false;
};

std::string Format(std::string_view message, std::initializer_list<std::string> args) {
    if (args.size() == 0) return std::string(message);
    fmt::dynamic_format_arg_store<fmt::format_context> store;
    for (const std::string& arg : args) store.push_back(arg);
    return fmt::vformat(message, store);
}

}  // namespace

std::string Log::GetDateTime() {
    return Clock::LocalNow().Format("yyyy.MM.dd HH:mm:ss");
}

std::string Log::GetFileTime() {
    return Clock::LocalNow().Format("yyyyMMddHHmmss");
}

void Log::AddEngineTarget() {
    if (!std::exchange(PerRun<Targets>().hasEngineTarget, true)) AddTarget<LogTargetEngine>();
}

void Log::AddDefaultFileTarget() {
    if (PerRun<Targets>().hasFileTarget) return;
    AddTarget(*New<LogTargetFile>("logs." + GetFileTime() + ".txt"));
    PerRun<Targets>().hasFileTarget = true;
}

void Log::AddTarget(LogTarget& target) {
    PerRun<Targets>().all.emplace_back(target);
}

bool Log::HasTargets() {
    return !PerRun<Targets>().all.empty();
}

void Log::Dispatch(Level level, std::string_view message, std::initializer_list<std::string> args) {
    struct Channel {
        const char* tag;
        void (LogTarget::*write)(const std::string&);
    };
    static constexpr Channel Channels[] = {{"TEMP", &LogTarget::LogTemp},
                                           {"INFO", &LogTarget::LogInfo},
                                           {"WARNING", &LogTarget::LogWarning},
                                           {"ERROR", &LogTarget::LogError}};

    const Channel& channel = Channels[static_cast<size_t>(level)];
    const std::string line = fmt::format("{} [{}] {}", GetDateTime(), channel.tag, Format(message, args));
    for (LogTarget* target : Snapshot(PerRun<Targets>().all)) (target->*channel.write)(line);
}

}  // namespace Fernhollow
