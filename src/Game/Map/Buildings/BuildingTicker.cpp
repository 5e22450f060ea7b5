/*
 * Draws a building's sign as its owner tells it. The locked, buy and upgrade views all go through
 * SetLook, which sets each part on or off every time, so nothing of the last look is left behind.
 * Whether the sign is shown is tracked apart in _showed, so its look can change while it is
 * hidden.
 */
#include "Game/Map/Buildings/BuildingTicker.h"

#include "Engine/Reflection/Describe.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Widgets/Controls/Button.h"
#include "Subsystem/NotificationBadge/SimpleBadge.h"

namespace Fernhollow {

void BuildingTicker::WhenWoken() {
    _button->OnClick.Add(this, [this] { OnTickerClick(); });
}

void BuildingTicker::Show() {
    // _showed starts true, so a Show before the first Hide plays nothing.
    if (!std::exchange(_showed, true)) _showAnimator->Play();
}

void BuildingTicker::Hide() {
    if (!std::exchange(_showed, false)) return;
    // An appearance that has only just begun would switch it on again.
    _showAnimator->sequence.Complete();
    _go->SetActive(false);
}

void BuildingTicker::UpdateLockedView(int level) {
    SetLook(*_lockedIcon, false);
    _lockedText->SetText(fmt::format("Level {}", level));
}

void BuildingTicker::UpdateProgressView(const SceneObject& icon, float progress) {
    // At 0.75 the plain back shows; from 1 up the done back and the badge do.
    SetLook(icon, progress >= 1);
    _progress->SetFillAmount(progress);
}

void BuildingTicker::SetLook(const SceneObject& icon, bool done) {
    // Compared by address, so icon must be one of these three objects.
    for (SceneObject* each : {_lockedIcon.Get(), _buyIcon.Get(), _upgradeIcon.Get()}) each->SetActive(each == &icon);
    // Read back only after the loop, which has just set it.
    const bool locked = _lockedIcon->ActiveSelf();
    _lockedText->GetObject().SetActive(locked);
    _progressGO->SetActive(!locked);
    _back->SetActive(!done);
    _doneBack->SetActive(done);
    done ? _notify->Show() : _notify->Hide();
}

DESCRIBE(BuildingTicker) {
    using Self = BuildingTicker;
    type.Field("_go", &Self::_go)
        .Field("_button", &Self::_button)
        .Field("_showAnimator", &Self::_showAnimator)
        .Field("_back", &Self::_back)
        .Field("_doneBack", &Self::_doneBack)
        .Field("_progressGO", &Self::_progressGO)
        .Field("_lockedIcon", &Self::_lockedIcon)
        .Field("_buyIcon", &Self::_buyIcon)
        .Field("_upgradeIcon", &Self::_upgradeIcon)
        .Field("_lockedText", &Self::_lockedText)
        .Field("_progress", &Self::_progress)
        .Field("_notify", &Self::_notify);
}

}  // namespace Fernhollow
