/*
 * Turns a line of a script into a call on the player. The line is split into words and its first
 * word is looked up in a table, whose entries hold both the written form and the function to run.
 * The form serves as documentation, as the count of arguments and as the text of the error. A name
 * that the table lacks goes to the game's own commands, if there is a game, and is an error when
 * those refuse it too.
 */
#include "tools/drive/Commands.h"

#include <fmt/format.h>

#include "tools/drive/Monkey.h"
#include "tools/drive/Player.h"

namespace Fernhollow::Drive {
namespace {

struct Command {
    /// The name, and a word for each argument. A single argument is the rest of the line and needs no quotes.
    std::string_view form;
    // A plain function pointer, which works because the lambdas in the table capture nothing. It
    // also lets the table be a constant.
    void (*run)(Player& player, const Words& arguments);
};

template <class Number>
Number ToAmount(const std::string& text) {
    // Zero passes and "-1" is refused. Commands for which a negative number makes sense, such as
    // clock and scroll, call ToNumber directly.
    const auto amount = ToNumber<Number>(text);
    if (amount < 0) throw UsageError(text + " is less than nothing");
    return amount;
}

std::string WithLineBreaks(std::string text) {
    // Replaces a backslash followed by an n, since a command is a single line and cannot hold a
    // real break. The search goes on from the break just written, which cannot match again.
    for (size_t at = 0; (at = text.find("\\n", at)) != text.npos;) text.replace(at, 2, "\n");
    return text;
}

constexpr Command Commands[] = {
    {"wait SECONDS", [](Player& p, const Words& a) { p.Wait(ToAmount<double>(a[0])); }},
    {"clock +SECONDS|-SECONDS", [](Player& p, const Words& a) { p.MoveClock(ToNumber<double>(a[0])); }},
    {"tap TARGET", [](Player& p, const Words& a) { p.Tap(p.Locate(a[0])); }},
    {"hold TARGET SECONDS", [](Player& p, const Words& a) { p.Hold(p.Locate(a[0]), ToAmount<double>(a[1])); }},
    {"drag TARGET TARGET", [](Player& p, const Words& a) { p.Drag(p.Locate(a[0]), p.LocateEvenIfCovered(a[1])); }},
    {"scroll TARGET NOTCHES", [](Player& p, const Words& a) { p.Scroll(p.Locate(a[0]), ToNumber<float>(a[1])); }},
    {"type TEXT", [](Player& p, const Words& a) { p.Type(WithLineBreaks(a[0])); }},
    {"blur", [](Player& p, const Words&) { p.SetFocused(false); }},
    {"focus", [](Player& p, const Words&) { p.SetFocused(true); }},
    {"pause", [](Player& p, const Words&) { p.SetPaused(true); }},
    {"resume", [](Player& p, const Words&) { p.SetPaused(false); }},
    {"offline", [](Player& p, const Words&) { p.SetOnline(false); }},
    {"online", [](Player& p, const Words&) { p.SetOnline(true); }},
    {"quit", [](Player& p, const Words&) { p.Quit(); }},
    {"kill", [](Player& p, const Words&) { p.Kill(); }},
    {"shot FILE.png", [](Player& p, const Words& a) { p.Shot(a[0]); }},
    {"targets", [](Player& p, const Words&) { p.PrintTargets(); }},
    {"spawn TEMPLATE", [](Player& p, const Words& a) { p.Spawn(a[0]); }},
    {"monkey COUNT", [](Player& p, const Words& a) { Monkey(p).Act(ToAmount<int>(a[0])); }},
};

}  // namespace

void RunCommand(Player& player, const std::string& line) {
    const Words words = SplitWords(line);
    for (const Command& command : Commands) {
        const Words form = SplitWords(command.form);
        // The line must hold at least one word. The first entry with a matching name is used, so a
        // second one with the same name would not be reached.
        if (form.front() != words.front()) continue;

        Words arguments(words.begin() + 1, words.end());
        // For "type hello big world", the three words become the one argument "hello big world".
        // Commands with two arguments are not joined, so "hold" with one word fails the count
        // below and the error shows its form.
        if (form.size() == 2 && arguments.size() > 1) arguments = {fmt::format("{}", fmt::join(arguments, " "))};
        if (arguments.size() != form.size() - 1) throw UsageError(fmt::format("Write \"{}\"", command.form));
        return command.run(player, arguments);
    }
    // The game receives the words with the name still in front. Lines such as "play level 12" take
    // this way, as the table has no entry for them.
    if (!player.Game() || !player.Game()->TryRun(player, words))
        throw UsageError("There is no command " + words.front());
}

}  // namespace Fernhollow::Drive
