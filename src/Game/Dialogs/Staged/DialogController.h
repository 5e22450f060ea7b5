#pragma once

#include "Core/Dialogs/DialogsSettings.h"
#include "Engine/Async/Task.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Tween/Tween.h"

namespace Fernhollow::Engine {
class Button;
class Image;
class Label;
}  // namespace Fernhollow::Engine

namespace Fernhollow {

class DialogsManager;
class ShowHideHelper;
class TweenAnimator;

/// The older way to tell a dialog: two characters on a stage, with typed speech, thoughts and stickers. It plays the
/// dialog that its template gives it, and without one ends at once.
class DialogController final : public Component {
public:
    void Construct(DialogsManager& dialogsManager);

    /// Raised by the press after the last message, or by a `Show` that has nothing to play.
    Event<> OnEnded;

    void Show(const std::string& chainID);
    void Hide() { _chainID.clear(); }

private:
    friend Description<DialogController>;

    /// What the left and the right of the stage each have.
    struct Side {
        Image& character;
        Label& name;
        SceneObject& message;
        SceneObject& dots;
        TweenAnimator& messageAnimation;
        TweenAnimator& dotsAnimation;
    };

    void WhenDisabled() override;

    bool CanPlay(const std::string& chainID) const;
    void ClearStage();
    void HandleNextClick();
    void ShowMessage(const BaseMessageSettings& message);
    void ShowText(const TextMessageSettings& message);
    void ShowThought(const ThinkBubbleSettings& message);
    void ShowSticker(const StickerMessageSettings& message);
    Side SideOf(MessageAlignment alignment) const;
    void BringIn(MessageAlignment alignment);
    void StopAfkHint();
    Routine ShowAfkHintLater();

    float _charDelay = 0;
    float _afkHintDelay = 0;
    Weak<Button> _nextBtn;
    Weak<Image> _characterLeft, _characterRight, _stickerImage;
    Weak<Label> _nameLeft, _nameRight, _messageText, _bubbleText, _stickerText;
    Weak<SceneObject> _msgLeft, _msgRight, _dotsLeft, _dotsRight, _bubble, _sticker, _afkHint, _closeHint;
    Weak<TweenAnimator> _msgAnimL, _msgAnimR, _charShowAnimL, _charShowAnimR, _charHideAnimL, _charHideAnimR;
    Weak<TweenAnimator> _dotsAnimL, _dotsAnimR, _bubbleShowAnim, _bubbleHideAnim, _stickerShowAnim;
    Weak<TweenAnimator> _afkHintAnim, _closeHintAnim;
    Ref<DialogSettings> _currentDialog;

    Weak<DialogsManager> _dialogsManager;
    std::string _chainID;
    int _messageIdx = -1;
    bool _ended = false;
    Tween _typing;
    Ref<ShowHideHelper> _leftHelper, _rightHelper, _bubbleHelper;
    Routine _afkHintWait;
};

}  // namespace Fernhollow
