#pragma once

#include "Submodule/FXCollectBonus/FXCollectBonusManager.h"

namespace Fernhollow {

class FXMediator;
class QuestElement;

/// Shows one reward going where it is kept: a board item towards the inbox, anything else to its counter.
void FlyReward(FXCollectBonusManager& effects, const FXMediator& mediator, QuestElement& reward, SceneObject& from,
               FXCollectBonusManager::Callback onLanded = {});

}  // namespace Fernhollow
