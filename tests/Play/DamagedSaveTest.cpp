#include <set>

#include <nlohmann/json.hpp>

#include "Core/Bank/Catalogue/BankSettings.h"
#include "Subsystem/AssetsManager/AssetsManager.h"
#include "tests/Play/Support/LateSaveTest.h"

namespace Fernhollow {

namespace {

namespace fs = std::filesystem;
using Tree = nlohmann::ordered_json;

/// Records that the game itself changes when it finds another one lost, as it plays on: the purchase that `Survive`
/// makes, a shop that opens again and restarts its timers, a lesson that is taught again on the board, an item that
/// comes out from under a lost cover, the covers that a level lifts.
const std::multimap<std::filesystem::path, std::filesystem::path> Dependents = {
    {"GrantedPurchasesSave.json", "BankSave.json"},
    {"GrantedPurchasesSave.json", "GameResourcesSaveData.json"},
    {"GrantedPurchasesSave.json", "PurchaseHistorySaveData.json"},
    {"GrantedPurchasesSave.json", "PurchasePointsSave.json"},
    {"MechanicsStatusesSaveData.json", "MergeItemsShopSaveData.json"},
    {"TutorialsSave.json", "MergeSaveData.json"},
    {"MergeSaveData.json", "MergeDiscoverySaveData.json"},
    {"GameResourcesSaveData.json", "MergeSaveData.json"},
    // A damaged level is read as the nearest one that can be, and any levels it adds are paid as if reached.
    {"GameResourcesSaveData.json", "LevelRewardsSave.json"},
    {"GameResourcesSaveData.json", "MergeRewardsSaveData.json"},
    {"GameResourcesSaveData.json", "MergeDiscoverySaveData.json"},
};

/// Stands for a value that is left out altogether.
const Tree Missing(Tree::value_t::discarded);

/// What a value is replaced by: nothing, the wrong type, and the right type with a value that makes no sense.
std::vector<Tree> Spoilt(const Tree& value) {
    if (value.is_number()) return {Missing, nullptr, "many", -7, INT32_MAX, INT64_MAX, INT64_MIN, 1e300, -1e300};
    if (value.is_string()) return {Missing, nullptr, Tree::array(), "", "no_such_name"};
    if (value.is_object()) {
        Tree stranger = value;
        stranger["no_such_field"] = 7;
        return {Missing, nullptr, 7, Tree::object(), stranger};
    }
    if (!value.is_array()) return {Missing, nullptr, 7, Tree::object()};
    Tree doubled = value;
    doubled.insert(doubled.end(), value.begin(), value.end());
    return {Missing, nullptr, 7, Tree::array(), doubled};
}

/// The place of every value, except that one stands for all of its kind in the same field of the same class.
void FindPlaces(const Tree& node, const Tree::json_pointer& place, const std::string& field,
                std::set<std::string>& seen, std::vector<Tree::json_pointer>& places) {
    if (!node.is_structured()) return;
    const std::string owner = node.is_object() ? node.value("__type", field) : field;
    for (const auto& child : node.items()) {
        const std::string name = node.is_array() ? field + "[]" : child.key();
        if (seen.insert(owner + name + child.value().type_name()).second) places.push_back(place / child.key());
        FindPlaces(child.value(), place / child.key(), name, seen, places);
    }
}

class DamagedSaveTest : public LateSaveTest {
protected:
    /// Starts and quits with this text in one file. Tells whether the game complained.
    bool Survive(const Path& name, const std::string& text) {
        if (_undamaged.empty()) RunUndamaged();
        Reset();
        Files::WriteAtomically(SaveFolder() / name, text);
        EXPECT_NO_THROW({
            Start();
            Run("wait 0.2");
            // The purchases that were given are not read until the next one arrives.
            if (name == "GrantedPurchasesSave.json") Buy();
            if (name != "GameResourcesSaveData.json") EXPECT_EQ(State().level, Level);
            if (name != "MergeSaveData.json") EXPECT_EQ(NameAt({2, 0}), "oven_5");
        });
        Stop();
        ExpectOthersAsTheyWere(name);

        if (TakeErrors().empty()) return false;
        const Path copy = DataFolder() / "save.backup.1" / name;
        EXPECT_TRUE(fs::exists(copy) && Files::Read(copy) == text) << "No copy was kept";
        return true;
    }

