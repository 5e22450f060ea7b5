/*
 * Declares a carousel page, the view inside it that draws the room and pet, and the pool that
 * supplies the pages. The page checks and unpacks the model, so the inner view deals only with a
 * room and a pet.
 */
#pragma once

#include "Engine/Scene/ComponentPool.h"
#include "RecycleScrollerUI/Snap/IRecycleScrollerSnapCellPool.h"
#include "RecycleScrollerUI/Snap/RecycleScrollerCellView.h"
#include "Submodule/PetViews/Pet/PetHolder.h"
#include "Submodule/PetViews/Room/RoomHolder.h"

namespace Fernhollow {

/// Draws a room and the pet in it.
class CustomizationView final : public Component {
public:
    void Show(IRoomCustomizationModel* room, IPetViewModel* pet);
    void Clear();

private:
    friend Description<CustomizationView>;

    Weak<PetHolder> _petHolder;
    Weak<RoomHolder> _roomHolder;
};

/// A page of a carousel that shows a `CustomizationContainerModel`.
class CustomizationContainerView final : public RecycleScrollerCellView {
public:
    // Joins the typed component pool to the scroller's interface, so a scroller can take and
    // return pages without knowing their type.
    struct Pool final : ComponentPool<CustomizationContainerView>, IRecycleScrollerSnapCellPool {
        using ComponentPool::ComponentPool;
        IRecycleScrollerSnapCellView& Lock(SceneObject& parent, Object* model) override;
        void Free(IRecycleScrollerSnapCellView& item) override;
    };

    void SetModel(Object* model) override;
    // The pool calls this on freeing a page, and a gallery cell does for the page inside it.
    void Reset() { _view->Clear(); }

private:
    friend Description<CustomizationContainerView>;

    Weak<CustomizationView> _view;
};

}  // namespace Fernhollow
