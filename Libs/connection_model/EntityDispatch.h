#pragma once

#include "Libs/connection_model/NQEntity.h"
#include "Libs/connection_model/NestedPropertyChange.h"
#include "Libs/cstdzr/Debug.h"

/// How the generated entity classes turn a message into calls on their extensions. A message that is cut short, or
/// does not fit the value it changes, changes nothing and calls nobody.
namespace EntityDispatch
{

template <class Extension, class... Args>
void callMethod(const NQEntity& entity, BinaryIStream& stream, void (Extension::*handler)(const Args&...))
{
    if (const auto arguments = EntityStream::readArguments<Args...>(stream))
    {
        std::apply([&](const Args&... values) { entity.extensions().forEach(handler, values...); }, *arguments);
    }
}

template <class Extension, class T>
void setProperty(const NQEntity& entity, T& property, BinaryIStream& stream, bool isInitialising,
                 void (Extension::*setter)(const T&))
{
    T value{};
    if (!EntityStream::read(stream, value))
    {
        return;
    }

    const T oldValue = std::exchange(property, std::move(value));
    if (!isInitialising)
    {
        entity.extensions().forEach(setter, oldValue);
    }
}

/// The value that the property had, or nothing when the change failed.
template <class T>
std::optional<T> applyChange(T& property, NestedPropertyChange& change)
{
    T value = property;
    if (!change.apply(value))
    {
        return std::nullopt;
    }
    return std::exchange(property, std::move(value));
}

template <class Extension, class T>
void changeInside(const NQEntity& entity, T& property, NestedPropertyChange& change, bool isInitialising,
                  void (Extension::*nestedSetter)(const PropertyPath&, const T&))
{
    const std::optional<T> oldValue = applyChange(property, change);
    if (oldValue && !isInitialising)
    {
        entity.extensions().forEach(nestedSetter, change.path(), *oldValue);
    }
}

template <class Extension, class T>
void changeInside(const NQEntity& entity, T& property, NestedPropertyChange& change, bool isInitialising,
                  void (Extension::*sliceSetter)(const PropertyPath&, int, int, const T&))
{
    const std::optional<T> oldValue = applyChange(property, change);
    if (oldValue && !isInitialising)
    {
        const auto [start, end] = change.oldSlice();
        entity.extensions().forEach(sliceSetter, change.path(), start, end, *oldValue);
    }
}

} // namespace EntityDispatch
