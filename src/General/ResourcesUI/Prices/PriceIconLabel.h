#pragma once

#include "Engine/Scene/Component.h"
#include "General/Quests/IQuestIconHolder.h"
#include "Subsystem/MVVM/IExternalMVVMWidget.h"

namespace Fernhollow::Engine {
class Image;
class Label;
}  // namespace Fernhollow::Engine

namespace Fernhollow {

/// Shows a price as its icon and amount.
class PriceIconLabel : public Component, public IExternalMVVMWidget {
public:
    void Construct(IQuestIconHolder& iconHolder) { _iconHolder = iconHolder; }

    virtual void Set(const QuestElement& element);
    /// For a bound view; anything but an element is ignored.
    void SetModel(const Value& value) override;
    void SetAlphaColor(float alpha);

protected:
    friend Description<PriceIconLabel>;

    Weak<Image> _icon;
    Weak<Label> _amount;

private:
    Weak<IQuestIconHolder> _iconHolder;
};

}  // namespace Fernhollow
