#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include "Engine/System/Time/DateTime.h"
#include "tools/drive/IGameKnowledge.h"

namespace Fernhollow::Drive {

/// How a scripted run begins.
struct PlayerOptions {
    static constexpr const char* BootScene = "Boot";

    bool sandbox = false;
    /// Plays as a debug build would, whatever this one is: with the debug window, the cheats and the full log.
    bool debug = false;
    /// A fresh temporary one when empty.
    std::filesystem::path dataFolder;
    uint64_t seed = 1;
    DateTime utc = DateTime::FromDate(2030, 1, 1) + TimeSpan::FromHours(12);
    Vec2Int windowSize{1080, 1920};
    std::string scene = BootScene;

    std::shared_ptr<IGameKnowledge> game;
    /// Called when the engine is up and the content mounted, before the scene loads: the place to replace services.
    std::function<void()> beforeBoot;
    /// For a program that can really end at once.
    std::function<void()> onKill;
};

struct CommandLine {
    static constexpr const char* Usage =
        "usage: fernhollow-drive [--sandbox] [--debug] [--data DIR] [--seed N] [--utc 2030-01-01T12:00:00Z] [--size "
        "WxH] "
        "[--scene KEY] SCRIPT|-";

    /// Takes the arguments after the program's name. Throws a `UsageError`.
    static CommandLine Parse(const Words& arguments);

    PlayerOptions options;
    std::string script;
};

}  // namespace Fernhollow::Drive
