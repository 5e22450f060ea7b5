/*
 * Parses baked JSON and fills the asset in one of two ways: a template's tree goes to
 * `TemplateReader`, while any other asset is filled directly, with its references loaded from the
 * library on the way.
 */
#include "Engine/Assets/AssetReader.h"

#include <nlohmann/json.hpp>

#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Assets/Template.h"
#include "Engine/Assets/TemplateReader.h"

namespace Fernhollow::Engine {

void ReadAsset(std::string_view json, Asset& asset, AssetLibrary& library) {
    JsonNode tree;
    JsonReader::Parse(json, tree);
    if (auto* asTemplate = asset.As<Template>()) return TemplateReader(library).Read(tree, asTemplate->Root());

    const auto findAsset = [&](const Type& type, const std::string& key) -> Object& { return library.Load(key, type); };
    JsonReader(JsonReader::Mode::Content, {.findAsset = findAsset}).Fill(tree, asset);
}

}  // namespace Fernhollow::Engine
