/*
 * Routes prices and rewards to the handler registered for each element's exact type. List
 * operations share `ForEachKind`, which sorts the elements by type into a reused table and hands
 * each handler its whole list. An exchange runs its tests before it takes or gives anything.
 * `Initialize` has to come first, since an element whose type has no registered handler throws.
 */
#include "General/Quests/Exchange/ExchangeManager.h"

#include <algorithm>
#include <stdexcept>

#include "Engine/Reflection/Describe.h"
#include "General/Quests/Quest.h"

namespace Fernhollow {
namespace {

// Counts a list operation for as long as it lives; the destructor lowers the depth again even when
// a handler throws.
struct Nesting {
    explicit Nesting(int& depth) : depth(++depth) {}
    ~Nesting() { --depth; }

    int& depth;
};

}  // namespace

void ExchangeManager::Initialize() {
    for (IQuestResourcesHandler* handler : _handlersList) _handlers.Add(&handler->ElementType(), handler);
}

void ExchangeManager::Dispose() {
    // From here on each lookup throws until `Initialize` runs again. Clearing the lists also
    // releases the elements that the last operation left in them.
    _handlers.clear();
    _resourcesByTypes.ClearLists();
}

IQuestResourcesHandler& ExchangeManager::HandlerOf(const Type& type) const {
    if (IQuestResourcesHandler* handler = _handlers.ValueOr(&type)) return *handler;
    throw std::out_of_range("The exchange has no handler for " + type.Name());
}

// Elements of types A, B, A become the lists A: 2 and B: 1, so each handler is called once and can
// add up what its elements ask for.
template <class Operation, class... Args>
bool ExchangeManager::ForEachKind(const QuestElements& elements, Operation operation, const Args&... args) {
    // Keys are never removed, so a kind without a handler must not become one.
    for (const auto& element : elements) HandlerOf(element->GetType());

    // An outer call may be iterating the shared table, and clearing it would empty the lists in
    // use. A nested call therefore works on a copy, which also keeps the order of kinds. The
    // choice has to be made before `Nesting` raises the depth.
    Grouping nested;
    if (_depth > 0) nested = _resourcesByTypes;
    Grouping& grouping = _depth > 0 ? nested : _resourcesByTypes;
    const Nesting nesting(_depth);

    grouping.ClearLists();
    for (const auto& element : elements) grouping.GetOrCreate(&element->GetType()).push_back(element);
    // Kinds left over from earlier calls are visited too, with empty lists, so handlers have to
    // accept those.
    return std::ranges::all_of(
        grouping, [&](const auto& kind) { return (HandlerOf(*kind.first).*operation)(kind.second, args...); });
}

bool ExchangeManager::CanTakeResource(QuestElement& element) {
    return HandlerOf(element.GetType()).CanTakeResource(element);
}

bool ExchangeManager::TryTakeResource(QuestElement& element, const std::string& reason) {
    return HandlerOf(element.GetType()).TakeResource(element, reason);
}

bool ExchangeManager::TryGiveResource(QuestElement& element, const std::string& reason) {
    return HandlerOf(element.GetType()).GiveResource(element, reason);
}

bool ExchangeManager::CanTakeResources(const QuestElements& elements) {
    return ForEachKind(elements, &IQuestResourcesHandler::CanTakeResources);
}

bool ExchangeManager::CanGiveResources(const QuestElements& elements) {
    return ForEachKind(elements, &IQuestResourcesHandler::CanGiveResources);
}

bool ExchangeManager::TryTakeResources(const QuestElements& elements, const std::string& reason) {
    return ForEachKind(elements, &IQuestResourcesHandler::TakeResources, reason);
}

bool ExchangeManager::TryGiveResources(const QuestElements& elements, const std::string& reason) {
    return ForEachKind(elements, &IQuestResourcesHandler::GiveResources, reason);
}

bool ExchangeManager::CanApplyExchange(const Quest& exchange) {
    return CanTakeResources(exchange.requirements);
}

bool ExchangeManager::TryApplyExchange(const Quest& exchange, const std::string& reason, bool cheat) {
    if (!cheat && !CanApplyExchange(exchange)) return false;
    // Cheating waives the price but not this test. It runs before the payment, so that a refusal
    // costs nothing.
    if (!CanGiveResources(exchange.rewards)) return false;
    if (!cheat && !TryTakeResources(exchange.requirements, reason)) {
        // A throw here or below does not roll back what handlers have already done.
        throw std::runtime_error("Can't take required resources!");
    }
    if (!TryGiveResources(exchange.rewards, reason)) throw std::runtime_error("Can't give reward resources!");
    return true;
}

DESCRIBE(ExchangeManager) {}

}  // namespace Fernhollow
