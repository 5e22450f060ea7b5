/*
 * Stores a term in content as its bare key, and can check that key while it is read.
 */
#include "Subsystem/Localize/Term.h"

#include <stdexcept>

#include "Engine/Object/PerRun.h"
#include "Engine/Reflection/Describe.h"
#include "Subsystem/Localize/Localizer.h"

namespace Fernhollow {
namespace {

struct TermPolicy {
    bool rejectUnknown = false;
};

Term ReadTerm(const std::string& key) {
    // Tables must be loaded before content is read under this policy, or good terms are refused
    // too. An empty key is no term and passes.
    if (PerRun<TermPolicy>().rejectUnknown && !key.empty() && !Localizer::HasTerm(key)) {
        throw std::invalid_argument("there is no term '" + key + "'");
    }
    return key;
}

}  // namespace

void Term::RejectUnknown() {
    PerRun<TermPolicy>().rejectUnknown = true;
}

DESCRIBE(Term) {
    type.Text(&Term::Key, &ReadTerm).StoredAsText();
}

}  // namespace Fernhollow
