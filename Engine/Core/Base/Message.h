#pragma once

#include "Engine/Core/Base/BaseObject.h"
#include "Engine/Core/Base/WeakPtr.h"

#include <cstdint>
#include <type_traits>
#include <utility>

namespace Pelma
{
/// Packs an integer, a bool or an enumerator into a message's data word.
template <class T>
void* ToMessageData(T value)
{
    return reinterpret_cast<void*>(static_cast<std::intptr_t>(value));
}

template <class T>
T FromMessageData(const void* data)
{
    return static_cast<T>(reinterpret_cast<std::intptr_t>(data));
}

/// What a `Message` calls. Shared by the copies of a message.
class MessageBase : public BaseObject
{
public:
    explicit MessageBase(BaseObject* targetObject);

    virtual void Call(BaseObject* caller, void* userData, void* callerData) = 0;
    /// `other` is of the same class.
    virtual bool IsEqual(const MessageBase& other) const = 0;

    const WeakPtr<BaseObject> baseObject;
    const bool hasBaseObject;
};

template <class T, class Method>
class MessageBaseClassFunctionImpl final : public MessageBase
{
public:
    MessageBaseClassFunctionImpl(BaseObject* targetObject, T* target, Method method)
        : MessageBase(targetObject)
        , target(target)
        , method(method)
    {
    }

    void Call(BaseObject* caller, void* userData, void* callerData) override
    {
        if constexpr (std::is_invocable_v<Method, T*>)
        {
            (target->*method)();
        }
        else if constexpr (std::is_invocable_v<Method, T*, BaseObject*>)
        {
            (target->*method)(caller);
        }
        else
        {
            (target->*method)(caller, userData, callerData);
        }
    }

    bool IsEqual(const MessageBase& other) const override
    {
        const auto& same = static_cast<const MessageBaseClassFunctionImpl&>(other);
        return target == same.target && method == same.method;
    }

private:
    T* target;
    Method method;
};

template <class Callable>
concept MessageHandler = std::is_invocable_v<Callable&> || std::is_invocable_v<Callable&, BaseObject*> ||
                         std::is_invocable_v<Callable&, BaseObject*, void*, void*>;

template <class Callable>
class MessageBaseCallableImpl final : public MessageBase
{
public:
    MessageBaseCallableImpl(BaseObject* owner, Callable callable)
        : MessageBase(owner)
        , callable(std::move(callable))
    {
    }

    void Call(BaseObject* caller, void* userData, void* callerData) override
    {
        if constexpr (std::is_invocable_v<Callable&>)
        {
            callable();
        }
        else if constexpr (std::is_invocable_v<Callable&, BaseObject*>)
        {
            callable(caller);
        }
        else
        {
            callable(caller, userData, callerData);
        }
    }

    bool IsEqual(const MessageBase& other) const override
    {
        if constexpr (std::is_pointer_v<Callable>)
        {
            return callable == static_cast<const MessageBaseCallableImpl&>(other).callable;
        }
        return this == &other;
    }

private:
    Callable callable;
};

/// An event handler, as a value. A handler takes `(BaseObject* caller, void* userData, void* callerData)`,
/// `(BaseObject* caller)` or nothing.
///
///     AddEvent(id, {this, &Dialog::OnConfirm});
///     AddEvent(id, {this, [this] { Close(); }});  // a lambda tied to the life of `this`
///
/// The target is not retained; when it is a `BaseObject` and has died, the message is not delivered. Other targets
/// must unsubscribe. Messages are equal when target and function are, whatever their user data; a lambda message
/// equals only its own copies. A handler may destroy the message that called it.
class Message
{
public:
    Message() = default;

    template <class T, class Class, class Signature>
    Message(T* target, Signature Class::* method, void* userData = nullptr)
        : Message(new MessageBaseClassFunctionImpl<Class, Signature Class::*>(AsBaseObject(target), target, method),
                  userData)
    {
    }

    template <class Callable>
        requires(!std::is_same_v<Callable, Message> && MessageHandler<Callable>)
    Message(Callable callable, void* userData = nullptr)
        : Message(new MessageBaseCallableImpl<Callable>(nullptr, std::move(callable)), userData)
    {
    }

    template <class T, class Callable>
        requires(!std::is_member_pointer_v<Callable> && MessageHandler<Callable>)
    Message(T* owner, Callable callable)
        : Message(new MessageBaseCallableImpl<Callable>(AsBaseObject(owner), std::move(callable)), nullptr)
    {
    }

    void operator()(BaseObject* caller, void* callerData = nullptr) const;
    void operator()(BaseObject* caller, void* otherUserData, void* callerData) const;

    bool IsEmpty() const { return !binding; }
    explicit operator bool() const { return !IsEmpty(); }
    /// True when the target was a `BaseObject` and has died.
    bool IsExpired() const;

    /// The target, when it is a living `BaseObject`.
    BaseObject* GetBaseObject() const;
    void* GetUserData() const { return userData; }

    bool operator==(const Message& other) const;

private:
    Message(MessageBase* newBinding, void* userData);

    RefPtr<MessageBase> binding;
    void* userData = nullptr;
};
} // namespace Pelma
