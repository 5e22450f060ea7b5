#pragma once

#include <deque>
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "Engine/Assets/AssetLocation.h"
#include "Engine/Object/Asset.h"

namespace Fernhollow::Engine {

/// All baked content, by key. An asset is read on first request, with everything that it refers to, and then kept
/// until the run ends. Asking for a `SceneObject` or a component gives that of a template's root.
class AssetLibrary final : public virtual Object {
public:
    static AssetLibrary& Current();
    ~AssetLibrary() override;

    /// Mounts every pack in the folder. An asset replaces an earlier one of the same internal ID.
    void Mount(const std::filesystem::path& folder);
    /// A pack has one asset a line: internal ID, type, source file and JSON, parted by tabs.
    void MountPack(std::string_view pack, const std::string& folder);
    /// Enters an asset made in code under "<top folder>/<key>".
    void Add(const std::string& internalId, Asset& asset);

    /// The locations of the key in mounting order; given a type, those that can give one.
    std::vector<const AssetLocation*> Locate(const std::string& key, const Type* type = nullptr) const;
    std::vector<const AssetLocation*> Locations() const;

    /// These throw when there is no such asset or it is faulty, naming the file and the place in it.
    Asset& Load(const AssetLocation& location);
    Object& Load(const AssetLocation& location, const Type& type);
    Object& Load(const std::string& key, const Type& type);
    template <class T>
    T& Load(const std::string& key) {
        return dynamic_cast<T&>(Load(key, TypeOf<T>()));
    }

    /// Every asset that is a T, in mounting order.
    template <class T>
    std::vector<T*> LoadAll() {
        std::vector<T*> all;
        for (Asset* asset : LoadAll(TypeOf<T>())) all.push_back(dynamic_cast<T*>(asset));
        return all;
    }
    std::vector<Asset*> LoadAll(const Type& type);

private:
    struct Entry : AssetLocation {
        Ref<Asset> asset;
        std::string problem;
        bool replaced = false;
    };

    Entry& Enter(const std::string& internalId);
    static void Adopt(Entry& entry, Asset& asset);
    void Read(Entry& entry);

    std::deque<Entry> _entries;
    std::unordered_map<std::string, std::vector<Entry*>> _byKey;
};

}  // namespace Fernhollow::Engine
