#pragma once

#include "Engine/Core/Base/ObjectFactory.h"

namespace Pelma
{
/// A static object that registers a class with `ObjectFactory` at program start. In a static library it must stand
/// in a source file that the program uses anyway, or the linker drops it.
class ObjectRegistrator
{
public:
    ObjectRegistrator(std::string_view className, ObjectFactory::CreateFunction create, const std::type_info& type)
    {
        ObjectFactory::Register(className, create, type);
    }

    template <class T>
    static ObjectRegistrator For(std::string_view className)
    {
        return {className, []() -> RefPtr<BaseObject> { return MakeRef<T>(); }, typeid(T)};
    }
};
} // namespace Pelma

/// Registers a default-constructible class under its own name. Goes into the class's source file.
#define PELMA_REGISTER_CLASS(Class)                                                                                    \
    [[maybe_unused]] static const auto registratorOf##Class = ::Pelma::ObjectRegistrator::For<Class>(#Class)
