#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "Engine/Object/Object.h"

/// Whole files in and out. Failures throw, naming the file and the reason.
namespace Fernhollow::Engine::Files {

std::string Read(const std::filesystem::path& file);

/// Writes a file that is to take the place of another, over an old draft when there is one. A failure leaves no part
/// of it behind.
void WriteDraft(const std::filesystem::path& draft, std::string_view text);

/// Replaces the file so that a kill or a full disk at any moment leaves the old or the new one, whole. Creates the
/// folder when it is missing.
void WriteAtomically(const std::filesystem::path& file, std::string_view text);

/// With `false`, this run does not wait for the disk after a write. That is still safe against a kill, though not
/// against a power cut; simulated runs use it because they save many times a real second.
void SetFlushing(bool flushing);

}  // namespace Fernhollow::Engine::Files
