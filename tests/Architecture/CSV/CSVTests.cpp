/*
 * Pins down the CSV dialect in both directions. The first two tests work on raw tables of cells,
 * the last two on items whose fields are matched to columns by the names in the header row.
 */
#include "Architecture/CSV/ObjectCSVConverter.h"
#include "Architecture/CSV/TEST_OCM.h"
#include "tests/Support/EngineTest.h"

namespace Fernhollow {
namespace {

using CSVTest = EngineTest;
using CSVUtils::Row;
using CSVUtils::Table;
using Item = TEST_OCM::MyItem;

TEST_F(CSVTest, TheReaderKnowsItsDialect) {
    // An empty last cell counts if a line end follows it: "a,\n" has two cells, "a," has one. A
    // backslash escapes inside quotes, where \n gives a plain n; outside them it is kept and the
    // comma after it still splits.
    const std::pair<std::string, Table> cases[] = {
        {"", {}},
        {"\n", {Row{""}}},
        {"a,b\n", {Row{"a", "b"}}},
        {"a,\n", {Row{"a", ""}}},
        {"a,", {Row{"a"}}},
        {"x\r\ny\n\rz", {Row{"x"}, Row{"y"}, Row{"z"}}},
        {R"("a,b",c)", {Row{"a,b", "c"}}},
        {R"(say "a ""b""" now)", {Row{R"(say a "b" now)"}}},
        {R"("a\,\n\"",b\,c)", {Row{"a,n\"", "b\\", "c"}}},
        {"\"two\r\nlines\",b", {Row{"two\r\nlines", "b"}}},
        {"\"cut off\\", {Row{"cut off"}}},
    };
    for (const auto& [text, table] : cases) EXPECT_EQ(CSVUtils::FromString(text, false), table) << text;

    // With true, short rows are filled up to the widest one with nullopt, which is not the same as
    // an empty cell.
    EXPECT_EQ(CSVUtils::FromString("d\na,b,c", true),
              (Table{Row{"d", std::nullopt, std::nullopt}, Row{"a", "b", "c"}}));
}

TEST_F(CSVTest, WhatIsWrittenReadsBackTheSame) {
    // Rows are parted by \n\r, with nothing after the last.
    EXPECT_EQ(CSVUtils::ToString({Row{"a", "b,c"}, Row{"«q»", "x\"y"}}), "a,\"b,c\"\n\r\"«q»\",\"x\"\"y\"");

    const Table awkward{Row{"back\\slash", "both\\, \\\"", "carriage\rreturn", "ends,\\"}, Row{"", "line\nfeed"}};
    EXPECT_EQ(CSVUtils::FromString(CSVUtils::ToString(awkward), false), awkward);
}

TEST_F(CSVTest, CellsThatDoNotFitGiveDefaults) {
    const auto items = ObjectCSVConverter::FromCSV<Item>(
        "#name,name,colour,boolValue,intValue,floatValue\n"
        "x,fern,green,да, 12 ,0.5\n"
        "x,moss,,True,12abc,\n"
        "x,oak,,true,99999999999\n"
        "x\n");
    // moss falls back to defaults for "True", "12abc" and an empty cell, oak for a number too big
    // for an int and a missing cell. The colour column matches no field and is passed over.
    EXPECT_THAT(items, testing::ElementsAre(Item{"fern", true, 12, 0.5f}, Item{"moss"}, Item{"oak", true}, Item{}));
    EXPECT_TRUE(ObjectCSVConverter::FromCSV<Item>("").empty());
}

TEST_F(CSVTest, ItemsSurviveTheRoundTrip) {
    TEST_OCM probe;
    probe.items1 = {{"a, b", true, -3, 0.1f}, {"c", false, 4, 2}};
    // The check stops before the last number, so the way 2 is written stays open.
    EXPECT_THAT(ObjectCSVConverter::ToCSV<Item>(probe.items1, true),
                testing::StartsWith("#,name,boolValue,intValue,floatValue\n\r0,\"a, b\",true,-3,0.1\n\r1,c,false,4,"));
    probe.DoTests();
    EXPECT_EQ(probe.items2, probe.items1);
}

}  // namespace
}  // namespace Fernhollow