    /// The records as a run on the undamaged save leaves them, but for those that the game derives from the damaged
    /// one.
    void ExpectOthersAsTheyWere(const Path& damaged) {
        const auto [first, last] = Dependents.equal_range(damaged);
        for (const auto& [name, text] : _undamaged) {
            const bool derived = std::any_of(first, last, [&](const auto& pair) { return pair.second == name; });
            if (name == damaged || derived) continue;
            EXPECT_EQ(Files::Read(SaveFolder() / name), text) << name << " changed";
        }
    }

    void RunUndamaged() {
        Reset();
        Start();
        Run("wait 0.2");
        Stop();
        _undamaged = SavedRecords();
    }

    /// The records in the save folder, without the drafts that writing leaves.
    std::map<Path, std::string> SavedRecords() const {
        std::map<Path, std::string> records;
        for (const auto& file : fs::directory_iterator(SaveFolder())) {
            if (file.path().extension() != ".next") records[file.path().filename()] = Files::Read(file.path());
        }
        return records;
    }

    /// Once the store has connected.
    void Buy() {
        Run("wait 0.5");
        const auto& bank = Get<AssetsManager>().RequireModuleSettings<BankSettings>();
        bank.BankGroupsByName.At("GroupHard")->items.front()->InvokeBuy(nullptr);
        Run("wait 0.3\ntap name:Confirm\nwait 0.5");
    }

    static std::string With(const Path& name, const Tree::json_pointer& place, const Tree& value) {
        Tree tree = Tree::parse(Files::Read(LateSave() / name));
        if (!value.is_discarded()) {
            tree.at(place) = value;
        } else if (Tree& parent = tree.at(place.parent_pointer()); parent.is_object()) {
            parent.erase(place.back());
        } else {
            parent.erase(std::stoul(place.back()));
        }
        return tree.dump();
    }

private:
    std::map<Path, std::string> _undamaged;
};

using LongDamagedSaveTest = DamagedSaveTest;

TEST_F(DamagedSaveTest, WhatIsLeftOutIsReportedAndKept) {
    const std::tuple<Path, std::string, Tree> cases[] = {
        {"MergeSaveData.json", "/boards/main/width", -7},
        {"MergeRewardsSaveData.json", "/rewardsItemsQueue/0", "no_such_name"},
        {"QuestsSaveData.json", "/saves/0/Requires/0/amount", INT32_MAX},
    };
    for (const auto& [name, place, value] : cases) {
        EXPECT_TRUE(Survive(name, With(name, Tree::json_pointer(place), value))) << place;
    }
    EXPECT_TRUE(Survive("BuildingsSaveData.json", ""));
    EXPECT_TRUE(Survive("GrantedPurchasesSave.json", "{\"TransactionIds\":7}"));
}

TEST_F(LongDamagedSaveTest, NoValueOfAnyRecordKeepsThePlayerFromTheBoard) {
    // One case in this many is tried; FERNHOLLOW_EVERY_DAMAGE asks for all, which takes minutes.
    const int stride = std::getenv("FERNHOLLOW_EVERY_DAMAGE") ? 1 : 7;
    int count = 0;
    for (const Path& file : std::set<Path>(fs::directory_iterator(LateSave()), {})) {
        const Path name = file.filename();
        SCOPED_TRACE(name);
        const std::string text = Files::Read(file);
        EXPECT_TRUE(Survive(name, ""));
        EXPECT_TRUE(Survive(name, text.substr(0, text.size() / 2)));

        const Tree tree = Tree::parse(text);
        std::set<std::string> seen;
        std::vector<Tree::json_pointer> places;
        FindPlaces(tree, Tree::json_pointer(), "", seen, places);
        for (const auto& place : places) {
            for (const Tree& value : Spoilt(tree[place])) {
                if (count++ % stride != 0) continue;
                SCOPED_TRACE(place.to_string() + " = " + value.dump().substr(0, 40));
                Survive(name, With(name, place, value));
            }
        }
    }
    RecordProperty("cases", count);
}

}  // namespace

}  // namespace Fernhollow
