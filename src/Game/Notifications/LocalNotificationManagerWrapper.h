/*
 * Joins the local notification manager to the rest of the game: one object takes the parts of log,
 * text source, value store, event sender and save entity, as well as being loaded and disposed by
 * the game. Flush and the save system meet in the same Save, so both take one route. The manager
 * is not passed in; the constructor gets a factory for it and leaves both Refs empty.
 */
#pragma once

#include "Architecture/Loader/ILoader.h"
#include "Engine/Injection/Factory.h"
#include "Engine/Object/OrderedMap.h"
#include "Subsystem/AssetsManager/ModuleSettings.h"
#include "Subsystem/LocalNotifications/LocalNotificationManager.h"
#include "Subsystem/Save/ISaveEntity.h"
#include "Subsystem/Save/SaveObject.h"

namespace Fernhollow {

class AssetsManager;
class SaveManager;

class LocalNotificationsSaveData final : public SaveObject {
public:
    // Pairs of plain text, the same shape that GetValue and SetValue deal in.
    OrderedMap<std::string, std::string> Values;
};

class LocalNotificationsSettings final : public ModuleSettings {
public:
    // The type is written with its namespace because the member has the same name and would
    // otherwise hide it inside the class.
    Fernhollow::NotificationsParams NotificationsParams;
};

/// Runs the local notifications in this game, with its log, texts, saves and analytics.
class LocalNotificationManagerWrapper final : public IInitializable,
                                              public IDisposable,
                                              public ILog,
                                              public ILocalization,
                                              public IAnaliticSender,
                                              public IDataSaverAndLoader,
                                              public ISaveEntity,
                                              public ILoader {
public:
    LocalNotificationManagerWrapper(Factory<LocalNotificationManager>& factory, AssetsManager& assetManager,
                                    SaveManager& saveManager)
        : _factory(factory), _assetManager(assetManager), _saveManager(saveManager) {}

    void Initialize() override;
    /// After everything that a notification reads.
    int Priority() const override { return 2; }
    void Load() override;
    void Save() override;
    /// Schedules, unless the game never loaded.
    void Dispose() override;

    void Warning(const std::string& text) override;
    void Debug(const std::string& text) override;
    void Error(const std::string& text) override;
    std::string GetLocalizedText(const std::string& key) override;
    std::string GetValue(const std::string& key, const std::string& defaultValue) override;
    void SetValue(const std::string& key, const std::string& value) override;
    void Flush() override { Save(); }
    void SendOpenFromNotificationEvent(int id, DateTime openDateTime, int index, const std::string& location) override;
    void SendDeliveredNotificationEvent(int id, DateTime deliveredDateTime, int index) override;

private:
    // These three are borrowed, not owned, so they must outlive the wrapper, its Dispose included.
    Factory<LocalNotificationManager>& _factory;
    AssetsManager& _assetManager;
    SaveManager& _saveManager;
    // Empty after construction, as is the save data; code that can run early must allow for that.
    Ref<LocalNotificationManager> _localNotificationManager;
    Ref<LocalNotificationsSaveData> _saveData;
};

}  // namespace Fernhollow
