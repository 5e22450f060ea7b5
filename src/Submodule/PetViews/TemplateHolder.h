#pragma once

#include "Engine/Scene/Component.h"
#include "Modules/Tools/AsyncTemplateFactory.h"
#include "Submodule/PetViews/TemplateMount.h"

namespace Fernhollow {

/// The base of the components that put a model's own template on screen.
class TemplateHolder : public Component {
public:
    void Construct(AsyncTemplateFactory& factory);

    void Clear() { _mount->Clear(); }

protected:
    void Show(const ReferencedAsset<SceneObject>& reference);
    /// Gives the instance the model of the moment, which may have changed while it was on its way.
    virtual void Bind(SceneObject& instance) = 0;

private:
    friend Description<TemplateHolder>;

    /// The component's own object unless set.
    Weak<SceneObject> _parent;
    Ref<TemplateMount> _mount;
};

}  // namespace Fernhollow
