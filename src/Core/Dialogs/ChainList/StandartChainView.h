#pragma once

#include "Core/Dialogs/ChainList/BaseChainView.h"
#include "Core/Dialogs/ChainList/DialogChainBadge.h"

namespace Fernhollow {

/// Shows a chain by its character's picture and name.
class StandartChainView final : public BaseChainView {
public:
    Weak<Image> Avatar;
    Weak<Label> Name;
    /// Keeps what the template gives it.
    Weak<Label> Text;
    Weak<DialogChainBadge> Badge;

    void Init(DialogChainData& chain) override;
};

}  // namespace Fernhollow
