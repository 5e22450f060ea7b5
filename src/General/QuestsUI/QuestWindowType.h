#pragma once

#include "Subsystem/UI/UIWindowType.h"

namespace Fernhollow {

/// The windows about quests in general.
struct QuestWindowType : UIWindowType {
    static inline const MultiEnum QuestsWindow{ENUM_NAME, "QuestsWindow"};
    static inline const MultiEnum QuestInfo{ENUM_NAME, "QuestInfo"};
    static inline const MultiEnum QuestCompletionWindow{ENUM_NAME, "QuestCompletionWindow"};
};

}  // namespace Fernhollow
