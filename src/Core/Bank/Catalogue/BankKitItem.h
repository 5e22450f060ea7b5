#pragma once

#include "Core/Bank/Catalogue/BankItem.h"

namespace Fernhollow {

/// One line in the list of what a kit holds.
class BankKitBase : public BaseModel {};

/// Something that the kit may hold.
class BankKitPobability final : public BankKitBase {
public:
    int probability = 0;
    Ref<Sprite> icon;
};

/// Something that the kit is sure to hold.
class BankKitReward final : public BankKitBase {
public:
    Ref<QuestElement> reward;
};

/// An item that shows its contents. They are only for show: the exchange decides what is given.
class BankKitItem final : public BankItem {
public:
    std::vector<Ref<BankKitBase>> kitItems;
};

}  // namespace Fernhollow
