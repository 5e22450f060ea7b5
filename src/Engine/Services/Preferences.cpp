#include "Engine/Services/Preferences.h"

#include "Engine/Object/PerRun.h"
#include "Engine/Reflection/Describe.h"
#include "Engine/Services/Local/ServiceFiles.h"
#include "Engine/System/Maths/Math.h"

namespace Fernhollow::Engine {
namespace {

constexpr const char* File = "preferences.json";

}  // namespace

Preferences& Preferences::Current() {
    return PerRun<Preferences>();
}

Preferences::Preferences() : _values(ServiceFiles::Load<Values>(File)) {}

std::string Preferences::GetString(const std::string& key, const std::string& fallback) const {
    const std::string* text = _values.texts.Find(key);
    return text ? *text : fallback;
}

float Preferences::GetFloat(const std::string& key, float fallback) const {
    const double* number = _values.numbers.Find(key);
    return number ? static_cast<float>(*number) : fallback;
}

int Preferences::GetInt(const std::string& key, int fallback) const {
    const double* number = _values.numbers.Find(key);
    return number ? TruncateToInt(*number) : fallback;
}

bool Preferences::HasKey(const std::string& key) const {
    return _values.texts.Find(key) || _values.numbers.Find(key);
}

void Preferences::SetString(const std::string& key, const std::string& value) {
    _values.numbers.Remove(key);
    _values.texts[key] = value;
    Save();
}

void Preferences::SetNumber(const std::string& key, double value) {
    _values.texts.Remove(key);
    _values.numbers[key] = value;
    Save();
}

void Preferences::Save() const {
    ServiceFiles::Save(File, _values);
}

DESCRIBE(Preferences::Values) {
    type.Field("texts", &Preferences::Values::texts).Field("numbers", &Preferences::Values::numbers);
}

}  // namespace Fernhollow::Engine
