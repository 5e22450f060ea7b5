/*
 * Checks how an entity's settings reach bound child views, here a label that shows itemLevel.
 * Changes to a settings object appear when the entity reports a change, but replacing the list
 * switches the label off until the model is set again.
 */
#include "Core/Merge/Items/MergeItemBaseSettings.h"
#include "Core/MergeBindings/ViewModelSettingsSender.h"
#include "Engine/Text/Label.h"
#include "tests/Support/EngineTest.h"

namespace Fernhollow {
namespace {

using ViewModelSettingsSenderTest = EngineTest;

TEST_F(ViewModelSettingsSenderTest, TheChildrenShowTheItemSettingsUntilTheListIsReplaced) {
    SceneObject& root = Spawn(R"(
components: { ViewModelSettingsSender: { memberBinding: EntityModel.settings } }
children:
  Level: { components: { Label: {}, ViewModelText: { memberBinding: MergeItemBaseSettings.itemLevel } } })");
    auto& sender = *root.GetComponent<ViewModelSettingsSender>();
    const auto& level = *root.GetComponentInChildren<Label>();
    const auto settings = New<MergeItemBaseSettings>();
    const auto item = New<EntityModel>();
    item->settings.emplace_back(settings);
    sender.Init();
    sender.SetModel(item);

    settings->itemLevel = 4;
    item->InvokeChanged();
    EXPECT_EQ(level.Text(), "4");
    EXPECT_TRUE(level.IsActiveAndEnabled());

    const auto other = New<MergeItemBaseSettings>();
    // The new list holds settings of the same type, yet the label does not move over to them by
    // itself.
    item->settings = {other};
    item->InvokeChanged();
    EXPECT_FALSE(level.IsActiveAndEnabled());

    // Setting the same entity again is enough to bind the replaced list.
    sender.SetModel(item);
    other->itemLevel = 7;
    item->InvokeChanged();
    EXPECT_EQ(level.Text(), "7");

    // An entity without settings leaves the label nothing to show.
    sender.SetModel(New<EntityModel>());
    EXPECT_FALSE(level.IsActiveAndEnabled());
}

}  // namespace
}  // namespace Fernhollow
