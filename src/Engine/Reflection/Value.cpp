/*
 * Moves values between typed memory, `Value` and text by way of the functions in `Type::Shape`.
 * `Read` copies out of an address and `Write` stores into one, while `Parse` and `ToString` do the
 * same for text. `Blank` supplies the storage that the others fill. The types passed in must come
 * from `ValueTypeOf`, since `Type::Of` alone leaves those functions null.
 */
#include "Engine/Reflection/Value.h"

#include <charconv>
#include <stdexcept>

#include <fmt/format.h>
#include <strings.h>

#include "Engine/Object/Asset.h"
#include "Engine/Reflection/Member.h"
#include "Engine/Reflection/Numbers.h"

namespace Fernhollow::Engine {
namespace {

using Kind = Type::Kind;

template <class Number>
Number ParseNumber(const Type& type, const std::string& text) {
    Number number{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, number);
    // The whole text has to be used up: "12" is read, but "12px", " 12", "+12" and an empty text
    // throw, as does a number out of range.
    if (result.ec != std::errc() || result.ptr != end) {
        throw std::invalid_argument(fmt::format("'{}' is not a {}", text, type.Name()));
    }
    return number;
}

bool ParseBool(const std::string& text) {
    if (strcasecmp(text.c_str(), "true") == 0) return true;
    if (strcasecmp(text.c_str(), "false") == 0) return false;
    throw std::invalid_argument(fmt::format("'{}' is neither true nor false", text));
}

std::string ClassText(const Instance& self) {
    const Type* form = self.type->TextForm();
    return form ? form->details.toText(self.As(*form)) : self.type->FullName();
}

}  // namespace

Value Value::Read(const Type& type, const void* address) {
    Value value;
    if (type.shape.kind == Kind::Reference) {
        value._object = type.shape.target(address);
    } else if (type.shape.kind == Kind::Optional) {
        // The visitor runs only if the optional holds something, so an empty one leaves `value` as
        // none.
        type.shape.visit(address, [&](const void*, const void* inner) { value = Read(type.shape.element(), inner); });
    } else {
        value = Blank(type);
        type.shape.assign(value.Address(), address);
    }
    return value;
}

Value Value::Blank(const Type& type) {
    Value value;
    value._type = &type;
    // The type's own `destroy` goes along because a `void*` cannot be deleted. Copies of the
    // `Value` share this storage, so a change through `Address` shows in all of them.
    value._data = std::shared_ptr<void>(type.shape.create(), type.shape.destroy);
    return value;
}

Value Value::Parse(const Type& type, const std::string& text) {
    if (type.shape.kind == Kind::Text) return text;
    if (type.shape.kind == Kind::Bool) return ParseBool(text);
    // The result has the element's type; `Write` wraps it again when it is stored in an optional.
    if (type.shape.kind == Kind::Optional) return Parse(type.shape.element(), text);

    Value value = Blank(type);
    if (type.shape.kind == Kind::Float) {
        Numbers::WriteFloat(type, value.Address(), ParseNumber<double>(type, text));
    } else if (type.shape.kind == Kind::Integer || type.shape.kind == Kind::Enum) {
        // Names are tried before digits, so a value that `EnumName` wrote as a number can be read
        // back.
        const auto named = type.EnumValue(text);
        Numbers::WriteInteger(type, value.Address(), named ? *named : ParseNumber<int64_t>(type, text));
    } else if (const Type* form = type.TextForm(); form && form->details.fromText) {
        form->details.fromText(type.Upcast(value.Address(), *form), text);
    } else {
        throw std::invalid_argument(fmt::format("A {} cannot be read from the text '{}'", type.Name(), text));
    }
    return value;
}

void Value::Write(const Type& type, void* address) const {
    const Type::Shape& shape = type.shape;
    if (_type == &type) return shape.assign(address, Address());
    // None empties an optional or a text. The second call ends at the line above, because the
    // blank has exactly this type.
    if (IsNone() && (shape.kind == Kind::Optional || shape.kind == Kind::Text)) return Blank(type).Write(type, address);
    // `point` would quietly store null for an object of the wrong class, so the class is checked
    // first.
    if (shape.kind == Kind::Reference && !_data && (!_object || _object->GetType().IsA(shape.element()))) {
        return shape.point(address, _object);
    }
    if (shape.kind == Kind::Optional) {
        // Filling a separate element first leaves the optional untouched if the value does not
        // fit. Numbers are not converted: an `int` does not go into an optional `float`.
        const Value inner = Blank(shape.element());
        Write(shape.element(), inner.Address());
        return shape.insert(address, nullptr, inner.Address());
    }
    throw std::invalid_argument(
        fmt::format("A {} cannot hold {}", type.Name(), IsNone() ? "none" : "a " + GetType()->Name()));
}

std::vector<Value> Value::Elements() const {
    std::vector<Value> elements;
    if (!IsList()) return elements;
    _type->shape.visit(Address(), [&](const void*, const void* element) {
        elements.push_back(Read(_type->shape.element(), element));
    });
    return elements;
}

std::string Value::ToString() const {
    if (const auto* asset = As<Asset>(); asset && !asset->GetType().TextForm()) return asset->AssetName;
    if (_object) return ClassText(*_object);
    // None has no type either, so it must leave before the switch.
    if (!_data) return {};
    switch (_type->shape.kind) {
        case Kind::Bool: return *As<bool>() ? "True" : "False";
        case Kind::Text: return *As<std::string>();
        case Kind::Integer:
        // A number without a matching enumerator comes out as digits, which is how plain integers
        // get their text.
        case Kind::Enum: return _type->EnumName(Numbers::ReadInteger(*_type, Address()));
        case Kind::Float: return Numbers::FloatText(*_type, Address());
        default: return ClassText({*_type, Address()});
    }
}

}  // namespace Fernhollow::Engine
