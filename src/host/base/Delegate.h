#pragma once

#include "host/base/Object.h"

#include <concepts>
#include <cstring>
#include <utility>

namespace Quorvel::Host {

namespace Detail {

/// What a delegate compares by, beside its owner: the bytes of a method pointer, or any address.
struct DelegateKey
{
    const void* Words[2] = {};

    bool operator==(const DelegateKey&) const = default;

    template <class Pointer>
    static DelegateKey Of(Pointer pointer)
    {
        static_assert(sizeof(Pointer) <= sizeof(Words));
        DelegateKey key;
        std::memcpy(key.Words, &pointer, sizeof(Pointer));
        return key;
    }
};

/// The part of a delegate that does not depend on its signature.
class DelegateCore
{
public:
    /// Something to call, with the owner that it dies with.
    struct Target
    {
        virtual ~Target() = default;
        Life Owner;
        DelegateKey Key;
    };

    /// Holds the target and, if it is shared, its owner for the length of a call.
    class Call
    {
    public:
        explicit Call(const DelegateCore& delegate);
        ~Call();
        Target* Get() const;

    private:
        std::shared_ptr<Target> _target;
        std::shared_ptr<Object> _owner;
    };

    DelegateCore();
    DelegateCore(const DelegateCore&);
    DelegateCore(DelegateCore&&) noexcept;
    DelegateCore& operator=(const DelegateCore&);
    DelegateCore& operator=(DelegateCore&&) noexcept;
    ~DelegateCore();

    /// Whether calling it would do anything: it is set, and its owner is alive.
    explicit operator bool() const;
    /// The owner, while it lives.
    Object* Owner() const;
    bool Equals(const DelegateCore& other) const;

protected:
    /// Takes ownership of the target. With an empty key, only copies of this delegate equal it.
    void Adopt(Target* target, const Object* owner, DelegateKey key);

private:
    std::shared_ptr<Target> _target;
};

template <class F>
struct UnownedCallable
{
    F Callable;
};

} // namespace Detail

/// Marks a capturing lambda that needs no owner, because it keeps alive (or is outlived by) all that it captures.
template <class F>
Detail::UnownedCallable<F> Unowned(F callable)
{
    return {std::move(callable)};
}

template <class Signature>
class Delegate;

/// A callback that does nothing (and returns a default value) when it is empty or its owner has gone.
///
///     {this, &DuelView::ProceedRound}    equal to any other delegate of the same owner and method
///     {this, [this, round] { ... }}      equal only to its own copies
///     {Shared(this), &Menu::Pay}         keeps the owner alive, on purpose
///     Unowned([&] { ... })               no owner; a lambda that captures nothing needs no mark
///
/// An owner held by shared_ptr stays alive until the call returns, even if the call drops the last reference.
template <class R, class... Args>
class Delegate<R(Args...)> : public Detail::DelegateCore
{
public:
    Delegate() = default;
    Delegate(std::nullptr_t) {}

    template <class O, class F>
    requires std::invocable<F&, O*, Args...> && std::is_member_function_pointer_v<F> Delegate(O* owner, F method)
    {
        Adopt(new MethodTarget<O*, F>(owner, method), AsObject(owner), Detail::DelegateKey::Of(method));
    }

    template <class O, class F>
    requires std::invocable<F&, O*, Args...> && std::is_member_function_pointer_v<F> Delegate(std::shared_ptr<O> owner,
                                                                                              F method)
    {
        const Object* object = AsObject(owner.get());
        Adopt(new MethodTarget<std::shared_ptr<O>, F>(std::move(owner), method), object,
              Detail::DelegateKey::Of(method));
    }

    /// With a key, it equals every delegate of the same owner and key.
    template <class O, class F>
    requires std::invocable<F&, Args...> &&
        (!std::is_member_function_pointer_v<F>)Delegate(O* owner, F callable, const void* key = nullptr)
    {
        Adopt(new CallableTarget<F>(std::move(callable)), AsObject(owner), {{key}});
    }

    template <class F>
    requires std::invocable<F&, Args...> Delegate(Detail::UnownedCallable<F> unowned)
    {
        Adopt(new CallableTarget<F>(std::move(unowned.Callable)), nullptr, {});
    }

    template <class F>
    requires(std::is_empty_v<F> || std::is_pointer_v<F>) && std::invocable<F&, Args...> Delegate(F function)
    {
        Detail::DelegateKey key;
        if constexpr (std::is_pointer_v<F>)
            key = Detail::DelegateKey::Of(function);
        Adopt(new CallableTarget<F>(function), nullptr, key);
    }

    R operator()(Args... args) const
    {
        const Call call(*this);
        if (Target* target = call.Get())
            return static_cast<Invoker*>(target)->Invoke(static_cast<Args&&>(args)...);
        return R();
    }

    bool operator==(const Delegate& other) const { return Equals(other); }

    /// Calls a delegate that was stored without its signature.
    static void InvokeErased(const DelegateCore& delegate, Args... args)
    {
        const Call call(delegate);
        if (Target* target = call.Get())
            static_cast<Invoker*>(target)->Invoke(static_cast<Args&&>(args)...);
    }

private:
    struct Invoker : Target
    {
        virtual R Invoke(Args... args) = 0;
    };

    template <class Pointer, class Method>
    struct MethodTarget final : Invoker
    {
        MethodTarget(Pointer self, Method method) : Self(std::move(self)), Function(method) {}
        R Invoke(Args... args) override { return static_cast<R>(((*Self).*Function)(static_cast<Args&&>(args)...)); }
        Pointer Self;
        Method Function;
    };

    template <class F>
    struct CallableTarget final : Invoker
    {
        explicit CallableTarget(F callable) : Function(std::move(callable)) {}
        R Invoke(Args... args) override { return static_cast<R>(Function(static_cast<Args&&>(args)...)); }
        F Function;
    };
};

template <class... Args>
using Action = Delegate<void(Args...)>;
template <class... Args>
using Predicate = Delegate<bool(Args...)>;

} // namespace Quorvel::Host
