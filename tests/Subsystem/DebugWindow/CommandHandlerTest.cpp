/*
 * Covers the debug console from a typed line to its log entry, along with the figures that the
 * debug window shows. A line is split into words, the first picks a command regardless of case,
 * the rest become its arguments, and the result or the exception is logged.
 */
#include <gmock/gmock.h>

#include "Engine/Reflection/Describe.h"
#include "Subsystem/DebugWindow/Commands/CommandHandler.h"
#include "Subsystem/DebugWindow/Tabs/SystemInfoTab.h"
#include "Subsystem/DebugWindow/Widgets/FPSCounter.h"
#include "tests/Support/EngineTest.h"

namespace Fernhollow {

namespace {

using testing::ElementsAre;
using Words = std::vector<std::string>;

class SampleCommands final : public ICommandSet {
public:
    std::vector<CommandMethodAttribute> Commands() const override {
        // The plus turns each lambda into a plain function pointer. Commands with and without
        // arguments are both accepted.
        return {{"Tally", "Counts", +[](const CommandArguments& words) { return static_cast<int>(words.size()); }},
                {"Fail", "Throws", +[] { throw std::runtime_error("Oh no"); }}};
    }
};

using CommandHandlerTest = EngineTest;

TEST_F(CommandHandlerTest, SplitsAtSpacesOutsideQuotes) {
    // An unclosed quote runs to the end of the line, and an empty pair of quotes is still a word.
    // A tab inside a word does not split it.
    const std::pair<const char*, Words> cases[] = {
        {"  add   5 ", {"add", "5"}},
        {"say \"two  words\" more", {"say", "two  words", "more"}},
        {"say \"never closed", {"say", "never closed"}},
        {"\"\"", {""}},
        {"a\tb", {"a\tb"}},
        {" \t", {}},
    };
    for (const auto& [line, words] : cases) EXPECT_EQ(CommandHandler::Tokenize(line), words) << line;
}

TEST_F(CommandHandlerTest, LogsWhatComesOfEachLine) {
    const auto handler = New<CommandHandler>();
    for (const char* line : {" ", "TALLY a \"b c\"", "fail", "Nope", "help"}) handler->ExecuteCommand(line);
    // The blank line logs nothing. The result is 2 because the command's own name is not counted
    // and "b c" is one word. The help sorts names without regard to case, so "help" stands between
    // "Fail" and "Tally".
    EXPECT_THAT(Lines(), ElementsAre("tally result: 2", "fail exception: Oh no",
                                     "Can't find command: nope. Use \"help\" command to get available commands",
                                     "-Fail: Throws\n-help: Print list of available commands\n-Tally: Counts\n"));
    EXPECT_THAT(TakeErrors(), ElementsAre("fail exception: Oh no"));
}

TEST(DebugFigures, AreWrittenAndColouredForAQuickGlance) {
    const std::pair<int64_t, const char*> sizes[] = {
        {1023, "1023 B"}, {1024, "1 KB"}, {1536, "1.5 KB"}, {1 << 20, "1 MB"}, {1'048'000, "1023.44 KB"}};
    // 1048000 is just short of 1 << 20, so it stays in kilobytes: 1048000 / 1024 = 1023.4375,
    // written with two decimals.
    for (const auto& [bytes, text] : sizes) EXPECT_EQ(SystemInfoTab::BytesToHumanReadeble(bytes), text);

    EXPECT_EQ(FPSCounter::ColorFor(55, 60), (Color{0, 1, 0, 1}));
    // 54 of 60 is exactly nine tenths and not green yet, while 30, exactly half, is already red.
    EXPECT_EQ(FPSCounter::ColorFor(54, 60), FPSCounter::ColorFor(31, 60));
    EXPECT_EQ(FPSCounter::ColorFor(30, 60), (Color{1, 0, 0, 1}));
}

}  // namespace

// The handler is given no command sets, so this registration is what lets it find the set.
DESCRIBE(SampleCommands, "SampleCommands") {}

}  // namespace Fernhollow
