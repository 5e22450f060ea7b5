/*
 * Turns JSON text into described values by walking the parsed tree and the reflected types side by
 * side. Populate parses and then fills; ReadValue branches by kind, and the other readers recurse
 * through it for references, collections and members. Within keeps the shared path to the part
 * being read, and leaves it standing on a throw so that Fill can name the place. Besides refusing
 * unknown fields, content mode accepts lists as fields in order and as combined flags.
 */
#include "Engine/Serialization/JsonReader.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "Engine/Reflection/Numbers.h"

namespace Fernhollow::Engine {
namespace {

using Kind = Type::Kind;

constexpr int DeepestNesting = 100;

/// A fault that costs only the list element, table entry or top-level field in which it lies.
struct Droppable : std::runtime_error {
    using runtime_error::runtime_error;
};

[[noreturn]] void ThrowMismatch(const JsonNode& node, const Type& type) {
    const std::string found = node.is_primitive() ? node.dump() : node.is_array() ? "a list" : "a map";
    throw std::invalid_argument(fmt::format("{} is not a {}", found, type.Name()));
}

/// Reading and copying a tree recurse, so a hostile depth must be refused before there is a tree.
void CheckNesting(std::string_view text) {
    // Brackets inside quoted text do not count, and a backslash there skips the next character, so
    // an escaped quote does not end the text. The hundredth open bracket passes, the next one
    // throws.
    int depth = 0;
    bool inText = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') inText = !inText;
        if (inText) {
            if (c == '\\') ++i;
        } else if (c == '[' || c == '{') {
            if (++depth > DeepestNesting) throw std::invalid_argument("the text is nested too deeply");
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
}

// Accepts only numbers that fit a signed 64-bit integer exactly: 3.0 gives 3, while 2.5 throws.
// The bound of 9e18 lies below 2^63, about 9.22e18, so the cast cannot overflow.
int64_t WholeNumber(const JsonNode& node, const Type& type) {
    if (node.is_number_unsigned() && !std::in_range<int64_t>(node.get<uint64_t>())) ThrowMismatch(node, type);
    if (node.is_number_integer()) return node.get<int64_t>();
    const double number = node.get<double>();
    if (number != std::trunc(number) || std::abs(number) > 9e18) ThrowMismatch(node, type);
    return static_cast<int64_t>(number);
}

}  // namespace

void JsonReader::Parse(std::string_view text, JsonNode& tree) {
    CheckNesting(text);
    // The builder writes into the caller's tree as it goes, so what came before a syntax error is
    // still there after the throw.
    nlohmann::detail::json_sax_dom_parser<JsonNode> builder(tree);
    JsonNode::sax_parse(text, &builder);
}

void JsonReader::Fill(const JsonNode& node, const Instance& value) {
    _place.clear();
    try {
        if (node.is_object() && value.type->shape.kind == Kind::Class) return ReadFields(node, value);
        if (!value.type->shape.create) ThrowMismatch(node, *value.type);
        ReadValue(node, *value.type, value.address);
    } catch (const std::exception& error) {
        std::string place;
        // A step in brackets joins without a dot, so the steps "a", "[0]" and "b" give "a[0].b".
        for (const std::string& step : _place) place += (place.empty() || step.starts_with('[') ? "" : ".") + step;
        throw std::runtime_error(place.empty() ? error.what() : place + ": " + error.what());
    }
}

template <class Step>
void JsonReader::Within(std::string place, Step step) {
    // Only a top-level field or a bracketed entry can be dropped, so a droppable fault in a deeper
    // named field passes outward to the nearest of these. This must be settled before the push, as
    // an empty path marks the top level.
    const bool canDrop = _options.onSkipped && (_place.empty() || place.starts_with('['));
    const size_t depth = _place.size();
    _place.push_back(std::move(place));
    try {
        step();
    } catch (const Droppable& problem) {
        if (!canDrop) throw;
        _options.onSkipped(problem.what());
    }
    // Cutting back to the old depth also removes the inner steps that a dropped fault left behind.
    _place.resize(depth);
}

void JsonReader::ReadValue(const JsonNode& node, const Type& type, void* address) {
    const Type::Shape& shape = type.shape;
    // References and collections come first because they handle null themselves. Below them, null
    // blanks a text or a class and is a mismatch for other scalars.
    if (shape.kind == Kind::Reference) return ReadReference(node, type, address);
    if (shape.visit) return ReadCollection(node, type, address);
    if (node.is_null() && (shape.kind == Kind::Text || shape.kind == Kind::Class)) {
        return Value::Blank(type).Write(type, address);
    }
    if (shape.kind != Kind::Class) return ReadScalar(node, type, address);
    if (node.is_object()) return ReadFields(node, {type, address});
    if (node.is_array() && _mode == Mode::Content) return ReadFieldsInOrder(node, {type, address});
    if (node.is_array()) ThrowMismatch(node, type);
    ReadText(node.is_string() ? node.get<std::string>() : node.dump(), type, address);
}

void JsonReader::ReadScalar(const JsonNode& node, const Type& type, void* address) {
    const Kind kind = type.shape.kind;
    if (node.is_string()) return Value::Parse(type, node.get_ref<const std::string&>()).Write(type, address);
    if (node.is_array() && kind == Kind::Enum && _mode == Mode::Content) return ReadFlags(node, type, address);
    if (node.is_structured() || node.is_null()) ThrowMismatch(node, type);

    if (kind == Kind::Text) {
        *static_cast<std::string*>(address) = node.dump();
    } else if ((kind == Kind::Bool) != node.is_boolean()) {
        ThrowMismatch(node, type);
    } else if (kind == Kind::Bool) {
        *static_cast<bool*>(address) = node.get<bool>();
    } else if (kind == Kind::Float) {
        Numbers::WriteFloat(type, address, node.get<double>());
    } else {
        Numbers::WriteInteger(type, address, WholeNumber(node, type));
    }
}

// Combines the listed values by bitwise or, so 1 and 4 give 5, and an empty list gives 0. The
// target serves as scratch space for each flag, so a failure can leave a single flag in it.
void JsonReader::ReadFlags(const JsonNode& node, const Type& type, void* address) {
    int64_t flags = 0;
    for (const JsonNode& flag : node) {
        ReadScalar(flag, type, address);
        flags |= Numbers::ReadInteger(type, address);
    }
    Numbers::WriteInteger(type, address, flags);
}

// Turns every standard exception into a Droppable, so that an unreadable key or text form can cost
// one entry instead of the whole read.
void JsonReader::ReadText(const std::string& text, const Type& type, void* address) {
    try {
        if (type.shape.kind != Kind::Reference) return Value::Parse(type, text).Write(type, address);
        const Type& target = type.shape.element();
        if (!_options.findAsset) throw std::invalid_argument(fmt::format("'{}' is not a {}", text, target.Name()));
        type.shape.point(address, &_options.findAsset(target, text));
    } catch (const std::exception& error) {
        throw Droppable(error.what());
    }
}

void JsonReader::ReadReference(const JsonNode& node, const Type& type, void* address) {
    const Type::Shape& shape = type.shape;
    if (node.is_null()) return shape.point(address, nullptr);
    if (node.is_string()) return ReadText(node.get<std::string>(), type, address);
    const bool inOrder = node.is_array() && _mode == Mode::Content;
    if (!shape.isOwning || !(node.is_object() || inOrder)) ThrowMismatch(node, shape.element());

    const Type& wanted = ClassOf(node, shape.element());
    Ref<Object> object = shape.target(address);
    // An object of exactly the wanted class is reused, so its fields that the JSON does not
    // mention keep their values.
    if (!object || &object->GetType() != &wanted) object = wanted.Create();
    // The object is attached before its fields are read, so a failure further in leaves it there
    // partly filled.
    shape.point(address, object);
    inOrder ? ReadFieldsInOrder(node, *object) : ReadFields(node, *object);
}

// Settles which class an object is read as. In a save the declared class decides: if it stores no
// type name, a "__type" in the node is disregarded, otherwise one is required. Content may always
// give one and falls back to the declared class without it.
const Type& JsonReader::ClassOf(const JsonNode& node, const Type& declared) const {
    const auto stored = node.find("__type");
    // Types are never temporaries: they live in the registry for the whole run.
    // NOLINTNEXTLINE(bugprone-return-const-ref-from-parameter)
    if (_mode == Mode::Save ? !Json::StoresTypeName(declared) : stored == node.end()) return declared;

    const std::string name = stored != node.end() && stored->is_string() ? stored->get<std::string>() : "";
    const Type* type = Type::Find(name);
    if (type && type->IsA(declared) && type->details.create) return *type;
    if (_options.unknownTypeProblem) throw Droppable(_options.unknownTypeProblem(name));
    throw Droppable(fmt::format("'{}' does not name one kind of {} that can be created", name, declared.Name()));
}

void JsonReader::ReadCollection(const JsonNode& node, const Type& type, void* address) {
    const Kind kind = type.shape.kind;
    if (!node.is_null() && ((kind == Kind::List && !node.is_array()) || (kind == Kind::Table && !node.is_object()))) {
        ThrowMismatch(node, type);
    }
    // The kind was checked above, so a mismatch keeps the old contents. From here on they are
    // gone, and entries are added to an empty collection.
    Value::Blank(type).Write(type, address);
    if (node.is_null()) return;
    if (kind == Kind::Optional) return ReadEntry(nullptr, node, type, address);

    // For a list, the key is the index in the JSON, so reported places stay right even after
    // earlier entries were dropped.
    for (const auto& entry : node.items()) {
        const std::string& key = entry.key();
        Within("[" + key + "]", [&] { ReadEntry(kind == Kind::Table ? &key : nullptr, entry.value(), type, address); });
    }
}

void JsonReader::ReadEntry(const std::string* key, const JsonNode& node, const Type& type, void* collection) {
    const Type::Shape& shape = type.shape;
    const Type& elementType = shape.element();
    const bool holdsRecords =
        elementType.shape.kind == Kind::Reference && Json::StoresTypeName(elementType.shape.element());
    if (node.is_null() && holdsRecords && _mode == Mode::Save) return;

    const Value keyValue = key ? Value::Blank(shape.key()) : Value();
    if (key) ReadText(*key, shape.key(), keyValue.Address());
    const Value element = Value::Blank(elementType);
    ReadValue(node, elementType, element.Address());
    // Inserting comes last, so an entry whose key or element fails leaves nothing in the
    // collection.
    shape.insert(collection, keyValue.Address(), element.Address());
}

void JsonReader::ReadFields(const JsonNode& node, const Instance& self) {
    for (const auto& field : node.items()) {
        if (field.key() == "__type") continue;
        Within(field.key(), [&] {
            const Member* member = self.type->FindMember(field.key());
            if (member && member->isStored && member->CanSet()) return ReadMember(field.value(), *member, self);
            if (_mode == Mode::Content) throw std::invalid_argument(self.type->Name() + " has no such field");
        });
    }
}

// Values go to the stored, settable members in the order of `Members`. With three of them, [1, 2]
// fills the first two and leaves the third as it was, while a fourth value throws.
void JsonReader::ReadFieldsInOrder(const JsonNode& node, const Instance& self) {
    auto next = node.begin();
    for (const Member* member : self.type->Members()) {
        if (next == node.end()) return;
        // The iterator moves on before the value is read, so a dropped value is still used up and
        // the next member gets the next one.
        if (member->isStored && member->CanSet()) Within(member->name, [&] { ReadMember(*next++, *member, self); });
    }
    if (next != node.end()) throw std::invalid_argument("too many values for a " + self.type->Name());
}

void JsonReader::ReadMember(const JsonNode& node, const Member& member, const Instance& self) {
    const Type& type = member.valueType();
    if (member.IsData()) return ReadValue(node, type, member.AddressIn(self));

    // A member that is not plain data is read into a blank value and set once, when complete.
    // Nested fields missing from the JSON thus start blank instead of keeping what the member had.
    const Value value = Value::Blank(type);
    ReadValue(node, type, value.Address());
    member.Set(self, Value::Read(type, value.Address()));
}

void Json::Populate(const Instance& value, std::string_view text, const ReadOptions& options) {
    JsonNode tree;
    std::exception_ptr faultyText;
    try {
        JsonReader::Parse(text, tree);
    } catch (...) {
        faultyText = std::current_exception();
    }
    try {
        // After a syntax error, a list or map already begun is still read as far as it goes, and
        // the error is thrown afterwards. Text refused for its nesting leaves the tree null, so
        // nothing is filled.
        if (!faultyText || tree.is_structured()) JsonReader(JsonReader::Mode::Save, options).Fill(tree, value);
    } catch (...) {
        // The torn end of a faulty text rarely fits its field; the fault itself is the better report.
        if (!faultyText) throw;
    }
    if (faultyText) std::rethrow_exception(faultyText);
}

}  // namespace Fernhollow::Engine
