#pragma once

#include <string>
#include <vector>

#include "Engine/Scene/SceneObject.h"
#include "Engine/Serialization/JsonReader.h"

namespace Fernhollow::Engine {

class AssetLibrary;

/// Builds a template's tree from its baked form (see docs/content.md).
class TemplateReader {
public:
    explicit TemplateReader(AssetLibrary& library) : _library(library) {}

    void Read(const JsonNode& tree, SceneObject& root);

private:
    /// A component whose fields wait until the whole tree exists, since they may point anywhere in it.
    struct Pending {
        Component* component;
        std::string tag;
        const JsonNode* fields;
    };

    void Build(const JsonNode& node, SceneObject& object);
    void AddComponent(const std::string& name, const JsonNode& fields, SceneObject& object);
    void Fill(const Pending& pending);
    Object& Follow(const std::string& reference, const Type& type, SceneObject& from) const;

    AssetLibrary& _library;
    std::vector<Pending> _pending;
};

}  // namespace Fernhollow::Engine
