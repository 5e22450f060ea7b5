#pragma once

#include "Subsystem/LocalNotifications/NotificationHost.h"
#include "Subsystem/LocalNotifications/NotificationsParams.h"

namespace Fernhollow {

/// Something that must hold for a notification to be scheduled.
class LocalNotificationConditionBase : public virtual Object {
public:
    virtual void SetArgument(const std::string& text) { argument = text; }
    virtual bool CheckCondition() const = 0;

protected:
    std::string argument;
};

/// One loaded notification: its definition, its conditions, and the rule for when it fires. Times are local.
class LocalNotificationBase : public virtual Object {
public:
    using Conditions = std::vector<Ref<LocalNotificationConditionBase>>;

    /// The definition must outlive the notification.
    void Initialize(const NotificationParams& params, ILocalization& texts, Conditions required);

    int ID() const { return notificationParams->ID; }
    const std::string& AndroidSmallIcon() const { return notificationParams->AndroidSmallIcon; }
    std::string AndroidLargeIcon() const;
    const std::string& Location() const { return notificationParams->Location; }
    const std::string& AndroidChannelID() const { return notificationParams->AndroidChannelID; }

    /// Works the time out afresh. True when the notification is enabled, its conditions hold and that time is to come.
    bool IsValid();
    std::optional<DateTime> FireDateTime() const;
    void SetFireDateTime(std::optional<DateTime> time) { fireDateTime = time; }

    /// By fire time; 0 when either has none.
    virtual int CompareTo(const LocalNotificationBase& other) const;
    virtual std::string Title() const { return localization->GetLocalizedText(notificationParams->KeyTitle); }
    virtual std::string SubTitle() const { return localization->GetLocalizedText(notificationParams->KeySubTitle); }
    virtual std::string Text() const;
    virtual void SetArgument(const std::string& text) { argument = text; }
    /// The time before the definition's offset; nothing when there is no reason to notify.
    virtual std::optional<DateTime> CalculateTime() const = 0;

    /// Comes back when the player opens the game from the notification.
    std::string Data;

protected:
    const NotificationParams* notificationParams = nullptr;
    std::string argument;

private:
    Weak<ILocalization> localization;
    mutable std::optional<DateTime> fireDateTime;
    Conditions conditions;
};

}  // namespace Fernhollow
