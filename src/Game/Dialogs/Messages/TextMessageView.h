#pragma once

#include "Game/Dialogs/Messages/BaseMessageView.h"

namespace Fernhollow::Engine {
class Image;
class Label;
class LayoutGroup;
}  // namespace Fernhollow::Engine

namespace Fernhollow {

/// A villager's words. While they are new only a small bubble of dots shows.
class TextMessageView final : public BaseMessageView {
public:
    Weak<LayoutGroup> BubbleLayout;
    Weak<Image> Avatar;
    Weak<Label> Name;
    Weak<Label> Text;
    Weak<SceneObject> PreviewBubble;
    Weak<SceneObject> Bubble;
    Weak<TweenAnimator> BubbleUnzipAnimation;

    /// The width left for the text, and the height taken by the margins. All text views share the first one's answer.
    Vec2 LayoutOffset() const;
    /// 0 for an entry that is no text.
    float BubbleHeight(const MessageData& data) const;

    float FullHeight(const MessageData& data) const override { return BubbleHeight(data); }
    void Init(MessageData& data) override;
    void SetToOldState() override;
    void OnFree() override;

private:
    void ShowPreview(bool preview);
};

}  // namespace Fernhollow
