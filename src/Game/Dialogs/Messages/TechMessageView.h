#pragma once

#include "Game/Dialogs/Messages/BaseMessageView.h"

namespace Fernhollow::Engine {
class Label;
}

namespace Fernhollow {

/// The note that closes a dialog.
class TechMessageView final : public BaseMessageView {
public:
    Weak<Label> Text;

    void Init(MessageData& data) override;
};

}  // namespace Fernhollow
