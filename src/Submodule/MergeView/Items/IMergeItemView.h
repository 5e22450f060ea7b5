#pragma once

#include <string>

#include "Engine/Tween/Tween.h"
#include "General/Entities/EntityInstance.h"

namespace Fernhollow {

class BoardCell;
class IQuestRequirementsHolder;
class Timer;

/// An item on screen.
class IMergeItemView : public IEntityView {
public:
    /// Null for no item, and for one that is not on screen.
    static IMergeItemView* Of(const EntityInstance* item) { return item ? Cast<IMergeItemView>(item->view) : nullptr; }

    /// The whole view with its covers, which is what flies.
    virtual SceneObject& ViewObject() const = 0;
    /// The picture alone, which is what bounces.
    virtual SceneObject& InnerView() const = 0;

    virtual void SetModel(EntityInstance& item) = 0;
    virtual void SetMarker(bool active) = 0;
    /// Shows or hides the item, but not its covers.
    virtual void SetViewActive(bool active) = 0;
    /// Lifts it above the rest of the board.
    virtual void SetFlyOver(bool fly) = 0;
    /// Fills the dial from 0, which hides it, to 1.
    virtual void SetCooldown(float amount) = 0;
    virtual void SetEnergyIcon(bool enable) = 0;
    /// A blank text hides the label.
    virtual void SetDebug(const std::string& text) = 0;
    /// Has the dial follow the timer, and puts out the item's glow until that completes.
    virtual void SetCooldownTimer(Timer* timer) = 0;
    /// These two come in pairs, which may overlap.
    virtual void StartAnimation() = 0;
    virtual void EndAnimation() = 0;
    virtual void TryToggleIdleFXActive(bool enable) = 0;

    Weak<BoardCell> CurrentCell;
    /// The bounce or spawn flight that a tap does not interrupt.
    Tween CurrentTween;
    /// What is carrying the view to its cell.
    Tween Flight;
    /// The hint's bounce, kept to be played again.
    Tween Tip;
};

/// Whether a quest asks for the item and could take it.
bool IsWantedByQuest(const EntityInstance* item, const IQuestRequirementsHolder& requirements);

}  // namespace Fernhollow
