/*
 * Ties a field or property name to a live model and moves values through it. Content text first
 * fills in the class and the member name; `SetTarget` then checks the model against that class and
 * looks the name up. Reads and writes use that stored result, so the lookup is not repeated until
 * another model is set.
 */
#include "Subsystem/MVVM/Bindings/MemberBinding.h"

#include <stdexcept>

#include <fmt/format.h>

#include "Engine/Reflection/Describe.h"
#include "Engine/Scene/SceneObject.h"

namespace Fernhollow {

void MemberBinding::SetTarget(IModel* newTarget, const SceneObject& object) {
    _target = newTarget;
    if (!newTarget) {
        _memberInfo = nullptr;
        return;
    }
    if (!IsSet()) throw std::invalid_argument(fmt::format("Target type in '{0}' is null!", object.Path()));
    if (!Accepts(*newTarget)) {
        throw std::invalid_argument(fmt::format("Wrong binding target type in '{0}'!\n\tExpected: {1}\n\tFound: {2}",
                                                object.Path(), targetType.ToString(), newTarget->GetType().FullName()));
    }
    _memberInfo = Find(memberName, false);
}

Value MemberBinding::GetValue() const {
    // Without a resolved member the bound model is itself the value, so "Quest" reads as the
    // model, whereas `SetValue` throws.
    return _memberInfo && _target ? _memberInfo->Get(*_target) : Value(_target);
}

void MemberBinding::SetValue(const Value& value) const {
    const Member& member = Resolved();
    member.Set(*_target, value);
}

const Member& MemberBinding::Resolved() const {
    if (!_memberInfo) throw std::logic_error("Binding field not defined!");
    return *_memberInfo;
}

DESCRIBE(MemberBinding) {
    type.Field("memberName", &MemberBinding::memberName).Formerly("fieldName");
    type.TextInPlace(
        [](const MemberBinding& self) { return self.PathTo(self.memberName); },
        [](MemberBinding& self, const std::string& text) { self.memberName = self.ReadPath(text, false); });
}

}  // namespace Fernhollow
