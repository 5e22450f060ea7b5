#pragma once

#include "Engine/Scene/Component.h"
#include "Subsystem/Localize/Term.h"

namespace Fernhollow {
namespace Engine {
class Label;
}

/// Shows a term's text on a label, and follows changes of language while it is enabled.
class LocalizedText final : public Component {
public:
    /// Shows the new term's text at once.
    void SetTerm(Term term);
    void Localize();
    /// Shows the term itself.
    void SetPlaceHolder();

private:
    friend Description<LocalizedText>;

    void WhenWoken() override { Follow(); }
    void WhenEnabled() override { Follow(); }
    void WhenDisabled() override;

    void Follow();
    void GetTarget();
    void SetText(const std::string& text);

    Term _term;
    bool _localizeOnAwake = true;
    /// The label of the same object unless set.
    Weak<Label> _textTarget;
};

}  // namespace Fernhollow
