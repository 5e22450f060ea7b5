/*
 * Runs the 1.3.0 migration on hand-written save files and reads the files back. Saves of another
 * version are dropped, except that the purchase history is kept and its crystals are credited
 * anew. The version is then written to Metadata, which makes a second run leave everything alone.
 */
#include "Engine/System/Application.h"
#include "Game/Migration/MigrationManager1_3_0.h"
#include "Subsystem/AssetsManager/AssetsManager.h"
#include "Subsystem/Save/SaveManager.h"
#include "tests/Subsystem/Support/ServicesTest.h"

namespace Fernhollow {
namespace {

using testing::HasSubstr;

struct MigrationTest : ServicesTest {
    void Prepare() override {
        MountGameContent();
        AddSettings("GameResourcesSettings", "resources: { Crystals: { __type: AccumulatedResource, startCount: 5 } }");
    }
    void Migrate() {
        const auto saves = Container().Instantiate<Factory<SaveManager>>();
        New<MigrationManager1_3_0>(Get<AssetsManager>(), *saves)->Migrate();
    }
};

TEST_F(MigrationTest, AnotherVersionStartsAfreshWithItsBoughtCrystalsOnce) {
    Boot();
    WriteSave("Metadata", R"({"Versions":{},"ApplicationVersion":"1.2.0"})");
    WriteSave("MergeSaveData", "{}");
    WriteSave("PurchaseHistorySaveData", R"({"ProductIds":["crystals_small","withdrawn","crystals_small"]})");

    Migrate();
    EXPECT_FALSE(std::filesystem::exists(SaveFile("MergeSaveData")));
    EXPECT_THAT(ReadSave("PurchaseHistorySaveData"), HasSubstr(R"(["crystals_small","withdrawn","crystals_small"])"));
    // 165 is the starting 5 plus 80 for each of the two crystals_small purchases; the withdrawn
    // product adds nothing.
    EXPECT_THAT(ReadSave("GameResourcesSaveData"), HasSubstr(R"("amount":165)"));
    EXPECT_THAT(ReadSave("Metadata"), HasSubstr(Application::Version()));

    // Metadata now holds the current version, so this new save must outlive the second run.
    WriteSave("MergeSaveData", "{}");
    Migrate();
    EXPECT_TRUE(std::filesystem::exists(SaveFile("MergeSaveData")));
}

}  // namespace
}  // namespace Fernhollow
