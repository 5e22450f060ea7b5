/*
 * Turns typed lines into calls. Constructing a handler refills the shared table by reflection,
 * asking each concrete ICommandSet for its commands. A line is then split into words: the first
 * finds the table entry, the others become its arguments, and the outcome is logged. Names are
 * lowered both when registered and when looked up, and the two must stay alike.
 */
#include "Subsystem/DebugWindow/Commands/CommandHandler.h"

#include "Engine/Object/Console.h"
#include "Engine/Object/OrderedMap.h"
#include "Engine/Object/PerRun.h"
#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

namespace {

using Registry = OrderedMap<std::string, CommandMethodInfo>;

class BuiltInCommands final : public ICommandSet {
public:
    std::vector<CommandMethodAttribute> Commands() const override {
        return {{"help", "Print list of available commands", &CommandHandler::LogAllCommands}};
    }
};

std::string Lowered(std::string text) {
    // std::tolower is undefined for negative values other than EOF, and a plain char may be
    // negative, hence the cast to unsigned char first.
    for (char& letter : text) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return text;
}

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view Space = " \t\r\n\v\f";
    // For blank text the search gives npos, which the minimum cuts down to the size, so that
    // everything is removed.
    text.remove_prefix(std::min(text.find_first_not_of(Space), text.size()));
    // On empty text the search gives npos, and adding 1 wraps it to 0, so the result is empty as
    // well.
    return text.substr(0, text.find_last_not_of(Space) + 1);
}

void Register(const Type& set) {
    // The catch is inside the work on one set, so when a set throws, the remaining sets are still
    // registered.
    try {
        for (const auto& [command, description, method] : set.Create()->As<ICommandSet>()->Commands()) {
            PerRun<Registry>().Add(Lowered(command), {method, fmt::format("{}: {}", command, description)});
        }
    } catch (const std::exception& failure) {
        Console::Error("Couldn't search assembly for [CommandMethod] attributes: " + set.Name() + "\n" +
                       failure.what());
    }
}

void Run(const std::string& key, const CommandMethod& method, const CommandArguments& arguments) {
    try {
        const std::optional<Value> result = method(arguments);
        // A function without a result logs nothing here, while one that returns a None value logs
        // "ok".
        if (result) Console::Message(fmt::format("{0} result: {1}", key, result->IsNone() ? "ok" : result->ToString()));
    } catch (const std::exception& failure) {
        Console::Error(key + " exception: " + failure.what());
    }
}

}  // namespace

int CommandMethodInfo::CompareTo(const CommandMethodInfo& other) const {
    // Registered descriptions begin with the command's name, so this orders commands by name
    // first.
    return Lowered(Description).compare(Lowered(other.Description));
}

CommandHandler::CommandHandler() {
    // The table is shared and outlives a handler, so entries from an earlier one are dropped
    // before gathering.
    PerRun<Registry>().clear();
    for (const Type* set : TypeOf<ICommandSet>().Subtypes()) {
        if (!set->IsAbstract()) Register(*set);
    }
}

void CommandHandler::ExecuteCommand(const std::string& input) const {
    if (Trimmed(input).empty()) return;
    const std::vector<std::string> words = Tokenize(input);
    if (words.empty()) return Console::Warning("Can't tokenize command " + input);

    const std::string key = Lowered(words.front());
    const CommandMethodInfo* command = PerRun<Registry>().Find(key);
    if (!command)
        return Console::Warning("Can't find command: " + key + ". Use \"help\" command to get available commands");
    if (!command->IsValid()) return Console::Warning("Command: " + key + " not valid. Is method static?");
    Run(key, command->Method, {words.begin() + 1, words.end()});
}

std::vector<std::string> CommandHandler::Tokenize(std::string_view input) {
    std::vector<std::string> words;
    for (std::string_view rest = Trimmed(input); !rest.empty();) {
        // Only the space separates words here; a tab in the middle of a line stays inside its
        // word.
        if (rest.front() == ' ') {
            rest.remove_prefix(1);
            continue;
        }
        const bool quoted = rest.front() == '"';
        if (quoted) rest.remove_prefix(1);
        // An unquoted word also ends at a quote: a"b c" gives the words a and b c.
        const std::string_view word = rest.substr(0, rest.find_first_of(quoted ? "\"" : " \""));
        words.emplace_back(word);
        // The extra 1 skips the closing quote. When that is missing, as in "ab, 2 + 1 is cut to
        // the 2 characters left.
        rest.remove_prefix(std::min(word.size() + (quoted ? 1 : 0), rest.size()));
    }
    return words;
}

void CommandHandler::LogAllCommands() {
    std::vector<CommandMethodInfo> commands = PerRun<Registry>().Values();
    // Sorts a separate list of the values, so the table itself keeps its order.
    std::ranges::stable_sort(commands, [](const auto& a, const auto& b) { return a.CompareTo(b) < 0; });
    std::string text;
    for (const CommandMethodInfo& command : commands) text += "-" + command.Description + "\n";
    Console::Message(text);
}

DESCRIBE(BuiltInCommands, "Fernhollow.BuiltInCommands") {}

}  // namespace Fernhollow
