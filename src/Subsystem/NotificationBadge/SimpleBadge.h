#pragma once

#include "Subsystem/NotificationBadge/BaseNotificationBadge.h"

namespace Fernhollow {

/// A badge without words that its owner switches on and off.
class SimpleBadge final : public BaseNotificationBadge {
public:
    void Show();
    void Hide();
    std::string Value() const override { return showed ? " " : ""; }

    bool showed = false;

private:
    void Subscribe() override {}
    void UnSubscribe() override {}
};

}  // namespace Fernhollow
