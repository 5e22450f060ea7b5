/*
 * Brings up the engine, mounts the content, loads the Boot scene and runs the window loop, turning
 * standard exceptions into a message on stderr and exit status 1.
 */
#include "Game/Desktop/Launch.h"

#include <cstdio>

#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Assets/Template.h"
#include "Engine/Platform/Audio/SdlAudioDevice.h"
#include "Engine/Platform/Text/SdlGlyphRasterizer.h"
#include "Engine/Platform/Window/GameWindow.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/System/Application.h"
#include "Engine/System/Files/FolderLock.h"
#include "Engine/System/Runtime.h"

namespace Fernhollow {

namespace {

int Play(const std::filesystem::path& dataFolder, const std::vector<std::string>& contentFolders) {
    // Taken before the runtime opens the data folder, and declared first so that it is released
    // last, after the window and runtime are destroyed.
    const FolderLock lock(dataFolder);
    if (lock.IsHeldByAnother()) throw std::runtime_error("Fernhollow is already running.");

    Runtime runtime({.dataFolder = dataFolder});
    GameWindow window("Fernhollow");
    auto& library = AssetLibrary::Current();
    // Mounting has to precede the load of Boot below, which is looked up in the library.
    for (const std::string& folder : contentFolders) library.Mount(Application::ProgramFolder() / folder);
    // The glyph rasterizer gets the first folder only, so contentFolders must not be empty.
    SdlGlyphRasterizer::Install(Application::ProgramFolder() / contentFolders.front());
    SdlAudioDevice::Install();

    Scenes::Current().Load(library.Load<SceneAsset>("Boot").Root(), LoadSceneMode::Single);
    const int status = window.Run(runtime);
    SdlAudioDevice::Settle();
    return status;
}

}  // namespace

int Launch(const std::string& name, const std::vector<std::string>& contentFolders) {
    try {
        return Play(Application::UserDataFolder(name), contentFolders);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}

}  // namespace Fernhollow
