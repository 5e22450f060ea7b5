/*
 * Checks which pets are offered for sale as the player's level rises, and how saved offers,
 * received pets and missing prices affect that list. The fixture doubles as the pet collection, so
 * a test marks a pet as received by adding its ID.
 */
#include "Core/Pets/IPetCollection.h"
#include "Submodule/PetsGenerator/PetGenerator.h"
#include "Submodule/PetsGenerator/PetPriceDataProvider.h"
#include "tests/Core/Pets/Support/PetsTest.h"

namespace Fernhollow {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

class PetGeneratorTest : public PetsTest, public IPetCollection {
protected:
    void Prepare() override {
        PetsTest::Prepare();
        // The yeti at level 9 deliberately has no price, while the other offers share one anchored
        // price of 5 coins.
        AddSettings("PetsPriceSettings", R"(
PetByPlayerLevel:
  1: [[fox, &price { __type: ResourceQuestElement, type: Coins, amount: 5 }], [owl, *price]]
  3: [[hare, *price], [owl, *price]]
  9: [[yeti]])");
    }

    void Install(DiContainer& container) override {
        PetsTest::Install(container);
        container.BindInstance(*this).As<IPetCollection>();
        container.Bind<PetPriceDataProvider>().AsInterfaces();
        container.Bind<PetGenerator>().AsSelf().AsInterfaces();
    }

    Names Offers() {
        Names ids;
        for (const GeneratedPetData& offer : Get<PetGenerator>().GeneratedPets()) ids.push_back(offer.PetID);
        return ids;
    }

    const OrderedSet<std::string>& PetsIDs() const override { return collected; }

    OrderedSet<std::string> collected;
};

TEST_F(PetGeneratorTest, OffersFollowTheLevelAndLeaveOutPetsThatWereReceived) {
    Begin();
    EXPECT_THAT(Offers(), ElementsAre("fox", "owl"));
    Adopt();
    Reload();
    EXPECT_THAT(Offers(), ElementsAre("fox", "owl")) << "the saved ones hold";
    EXPECT_EQ(Get<PetGenerator>().GeneratedPets().front().Price->amount, 5);

    SetPlayerLevel(3);
    // The adopted fox drops out now, not at the reload. The earlier owl stays and the offers of
    // level 3 are appended, so owl appears twice.
    EXPECT_THAT(Offers(), ElementsAre("owl", "hare", "owl"));
    collected.Add("owl");
    // A reset builds the list anew: the old owl is gone, and the one from level 3 is left out as
    // collected.
    Get<PetGenerator>().ResetPets();
    EXPECT_THAT(Offers(), ElementsAre("hare"));
}

TEST_F(PetGeneratorTest, AnOfferWithoutAPriceIsLeftOut) {
    WriteSave("PetGeneratorSaveData", R"({"GeneratedPets": [{"PetID": "yeti", "Price": null}]})");
    Begin();
    EXPECT_THAT(Offers(), ElementsAre("fox", "owl"));
    SetPlayerLevel(9);
    // Level 9 also brings the offers of level 3, so fox and owl are joined by hare and owl. The
    // yeti is refused twice, once from the save and once from the settings, with an error each
    // time.
    EXPECT_THAT(Offers(), SizeIs(4));
    EXPECT_THAT(TakeErrors(), SizeIs(2));
}

}  // namespace

}  // namespace Fernhollow
