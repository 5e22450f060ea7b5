/*
 * Gives each newly constructed binding the next number from a per-run counter as its identity, and
 * describes the type as text.
 */
#include "Architecture/IDUtils/IDBinding.h"

#include "Engine/Object/PerRun.h"
#include "Engine/Reflection/Describe.h"

namespace Fernhollow {
namespace {

struct Identities {
    uint64_t last = 0;
};

uint64_t NextIdentity() {
    return ++PerRun<Identities>().last;
}

}  // namespace

IDBinding::IDBinding() : _identity(NextIdentity()) {}

IDBinding::IDBinding(std::string id) : ID(std::move(id)), _isGiven(true), _identity(NextIdentity()) {}

DESCRIBE(IDBinding) {
    // Reading a text makes a new identity, so the result equals the written binding but is a
    // different table key.
    type.Text(&IDBinding::ToString, [](const std::string& id) { return IDBinding(id); }).StoredAsText();
    type.Field("ID", &IDBinding::ID);
}

}  // namespace Fernhollow
