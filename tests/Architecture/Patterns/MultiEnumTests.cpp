/*
 * Checks a value made of an enum's name and one of its entries: how it compares, how it is read
 * from stored text, and how it serves as a key in JSON.
 */
#include "Architecture/Logger/Log.h"
#include "Architecture/Patterns/MultiEnum.h"
#include "Engine/Object/OrderedMap.h"
#include "Engine/Serialization/Json.h"
#include "tests/Support/EngineTest.h"

namespace Fernhollow {
namespace {

using MultiEnumTest = EngineTest;

TEST_F(MultiEnumTest, EqualsOnlyAPresentValueOfTheSameSpelling) {
    EXPECT_EQ(MultiEnum("Sky", "Sun"), MultiEnum("Sky", "Sun"));
    EXPECT_NE(MultiEnum("Sky", "Sun"), MultiEnum("Sky", "sun"));
    EXPECT_NE(MultiEnum("Sky", "Sun"), MultiEnum("Day", "Sun"));
    EXPECT_EQ(MultiEnum::EMPTY, MultiEnum("", ""));
    // A default value is absent and equals nothing, not even another absent one.
    EXPECT_NE(MultiEnum(), MultiEnum());
    EXPECT_NE(MultiEnum(), MultiEnum::EMPTY);
}

TEST_F(MultiEnumTest, ReadsItsStoredText) {
    // Parts after the second are dropped, and the space in " A" is kept although a text of blanks
    // alone gives EMPTY.
    const std::pair<const char*, MultiEnum> cases[] = {
        {"Sky:delimiter:Sun", {"Sky", "Sun"}},     {"Sky:delimiter:", {"Sky", ""}},   {" A:delimiter:B", {" A", "B"}},
        {"A:delimiter:B:delimiter:C", {"A", "B"}}, {":delimiter:", MultiEnum::EMPTY}, {" \t", MultiEnum::EMPTY},
    };
    for (const auto& [text, value] : cases) EXPECT_EQ(MultiEnum::Parse(text), value) << text;
    EXPECT_ANY_THROW(MultiEnum::Parse("Sun"));

    // TryParse logs its failure instead of throwing, so a target is needed for TakeErrors to find
    // it.
    Log::AddEngineTarget();
    EXPECT_FALSE(MultiEnum::TryParse("Sun"));
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("'Sun'")));
}

TEST_F(MultiEnumTest, KeysATableInEitherFormAndADamagedKeyCostsOnlyItsEntry) {
    OrderedMap<MultiEnum, int> table;
    int skipped = 0;
    Json::ReadOptions options;
    options.onSkipped = [&](const std::string&) { ++skipped; };

    Json::FromText(table, R"({"Far/Sky.Sun":1,"Rain":2,"Sky:delimiter:Fog":3})", options);

    EXPECT_EQ(skipped, 1);
    // The key with a dot was split into "Far/Sky" and "Sun", and is written back in the delimiter
    // form. "Rain" has neither separator and was skipped.
    EXPECT_EQ(Json::ToText(table), R"({"Far/Sky:delimiter:Sun":1,"Sky:delimiter:Fog":3})");
}

}  // namespace
}  // namespace Fernhollow
