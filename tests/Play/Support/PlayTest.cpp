/*
 * Boots the real game for a scenario, feeds it script lines, and reaches past the player to the
 * board and the balances. Start builds the player from a copy of `options` and hooks in the error
 * collection before the boot; Stop destroys it. Restart does both on the same data folder, so the
 * new run reads what the last one left there. Errors gather over all the runs of a test, and those
 * not taken by then become failures when the fixture is destroyed.
 */
#include "tests/Play/Support/PlayTest.h"

#include <cstdlib>

#include "Core/Merge/Board/Board.h"
#include "Core/Merge/Board/BoardCell.h"
#include "Core/Merge/Board/BoardsManager.h"
#include "Core/Merge/Covers/MergeCoverBaseBehaviour.h"
#include "Core/Merge/Items/ItemsManager.h"
#include "Core/Merge/Items/MergeItemBaseBehaviour.h"
#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Object/Console.h"
#include "Engine/System/Application.h"
#include "Engine/System/Time/Clock.h"
#include "General/Entities/EntityInstance.h"
#include "General/Entities/EntityModel.h"
#include "General/GameResources/GameResourcesManager.h"
#include "General/GameResources/Logic/GameResourceLogic.h"
#include "General/Tutorials/TutorialsSettings.h"
#include "Subsystem/Localize/Localizer.h"
#include "tools/bake/Data/DataBaker.h"
#include "tools/drive/Game/GameKnowledge.h"

namespace Fernhollow {

namespace {

constexpr const char* Reason = "Test";

}  // namespace

// Stops the game before reading the errors, so that what it logs while shutting down counts too.
PlayTest::~PlayTest() {
    Stop();
    for (const std::string& error : _errors) ADD_FAILURE() << "The game logged: " << error;
}

void PlayTest::Start() {
    // A copy, because the hook set below calls `options.beforeBoot`: set on `options` itself, it
    // would call itself.
    Drive::PlayerOptions run = options;
    run.dataFolder = _dataFolder.Path();
    run.game = std::make_shared<Drive::GameKnowledge>();
    run.beforeBoot = [this] {
        CollectErrors();
        // With the chains gone before the boot, no lesson can start and take over the scenario's
        // taps.
        if (!withTutorials) AssetLibrary::Current().Load<TutorialsSettings>("TutorialsSettings").Chains.clear();
        // The scenario's own hook comes last, so it can replace what was set up here, as
        // ShopPlayTest does with the listener for errors.
        if (options.beforeBoot) options.beforeBoot();
    };
    _player.emplace(std::move(run), _output);
}

void PlayTest::CollectErrors() {
    // The variable's mere presence turns printing on, whatever its value.
    Console::SetPrinting(std::getenv("FERNHOLLOW_TEST_LOG"));
    Console::OnLine().Add(&AssetLibrary::Current(), [this](const ConsoleLine& line) {
        if (line.IsError()) _errors.push_back(line.text);
    });
    Localizer::OnTermMissing().Add(&AssetLibrary::Current(), [this](const std::string& term) {
        _errors.push_back("No text for the term " + term);
    });
}

void PlayTest::Stop() {
    _player.reset();
}

void PlayTest::Restart(double secondsAway) {
    // The clock is read while the old run still exists, so the new one starts `secondsAway` after
    // the moment it had reached.
    options.utc = Clock::UtcNow() + TimeSpan::FromSeconds(secondsAway);
    Stop();
    Start();
}

std::string PlayTest::Run(const std::string& script) {
    // Emptied first, so the result holds nothing that earlier scripts printed.
    _output.str({});
    std::istringstream lines(script);
    for (std::string line; std::getline(lines, line);) Player().Run(line);
    return _output.str();
}

SceneObject& PlayTest::Spawn(const std::string& yaml) {
    const std::string name = "templates/Spawned.yaml";
    Bake::DataBaker baker;
    baker.AddFolder(Application::ProgramFolder().parent_path().parent_path().parent_path() / "content");
    baker.AddSource(name, yaml, name);
    AssetLibrary::Current().MountPack(baker.Bake(name), "");
    return Player().Spawn("Spawned");
}

void PlayTest::ClearBoard() {
    for (const auto& cell : Get<BoardsManager>().currentBoard->AllCells) {
        if (cell->item && cell->item->model->ID != "bag") Get<ItemsManager>().DestroyItem(*cell->item, Reason);
    }
}

EntityInstance& PlayTest::Put(const std::string& item, Vec2Int cell, const Names& covers) {
    auto& items = Get<ItemsManager>();
    if (EntityInstance* old = Cell(cell).item) items.DestroyItem(*old, Reason);

    ItemsManager::Covers coverModels;
    for (const std::string& cover : covers) coverModels.emplace_back(EntityModel::ByName().At(cover));
    EntityInstance& made = items.CreateItem(*EntityModel::ByName().At(item), Reason, coverModels);
    Cell(cell).SetItem(&made);
    // Announced once the cell holds the item, so that listeners find it in its place.
    items.OnItemCreatedAndSetted(made, Cell(cell), false);
    MergeItemBaseBehaviour::Of(made).Enable();
    return made;
}

BoardCell& PlayTest::Cell(Vec2Int cell) {
    return *Weak<BoardCell>(Get<BoardsManager>().currentBoard->Item(cell));
}

std::string PlayTest::NameAt(Vec2Int cell) {
    const EntityInstance* item = Cell(cell).item;
    if (!item) return {};
    std::string name = item->model->ID;
    for (const auto& cover : MergeItemBaseBehaviour::Of(*item).covers) name += "+" + cover->CoverEntity().model->ID;
    return name;
}

int PlayTest::Balance(GameResourceType type) {
    return Get<GameResourcesManager>().GetResource(type)->Amount();
}

void PlayTest::SetBalance(GameResourceType type, int amount) {
    // Adds the difference: to get from 70 to 50 it adds -20.
    Get<GameResourcesManager>().AddResource(type, amount - Balance(type), Reason);
}

}  // namespace Fernhollow
