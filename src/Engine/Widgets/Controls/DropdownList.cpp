/*
 * Fills a list with one toggle for each option, then fits its panel and scrolls towards the chosen
 * one. Taps leave as `OnChosen` with an index or as `OnDismissed`; closing is up to the listener.
 * `Show` adds items and listeners without removing earlier ones, so it expects a fresh copy.
 */
#include "Engine/Widgets/Controls/DropdownList.h"

#include "Engine/Object/Lists.h"
#include "Engine/Reflection/Describe.h"
#include "Engine/Render/Camera.h"
#include "Engine/Scene/Instantiate.h"
#include "Engine/Text/Label.h"
#include "Engine/Widgets/Controls/Button.h"
#include "Engine/Widgets/Controls/Toggle.h"
#include "Engine/Widgets/Layout/Layout.h"
#include "Engine/Widgets/Scrolling/ScrollView.h"

namespace Fernhollow::Engine {

void DropdownList::Show(const std::vector<std::string>& options, int chosen) {
    for (int index = 0; index < CountOf(options); ++index) {
        Toggle& item = Instantiate(*_item, _item->GetObject().Parent());
        item.GetObject().SetActive(true);
        for (Label* label : item.GetObject().GetComponentsInChildren<Label>()) label->SetText(options[index]);
        item.SetIsOnWithoutNotify(index == chosen);
        // The toggle's new state is ignored, so switching off the chosen item reports its index
        // too.
        item.OnValueChanged.Add(this, [this, index] { OnChosen(index); });
    }
    _backdrop->OnClick.Add(this, [this] { OnDismissed(); });
    GetObject().SetActive(true);
    FitPanel();
    // With five options and index 1 chosen, the share is 0.25 and the position 0.75; the first
    // option gives 1, the last 0.
    const float share = InverseLerp(0, static_cast<float>(options.size()) - 1, static_cast<float>(chosen));
    _panel->SetNormalizedPosition(Axis::Vertical, 1 - share);
}

void DropdownList::FitPanel() {
    Layout::Flush();
    SceneObject& panel = _panel->GetObject();
    // A viewport 300 high over content 180 high gives up 120; taller content leaves the panel's
    // size alone.
    const float unused = std::max(0.0f, _panel->Viewport().Size().y - _panel->Content().Size().y);
    panel.SetSize(panel.Size() - Vec2(0, unused));
    const float belowScreen = std::max(0.0f, Camera::Main().View().min.y - panel.WorldRect().min.y);
    panel.SetPosition(panel.Position() + Vec2(0, belowScreen));
}

DESCRIBE(DropdownList) {
    type.Field("backdrop", &DropdownList::_backdrop)
        .Field("panel", &DropdownList::_panel)
        .Field("item", &DropdownList::_item);
}

}  // namespace Fernhollow::Engine
