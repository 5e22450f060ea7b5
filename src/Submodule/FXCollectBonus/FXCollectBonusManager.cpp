/*
 * Turns a list of rewards into flights of icons, and tells the caller once when the last of them
 * is over. CreateFX picks the path by the kind of reward, one of the two Spawn methods finds the
 * pool, the target and the pair of animation slots, and TryStart refuses what lacks a pool or an
 * end. StartAnimation then runs as a coroutine: it takes holders from the pool, bursts them around
 * the origin, flies them to the target and disposes of them. Flights run side by side and share
 * the pools, the settings and the container, so set the container before the first flight.
 */
#include "Submodule/FXCollectBonus/FXCollectBonusManager.h"

#include "Architecture/Events/EngineEventProvider.h"
#include "Architecture/Pooling/PoolsManager.h"
#include "Engine/Reflection/Describe.h"
#include "Engine/Render/Graphics/Image.h"
#include "Engine/Render/Graphics/SpriteRenderer.h"
#include "Engine/System/Maths/Random.h"
#include "Engine/Tween/Tweens.h"
#include "General/GameResources/ResourceQuestElement.h"
#include "General/Quests/IQuestIconHolder.h"
#include "General/Quests/Quest.h"
#include "Submodule/FXCollectBonus/FXCollectSettings.h"
#include "Subsystem/AssetsManager/AssetsManager.h"
#include "Subsystem/FX/FXHolder.h"
#include "Subsystem/FX/FXManager.h"
#include "Subsystem/FX/Stagger.h"
#include "Subsystem/UI/HUD/HUDElement.h"
#include "Subsystem/UI/HUD/HUDManager.h"

