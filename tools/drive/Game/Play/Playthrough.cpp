/*
 * Plays the game one move at a time until a player level is reached, and throws when progress
 * stalls. Reach alternates Move, which picks one action from what the game is showing, with
 * NoteProgress, which compares the game's order count and level with a running tally. The tally is
 * copied into the pace at each new level. The counts of moves, orders and rests bound a loop that
 * gets nowhere, so a new kind of move must leave them working.
 */
#include "tools/drive/Game/Play/Playthrough.h"

#include <fmt/format.h>

#include "Core/Merge/Rules/MergeManager.h"
#include "Engine/System/Time/Time.h"
#include "General/GameResources/GameResourcesManager.h"
#include "General/GameResources/IPlayerLevelProvider.h"
#include "General/GameResources/Logic/GameResourceLogic.h"
#include "General/Tutorials/TutorialsManager.h"
#include "Submodule/Brook.Quests/Flow/BrookQuestsManager.h"
#include "Submodule/MergeView/MergeWindowType.h"
#include "Subsystem/Game/IGameStateController.h"
#include "Subsystem/UI/UIBlocker.h"
#include "Subsystem/UI/UIManager.h"
#include "Subsystem/UI/UIWindow.h"
#include "tools/drive/Game/GameServices.h"
#include "tools/drive/Game/GameState.h"
#include "tools/drive/Game/Play/Builder.h"
#include "tools/drive/Game/Play/Merger.h"
#include "tools/drive/Game/Play/Porter.h"
#include "tools/drive/Game/Pupil.h"
#include "tools/drive/Player.h"

namespace Fernhollow::Drive {

namespace {

// Several times what the largest ones take.
constexpr int MostMovesForAnOrder = 1500;
constexpr int MostOrdersForALevel = 60;
/// Long enough for any generator to recharge and any bubble to burst.
constexpr int MostRestsInARow = 20;

constexpr double GlanceSeconds = 0.5;
constexpr double RechargeSeconds = 15;
constexpr double EnergySeconds = 60 * 60;

bool IsOnBoard() {
    return Service<IGameStateController>().CheckGameplayType(GameplayType::MERGE);
}

/// The game is showing something that cannot be hurried.
bool IsStaging() {
    return Service<IGameStateController>().Switching() || Service<UIBlocker>().HasBlockers();
}

bool IsAtLeisure() {
    return IsOnBoard() && !IsStaging() && !Service<UIManager>().IsSomeWindowShowing() &&
           !Service<TutorialsManager>().IsActiveTutorial();
}

}  // namespace

// The tally starts at the level the game is on now, so levels gained earlier are not recorded, and
// seconds are counted from this frame.
Playthrough::Playthrough(Player& player) : _player(player), _hand(player), _firstFrame(Time::Frame()) {
    _sofar.level = Service<IPlayerLevelProvider>().Get();
    Service<MergeManager>().OnItemsMerged.Add(this, [this] {
        if (!_pace.firstMerge) _pace.firstMerge = SecondsPlayed();
    });
}

const Pace& Playthrough::Reach(int level) {
    // Reaching the level is not enough: moves go on until no window, tutorial or transition is
    // left on the board.
    while (_sofar.level < level || !IsAtLeisure()) {
        // The count rises before the move, so 1500 moves may pass without an order and the next
        // attempt throws.
        if (++_movesSinceOrder > MostMovesForAnOrder) GiveUp(fmt::format("no order in {} moves", MostMovesForAnOrder));
        if (_ordersSinceLevel > MostOrdersForALevel) GiveUp(fmt::format("no level in {} orders", MostOrdersForALevel));
        Move();
        NoteProgress();
    }
    return _pace;
}

void Playthrough::GiveUp(const std::string& reason) const {
    throw CommandError(fmt::format("Stuck: {}. The last move was \"{}\", and the state is {}", reason,
                                   _hand.LastGesture(), GameState::Read().ToJson()));
}

void Playthrough::Move() {
    // This comes first because the board is never at leisure during a tutorial.
    if (Service<TutorialsManager>().IsActiveTutorial()) return FollowTheHand(_player);
    if (IsAtLeisure()) {
        if (!Builder(_hand).TryLeaveBoard() && !Merger(_hand).TryMove()) return Rest();
        _restsInARow = 0;
        return;
    }
    if (_hand.TryPress("PurchasePrompt/Sheet/Body/Cancel")) return;
    const bool hasWindow = Service<UIManager>().IsSomeWindowShowing();
    // With no window and nothing staging, the game is away from the board here. When nothing acts,
    // the glance lets time pass, so that the next call does not meet the same frame.
    if (IsStaging() || !(hasWindow ? TryDismissWindow() : Builder(_hand).TryWork())) _player.Wait(GlanceSeconds);
}

bool Playthrough::TryDismissWindow() {
    // Relies on Move having checked that a window is showing.
    const UIWindow& window = *Service<UIManager>().activeWindow();
    if (window.type == MergeWindowType::MERGE_INVENTORY_WINDOW && Porter(_hand).TryUnpack(window.GetObject()))
        return true;
    return _hand.TryPress("Collect") || _hand.TryPress("Body/Next") || _hand.TryPress("Panel/Close");
}

void Playthrough::Rest() {
    // Rewards may be on their way to the inbox, and new cards to the row.
    _player.Wait(4 * GlanceSeconds);
    if (!IsAtLeisure() || Merger(_hand).TryMove()) return;
    if (++_restsInARow > MostRestsInARow) GiveUp("there is no move, and waiting brings none");

    // With energy left, only short waits are needed. Without it, an hour passes while the game is
    // paused, as if the player had put it away.
    if (Service<GameResourcesManager>().GetResource(GameResourceType::Energy)->Amount() > 0) {
        _sofar.rechargeSeconds += RechargeSeconds;
        return _player.MoveClock(RechargeSeconds);
    }
    if (!_pace.firstEnergyWait) _pace.firstEnergyWait = SecondsPlayed();
    ++_sofar.energyWaits;
    _player.SetPaused(true);
    _player.MoveClock(EnergySeconds);
    _player.SetPaused(false);
}

void Playthrough::NoteProgress() {
    const int orders = Service<BrookQuestsManager>().CompletedQuestsCount();
    // The exchange stores the new count and yields the old one. Several orders completed in one
    // move count as one here.
    if (std::exchange(_sofar.orders, orders) != orders) {
        _movesSinceOrder = 0;
        ++_ordersSinceLevel;
    }
    // A jump from level 3 to 5 adds entries for both 4 and 5, with the same totals. Orders are
    // updated above, so the one that brought the level is included.
    while (_sofar.level < Service<IPlayerLevelProvider>().Get()) {
        ++_sofar.level;
        _ordersSinceLevel = 0;
        _sofar.reached = SecondsPlayed();
        _pace.levels.push_back(_sofar);
    }
}

// Counts frames and not the clock, so an hour skipped in Rest hardly adds to it: 7200 frames are
// 120 seconds.
double Playthrough::SecondsPlayed() const {
    return static_cast<double>(Time::Frame() - _firstFrame) / Player::FrameRate;
}

}  // namespace Fernhollow::Drive
