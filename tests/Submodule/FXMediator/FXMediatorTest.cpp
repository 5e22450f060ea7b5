/*
 * Checks when `FXMediator` sends icons to the bag as a board item is consumed, and which object it
 * names as the end for merge items. `SetUp` begins the game and hands the mediator three plain
 * objects as targets. `Consume` puts down an item, gives it a view and raises the consume event,
 * after which the icons are looked up in the scene. `Surroundings` stands in for the game state,
 * so a test picks the screen by setting a field.
 */
#include "Architecture/Pooling/PoolsManager.h"
#include "Engine/Scene/Scenes.h"
#include "General/Quests/IQuestIconHolder.h"
#include "General/Quests/Quest.h"
#include "Submodule/FXCollectBonus/FXCollectBonusManager.h"
#include "Submodule/FXMediator/FXMediator.h"
#include "Subsystem/FX/FXHolder.h"
#include "Subsystem/FX/FXManager.h"
#include "Subsystem/Game/IGameStateController.h"
#include "Subsystem/UI/HUD/HUDManager.h"
#include "tests/Core/Merge/Support/MergeTest.h"

namespace Fernhollow {
namespace {

struct Surroundings final : IGameStateController, IQuestIconHolder {
    const MultiEnum& CurrentGameplay() const override { return screen; }
    bool Switching() const override { return false; }
    void SwitchGame(MultiEnum state, bool, std::function<void()>, Value) override { screen = state; }
    // Offers no icon of its own, so the flights rely on the templates set up in `Prepare`.
    bool TryGetIconByQuestElement(const QuestElement*, Sprite*&) const override { return false; }

    MultiEnum screen = GameplayType::MERGE;
};

class FXMediatorTest : public MergeTest {
protected:
    void Prepare() override {
        MergeTest::Prepare();
        AddChain("page", "Resource", {""});
        AddContent("templates/icon", "components: { ParticleSystem: {}, FXHolder: { particles: . } }");
        AddSettings("FXSettings", "ProfileBySlot: { FXCollectBonusFly: { positionType: Linear } }");
        // Coins get a template too, so a coin that does not fly is the mediator's choice and not
        // for want of a template.
        AddSettings("FXCollectSettings", "FXCollectResourceTemplate: { Coins: icon, Instrument_Book: icon }");
    }

    void Install(DiContainer& container) override {
        MergeTest::Install(container);
        container.Bind<HUDManager>();
        container.Bind<PoolsManager>().AsSelf().AsInterfaces();
        container.Bind<FXManager>();
        container.Bind<FXCollectBonusManager>();
        container.Bind<FXMediator>();
        container.BindInstance(*surroundings).As<IGameStateController>().As<IQuestIconHolder>();
    }

    void SetUp() override {
        Begin();
        bag = Spawn("pos: [400, -800]");
        boardButton = Spawn("{}");
        inbox = Spawn("{}");
        // The three targets have the same type, so swapping them would compile and show only in
        // the results.
        Get<FXMediator>().SetDependency(bag, boardButton, inbox);
    }

    std::vector<FXHolder*> Consume(GameResourceType type, SceneObject* view) {
        EntityInstance& item = Put("page_1", {0, 0});
        item.viewObject = view;
        // Raises the event directly with an amount of 2, which makes two icons for a book.
        Items().OnPreConsumeItem(item, type, 2);
        return Scenes::Current().FindComponents<FXHolder>();
    }

    Ref<Surroundings> surroundings = New<Surroundings>();
    Weak<SceneObject> bag;
    Weak<SceneObject> boardButton;
    Weak<SceneObject> inbox;
};

TEST_F(FXMediatorTest, OnlyAToolWithAViewFliesToTheBag) {
    // The two cases without a flight come first, while no icon from another case is in the scene
    // to be counted.
    EXPECT_TRUE(Consume(GameResourceType::Instrument_Book, nullptr).empty());
    EXPECT_TRUE(Consume(GameResourceType::Coins, &Spawn("{}")).empty());

    const auto icons = Consume(GameResourceType::Instrument_Book, &Spawn("{}"));
    ASSERT_EQ(icons.size(), 2u);
    RunFor(1.2f);
    EXPECT_EQ(icons.front()->GetObject().LocalPosition(), bag->Position());
}

TEST_F(FXMediatorTest, ItemsFlyToTheInboxOnlyOnTheBoard) {
    EXPECT_EQ(Get<FXMediator>().MergeItemEndTransform(), inbox.Get());
    // The mediator holds this same instance, so the new screen counts at its next call.
    surroundings->screen = GameplayTypeExtended::MAP;
    EXPECT_EQ(Get<FXMediator>().MergeItemEndTransform(), boardButton.Get());
}

}  // namespace
}  // namespace Fernhollow
