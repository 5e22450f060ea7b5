/*
 * Exercises two pet views directly, without opening the pets' screen. One test drives a room badge
 * through its view model container, the other borrows and returns placeholders from a pool. The
 * fixture's constructor starts a sandbox game and lets it run for half a second, so each test body
 * finds the managers and the pool ready.
 */
#include "Core/Slots/Slot.h"
#include "Core/Slots/SlotsManager.h"
#include "Game/Pets/HUD/DefaultView.h"
#include "Game/Pets/Pages/ViewCreatorWidget.h"
#include "Subsystem/MVVM/ViewModelContainer.h"
#include "tests/Play/Support/PlayTest.h"

namespace Fernhollow {

namespace {

using testing::ElementsAre;

/// The pets' views that no screen shows yet, on the sandbox's interface.
class PetViews : public PlayTest {
protected:
    PetViews() {
        options.sandbox = true;
        Start();
        Run("wait 0.5");
    }
};

TEST_F(PetViews, ARoomBadgeIsMadeOnceBoundToEachRoomInTurnAndTakenAwayForNone) {
    SceneObject& holder = Player().Spawn("pets/room_badge");
    auto& container = *holder.GetComponent<ViewModelContainer>();
    container.Init();
    SceneObject& place = *holder.Find("Badge");
    Slot& moss = *Get<SlotsManager>().AddSlot("room_moss");
    Slot& ember = *Get<SlotsManager>().AddSlot("room_ember");
    ember.SetLevel(2);
    ember.SetUnlocked(false);
    EXPECT_TRUE(place.Children().empty());

    // Looks the badge up again on each call, so it reads whatever object is in place at that
    // moment. The flags come in the order second mark, third mark, lock: ember at level 2 and
    // locked gives three times true.
    const auto looks = [&] {
        SceneObject& badge = *place.Children().at(0);
        return std::vector{badge.Find("Second/Filled")->ActiveSelf(), badge.Find("Third/Filled")->ActiveSelf(),
                           badge.Find("Lock")->ActiveSelf()};
    };
    container.SetModel(&moss);
    ASSERT_EQ(place.Children().size(), 1u);
    // Held so that the same object can be compared after rebinding and asked whether it is
    // destroyed after it has left the place.
    const Ref<SceneObject> badge = place.Children().at(0);
    EXPECT_THAT(looks(), ElementsAre(false, false, false));

    container.SetModel(&ember);
    EXPECT_EQ(place.Children().size(), 1u);
    EXPECT_EQ(place.Children().at(0).Get(), badge.Get());
    EXPECT_THAT(looks(), ElementsAre(true, true, true));
    ember.SetUnlocked(true);
    EXPECT_THAT(looks(), ElementsAre(true, true, false));

    place.GetComponent<ViewCreatorWidget>()->SetModel(Value());
    Player().Frames();
    EXPECT_TRUE(badge->IsDestroyed());
    EXPECT_TRUE(place.Children().empty());
    container.SetModel(&moss);
    ASSERT_EQ(place.Children().size(), 1u);
    EXPECT_THAT(looks(), ElementsAre(false, false, false));
}

TEST_F(PetViews, APlaceholderIsLentUnderItsRowAsItWasMadeAndTakenBack) {
    auto& pool = Get<DefaultView::Pool>();
    // The offset and the doubled scale make a placeholder that compensates for its row differ from
    // the local position 0 and scale 1 expected below.
    SceneObject& row = Spawn("pos: [100, 200]\nsize: [600, 150]\nscale: 2");
    DefaultView& first = pool.Spawn(row);
    DefaultView& second = pool.Spawn(row);
    EXPECT_NE(&first, &second);
    for (const DefaultView* view : {&first, &second}) {
        const SceneObject& object = view->GetObject();
        EXPECT_EQ(object.Parent(), &row);
        EXPECT_TRUE(object.ActiveInHierarchy());
        EXPECT_EQ(object.LocalPosition(), Vec2(0));
        EXPECT_EQ(object.Scale(), Vec2(1));
    }

    pool.Despawn(first);
    EXPECT_FALSE(first.GetObject().ActiveSelf());
    EXPECT_NE(first.GetObject().Parent(), &row);
    // The pool must hand back the returned view rather than make a third one.
    EXPECT_EQ(&pool.Spawn(row), &first);
}

}  // namespace

}  // namespace Fernhollow
