#pragma once

#include <string>
#include <vector>

#include "Architecture/Patterns/IModel.h"
#include "Engine/Reflection/Member.h"
#include "Subsystem/MVVM/Bindings/ModelType.h"

namespace Fernhollow {

/// Connects a view to something on a model by name. Content writes "Quest.ID", or "Quest" for the model itself. A
/// class that does not exist is an error as the content is read; a member that does not exist is logged, and the
/// binding then stands for the model itself, as one that names no member does.
class Binding {
public:
    virtual ~Binding() = default;

    /// For the rest of the run, content that names a member its model class does not have fails to load.
    static void RejectUnknownMembers();

    /// The class that names are looked up on. A model must be of it or derive from it.
    ModelType targetType;

    IModel* Target() const { return _target; }
    /// False when the template left the binding out.
    bool IsSet() const { return targetType.type != nullptr; }

    /// For authoring tools: every concrete model class, labelled with its namespaces as folders.
    static const std::vector<std::pair<std::string, const Type*>>& GetTypesArray();

protected:
    /// Sets `targetType` from the text and gives the name after it, which may name no member of the wanted sort.
    std::string ReadPath(const std::string& text, bool isMethod);
    std::string PathTo(const std::string& name) const;

    bool Accepts(const IModel& model) const;
    const Member* Find(const std::string& name, bool isMethod) const;
    /// The empty name, then those of the class's methods or of its other members.
    static std::vector<std::string> NamesIn(const Type* type, bool isMethod);

    Ref<IModel> _target;
};

}  // namespace Fernhollow
