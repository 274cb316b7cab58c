/*
 * Delivers a call through a shared binding that watches its target without retaining it. Empty and
 * expired messages are silently ignored.
 */
#include "Engine/Core/Base/Message.h"

namespace Pelma
{
MessageBase::MessageBase(BaseObject* targetObject)
    : baseObject(targetObject)
    , hasBaseObject(targetObject != nullptr)
{
}

Message::Message(MessageBase* newBinding, void* userData)
    : binding(RefPtr<MessageBase>::Adopt(newBinding))
    , userData(userData)
{
}

void Message::operator()(BaseObject* caller, void* callerData) const
{
    (*this)(caller, userData, callerData);
}

void Message::operator()(BaseObject* caller, void* otherUserData, void* callerData) const
{
    if (!IsEmpty() && !IsExpired())
    {
        // Keeps the binding alive when the handler destroys this message.
        const RefPtr<MessageBase> running = binding;
        running->Call(caller, otherUserData, callerData);
    }
}

bool Message::IsExpired() const
{
    // A null `baseObject` alone is ambiguous: `hasBaseObject` tells a target that died from one
    // that was never a `BaseObject`.
    return binding && binding->hasBaseObject && !binding->baseObject;
}

BaseObject* Message::GetBaseObject() const
{
    return binding ? binding->baseObject.Get() : nullptr;
}

bool Message::operator==(const Message& other) const
{
    if (IsEmpty() || other.IsEmpty())
    {
        // Two empty messages are equal; an empty one never equals a bound one.
        return IsEmpty() == other.IsEmpty();
    }
    // A new object may have the address of a dead one.
    return IsExpired() == other.IsExpired() && binding->GetTypeInfo() == other.binding->GetTypeInfo() &&
           binding->IsEqual(*other.binding);
}
} // namespace Pelma
