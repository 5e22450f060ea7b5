#include "Architecture/Logger/Log.h"

#include <vector>

#include <fmt/args.h>
#include <fmt/format.h>

#include "Architecture/Logger/LogTargets.h"
#include "Engine/Object/PerRun.h"
#include "Engine/System/Time/Clock.h"

namespace Fernhollow {
namespace {

constexpr std::string_view DateTimePattern = "yyyy.MM.dd HH:mm:ss";

/// What a line is put together in, kept from one line to the next so that logging allocates nothing.
struct LineBuffers {
    std::string line;
    fmt::dynamic_format_arg_store<fmt::format_context> arguments;
};

struct Targets {
    std::vector<Ref<LogTarget>> all;
    /// Taken while a line is written, so that a target that logs in turn gets buffers of its own.
    LineBuffers buffers;
    bool hasEngineTarget = false;
    bool hasFileTarget = false;
};

void AppendFormatted(LineBuffers& buffers, std::string_view message, std::initializer_list<std::string_view> args) {
    if (args.size() == 0) return void(buffers.line.append(message));
    buffers.arguments.clear();
    for (const std::string_view arg : args) buffers.arguments.push_back(arg);
    fmt::vformat_to(std::back_inserter(buffers.line), message, buffers.arguments);
}

}  // namespace

std::string Log::GetDateTime() {
    return Clock::LocalNow().Format(DateTimePattern);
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

void Log::Dispatch(Level level, std::string_view message, std::initializer_list<std::string_view> args) {
    struct Channel {
        const char* tag;
        void (LogTarget::*write)(const std::string&);
    };
    static constexpr Channel Channels[] = {{"TEMP", &LogTarget::LogTemp},
                                           {"INFO", &LogTarget::LogInfo},
                                           {"WARNING", &LogTarget::LogWarning},
                                           {"ERROR", &LogTarget::LogError}};

    const Channel& channel = Channels[static_cast<size_t>(level)];
    Targets& targets = PerRun<Targets>();
    LineBuffers buffers = std::move(targets.buffers);
    buffers.line.clear();
    Clock::LocalNow().AppendFormatted(buffers.line, DateTimePattern);
    buffers.line.append(" [").append(channel.tag).append("] ");
    AppendFormatted(buffers, message, args);
    // Targets are only ever added, and one added meanwhile waits for the next line.
    for (size_t i = 0, count = targets.all.size(); i < count; ++i) (targets.all[i].Get()->*channel.write)(buffers.line);
    targets.buffers = std::move(buffers);
}

}  // namespace Fernhollow
