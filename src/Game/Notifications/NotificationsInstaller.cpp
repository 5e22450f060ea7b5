/*
 * Binds the notification classes in the container and supplies the factories that turn a type and
 * an argument into a notification or a condition. Both factories are the same template, so they
 * build and fail alike.
 */
#include "Game/Notifications/NotificationsInstaller.h"

#include "Architecture/Logger/Log.h"
#include "Engine/Reflection/Describe.h"
#include "Game/Notifications/LocalNotificationManagerWrapper.h"
#include "Subsystem/LocalNotifications/Centers/NotificationCenterForAndroid.h"

namespace Fernhollow {

namespace {

/// Has the container build the classes that the settings name, a new object each time.
template <class Interface, class Product>
class InjectingFactory : public Interface {
public:
    explicit InjectingFactory(DiContainer& container) : _container(container) {}

    Ref<Product> Create(const Type& type, const std::string& argument) override {
        // A type that cannot be built costs a warning and gives nullptr instead of an exception,
        // so the caller has to expect null.
        try {
            const Ref<Product> product = Cast<Product>(_container->Instantiate(type));
            // The argument is set after construction because the container fills the constructor's
            // parameters itself.
            product->SetArgument(argument);
            return product;
        } catch (const std::exception& failure) {
            Log::Warning(failure.what());
            return nullptr;
        }
    }

private:
    // Weak, so that a factory does not keep alive the container it is bound in.
    Weak<DiContainer> _container;
};

using LocalNotificationFactory = InjectingFactory<ILocalNotificationFactory, LocalNotificationBase>;
using LocalNotificationConditionFactory =
    InjectingFactory<ILocalNotificationConditionFactory, LocalNotificationConditionBase>;

}  // namespace

void InstallNotifications(DiContainer& container) {
    container.BindFactory<LocalNotificationFactory>().As<ILocalNotificationFactory>();
    container.BindFactory<LocalNotificationConditionFactory>().As<ILocalNotificationConditionFactory>();
    // The wrapper's constructor asks for this factory.
    container.BindFactory<Factory<LocalNotificationManager>>();
    container.Bind<NotificationCenterForAndroid>().As<NotificationCenterBase>();
    container.Bind<LocalNotificationManagerWrapper>().AsSelf().AsInterfaces().Eager();
}

}  // namespace Fernhollow