namespace Fernhollow {
namespace {

// A resource outside this list has no counter, so it flies only when the caller names an end, as
// FXMediator does for tools.
std::optional<HUDType> CounterOf(GameResourceType type) {
    switch (type) {
        case GameResourceType::Crystals: return HUDType::HardCurrency;
        case GameResourceType::Coins: return HUDType::SoftCurrency;
        case GameResourceType::Energy: return HUDType::Energy;
        case GameResourceType::Experience: return HUDType::Experience;
        case GameResourceType::MergeEnergy: return HUDType::MergeEnergy;
        default: return std::nullopt;
    }
}

// There is no check for a missing component, so pass only objects that came from a holder, such as
// those TakeHolders collects.
FXHolder& HolderOn(const SceneObject& object) {
    return *object.GetComponent<FXHolder>();
}

// The value means a size for an image and a scale for a sprite, the same two meanings that
// IconSize can return. A holder with neither gets an empty tween.
Tween TweenIconSize(const FXHolder& holder, Vec2 sizeOrScale, float duration) {
    if (holder.image) return TweenSizeDelta(holder.image->GetObject(), sizeOrScale, duration);
    return holder.sprite ? TweenScale(holder.sprite->GetObject(), sizeOrScale, duration) : Tween();
}

}  // namespace

FXCollectBonusManager::FXCollectBonusManager(HUDManager& hudManager, PoolsManager& poolsManager, FXManager& fxManager,
                                             AssetsManager& assetsManager, IQuestIconHolder& iconHolder)
    : _hudManager(hudManager),
      _fxManager(fxManager),
      _iconHolder(iconHolder),
      _settings(assetsManager.RequireModuleSettings<FXCollectSettings>()) {
    // Store each pool before asking for the next: PreparePool compares with _pool and
    // _resourcePools to see whether a pool has been set up already.
    _pool = PreparePool(poolsManager, _settings.FXCollectItemTemplate);
    for (const auto& [type, holderTemplate] : _settings.FXCollectResourceTemplate) {
        _resourcePools[type] = PreparePool(poolsManager, holderTemplate);
    }
}

// Sets the pool's size the first time this manager meets it. If Coins and Crystals share a
// template, the second call finds the pool in _resourcePools and skips Init. A null pool is
// returned as it is, and TryStart later refuses its flights.
FXCollectBonusManager::Pool* FXCollectBonusManager::PreparePool(PoolsManager& poolsManager,
                                                                FXHolder* holderTemplate) const {
    Pool* pool = poolsManager.GetOrCreatePool(holderTemplate);
    // Several kinds of reward can share a template, and so a pool.
    if (pool && pool != _pool && !Contains(_resourcePools.Values(), pool)) pool->Init(_settings.maxParticlesPerType);
    return pool;
}

void FXCollectBonusManager::SetDependency(SceneObject* container) {
    _container = container;
}

// A null quest counts as one without rewards. With two rewards of which one is refused, the count
// goes 1, 2 for the flight, 3 and back to 2 for the refused one, 1 at the closing land(), and 0
// when the flight ends, which calls the callback.
void FXCollectBonusManager::CreateFX(const Quest* exchange, SceneObject* spawnTransform, SceneObject* endTransform,
                                     Callback callback) {
    // This call counts as one more flight, so that the callback comes at its end when there is no other.
    const auto pending = std::make_shared<int>(1);
    const Callback land = [pending, callback = std::move(callback)] {
        if (--*pending == 0 && callback) callback();
    };
    for (const auto& element : exchange ? exchange->rewards : QuestElements()) {
        if (!element) continue;
        Sprite* icon = _iconHolder.GetIconByQuestElement(element);
        const auto* resource = element->As<ResourceQuestElement>();
        // Counted before the start: if a flight ended inside the call with the count still at 1,
        // it would reach zero and call the callback while other rewards were waiting.
        ++*pending;
        const bool flies =
            resource
                ? SpawnResourceCollectFX(spawnTransform, endTransform, resource->type, icon, element->amount, land)
                : SpawnItemCollectFX(spawnTransform, endTransform, icon, element->amount, element->GetType(), land);
        // A refused flight does not call land, so its count is taken back here. This cannot reach
        // zero, as the count held by this call is still there.
        if (!flies) --*pending;
    }
    land();
}

// The quest is a wrapper that lets a single reward take the same path. It need not outlive the
// call, because a flight carries its own icon and count.
void FXCollectBonusManager::CreateRewardFX(QuestElement& reward, SceneObject& spawnTransform) {
    const auto exchange = New<Quest>();
    exchange->rewards.emplace_back(reward);
    CreateFX(exchange, &spawnTransform);
}

bool FXCollectBonusManager::SpawnResourceCollectFX(SceneObject* spawnTrans, SceneObject* endTrans,
                                                   GameResourceType resourceType, Sprite* icon, int count,
                                                   Callback callback) {
    // An end given by the caller wins over the counter. With neither, endTrans stays null and
    // TryStart refuses the flight.
    if (const auto counter = CounterOf(resourceType); counter && !endTrans) endTrans = TargetOf(*counter);
    const Flight flight{_resourcePools.ValueOr(resourceType), icon, count, AnimationSlots::FXCollectBonusDrop,
                        AnimationSlots::FXCollectBonusFly};
    return TryStart(spawnTrans, endTrans, flight, std::move(callback));
}

bool FXCollectBonusManager::SpawnItemCollectFX(SceneObject* spawnTrans, SceneObject* endTrans, Sprite* icon, int count,
                                               const Type& elementType, Callback callback) {
    // The entry does two jobs: its presence permits the flight, and its value names the HUD
    // element, which is looked up only when there is no endTrans.
    const HUDType* receiver = _settings.ItemsTypeToHUDType.Find(elementType.Name());
    if (!receiver) return false;
    const Flight flight{_pool, icon, count, AnimationSlots::FXCollectItemDrop, AnimationSlots::FXCollectItemFly};
    return TryStart(spawnTrans, endTrans ? endTrans : TargetOf(*receiver), flight, std::move(callback));
}

SceneObject* FXCollectBonusManager::TargetOf(HUDType type) const {
    HUDElement* element = _hudManager.GetHUDElementOfType(type);
    return element ? &element->GetTarget() : nullptr;
}

/// The rectangle's own size, or the fallback's scale where there is no rectangle.
Vec2 FXCollectBonusManager::IconSize(const SceneObject& rectangle, const SceneObject& fallback) {
    // A size of (0, 0) means there is no rectangle: an 80 by 60 rectangle gives (80, 60), a plain
    // object gives the fallback's scale, such as (1, 1).
    return rectangle.Size() != Vec2(0) ? rectangle.Size() : fallback.Scale();
}

bool FXCollectBonusManager::TryStart(SceneObject* spawnTrans, SceneObject* finishTrans, const Flight& flight,
                                     Callback callback) {
    const auto exists = [](const SceneObject* object) { return object && !object->IsDestroyed(); };
    // These checks must come before the coroutine starts, since it reads both ends straight away.
    if (!flight.pool || !exists(spawnTrans) || !exists(finishTrans)) return false;
    return !EngineEventProvider::RoutineStart(StartAnimation(spawnTrans, finishTrans, flight, std::move(callback)))
                .IsFaulted();
}

// The flight is taken by value because the coroutine outlives the caller's local, and the ends are
// weak so that their destruction can be noticed.
Task<> FXCollectBonusManager::StartAnimation(Weak<SceneObject> spawnTrans, Weak<SceneObject> finishTrans, Flight flight,
                                             Callback callback) {
    // Either end may be destroyed on the way, so all that is needed of them is read now.
    const Vec2 origin = spawnTrans->Position();
    const Vec2 lastKnownEnd = finishTrans->Position();
    const Vec2 endSize = IconSize(*finishTrans, *spawnTrans);
    const Objects holders = TakeHolders(flight, origin, IconSize(*spawnTrans, *spawnTrans));

    co_await Burst(holders, flight.drop, origin);
    // The target may have moved during the burst, so its position is read again; if it is gone,
    // the icons finish at the place it had at the start.
    co_await Fly(holders, flight.fly, finishTrans ? finishTrans->Position() : lastKnownEnd, finishTrans, endSize);

    for (const auto& object : holders) {
        // An icon destroyed during the animation is skipped, and the callback still comes.
        if (!object) continue;
        HolderOn(*object).DisposeImmediate();
        object->SetActive(false);
    }
    if (callback) callback();
}

FXCollectBonusManager::Objects FXCollectBonusManager::TakeHolders(const Flight& flight, Vec2 position,
                                                                  Vec2 sizeOrScale) const {
    Objects holders;
    // The amount is capped: with a limit of 25, a reward of 500 shows 25 icons and a reward of 3
    // shows 3. Zero or less shows none, and the flight still ends with its callback.
    for (int i = 0; i < std::min(flight.count, _settings.maxParticlesPerType); ++i) {
        FXHolder& holder = *flight.pool->Lock();
        holder.pool = flight.pool;
        holder.SetImage(flight.icon, sizeOrScale);
        SceneObject& object = *holders.emplace_back(holder.GetObject());
        // A pooled holder may still carry the state of its last flight, so its placement is set
        // anew before it is shown.
        object.SetParent(_container, false);
        object.SetPosition(position);
        object.SetScale(1);
        object.SetRotation(0);
        object.SetActive(true);
    }
    return holders;
}

Sequence FXCollectBonusManager::Burst(const Objects& holders, AnimationSlots slot, Vec2 origin) const {
    return Stagger(_fxManager.ProfileBySlot(slot), holders, _settings.spawnDelay, [&] {
        // Normalising keeps just the direction, so the distance comes from the settings alone:
        // with radii 1 and 2 the point is between 1 and 2 units from the origin.
        const Vec2 direction = Normalized(Random::Cosmetic().InsideUnitCircle());
        return origin + direction * Random::Cosmetic().Range(_settings.spawnRadiusMin, _settings.spawnRadiusMax);
    });
}

Sequence FXCollectBonusManager::Fly(const Objects& holders, AnimationSlots slot, Vec2 end, SceneObject* target,
                                    Vec2 sizeOrScale) const {
    const AnimationProfile* profile = _fxManager.ProfileBySlot(slot);
    const Sequence sequence = Stagger(profile, holders, _settings.collectDelay, [end] { return end; }, target);
    for (size_t i = 0; profile && i < holders.size(); ++i) {
        if (!holders[i]) continue;
        // The size changes in step with the staggered flight: with a collectDelay of 0.1, the icon
        // at index 3 starts at 0.3 seconds. Destroyed icons keep their index, so the timing of the
        // others does not shift.
        sequence.Insert(static_cast<float>(i) * _settings.collectDelay,
                        TweenIconSize(HolderOn(*holders[i]), sizeOrScale, profile->time));
    }
    return sequence;
}

DESCRIBE(FXCollectBonusManager) {}

}  // namespace Fernhollow
