/*
 * Numbers the sounds in blocks of a hundred by area, with explicit values and gaps, so a slot can
 * join its block without shifting the others.
 */
#pragma once

#include "Engine/Object/Object.h"

namespace Fernhollow {

/// Names a sound by its occasion; `SoundSettings` says which clips it has.
enum class SoundSlot {
    // `TryPlayOne` plays nothing for it, even if a profile is listed under it, and a new profile
    // starts with it.
    None = 0,

    MusicMainMenu = 101,
    MusicGameMerge = 102,
    MusicGameExpedition = 103,

    UIFail = 201,
    UIButtonClick = 202,
    UIWindowOpen = 203,
    UIWindowClose = 204,
    UIDialogueLettering = 205,

    MergeTap = 301,
    MergeMerge = 302,
    MergeSpawn = 303,
    MergeDrop = 304,
    MergeCollectCoins = 310,
    MergeCollectCrystals = 311,
    MergeCollectEnergy = 312,
    MergeCollectExperience = 313,

    LocationPlayerStep = 401,
    LocationMobRemove = 402,
    LocationObjectRemove = 403,
    LocationQuestComplete = 410,
    LocationQuestMobComplete = 411,

    PetEvolution = 501,
};

}  // namespace Fernhollow
