#pragma once

#include "Game/Dialogs/Messages/BaseMessageView.h"

namespace Fernhollow::Engine {
class Image;
class Label;
}  // namespace Fernhollow::Engine

namespace Fernhollow {

/// A picture that a villager sends in place of words.
class StickerMessageView final : public BaseMessageView {
public:
    Weak<Image> RawImage;
    Weak<Image> Avatar;
    Weak<Label> Name;

    void Init(MessageData& data) override;
};

}  // namespace Fernhollow
