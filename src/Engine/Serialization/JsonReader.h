#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "Engine/Serialization/Json.h"

namespace Fernhollow::Engine {

using JsonNode = nlohmann::ordered_json;

/// Fills described values from JSON. Saves are read leniently, since they may come from another version of the game;
/// content is read strictly, since an unknown name there is a misspelling.
class JsonReader {
public:
    enum class Mode { Save, Content };

    JsonReader(Mode mode, Json::ReadOptions options) : _mode(mode), _options(std::move(options)) {}

    /// Throws on faulty text, leaving in `tree` what came before the fault.
    static void Parse(std::string_view text, JsonNode& tree);

    /// A failure is thrown with its place, such as "rewards[2].amount".
    void Fill(const JsonNode& node, const Instance& value);

private:
    void ReadValue(const JsonNode& node, const Type& type, void* address);
    void ReadScalar(const JsonNode& node, const Type& type, void* address);
    void ReadFlags(const JsonNode& node, const Type& type, void* address);
    void ReadText(const std::string& text, const Type& type, void* address);
    void ReadReference(const JsonNode& node, const Type& type, void* address);
    void ReadCollection(const JsonNode& node, const Type& type, void* address);
    void ReadEntry(const std::string* key, const JsonNode& node, const Type& type, void* collection);
    void ReadFields(const JsonNode& node, const Instance& self);
    void ReadFieldsInOrder(const JsonNode& node, const Instance& self);
    void ReadMember(const JsonNode& node, const Member& member, const Instance& self);
    const Type& ClassOf(const JsonNode& node, const Type& declared) const;

    /// Runs a step that reads one part of the value. A part that can be dropped is, and reading goes on.
    template <class Step>
    void Within(std::string place, Step step);

    Mode _mode;
    Json::ReadOptions _options;
    std::vector<std::string> _place;
};

}  // namespace Fernhollow::Engine
