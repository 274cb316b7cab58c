/*
 * Collects the elements of a protocol in a vector where index and id are equal, then copies them
 * into an interface's table. All additions go through add, which keeps that numbering.
 */
#include "Libs/network/Messages/InterfaceMinder.h"

#include "Libs/network/NetworkInterface.h"

namespace Ostrel
{

namespace
{
// 254, because 255 is taken by replies.
constexpr size_t LAST_ID = InterfaceElement::REPLY_MESSAGE_ID - 1;
} // namespace

InterfaceMinder::InterfaceMinder(const char* name)
    : name_(name)
{
    // Room for all 255 ids up front, so the vector never reallocates and references from add stay
    // valid, including `ie` in addRange.
    elements_.reserve(LAST_ID + 1);
}

InterfaceElement& InterfaceMinder::add(const char* name, LengthStyle lengthStyle, int lengthParam,
                                       InputMessageHandler* pHandler)
{
    if (ZR_VERIFY(elements_.size() <= LAST_ID))
    {
        elements_.emplace_back(name, static_cast<MessageID>(elements_.size()), lengthStyle, lengthParam, pHandler);
    }
    return elements_.back();
}

MessageID InterfaceMinder::addRange(const InterfaceElement& ie, int rangePortion)
{
    const size_t first = elements_.size();
    if (!ZR_VERIFY(first > 0 && first <= LAST_ID && rangePortion > 0) || !ZR_VERIFY(ie.id() == elements_.back().id()))
    {
        return ie.id();
    }

    // With 10 elements and a portion of 2, last is 10 + 244 / 2 = 132, so ids 10 to 132 are added.
    const size_t last = first + (LAST_ID - first) / rangePortion;
    while (elements_.size() <= last)
    {
        add(ie.name(), ie.lengthStyle(), ie.lengthParam(), ie.pHandler());
    }
    return static_cast<MessageID>(last);
}

void InterfaceMinder::registerWithInterface(NetworkInterface& networkInterface) const
{
    for (const InterfaceElement& element : elements_)
    {
        networkInterface.interfaceTable().serve(element, element.pHandler());
    }
}

} // namespace Ostrel
