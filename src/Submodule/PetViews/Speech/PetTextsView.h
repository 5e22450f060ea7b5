/*
 * Declares the component that puts a pet's text on a label and follows one text model at a time.
 */
#pragma once

#include "Engine/Scene/Component.h"

namespace Fernhollow::Engine {
class Label;
}  // namespace Fernhollow::Engine

namespace Fernhollow {

class IPetTextsModel;

/// A pet's speech bubble.
class PetTextsView final : public Component {
public:
    void SetModel(IPetTextsModel* model);

private:
    friend Description<PetTextsView>;

    void ShowText();

    Weak<Label> _text;
    // Kept so that SetModel can unsubscribe from it before taking another.
    Ref<IPetTextsModel> _model;
};

}  // namespace Fernhollow
