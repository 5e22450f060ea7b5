/*
 * Keeps one description for each C++ type and answers questions about its name, ancestry, members
 * and injectors. `Type::Of` makes an entry the first time a type is asked for, but only `Register`
 * puts it under its names, so `Find` and `All` know described types alone. `Lineage` walks the
 * compiler's records of bases, and most other queries build on it. `Members` and `Injectors` keep
 * their first result, so a description has to be complete before either is asked for.
 */
#include "Engine/Reflection/Type.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <stdexcept>
#include <unordered_map>

#include <cxxabi.h>

#include "Engine/Object/Lists.h"
#include "Engine/Object/TypeName.h"
#include "Engine/Reflection/Member.h"

namespace Fernhollow::Engine {
namespace {

struct Registry {
    std::unordered_map<const std::type_info*, Type*> byInfo;
    std::map<std::string, const Type*, std::less<>> byFullName;
    std::map<std::string, const Type*, std::less<>> byFormerName;
    // Short names may clash, so this one holds duplicates and `Find` checks that there is exactly
    // one.
    std::multimap<std::string, const Type*, std::less<>> byName;
};

Registry& Types() {
    // Never destroyed, so that types can be asked for while statics come and go.
    static auto* registry = new Registry();
    return *registry;
}

std::string Dotted(std::string name) {
    // `at` stays on the new dot, so the search goes on just behind it: "A::B::C" becomes "A.B.C".
    for (size_t at = 0; (at = name.find("::", at)) != std::string::npos;) name.replace(at, 2, ".");
    return name;
}

/// The compiler records each class's direct bases for `dynamic_cast`, so descriptions need not repeat them.
std::vector<const std::type_info*> DirectBases(const std::type_info& info) {
    // The ABI has a record for one plain base and another for several, virtual or non-public ones.
    // A class without bases, or a type that is no class, matches neither and gives an empty list.
    if (const auto* single = dynamic_cast<const abi::__si_class_type_info*>(&info)) return {single->__base_type};

    std::vector<const std::type_info*> bases;
    if (const auto* multiple = dynamic_cast<const abi::__vmi_class_type_info*>(&info)) {
        const abi::__base_class_type_info* first = multiple->__base_info;
        for (unsigned i = 0; i < multiple->__base_count; ++i) bases.push_back(first[i].__base_type);
    }
    return bases;
}

}  // namespace

const Type& Object::GetType() const {
    // While a constructor or destructor runs, this is the class whose body is running, not the
    // final one.
    return Type::Of(typeid(*this));
}

Type::Type(const std::type_info& info) : _info(info) {
    SetFullName(Dotted(TypeName(info)));
}

Type& Type::Of(const std::type_info& info) {
    // A missing entry starts as null and is filled through the reference. Nothing deletes a
    // `Type`, so its address can be kept for good.
    Type*& type = Types().byInfo[&info];
    if (!type) type = new Type(info);
    return *type;
}

// A current full name wins over a former one, and both over a short name. With "A.Save" and
// "B.Save" registered, "Save" finds nothing.
const Type* Type::Find(std::string_view name) {
    const Registry& types = Types();
    if (const auto found = types.byFullName.find(name); found != types.byFullName.end()) return found->second;
    if (const auto found = types.byFormerName.find(name); found != types.byFormerName.end()) return found->second;
    return types.byName.count(name) == 1 ? types.byName.find(name)->second : nullptr;
}

std::vector<const Type*> Type::All() {
    std::vector<const Type*> all;
    for (const auto& [name, type] : Types().byFullName) all.push_back(type);
    return all;
}

bool Type::IsInterface() const {
    // "ILoader" passes and "Item" does not. The cast is needed because `isupper` is undefined for
    // negative characters.
    return _name.size() > 1 && _name[0] == 'I' && std::isupper(static_cast<unsigned char>(_name[1]));
}

bool Type::IsA(const Type& base) const {
    return Contains(Lineage(), &base);
}

// A base reached by two paths is kept at its first place: if D derives from B and C, and both from
// A, the result is A, B, C, D. It contains at least the type itself, so an empty list means that
// it has not been computed yet.
const std::vector<const Type*>& Type::Lineage() const {
    if (!_lineage.empty()) return _lineage;
    for (const std::type_info* base : DirectBases(_info)) {
        for (const Type* ancestor : Of(*base).Lineage()) {
            if (!Contains(_lineage, ancestor)) _lineage.push_back(ancestor);
        }
    }
    _lineage.push_back(this);
    return _lineage;
}

std::vector<const Type*> Type::Subtypes() const {
    std::vector<const Type*> subtypes = All();
    std::erase_if(subtypes, [this](const Type* type) { return !type->IsA(*this); });
    return subtypes;
}

void* Type::Upcast(void* value, const Type& base) const {
    // This also serves types that are not classes, for which the cast below would be invalid.
    // Otherwise `base` must be a class, and the call moves `value` to where that base lies.
    if (&base == this) return value;
    if (_info.__do_upcast(static_cast<const abi::__class_type_info*>(&base._info), &value)) return value;
    throw std::invalid_argument(_name + " does not derive from " + base._name);
}

// A redefined member takes the place of the inherited one, and those with `leadsBases` go to the
// front in their own order. Bases giving a, b and a class describing x (leading), b, y (leading),
// c result in x, y, a, the new b, c.
const std::vector<const Member*>& Type::Members() const {
    if (_allMembers) return *_allMembers;
    auto& all = _allMembers.emplace();
    for (const Type* type : Lineage()) {
        ptrdiff_t leading = 0;
        for (const Member* member : type->details.members) {
            const auto hidden = std::ranges::find(all, member->name, &Member::name);
            if (hidden != all.end()) {
                *hidden = member;
            } else if (member->leadsBases) {
                all.insert(all.begin() + leading++, member);
            } else {
                all.push_back(member);
            }
        }
    }
    return all;
}

const Member* Type::FindMember(std::string_view name) const {
    for (const Member* member : Members()) {
        // An empty name must not match the members that have no former name.
        if (member->name == name || (!name.empty() && member->formerName == name)) return member;
    }
    return nullptr;
}

const std::vector<Type::Injector>& Type::Injectors() const {
    if (_allInjectors) return *_allInjectors;
    auto& all = _allInjectors.emplace();
    for (const Type* type : Lineage()) {
        for (const Injector& injector : type->details.injectors) {
            const bool inherited = std::ranges::any_of(all, [&](const Injector& earlier) {
                return earlier.owner == injector.owner && earlier.member == injector.member;
            });
            if (!inherited) all.push_back(injector);
        }
    }
    return all;
}

const Type* Type::TextForm() const {
    const auto& lineage = Lineage();
    // Searching from the back tries the type itself first, then its nearest bases.
    const auto found =
        std::find_if(lineage.rbegin(), lineage.rend(), [](auto* type) { return !!type->details.toText; });
    return found == lineage.rend() ? nullptr : *found;
}

Ref<Object> Type::Create() const {
    if (!details.create) throw std::invalid_argument(_name + " is abstract, undescribed or has no default constructor");
    return details.create();
}

std::optional<int64_t> Type::EnumValue(std::string_view name) const {
    for (const Enumerator& enumerator : details.enumerators) {
        if (enumerator.name == name) return enumerator.value;
    }
    return std::nullopt;
}

std::string Type::EnumName(int64_t value) const {
    for (const Enumerator& enumerator : details.enumerators) {
        if (enumerator.value == value) return enumerator.name;
    }
    return std::to_string(value);
}

void Type::Register(std::string_view fullName) {
    if (!fullName.empty()) SetFullName(std::string(fullName));
    // The names must be final by now, as both maps are keyed by them.
    if (!Types().byFullName.emplace(_fullName, this).second) throw std::logic_error(_fullName + " is described twice");
    Types().byName.emplace(_name, this);
}

void Type::AddFormerName(std::string_view fullName) {
    if (Types().byFullName.contains(fullName) || !Types().byFormerName.emplace(fullName, this).second) {
        throw std::logic_error(std::string(fullName) + " names two types");
    }
}

void Type::SetFullName(std::string fullName) {
    _fullName = std::move(fullName);
    // A template's arguments have dots of their own; a class nested in a template has its name after them.
    const size_t nameEnd = _fullName.ends_with('>') ? _fullName.find('<') : std::string::npos;
    _name = _fullName.substr(_fullName.find_last_of(".+", nameEnd) + 1);
}

}  // namespace Fernhollow::Engine
