#pragma once

#include <cstdint>
#include <string>

#include "Engine/Reflection/Type.h"

/// Reads and writes integers, enumerators and floats of any width through their `Type`.
namespace Fernhollow::Engine::Numbers {

int64_t ReadInteger(const Type& type, const void* address);
/// Throws when the number does not fit.
void WriteInteger(const Type& type, void* address, int64_t number);

double ReadFloat(const Type& type, const void* address);
/// Throws when a finite number does not fit.
void WriteFloat(const Type& type, void* address, double number);
/// The shortest text that reads back as the same value.
std::string FloatText(const Type& type, const void* address);

}  // namespace Fernhollow::Engine::Numbers
