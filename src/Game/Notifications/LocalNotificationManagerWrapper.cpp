/*
 * Connects the notification manager to the game's settings, save store, texts, log and analytics.
 * `Initialize` creates the manager and hands it its configuration, and `Load` fetches the saved
 * values and then starts it. From then on the values are read and changed in memory, and `Save`
 * passes them to the store.
 */
#include "Game/Notifications/LocalNotificationManagerWrapper.h"

#include "Architecture/Logger/Log.h"
#include "Engine/Reflection/Describe.h"
#include "Subsystem/Analytics/AnalyticManager.h"
#include "Subsystem/AssetsManager/AssetsManager.h"
#include "Subsystem/LocalNotifications/Centers/NotificationCenterBase.h"
#include "Subsystem/Localize/Localizer.h"
#include "Subsystem/Save/SaveManager.h"

namespace Fernhollow {

namespace {

/// Reports count the local wall clock from 1970 as if it were UTC.
std::string SecondsSince1970(DateTime time) {
    // For example, 02:00 on 2 January 1970 by the local clock gives 93600, whatever the time zone.
    return fmt::format("{}", (time - DateTime::FromDate(1970, 1, 1)).TotalSeconds());
}

}  // namespace

void LocalNotificationManagerWrapper::Initialize() {
    _localNotificationManager = _factory.Create();
    _localNotificationManager->LoadConfig(
        _assetManager.RequireModuleSettings<LocalNotificationsSettings>().NotificationsParams);
}

void LocalNotificationManagerWrapper::Load() {
    // Must precede the manager's start: `GetValue` and `SetValue` go through this record, and the
    // manager may call them as soon as it runs.
    _saveData = _saveManager.Get<LocalNotificationsSaveData>();
    _localNotificationManager->Initialize();
}

void LocalNotificationManagerWrapper::Save() {
    _saveManager.Set(*_saveData);
}

void LocalNotificationManagerWrapper::Dispose() {
    // The record doubles as a sign that `Load` has run. Without it the manager was created but
    // never started, so there is nothing to shut down.
    if (_saveData) _localNotificationManager->Dispose();
}

void LocalNotificationManagerWrapper::Warning(const std::string& text) {
    Log::Warning(text);
}

void LocalNotificationManagerWrapper::Debug(const std::string& text) {
    // Debug text is logged at the info level.
    Log::Info(text);
}

void LocalNotificationManagerWrapper::Error(const std::string& text) {
    Log::Error(text);
}

std::string LocalNotificationManagerWrapper::GetLocalizedText(const std::string& key) {
    return Localizer::Localize(key);
}

std::string LocalNotificationManagerWrapper::GetValue(const std::string& key, const std::string& defaultValue) {
    // The default is only returned, not stored.
    return _saveData->Values.ValueOr(key, defaultValue);
}

void LocalNotificationManagerWrapper::SetValue(const std::string& key, const std::string& value) {
    // Changes only the record in memory; the dirty mark tells that a `Save` is due.
    _saveData->Values[key] = value;
    SetDirty(true);
}

void LocalNotificationManagerWrapper::SendOpenFromNotificationEvent(int id, DateTime openDateTime, int index,
                                                                    const std::string& location) {
    AnalyticManager::Event("OpenNotification", {{"ID", std::to_string(id)},
                                                {"open_time", SecondsSince1970(openDateTime)},
                                                {"count", std::to_string(index)},
                                                {"Location", location}});
}

void LocalNotificationManagerWrapper::SendDeliveredNotificationEvent(int id, DateTime deliveredDateTime, int index) {
    // The moment is called `time` here but `open_time` in the event above, so a report that joins
    // the two has to read both names.
    AnalyticManager::Event(
        "DeliveredNotification",
        {{"ID", std::to_string(id)}, {"time", SecondsSince1970(deliveredDateTime)}, {"count", std::to_string(index)}});
}

// The name is given in full and differs from the C++ namespace. Save files are looked up by a
// type's name, so changing this text would cut the game off from values already saved.
DESCRIBE(LocalNotificationsSaveData, "Fernhollow.Subsystem.LocalNotifications.LocalNotificationsSaveData") {
    type.Field("Values", &LocalNotificationsSaveData::Values);
}

DESCRIBE(LocalNotificationsSettings, "Fernhollow.Game.Notifications.LocalNotificationsSettings") {
    type.Field("NotificationsParams", &LocalNotificationsSettings::NotificationsParams);
}

DESCRIBE(LocalNotificationManagerWrapper) {}

}  // namespace Fernhollow
