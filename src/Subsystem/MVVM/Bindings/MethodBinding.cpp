/*
 * Calls a model's method by name. Content text gives the class and the method name, `SetTarget`
 * checks the model and looks the method up, and `Invoke` passes its arguments to what was found.
 */
#include "Subsystem/MVVM/Bindings/MethodBinding.h"

#include <stdexcept>

#include <fmt/format.h>

#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

void MethodBinding::SetTarget(IModel* newTarget) {
    _target = newTarget;
    if (!newTarget) return;
    if (!Accepts(*newTarget)) {
        throw std::invalid_argument(fmt::format("Wrong binding target type!\n\tExpect: {0}\n\tFound: {1}",
                                                targetType.ToString(), newTarget->GetType().FullName()));
    }
    // True asks for methods; `MemberBinding` passes false to get fields and properties. The lookup
    // follows the class check because the name belongs to `targetType`.
    _methodInfo = Find(methodName, true);
}

void MethodBinding::Invoke(std::span<const Value> arguments) const {
    if (!_methodInfo) throw std::logic_error("Binding method not defined!");
    _methodInfo->Invoke(*_target, arguments);
}

DESCRIBE(MethodBinding) {
    type.Field("methodName", &MethodBinding::methodName);
    type.TextInPlace([](const MethodBinding& self) { return self.PathTo(self.methodName); },
                     [](MethodBinding& self, const std::string& text) { self.methodName = self.ReadPath(text, true); });
}

}  // namespace Fernhollow
