/*
 * Checks skins, animations and bone order on a small fox built in YAML. The tests read the pose
 * from outside: from the bounds, from the attachment in a slot, and from a child object that
 * follows the head bone.
 */
#include "Engine/Animation/Skeleton/SkeletonGraphic.h"
#include "tests/Support/EngineTest.h"

namespace Fernhollow {
namespace {

class SkeletonTest : public EngineTest {
protected:
    SkeletonTest() {
        AddContent("settings/square", "{ __type: Sprite, size: [20, 20] }");
        AddContent("settings/fox", R"(
__type: SkeletonData
bones: [{ name: body }, { name: head, parent: body, pos: [0, 100] }]
slots: [[body, body], [eyes, head], [hat, head]]
skins:
  - name: default
    attachments: [{ slot: body, sprite: square }, { slot: eyes, sprite: square }, { slot: eyes, name: shut }]
  - { name: cap, attachments: [{ slot: hat, sprite: square, pos: [0, 20] }] }
  - { name: crown, attachments: [{ slot: hat, sprite: square, pos: [0, 50] }] }
animations:
  - { name: bow, bones: { body: { rotation: [[0, 0], [1, 90, Linear]] } }, slots: { eyes: [[0.5, shut]] } }
  - { name: idle, length: 1 }
)");
        // The follower entry ties the Bubble child to the head bone, which is how Head reads the
        // bone's place.
        fox = Spawn(R"(
components: { SkeletonGraphic: { data: fox, skins: [cap], followers: { head: ./Bubble } } }
children: { Bubble: {} }
)")
                  .GetComponent<SkeletonGraphic>();
    }

    Vec2 Head() const { return fox->GetObject().Find("Bubble")->LocalPosition(); }

    Weak<SkeletonGraphic> fox;
};

TEST_F(SkeletonTest, ALaterSkinWinsAndTheDefaultFillsTheRest) {
    // The hat sets the top: head at 100, cap 20 higher, half a sprite of 10, so 130. The body's
    // square sets the bottom at -10.
    EXPECT_EQ(fox->SkeletonBounds(), (Rect{{-10, -10}, {10, 130}}));
    Skin combined{"combined"};
    combined.AddSkin(*fox->Data()->FindSkin("cap"));
    // Both skins fill the hat slot and the one added last wins, so the top moves to 100 + 50 + 10
    // = 160. The bottom stays at -10 because the default skin still supplies the body.
    combined.AddSkin(*fox->Data()->FindSkin("crown"));
    fox->GetSkeleton().SetSkin(combined);
    fox->FitRectToBounds();
    EXPECT_NEAR(fox->GetObject().LocalRect().max.y, 160, 1e-3);
    EXPECT_NEAR(fox->GetObject().LocalRect().min.y, -10, 1e-3);
}

TEST_F(SkeletonTest, AnAnimationMovesBonesAndSlotsThenRestsAndBlendsIntoTheNext) {
    int updates = 0;
    fox->OnBonesUpdated.Add(this, [&] { ++updates; });
    fox->GetAnimationState().SetAnimation(0, "bow", false);
    // An unknown name is logged and "bow" plays on.
    fox->GetAnimationState().SetAnimation(0, "dance", false);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("dance")));
    RunFor(2);
    // Turning the body by 90 degrees swings the head from (0, 100) to (-100, 0). The pose holds
    // after the animation's one second.
    EXPECT_NEAR(Head().x, -100, 1e-2);
    EXPECT_EQ(fox->GetSkeleton().AttachmentOf(1)->Name(), "shut");
    EXPECT_NEAR(updates, 60, 1);

    fox->GetAnimationState().SetAnimation(0, "idle", true);
    Frames();
    // The next animation is blended in, so the head has barely moved after the first frames and is
    // home 0.2 seconds later.
    EXPECT_LT(Head().x, -90);
    RunFor(0.2f);
    EXPECT_NEAR(Head().x, 0, 1e-2);
    EXPECT_EQ(fox->GetSkeleton().AttachmentOf(1)->Name(), "eyes");
}

TEST_F(SkeletonTest, ABoneMustFollowItsParent) {
    SkeletonData data;
    // The tail is listed before the body it hangs from, and loading refuses that order.
    data.bones = {{"tail", "body"}, {"body"}};
    EXPECT_THROW(data.WhenLoaded(), std::runtime_error);
}

}  // namespace
}  // namespace Fernhollow
