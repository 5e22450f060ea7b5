#pragma once

#include "General/Tutorials/Activities/TutorialViewActivitySettings.h"
#include "General/Tutorials/Overlay/ITutorialViewController.h"

namespace Fernhollow {

/// An activity that shows the overlay, and is waited for. This one points at nothing.
class TutorialViewActivity : public TutorialActivityBehaviour {
public:
    /// There is no overlay until the interface has loaded.
    explicit TutorialViewActivity(ITutorialViewController* overlay) : _overlay(overlay) {}

    bool RequireCompletion() const override { return true; }
    /// The overlay calls this for the click that ends the activity.
    void CompleteActivity() { InvokeComplete(); }

protected:
    void Start() override;
    void End() override;

    Weak<ITutorialViewController> _overlay;
};

}  // namespace Fernhollow
