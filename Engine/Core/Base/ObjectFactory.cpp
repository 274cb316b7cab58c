/*
 * Keeps two maps behind one mutex: class name to creation function, and C++ type to class name.
 * Registration fills both, creation reads the first, and finding the name of an object reads the
 * second.
 */
#include "Engine/Core/Base/ObjectFactory.h"

#include "Engine/Core/Base/Immortal.h"

#include <mutex>
#include <typeindex>

namespace Pelma
{
namespace
{
struct Registry
{
    std::mutex mutex;
    std::map<String, ObjectFactory::CreateFunction, std::less<>> creators;
    std::map<std::type_index, String> names;
};

ObjectFactory::CreateFunction FindCreator(std::string_view className)
{
    Registry& registry = Immortal<Registry>();
    const std::lock_guard lock(registry.mutex);
    const auto found = registry.creators.find(className);
    return found == registry.creators.end() ? nullptr : found->second;
}
} // namespace

void ObjectFactory::Register(std::string_view className, CreateFunction create, const std::type_info& type)
{
    Registry& registry = Immortal<Registry>();
    const std::lock_guard lock(registry.mutex);
    registry.creators[String(className)] = create;
    registry.names[type] = className;
}

RefPtr<BaseObject> ObjectFactory::Create(std::string_view className)
{
    // The lock is already released when the creation function runs, so a constructor may itself
    // call the factory; with the lock held it would block on the non-recursive mutex.
    const CreateFunction create = FindCreator(className);
    return create ? create() : nullptr;
}

String ObjectFactory::GetClassName(const BaseObject& object)
{
    Registry& registry = Immortal<Registry>();
    const std::lock_guard lock(registry.mutex);
    const auto found = registry.names.find(object.GetTypeInfo());
    return found == registry.names.end() ? String() : found->second;
}
} // namespace Pelma
