/*
 * Frees counted objects late and tells their watchers when they go. The last Hold to leave puts a
 * heap object in the released list, and FreeReleased later deletes it if nobody has taken a new
 * reference. Watches share a small Lifeline, whose object pointer is cleared on destruction, so it
 * can outlast the object.
 */
#include "Engine/Object/Object.h"

#include <stdexcept>
#include <utility>
#include <vector>

#include "Engine/Object/TypeName.h"

namespace Fernhollow::Engine {
namespace {

std::vector<const Object*>& Released() {
    // Never destroyed: statics may still drop references while the process exits.
    static auto* released = new std::vector<const Object*>();
    return *released;
}

}  // namespace

Object::~Object() {
    MarkDestroyed();
}

void Object::MarkDestroyed() {
    _destroyed = true;
    // A second call, such as the one from the destructor after FreeReleased, ends here.
    if (!_lifeline) return;
    _lifeline->object = nullptr;
    Watch::Leave(std::exchange(_lifeline, nullptr));
}

void Object::QueueForFreeing() const {
    // An object can drop to zero references several times before the list is walked; the flag
    // keeps it from being listed, and deleted, twice.
    if (!_onHeap || _queued) return;
    _queued = true;
    Released().push_back(this);
}

void Object::FreeReleased() {
    auto& released = Released();
    // Freeing one object releases those that it held, so the list grows while it is walked.
    for (size_t i = 0; i < released.size(); ++i) {
        const Object* object = released[i];
        if (object->_references > 0) {
            // It was picked up again, so clearing the flag lets its next last reference queue it
            // anew.
            object->_queued = false;
            continue;
        }
        // Watches must read null before the derived destructors start, not just once the base
        // destructor is reached.
        const_cast<Object*>(object)->MarkDestroyed();
        delete object;
    }
    released.clear();
}

Hold& Hold::operator=(const Hold& other) {
    // The old reference is dropped with `copy`, after the new one is counted, so self-assignment
    // never touches zero.
    Hold copy(other);
    std::swap(_object, copy._object);
    return *this;
}

Watch::Watch(const Object* object) {
    if (!object || object->_destroyed) return;
    // The object itself is the first holder, so its first Watch brings the count to 2.
    if (!object->_lifeline) object->_lifeline = new Object::Lifeline{object, 1};
    _lifeline = object->_lifeline;
    ++_lifeline->holders;
}

Watch& Watch::operator=(const Watch& other) {
    Watch copy(other);
    std::swap(_lifeline, copy._lifeline);
    return *this;
}

void Watch::Leave(Object::Lifeline* lifeline) {
    if (lifeline && --lifeline->holders == 0) delete lifeline;
}

void ThrowEmpty(const std::type_info& reference) {
    throw std::logic_error("Went through an empty " + TypeName(reference));
}

}  // namespace Fernhollow::Engine
