/*
 * Opens the developers' scene of animated figures through the debug console, then shows each
 * skeleton in turn and compares the figure's place, skin and animation buttons with that
 * skeleton's data. SetUp leaves `scene` pointing at the open scene, which the test drives directly
 * to change figures; Find and Buttons read back what is on the canvas.
 */
#include "Engine/Animation/Skeleton/SkeletonGraphic.h"
#include "Engine/Animation/Skeleton/Skin.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/Text/Label.h"
#include "Game/Test/TestSkeletonAnimationSceneHierarchy.h"
#include "tests/Play/Support/PlayTest.h"

namespace Fernhollow {

namespace {

/// The scene of the pets' figures, reached as a developer does: through the console of the sandbox's debug build.
class SkeletonSceneTest : public PlayTest {
protected:
    void SetUp() override {
        options.sandbox = true;
        options.debug = true;
        Start();
        // The doubled backslash gives the script a \n of its own to type after the command, while
        // the single ones part the script's lines.
        Run("skip tutorials\ntap name:DebugButton\nwait 0.5\ntap name:console/Bar/Command\ntype CustomScene\\n\nwait "
            "2");
        scene = Scenes::Current().FindComponent<TestSkeletonAnimationSceneHierarchy>();
        ASSERT_NE(scene, nullptr);
    }

    static SceneObject& Find(const std::string& path) {
        // Looks under the last root alone, so the same path in another scene is not found by
        // mistake.
        return *Weak<SceneObject>(Scenes::Current().Roots().back()->Find(path));
    }
    static Names Buttons(const std::string& grid) {
        Names names;
        for (const auto& button : Find("Canvas/" + grid).Children()) {
            // A destroyed button can still be listed among the children, and must not count as one
            // of this figure's.
            if (!button->IsDestroyed()) names.push_back(button->GetComponentInChildren<Label>()->Text());
        }
        return names;
    }

    TestSkeletonAnimationSceneHierarchy* scene = nullptr;
};

TEST_F(SkeletonSceneTest, EachFigureStandsCentredAsItIsWithABaseOfSixButtons) {
    SceneObject& figure = Find("Canvas/Spot/Figure");
    SkeletonGraphic& graphic = *figure.GetComponent<SkeletonGraphic>();
    const std::vector<Ref<SkeletonData>> skeletons = scene->GetSkeletons();
    // With a single skeleton the loop would never show a change from one figure to another.
    ASSERT_GT(skeletons.size(), 1u);

    for (int index = 0; index < std::ssize(skeletons); ++index) {
        scene->OnValueChanged(index);
        Run("wait 0.1");
        const SkeletonData& data = *graphic.Data();
        SCOPED_TRACE(data.AssetName);
        // Its rectangle holds what it shows, with the middle 100 units above the spot.
        const Rect rect = figure.LocalRect();
        EXPECT_LT(glm::distance(figure.LocalPosition() + rect.Center(), Vec2(0, 100)), 0.01f);
        EXPECT_LT(glm::distance(rect.Size(), graphic.SkeletonBounds().Size()), 0.01f);
        // It wears the body that the scene's graphic is set to, whole, and nothing of anybody's choosing.
        Skin body;
        // The expected body is the three skins laid together; the figure's skin is compared with
        // it by the number of attachments.
        for (const char* skin : {"base", "no_hat", "no_neck"}) body.AddSkin(*data.FindSkin(skin));
        EXPECT_EQ(graphic.GetSkeleton().GetSkin().attachments.size(), body.attachments.size());
        EXPECT_FALSE(body.attachments.empty());

        Names animations;
        for (const SkeletonAnimation& animation : data.animations) animations.push_back(animation.name);
        // Of eight animations, six belong in the top grid and two in the lower one. Of four,
        // `firstSix` is the end, and the lower grid must be empty.
        const auto firstSix = animations.begin() + std::min<ptrdiff_t>(6, std::ssize(animations));
        EXPECT_EQ(Buttons("TopGrid"), Names(animations.begin(), firstSix));
        EXPECT_EQ(Buttons("DownGrid"), Names(firstSix, animations.end()));
    }

    // The figure shown last is still there, so its skeleton has to have an animation called joy.
    Run("tap text:joy\nwait 0.1");
    ASSERT_NE(graphic.GetAnimationState().Current(0), nullptr);
    EXPECT_EQ(graphic.GetAnimationState().Current(0)->name, "joy");
}

}  // namespace
}  // namespace Fernhollow
