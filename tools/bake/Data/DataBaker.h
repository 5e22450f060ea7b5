#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "tools/bake/Data/Yaml.h"

namespace Fernhollow::Bake {

/// Turns the YAML and CSV of a content folder into the lines of a pack. Sources are named by their path below the
/// folder, and a later one of the same name is laid over the earlier. Faults are thrown with the file's name.
class DataBaker {
public:
    DataBaker();
    ~DataBaker();

    /// A folder that does not exist adds nothing.
    void AddFolder(const std::filesystem::path& folder);
    void AddSource(const std::string& name, std::string text, std::string origin);
    void RemoveSource(const std::string& name) { _sources.erase(name); }

    std::string BakeAll();
    /// The assets of one YAML source.
    std::string Bake(const std::string& name);

private:
    struct Layer {
        std::string text;
        std::string origin;
    };

    const Tree& Style();
    const Tree& Parsed(const std::string& name);
    std::string BakeTree(const std::string& name, const std::string& type);
    std::string BakeAssets(const std::string& name);
    std::string BakeTexts() const;
    std::string Origin(const std::string& name) const;

    std::map<std::string, std::vector<Layer>> _sources;
    std::map<std::string, std::unique_ptr<Tree>> _parsed;
};

}  // namespace Fernhollow::Bake
