#pragma once

#include "Engine/Widgets/Controls/Button.h"
#include "General/ResourcesUI/Prices/PriceIconLabel.h"
#include "Subsystem/Localize/Term.h"

namespace Fernhollow {

/// A button that shows what it costs: an icon and an amount, a word for "free", or a store's own price text.
class PriceButton final : public PriceIconLabel {
public:
    Engine::Button& Button() const { return *_btn; }

    /// Also enables the button.
    void Set(const QuestElement& element) override;
    /// An empty price disables the button, and any other enables it.
    void Set(const std::string& price);
    void EnableButton() { SetUsable(true); }
    void DisableButton() { SetUsable(false); }

private:
    friend Description<PriceButton>;

    void SetUsable(bool usable);
    void ShowTextAlone(const std::string& text);

    Weak<Engine::Button> _btn;
    Term _freeAlias;
    /// Optional, for a button that does not change its own look.
    Ref<Sprite> _enabledSprite;
    Ref<Sprite> _disabledSprite;
};

}  // namespace Fernhollow
