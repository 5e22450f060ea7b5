/*
 * Clones a template entry under a parent, passing the container along, and then binds the clone to
 * its chain.
 */
#include "Core/Dialogs/ChainList/DialogChainFactory.h"

#include "Core/Dialogs/ChainList/BaseChainView.h"
#include "Engine/Injection/DiContainer.h"
#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

BaseChainView& DialogChainFactory::Create(const BaseChainView& original, DialogChainData& chain, SceneObject& parent) {
    BaseChainView& view = Instantiate(original, &parent, &_container);
    // Init is virtual, so a StandartChainView template also fills its picture, name and badge
    // here.
    view.Init(chain);
    return view;
}

DESCRIBE(DialogChainFactory) {}

}  // namespace Fernhollow
