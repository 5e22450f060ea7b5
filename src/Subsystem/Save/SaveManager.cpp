/*
 * Keeps one record per type in memory, reads it from its own file at the first Get, and writes
 * changes back in passes. Save opens a pass, in which the owners' calls to Set only add text to a
 * batch. The batch replaces the files at the end; after a failure the owners and the metadata are
 * marked dirty again for the next pass. Outside a pass, Set writes its file at once. Failed writes
 * are counted rather than thrown, and a file that loaded badly has to be backed up before it is
 * overwritten.
 */
#include "Subsystem/Save/SaveManager.h"

#include <algorithm>
#include <charconv>

#include <fmt/format.h>

#include "Architecture/Logger/Log.h"
#include "Engine/Object/Console.h"
#include "Engine/Object/Guarded.h"
#include "Engine/Reflection/Describe.h"
#include "Engine/Serialization/Json.h"
#include "Engine/System/Application.h"
#include "Engine/System/Files/Files.h"
#include "Subsystem/AssetsManager/AssetsManager.h"
#include "Subsystem/Save/SaveSettings.h"
#include "Subsystem/Save/Scrambling.h"

namespace Fernhollow {
namespace {

namespace fs = std::filesystem;

constexpr const char* MetadataName = "Metadata";
/// The copies of one file that are kept, so that a file damaged again and again cannot fill the disk.
constexpr size_t BackupsKept = 10;
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

std::string KeyOf(const SaveSettings& settings) {
    if (!settings.EncryptionEnabled || !settings.Salt.empty()) return Scrambling::ToBytes(settings.Salt);
    Log::Error("SaveManager EncryptionEnabled but password is not defined, using default");
    return Scrambling::ToBytes(settings.DEFAULT_SALT);
}

/// A pattern without a place for the number has it at the end.
std::string NumberedPattern(std::string pattern) {
    if (pattern.find("{0}") == std::string::npos) pattern += ".{0}";
    return pattern;
}

// The pattern "Old" with number 3 gives "Old.3", and "Old{0}x" gives "Old3x".
std::string BackupFolderName(const std::string& pattern, int number) {
    return fmt::format(fmt::runtime(NumberedPattern(pattern)), number);
}

/// The number in the name of a backup folder; none for any other name.
std::optional<int> BackupNumberOf(const std::string& anyPattern, std::string_view folder) {
    const std::string pattern = NumberedPattern(anyPattern);
    const std::string_view before = std::string_view(pattern).substr(0, pattern.find("{0}"));
    const std::string_view after = std::string_view(pattern).substr(before.size() + 3);
    // At least one character must be left for the number: with "Old.{0}", "Old.12" gives 12,
    // "Old." is refused here, and "Old.1a" is refused below because the parse stops early.
    if (folder.size() <= before.size() + after.size() || !folder.starts_with(before) || !folder.ends_with(after))
        return std::nullopt;
    const std::string_view digits = folder.substr(before.size(), folder.size() - before.size() - after.size());
    int number = 0;
    const auto [end, problem] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (problem != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return number;
}

/// Ends the pass however its writing ends, so that a throw cannot leave the store believing a pass still runs.
class PassScope {
public:
    PassScope(std::optional<FileBatch>& pass, const fs::path& folder) : _pass(pass) { _pass.emplace(folder); }
    ~PassScope() { _pass.reset(); }
    PassScope(const PassScope&) = delete;
    PassScope& operator=(const PassScope&) = delete;

private:
    std::optional<FileBatch>& _pass;
};

/// What the exception that is being handled says of itself.
std::string CurrentCause() {
    return WhatOf(std::current_exception()).value_or("an unknown exception");
}

// A missing file and an unreadable one both give nothing; BackUp tells them apart by asking
// whether the file exists.
std::optional<std::string> TryRead(const fs::path& file) {
    try {
        return Files::Read(file);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace

SaveManager::SaveManager(LazyList<ISaveEntity> entities, AssetsManager& assetsManager)
    : _entities(std::move(entities)),
      _settings(assetsManager.RequireModuleSettings<SaveSettings>()),
      _folder(GetDirectoryPath(_settings.SaveDirectoryName)),
      _key(KeyOf(_settings)),
      _errorsAtStart(Console::ErrorCount()) {
    // Has to run before the first file is read, which LoadMetadata does next.
    Guarded([this] { FileBatch::Recover(_folder); });
    LoadMetadata();
    Guarded([this] { fs::create_directories(_folder); });
}

// Later calls return the same object, which is why owners can change a record in place. A file
// that is missing or cannot be parsed still yields a usable record.
SaveObject& SaveManager::Get(const Type& type) {
    const std::string& name = type.Name();
    if (const auto* cached = SaveData.Data.Find(name)) return **cached;

    const Ref<SaveObject> record = dynamic_cast<SaveObject&>(*type.Create());
    const int version = record->CurrentVersion();
    if (const std::string text = LoadJsonFromFile(name); !text.empty()) {
        // A record without a noted version counts as current, so it raises no complaint about
        // migration.
        const int storedVersion = SaveData.Versions.ValueOr(name, version);
        if (storedVersion < version) Log::Error("Need migration from {0} to {1}", storedVersion, version);
        Parse(name, text, *record);
    }
    SaveData.Versions[name] = version;
    // The version just noted reaches the disk with the next pass.
    _metadataDirty = true;
    return *SaveData.Data.Add(name, record);
}

// Also true for a record that Get has created but that was never written. A failed look at the
// disk counts as no file.
bool SaveManager::Contains(const Type& type) const {
    std::error_code ignored;
    return SaveData.Data.Contains(type.Name()) || fs::exists(GetFilePath(type.Name()), ignored);
}

void SaveManager::Set(const SaveObject& record) {
    if (IsLocked()) return;
    const std::string& name = record.GetType().Name();
    std::string text;
    try {
        text = Json::ToText(record);
    } catch (...) {
        // Nothing reached the disk, and the pass must not be committed without this record.
        return Fail("SaveManager cant make json " + name + " error " + CurrentCause());
    }
    // Outside a pass nobody else would try again, so the text is kept for the next one. Within a
    // pass the failure fails the whole pass, and the owner stays dirty instead.
    if (!SaveJsonToFile(name, text) && !_pass) _unwritten[name] = std::move(text);
}

void SaveManager::Save() {
    // A Save called from within a pass, by an owner or a listener, does nothing.
    if (IsLocked() || _pass) return;
    bool isCommitted = false;
    {
        // The scope closes before OnSaved is raised, so a listener may start a new pass.
        const PassScope scope(_pass, _folder);
        isCommitted = WritePass();
    }
    if (!isCommitted) return;
    // Forgotten after a success, so that the same cause is warned of again if it returns.
    _causes.clear();
    _warnedCauses = 0;
    OnSaved.RaiseGuarded();
}

bool SaveManager::WritePass() {
    // The counter is never set back here, so a pass is judged by the difference: 3 before and 4
    // now means that one write has failed.
    const int failedBefore = _failedWrites;
    const auto isWhole = [&] { return _failedWrites == failedBefore && !IsLocked(); };
    // Written first, so that an owner's newer text of the same record takes their place in the pass.
    OrderedMap<std::string, std::string> unwritten = std::exchange(_unwritten, {});
    // Runs over the list taken out above, because SaveJsonToFile removes names from the member.
    for (const auto& [name, text] : unwritten) SaveJsonToFile(name, text);
    // A pass that has already failed would throw the owners' drafts away.
    const std::vector<ISaveEntity*> saved = isWhole() ? SaveOwners() : std::vector<ISaveEntity*>{};
    // Follows the owners, since a record that one of them first gets while saving adds its version
    // to the metadata.
    const bool wroteMetadata = _metadataDirty && isWhole() && SaveMetadata();

    // Listeners run while the batch is still open and can add to it or fail it, so the pass is
    // checked again before Commit.
    if (isWhole()) OnCommitting.RaiseGuarded();
    if (isWhole() && Commit()) return true;

    // A pass that is partly on the disk can pay for goods that are never given, or give them twice.
    for (ISaveEntity* owner : saved) owner->SetDirty(true);
    // SaveMetadata lowered the flag when its text entered the batch, but the batch came to
    // nothing.
    _metadataDirty |= wroteMetadata;
    _unwritten = std::move(unwritten);
    if (!IsLocked()) WarnOfNewCauses();
    return false;
}

bool SaveManager::Commit() {
    try {
        _pass->Commit();
        return true;
    } catch (...) {
        Fail("SaveManager could not replace the files of the save: " + CurrentCause());
        return false;
    }
}

void SaveManager::WarnOfNewCauses() {
    // A disk that stays full fails every pass; once is enough to say so, until the cause changes.
    if (_causes.size() == _warnedCauses) return;
    _warnedCauses = _causes.size();
    Log::Warning("SaveManager kept every file as it was, and tries the whole save again later");
}

// Returns the owners whose flag was cleared, so that WritePass can raise it again if the pass
// fails later. The owner that fails is not among them, as its flag was never cleared.
std::vector<ISaveEntity*> SaveManager::SaveOwners() {
    std::vector<ISaveEntity*> saved;
    for (ISaveEntity* owner : *_entities) {
        if (!owner->SaveAllowed() || !owner->Dirty()) continue;
        // Set does not throw when a write fails, so the counter has to be compared around each
        // owner.
        const int failedBefore = _failedWrites;
        try {
            owner->Save();
        } catch (...) {
            Fail("SaveManager " + owner->GetType().Name() + " Save error " + CurrentCause());
        }
        // The rest of the pass would be thrown away.
        if (_failedWrites != failedBefore || IsLocked()) break;
        owner->SetDirty(false);
        saved.push_back(owner);
    }
    return saved;
}

void SaveManager::LoadMetadata() {
    const std::string text = LoadJsonFromFile(MetadataName);
    // Versions that were read only in part are dropped. This runs in the constructor, before Get
    // has put any record into Data.
    if (!text.empty() && !Parse(MetadataName, text, Instance::Of(SaveData))) SaveData = {};
}

bool SaveManager::SaveMetadata() {
    SaveData.ApplicationVersion = Application::Version();
    _metadataDirty = !SaveJsonToFile(MetadataName, Json::ToText(SaveData));
    return !_metadataDirty;
}

bool SaveManager::Parse(const std::string& name, const std::string& text, const Instance& record) {
    const bool isWhole = ReadRecord(record, text, [&](const std::string& problem) {
        Log::Error("SaveManager cant parse json " + name + " error " + problem);
    });
    if (!isWhole) SetAside(name);
    return isWhole;
}

// Parts that were skipped and an exception both make the result false, so a record that was read
// only in part is also set aside by Parse.
bool SaveManager::ReadRecord(const Instance& record, std::string_view text, const ProblemHandler& onProblem) {
    bool isWhole = true;
    const auto report = [&](const std::string& problem) {
        onProblem(problem);
        isWhole = false;
    };
    Json::ReadOptions options;
    options.onSkipped = report;
    options.unknownTypeProblem = [](const std::string& typeName) {
        return "The given vehicle type " + typeName + " is not supported!";
    };
    try {
        Json::Populate(record, text, options);
    } catch (const std::exception& error) {
        report(error.what());
    }
    return isWhole;
}

std::string SaveManager::LoadJsonFromFile(const std::string& name) {
    std::string text;
    try {
        if (fs::exists(GetFilePath(name))) {
            text = Files::Read(GetFilePath(name));
            // Every write replaces a file whole, so an empty one can only be damage: it is reported and kept.
            if (text.empty()) throw std::runtime_error("the file is empty");
        }
        // The mark would stand before the first character that the JSON check looks at.
        if (text.starts_with(ByteOrderMark)) text.erase(0, ByteOrderMark.size());
        // The text itself decides, not the setting, so saves stay readable after encryption is
        // switched on or off.
        if (!Scrambling::StringIsJson(text)) return Scrambling::DecodeWithBase64(text, _key);
        if (_settings.EncryptionEnabled) Log::Error("SaveManager Encryption enabled but " + name + " is not encrypted");
    } catch (const std::exception& error) {
        Log::Error("SaveManager LoadJsonFromFile " + name + " error " + error.what());
        // A text that could not be unscrambled may still parse, and is set aside if it does not.
        if (text.empty()) SetAside(name);
    }
    return text;
}

bool SaveManager::SaveJsonToFile(const std::string& name, const std::string& text) {
    // The new text replaces an older one that still waits, which would otherwise overwrite it in
    // the next pass.
    _unwritten.Remove(name);
    try {
        // A backup that throws ends in the handler below, so the damaged file is not overwritten
        // before a copy exists.
        if (_awaitingBackup.Contains(name)) BackUp(name);
        const std::string stored = _settings.EncryptionEnabled ? Scrambling::EncodeWithBase64(text, _key) : text;
        _pass ? _pass->Add(name + _settings.SaveFileExt, stored) : Files::WriteAtomically(GetFilePath(name), stored);
        return true;
    } catch (const std::exception& error) {
        Fail("SaveManager SaveJsonToFile " + name + " error " + error.what());
        return false;
    }
}

// Raises the count that WritePass and SaveOwners compare; without that a failed pass would be
// committed.
void SaveManager::Fail(const std::string& message) {
    Log::Error(message);
    ++_failedWrites;
    _causes.Add(message);
}

// Any error logged since the store was built counts, whatever its source. Only records that Get
// has already handed out are covered, so this belongs after loading.
void SaveManager::BackUpIfLoadingComplained() {
    if (Console::ErrorCount() == _errorsAtStart) return;
    SetAside(MetadataName);
    for (const auto& [name, record] : SaveData.Data) SetAside(name);
}

void SaveManager::SetAside(const std::string& name) {
    // Noted before the attempt, so if the copy fails now, SaveJsonToFile tries again before it
    // writes.
    _awaitingBackup.Add(name);
    Guarded([&] { BackUp(name); });
}

void SaveManager::BackUp(const std::string& name) {
    const fs::path file = GetFilePath(name);
    const std::optional<std::string> bytes = TryRead(file);
    const auto copyNumbered = [&](int number) {
        return GetDirectoryPath(BackupFolderName(_settings.BackupDirectoryNameTemplate, number)) / file.filename();
    };
    std::vector<int> numbers = BackupNumbersOf(file.filename());
    // A file that stays damaged from start to start is kept only once.
    const auto isKept = [&](int number) { return TryRead(copyNumbered(number)) == bytes; };
    // Without the check on bytes, an unreadable file would equal an unreadable copy and pass for
    // kept.
    if (bytes && std::ranges::any_of(numbers, isKept)) return (void)_awaitingBackup.Remove(name);

    // Numbers run separately for each file, so two files can share a folder. With copies in 2 and
    // 5, the next goes to 6.
    const int number = numbers.empty() ? 1 : numbers.back() + 1;
    const fs::path copy = copyNumbered(number);
    if (bytes) {
        Files::WriteAtomically(copy, *bytes);
    } else if (fs::exists(file)) {
        // What cannot be read can still be given a second name.
        fs::create_directories(copy.parent_path());
        fs::create_hard_link(file, copy);
    }
    // Not reached when copying threw, so the name then stays on the list.
    _awaitingBackup.Remove(name);
    numbers.push_back(number);
    // With numbers 1 to 11 only 1 is removed. Written as a sum because an unsigned subtraction
    // would wrap below ten copies.
    for (size_t i = 0; i + BackupsKept < numbers.size(); ++i) RemoveBackup(copyNumbered(numbers[i]));
}

std::vector<int> SaveManager::BackupNumbersOf(const fs::path& fileName) const {
    std::vector<int> numbers;
    std::error_code noFolder;
    for (const fs::directory_entry& entry : fs::directory_iterator(GetDirectoryPath(""), noFolder)) {
        const auto number = BackupNumberOf(_settings.BackupDirectoryNameTemplate, entry.path().filename().string());
        // Folders that hold only other files' copies do not count.
        if (number && fs::exists(entry.path() / fileName)) numbers.push_back(*number);
    }
    // Directory order is unspecified, while BackUp takes the last number as the highest and
    // removes from the front.
    std::ranges::sort(numbers);
    return numbers;
}

void SaveManager::RemoveBackup(const fs::path& copy) {
    // Guarded, so that a copy that cannot be removed does not fail the save that asked for the
    // backup.
    Guarded([&] {
        fs::remove(copy);
        Log::Info("SaveManager removed the old backup {0}", copy.string());
        // The folder may still hold copies of other files.
        if (fs::is_empty(copy.parent_path())) fs::remove(copy.parent_path());
    });
}

fs::path SaveManager::GetFilePath(const std::string& name) const {
    return _folder / (name + _settings.SaveFileExt);
}

fs::path SaveManager::GetDirectoryPath(const std::string& name) {
    return Application::Current().DataFolder / name;
}

// Records already in memory stay, and Get goes on returning them.
void SaveManager::DeleteSave() const {
    fs::remove_all(_folder);
}

void SaveManager::DeleteSaveInEditor() {
    const auto* settings = AssetsManager::GetModuleSettingsInEditor<SaveSettings>();
    if (settings) fs::remove_all(GetDirectoryPath(settings->SaveDirectoryName));
}

DESCRIBE(SaveManager) {}

}  // namespace Fernhollow
