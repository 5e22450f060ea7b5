/*
 * Runs a tutorial tap activity, an item selector and a counting condition against a merge board.
 * The fixture binds an overlay stub into the container, so the stub's target shows which scene
 * object the activity points at. The activity's completion callback raises a counter, and the
 * tests read that counter together with the item's ForceInteractive flag after taps, drops and a
 * sale.
 */
#include "Engine/Scene/SceneObject.h"
#include "General/Tutorials/Overlay/ITutorialViewController.h"
#include "Submodule/MergeTutorial/Activities/PointAtItemActivities.h"
#include "Submodule/MergeTutorial/Conditions/ItemsOnBoardCountCondition.h"
#include "tests/Core/Merge/Support/MergeTest.h"

namespace Fernhollow {

namespace {

struct Overlay final : ITutorialViewController {
    void Show(TutorialViewActivity&) override {}
    // Only this overload records its target. The reference is weak, so the stub doesn't keep the
    // view object alive.
    void Show(TutorialViewActivity&, SceneObject& first, SceneObject*) override { target = first; }
    void ShowStaticAndDynamicTargets(TutorialViewActivity&, SceneObject&, SceneObject&, SceneObject*) override {}
    void RetargetDynamicTargets(SceneObject*, SceneObject*) override {}
    void AddTemplatesToView(const std::vector<Ref<SceneObject>>&) override {}
    void Hide() override { target = nullptr; }
    void OnClick() override {}

    Weak<SceneObject> target;
};

}  // namespace

class BoardActivitiesTest : public MergeTest {
protected:
    void SetUp() override { Begin(); }
    void Install(DiContainer& container) override {
        MergeTest::Install(container);
        container.BindInstance(*_overlay).AsInterfaces();
    }

    MergeItemBaseBehaviour& PutLeaf(Vec2Int cell, const Names& covers = {}) {
        EntityInstance& item = Put("leaf_1", cell, covers);
        // The view object is attached by hand, since it is what the overlay is expected to be
        // pointed at.
        item.viewObject = SceneObject::Create("Leaf");
        return MergeItemBaseBehaviour::Of(item);
    }
    static ItemSelect AnyLeaf() { return {.useItem = true, .target = Model("leaf_1")}; }
    void AskForTaps(int count) {
        const auto settings = New<ClickOnMergeItemActivitySettings>();
        settings->itemSelect = AnyLeaf();
        settings->tapCount = count;
        // A second call replaces the activity but leaves the counter alone, so reports add up
        // within one test.
        _activity = TutorialActivityBehaviour::Factory(Container()).Create(*settings, "", [this] { ++_reports; });
        _activity->Begin();
    }

    Ref<Overlay> _overlay = New<Overlay>();
    Ref<TutorialActivityBehaviour> _activity;
    int _reports = 0;
};

TEST_F(BoardActivitiesTest, TheLastTapCompletesAndGivesTheItemBack) {
    const Ref<MergeItemBaseBehaviour> leaf = PutLeaf({0, 0});
    AskForTaps(3);
    EXPECT_EQ(_overlay->target.Get(), leaf->entity->viewObject.Get());
    // Two of three taps leave the item held and nothing reported; the third changes both.
    Tap({0, 0}, 2);
    EXPECT_TRUE(leaf->ForceInteractive);
    EXPECT_EQ(_reports, 0);
    Tap({0, 0});
    EXPECT_FALSE(leaf->ForceInteractive);
    EXPECT_EQ(_reports, 1);
}

TEST_F(BoardActivitiesTest, LosingTheItemFreesTheStepOnceTheMoveIsOver) {
    PutLeaf({0, 0});
    PutLeaf({1, 0});
    AskForTaps(3);
    // A drop on an empty cell only moves the leaf. The later drop on an equal leaf uses it up, and
    // the report comes in the following frames, not during the drop itself.
    Drop({0, 0}, {0, 1});
    Frames(2);
    Drop({0, 1}, {1, 0});
    EXPECT_EQ(_reports, 0);
    Frames(2);
    EXPECT_EQ(_reports, 1);

    const Ref<MergeItemBaseBehaviour> sold = PutLeaf({2, 2});
    AskForTaps(3);
    Screen().SetSelectedItem(sold->entity);
    Screen().InvokeItemSell();
    Frames(2);
    EXPECT_EQ(_reports, 2);
    EXPECT_FALSE(sold->ForceInteractive);
}

TEST_F(BoardActivitiesTest, SelectorsAllowOneCoverButCountingAllowsNone) {
    PutLeaf({0, 0}, {"crate", "cobweb"});
    // The leaf under both crate and cobweb is passed over, while the one under a single cobweb
    // still counts as selectable until onlyUncovered is set.
    const MergeItemBaseBehaviour& webbed = PutLeaf({1, 0}, {"cobweb"});
    ItemSelect select = AnyLeaf();
    select.skipCoveredItems = true;
    EXPECT_EQ(select.FindItem(Get<BoardsManager>(), Core()), &webbed);
    select.onlyUncovered = true;
    EXPECT_EQ(select.FindItem(Get<BoardsManager>(), Core()), nullptr);

    const auto count = New<ItemsOnBoardCountConditionSettings>();
    count->ItemID = IDBinding("leaf_1");
    const auto condition = ConditionBehaviour::Factory(Container()).Create(*count);
    EXPECT_TRUE(condition->Check());
    // The condition sees this change although it was created earlier, so it reads the settings
    // when checked. Both leaves are covered, which leaves none to count.
    count->SkipCoveredItems = true;
    EXPECT_FALSE(condition->Check());
}

}  // namespace Fernhollow
