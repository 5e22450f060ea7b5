/*
 * Expands templates recursively on one tree that is changed in place. Apply puts the used template
 * in first, then the written components, children and fields, and carries out the set changes
 * last. ApplyChildren calls Apply for a child in turn, so children can have a use and a set of
 * their own. Errors gather the names of the children and set entries they pass through on the way
 * out.
 */
#include "tools/bake/Data/TemplateExpander.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Fernhollow::Bake {
namespace {

std::vector<std::string> Split(const std::string& text, char separator) {
    // Starts with one part, so even an empty text gives one empty string, and Set can read the
    // first step unchecked.
    std::vector<std::string> parts(1);
    for (const char c : text) c == separator ? void(parts.emplace_back()) : parts.back().push_back(c);
    return parts;
}

bool Has(const Tree& object, const char* group, const std::string& name) {
    return object.contains(group) && object[group].contains(name);
}

void ApplyComponents(Tree& components, const Tree& written) {
    if (components.is_null()) components = Tree::object();
    for (const auto& component : written.items()) {
        // Null removes a component, while an empty map goes to Merge and adds it.
        if (!component.value().is_null()) {
            Merge(components[component.key()], component.value());
        } else if (components.erase(component.key()) == 0) {
            throw std::runtime_error(fmt::format("there is no {} to remove; write {{}} to add one", component.key()));
        }
    }
}

Tree& FollowChildren(Tree& object, const std::string& path) {
    Tree* found = &object;
    for (const std::string& name : Split(path, '/')) {
        // An empty path splits into one empty name, which stays at the object itself.
        if (name.empty()) continue;
        if (!Has(*found, "children", name)) throw std::runtime_error(fmt::format("there is no child '{}'", name));
        found = &(*found)["children"][name];
    }
    return *found;
}

/// Carries out one `Child/Path.Component.field: value`.
void Set(Tree& root, const std::string& target, Tree value) {
    std::vector<std::string> steps = Split(target, '.');
    // Sprite.color on the root has no child path, so an empty one is put in front and the steps
    // become "", Sprite, color. A child of the same name takes precedence.
    if (!Has(root, "children", steps[0]) && Has(root, "components", steps[0])) steps.insert(steps.begin(), "");
    if (steps.size() < 2) throw std::runtime_error("it names no value");

    Tree& object = FollowChildren(root, steps[0]);
    // A capital marks a component, a small letter a field of the object.
    const bool inComponent = std::isupper(static_cast<unsigned char>(steps[1][0]));
    // Two steps may add or remove a whole component, but a field inside one needs it to be there.
    // Otherwise a misspelt name would quietly create a new component.
    if (inComponent && steps.size() > 2 && !Has(object, "components", steps[1])) {
        throw std::runtime_error("there is no component " + steps[1]);
    }
    // Wraps from the inside out: Arm.Sprite.color with red gives {color: red}, then {Sprite:
    // {color: red}}. The path in steps[0] stays out.
    for (size_t i = steps.size(); i-- > 1;) value = Tree::object({{steps[i], value}});
    inComponent ? ApplyComponents(object["components"], value) : Merge(object, value);
}

void MoveChild(Tree& children, const std::string& name, size_t index) {
    const Tree child = children[name];
    children.erase(name);
    Tree reordered = Tree::object();
    for (const auto& sibling : children.items()) {
        // The index counts among the other children. With a, b, c, moving a to 1 copies b, inserts
        // a, then copies c.
        if (reordered.size() == index) reordered[name] = child;
        reordered[sibling.key()] = sibling.value();
    }
    // Puts the child last if the index lies past the end. If it is already placed, the assignment
    // leaves its position as it is.
    reordered[name] = child;
    children = std::move(reordered);
}

}  // namespace

Tree TemplateExpander::Expand(const Tree& written) {
    Tree object = Tree::object();
    Apply(object, written);
    return object;
}

void TemplateExpander::Apply(Tree& object, const Tree& written) {
    if (!written.is_object()) throw std::runtime_error("an object must be a map");
    // Replaces the whole object, so it has to run before the other entries are applied.
    if (written.contains("use")) object = ExpandUsed(written["use"].get<std::string>());

    for (const auto& entry : written.items()) {
        const std::string& key = entry.key();
        if (key == "components") {
            ApplyComponents(object[key], entry.value());
        } else if (key == "children") {
            ApplyChildren(object[key], entry.value());
        } else if (key != "use" && key != "set" && key != "index") {
            object[key] = entry.value();
        }
    }
    // Comes after the loop so that the changes can reach components and children written in the
    // same object, wherever set stands in it.
    if (!written.contains("set")) return;
    for (const auto& change : written["set"].items()) {
        try {
            Set(object, change.key(), change.value());
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("set {}: {}", change.key(), error.what()));
        }
    }
}

void TemplateExpander::ApplyChildren(Tree& children, const Tree& written) {
    if (children.is_null()) children = Tree::object();
    for (const auto& entry : written.items()) {
        const std::string& name = entry.key();
        const Tree& child = entry.value();
        try {
            if (const size_t slash = name.find('/'); slash != std::string::npos) {
                const std::string first = name.substr(0, slash);
                if (!children.contains(first)) throw std::runtime_error(fmt::format("there is no child '{}'", first));
                // Passes the rest of the path down: Arm/Hand becomes an entry Hand for the
                // children of Arm. The parents must exist; only the last name can be new.
                ApplyChildren(children[first]["children"], Tree::object({{name.substr(slash + 1), child}}));
                continue;
            }
            if (child.is_null()) {
                if (children.erase(name) == 0) throw std::runtime_error("no such child to remove; write {} to add one");
                continue;
            }
            if (!children.contains(name)) children[name] = Tree::object();
            Apply(children[name], child);
            if (child.contains("index")) MoveChild(children, name, child["index"].get<size_t>());
        } catch (const std::exception& error) {
            throw std::runtime_error(name + ": " + error.what());
        }
    }
}

Tree TemplateExpander::ExpandUsed(const std::string& key) {
    // _using holds the chain of templates being expanded, not all that were ever used, so one
    // template can serve two siblings.
    if (std::ranges::count(_using, key) > 0) throw std::runtime_error(fmt::format("'{}' uses itself", key));
    _using.push_back(key);
    Tree used = Expand(_lookup(key));
    _using.pop_back();
    used.erase("name");
    return used;
}

}  // namespace Fernhollow::Bake
