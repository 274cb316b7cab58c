#pragma once

#include "Libs/network/Messages/InterfaceElement.h"

#include <vector>

namespace Ostrel
{

/// Builds a protocol: messages are numbered from 0 in the order they are added.
class InterfaceMinder
{
public:
    explicit InterfaceMinder(const char* name);

    /// The reference stays valid for the life of the minder.
    InterfaceElement& add(const char* name, LengthStyle lengthStyle, int lengthParam,
                          InputMessageHandler* pHandler = nullptr);

    /// Repeats `ie`, the element added last, over 1 / `rangePortion` of the ids that are left. Returns the last id.
    MessageID addRange(const InterfaceElement& ie, int rangePortion);

    /// Serves every element with its own handler.
    void registerWithInterface(NetworkInterface& networkInterface) const;

    const char* name() const { return name_; }
    const std::vector<InterfaceElement>& elements() const { return elements_; }

private:
    std::vector<InterfaceElement> elements_;
    const char* name_;
};

} // namespace Ostrel
