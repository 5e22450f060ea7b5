/*
 * Converts YAML nodes to ordered JSON and lays such trees over each other. ParseYaml and
 * ParseStyle both go through Convert, which recurses over maps and lists and resolves style names
 * and << entries on the way. Merge therefore works on plain values and needs no style.
 */
#include "tools/bake/Data/Yaml.h"

#include <charconv>
#include <set>
#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <yaml-cpp/yaml.h>

namespace Fernhollow::Bake {
namespace {

[[noreturn]] void Fail(const YAML::Node& node, const std::string& problem) {
    // yaml-cpp counts lines from 0.
    throw std::runtime_error(fmt::format("line {}: {}", node.Mark().line + 1, problem));
}

template <class Number>
bool ParseWhole(const std::string& text, Number& number) {
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, number);
    // from_chars also reads inf and nan as doubles. Asking for a digit leaves such words as text.
    return result.ec == std::errc() && result.ptr == end && text.find_first_of("0123456789") != std::string::npos;
}

Tree Convert(const YAML::Node& node, const Tree& style);

Tree ConvertScalar(const YAML::Node& node, const Tree& style) {
    const std::string& text = node.Scalar();
    // yaml-cpp tags a quoted scalar with "!", so 12 or $5 in quotes stays text.
    const bool isQuoted = node.Tag() == "!";
    if (isQuoted) return text;
    if (text == "true" || text == "false") return text == "true";
    // Integers are tried first, so 3 stays whole while 3.0 becomes a real.
    if (int64_t integer; ParseWhole(text, integer)) return integer;
    if (double real; ParseWhole(text, real)) return real;
    if (!text.starts_with('$')) return text;
    if (!style.contains(text.substr(1))) Fail(node, "the style has no " + text);
    return style[text.substr(1)];
}

Tree ConvertMap(const YAML::Node& node, const Tree& style) {
    Tree inherited = Tree::object();
    Tree own = Tree::object();
    for (const auto& entry : node) {
        const std::string& key = entry.first.Scalar();
        const Tree value = Convert(entry.second, style);
        if (own.contains(key)) Fail(entry.first, fmt::format("'{}' is given twice", key));
        if (key != "<<") {
            own[key] = value;
            continue;
        }
        for (const Tree& part : value.is_array() ? value : Tree::array({value})) {
            if (!part.is_object()) Fail(entry.first, "only a map can be merged");
            // A later part overrides an earlier one, and the map's own keys override them all,
            // wherever << stands.
            inherited.update(part);
        }
    }
    inherited.update(own);
    return inherited;
}

Tree Convert(const YAML::Node& node, const Tree& style) {
    if (node.IsScalar()) return ConvertScalar(node, style);
    if (node.IsMap()) return ConvertMap(node, style);
    // A key without a value ends up here as null.
    if (!node.IsSequence()) return nullptr;
    Tree list = Tree::array();
    for (const auto& element : node) list.push_back(Convert(element, style));
    return list;
}

bool NamesAnother(const Tree& tree, const Tree& changes, const char* key) {
    return changes.contains(key) && tree.contains(key) && changes[key] != tree[key];
}

}  // namespace

Tree ParseYaml(const std::string& text, const Tree& style) {
    return Convert(YAML::Load(text), style);
}

void ParseStyle(const std::string& text, Tree& style) {
    for (const auto& entry : YAML::Load(text)) {
        // The value is converted before its own entry is written, so red: $red takes the value
        // already in the style, or fails if there is none.
        Tree value = Convert(entry.second, style);
        style[entry.first.Scalar()] = std::move(value);
    }
}

void Merge(Tree& tree, const Tree& changes) {
    if (!changes.is_object()) {
        // Null replaces as well and stays in the tree, where TemplateExpander reads it as the
        // removal of a child or component.
        tree = changes;
        return;
    }
    if (!tree.is_object() || NamesAnother(tree, changes, "use") || NamesAnother(tree, changes, "__type")) {
        tree = Tree::object();
    }
    for (const auto& change : changes.items()) {
        const std::string& key = change.key();
        const std::string listKey = key.substr(0, key.size() - 1);
        // An addition to a list that is not here yet is kept, for the template that this tree is laid over later.
        const bool appends = key.ends_with('+') && (tree.contains(listKey) || tree.contains(key));
        if (!appends) {
            // A new key starts as null, which the recursive call turns into the value or into a
            // map to fill.
            Merge(tree[key], change.value());
            continue;
        }
        // With tags: [a] in the tree, tags+: [b] makes it [a, b]. If the tree has only tags+, the
        // elements gather under that key.
        Tree& list = tree[tree.contains(listKey) ? listKey : key];
        for (const Tree& element : change.value()) list.push_back(element);
    }
}

}  // namespace Fernhollow::Bake
