#pragma once

#include "Subsystem/MVVM/Bindings/Binding.h"

namespace Fernhollow {

namespace Engine {
class SceneObject;
}

/// Reads and writes a field or a property of a model. Without a member it stands for the model itself.
class MemberBinding final : public Binding {
public:
    std::string memberName;

    /// Throws for a model of the wrong class; the view's object only serves the message. Null always binds.
    void SetTarget(IModel* newTarget, const SceneObject& object);

    Value GetValue() const;
    /// Throws without a member, and for a value that is not of its type.
    void SetValue(const Value& value) const;
    /// Throws without a member.
    const Type& MemberType() const { return Resolved().valueType(); }

    /// For authoring tools: what can be bound to on the class.
    static std::vector<std::string> GetTypeTargets(const Type* type) { return NamesIn(type, false); }

private:
    friend Description<MemberBinding>;

    const Member& Resolved() const;

    const Member* _memberInfo = nullptr;
};

}  // namespace Fernhollow
