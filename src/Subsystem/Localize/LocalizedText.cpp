/*
 * Puts a term's text on a label and puts it there again whenever the `Localizer` announces a
 * change of language. The subscription starts when the component is woken or enabled and ends when
 * it is disabled.
 */
#include "Subsystem/Localize/LocalizedText.h"

#include "Engine/Reflection/Describe.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Text/Label.h"
#include "Subsystem/Localize/Localizer.h"

namespace Fernhollow {

void LocalizedText::SetTerm(Term term) {
    _term = std::move(term);
    Localize();
}

void LocalizedText::Localize() {
    if (!_term.IsSet()) return SetText("");
    GetTarget();
    SetText(Localizer::Localize(_term));
}

void LocalizedText::SetPlaceHolder() {
    GetTarget();
    SetText(_term);
}

void LocalizedText::WhenDisabled() {
    Localizer::OnLocalized().Remove(this, &LocalizedText::Localize);
}

// Runs both on waking and on enabling. Removing the handler before adding it keeps a single
// subscription, where two would localize twice for each change.
void LocalizedText::Follow() {
    // Without this flag the first text is left to the caller, but later changes of language still
    // replace it.
    if (_localizeOnAwake) Localize();
    Localizer::OnLocalized().Remove(this, &LocalizedText::Localize);
    Localizer::OnLocalized().Add(this, &LocalizedText::Localize);
}

void LocalizedText::GetTarget() {
    // A label set in the content wins; the object's own is looked for only while none is held.
    if (!_textTarget) _textTarget = GetObject().GetComponent<Label>();
}

void LocalizedText::SetText(const std::string& text) {
    if (_textTarget) _textTarget->SetText(text);
}

DESCRIBE(LocalizedText) {
    type.Field("term", &LocalizedText::_term)
        .Field("_localizeOnAwake", &LocalizedText::_localizeOnAwake)
        .Field("_textTarget", &LocalizedText::_textTarget);
}

}  // namespace Fernhollow
