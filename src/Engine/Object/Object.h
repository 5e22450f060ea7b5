#pragma once

#include <typeinfo>

namespace Fernhollow {
namespace Engine {}
using namespace Engine;
}  // namespace Fernhollow

namespace Fernhollow::Engine {

class Type;
template <class T>
class TypeBuilder;

/// What `DESCRIBE` defines. A class befriends its own to have private members described.
template <class T>
struct Description {
    static void Fill(TypeBuilder<T>& type);
    static const bool Registered;
};

/// The base of everything that has an identity: models, services, components, assets, and every interface.
/// Always inherit it virtually.
///
/// An object made by `New` is freed at the end of the frame in which its last `Ref` goes, never at once. A plain
/// pointer or reference is therefore good for the rest of the frame, and nobody needs to pin `this`.
class Object {
public:
    Object() = default;
    /// A copy is another object: it shares no references with the original.
    Object(const Object&) {}
    Object& operator=(const Object&) { return *this; }  // NOLINT(bugprone-unhandled-self-assignment)
    virtual ~Object();

    /// The description of the object's own class.
    const Type& GetType() const;

    /// True once a scene object or component has been destroyed. It can still be read, but every `Weak` has lost it.
    bool IsDestroyed() const { return _destroyed; }

    /// This object as a T, or null when it is none.
    template <class T>
    T* As() {
        return dynamic_cast<T*>(this);
    }
    template <class T>
    const T* As() const {
        return dynamic_cast<const T*>(this);
    }
    template <class T>
    bool Is() const {
        return As<T>() != nullptr;
    }

    /// Frees the objects whose last `Ref` has gone. The frame loop calls it when nothing is on the stack.
    static void FreeReleased();

protected:
    void MarkDestroyed();

private:
    friend class Hold;
    friend class Watch;

    /// What the watchers of an object share, so that they can outlive it.
    struct Lifeline {
        const Object* object;
        int holders;
    };

    void QueueForFreeing() const;

    mutable Lifeline* _lifeline = nullptr;
    mutable int _references = 0;
    mutable bool _onHeap = false;
    mutable bool _queued = false;
    bool _destroyed = false;
};

/// One counted reference: the untyped half of `Ref`.
class Hold {
public:
    Hold() = default;
    explicit Hold(const Object* object) : _object(object) {
        if (_object) ++_object->_references;
    }
    Hold(const Hold& other) : Hold(other._object) {}
    Hold& operator=(const Hold& other);
    ~Hold() {
        if (_object && --_object->_references == 0) _object->QueueForFreeing();
    }

    Object* Get() const { return const_cast<Object*>(_object); }

    /// Hands an object made with `new` over to its references.
    static void Adopt(const Object& object) { object._onHeap = true; }

private:
    const Object* _object = nullptr;
};

/// One observer of an object: the untyped half of `Weak`.
class Watch {
public:
    Watch() = default;
    explicit Watch(const Object* object);
    Watch(const Watch& other) : _lifeline(other._lifeline) {
        if (_lifeline) ++_lifeline->holders;
    }
    Watch& operator=(const Watch& other);
    ~Watch() { Leave(_lifeline); }

    Object* Get() const { return _lifeline ? const_cast<Object*>(_lifeline->object) : nullptr; }

private:
    friend class Object;

    static void Leave(Object::Lifeline* lifeline);

    Object::Lifeline* _lifeline = nullptr;
};

/// Throws the error for going through an empty reference; the argument is the reference's own type.
[[noreturn]] void ThrowEmpty(const std::type_info& reference);

}  // namespace Fernhollow::Engine
