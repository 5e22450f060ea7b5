/*
 * Finds assets by key and loads each one when it is first asked for. Mounting turns packs into
 * entries that hold unread JSON, Locate picks entries by key and type, and Load reads an entry
 * once and keeps either the asset or the error. An entry stays in the list even after another
 * replaces it, since _byKey and callers hold pointers to entries.
 */
#include "Engine/Assets/AssetLibrary.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "Engine/Assets/AssetReader.h"
#include "Engine/Assets/Template.h"
#include "Engine/Object/PerRun.h"
#include "Engine/Reflection/Member.h"
#include "Engine/System/Files/Files.h"

namespace Fernhollow::Engine {
namespace {

bool IsPartOfTemplate(const Type& type) {
    return &type == &TypeOf<SceneObject>() || type.IsA(TypeOf<Component>());
}

// A template can also answer for its root object or for a component on it. Whether the component
// is there shows only after loading, so a yes here can still end in a throw from Load.
bool CanGive(const AssetLocation& location, const Type& type) {
    const Type* held = location.ResourceType;
    // A faulty location still answers, so that loading it tells what is wrong with it.
    if (!held || held->IsA(type)) return true;
    return held == &TypeOf<Template>() && (IsPartOfTemplate(type) || type.IsInterface());
}

// Moves the view past the separator as well. Without a separator it takes the whole text, and the
// min keeps the removal within bounds, so the view ends up empty.
std::string_view TakeUntil(std::string_view& text, char separator) {
    const std::string_view taken = text.substr(0, text.find(separator));
    text.remove_prefix(std::min(taken.size() + 1, text.size()));
    return taken;
}

/// Assets refer to each other in cycles, which only emptying them can break.
void Empty(Asset& asset) {
    const Instance self(asset);
    for (const Member* member : self.type->Members()) {
        if (!member->isStored || !member->IsData()) continue;
        Value::Blank(member->valueType()).Write(member->valueType(), member->AddressIn(self));
    }
}

}  // namespace

AssetLibrary& AssetLibrary::Current() {
    return PerRun<AssetLibrary>();
}

AssetLibrary::~AssetLibrary() {
    for (const Entry& entry : _entries) {
        if (!entry.asset) continue;
        Empty(*entry.asset);
        if (auto* tree = entry.asset->As<Template>()) tree->Root().DestroyNow();
    }
}

void AssetLibrary::Mount(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> packs;
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
        if (file.path().extension() == ".pack") packs.push_back(file.path());
    }
    // Directory iteration has no fixed order. Sorting makes it certain which pack wins when two
    // hold the same internal id: the later path.
    std::ranges::sort(packs);
    for (const auto& pack : packs) MountPack(Files::Read(pack), folder);
}

void AssetLibrary::MountPack(std::string_view pack, const std::string& folder) {
    // A line holds the internal id, the type name, the source and the JSON, parted by tabs. The
    // first three are cut off in that order, so the calls must not be rearranged, and what remains
    // is the JSON, even if it contains tabs.
    while (!pack.empty()) {
        std::string_view line = TakeUntil(pack, '\n');
        if (line.empty()) continue;
        Entry& entry = Enter(std::string(TakeUntil(line, '\t')));
        entry.TypeName = TakeUntil(line, '\t');
        entry.ResourceType = Type::Find(entry.TypeName);
        entry.Source = TakeUntil(line, '\t');
        entry.Folder = folder;
        entry.Json = line;
    }
}

void AssetLibrary::Add(const std::string& internalId, Asset& asset) {
    Entry& entry = Enter(internalId);
    entry.ResourceType = &asset.GetType();
    entry.TypeName = asset.GetType().Name();
    entry.Source = internalId;
    // With the asset already in place, Load returns it and does not try to read JSON, which this
    // entry lacks.
    Adopt(entry, asset);
    asset.WhenLoaded();
}

std::vector<const AssetLocation*> AssetLibrary::Locate(const std::string& key, const Type* type) const {
    std::vector<const AssetLocation*> locations;
    const auto found = _byKey.find(key);
    if (found == _byKey.end()) return locations;
    for (const Entry* entry : found->second) {
        if (!type || CanGive(*entry, *type)) locations.push_back(entry);
    }
    // Entries of unknown type go to the back, so that loading by key picks one only when nothing
    // else fits. The others keep the order in which they were entered.
    std::ranges::stable_partition(locations, [](const AssetLocation* location) { return location->ResourceType; });
    return locations;
}

