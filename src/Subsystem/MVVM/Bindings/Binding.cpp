/*
 * Reads and writes the text that ties a binding to a model class and, optionally, to one of its
 * members. `ReadPath` splits the text and sets `targetType`, `PathTo` joins it again, and `Find`
 * looks the member up in that class. A static policy decides whether an unknown member is an error
 * or a warning.
 */
#include "Subsystem/MVVM/Bindings/Binding.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "Architecture/Logger/Log.h"
#include "Engine/Object/PerRun.h"
#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

namespace {

struct BindingPolicy {
    bool rejectUnknownMembers = false;
};

bool IsMethod(const Member& member) {
    return member.kind == Member::Kind::Method;
}

// Only classes that can be instantiated are listed. Slashes replace the dots of the full name, so
// "Game.Shop.Model" is listed as "Game/Shop/Model".
std::vector<std::pair<std::string, const Type*>> ListModelClasses() {
    std::vector<std::pair<std::string, const Type*>> classes;
    for (const Type* type : TypeOf<IModel>().Subtypes()) {
        if (type->IsInterface() || type->IsAbstract()) continue;
        std::ranges::replace(classes.emplace_back(type->FullName(), type).first, '.', '/');
    }
    return classes;
}

}  // namespace

void Binding::RejectUnknownMembers() {
    PerRun<BindingPolicy>().rejectUnknownMembers = true;
}

const std::vector<std::pair<std::string, const Type*>>& Binding::GetTypesArray() {
    // Built at the first call and kept for the life of the process.
    static const auto classes = ListModelClasses();
    return classes;
}

std::string Binding::ReadPath(const std::string& text, bool isMethod) {
    // A full class name has dots of its own.
    const size_t dot = Type::Find(text) ? std::string::npos : text.rfind('.');
    // Without a member the whole text is the class. Otherwise the last dot divides it:
    // "Game.Shop.Price" gives the class "Game.Shop" and the name "Price". This must precede
    // `Find`, which searches `targetType`.
    targetType = ModelType::Parse(text.substr(0, dot));
    if (dot == std::string::npos) return {};

    std::string name = text.substr(dot + 1);
    if (Find(name, isMethod)) return name;
    const std::string problem =
        fmt::format("'{}' does not name a {} of a model", text, isMethod ? "method" : "field or property");
    if (PerRun<BindingPolicy>().rejectUnknownMembers) throw std::invalid_argument(problem);
    Log::Warning("{0}; it is bound to the model itself", problem);
    // The name is returned as written although it was not found, so `PathTo` can still give it
    // back.
    return name;
}

std::string Binding::PathTo(const std::string& name) const {
    return name.empty() ? targetType.ToString() : targetType.ToString() + "." + name;
}

// A binding to an interface accepts no model, not even one that implements it.
bool Binding::Accepts(const IModel& model) const {
    return IsSet() && !targetType.type->IsInterface() && model.GetType().IsA(*targetType.type);
}

const Member* Binding::Find(const std::string& name, bool isMethod) const {
    const Member* member = IsSet() && !name.empty() ? targetType.type->FindMember(name) : nullptr;
    // A member of the other kind counts as missing, so a method cannot stand in for a field or
    // property.
    return member && IsMethod(*member) == isMethod ? member : nullptr;
}

std::vector<std::string> Binding::NamesIn(const Type* type, bool isMethod) {
    // The empty name comes first and stands for the model itself, as in `PathTo`. It is the only
    // entry when there is no type.
    std::vector<std::string> names{""};
    if (!type) return names;
    for (const Member* member : type->Members()) {
        if (IsMethod(*member) == isMethod) names.push_back(member->name);
    }
    return names;
}

DESCRIBE(Binding) {
    type.Field("targetType", &Binding::targetType);
}

}  // namespace Fernhollow
