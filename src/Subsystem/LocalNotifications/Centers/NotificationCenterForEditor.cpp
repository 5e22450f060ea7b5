/*
 * Writes each notification to the log as JSON and reports it as accepted, so the manager stores it
 * in its schedule as usual.
 */
#include "Subsystem/LocalNotifications/Centers/NotificationCenterForEditor.h"

#include "Engine/Reflection/Describe.h"
#include "Engine/Serialization/Json.h"
#include "Subsystem/LocalNotifications/LocalNotificationBase.h"

namespace Fernhollow {

bool NotificationCenterForEditor::ScheduleLocalNotification(const LocalNotificationBase& notification, int) {
    _logger.Debug("Schedule " + Json::ToText(notification));
    return true;
}

DESCRIBE(NotificationCenterForEditor) {}

}  // namespace Fernhollow
