/*
 * Exercises the save store against real files. Small owners hand their records to the store when a
 * pass asks them, and the tests compare the files with exact text, or break something and look at
 * the errors, the dirty flags and the backups. A pass is expected to be all or nothing, so that a
 * failure leaves the changes for the next one. Records written by hand must be in place before
 * Boot reads them, and after a restart the services have to be fetched anew through Owner and
 * Store. The last test kills forked children while they write.
 */
#include <csignal>
#include <thread>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Architecture/Loader/ILoader.h"
#include "Engine/Reflection/Describe.h"
#include "Engine/Serialization/Json.h"
#include "Engine/System/Application.h"
#include "Engine/System/Files/Files.h"
#include "Engine/System/Maths/Random.h"
#include "Subsystem/Save/AutoSaveManager.h"
#include "Subsystem/Save/Scrambling.h"
#include "tests/Subsystem/Support/ServicesTest.h"

namespace Fernhollow {

struct NutSave final : SaveObject {
    int count = 0;
    std::string note;
    std::vector<Ref<SaveObject>> inner;

    // Goes into the metadata beside the record's name; a stored 1 against this 2 makes loading
    // report a needed migration.
    int CurrentVersion() const override { return 2; }
};
// The order of the fields is the order of the text, which Nuts spells out and the tests compare to
// the letter.
DESCRIBE(NutSave, "Wood.NutSave") {
    type.Field("count", &NutSave::count).Field("note", &NutSave::note).Field("inner", &NutSave::inner);
}

// Owns one record: nuts is null until Load has run at boot, and Save hands it back to the store. A
// direct change to nuts leaves the entity clean, so a test that wants such a change written has to
// call SetDirty or Save itself.
struct Squirrel final : ISaveEntity, ILoader {
    explicit Squirrel(SaveManager& store) : store(store) {}

    void Load() override { nuts = store.Get<NutSave>(); }
    void Save() override { store.Set(*nuts); }
    void SetCount(int count) {
        nuts->count = count;
        SetDirty(true);
    }

    SaveManager& store;
    Ref<NutSave> nuts;
};
DESCRIBE(Squirrel) {}

// Label is computed while the record is turned into text, so a rotten acorn fails at that step and
// not in the code that fills the record.
struct AcornSave final : SaveObject {
    std::string Label() const {
        if (isRotten) throw std::runtime_error("rotten");
        return "acorn";
    }

    bool isRotten = false;
};
DESCRIBE(AcornSave, "Wood.AcornSave") {
    type.Property("label", &AcornSave::Label).Stored();
}

/// Saves after the squirrel, and fails in whatever way a test gives it.
struct Clumsy final : ISaveEntity {
    explicit Clumsy(SaveManager& store) : store(store) {}

    void Save() override {
        if (fault) fault();
    }

    SaveManager& store;
    std::function<void()> fault;
};
DESCRIBE(Clumsy) {}

namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

// Doubled braces are how fmt prints a single one: Nuts(3) gives
// {"__type":"Wood.NutSave","count":3,"note":"","inner":[]}. The note goes in unescaped, so it must
// not hold quotes or backslashes.
std::string Nuts(int count, const std::string& note = "") {
    return fmt::format(R"({{"__type":"Wood.NutSave","count":{},"note":"{}","inner":[]}})", count, note);
}

struct SaveManagerTest : ServicesTest {
    // Boot calls this, so a test that wants other settings has to assign them before it boots.
    void Prepare() override { AddSettings("SaveSettings", settings); }
    void Install(DiContainer& container) override {
        container.Bind<Squirrel>().AsSelf().AsInterfaces();
        container.Bind<Clumsy>().AsSelf().AsInterfaces();
    }

    SaveManager& Store() { return Get<SaveManager>(); }
    Squirrel& Owner() { return Get<Squirrel>(); }

    fs::path Backup(int number, const std::string& name) const {
        return DataFolder() / fmt::format("save.backup.{}", number) / (name + ".json");
    }

    /// The files of the save folder as the disk knows them, which a file that trades places with its draft keeps.
    std::set<ino_t> FilesOnDisk() const {
        std::set<ino_t> files;
        for (const auto& entry : fs::directory_iterator(DataFolder() / "save")) {
            struct stat status{};
            if (stat(entry.path().c_str(), &status) == 0) files.insert(status.st_ino);
        }
        return files;
    }

