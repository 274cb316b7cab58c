#pragma once

#include "Engine/Core/Base/BaseObject.h"

#include <string_view>
#include <typeinfo>

namespace Pelma
{
/// Creates objects by class name, for the layout loaders. Classes enter through `ObjectRegistrator`.
class ObjectFactory
{
public:
    using CreateFunction = RefPtr<BaseObject> (*)();

    /// A later registration of a name replaces the earlier one.
    static void Register(std::string_view className, CreateFunction create, const std::type_info& type);

    /// Null when the name is unknown.
    static RefPtr<BaseObject> Create(std::string_view className);

    /// Null also when the class is not a `T`.
    template <class T>
    static RefPtr<T> Create(std::string_view className)
    {
        return DynamicRefCast<T>(Create(className));
    }

    /// The name under which the object's own class is registered; empty when it is not.
    static String GetClassName(const BaseObject& object);
};
} // namespace Pelma
