/*
 * Builds a template's tree from JSON in two passes. Build creates and places the objects and adds
 * their components, queuing each component in _pending with its tag and fields; Read fills them
 * only afterwards, so that a reference may point to something later in the tree. Follow searches
 * the same queue to find components by tag. The queue points into the JSON tree, which must stay
 * in place until Read returns.
 */
#include "Engine/Assets/TemplateReader.h"

#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Assets/ObjectLayout.h"

namespace Fernhollow::Engine {
namespace {

/// "Name#tag" as its two parts.
std::pair<std::string, std::string> SplitTag(const std::string& text) {
    const size_t mark = text.find('#');
    return {text.substr(0, mark), mark == std::string::npos ? "" : text.substr(mark + 1)};
}

// Tries the path from the top, then from the objects below it level by level, so the match that
// starts highest wins.
SceneObject* FindBelow(SceneObject& top, std::string_view path) {
    std::vector<SceneObject*> queue{&top};
    // Goes by index, since the insert can move the queue's storage.
    for (size_t i = 0; i < queue.size(); ++i) {
        if (SceneObject* found = queue[i]->Find(path)) return found;
        queue.insert(queue.end(), queue[i]->Children().begin(), queue[i]->Children().end());
    }
    return nullptr;
}

// Searches the object's own branch first, then that of each ancestor in turn, so a close match
// hides one further away.
SceneObject* FindNearest(SceneObject& from, std::string_view path) {
    for (SceneObject* top = &from; top; top = top->Parent()) {
        if (SceneObject* found = FindBelow(*top, path)) return found;
    }
    // The root's own name counts only when no search has matched.
    return from.Root().Name == path ? &from.Root() : nullptr;
}

void Place(const JsonNode& node, SceneObject& object) {
    JsonNode fields = JsonNode::object();
    for (const auto& field : node.items()) {
        const std::string& key = field.key();
        // Read and Build deal with these three; the rest are layout fields.
        if (key != "components" && key != "children" && key != "name") fields[key] = field.value();
    }
    try {
        ObjectLayout layout;
        JsonReader(JsonReader::Mode::Content, {}).Fill(fields, Instance::Of(layout));
        layout.ApplyTo(object);
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("{}: {}", object.Path(), error.what()));
    }
}

}  // namespace

void TemplateReader::Read(const JsonNode& tree, SceneObject& root) {
    root.Name = tree.value("name", "");
    Build(tree, root);
    for (const Pending& pending : _pending) Fill(pending);
}

// Goes depth first, so a parent's components are queued, and later filled, ahead of its
// children's.
void TemplateReader::Build(const JsonNode& node, SceneObject& object) {
    Place(node, object);
    if (const auto components = node.find("components"); components != node.end()) {
        for (const auto& component : components->items()) AddComponent(component.key(), component.value(), object);
    }
    if (const auto children = node.find("children"); children != node.end()) {
        for (const auto& child : children->items()) Build(child.value(), SceneObject::Create(child.key(), &object));
    }
}

void TemplateReader::AddComponent(const std::string& name, const JsonNode& fields, SceneObject& object) {
    const auto [typeName, tag] = SplitTag(name);
    const Type* type = Type::Find(typeName);
    if (!type || !type->IsA(TypeOf<Component>())) {
        throw std::runtime_error(fmt::format("{}: '{}' does not name one type of component", object.Path(), typeName));
    }
    auto& component = dynamic_cast<Component&>(*type->Create());
    object.AddComponent(component);
    _pending.push_back({&component, tag, &fields});
}

void TemplateReader::Fill(const Pending& pending) {
    SceneObject& object = pending.component->GetObject();
    const auto find = [&](const Type& type, const std::string& reference) -> Object& {
        // A leading '.' or '~' marks a path within the template: "./icon" goes to Follow, while
        // "icons/can" is a library key.
        const bool isInner = reference.starts_with('.') || reference.starts_with('~');
        return isInner ? Follow(reference, type, object) : _library.Load(reference, type);
    };
    try {
        JsonReader(JsonReader::Mode::Content, {.findAsset = find}).Fill(*pending.fields, *pending.component);
    } catch (const std::exception& error) {
        const std::string& typeName = pending.component->GetType().Name();
        throw std::runtime_error(fmt::format("{}: {}.{}", object.Path(), typeName, error.what()));
    }
}

// Takes "~Window#main" apart into a path and a tag, finds the nearest "Window", and then its
// component tagged "main" that fits the type. The component may not have been filled yet, so its
// fields must not be relied on here.
Object& TemplateReader::Follow(const std::string& reference, const Type& type, SceneObject& from) const {
    const auto [path, tag] = SplitTag(reference);
    SceneObject* object = path.starts_with('~') ? FindNearest(from, path.substr(1)) : from.Find(path);
    if (!object) throw std::runtime_error(fmt::format("there is no object '{}'", path));
    // Without a tag the object itself comes first, if the type accepts it.
    if (tag.empty() && object->GetType().IsA(type)) return *object;

    for (const Pending& pending : _pending) {
        Component& component = *pending.component;
        if (&component.GetObject() != object || !component.GetType().IsA(type)) continue;
        // Without a tag the first fitting component wins, in the order of the JSON tree.
        if (tag.empty() || tag == pending.tag) return component;
    }
    throw std::runtime_error(fmt::format("'{}' has no {}", reference, type.Name()));
}

}  // namespace Fernhollow::Engine
