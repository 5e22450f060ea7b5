#include "Game/Map/MapScreenView.h"

#include <algorithm>
#include <optional>

#include "Core/Dialogs/DialogWindowModels.h"
#include "Core/Dialogs/DialogsManager.h"
#include "Core/Merge/Rewards/MergeItemQuestElement.h"
#include "Engine/Reflection/Describe.h"
#include "Engine/Render/Effects/ParticleSystem.h"
#include "Engine/Widgets/Controls/Button.h"
#include "Game/Buildings/BuildingsManager.h"
#include "Game/Levels/RewardFlight.h"
#include "Game/Map/Buildings/BuildingController.h"
#include "Game/Map/Window/BuildingWindow.h"
#include "General/GameResources/IPlayerLevelProvider.h"
#include "Submodule/FXMediator/FXMediator.h"
#include "Subsystem/ScrollFocus/ScrollRectFocusExtensions.h"
#include "Subsystem/UI/PetsWindowType.h"
#include "Subsystem/UI/UIBlocker.h"
#include "Subsystem/UI/UIWindow.h"
#include "Subsystem/UI/Widgets/ScrollRectWithZoom.h"

namespace Fernhollow {

namespace {

constexpr float QuickMove = 0.3f;
constexpr float SlowMove = 1;

/// How far to move a span so that it lies in a room; one too large for the room is centred in it.
float ShiftInto(float low, float high, float roomLow, float roomHigh) {
    if (high - low > roomHigh - roomLow) return (roomLow + roomHigh - low - high) / 2;
    if (low < roomLow) return roomLow - low;
    return std::min(0.f, roomHigh - high);
}

/// A stretch of the map's height.
struct Span {
    float low = 0;
    float high = 0;
};

bool IsWithin(Span span, Span room) {
    return span.low >= room.low && span.high <= room.high;
}

/// Either out of the view or whole in the room.
bool IsClear(Span plate, Span view, Span room) {
    return plate.high <= view.low || plate.low >= view.high || IsWithin(plate, room);
}

/// Of the heights at which the village may rest, the one nearest to `wanted` that shows the focused plate whole in the
/// room and leaves every other plate clear. Plates are where they lie when the village rests at 0. When no height will
/// do, `wanted`.
float NearestClearRest(float wanted, Span rests, Span view, Span room, Span focused, const std::vector<Span>& plates) {
    // A plate comes clear where one of its edges meets an edge of the room or of the view.
    std::vector<float> candidates{wanted, room.low - focused.low, room.high - focused.high};
    for (const Span& plate : plates) {
        candidates.insert(candidates.end(),
                          {room.low - plate.low, room.high - plate.high, view.high - plate.low, view.low - plate.high});
    }
    const auto at = [](Span plate, float rest) { return Span{plate.low + rest, plate.high + rest}; };
    std::optional<float> best;
    for (float candidate : candidates) {
        const float rest = std::clamp(candidate, rests.low, rests.high);
        const bool clear = IsWithin(at(focused, rest), room) && std::ranges::all_of(plates, [&](Span plate) {
                               return IsClear(at(plate, rest), view, room);
                           });
        if (clear && (!best || std::abs(rest - wanted) < std::abs(*best - wanted))) best = rest;
    }
    return best.value_or(wanted);
}

/// The player learns to tap a ticker on the first two buildings, so their windows do not open by themselves.
bool WaitsForTap(const Building& building) {
    return building.Level() == 0 && (building.ID() == "Building/01_Truck" || building.ID() == "Building/02_Shelter");
}

}  // namespace

void MapScreenView::Construct(BuildingsManager& buildingsManager, UIManager& uiManager, UIBlocker& uiBlocker,
                              FXMediator& fxMediator, FXCollectBonusManager& fxCollectBonusManager,
                              IPlayerLevelProvider& playerLevelProvider, DialogsManager& dialogsManager) {
    _buildingsManager = buildingsManager;
    _uiManager = uiManager;
    _uiBlocker = uiBlocker;
    _fxMediator = fxMediator;
    _fxCollectBonusManager = fxCollectBonusManager;
    _dialogsManager = dialogsManager;
    for (const auto& building : _buildings) _buildingsByID.Add(building->ID(), building);

    // These can happen before the map is first shown.
    playerLevelProvider.OnChange.Add(this, &MapScreenView::HandleLevelChanged);
    buildingsManager.OnBuildingUpgraded.Add(this, &MapScreenView::HandleBuildingUpgrade);
    uiManager.OnWindowOpened.Add(this, &MapScreenView::HandleWindowOpened);
}

void MapScreenView::WhenWoken() {
    for (const auto& building : _buildings) building->OnBuildingClick.Add(this, &MapScreenView::HandleBuildingClick);
    _window->OnCloseClick.Add(this, &MapScreenView::HandleFocusLost);
    _window->OnActionClick.Add(this, &MapScreenView::HandleBuyClicked);
    _window->OnDialogsClick.Add(this, &MapScreenView::HandleDialogClicked);
    _looseFocusButton->OnClick.Add(this, &MapScreenView::HandleFocusLost);
    _leastScale = _scroll->minScale;
    _mostScale = _scroll->maxScale;
    // The south end then looks as it does when the map goes to the wagon.
    _scroll->SetScale(_defaultScaleFactor);
    // The viewport widens with the window, so its size is watched rather than read once.
    _scroll->OnValueChanged.Add(this, [this](Vec2) { KeepLandCovering(); });
}

void MapScreenView::WhenDisabled() {
    if (_uiBlocker) BlockInput(false);
}

void MapScreenView::LateUpdate() {
    if (_focusedBuilding && _window->GetObject().ActiveSelf()) PlaceBuildingWindow();
}

void MapScreenView::SetActive(bool active) {
    ScreenView::SetActive(active);
    _focusedBuilding = nullptr;
    if (active) return KeepLandCovering();
    HandleFocusLost();
    _buildParticles->Stop();
    _buildParticles->Clear();
    if (_outdatedBuilding) std::exchange(_outdatedBuilding, nullptr)->UpdateView();
}

void MapScreenView::SetParam(const Value&, bool) {
    const auto ready = std::ranges::find_if(_buildings, [](const auto& each) { return each->IsReadyToUpgrade(); });
    if (ready == _buildings.end()) return;
    BuildingController& building = **ready;
    Focus(building.ID());
    WaitsForTap(*building.GetBuilding()) ? building.ShowHideTicker(true) : ShowBuildingWindow();
}

void MapScreenView::FocusOnBuilding(const std::string& id, float scale, bool instant, float duration) {
    BuildingController* building = _buildingsByID.ValueOr(id);
    if (!building) return;
    _focusedBuilding = building;
    KeepLandCovering();
    const float limited = _scroll->Limited(scale);
    AimAt(*building, limited);
    if (instant) {
        _scroll->SetScale(limited);
        ScrollRectFocusExtensions::FocusOnItem(*_scroll, *_aim);
    } else {
        ScrollRectFocusExtensions::FocusOnItemAndScaleRoutine(*_scroll, *_aim, limited, duration);
    }
}

/// The village is centred on the building's focus point as nearly as its ends allow, but a plate must not come to rest
/// half under the clouds or the buttons, where it cannot be read or tapped. So the point is moved up or down as little
/// as keeps every plate either out of the view or whole in its room.
void MapScreenView::AimAt(const BuildingController& building, float scale) {
    SceneObject& village = _scroll->Content();
    const SceneObject& view = *village.Parent();
    _aim->SetPosition(building.FocusPoint->Position());
    const Vec2 focus = village.InverseTransformPoint(building.FocusPoint->Position());
    // Heights in the view's space. The village rests at the height of its pivot.
    const Rect land = village.LocalRect();
    const Span sight{view.LocalRect().min.y, view.LocalRect().max.y};
    if ((land.max.y - land.min.y) * scale <= sight.high - sight.low) return;
    const Span rests{sight.high - land.max.y * scale, sight.low - land.min.y * scale};
    const float wanted = std::clamp((sight.low + sight.high) / 2 - focus.y * scale, rests.low, rests.high);
    const Rect room{view.InverseTransformPoint(_plateRoom->WorldRect().min),
                    view.InverseTransformPoint(_plateRoom->WorldRect().max)};
    const auto spanOf = [&](const BuildingController& each) {
        const Rect plate = each.PlateRect(village);
        return Span{plate.min.y * scale, plate.max.y * scale};
    };
    std::vector<Span> plates;
    for (const auto& each : _buildings) {
        if (each->GetObject().ActiveInHierarchy()) plates.push_back(spanOf(*each));
    }
    const float rest = NearestClearRest(wanted, rests, sight, {room.min.y, room.max.y}, spanOf(building), plates);
    _aim->SetPosition(village.TransformPoint({focus.x, ((sight.low + sight.high) / 2 - rest) / scale}));
}

/// However wide the window, the village's picture is never shown smaller than the view, or a band of nothing would
/// open beside it.
void MapScreenView::KeepLandCovering() {
    const Vec2 land = _looseFocusButton->GetObject().Size();
    if (land.x <= 0 || land.y <= 0) return;
    const Vec2 cover = _scroll->Viewport().Size() / land;
    _scroll->minScale = std::max({_leastScale, cover.x, cover.y});
    _scroll->maxScale = std::max(_mostScale, _scroll->minScale);
    if (_scroll->Content().Scale().x < _scroll->minScale) _scroll->SetScale(_scroll->minScale);
}

void MapScreenView::FocusOnBuildingTicker(const std::string& id) {
    HandleFocusLost();
    Focus(id);
}

void MapScreenView::Focus(const std::string& id) {
    FocusOnBuilding(id, _defaultScaleFactor, false, QuickMove);
}

void MapScreenView::ShowBuildingWindow() {
    for (const auto& building : _buildings) building->ShowHideTicker(false);
    _window->Show(_focusedBuilding->GetBuilding());
    PlaceBuildingWindow();
}

/// The window follows its building as the village glides and zooms, at the size it has at the usual zoom. Where the
/// screen's shape or the zoom would put it under the clouds or the buttons, it is pushed back into its room.
void MapScreenView::PlaceBuildingWindow() {
    SceneObject& holder = *_windowHolder;
    holder.SetScale(_defaultScaleFactor / _scroll->Content().Scale().x);
    holder.SetPosition(_focusedBuilding->UIMountPoint->Position());
    // Measured without the window's own animation, which starts it small.
    const Rect local = _window->GetObject().LocalRect();
    const Rect window{holder.TransformPoint(local.min), holder.TransformPoint(local.max)};
    const Rect room = _windowRoom->WorldRect();
    const Vec2 shift{ShiftInto(window.min.x, window.max.x, room.min.x, room.max.x),
                     ShiftInto(window.min.y, window.max.y, room.min.y, room.max.y)};
    holder.SetPosition(holder.Position() + shift);
}

void MapScreenView::HandleFocusLost() {
    _focusedBuilding = nullptr;
    _window->Hide();
    for (const auto& building : _buildings) building->ShowHideTicker(true);
}

void MapScreenView::HandleBuildingClick(const std::string& id) {
    Focus(id);
    ShowBuildingWindow();
}

void MapScreenView::HandleBuyClicked() {
    const std::string& id = _focusedBuilding->ID();
    Focus(id);
    _buildingsManager->TryUpgrade(id);
}

void MapScreenView::HandleDialogClicked() {
    ShowDialog(*_focusedBuilding->GetBuilding());
}

void MapScreenView::ShowDialog(const Building& building) {
    _uiManager->Show(DialogWindowType::DialogWindow,
                     New<DialogWindowModel>(building.DialogID(), building.ID(), building.CurrentQuest()));
}

void MapScreenView::HandleWindowOpened(UIWindow& window) {
    if (window.type == PetsWindowType::LevelUpWindow) {
        _levelChanged = false;
    } else if (window.type != DialogWindowType::DialogWindow) {
        HandleFocusLost();
    }
}

void MapScreenView::HandleBuildingUpgrade(Building& building, Quest& quest) {
    BuildingController* controller = _buildingsByID.ValueOr(building.ID());
    if (!controller) return;
    if (GetObject().ActiveInHierarchy()) {
        StartUpgradeBuilding(controller, quest);
    } else {
        controller->UpdateView();
    }
}

Routine MapScreenView::StartUpgradeBuilding(Weak<BuildingController> building, Ref<Quest> quest) {
    BlockInput(true);
    try {
        _focusedBuilding = nullptr;
        _window->Hide();
        SpawnCollectFX(*quest, *building->FocusPoint);
        co_await ShowUpgrade(building);
        co_await CheckLevelChanged();
        co_await CheckUnlockedBuildings(building->ID());
        // Some window may have taken the focus on the way.
        _focusedBuilding = building;
        ShowBuildingWindow();
        co_await CheckNewDialog(building);
    } catch (...) {
        BlockInput(false);
        throw;
    }
    BlockInput(false);
    Focus(building->ID());
}

Routine MapScreenView::ShowUpgrade(Weak<BuildingController> building) {
    _outdatedBuilding = building;
    FocusOnBuilding(building->ID(), _buildScaleFactor, false, SlowMove);
    co_await ShowBuildingParticles(building->GetObject());
    _outdatedBuilding = nullptr;
    building->UpdateView();
    co_await NextFrame();
    _buildParticles->Stop();
    co_await Seconds(1.8f);
}

Routine MapScreenView::ShowBuildingParticles(const SceneObject& building) {
    _buildParticles->GetObject().SetPosition(building.Position());
    _buildParticles->emitter.shapeScale = building.Size() / _particlesShapeMult;
    _buildParticles->Play();
    co_await Seconds(1);
}

Routine MapScreenView::CheckLevelChanged() {
    if (!_levelChanged) co_return;
    BlockInput(false);
    _uiManager->Show(PetsWindowType::LevelUpWindow);
    // A window that opens over it, such as a dialog among the rewards, lets the village carry on meanwhile.
    const auto isLevelUpOnTop = [this] {
        const UIWindow* top = _uiManager->activeWindow();
        return top && top->type == PetsWindowType::LevelUpWindow;
    };
    while (isLevelUpOnTop()) co_await Seconds(0.1f);
    BlockInput(true);
}

Routine MapScreenView::CheckUnlockedBuildings(std::string id) {
    for (const auto& building : _buildings) {
        if (!building->CheckLock()) continue;
        FocusOnBuilding(building->ID(), _buildScaleFactor, false, SlowMove);
        co_await Seconds(1.5f);
        building->ShowHideTicker(false);
        co_await Seconds(1);
    }
    FocusOnBuilding(id, _defaultScaleFactor, false, SlowMove);
    co_await Seconds(1.5f);
}

Routine MapScreenView::CheckNewDialog(Weak<BuildingController> building) {
    const DialogChainData* chain = _dialogsManager->GetChainDataByID(building->GetBuilding()->DialogID());
    if (!chain || !chain->HasNewDialog) co_return;
    co_await Seconds(0.5f);
    ShowDialog(*building->GetBuilding());
}

void MapScreenView::SpawnCollectFX(const Quest& quest, SceneObject& from) {
    QuestElements rewards = quest.rewards;
    std::ranges::stable_partition(rewards,
                                  [](const Ref<QuestElement>& each) { return !each->As<MergeItemQuestElement>(); });
    for (const auto& reward : rewards) FlyReward(*_fxCollectBonusManager, *_fxMediator, *reward, from);
}

/// The blocker counts each hold, and the screen must never have more than one.
void MapScreenView::BlockInput(bool block) {
    _uiBlocker->RemoveBlocker(*this);
    if (block) _uiBlocker->AddBlocker(*this);
}

DESCRIBE(MapScreenView, "Fernhollow.Core.Pets.MapScreenView") {
    using Self = MapScreenView;
    type.Field("_buildings", &Self::_buildings)
        .Field("_scroll", &Self::_scroll)
        .Field("_looseFocusButton", &Self::_looseFocusButton)
        .Field("_window", &Self::_window)
        .Field("_windowHolder", &Self::_windowHolder)
        .Field("_windowRoom", &Self::_windowRoom)
        .Field("_plateRoom", &Self::_plateRoom)
        .Field("_aim", &Self::_aim)
        .Field("_buildParticles", &Self::_buildParticles)
        .Field("_particlesShapeMult", &Self::_particlesShapeMult)
        .Field("_buildScaleFactor", &Self::_buildScaleFactor)
        .Field("_defaultScaleFactor", &Self::_defaultScaleFactor);
}

}  // namespace Fernhollow