    /// A file in the folder's place makes every write fail.
    void BreakSaveFolder() {
        // The folder has to make way first, since a plain file cannot take the path of a folder
        // that still stands.
        Store().DeleteSave();
        Files::WriteAtomically(DataFolder() / "save", "");
    }

    std::string settings = "AutosaveDelay: 5";
};

TEST_F(SaveManagerTest, WritesNothingUntilTheLastLockGoesAndThenExactText) {
    Boot();
    Store().LockBy(this);
    Store().LockBy(&Owner());
    Owner().SetCount(3);
    // One of the two locks is left, so neither the pass nor the direct Set below may reach the
    // disk.
    Store().FreeBy(this);
    Store().Save();
    Store().Set(*Owner().nuts);
    EXPECT_TRUE(fs::is_empty(DataFolder() / "save"));

    Store().FreeBy(&Owner());
    Store().Save();
    EXPECT_EQ(ReadSave("NutSave"), Nuts(3));
    EXPECT_EQ(ReadSave("Metadata"), R"({"Versions":{"GlobalTimersSave":0,"NutSave":2},"ApplicationVersion":")" +
                                        Application::Version() + R"("})");
    EXPECT_FALSE(Owner().Dirty());
}

TEST_F(SaveManagerTest, QuittingSavesAndNestedRecordsKeepTheirClass) {
    Boot();
    // The list holds its elements by their base class, so the cast after the restart works only if
    // the text has kept the name of the real class.
    Owner().nuts->inner.emplace_back(New<NutSave>())->As<NutSave>()->count = 7;
    Owner().SetDirty(true);
    Restart();
    Boot();
    EXPECT_EQ(Owner().nuts->inner.at(0)->As<NutSave>()->count, 7);
}

TEST_F(SaveManagerTest, AutosavesAtItsIntervalWhichAForcedSaveRestarts) {
    Boot();
    const auto runFor = [this](float seconds) {
        RunFor(seconds);
        Get<AutoSaveManager>().Tick();
    };
    runFor(1);
    // The plain RunFor reaches the 5 s interval without a tick, so the forced save comes first.
    // Counted from there, the tick at 4 s is too early and the one at 5.1 s is due.
    RunFor(4);
    Get<AutoSaveManager>().ForceAutosave();
    Owner().SetCount(1);
    runFor(4);
    EXPECT_EQ(ReadSave("NutSave"), "");
    runFor(1.1f);
    EXPECT_EQ(ReadSave("NutSave"), Nuts(1));
}

TEST_F(SaveManagerTest, ScramblesToTheExactText) {
    const std::string key = Scrambling::ToBytes("ké");
    // Pins the encoding for a key and a text beyond ASCII. If this expectation has to change,
    // saves that players already have can no longer be read.
    EXPECT_EQ(Scrambling::EncodeWithBase64("{\"🌷\"}", key), "EADLAFfY3t9JAJQA");
    // Lengths from nought to three meet each way in which a text can fill the last base64 group.
    for (const std::string text : {"", "a", "ab", "abc", "Ёж 🌷"}) {
        EXPECT_EQ(Scrambling::DecodeWithBase64(Scrambling::EncodeWithBase64(text, key), key), text);
    }
    // Wrong length, padding in the middle, too much padding and a foreign character are refused as
    // base64. The last text is well formed, and must be refused for the bytes it holds.
    for (const char* text : {"AAA", "A=AA", "A===", "AA!A", "AAAA"}) {
        EXPECT_ANY_THROW(Scrambling::DecodeWithBase64(text, key)) << text;
    }
}

TEST_F(SaveManagerTest, ScramblingCanBeSwitchedOnOverAPlainSave) {
    settings = "{EncryptionEnabled: true, Salt: pepper}";
    WriteSave("NutSave", Nuts(4));
    Boot();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("SaveManager Encryption enabled but NutSave is not encrypted")));

    // Loading leaves the owner clean, so without this the pass would have no reason to write the
    // record in its scrambled form.
    Owner().SetDirty(true);
    SaveAndRestart();
    EXPECT_EQ(ReadSave("NutSave"), Scrambling::EncodeWithBase64(Nuts(4), Scrambling::ToBytes("pepper")));
    EXPECT_EQ(Owner().nuts->count, 4);
}

