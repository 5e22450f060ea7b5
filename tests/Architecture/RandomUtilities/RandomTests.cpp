/*
 * Checks weighted choice, shuffling and a generator whose state can be saved. Exact results are
 * tested where a share or a seed fixes them; elsewhere a copied generator or many rounds stand in
 * for the chance involved.
 */
#include <set>

#include "Architecture/RandomUtilities/IWeighted.h"
#include "Architecture/RandomUtilities/SeededRandom.h"
#include "Architecture/RandomUtilities/Weighted.h"
#include "Architecture/RandomUtilities/WeightedUtils.h"
#include "Engine/Serialization/Json.h"
#include "tests/Support/EngineTest.h"

namespace Fernhollow {
namespace {

using RandomTest = EngineTest;
using Letters = std::vector<Weighted<std::string>>;
using namespace WeightedUtils;

TEST_F(RandomTest, ATargetOnTheBorderGoesToTheEarlierElement) {
    const Letters letters{{1, "a"}, {3, "b"}};
    // The weights add up to 4, so a share of 0.25 is a target of 1, just where "a" ends. 0.2501
    // gives 1.0004 and falls to "b".
    EXPECT_EQ(IndexAtShare(letters, 0.25f), 0);
    EXPECT_EQ(IndexAtShare(letters, 0.2501f), 1);
    EXPECT_EQ(IndexAtShare(letters, 1), 1);
    // A target of 0 is reached at once, even by an element without weight.
    EXPECT_EQ(IndexAtShare(Letters{{0, "a"}, {0, "b"}, {5, "c"}}, 0), 0);
}

TEST_F(RandomTest, OnlyAChoiceAmongSeveralDraws) {
    struct Weightless final : IWeighted {
        float Weight() const override { return 0; }
    };
    // A copy that steps beside the shared generator. Had either of the two calls below drawn a
    // number, the twenty picks after them would be out of step with it.
    Random expected = Random::Shared();
    const std::vector<Ref<Weightless>> one{New<Weightless>()};
    // A lone element is chosen even with a weight of 0.
    EXPECT_EQ(SelectRandomWeighted(one), one[0].Get());
    EXPECT_EQ(SelectRandomWeighted(Letters{}), nullptr);

    const Letters letters{{1, "a"}, {3, "b"}};
    for (int i = 0; i < 20; ++i) EXPECT_EQ(SelectRandomWeighted(letters)->Value, expected.Value() <= 0.25f ? "a" : "b");
}

TEST_F(RandomTest, AWeightedQueueRepeatsElementsInProportion) {
    const auto queue = BuildWeightedQueue(Letters{{1, "a"}, {2.5f, "b"}}, 2);
    // "a" takes 1 × 2 places and "b" the other 6, so its 2.5 counts as 3.
    EXPECT_EQ(queue.size(), 8u);
    EXPECT_EQ(std::ranges::count(queue, "a", &Weighted<std::string>::Value), 2);
    // One weight of 0 empties the whole queue, not just its own share.
    EXPECT_TRUE(BuildWeightedQueue(Letters{{1, "a"}, {0, "b"}}, 2).empty());
}

TEST_F(RandomTest, ShuffleLeavesNothingInPlace) {
    std::set<std::string> results;
    for (int i = 0; i < 50; ++i) {
        std::string letters = "abc";
        RandomUtils::Shuffle(letters);
        results.insert(letters);
    }
    // Of the six orders of three letters, these two alone leave none in its place. Fifty rounds
    // make it all but certain that both turn up.
    EXPECT_THAT(results, testing::ElementsAre("bca", "cab"));
    EXPECT_TRUE(results.contains(RandomUtils::ChoiceRandom(results)));
    EXPECT_THROW(RandomUtils::ChoiceRandom(Letters{}), std::out_of_range);
}

TEST_F(RandomTest, ASeededGeneratorGoesOnFromItsSavedState) {
    SeededRandom random(7);
    EXPECT_EQ(random.Next(), SeededRandom(7).Next());
    // Saved before the draw, so that the other generator, seeded differently on purpose, must
    // repeat that same draw from the loaded state.
    const auto state = random.Save();
    const Vec3 drawn = RandomUtils::GetRandomIn(Vec3(2), &random);

    SeededRandom other(8);
    other.Load(state);
    EXPECT_EQ(RandomUtils::GetRandomIn(Vec3(2), &other), drawn);
    EXPECT_THROW(other.Load({{1, 2, 3}}), std::invalid_argument);
}

TEST_F(RandomTest, AWeightedPairDescribesItself) {
    std::vector<Weighted<int>> pairs;
    // The weight is stored as WeightValue and read through Weight().
    Json::FromText(pairs, R"([{"WeightValue":2.5,"Value":7}])");
    EXPECT_EQ(pairs.at(0).Weight(), 2.5f);
    EXPECT_EQ(pairs.at(0).Value, 7);
}

}  // namespace
}  // namespace Fernhollow
