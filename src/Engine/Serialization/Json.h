#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "Engine/Reflection/Member.h"

/// Saves and other stored state as JSON text, through the stored members of descriptions.
///
/// Enumerations are numbers, table keys are texts, an asset is its key, and a class that `StoresTypeName` starts with
/// "__type". An empty reference or optional is null; a reference back to an object being written is left out.
namespace Fernhollow::Engine::Json {

struct ReadOptions {
    /// Told of each list element or table entry that is dropped while reading goes on: one of an unknown or missing
    /// "__type", or whose key or text form cannot be read. Without it, such an entry fails the whole read.
    std::function<void(const std::string& problem)> onSkipped;
    /// The problem reported for a "__type" that is unknown or missing.
    std::function<std::string(const std::string& typeName)> unknownTypeProblem;
    /// Finds the asset that a text refers to.
    std::function<Object&(const Type& type, const std::string& key)> findAsset;
};

/// Whether the class or one of its bases is written with "__type".
bool StoresTypeName(const Type& type);

/// On one line.
std::string Write(const Instance& value);
/// Adds a text as a JSON string, just as `Write` puts it, to the end of `json`.
void AppendText(std::string& json, std::string_view text);

/// Fills an existing value. Unknown properties are ignored, a null collection or text reads as empty, and nulls in a
/// list of "__type" objects are dropped. On a failure it throws, and what was read until then stays.
void Populate(const Instance& value, std::string_view text, const ReadOptions& options = {});

template <class T>
std::string ToText(const T& value) {
    return Write(Instance::Of(value));
}

template <class T>
void FromText(T& value, std::string_view text, const ReadOptions& options = {}) {
    Populate(Instance::Of(value), text, options);
}

}  // namespace Fernhollow::Engine::Json
