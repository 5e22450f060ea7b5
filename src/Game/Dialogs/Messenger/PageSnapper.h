#pragma once

#include "Engine/Scene/SceneObject.h"
#include "Engine/Tween/Tween.h"

namespace Fernhollow {

/// Slides between pages that lie side by side, each as wide as this object.
class PageSnapper final : public Component {
public:
    Event<> OnChangeStart;
    Event<int> OnChangeEnd;

    /// During a change, the page that is coming.
    int CurrentPage() const { return _page; }
    /// At once while the object is switched off.
    void GoToPage(int page);

private:
    friend Description<PageSnapper>;

    Weak<SceneObject> _content;
    float _duration = 0.3f;
    int _page = 0;
    Tween _slide;
};

}  // namespace Fernhollow
