/*
 * Checks how the locator finds a handler for a command and what comes back when there is none or
 * the result does not fit. The handlers name the command class they serve and are passed in three
 * lists: plain, asynchronous and with a result.
 */
#include "Modules/Tools/Commands/CommandLocator.h"
#include "tests/Support/EngineTest.h"

namespace Fernhollow {

struct Water : ICommand<> {};
// Derived from Water to show that a handler for the base class does not serve it.
struct Flood final : Water {};
struct Measure final : ICommand<int> {};
struct Grow final : IAsyncCommand {
    bool succeeds = true;
};

namespace {

struct Gardener final : ICommandHandler {
    const Type& CommandType() const override { return TypeOf<Water>(); }
    void Execute(ICommand<>&) override { ++waterings; }

    int waterings = 0;
};

struct Ruler final : ICommandHandlerWithResult {
    const Type& CommandType() const override { return TypeOf<Measure>(); }
    Value Execute(Object&) override { return answer; }

    Value answer = 7;
};

struct Sun final : IAsyncCommandHandler {
    const Type& CommandType() const override { return TypeOf<Grow>(); }
    // Reads the command after a second's wait, so the locator must keep the command alive, as the
    // test drops its own reference at once.
    Task<bool> Execute(IAsyncCommand& command) override {
        co_await Seconds(1);
        co_return command.As<Grow>()->succeeds;
    }
};

struct CommandLocatorTest : EngineTest {
    Gardener replaced;
    Gardener gardener;
    Ruler ruler;
    Sun sun;
    // Declared last, because the handlers it points to must be constructed before it and outlive
    // it.
    CommandLocator locator{{&replaced, &gardener}, {&sun}, {&ruler}};
};

TEST_F(CommandLocatorTest, TheLastHandlerOfTheExactClassIsUsed) {
    locator.Execute(*New<Water>());
    locator.Execute(*New<Flood>());
    EXPECT_EQ(replaced.waterings, 0);
    EXPECT_EQ(gardener.waterings, 1);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("CommandHandler for Fernhollow.Flood not found"));
}

TEST_F(CommandLocatorTest, AResultOfAnotherTypeIsNone) {
    EXPECT_EQ(locator.Execute(*New<Measure>()), 7);
    // The handler now gives a string for a command that promises an int, which yields nullopt
    // instead of an exception.
    ruler.answer = "seven";
    EXPECT_EQ(locator.Execute(*New<Measure>()), std::nullopt);
}

TEST_F(CommandLocatorTest, AnAsynchronousCommandIsKeptUntilItsOutcome) {
    const Task<bool> growth = locator.Execute(*New<Grow>());
    RunFor(1.1f);
    EXPECT_TRUE(growth.Result());

    EXPECT_FALSE(New<CommandLocator>(CommandLocator({}, {}, {}))->Execute(*New<Grow>()).Result());
    EXPECT_EQ(TakeErrors().size(), 1u);
}

}  // namespace
}  // namespace Fernhollow
