#pragma once

#include "Engine/Core/Base/BaseObject.h"
#include "Engine/Core/Base/WeakPtr.h"

#include <type_traits>
#include <utility>

namespace Pelma
{
template <class Signature>
class Function;

/// A callback that may outlive its target.
///
///     Function<void(bool)> a = [](bool ok) { ... };
///     Function<void(bool)> b{this, &Shop::OnBought};               // OnBought(bool) or OnBought()
///     Function<void(bool)> c{this, &Shop::OnBought, itemId};       // OnBought(itemId, bool) or OnBought(itemId)
///     Function<void(bool)> d{this, [this](bool ok) { ... }};       // a lambda tied to the life of `this`
///
/// The target is not retained. When it is a `BaseObject` and has died, or when the function is empty, a call does
/// nothing and gives `R()`. Copies share one callable, which may destroy the function while it runs.
template <class R, class... Args>
class Function<R(Args...)>
{
public:
    Function() = default;
    Function(std::nullptr_t) {}

    template <class Callable>
        requires(!std::is_same_v<Callable, Function> && std::is_invocable_r_v<R, Callable&, Args...>)
    Function(Callable callable)
    {
        if constexpr (std::is_pointer_v<Callable> || requires { callable.operator bool(); })
        {
            if (!callable)
            {
                return;
            }
        }
        Bind(nullptr, std::move(callable));
    }

    template <class T, class Callable>
        requires(!std::is_member_pointer_v<Callable> && std::is_invocable_r_v<R, Callable&, Args...>)
    Function(T* owner, Callable callable)
    {
        Bind(AsBaseObject(owner), std::move(callable));
    }

    /// `bound` is copied and passed ahead of the call's own arguments.
    template <class T, class Method, class... Bound>
        requires std::is_member_function_pointer_v<Method>
    Function(T* target, Method method, Bound... bound)
    {
        Bind(AsBaseObject(target), [=]([[maybe_unused]] Args... args) -> R {
            if constexpr (std::is_invocable_v<Method, T*, const Bound&..., Args...>)
            {
                return static_cast<R>((target->*method)(bound..., std::forward<Args>(args)...));
            }
            else
            {
                return static_cast<R>((target->*method)(bound...));
            }
        });
    }

    R operator()(Args... args) const
    {
        const RefPtr<Binding> running = binding;
        if (!running || running->target.IsExpired())
        {
            return R();
        }
        return running->Call(std::forward<Args>(args)...);
    }

    explicit operator bool() const { return static_cast<bool>(binding); }
    bool operator==(std::nullptr_t) const { return !binding; }

private:
    struct Binding : BaseObject
    {
        virtual R Call(Args&&... args) = 0;

        LifetimeWatch target;
    };

    template <class Callable>
    struct CallableBinding final : Binding
    {
        explicit CallableBinding(Callable&& source)
            : callable(std::move(source))
        {
        }

        R Call(Args&&... args) override { return static_cast<R>(callable(std::forward<Args>(args)...)); }

        Callable callable;
    };

    template <class Callable>
    void Bind(const BaseObject* target, Callable callable)
    {
        binding = RefPtr<Binding>::Adopt(new CallableBinding<Callable>(std::move(callable)));
        binding->target = LifetimeWatch(target);
    }

    RefPtr<Binding> binding;
};
} // namespace Pelma
