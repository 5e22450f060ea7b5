/*
 * Carries gestures from the touch zones to the interaction model, and the model's state back to
 * particle effects. The zones' events end in RunInteraction. The model answers through OnChange,
 * which refreshes the zone settings and the effects, and through OnRewardReceived, which starts
 * the reward effects. SetModel moves both subscriptions from one model to the next, while the
 * zones stay subscribed across models.
 */
#include "Submodule/PetViews/Pet/PetInteractionView.h"

#include "Core/Pets/Interaction/PetInteractionZone.h"
#include "Engine/Reflection/Describe.h"
#include "Engine/Render/Effects/ParticleSystem.h"
#include "Engine/Scene/SceneObject.h"
#include "General/Quests/Quest.h"
#include "Submodule/FXCollectBonus/FXCollectBonusManager.h"

namespace Fernhollow {

namespace {

// Switches the effect's whole object on or off, and skips an effect that was not set.
void SetShown(ParticleSystem* effect, bool shown) {
    if (effect) effect->GetObject().SetActive(shown);
}

}  // namespace

void PetInteractionView::Construct(FXCollectBonusManager& fxManager) {
    _fxManager = fxManager;
}

void PetInteractionView::WhenWoken() {
    // Rewards start from the first zone in the list. Without zones the origin stays null and
    // OnRewardReceived creates nothing.
    if (!_touchZones.empty()) _collectVfxOrigin = _touchZones.front()->GetObject();
    for (PetInteractionZone* zone : _touchZones) {
        zone->OnTap.Add(this, &PetInteractionView::OnTap);
        zone->OnHold.Add(this, &PetInteractionView::OnHold);
        zone->OnDragged.Add(this, &PetInteractionView::OnDrag);
        zone->GetObject().SetActive(true);
    }
}

void PetInteractionView::SetModel(IPetInteractionModel* model) {
    // The old model has to drop this view before _model is overwritten, or its events would go on
    // refreshing a view that now shows another model.
    if (_model) {
        _model->OnChange.RemoveAll(this);
        _model->OnRewardReceived.RemoveAll(this);
    }
    _model = model;
    if (model) {
        model->OnChange.Add(this, &PetInteractionView::UpdateContent);
        model->OnRewardReceived.Add(this, &PetInteractionView::OnRewardReceived);
    }
    // Brings the view up to date at once, without waiting for the new model's first change. With a
    // null model this only hides the effects.
    UpdateContent();
}

void PetInteractionView::Run(const MultiEnum& gesture) {
    // A gesture made while there is no model is dropped.
    if (_model) _model->RunInteraction(gesture);
}

void PetInteractionView::UpdateContent() {
    UpdateEffects();
    if (!_model) return;
    // The thresholds belong to the model, so they are passed to each zone again at every change
    // and not just when the model is set.
    for (PetInteractionZone* zone : _touchZones) zone->SetSettings(_model->HoldTime(), _model->DragDistance());
}

void PetInteractionView::UpdateEffects() {
    if (!_model || !_model->IsAvailable()) StopEffects();
    if (!_model || _model->GetState() == _prevState) return;

    StopEffects();
    StartEffects();
    // Written last, because StartEffects still needs the earlier state to tell whether Magical has
    // just ended.
    _prevState = _model->GetState();
}

void PetInteractionView::StopEffects() {
    // The magic end effect is not among these, because it is played once and not switched on and
    // off with a state.
    for (ParticleSystem* effect : {_excitedEffect, _magicEffect, _sleepEffect}) SetShown(effect, false);
}

void PetInteractionView::StartEffects() {
    using enum PetInteractionState;
    switch (_model->GetState()) {
        case Excited: return SetShown(_excitedEffect, true);
        case Magical: return SetShown(_magicEffect, true);
        case Sleep: return SetShown(_sleepEffect, true);
        case None:
            // Going from Magical to None hides the magic effect and plays the end effect. Going
            // from Sleep to None just hides the sleep effect.
            if (_prevState == Magical && _magicEndEffect) _magicEndEffect->Play();
    }
}

void PetInteractionView::OnRewardReceived(const QuestElements& rewards) {
    if (!_collectVfxOrigin) return;
    for (QuestElement* reward : rewards) _fxManager->CreateRewardFX(*reward, *_collectVfxOrigin);
}

DESCRIBE(PetInteractionView) {
    type.Field("_touchZones", &PetInteractionView::_touchZones)
        .Field("_sleepEffect", &PetInteractionView::_sleepEffect)
        .Field("_magicEffect", &PetInteractionView::_magicEffect)
        .Field("_magicEndEffect", &PetInteractionView::_magicEndEffect)
        .Field("_excitedEffect", &PetInteractionView::_excitedEffect);
}

}  // namespace Fernhollow
