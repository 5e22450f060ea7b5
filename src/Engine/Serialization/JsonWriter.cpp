/*
 * Writes described values as JSON text in one forward pass, without building a tree. WriteValue
 * picks a method by the kind of the type, and the methods for compound kinds call back into it for
 * their contents, all appending to one string. A stack of the objects being written lets members
 * and collection entries that lead back to one of them be left out.
 */
#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "Engine/Object/Asset.h"
#include "Engine/Object/Lists.h"
#include "Engine/Reflection/Numbers.h"
#include "Engine/Serialization/Json.h"

namespace Fernhollow::Engine {
namespace {

using Kind = Type::Kind;

/// Writes straight to text, because a save pass has to fit in a frame.
class JsonWriter {
public:
    std::string Write(const Instance& value) {
        WriteValue(*value.type, value.address);
        return std::move(_text);
    }

private:
    void WriteValue(const Type& type, const void* address) {
        switch (type.shape.kind) {
            case Kind::Bool: _text += *static_cast<const bool*>(address) ? "true" : "false"; break;
            case Kind::Integer:
            case Kind::Enum: _text += std::to_string(Numbers::ReadInteger(type, address)); break;
            case Kind::Float: WriteFloat(type, address); break;
            case Kind::Text: WriteText(*static_cast<const std::string*>(address)); break;
            case Kind::Reference: WriteObject(type.shape.target(address)); break;
            case Kind::Optional: WriteOptional(type, address); break;
            case Kind::List:
            case Kind::Table: WriteCollection(type, address); break;
            case Kind::Class: WriteClass({type, address}); break;
        }
    }

    void WriteFloat(const Type& type, const void* address) {
        const std::string number = Numbers::FloatText(type, address);
        // JSON has no number for infinity or NaN, so these go out as text, which JsonReader parses
        // for a float as well.
        if (!std::isfinite(Numbers::ReadFloat(type, address))) return WriteText(number);
        _text += number;
        // A whole number gets a fraction to mark it as a float: 3 becomes 3.0, while a text with a
        // point or an exponent stays as it is.
        if (number.find_first_of(".e") == std::string::npos) _text += ".0";
    }

    void WriteText(const std::string& text) { Json::AppendText(_text, text); }

    void WriteObject(const Object* object) {
        if (!object) {
            _text += "null";
        } else if (const auto* asset = object->As<Asset>()) {
            WriteText(asset->AssetKey);
        } else {
            WriteClass(*object);
        }
    }

    void WriteOptional(const Type& type, const void* address) {
        const size_t before = _text.size();
        // The visitor adds at least one character for a value that is present, so an unchanged
        // length means that the optional is empty.
        type.shape.visit(address, [&](const void*, const void* inner) { WriteValue(type.shape.element(), inner); });
        if (_text.size() == before) _text += "null";
    }

    void WriteCollection(const Type& type, const void* address) {
        const Type::Shape& shape = type.shape;
        _text += shape.key ? '{' : '[';
        shape.visit(address, [&](const void* key, const void* element) {
            // The check comes before the comma and the key, so a skipped entry leaves no trace in
            // the text.
            if (LeadsBack(shape.element(), element)) return;
            key ? BeginEntry(KeyText(Value::Read(shape.key(), key))) : BeginElement();
            WriteValue(shape.element(), element);
        });
        _text += shape.key ? '}' : ']';
    }

    void WriteClass(const Instance& self) {
        const Type* form = self.type->TextForm();
        if (form && form->details.storedAsText) return WriteText(form->details.toText(self.As(*form)));

        _open.push_back(self.address);
        _text += '{';
        if (Json::StoresTypeName(*self.type)) {
            BeginEntry("__type");
            WriteText(self.type->FullName());
        }
        for (const Member* member : self.type->Members()) {
            if (member->isStored) WriteMember(*member, self);
        }
        _text += '}';
        _open.pop_back();
    }

    void WriteMember(const Member& member, const Instance& self) {
        const Type& type = member.valueType();
        // A computed member has no address to read from, so its value goes into this local, which
        // must live until WriteValue is done.
        const Value computed = member.IsData() ? Value() : Value::Blank(type);
        if (!member.IsData()) member.Get(self).Write(type, computed.Address());
        const void* address = member.IsData() ? member.AddressIn(self) : computed.Address();
        if (LeadsBack(type, address)) return;
        BeginEntry(member.name);
        WriteValue(type, address);
    }

    bool LeadsBack(const Type& type, const void* address) const {
        // The cast gives the address of the whole object, which can differ from that of the base
        // the reference points to. Only enclosing objects are searched, so one that is referred to
        // twice side by side is written twice.
        return type.shape.kind == Kind::Reference && Contains(_open, dynamic_cast<void*>(type.shape.target(address)));
    }

    static std::string KeyText(const Value& key) {
        const auto* asset = key.As<Asset>();
        return asset ? asset->AssetKey : key.ToString();
    }

    void BeginElement() {
        // A text value ends in its closing quote, so a final '{' or '[' is always a bracket just
        // opened, after which no comma may stand.
        if (_text.back() != '{' && _text.back() != '[') _text += ',';
    }

    void BeginEntry(const std::string& name) {
        BeginElement();
        WriteText(name);
        _text += ':';
    }

    std::string _text;
    /// What is being written, from the outside in.
    std::vector<const void*> _open;
};

}  // namespace

bool Json::StoresTypeName(const Type& type) {
    return std::ranges::any_of(type.Lineage(), [](const Type* base) { return base->details.storesTypeName; });
}

void Json::AppendText(std::string& json, std::string_view text) {
    // Printable ASCII without quotes or backslashes needs no escaping and is copied as it is, as
    // is an empty text. For anything else the library does the escaping, keeps other characters as
    // UTF-8 and replaces invalid bytes instead of throwing.
    if (std::ranges::all_of(text, [](char c) { return c >= ' ' && c <= '~' && c != '"' && c != '\\'; })) {
        json.append(1, '"').append(text).append(1, '"');
        return;
    }
    json += nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string Json::Write(const Instance& value) {
    return JsonWriter().Write(value);
}

}  // namespace Fernhollow::Engine
