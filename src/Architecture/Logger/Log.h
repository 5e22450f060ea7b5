#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>

#include "Architecture/Logger/LogTarget.h"
#include "Engine/Reflection/Value.h"

namespace Fernhollow {

/// The game's logger: `Log::Error("No item {0} on {1}", id, board)`. It is silent until it has a target.
///
/// An argument may be a text, a number, a described enumerator, a `Type`, an object, or anything with a `ToString`.
/// A message without arguments is printed as it stands, braces and all.
class Log {
public:
    static void Temp(std::string_view message, const auto&... args) { Write(Level::Temp, message, args...); }
    static void Info(std::string_view message, const auto&... args) { Write(Level::Info, message, args...); }
    static void Warning(std::string_view message, const auto&... args) { Write(Level::Warning, message, args...); }
    static void Error(std::string_view message, const auto&... args) { Write(Level::Error, message, args...); }

    /// The local time as lines show it, and as file names do.
    static std::string GetDateTime();
    static std::string GetFileTime();

    /// Each of these two adds its target only once.
    static void AddEngineTarget();
    static void AddDefaultFileTarget();

    static void AddTarget(LogTarget& target);
    template <class T>
    static void AddTarget() {
        AddTarget(*New<T>());
    }

private:
    enum class Level { Temp, Info, Warning, Error };

    static void Write(Level level, std::string_view message, const auto&... args) {
        if (HasTargets()) Dispatch(level, message, {ToText(args)...});
    }

    /// A text is passed on as it stands; anything else is written out.
    template <class T>
        requires std::is_convertible_v<const T&, std::string_view>
    static std::string_view ToText(const T& value) {
        return value;
    }

    template <class T>
    static std::string ToText(const T& value) {
        if constexpr (std::is_same_v<T, Type>) {
            return value.FullName();
        } else if constexpr (requires { value.ToString(); }) {
            return value.ToString();
        } else {
            return Value(value).ToString();
        }
    }

    static bool HasTargets();
    static void Dispatch(Level level, std::string_view message, std::initializer_list<std::string_view> args);
};

}  // namespace Fernhollow
