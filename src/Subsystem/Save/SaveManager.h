#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "Engine/Object/Event.h"
#include "Engine/Object/IDisposable.h"
#include "Engine/Object/OrderedSet.h"
#include "Engine/Reflection/Member.h"
#include "Engine/Reflection/Resolver.h"
#include "Engine/System/Files/FileBatch.h"
#include "Subsystem/Save/ISaveEntity.h"
#include "Subsystem/Save/SaveData.h"

namespace Fernhollow {

class AssetsManager;
class SaveSettings;

/// The store of the player's progress: one record of each class, each in a JSON file of its own.
///
/// Nothing is lost on the way. The files of a pass are replaced together or not at all, a failed write is tried again
/// by the next pass, and a file that cannot be read in full is copied to a backup folder before anything can overwrite
/// it. Only the newest ten copies of a file are kept.
class SaveManager final : public IDisposable {
public:
    SaveManager(LazyList<ISaveEntity> entities, AssetsManager& assetsManager);

    /// The one record of the class, read from its file on the first call.
    template <class T>
    T& Get() {
        return dynamic_cast<T&>(Get(TypeOf<T>()));
    }
    /// Whether the record has been read or has a file. Ask before `Get` to tell a first run.
    template <class T>
    bool Contains() const {
        return Contains(TypeOf<T>());
    }
    /// Writes the record now. Under a lock the call is dropped.
    void Set(const SaveObject& record);

    /// Has every dirty owner save, then writes the metadata, all in one pass that reaches the disk whole or not at all.
    /// When anything fails, no file changes and the owners stay dirty for the next pass. Does nothing under a lock.
    void Save();
    void Dispose() override { Save(); }

    /// Nothing is written while anyone holds a lock. Holders are told apart by identity, and not counted.
    void LockBy(const Object* holder) { _lockedBy.Add(holder); }
    void FreeBy(const Object* holder) { _lockedBy.Remove(holder); }
    const OrderedSet<const Object*>& LockedBy() const { return _lockedBy; }
    bool IsLocked() const { return !_lockedBy.empty(); }

    /// The unscrambled text of a file; empty when there is none. Failures are logged.
    std::string LoadJsonFromFile(const std::string& name);
    /// Writes even under a lock. False, with an error logged, when it fails.
    bool SaveJsonToFile(const std::string& name, const std::string& text);

    /// Owners log what they have to leave out, such as an unknown item, and the next save would erase it for good.
    /// So after any error since the store was made, this backs up the metadata and every record that has been read.
    void BackUpIfLoadingComplained();

    using ProblemHandler = std::function<void(const std::string& problem)>;
    /// Fills a record, or the metadata, from its text as the store reads a file: an entry that cannot be read is told
    /// of and left out, and what was read before a fault stays. False when anything was told of.
    static bool ReadRecord(const Instance& record, std::string_view text, const ProblemHandler& onProblem);

    std::filesystem::path GetFilePath(const std::string& name) const;
    static std::filesystem::path GetDirectoryPath(const std::string& name);

    /// Deletes the save folder. The records in memory stay, so take a lock first to keep them from being written.
    void DeleteSave() const;
    static void DeleteSaveInEditor();

    Fernhollow::SaveData SaveData;
    /// When every owner has saved without a failure. A record set now reaches the disk with theirs or not at all.
    Event<> OnCommitting;
    /// After a `Save` in which every write succeeded.
    Event<> OnSaved;

private:
    SaveObject& Get(const Type& type);
    bool Contains(const Type& type) const;
    bool Parse(const std::string& name, const std::string& text, const Instance& record);
    void LoadMetadata();
    /// Puts every change in the pass and commits it. False, with every change kept for the next pass, when anything
    /// failed or a lock was taken on the way.
    bool WritePass();
    /// The dirty owners that saved, in order, up to the first that failed.
    std::vector<ISaveEntity*> SaveOwners();
    /// True when the metadata went into the pass or was written.
    bool SaveMetadata();
    /// Replaces the files together. False, with the cause logged, when it cannot.
    bool Commit();
    /// Logs a failure and counts it against the pass.
    void Fail(const std::string& message);
    /// Warns that a pass was dropped, when a cause has come up that no warning has told of since the last success.
    void WarnOfNewCauses();
    void SetAside(const std::string& name);
    void BackUp(const std::string& name);
    /// The backup folders that hold a copy of the file, oldest first.
    std::vector<int> BackupNumbersOf(const std::filesystem::path& fileName) const;
    void RemoveBackup(const std::filesystem::path& copy);

    LazyList<ISaveEntity> _entities;
    const SaveSettings& _settings;
    /// The save folder, made once: every autosave needs it, and most have nothing to write.
    const std::filesystem::path _folder;
    std::string _key;
    int _errorsAtStart;
    OrderedSet<const Object*> _lockedBy;
    bool _metadataDirty = false;
    int _failedWrites = 0;
    /// The failures since the last pass that was committed, and how many of them a warning has told of.
    OrderedSet<std::string> _causes;
    size_t _warnedCauses = 0;
    /// The files of the pass that is running.
    std::optional<FileBatch> _pass;
    /// The texts that could not be written outside a pass, where no dirty flag remembers them.
    OrderedMap<std::string, std::string> _unwritten;
    /// The damaged files that could not be copied yet, and so must not be replaced.
    OrderedSet<std::string> _awaitingBackup;
};

}  // namespace Fernhollow
