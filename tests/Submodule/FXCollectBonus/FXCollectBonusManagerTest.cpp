/*
 * Follows reward icons from a source to their target and counts the final callbacks. `Start` boots
 * the services and spawns the counter and the source, `Give` turns resource amounts into a quest
 * and starts the effect, and `Flying` finds the icons on their way. Time has to run between these
 * steps for the icons to land and go back to the pool. `hasProfiles` must be set before `Start`,
 * because `Prepare` reads it.
 */
#include "Architecture/Pooling/PoolsManager.h"
#include "Engine/Render/Graphics/Image.h"
#include "Engine/Scene/Scenes.h"
#include "General/GameResources/ResourceQuestElement.h"
#include "General/Quests/IQuestIconHolder.h"
#include "General/Quests/Quest.h"
#include "Submodule/FXCollectBonus/FXCollectBonusManager.h"
#include "Subsystem/FX/FXHolder.h"
#include "Subsystem/FX/FXManager.h"
#include "Subsystem/UI/HUD/HUDManager.h"
#include "tests/Subsystem/Support/ServicesTest.h"

namespace Fernhollow {
namespace {

using enum GameResourceType;

struct CoinIcons final : IQuestIconHolder {
    bool TryGetIconByQuestElement(const QuestElement*, Sprite*& sprite) const override {
        sprite = &AssetLibrary::Current().Load<Sprite>("icons/coin");
        return true;
    }
};

class FXCollectBonusManagerTest : public ServicesTest {
protected:
    void Prepare() override {
        MountGameContent();
        // Empty settings leave every phase of the flight without a profile.
        if (!hasProfiles) AddSettings("FXSettings", "{}");
    }

    void Install(DiContainer& container) override {
        container.Bind<HUDManager>();
        container.Bind<PoolsManager>().AsSelf().AsInterfaces();
        container.Bind<FXManager>();
        container.Bind<FXCollectBonusManager>();
        container.BindInstance(*New<CoinIcons>()).As<IQuestIconHolder>();
    }

    /// A HUD with only a coin counter. It is never switched on, as counters that are out of sight still take rewards.
    void Start() {
        Boot();
        counter = Spawn(R"(
active: false
pos: [300, 800]
size: [70, 70]
components: { HUDHierarchy: { groups: [.] }, HUDGroup: { elements: { SoftCurrency: . } }, HUDElement: {} })");
        source = Spawn("{ pos: [-100, -300], size: [90, 90] }");
    }

    void Give(std::initializer_list<std::pair<GameResourceType, int>> rewards, SceneObject* end = nullptr) {
        const auto quest = New<Quest>();
        for (const auto& [type, amount] : rewards) quest->rewards.emplace_back(New<ResourceQuestElement>(type, amount));
        Get<FXCollectBonusManager>().CreateFX(quest, source, end, [this] { ++callbacks; });
    }

    // Icons that have landed still exist for the next flight, but are no longer found here.
    static std::vector<FXHolder*> Flying() { return Scenes::Current().FindComponents<FXHolder>(); }

    bool hasProfiles = true;
    Weak<SceneObject> counter;
    Weak<SceneObject> source;
    int callbacks = 0;
};

TEST_F(FXCollectBonusManagerTest, UpToTwentyFiveIconsFlyToTheCounterAndAreUsedAgain) {
    Start();
    Give({{Coins, 1000}, {Instrument_Book, 2}});
    const std::vector<FXHolder*> icons = Flying();
    // The 1000 coins are cut to 25 icons. The books add none, as the HUD has no counter for them
    // and no other end is given.
    ASSERT_EQ(icons.size(), 25u);
    RunFor(1);
    EXPECT_EQ(callbacks, 0);
    RunFor(2);
    EXPECT_EQ(callbacks, 1);
    EXPECT_TRUE(Flying().empty());
    for (FXHolder* icon : icons) {
        EXPECT_EQ(icon->GetObject().LocalPosition(), counter->Position());
        EXPECT_EQ(icon->image->GetObject().Size(), counter->Size());
        // Spoils the landed icons on purpose, since the next flight must start them with a
        // rotation of 0.
        icon->GetObject().SetRotation(45);
    }

    Give({{Coins, 3}});
    EXPECT_THAT(Flying(), testing::AllOf(testing::SizeIs(3), testing::IsSubsetOf(icons)));
    EXPECT_EQ(Flying().front()->GetObject().Rotation(), 0);
}

TEST_F(FXCollectBonusManagerTest, IconsTakeTheSizesOfTheEndsAndTheSpawnsScaleWhereTheTargetHasNoRectangle) {
    Start();
    source = Spawn("{ pos: [-100, -300], size: [300, 40], scale: 2 }");
    SceneObject& point = Spawn("pos: [400, 800]");
    Give({{Coins, 2}}, &point);
    ASSERT_EQ(Flying().size(), 2u);
    const std::vector<FXHolder*> icons = Flying();
    for (FXHolder* icon : icons) EXPECT_EQ(icon->image->GetObject().Size(), Vec2(300, 40));
    RunFor(3);
    EXPECT_EQ(callbacks, 1);
    // `point` is spawned without a size, so the icons end with the source's scale of 2 on both
    // axes as their size.
    for (FXHolder* icon : icons) EXPECT_EQ(icon->image->GetObject().Size(), Vec2(2, 2));
}

TEST_F(FXCollectBonusManagerTest, WithNothingToFlyTheCallbackComesAtOnce) {
    Start();
    // Five calls follow, each with another reason not to fly: no rewards, no counter for the
    // types, the type None, no quest, and a destroyed source. No frame passes in between, so the
    // callbacks must come within the calls themselves.
    Give({});
    Give({{Instrument_Book, 1}, {Crystals, 1}});
    Give({{None, 1}}, counter);
    Get<FXCollectBonusManager>().CreateFX(nullptr, source, nullptr, [this] { ++callbacks; });
    source->DestroyNow();
    Give({{Coins, 1}});
    EXPECT_EQ(callbacks, 5);
    EXPECT_TRUE(Flying().empty());
}

TEST_F(FXCollectBonusManagerTest, TheCallbackComesOnceWhateverIsDestroyedOnTheWay) {
    Start();
    // The delays break off the flight at an earlier and a later moment. Resetting the count with
    // `exchange` makes each round prove its own single callback.
    for (const float delay : {0.1f, 0.6f}) {
        source = Spawn("pos: [0, 0]");
        SceneObject& bag = Spawn("pos: [400, -800]");
        Give({{Instrument_Book, 4}, {Coins, 2}, {Coins, 0}}, &bag);
        RunFor(delay);
        Flying().front()->GetObject().DestroyNow();
        source->DestroyNow();
        bag.DestroyNow();
        RunFor(3);
        EXPECT_EQ(std::exchange(callbacks, 0), 1);
        EXPECT_TRUE(Flying().empty());
    }
}

TEST_F(FXCollectBonusManagerTest, PhasesWithoutAProfileAreSkipped) {
    hasProfiles = false;
    Start();
    Give({{Coins, 5}});
    // Skipping the phases still takes some frames, so the callback does not come within the call
    // as it does when nothing flies.
    EXPECT_EQ(callbacks, 0);
    Frames(5);
    EXPECT_EQ(callbacks, 1);
    EXPECT_TRUE(Flying().empty());
}

}  // namespace
}  // namespace Fernhollow
