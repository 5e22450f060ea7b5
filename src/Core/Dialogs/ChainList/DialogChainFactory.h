#pragma once

#include "Engine/Scene/Instantiate.h"

namespace Fernhollow {

class BaseChainView;
class DialogChainData;

/// Makes the entries of the messenger's list, with their services.
class DialogChainFactory final : public virtual Object {
public:
    explicit DialogChainFactory(DiContainer& container) : _container(container) {}

    BaseChainView& Create(const BaseChainView& original, DialogChainData& chain, SceneObject& parent);

private:
    DiContainer& _container;
};

}  // namespace Fernhollow
