/*
 * Carries one message's settings and display flags to a view, along with the callbacks through
 * which the view reports back. Everything is const, so a different state takes a new model.
 */
#pragma once

#include <functional>

#include "Core/Dialogs/MessageSettings.h"

namespace Fernhollow {

/// A message as a model, for a view that reports its own size and the end of its animation.
class BaseMessageModel : public BaseModel {
public:
    using SizeCallback = std::function<void(BaseMessageSettings&, float)>;
    using CompletionCallback = std::function<void(BaseMessageSettings&)>;

    BaseMessageModel(BaseMessageSettings& settings, bool newMessage, bool skipAnimation, bool collapsedMessage,
                     SizeCallback onChangeSize, CompletionCallback onAnimationComplete = {})
        : Settings(settings),
          NewMessage(newMessage),
          SkipAnimation(skipAnimation),
          CollapsedMessage(collapsedMessage),
          _onChangeSize(std::move(onChangeSize)),
          _onAnimationComplete(std::move(onAnimationComplete)) {}

    const Ref<BaseMessageSettings> Settings;
    const bool NewMessage;
    const bool SkipAnimation;
    const bool CollapsedMessage;

    void InvokeChangeSize(float size) const;
    void InvokeAnimationComplete() const;

private:
    // Required: it is called unchecked, and an empty std::function would throw
    // std::bad_function_call.
    const SizeCallback _onChangeSize;
    // Optional: when empty, the end of the animation goes unreported.
    const CompletionCallback _onAnimationComplete;
};

}  // namespace Fernhollow
