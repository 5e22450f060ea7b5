/*
 * Turns a program's arguments into options and one script, refusing bad ones with a `UsageError`.
 * `Parse` walks the words once: it sets the two flags itself and hands any other word that starts
 * with two dashes, with the word after it, to `SetOption`, whose helpers check sizes and times.
 */
#include "tools/drive/PlayerOptions.h"

namespace Fernhollow::Drive {
namespace {

constexpr int SmallestWindow = 16;
constexpr int LargestWindow = 8192;

Vec2Int ToSize(const std::string& text) {
    const Vec2 size = ToPair(text, 'x');
    // Flooring before the clamp lets one comparison refuse both fractions and sizes out of range:
    // 540.5x960 floors to 540x960 and 8x960 clamps to 16x960, so both differ.
    if (size != glm::clamp(glm::floor(size), Vec2(SmallestWindow), Vec2(LargestWindow))) {
        throw UsageError("A window cannot be " + text);
    }
    return size;
}

DateTime ToMoment(const std::string& text) {
    try {
        return DateTime::Parse(text);
    } catch (const std::exception& problem) {
        throw UsageError(problem.what());
    }
}

void SetOption(PlayerOptions& options, const std::string& name, const std::string& value) {
    if (name == "--data") {
        options.dataFolder = std::filesystem::absolute(value);
    } else if (name == "--seed") {
        options.seed = ToNumber<int64_t>(value);
    } else if (name == "--utc") {
        options.utc = ToMoment(value);
    } else if (name == "--size") {
        options.windowSize = ToSize(value);
    } else if (name == "--scene") {
        options.scene = value;
    } else {
        throw UsageError("There is no option " + name);
    }
}

}  // namespace

CommandLine CommandLine::Parse(const Words& arguments) {
    CommandLine line;
    for (auto argument = arguments.begin(); argument != arguments.end(); ++argument) {
        const std::string& word = *argument;
        if (word == "--sandbox") {
            line.options.sandbox = true;
        } else if (word == "--debug") {
            line.options.debug = true;
        } else if (word.starts_with("--")) {
            // The step onto the value happens here, so the loop's own step then passes it. `word`
            // still refers to the option's name.
            if (++argument == arguments.end() || argument->empty())
                throw UsageError(word + " is unknown or needs a value");
            SetOption(line.options, word, *argument);
        } else if (!std::exchange(line.script, word).empty()) {
            // The exchange gave back an earlier script. A lone "-" also counts as a script, having
            // only one dash.
            throw UsageError("There can be only one script");
        }
    }
    if (line.script.empty()) throw UsageError("No script is given");
    return line;
}

}  // namespace Fernhollow::Drive
