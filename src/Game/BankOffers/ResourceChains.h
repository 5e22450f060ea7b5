#pragma once

#include "Engine/Object/Object.h"
#include "General/GameResources/GameResourceType.h"

namespace Fernhollow {

class MergeChainModel;

/// The chain whose items are collected as the resource: the last of several, or null.
MergeChainModel* FindResourceChain(GameResourceType type);

}  // namespace Fernhollow
