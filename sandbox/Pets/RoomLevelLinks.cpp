/*
 * Shows the current room's name, level and level-up price. ShowPage moves the level subscription
 * from the former room to the new one, and each level change then leads to Refresh.
 */
#include "sandbox/Pets/RoomLevelLinks.h"

#include "Core/Slots/SlotsManager.h"
#include "Engine/Reflection/Describe.h"
#include "Engine/Text/Label.h"
#include "Engine/Widgets/Controls/Button.h"
#include "Game/Pets/Pages/SlotViewModel.h"
#include "General/Quests/Quest.h"
#include "General/ResourcesUI/Prices/PriceButton.h"
#include "Subsystem/Localize/LocalizationExtensions.h"

namespace Fernhollow {

namespace {

const QuestElement* NextLevelPrice(const Slot& room) {
    const auto* levelUp = room.GetSettings<LevelUpAdditionalSettings>();
    // Null means that nothing is for sale: no level settings, a locked room, the top level or no
    // entry for the current level.
    if (!levelUp || !room.Unlocked() || room.MaxLevelReached()) return nullptr;
    const Quest* exchange = levelUp->LevelUpExchanges.ValueOr(room.Level());
    return exchange ? exchange->GetFirstRequire() : nullptr;
}

}  // namespace

void RoomLevelLinks::Construct(SlotsManager& slotsManager) {
    _slotsManager = slotsManager;
}

void RoomLevelLinks::WhenWoken() {
    PageLinks::WhenWoken();
    // _room is read at the tap, so the level is bought for the room then on screen.
    _levelUpButton->Button().OnClick.Add(this, [this] { _slotsManager->PurchaseLevelUp(_room->ID()); });
}

void RoomLevelLinks::ShowPage(SlotViewModel& page) {
    if (_room) _room->OnLevelChanged.RemoveAll(this);
    _room = page.Slot();
    _room->OnLevelChanged.Add(this, &RoomLevelLinks::Refresh);
    Refresh();
}

void RoomLevelLinks::Refresh() {
    _name->SetText(_room->Settings->Name);
    // Levels count from zero: level 0 reads as 1, and its price is the entry under key 0.
    _level->SetText(GetLocalizedFormat("pets/room_level", _room->Level() + 1));
    const QuestElement* price = NextLevelPrice(*_room);
    _levelUpButton->GetObject().SetActive(price != nullptr);
    if (price) _levelUpButton->Set(*price);
}

DESCRIBE(RoomLevelLinks) {
    type.Field("_name", &RoomLevelLinks::_name)
        .Field("_level", &RoomLevelLinks::_level)
        .Field("_levelUpButton", &RoomLevelLinks::_levelUpButton);
}

}  // namespace Fernhollow
