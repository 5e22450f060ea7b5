#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tools/bake/Data/Yaml.h"

namespace Fernhollow::Bake {

/// Turns a template as it is written into a plain tree, by carrying out every `use`, `set` and `index`.
class TemplateExpander {
public:
    /// Gives the unexpanded template of a key, or throws.
    using Lookup = std::function<const Tree&(const std::string& key)>;

    explicit TemplateExpander(Lookup lookup) : _lookup(std::move(lookup)) {}

    Tree Expand(const Tree& written);

private:
    void Apply(Tree& object, const Tree& written);
    void ApplyChildren(Tree& children, const Tree& written);
    Tree ExpandUsed(const std::string& key);

    Lookup _lookup;
    std::vector<std::string> _using;
};

}  // namespace Fernhollow::Bake
