#pragma once

#include <tuple>
#include <type_traits>

#include "Engine/Object/ListenerList.h"

namespace Fernhollow::Engine {

/// A list of listeners, called in the order in which they were added.
///
/// A raise works from a snapshot: a listener removed meanwhile still runs, one added meanwhile does not. Every
/// listener has an owner and goes away with it; the event does not keep the owner alive. A listener may take all of
/// the arguments or none.
template <class... Args>
class Event : public ListenerList {
public:
    /// `OnChanged.Add(this, &View::Refresh)`. Adding the same pair twice calls it twice.
    template <class Class, class Signature>
    void Add(std::type_identity_t<Class>* owner, Signature Class::* method) {
        Append({Watch(owner), &CallMethod<Class, Signature>, owner, ErasedPointer(method), nullptr});
    }

    /// A lambda can only be removed with all of its owner's listeners.
    template <class Lambda>
        requires(!std::is_member_pointer_v<Lambda>)
    void Add(const Object* owner, Lambda lambda) {
        Append({Watch(owner), &CallLambda<Lambda>, nullptr, {}, MakePooled<Lambda>(std::move(lambda))});
    }

    /// Removes the latest match; harmless when there is none.
    template <class Class, class Signature>
    void Remove(const Object* owner, Signature Class::* method) {
        RemoveLatest(owner, ErasedPointer(method));
    }

    /// Raises the event. A listener's exception skips the rest and reaches the caller.
    void operator()(Args... args) const {
        const Arguments arguments(args...);
        Raise(&arguments, false);
    }

    /// Raises the event, logging each listener's exception and going on with the next.
    void RaiseGuarded(Args... args) const {
        const Arguments arguments(args...);
        Raise(&arguments, true);
    }

private:
    using Arguments = std::tuple<Args&...>;

    template <class Class, class Signature>
    static void CallMethod(const Listener& listener, const void* arguments) {
        auto& target = *static_cast<Class*>(listener.target);
        const auto method = listener.method.template As<Signature Class::*>();
        if constexpr (std::is_invocable_v<Signature Class::*, Class&, Args&...>) {
            std::apply([&](auto&... args) { (target.*method)(args...); }, *static_cast<const Arguments*>(arguments));
        } else {
            (target.*method)();
        }
    }

    template <class Lambda>
    static void CallLambda(const Listener& listener, const void* arguments) {
        auto& lambda = *static_cast<Lambda*>(listener.lambda.get());
        if constexpr (std::is_invocable_v<Lambda&, Args&...>) {
            std::apply(lambda, *static_cast<const Arguments*>(arguments));
        } else {
            lambda();
        }
    }
};

}  // namespace Fernhollow::Engine
