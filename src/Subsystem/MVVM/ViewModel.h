#pragma once

#include "Architecture/Pooling/PoolableBehaviour.h"
#include "Subsystem/MVVM/Bindings/MemberBinding.h"
#include "Subsystem/MVVM/IViewModel.h"

namespace Fernhollow {

/// The base of bound views. It shares ownership of its model and reads its member again whenever the model changes.
class ViewModel : public PoolableBehaviour<ViewModel>, public virtual IViewModel {
public:
    MemberBinding memberBinding;

    IModel* Model() const override { return _model; }
    Value GetValue() const override { return _value; }

    void Init() override {}
    /// The view's object is active exactly when there is a model, and only then is it refreshed.
    void SetModel(IModel* model) override;
    void UpdatedModel() override { Refresh(); }
    /// Reads the member. An override calls this first and then shows the value.
    virtual void Refresh() { _value = memberBinding.GetValue(); }
    /// Stops following the model, but keeps it.
    void Dispose() override;

protected:
    /// For a view that has written into its model: every other view of that model refreshes, but not this one.
    void InvokeModelChanged();
    void InvokeObjectInstantiated(SceneObject& object) { ObjectInstantiated(object); }

    /// The value when it is a model, otherwise null.
    IModel* ValueModel() const { return _value.As<IModel>(); }
    /// The models of a list; empty for none. Throws for any other value.
    static std::vector<Ref<IModel>> ModelsIn(const Value& value);

    /// What a field refers to. A template may leave the field out to mean the one on the view's own object.
    template <class T>
        requires(!std::is_same_v<T, SceneObject>)
    T& OrOwn(Weak<T>& field) {
        if (!field) field = GetObject().GetComponent<T>();
        return *field;
    }
    SceneObject& OrOwn(const Weak<SceneObject>& field) const { return field ? *field : GetObject(); }

private:
    void StopFollowing();
    void HandleModelChanged();

    Ref<IModel> _model;
    Value _value;
    bool _skipNextChange = false;
};

}  // namespace Fernhollow
