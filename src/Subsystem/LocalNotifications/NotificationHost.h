#pragma once

#include "Engine/Reflection/Type.h"
#include "Engine/System/Time/DateTime.h"

namespace Fernhollow {

class LocalNotificationBase;
class LocalNotificationConditionBase;

/// This and the interfaces below are all that the notifications know of the game that hosts them.
class ILog : public virtual Object {
public:
    virtual void Warning(const std::string& text) = 0;
    virtual void Debug(const std::string& text) = 0;
    virtual void Error(const std::string& text) = 0;
};

class ILocalization : public virtual Object {
public:
    virtual std::string GetLocalizedText(const std::string& key) = 0;
};

/// Times are local. The index is the number of notifications that were delivered before this one.
class IAnaliticSender : public virtual Object {
public:
    virtual void SendOpenFromNotificationEvent(int id, DateTime openDateTime, int index,
                                               const std::string& location) = 0;
    virtual void SendDeliveredNotificationEvent(int id, DateTime deliveredDateTime, int index) = 0;
};

class IDataSaverAndLoader : public virtual Object {
public:
    virtual std::string GetValue(const std::string& key, const std::string& defaultValue) = 0;
    virtual void SetValue(const std::string& key, const std::string& value) = 0;
    /// Writes the values now, since a game in the background may be killed without another word.
    virtual void Flush() = 0;
};

/// These two make a new object that has been given its argument, or null when they cannot.
class ILocalNotificationFactory : public virtual Object {
public:
    virtual Ref<LocalNotificationBase> Create(const Type& type, const std::string& argument) = 0;
};

class ILocalNotificationConditionFactory : public virtual Object {
public:
    virtual Ref<LocalNotificationConditionBase> Create(const Type& type, const std::string& argument) = 0;
};

}  // namespace Fernhollow
