/*
 * Both reports hand the message's settings back, so one callback can serve many messages.
 */
#include "Game/Dialogs/Messages/BaseMessageModel.h"

namespace Fernhollow {

void BaseMessageModel::InvokeChangeSize(float size) const {
    _onChangeSize(*Settings, size);
}

void BaseMessageModel::InvokeAnimationComplete() const {
    if (_onAnimationComplete) _onAnimationComplete(*Settings);
}

}  // namespace Fernhollow
