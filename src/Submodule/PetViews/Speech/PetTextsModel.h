/*
 * Declares a text model that follows a pet's interactions for as long as it lives. Its owner has
 * to call Dispose when done, because that is what removes the subscription made in the
 * constructor.
 */
#pragma once

#include <vector>

#include "Engine/Injection/Factory.h"
#include "Engine/Object/IDisposable.h"
#include "Submodule/PetViews/Speech/IPetTextsModel.h"

namespace Fernhollow {

class AssetsManager;
class IPetInteractionModel;

/// One of a pet's lines, picked afresh at every touch.
class PetTextsModel final : public IPetTextsModel, public IDisposable {
public:
    using Factory = Engine::Factory<PetTextsModel, const std::string&, IPetInteractionModel&>;

    // The factory's signature has just the first two arguments, so its callers do not supply the
    // assets manager.
    PetTextsModel(const std::string& petID, IPetInteractionModel& interactionModel, AssetsManager& assetsManager);

    // Refers to the member itself, so its content changes with the next pick.
    const std::string& Text() const override { return _text; }
    void Dispose() override;

private:
    void ChooseText();

    Ref<IPetInteractionModel> _interactionModel;
    std::vector<std::string> _texts;
    std::string _text;
};

}  // namespace Fernhollow