TEST_F(SaveManagerTest, ADamagedRecordIsReadAsFarAsPossibleAndKept) {
    // Each damaged text is paired with the count that must survive it. The first breaks off after
    // the count, so 5 stays; a number in place of the list costs only that field; bad list
    // elements do not hide the 7 behind them. The scrambled text yields nothing while encryption
    // is off, and the default 0 stands.
    const std::pair<std::string, int> cases[] = {
        {R"({"__type":"Wood.NutSave","count":5,"no)", 5},
        {R"({"count":6,"inner":7})", 6},
        {R"({"inner":[{"__type":"Gone"},{},null],"count":7})", 7},
        {Scrambling::EncodeWithBase64(Nuts(8), "lost key"), 0},
    };
    int copies = 0;
    for (const auto& [text, count] : cases) {
        WriteSave("NutSave", text);
        Boot();
        EXPECT_EQ(Owner().nuts->count, count);
        EXPECT_THAT(TakeErrors(), testing::Contains(HasSubstr("SaveManager cant parse json NutSave error ")));
        SaveAndRestart();
        TakeErrors();
        Restart();
        // Backup numbers go up by one for each case, 1 to 4. That the next number is free shows
        // that the extra save and restart did not copy the same damage twice.
        EXPECT_EQ(Files::Read(Backup(++copies, "NutSave")), text);
        EXPECT_FALSE(fs::exists(Backup(copies + 1, "NutSave")));
    }
    EXPECT_THAT(Lines(), testing::Contains(HasSubstr("The given vehicle type Gone is not supported!")));
}

TEST_F(SaveManagerTest, ADamagedRecordIsNotReplacedBeforeItHasBeenCopied) {
    WriteSave("NutSave", "{torn");
    // A plain file where the backup folder belongs makes the copy fail, and the pass below must
    // then leave the damaged record as it is.
    Files::WriteAtomically(DataFolder() / "save.backup.1", "in the way");
    Boot();
    Owner().SetCount(1);
    Store().Save();
    EXPECT_EQ(ReadSave("NutSave"), "{torn");
    TakeErrors();

    fs::remove(DataFolder() / "save.backup.1");
    // With the path free again the same change goes through without a new SetCount: first the
    // copy, then the record.
    Store().Save();
    EXPECT_EQ(Files::Read(Backup(1, "NutSave")), "{torn");
    EXPECT_EQ(ReadSave("NutSave"), Nuts(1));
}

TEST_F(SaveManagerTest, OnlyTheNewestTenCopiesOfAFileDamagedAgainAndAgainAreKept) {
    // Shares folder 1 with the first nut copy. The limit of ten counts per file, so twelve damages
    // leave nut copies 3 to 12, folder 1 stays for the metadata, and folder 2, then empty, goes.
    Files::WriteAtomically(DataFolder() / "save.backup.1" / "Metadata.json", "{kept");
    for (int damage = 1; damage <= 12; ++damage) {
        WriteSave("NutSave", fmt::format("{{torn {}", damage));
        Boot();
        TakeErrors();
        Restart();
    }
    for (int number = 1; number <= 12; ++number) {
        EXPECT_EQ(fs::exists(Backup(number, "NutSave")), number > 2) << number;
    }
    EXPECT_EQ(Files::Read(Backup(12, "NutSave")), "{torn 12");
    EXPECT_EQ(Files::Read(Backup(1, "Metadata")), "{kept");
    EXPECT_FALSE(fs::exists(DataFolder() / "save.backup.2"));
    EXPECT_THAT(Lines(), testing::Contains(HasSubstr("removed the old backup")));
}

TEST_F(SaveManagerTest, OddFilesStillLoad) {
    const std::tuple<const char*, std::string, std::vector<const char*>> cases[] = {
        {R"({"Versions":null})", R"({"count":9,"inner":null})", {}},
        {R"({"Versions":{"NutSave":1}})", Nuts(9), {"Need migration from 1 to 2"}},
        {R"({"Versions":{"NutSave":1,)", Nuts(9), {"LoadJsonFromFile Metadata", "cant parse json Metadata"}},
        {"", Nuts(9) + "\n", {"Metadata error the file is empty", "SaveManager LoadJsonFromFile NutSave error"}},
    };
    for (const auto& [metadata, record, expected] : cases) {
        WriteSave("Metadata", metadata);
        WriteSave("NutSave", record);
        Boot();
        EXPECT_EQ(Owner().nuts->count, 9);
        const auto errors = TakeErrors();
        // Has to stop the test, because the loop below indexes the expected texts by the number of
        // errors.
        ASSERT_EQ(errors.size(), expected.size()) << metadata;
        for (size_t i = 0; i < errors.size(); ++i) EXPECT_THAT(errors[i], HasSubstr(expected[i]));
        Restart();
    }
    // None of these oddities counts as damage to the record, so no copy of it may have been made.
    EXPECT_FALSE(fs::exists(Backup(1, "NutSave")));
}

