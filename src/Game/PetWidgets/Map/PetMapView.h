/*
 * Declares the map point for one pet and the factory that makes it from a template. Init comes
 * first and the updates after it: Init makes the button unclickable, and UpdateView is what turns
 * it back on.
 */
#pragma once

#include <functional>
#include <string>

#include "Engine/Scene/Component.h"
#include "Engine/System/Maths/Color.h"

namespace Fernhollow::Engine {
class Button;
class DiContainer;
class Image;
class Label;
class Sprite;
}  // namespace Fernhollow::Engine

namespace Fernhollow {

/// A pet's point on the map: locked, on offer, or at home.
class PetMapView final : public Component {
public:
    using ClickHandler = std::function<void(const std::string& petID)>;

    class Factory {
    public:
        explicit Factory(DiContainer& container) : _container(container) {}
        PetMapView& Create(const PetMapView& original, SceneObject& parent) const;

    private:
        // A plain reference, so the container must outlive the factory.
        DiContainer& _container;
    };

    void Init(std::string petID, ClickHandler onClicked);
    void UpdateAvatar(Sprite* petIcon);
    void UpdateView(bool isOpen, bool isCompleted, bool isAvailable);
    /// A level that is far off is not given away.
    void SetUnlockedLevel(int currentLevel, int unlockedLevel);
    // Expects 0 to 1, the range MapViewController::GetProgress gives.
    void SetProgress(float value);
    void Clicked();

    Weak<SceneObject> FocusTransform;
    std::string PetID;

private:
    friend Description<PetMapView>;

    void WhenStarted() override;

    Weak<Button> button;
    Color lockedColor;
    // The largest gap in levels, inclusive, at which the unlock level is still shown.
    int lockedTreshold = 0;
    Weak<SceneObject> openedView;
    Weak<SceneObject> availableView;
    Weak<SceneObject> lockedView;
    Weak<SceneObject> lockedViewText;
    Weak<SceneObject> lockedViewPin;
    Weak<Image> icon;
    Weak<Image> availableIcon;
    Weak<Image> lockedIcon;
    Weak<SceneObject> completeCheck;
    Weak<SceneObject> progressBackground;
    Weak<Image> progressBar;
    Weak<Label> unlockText;
    // While this is empty, before Init, Clicked does nothing.
    ClickHandler _onClicked;
};

}  // namespace Fernhollow
