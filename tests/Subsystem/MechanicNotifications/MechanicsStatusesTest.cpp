/*
 * Checks that a damaged save of mechanic statuses loads as an empty one, can be filled again and
 * survives a restart.
 */
#include "Subsystem/MechanicNotifications/MechanicsStatusesManager.h"
#include "tests/Subsystem/Support/ServicesTest.h"

namespace Fernhollow {
namespace {

class MechanicsStatusesTest : public ServicesTest {
protected:
    void Install(DiContainer& container) override {
        container.Bind<MechanicsStatusesManager>().AsSelf().AsInterfaces();
    }
    MechanicsStatusesManager& Statuses() { return Get<MechanicsStatusesManager>(); }
};

TEST_F(MechanicsStatusesTest, ADamagedRecordReadsAsEmptyAndIsFilledAgain) {
    // The save has to exist before Boot, so that the manager meets the null record when it loads.
    WriteSave("MechanicsStatusesSaveData", R"({"mechanicsStatus":null})");
    Boot();
    EXPECT_FALSE(Statuses().HasMechanicStatus("Tool"));
    EXPECT_EQ(Statuses().GetMechanicStatus("Tool"), EMechanicStatus::Closed);

    int announcements = 0;
    Statuses().OnMechanicStatusChanged.Add(this, [&] { ++announcements; });
    Statuses().SetMechanicStatus("Tool", EMechanicStatus::Opened);
    Statuses().SetMechanicStatus("Tool", EMechanicStatus::Opened);
    // Setting a status that is already set is announced again, so listeners must cope with
    // repeats.
    EXPECT_EQ(announcements, 2);

    SaveAndRestart();
    // The status is stored as a number, Opened being 2, so renumbering the enum would change what
    // existing saves mean.
    EXPECT_THAT(ReadSave("MechanicsStatusesSaveData"), testing::HasSubstr(R"("mechanicsStatus":{"Tool":2})"));
    EXPECT_EQ(Statuses().GetMechanicStatus("Tool"), EMechanicStatus::Opened);
}

}  // namespace
}  // namespace Fernhollow
