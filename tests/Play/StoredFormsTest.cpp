#include <map>

#include <nlohmann/json.hpp>

#include "Core/Bank/Store/PurchaseManager.h"
#include "Subsystem/Save/SaveManager.h"
#include "tests/Play/Support/LateSaveTest.h"

namespace Fernhollow {

namespace {

using Tree = nlohmann::ordered_json;
using StoredFormsTest = LateSaveTest;

/// The values that the game rewrites as it loads and saves the late save, by file and place, with the reason.
const std::map<std::string, const char*> Changes = {
    {"Metadata.json/ApplicationVersion", "every save stamps the version that wrote it"},
    {"MergeSaveData.json/boards/main/cells/56/item/itemData/data",
     "the fishing gear no longer has to be unlocked, and its generator drops the record of the lock"},
};

/// Where the text written differs from the late save: a field renamed, added, dropped or moved, a type renamed, or a
/// value changed.
class Differences {
public:
    explicit Differences(std::string file) : _file(std::move(file)) {}

    void Compare(const Tree& stored, const Tree& written, const std::string& place = "") {
        if (Changes.contains(_file + place)) return;
        if (stored.is_object() && written.is_object()) return CompareFields(stored, written, place);
        if (stored.is_array() && written.is_array() && stored.size() == written.size()) {
            for (size_t i = 0; i < stored.size(); ++i) Compare(stored[i], written[i], place + "/" + std::to_string(i));
            return;
        }
        if (stored != written) _found.push_back(place + ": " + stored.dump() + " became " + written.dump());
    }

    const std::vector<std::string>& Found() const { return _found; }

private:
    void CompareFields(const Tree& stored, const Tree& written, const std::string& place) {
        const auto names = [](const Tree& object) {
            std::vector<std::string> all;
            for (const auto& [name, value] : object.items()) all.push_back(name);
            return all;
        };
        if (names(stored) != names(written)) {
            _found.push_back(place + ": the fields " + Tree(names(stored)).dump() + " became " +
                             Tree(names(written)).dump());
        }
        for (const auto& [name, value] : stored.items()) {
            if (written.contains(name)) Compare(value, written[name], place + "/" + name);
        }
    }

    std::string _file;
    std::vector<std::string> _found;
};

TEST_F(StoredFormsTest, EveryRecordOfTheLateSaveIsWrittenBackAsItWasRead) {
    Start();
    SaveManager& store = Get<SaveManager>();
    ASSERT_FALSE(store.IsLocked());
    // The game reads and writes it only with the goods of a new purchase.
    const GrantedPurchasesSave& granted = store.Get<GrantedPurchasesSave>();
    // So that a record the game no longer writes is missed. The metadata has been written since the start.
    for (const auto& entry : std::filesystem::directory_iterator(LateSave())) {
        if (entry.path().filename() != "Metadata.json") std::filesystem::remove(SaveFolder() / entry.path().filename());
    }
    for (ISaveEntity* owner : Drive::GameContainer().ResolveAll<ISaveEntity>()) owner->SetDirty(true);
    store.Save();
    store.Set(granted);
    EXPECT_EQ(Tree::parse(Files::Read(SaveFolder() / "Metadata.json"))["ApplicationVersion"], Application::Version());

    for (const auto& entry : std::filesystem::directory_iterator(LateSave())) {
        const std::string file = entry.path().filename().string();
        SCOPED_TRACE(file);
        Differences differences(file);
        differences.Compare(Tree::parse(Files::Read(entry.path())), Tree::parse(Files::Read(SaveFolder() / file)));
        EXPECT_THAT(differences.Found(), testing::IsEmpty());
    }
}

}  // namespace

}  // namespace Fernhollow
