/*
 * Collects YAML and CSV sources by name and writes them out as tab-separated lines of id, type,
 * origin and JSON. AddFolder and AddSource stack layers under a name; Parsed merges them when
 * first asked and keeps the tree in _parsed, as Style does for the style. Bake decides by folder
 * whether a file is expanded as a template or scene or read as plain assets. BakeAll joins the
 * YAML results, checks their ids and adds the text tables last.
 */
#include "tools/bake/Data/DataBaker.h"

#include <set>
#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "Engine/System/Files/Files.h"
#include "tools/bake/Data/TemplateExpander.h"

namespace Fernhollow::Bake {
namespace {

namespace fs = std::filesystem;

const std::string StyleName = "style.yaml";

std::string Line(const std::string& id, const std::string& type, const std::string& origin, const Tree& data) {
    // dump() escapes line breaks and tabs inside strings, so an asset's data stays on one line,
    // which the id check in BakeAll relies on.
    return fmt::format("{}\t{}\t{}\t{}\n", id, type, origin, data.dump());
}

std::string WithoutEnding(const std::string& name) {
    return fs::path(name).replace_extension();
}

/// A table in a folder of its own is one part of the table that the folder is named after.
std::string TextId(const fs::path& name) {
    // text/items.csv and text/items/tools.csv both give text/items.
    return name.parent_path() == "text" ? WithoutEnding(name) : name.parent_path().string();
}

}  // namespace

// Defined here because destroying a unique_ptr<Tree> needs the full JSON type, and the header sees
// only its forward declaration.
DataBaker::DataBaker() = default;
DataBaker::~DataBaker() = default;

void DataBaker::AddFolder(const fs::path& folder) {
    if (!fs::exists(folder)) return;
    for (const fs::path& file : fs::recursive_directory_iterator(folder)) {
        if (file.extension() != ".yaml" && file.extension() != ".csv") continue;
        // The name is relative to the given folder, so the same path in two folders meets under
        // one name, with the folder added later on top.
        const std::string name = file.lexically_relative(folder);
        AddSource(name, Engine::Files::Read(file), file.lexically_relative(FERNHOLLOW_SOURCE_DIR));
    }
}

void DataBaker::AddSource(const std::string& name, std::string text, std::string origin) {
    _sources[name].push_back({std::move(text), std::move(origin)});
    // Drops the tree that was merged without this layer, so that the next Parsed builds it again.
    _parsed.erase(name);
}

std::string DataBaker::BakeAll() {
    std::string pack;
    for (const auto& [name, layers] : _sources) {
        if (name.ends_with(".yaml") && name != StyleName) pack += Bake(name);
    }

    std::set<std::string> ids;
    // Each line ends in a line break, so find succeeds and the loop stops at the pack's end. Ids
    // clash when, say, items/a.yaml lists an asset b while items/b.yaml is an asset itself: both
    // are items/b.
    for (size_t at = 0; at < pack.size(); at = pack.find('\n', at) + 1) {
        const std::string id = pack.substr(at, pack.find('\t', at) - at);
        if (!ids.insert(id).second) throw std::runtime_error("two files define " + id);
    }
    return pack + BakeTexts();
}

std::string DataBaker::Bake(const std::string& name) {
    try {
        if (name.starts_with("templates/")) return BakeTree(name, "Template");
        if (name.starts_with("scenes/")) return BakeTree(name, "SceneAsset");
        return BakeAssets(name);
    } catch (const std::exception& error) {
        throw std::runtime_error(Origin(name) + ": " + error.what());
    }
}

const Tree& DataBaker::Style() {
    // operator[] leaves a null pointer under a name not parsed yet. It stays null if the parsing
    // throws, so the next call tries again.
    if (const auto& known = _parsed[StyleName]) return *known;
    auto style = std::make_unique<Tree>(Tree::object());
    if (_sources.contains(StyleName)) {
        for (const Layer& layer : _sources[StyleName]) ParseStyle(layer.text, *style);
    }
    return *(_parsed[StyleName] = std::move(style));
}

const Tree& DataBaker::Parsed(const std::string& name) {
    if (const auto& known = _parsed[name]) return *known;
    if (!_sources.contains(name)) throw std::runtime_error("there is no " + name);

    auto tree = std::make_unique<Tree>(Tree::object());
    for (const Layer& layer : _sources[name]) {
        const Tree changes = ParseYaml(layer.text, Style());
        // An empty file parses to null, and merging that would wipe out the layers below it.
        if (!changes.is_null()) Merge(*tree, changes);
    }
    if (!tree->is_object()) throw std::runtime_error("the file must be a map");
    return *(_parsed[name] = std::move(tree));
}

std::string DataBaker::BakeTree(const std::string& name, const std::string& type) {
    TemplateExpander expander([this](const std::string& key) -> const Tree& {
        const std::string used = "templates/" + key + ".yaml";
        try {
            return Parsed(used);
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("use {}: {}", key, error.what()));
        }
    });
    Tree tree = expander.Expand(Parsed(name));
    // ExpandUsed drops the name of a used template, so an unnamed scene is called after its own
    // file.
    if (!tree.contains("name")) tree["name"] = fs::path(name).stem().string();
    return Line(WithoutEnding(name), type, Origin(name), tree);
}

std::string DataBaker::BakeAssets(const std::string& name) {
    const fs::path path = name;
    const Tree& tree = Parsed(name);
    if (!tree.contains("assets")) {
        return Line(WithoutEnding(name), tree.value("__type", path.stem().string()), Origin(name), tree);
    }

    std::string lines;
    for (const auto& asset : tree["assets"].items()) {
        if (!asset.value().contains("__type")) throw std::runtime_error(asset.key() + " has no __type");
        // The ids are siblings of the file: an asset red in items/potions.yaml becomes items/red.
        lines += Line(path.parent_path() / asset.key(), asset.value()["__type"], Origin(name), asset.value());
    }
    return lines;
}

std::string DataBaker::BakeTexts() const {
    std::map<std::string, std::string> tables;
    for (const auto& [name, layers] : _sources) {
        if (!name.ends_with(".csv")) continue;
        std::string& table = tables[TextId(name)];
        for (const Layer& layer : layers) {
            // Without a final line break, the last row would run into the first row of the next
            // part.
            const std::string text = layer.text.ends_with('\n') ? layer.text : layer.text + '\n';
            const std::string header = text.substr(0, text.find('\n') + 1);
            // The header includes its line break, so one that is merely the beginning of the
            // table's first line does not match.
            if (!table.empty() && !table.starts_with(header)) {
                throw std::runtime_error(layer.origin + ": the header differs from that of the table's other parts");
            }
            table += table.empty() ? text : text.substr(header.size());
        }
    }

    std::string lines;
    for (const auto& [id, table] : tables) lines += Line(id, "TextAsset", "content/" + id, {{"text", table}});
    return lines;
}

std::string DataBaker::Origin(const std::string& name) const {
    std::string origins;
    for (const Layer& layer : _sources.at(name)) origins += (origins.empty() ? "" : " + ") + layer.origin;
    return origins;
}

}  // namespace Fernhollow::Bake
