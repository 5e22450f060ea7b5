/*
 * DoTests writes items1 with the numbering column, which the reader then skips, and replaces
 * items2 with the items read back. The descriptions below supply the columns for the converter.
 */
#include "Architecture/CSV/TEST_OCM.h"

#include "Architecture/CSV/ObjectCSVConverter.h"
#include "Architecture/Logger/Log.h"
#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

void TEST_OCM::DoTests() {
    const std::string text = ObjectCSVConverter::ToCSV<MyItem>(items1, true);
    Log::Temp("CSV:\n\n" + text);
    items2 = ObjectCSVConverter::FromCSV<MyItem>(text);
}

// A field left out here would get no column and come back with its default.
DESCRIBE(TEST_OCM::MyItem) {
    using Item = TEST_OCM::MyItem;
    type.Field("name", &Item::name)
        .Field("boolValue", &Item::boolValue)
        .Field("intValue", &Item::intValue)
        .Field("floatValue", &Item::floatValue);
}

DESCRIBE(TEST_OCM) {
    type.Field("items1", &TEST_OCM::items1).Field("items2", &TEST_OCM::items2).Method("DoTests", &TEST_OCM::DoTests);
}

}  // namespace Fernhollow
