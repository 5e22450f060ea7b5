#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

namespace Fernhollow::Bake {

using Tree = nlohmann::ordered_json;

/// Reads YAML, with `<<` merges applied and each plain `$name` replaced by that entry of the style.
Tree ParseYaml(const std::string& text, const Tree& style);

/// Reads the style itself, whose entries may use those above them.
void ParseStyle(const std::string& text, Tree& style);

/// Lays changes over a tree: maps merge, a key ending in "+" appends to a list, and anything else replaces. A map
/// that names another `use` or `__type` is a new thing and replaces too.
void Merge(Tree& tree, const Tree& changes);

}  // namespace Fernhollow::Bake
