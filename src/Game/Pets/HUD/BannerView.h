#pragma once

#include "Engine/Scene/Component.h"

namespace Fernhollow {

class ShowHideHelper;
class TweenAnimator;

/// The base of the panels that come and go with an animation. One counts as hidden until it is first shown.
class BannerView : public Component {
protected:
    void SetShown(bool shown);

private:
    friend Description<BannerView>;

    void WhenDestroyed() override;

    Weak<TweenAnimator> _showAnimator;
    Weak<TweenAnimator> _hideAnimator;
    Ref<ShowHideHelper> _helper;
};

}  // namespace Fernhollow
