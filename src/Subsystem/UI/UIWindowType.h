#pragma once

#include "Architecture/Patterns/MultiEnum.h"

namespace Fernhollow {

/// The family of window IDs. A feature adds its own by deriving from it.
struct UIWindowType : IMultiEnumObject {
    static constexpr std::string_view ENUM_NAME = "UIWindowType";
    static inline const MultiEnum None{ENUM_NAME, "None"};
    static inline const MultiEnum Info{ENUM_NAME, "Info"};
    static inline const MultiEnum Warning{ENUM_NAME, "Warning"};
};

/// Declared here because the rewards and the map open these without knowing the dialogs.
struct DialogWindowType : UIWindowType {
    static inline const MultiEnum MessengerWindow{ENUM_NAME, "MessengerWindow"};
    static inline const MultiEnum DialogRewardWindow{ENUM_NAME, "DialogRewardWindow"};
    static inline const MultiEnum DialogWindow{ENUM_NAME, "DialogWindow"};
};

}  // namespace Fernhollow
