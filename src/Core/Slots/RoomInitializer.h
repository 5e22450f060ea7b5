#pragma once

#include "Architecture/Loader/ILoader.h"

namespace Fernhollow {

class SlotsManager;

/// Gives the start rooms to a player who has no room to look at.
class RoomInitializer final : public ILoader {
public:
    explicit RoomInitializer(SlotsManager& slotsManager) : _slotsManager(slotsManager) {}

    int Priority() const override { return 1; }
    void Load() override;

private:
    SlotsManager& _slotsManager;
};

}  // namespace Fernhollow
