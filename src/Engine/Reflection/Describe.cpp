#include "Engine/Reflection/Describe.h"

namespace Fernhollow::Engine {

TypeBuilderBase::TypeBuilderBase(const std::type_info& info, std::string_view fullName) : _type(Type::Of(info)) {
    _type.Register(fullName);
}

Member& TypeBuilderBase::AddMember(std::string_view name, Member::Kind kind) {
    // Like its type, a member lasts as long as the process.
    _latest = new Member();
    _latest->name = name;
    _latest->kind = kind;
    _type.details.members.push_back(_latest);
    return *_latest;
}

Member& TypeBuilderBase::AddData(std::string_view name, Member::Kind kind, const std::type_info& owner,
                                 ErasedPointer data, const Type& (*valueType)()) {
    Member& member = AddMember(name, kind);
    member.dataOwner = &Type::Of(owner);
    // A pointer to a data member is its offset in the class that declares it.
    member.offset = data.As<ptrdiff_t>();
    member.valueType = valueType;
    return member;
}

void TypeBuilderBase::AddEnumerator(std::string_view name, int64_t value) {
    _type.details.enumerators.push_back({std::string(name), value});
}

}  // namespace Fernhollow::Engine
