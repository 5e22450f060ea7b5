#pragma once

#include "Subsystem/Game/IScreenScrollItem.h"

namespace Fernhollow {

/// The base of the gameplay screens. A screen overrides `SetParam` to read what it was opened with.
class ScreenView : public Component, public IGameplayScrollItem {
public:
    const MultiEnum& Type() const override { return _type; }
    SceneObject& RectTransform() const override { return GetObject(); }
    int Index() const override { return GetObject().SiblingIndex(); }
    void SetActive(bool active) override { GetObject().SetActive(active); }
    void SetParam(const Value&, bool) override {}

private:
    friend Description<ScreenView>;

    MultiEnum _type;
};

/// The screen of friends and neighbours.
class SocialView final : public ScreenView {};

}  // namespace Fernhollow