TEST_F(SaveManagerTest, AFailedWriteIsRetriedEvenIfTheFolderHasGone) {
    Boot();
    for (const bool direct : {false, true}) {
        BreakSaveFolder();
        // The flag doubles as the count, 0 and then 1, so each round expects a text of its own.
        // The first round goes through a dirty owner, the second through a write outside a pass.
        Owner().nuts->count = direct;
        direct ? Owner().Save() : Owner().SetDirty(true);
        Store().Save();
        EXPECT_THAT(TakeErrors(), testing::Contains(HasSubstr("SaveManager SaveJsonToFile NutSave error ")));

        fs::remove(DataFolder() / "save");
        // The path is now empty, so the retry has to make the folder again before it can write.
        Store().Save();
        EXPECT_EQ(ReadSave("NutSave"), Nuts(direct));
        EXPECT_EQ(ReadSave("Metadata").empty(), direct);
    }
}

TEST_F(SaveManagerTest, AnythingThatFailsInAPassKeepsEveryFileAndEveryChangeForTheNext) {
    // A record is first written to a draft with this ending. A folder at that path makes the write
    // fail after the squirrel's record has been taken.
    const fs::path inTheWay = DataFolder() / "save" / "AcornSave.json.next";
    // The failing step runs inside Clumsy's Save, in the middle of a pass; the mending step runs
    // between two passes and is null where taking the fault away is enough.
    struct Case {
        const char* fault;
        std::function<void(SaveManager&)> fail;
        std::function<void(SaveManager&)> mend;
        std::vector<testing::Matcher<std::string>> errors;
    };
    const Case cases[] = {
        {"the owner throws",
         [](SaveManager&) { throw std::runtime_error("dropped it"); },
         nullptr,
         {HasSubstr("SaveManager Clumsy Save error dropped it")}},
        {"the owner throws what is no standard exception",
         [](SaveManager&) { throw 7; },
         nullptr,
         {HasSubstr("SaveManager Clumsy Save error an unknown exception")}},
        {"the text cannot be made",
         [](SaveManager& store) {
             AcornSave acorn;
             acorn.isRotten = true;
             store.Set(acorn);
         },
         nullptr,
         {HasSubstr("SaveManager cant make json AcornSave error rotten")}},
        {"a folder is in the way",
         [&](SaveManager& store) { fs::create_directory(inTheWay), store.Set(AcornSave{}); },
         [&](SaveManager&) { fs::remove(inTheWay); },
         {HasSubstr("SaveJsonToFile AcornSave error ")}},
        {"a lock is taken",
         [this](SaveManager& store) { store.LockBy(this); },
         [this](SaveManager& store) { store.FreeBy(this); },
         {}},
    };
    for (const Case& fault : cases) {
        SCOPED_TRACE(fault.fault);
        // Starting without files is what lets the empty reads below prove that the failed pass
        // wrote nothing.
        fs::remove_all(DataFolder() / "save");
        Boot();
        int committing = 0;
        int saved = 0;
        Store().OnCommitting.Add(this, [&] { ++committing; });
        Store().OnSaved.Add(this, [&] { ++saved; });
        Owner().SetCount(2);
        Clumsy& clumsy = Get<Clumsy>();
        clumsy.fault = [&] { fault.fail(Store()); };
        clumsy.SetDirty(true);

        Store().Save();
        EXPECT_THAT(TakeErrors(), testing::ElementsAreArray(fault.errors));
        EXPECT_EQ(ReadSave("NutSave"), "");
        EXPECT_EQ(ReadSave("Metadata"), "");
        EXPECT_TRUE(Owner().Dirty());
        EXPECT_TRUE(clumsy.Dirty());
        EXPECT_EQ(committing + saved, 0);

        // SetCount is not called again, so only the dirty flags kept from the failed pass can
        // carry the change into this one.
        clumsy.fault = nullptr;
        if (fault.mend) fault.mend(Store());
        Store().Save();
        EXPECT_EQ(ReadSave("NutSave"), Nuts(2));
        EXPECT_NE(ReadSave("Metadata"), "");
        EXPECT_FALSE(Owner().Dirty() || clumsy.Dirty());
        EXPECT_EQ(committing + saved, 2);
        Restart();
    }
}

