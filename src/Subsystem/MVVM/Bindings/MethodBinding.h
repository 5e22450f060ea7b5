#pragma once

#include <span>

#include "Subsystem/MVVM/Bindings/Binding.h"

namespace Fernhollow {

/// Calls a method of a model.
class MethodBinding final : public Binding {
public:
    std::string methodName;

    /// Throws for a model of the wrong class. Null always binds.
    void SetTarget(IModel* newTarget);
    /// Throws without a method or without a model.
    void Invoke(std::span<const Value> arguments = {}) const;

    /// For authoring tools: what can be called on the class.
    static std::vector<std::string> GetTypeMethods(const Type* type) { return NamesIn(type, true); }

private:
    friend Description<MethodBinding>;

    const Member* _methodInfo = nullptr;
};

}  // namespace Fernhollow
