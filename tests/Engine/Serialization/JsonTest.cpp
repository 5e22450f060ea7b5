/*
 * Checks that described objects turn into exact JSON text and back, and what reading does with
 * faulty text. The DESCRIBE blocks give the names and the order of the fields, and Purse combines
 * numbers, an enum, a map, nested lists and references in one type. Without options a fault throws
 * and names the place; with ReadOptions, entries that cannot be read are reported and left out
 * while reading goes on.
 */
#include "Engine/Object/OrderedMap.h"
#include "Engine/Reflection/Describe.h"
#include "Engine/Serialization/Json.h"
#include "tests/Support/EngineTest.h"

namespace Fernhollow {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

enum class Coin { Copper, Gold };

struct Record : virtual Object {};

struct Purse final : Record {
    int64_t ticks = 0;
    float share = 0;
    std::optional<std::string> note;
    Coin best = Coin::Copper;
    OrderedMap<Coin, int> coins;
    std::vector<std::vector<bool>> grid;
    std::vector<Ref<Record>> inside;
    Weak<Purse> owner;
};

}  // namespace

DESCRIBE(Coin) {
    type.Value("Copper", Coin::Copper).Value("Gold", Coin::Gold);
}
DESCRIBE(Record, "Test.Record") {
    // Holds for derived types too: the text of a Purse begins with its "__type", which lets a list
    // of Record references build the right type again.
    type.StoresTypeName();
}
DESCRIBE(Purse, "Test.Purse") {
    type.Field("ticks", &Purse::ticks).Field("share", &Purse::share).Field("note", &Purse::note);
    type.Field("best", &Purse::best).Field("coins", &Purse::coins).Field("grid", &Purse::grid);
    type.Field("inside", &Purse::inside).Field("owner", &Purse::owner);
}

namespace {

using JsonTest = EngineTest;

TEST_F(JsonTest, WritesTheExactTextAndReadsItBack) {
    const auto inner = New<Purse>();
    const auto purse = New<Purse>();
    // Too large for a double, which would lose the final 1, so the number has to stay an integer
    // all the way.
    purse->ticks = 639'000'000'000'000'001;
    purse->share = 0.1f;
    purse->note = "\"é\"\n";
    purse->best = Coin::Gold;
    // Gold comes first although Copper has the lower value: the map keeps the order of insertion.
    // As a key the enum is written by name, as a plain value by number.
    purse->coins = {{Coin::Gold, 2}, {Coin::Copper, -1}};
    purse->grid = {{true}, {}};
    purse->inside = {inner};
    // A weak reference that points somewhere is left out of the text, while an empty one is
    // written as null. So "owner" is absent from the inner purse and null in the outer one.
    inner->owner = purse;

    const std::string text = Json::ToText(*purse);
    EXPECT_EQ(text, R"({"__type":"Test.Purse","ticks":639000000000000001,"share":0.1,"note":"\"é\"\n","best":1,)"
                    R"("coins":{"Gold":2,"Copper":-1},"grid":[[true],[]],"inside":[{"__type":"Test.Purse","ticks":0,)"
                    R"("share":0.0,"note":null,"best":0,"coins":{},"grid":[],"inside":[]}],"owner":null})");

    Purse read;
    Json::FromText(read, text);
    // The text could not carry the owner. Without setting it again, the inner purse would now
    // write "owner":null and the texts would differ.
    read.inside.at(0)->As<Purse>()->owner = read;
    EXPECT_EQ(Json::ToText(read), text);
}

TEST_F(JsonTest, FaultyTextThrowsAndKeepsWhatCameBefore) {
    // Each text sets ticks to 5 before the fault, so the check after the throw shows that earlier
    // fields keep their values. The messages give the path, such as coins[Gold], where 4000000000
    // exceeds the int limit of 2147483647.
    const std::pair<std::string, const char*> cases[] = {
        {R"({"ticks":5,"coins":{"Gold":)", "unexpected end"},
        {R"({"ticks":5,"share":[1]})", "share: a list is not a float"},
        {R"({"ticks":5,"coins":{"Gold":4000000000}})", "coins[Gold]: 4000000000 does not fit"},
        {R"({"ticks":5,"best":null})", "best: null is not"},
        {"{\"ticks\":5,\"note\":\"\xff\"}", "UTF-8"},
        {R"({"ticks":5,"inside":[{"__type":"Gone"}]})", "inside[0]: 'Gone'"},
    };
    for (const auto& [text, problem] : cases) {
        Purse purse;
        EXPECT_THAT([&] { Json::FromText(purse, text); }, ThrowsMessage<std::exception>(HasSubstr(problem)));
        EXPECT_EQ(purse.ticks, 5) << text;
    }

    Purse purse;
    // A million open brackets must run into a depth limit, not use up the stack.
    EXPECT_THAT([&] { Json::FromText(purse, std::string(1'000'000, '[')); },
                ThrowsMessage<std::exception>(HasSubstr("nested too deeply")));
    for (const char* notAnObject : {"", "7", "[]"}) EXPECT_ANY_THROW(Json::FromText(purse, notAnObject));
}

TEST_F(JsonTest, AnEntryThatCannotBeReadCostsOnlyItself) {
    std::vector<std::string> skipped;
    const Json::ReadOptions options{.onSkipped = [&](const std::string& problem) { skipped.push_back(problem); },
                                    .unknownTypeProblem = [](const std::string& name) { return "no " + name; }};
    Purse purse;
    purse.grid = {{true}};
    // The unknown field and the null in the list pass without a report, and a null grid empties
    // the one that was set. "Tin" is no Coin, but "1" is read as the number of Gold.
    Json::FromText(purse,
                   R"({"future":1,"grid":null,"coins":{"Tin":1,"1":2},)"
                   R"("inside":[{"__type":"Gone"},null,{},{"__type":"Test.Purse"}],"ticks":3})",
                   options);

    // The entry without a type is reported with an empty name, hence the bare "no ".
    EXPECT_THAT(skipped, ElementsAre(HasSubstr("Tin"), "no Gone", "no "));
    EXPECT_THAT(purse.coins.Keys(), ElementsAre(Coin::Gold));
    EXPECT_EQ(purse.inside.size(), 1u);
    EXPECT_TRUE(purse.grid.empty());
    // Stands last in the text, so it shows that reading went on after the skipped entries.
    EXPECT_EQ(purse.ticks, 3);
}

}  // namespace
}  // namespace Fernhollow
