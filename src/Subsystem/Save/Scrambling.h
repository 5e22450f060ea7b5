#pragma once

#include <string>
#include <string_view>

/// The scrambled form of a save file: its text as UTF-16LE, XORed with a key, in Base64. Bytes travel in strings.
namespace Fernhollow::Scrambling {

/// Judges by the first and last characters alone; white space is not trimmed.
bool StringIsJson(std::string_view text);

/// A text as UTF-16LE, which is also how a salt becomes a key.
std::string ToBytes(std::string_view text);

/// These throw for an empty key, unless there is nothing to scramble, and for bytes that are not what they should be.
std::string EncodeWithBase64(std::string_view text, std::string_view key);
std::string DecodeWithBase64(std::string_view text, std::string_view key);
void EncryptOrDecrypt(std::string& data, std::string_view key);

}  // namespace Fernhollow::Scrambling
