#pragma once

#include "Subsystem/UI/UIWindow.h"

namespace Fernhollow::Engine {
class Label;
}

namespace Fernhollow {

/// Tells the player one thing: a caption and a few words.
class InfoWindow final : public UIWindow {
public:
    struct WindowParams final : IModel {
        WindowParams() = default;
        WindowParams(std::string caption, std::string description)
            : CaptionText(std::move(caption)), DescriptionText(std::move(description)) {}

        /// The texts are read once, so nobody is told of a change.
        void InvokeChanged() override {}
        void Dispose() override {}

        std::string CaptionText;
        std::string DescriptionText;
    };

    void SetModel(IModel* model) override;

    Weak<Label> caption;
    Weak<Label> description;
};

}  // namespace Fernhollow
