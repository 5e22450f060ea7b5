/*
 * Checks the board when its items and covers are drawn by world sprites. The view templates are
 * swapped in the settings before the game boots, and the test then carries one flower onto its
 * covered twin. It follows the drawing order through the three stages: at rest, in the hand and
 * after the merge. Sprites have no window to sort them, so these order numbers alone decide what
 * hides what.
 */
#include "Core/Merge/Board/BoardCell.h"
#include "Core/Merge/Covers/MergeCoverBaseBehaviour.h"
#include "Core/Merge/Items/MergeItemBaseBehaviour.h"
#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Assets/Template.h"
#include "Engine/Input/Input.h"
#include "Engine/Render/Graphics/SpriteRenderer.h"
#include "Engine/Scene/Scenes.h"
#include "General/Entities/EntityModel.h"
#include "Submodule/MergeView/Covers/SpriteMergeCoverView.h"
#include "Submodule/MergeView/Items/MergeItemImageView.h"
#include "Submodule/MergeView/Items/MergeItemSpriteView.h"
#include "Submodule/MergeView/MergeViewSettings.h"
#include "Subsystem/AssetsManager/AssetsManager.h"
#include "Subsystem/UI/UICanvasLayer.h"
#include "tests/Play/Support/PlayTest.h"

namespace Fernhollow {

namespace {

/// The game with its board drawn in world sprites in place of interface images.
class BoardSprites : public PlayTest {
protected:
    void SetUp() override {
        // Runs before the game starts, so the first views to be made already come from the sprite
        // templates.
        options.beforeBoot = [] {
            auto& settings = *AssetsManager::GetModuleSettingsInEditor<MergeViewSettings>();
            settings.boardItemViewTemplate = RootOf<MergeItemView>("board/item_sprite");
            settings.boardCoverViewTemplate = RootOf<MergeCoverView>("board/cover_sprite");
        };
        Start();
        ClearBoard();
        Run("wait 1");
    }

    // Gives the component on the root of the loaded template itself. The settings keep it as the
    // model for new views, so it is not an object in the scene.
    template <class T>
    static T* RootOf(const std::string& key) {
        return AssetLibrary::Current().Load<Template>(key).Root().GetComponent<T>();
    }

    // The cast to a reference throws if the item was given another kind of view, so each call also
    // checks that the swap worked.
    static MergeItemSpriteView& ViewOf(const EntityInstance& item) {
        return dynamic_cast<MergeItemSpriteView&>(*IMergeItemView::Of(&item));
    }
    // A cover is an entity of its own with its own view. Only the first one is looked at, and an
    // item without covers throws from at().
    static SpriteMergeCoverView& CoverViewOf(const EntityInstance& item) {
        const EntityInstance& cover = MergeItemBaseBehaviour::Of(item).covers.at(0)->CoverEntity();
        return dynamic_cast<SpriteMergeCoverView&>(*IMergeCoverView::Of(&cover));
    }

    // Stops with the pointer still down, so the order in the hand can be read. The frame between
    // press and move lets the game pick the item up first.
    void Carry(Vec2Int from, Vec2Int to) {
        Input::Current().PointerDown(Player().Locate(fmt::format("cell:{},{}", from.x, from.y)));
        Player().Frames();
        Input::Current().PointerMove(Player().Locate(fmt::format("cell:{},{}", to.x, to.y)));
        Player().Frames();
    }
    // Lets go where the pointer is, then waits until the merge and its movement are over.
    void Release() {
        Input::Current().PointerUp(Input::Current().PointerPosition());
        Run("wait 1.5");
    }
};

TEST_F(BoardSprites, AnItemShowsItsSpriteUnderItsCoverRisesWhileCarriedAndShowsWhatItBecomes) {
    const Ref<EntityInstance> covered = Put("flower_1", {5, 5}, {"cobweb"});
    const Ref<EntityInstance> carried = Put("flower_1", {2, 2});
    Run("wait 1");
    // No view of the image kind is left, so the board was not built from a mixture of both.
    EXPECT_TRUE(Scenes::Current().FindComponents<MergeItemImageView>().empty());

    const MergeItemSpriteView& view = ViewOf(*carried);
    EXPECT_EQ(view.sprite->GetSprite(), carried->model->icon.Get());
    EXPECT_TRUE(view.InnerView().ActiveInHierarchy());
    EXPECT_TRUE(view.uiCanvas->ActiveInHierarchy());

    const SpriteMergeCoverView& cover = CoverViewOf(*covered);
    EXPECT_EQ(cover.icon->GetSprite(), cover.Model->icon.Get());
    // The cover hangs on its item's view and moves with it, but needs a higher order to be drawn
    // in front of it.
    EXPECT_EQ(cover.GetObject().Parent(), &ViewOf(*covered).GetObject());
    EXPECT_GT(cover.icon->SortingOrder(), ViewOf(*covered).SortingOrder());

    // Carried, the item and its marks pass over every item at rest, and it passes over its target's cover.
    Carry({2, 2}, {5, 5});
    EXPECT_EQ(view.SortingOrder(), view.flyOrder);
    EXPECT_EQ(view.uiLayer->CurrentOrder(), view.flyOrder);
    EXPECT_GT(view.SortingOrder(), cover.icon->SortingOrder());

    Release();
    ASSERT_EQ(NameAt({5, 5}), "flower_2");
    // The merge makes a new item with a view of its own, so the references taken earlier must not
    // be used for it.
    const EntityInstance& merged = *Cell({5, 5}).item;
    const MergeItemSpriteView& mergedView = ViewOf(merged);
    EXPECT_EQ(mergedView.sprite->GetSprite(), merged.model->icon.Get());
    // The new view starts at the resting order; one left at the flying order would lie over its
    // neighbours.
    EXPECT_EQ(mergedView.SortingOrder(), mergedView.normalOrder);
    EXPECT_EQ(mergedView.uiLayer->CurrentOrder(), mergedView.normalOrder);

    // The two old views and the cover have gone back to their pools.
    EXPECT_EQ(Scenes::Current().FindComponents<MergeItemSpriteView>().size(), State().board.size());
    // The cobweb went with the merge, so no cover view may stay in the scene.
    EXPECT_TRUE(Scenes::Current().FindComponents<SpriteMergeCoverView>().empty());
}

}  // namespace

}  // namespace Fernhollow
