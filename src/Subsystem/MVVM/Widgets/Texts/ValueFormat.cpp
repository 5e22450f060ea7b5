/*
 * Fills one value into a format string, and falls back to the bare format when it does not fit.
 */
#include "Subsystem/MVVM/Widgets/Texts/ValueFormat.h"

#include <fmt/format.h>

#include "Architecture/Logger/Log.h"

namespace Fernhollow {

std::string FormatValue(const std::string& format, const Value& value) {
    try {
        if (const int* number = value.As<int>()) return fmt::format(fmt::runtime(format), *number);
        if (const float* number = value.As<float>()) return fmt::format(fmt::runtime(format), *number);
        // A text cannot take a number format, so {0:.1f} with the text "abc" throws and ends in
        // the handler below.
        return fmt::format(fmt::runtime(format), value.ToString());
    } catch (const fmt::format_error& error) {
        Log::Error("The text '{0}' cannot be filled in: {1}", format, error.what());
        return format;
    }
}

}  // namespace Fernhollow