TEST_F(SaveManagerTest, ALastingFailureAsksNoOwnerInVainAndIsWarnedOfOncePerCause) {
    Boot();
    int drafts = 0;
    Clumsy& clumsy = Get<Clumsy>();
    // Counts how often the store asks Clumsy to save. Nought after three passes shows that a pass
    // stops at the leftover record before it turns to the owners.
    clumsy.fault = [&] { ++drafts; };
    const auto warnings = [this] {
        return std::ranges::count_if(
            Lines(), [](const std::string& line) { return line.find("kept every file") != std::string::npos; });
    };

    // The squirrel's record is left over from a write outside a pass, and fails again at the head of each pass.
    BreakSaveFolder();
    Owner().Save();
    clumsy.SetDirty(true);
    for (int pass = 0; pass < 3; ++pass) Store().Save();
    EXPECT_EQ(drafts, 0);
    EXPECT_TRUE(clumsy.Dirty());
    EXPECT_EQ(warnings(), 1);

    // Another cause is told of once more, and so is the first after a pass has gone through.
    clumsy.fault = [&] { throw std::runtime_error("dropped it"); };
    // Clears the way for the leftover record, so that the passes now get as far as Clumsy and fail
    // for another reason.
    fs::remove(DataFolder() / "save");
    for (int pass = 0; pass < 3; ++pass) Store().Save();
    EXPECT_EQ(warnings(), 2);
    clumsy.fault = [&] { ++drafts; };
    Store().Save();
    EXPECT_EQ(drafts, 1);
    EXPECT_FALSE(clumsy.Dirty());
    BreakSaveFolder();
    Owner().SetCount(4);
    for (int pass = 0; pass < 3; ++pass) Store().Save();
    // Three phases of three failing passes each add one warning, not three. The third phase
    // repeats the first cause and is told of again only because a pass succeeded in between.
    EXPECT_EQ(warnings(), 3);
    TakeErrors();
    fs::remove(DataFolder() / "save");
}

TEST_F(SaveManagerTest, APassNeitherMakesNorFreesAFileOnceItsDraftsExist) {
    std::set<ino_t> before;
    for (int count = 1; count <= 3; ++count) {
        // Each start reads the record again, and so writes the metadata with it.
        Boot();
        Owner().SetCount(count);
        // By the third start the earlier passes have left both the files and their drafts, so from
        // here on a save may only make them trade places.
        if (count == 3) before = FilesOnDisk();
        Store().Save();
        EXPECT_EQ(ReadSave("NutSave"), Nuts(count));
        Restart();
    }
    EXPECT_EQ(FilesOnDisk(), before);
}

TEST_F(SaveManagerTest, AKillAtAnyMomentLeavesTheOldFileOrTheNew) {
    Boot();
    const std::string bulk(20'000, 'n');
    // A note of 20,000 letters makes each write long enough for a kill to land inside it. The
    // direct Save then puts one whole file on disk before the first child starts.
    Owner().nuts->note = bulk;
    Owner().Save();
    Random random(7);
    std::set<int> seen;

    for (int round = 0; round < 200; ++round) {
        int started[2];
        ASSERT_EQ(pipe(started), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The child never leaves this loop and so cannot run on into the rest of the tests.
            // Starting at round * 1000 makes the first count of each round a new one.
            for (int count = round * 1000;; ++count) {
                Owner().SetCount(count);
                Store().Save();
                // Closing the pipe tells the parent that the first save of this round is done.
                if (count == round * 1000) close(started[1]);
            }
        }
        // The parent must give up its own writing end, or the read below would never see the end
        // of the pipe. A result of 0 is that end, as no byte is ever sent.
        close(started[1]);
        char nothing;
        EXPECT_EQ(read(started[0], &nothing, 1), 0);
        close(started[0]);
        std::this_thread::sleep_for(std::chrono::microseconds(random.Range(0, 3000)));
        kill(child, SIGKILL);
        // The file may be read only once the child is really gone, and waiting also keeps dead
        // children from piling up.
        waitpid(child, nullptr, 0);

        const std::string text = ReadSave("NutSave");
        NutSave stored;
        ASSERT_NO_THROW(Json::FromText(stored, text)) << "round " << round;
        // Rebuilding the whole text from the count that was read exposes a mixture of two saves,
        // even one that still parses.
        ASSERT_TRUE(text == Nuts(stored.count, bulk)) << "round " << round;
        seen.insert(stored.count);
    }
    // More than 100 different counts in 200 rounds show that the children's saves did reach the
    // disk, so the checks above did not just read one old file.
    EXPECT_GT(seen.size(), 100u);
}

}  // namespace
}  // namespace Fernhollow
