/*
 * Builds conditions and commands in code and runs them against real global flags. Conditions start
 * as settings, which the bound factory turns into behaviours that can be checked; commands get the
 * container when they are executed and change flags through it. A flag that was never set counts
 * as false.
 */
#include "Subsystem/ConfigCommands/Commands/CommandSetGlobalFlag.h"
#include "Subsystem/ConfigCommands/Commands/CompositeCommands.h"
#include "Subsystem/ConfigCommands/Conditions/ConditionGlobalFlag.h"
#include "Subsystem/ConfigCommands/Conditions/ConditionList.h"
#include "Subsystem/ConfigCommands/Flags/GlobalFlagsManager.h"
#include "tests/Subsystem/Support/ServicesTest.h"

namespace Fernhollow {

class ConfigCommandsTest : public ServicesTest {
protected:
    void SetUp() override { Boot(); }
    void Install(DiContainer& container) override {
        container.Bind<GlobalFlagsManager>().AsSelf().AsInterfaces();
        container.BindFactory<ConditionBehaviour::Factory>();
    }

    static Ref<ConditionSettings> Flag(const std::string& name, bool inverse = false) {
        const auto settings = New<ConditionGlobalFlagSettings>();
        settings->Flag = name;
        settings->Inverse = inverse;
        return settings;
    }
    // Works for each settings class that has a `conditions` list. The settings stay alive in a
    // local while the behaviour made from them is checked.
    template <class List>
    bool Check(std::vector<Ref<ConditionSettings>> conditions) {
        const auto settings = New<List>();
        settings->conditions = std::move(conditions);
        return Get<ConditionBehaviour::Factory>().Create(*settings)->Check();
    }
    static Ref<Command> Set(const std::string& flag, bool value) {
        const auto command = New<CommandSetGlobalFlag>();
        command->flag = flag;
        command->value = value;
        return command;
    }
};

TEST_F(ConfigCommandsTest, ListsCombineTheirConditions) {
    Get<GlobalFlagsManager>().Set("on", true);
    // With no conditions "and" holds and "or" does not. The plain list does not hold even when its
    // one condition does.
    EXPECT_TRUE(Check<ConditionAndSettings>({}));
    EXPECT_TRUE(Check<ConditionAndSettings>({Flag("on"), Flag("unset", true)}));
    EXPECT_FALSE(Check<ConditionAndSettings>({Flag("on"), Flag("unset")}));
    EXPECT_FALSE(Check<ConditionOrSettings>({}));
    EXPECT_TRUE(Check<ConditionOrSettings>({Flag("unset"), Flag("on")}));
    EXPECT_FALSE(Check<ConditionListSettings>({Flag("on")}));
}

TEST_F(ConfigCommandsTest, CommandsRunInOrderAndTheirFlagsAreSaved) {
    const auto barred = New<ConditionCommand>();
    barred->condition = Get<ConditionBehaviour::Factory>().Create(*Flag("cleared"));
    barred->actions = {Set("barred", true)};
    const auto sequence = New<CommandSequence>();
    // After three steps only "kept" is set, so `barred` finds its condition false and skips its
    // action. Run any earlier than the third step but after the first, it would have set its flag.
    sequence->commands = {Set("cleared", true), Set("kept", true), Set("cleared", false), barred};
    Finish(sequence->Execute(Container()));

    Get<SaveManager>().Save();
    // A flag set back to false is left out of the save rather than stored as false.
    EXPECT_THAT(Get<SaveManager>().Get<FlagsSaveData>().globalFlags, testing::ElementsAre("kept"));
    SaveAndRestart();
    EXPECT_TRUE(Get<GlobalFlagsManager>()["kept"]);
}

TEST_F(ConfigCommandsTest, AFailureIsCarriedByTheTask) {
    const auto nothingToChoose = New<CommandRandom>();
    // `Execute` must return normally even with nothing to choose from; the exception waits in the
    // task and comes out in `Finish`.
    const Task<> task = nothingToChoose->Execute(Container());
    EXPECT_THROW(Finish(task), std::out_of_range);
}

}  // namespace Fernhollow
