/*
 * Takes a snapshot of the running game and writes it as JSON. Read asks one service after another
 * and copies names and numbers into plain fields, so the result holds no pointers into the game.
 * The small helpers turn cells, quests and lock holders into their reported form, and the DESCRIBE
 * blocks at the end give the fields their names in the text. Each service is looked up through
 * Service, so Read throws a CommandError when no scene has a container.
 */
#include "tools/drive/Game/GameState.h"

#include "Core/Merge/Board/Board.h"
#include "Core/Merge/Board/BoardCell.h"
#include "Core/Merge/Board/BoardsManager.h"
#include "Core/Merge/Covers/MergeCoverBaseBehaviour.h"
#include "Core/Merge/Items/MergeItemBaseBehaviour.h"
#include "Core/Merge/Rewards/MergeItemQuestElement.h"
#include "Core/Merge/Rewards/RewardsQueueManager.h"
#include "Engine/Object/Console.h"
#include "Engine/Reflection/Describe.h"
#include "Engine/Serialization/Json.h"
#include "General/Entities/EntityInstance.h"
#include "General/Entities/EntityModel.h"
#include "General/GameResources/GameResourcesSettings.h"
#include "General/GameResources/IPlayerLevelProvider.h"
#include "General/GameResources/ResourceQuestElement.h"
#include "General/Quests/Quest.h"
#include "General/Quests/QuestsManager.h"
#include "General/Tutorials/TutorialChain.h"
#include "General/Tutorials/TutorialsManager.h"
#include "Subsystem/AssetsManager/AssetsManager.h"
#include "Subsystem/Game/IGameStateController.h"
#include "Subsystem/Save/SaveManager.h"
#include "Subsystem/UI/UIBlocker.h"
#include "Subsystem/UI/UIManager.h"
#include "Subsystem/UI/UIWindow.h"
#include "tools/drive/Game/GameServices.h"

namespace Fernhollow::Drive {

namespace {

// The cell must hold an item, since it is dereferenced at once; Read skips the empty ones.
GameState::Cell CellState(const BoardCell& cell) {
    GameState::Cell state{cell.pos.x, cell.pos.y, cell.item->model->ID};
    for (const auto& cover : MergeItemBaseBehaviour::Of(*cell.item).covers) {
        state.covers.push_back(cover->CoverEntity().model->ID);
    }
    return state;
}

// Tries the item first, then the resource, and falls back on the class name, so an element of
// another kind is still reported under some name.
std::string NameOf(const QuestElement& element) {
    if (const auto* items = element.As<MergeItemQuestElement>()) return items->entityModel->ID;
    if (const auto* resource = element.As<ResourceQuestElement>()) return Value(resource->type).ToString();
    return element.GetType().Name();
}

// The amount asked for and the amount at hand are both kept, such as 3 and 1, instead of the
// difference. Whether the order is ready is the quest's own answer and is not worked out from
// these numbers.
GameState::Order QuestState(const Quest& quest) {
    GameState::Order state{.id = quest.ID, .category = quest.Category, .ready = quest.CanBeComplete};
    for (const auto& element : quest.requirements) {
        state.needs.push_back({NameOf(*element), element->amount, element->AvailableAmount()});
    }
    return state;
}

// Two holders of the same class give its name twice, so the length of the list is the number of
// holders.
template <class Holders>
std::vector<std::string> NamesOf(const Holders& holders) {
    std::vector<std::string> names;
    for (const auto& holder : holders) names.push_back(holder->GetType().Name());
    return names;
}

// The three keys are there even when nothing is locked, with empty lists, so a reader need not
// test for them.
OrderedMap<std::string, std::vector<std::string>> Locks() {
    OrderedMap<std::string, std::vector<std::string>> locks;
    locks.Add("input", NamesOf(Service<UIBlocker>().Blockers()));
    const auto& ui = Service<UIManager>();
    std::vector<std::string> windows = NamesOf(ui.Blockers());
    // This lock is a flag with no holder in the list of blockers, so it is put in under the
    // manager's own name.
    if (ui.isLockShowing) windows.push_back("UIManager");
    locks.Add("windows", std::move(windows));
    locks.Add("saving", NamesOf(Service<SaveManager>().LockedBy()));
    return locks;
}

}  // namespace

GameState GameState::Read() {
    GameState state;
    state.screen = Service<IGameStateController>().CurrentGameplay().ToString();
    for (const auto& window : Service<UIManager>().Windows()) state.windows.push_back(window->type.ToString());

    state.level = Service<IPlayerLevelProvider>().Get();
    // The resource type is a key in code but has to be text in the report, hence the trip through
    // Value.
    for (const auto& [type, resource] :
         Service<AssetsManager>().RequireModuleSettings<GameResourcesSettings>().resources) {
        state.resources.Add(Value(type).ToString(), resource->Amount());
    }

    for (const auto& cell : Service<BoardsManager>().currentBoard->AllCells) {
        if (cell->item) state.board.push_back(CellState(*cell));
    }
    for (const auto& item : Service<RewardsQueueManager>().items) state.inbox.push_back(item->ID);
    for (const auto& quest : *Service<QuestsManager>().GetActiveQuests()) state.quests.push_back(QuestState(*quest));

    // With no chain running the optional stays empty, which keeps "no tutorial" apart from a chain
    // with an empty ID.
    if (const TutorialChain* chain = Service<TutorialsManager>().ActiveChain()) state.tutorial = chain->ID();
    state.locks = Locks();
    state.errors = Console::ErrorCount();
    return state;
}

std::string GameState::ToJson() const {
    return Json::ToText(*this);
}

}  // namespace Fernhollow::Drive

namespace Fernhollow {

using Drive::GameState;

// The strings are the names that readers of the report depend on. Renaming a member leaves them as
// they are, but changing a string changes the output.
DESCRIBE(GameState::Cell) {
    using Cell = GameState::Cell;
    type.Field("x", &Cell::x).Field("y", &Cell::y).Field("item", &Cell::item).Field("covers", &Cell::covers);
}

DESCRIBE(GameState::Need) {
    using Need = GameState::Need;
    type.Field("what", &Need::what).Field("amount", &Need::amount).Field("available", &Need::available);
}

DESCRIBE(GameState::Order) {
    using Order = GameState::Order;
    type.Field("id", &Order::id)
        .Field("category", &Order::category)
        .Field("needs", &Order::needs)
        .Field("ready", &Order::ready);
}

// A new member of GameState has to be added here as well as filled in by Read; doing just one of
// the two leaves it out of the report or at its default.
DESCRIBE(GameState) {
    type.Field("screen", &GameState::screen)
        .Field("windows", &GameState::windows)
        .Field("level", &GameState::level)
        .Field("resources", &GameState::resources)
        .Field("board", &GameState::board)
        .Field("inbox", &GameState::inbox)
        .Field("quests", &GameState::quests)
        .Field("tutorial", &GameState::tutorial)
        .Field("locks", &GameState::locks)
        .Field("errors", &GameState::errors);
}

}  // namespace Fernhollow
