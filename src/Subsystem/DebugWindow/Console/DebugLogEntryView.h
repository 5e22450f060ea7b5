#pragma once

#include "Engine/Input/PointerHandlers.h"
#include "Engine/Scene/Component.h"
#include "Engine/Text/Label.h"
#include "Subsystem/DebugWindow/Console/LogHandler.h"

namespace Fernhollow {

/// One line of the console. A tap copies it.
class DebugLogEntryView final : public Component, public IPointerClickHandler {
public:
    void SetLogEntry(DebugLogEntry entry);
    void HandleClick() const;
    void OnPointerClick(const PointerEvent&) override { HandleClick(); }

    Weak<Label> Error;
    DebugLogEntry LogEntry;
};

}  // namespace Fernhollow
