#pragma once

#include <string>

#include "Architecture/Pooling/PoolableBehaviour.h"
#include "Engine/Object/Event.h"

namespace Fernhollow {

class DialogChainData;
class TweenAnimator;

/// A chain's entry in the messenger's list.
class BaseChainView : public PoolableBehaviour<BaseChainView> {
public:
    /// Gives the chain's ID.
    Event<const std::string&> OnClick;

    virtual void Init(DialogChainData& chain);
    void PlayShowAnimation();
    void HandleClick();
    void OnFree() override { OnClick.Clear(); }

protected:
    void WhenWoken() override;
    void WhenDestroyed() override { OnClick.Clear(); }

private:
    friend Description<BaseChainView>;

    /// May be left out.
    Weak<TweenAnimator> _animator;
    Ref<DialogChainData> _data;
};

}  // namespace Fernhollow
