#pragma once

#include "Architecture/Patterns/IModel.h"
#include "Engine/Injection/DiContainer.h"
#include "Subsystem/AssetsManager/ReferencedAsset.h"
#include "Subsystem/MVVM/Widgets/External/ReferenceCreatorWidget.h"

namespace Fernhollow {

class ViewModelContainer;

/// A model that chooses its own view.
class IViewModelCreatorModel : public virtual Object {
public:
    /// Unset for no view.
    virtual ReferencedAsset<SceneObject> ViewModelTemplateRef() const = 0;
    virtual IModel* Model() const = 0;
};

/// Loads the view that an `IViewModelCreatorModel` asks for and binds it. The old view stays until the new one is
/// there.
class ViewModelCreatorWidget final : public ReferenceCreatorWidget {
public:
    void Construct(DiContainer& container) { _container = container; }

    /// Ignores any other value.
    void SetModel(const Value& value) override;

private:
    void Adopt(SceneObject& object) override;
    void BindObject();
    void DestroyObject();
    ViewModelContainer* View() const;

    Weak<DiContainer> _container;
    /// The latest one given, which is what a view that is still loading will show.
    Ref<IViewModelCreatorModel> _creator;
    /// The template of the present copy.
    std::string _shownRef;
};

}  // namespace Fernhollow