std::vector<const AssetLocation*> AssetLibrary::Locations() const {
    std::vector<const AssetLocation*> locations;
    for (const Entry& entry : _entries) {
        if (!entry.replaced) locations.push_back(&entry);
    }
    return locations;
}

Asset& AssetLibrary::Load(const AssetLocation& location) {
    // The cast holds only for a location that is part of an Entry, as those from Locate and
    // Locations are.
    auto& entry = static_cast<Entry&>(const_cast<AssetLocation&>(location));
    if (!entry.asset && entry.problem.empty()) Read(entry);
    // Tested before the asset is used, because a failed read can leave a half-filled asset in the
    // entry. The stored message is thrown again on later calls, without another read.
    if (!entry.problem.empty()) throw std::runtime_error(entry.problem);
    return *entry.asset;
}

Object& AssetLibrary::Load(const AssetLocation& location, const Type& type) {
    Asset& asset = Load(location);
    if (asset.GetType().IsA(type)) return asset;
    if (const auto* tree = asset.As<Template>()) {
        if (&type == &TypeOf<SceneObject>()) return tree->Root();
        // If several components fit, the first in the root's order is given.
        for (const auto& component : tree->Root().Components()) {
            if (component->GetType().IsA(type)) return *component;
        }
    }
    throw std::runtime_error(fmt::format("{} has no {} at its root", location.Source, type.Name()));
}

Object& AssetLibrary::Load(const std::string& key, const Type& type) {
    const auto locations = Locate(key, &type);
    if (locations.empty()) throw std::runtime_error(fmt::format("there is no {} '{}'", type.Name(), key));
    return Load(*locations.front(), type);
}

// One asset that fails to load makes the whole call throw. Templates are not searched for
// components here, unlike in Load with a type.
std::vector<Asset*> AssetLibrary::LoadAll(const Type& type) {
    std::vector<Asset*> all;
    for (const AssetLocation* location : Locations()) {
        if (location->ResourceType && location->ResourceType->IsA(type)) all.push_back(&Load(*location));
    }
    return all;
}

AssetLibrary::Entry& AssetLibrary::Enter(const std::string& internalId) {
    // The part up to the first slash is dropped: "core/ui/button" gets the key "ui/button".
    // Without a slash, npos + 1 wraps to 0 and the whole id is the key. Entries with the same key
    // but different ids stay side by side as namesakes.
    const std::string key = internalId.substr(internalId.find('/') + 1);
    auto& namesakes = _byKey[key];
    // The old entry stays, because its location or its asset may be in use.
    std::erase_if(namesakes, [&](Entry* old) { return old->replaced = old->InternalId == internalId; });

    Entry& entry = _entries.emplace_back();
    entry.InternalId = internalId;
    entry.Key = key;
    namesakes.push_back(&entry);
    return entry;
}

void AssetLibrary::Adopt(Entry& entry, Asset& asset) {
    asset.AssetKey = entry.Key;
    // The name is what follows the last slash, so "ui/button" gives "button".
    asset.AssetName = entry.Key.substr(entry.Key.rfind('/') + 1);
    asset.Folder = entry.Folder;
    entry.asset = asset;
}

// Turns a standard exception into the entry's problem, which Load then throws, so a faulty entry
// does no harm until it is asked for.
void AssetLibrary::Read(Entry& entry) {
    try {
        if (!entry.ResourceType || !entry.ResourceType->IsA(TypeOf<Asset>())) {
            throw std::runtime_error(fmt::format("'{}' does not name one type of asset", entry.TypeName));
        }
        // Entered before it is read, so that a cycle of references finds it.
        Adopt(entry, dynamic_cast<Asset&>(*entry.ResourceType->Create()));
        ReadAsset(entry.Json, *entry.asset, *this);
        // Runs after the fields are filled, since an asset may check and complete them here, as
        // SkeletonData does with its indices.
        entry.asset->WhenLoaded();
    } catch (const std::exception& error) {
        entry.problem = fmt::format("{} ({}): {}", entry.Source, entry.Key, error.what());
    }
}

}  // namespace Fernhollow::Engine
