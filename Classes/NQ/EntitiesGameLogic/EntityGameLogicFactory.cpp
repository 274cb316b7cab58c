#include "Classes/NQ/EntitiesGameLogic/EntityGameLogicFactory.h"

#include "Classes/NQ/EntitiesGameLogic/OfflineEntityGameLogic.h"
#include "Classes/NQ/GeneratedSource/Entities/AccountExtension.h"
#include "Classes/NQ/GeneratedSource/Entities/AreaDestructiblesExtension.h"
#include "Classes/NQ/GeneratedSource/Entities/AvatarExtension.h"
#include "Classes/NQ/GeneratedSource/Entities/FlockExoticExtension.h"
#include "Classes/NQ/GeneratedSource/Entities/FlockExtension.h"
#include "Classes/NQ/GeneratedSource/Entities/LoginExtension.h"
#include "Classes/NQ/GeneratedSource/Entities/VehicleExtension.h"

EntityExtension* EntityGameLogicFactory::createForEntity(const Account& entity)
{
    // TODO(AccountGameLogic): create it here; it must also be a StreamReceiver to get the data streams.
    return new AccountExtension(entity);
}

EntityExtension* EntityGameLogicFactory::createForEntity(const AreaDestructibles& entity)
{
    // TODO(AreaDestructiblesGameLogic): create it here in place of the plain extension.
    return new AreaDestructiblesExtension(entity);
}

EntityExtension* EntityGameLogicFactory::createForEntity(const Avatar& entity)
{
    // TODO(AvatarGameLogic): create it here; it must also be a StreamReceiver to get the data streams.
    return new AvatarExtension(entity);
}

EntityExtension* EntityGameLogicFactory::createForEntity(const Flock& entity)
{
    // TODO(FlockGameLogic): create it here in place of the plain extension.
    return new FlockExtension(entity);
}

EntityExtension* EntityGameLogicFactory::createForEntity(const FlockExotic& entity)
{
    // TODO(FlockExoticGameLogic): create it here in place of the plain extension.
    return new FlockExoticExtension(entity);
}

EntityExtension* EntityGameLogicFactory::createForEntity(const Login& entity)
{
    // TODO(LoginGameLogic): create it here in place of the plain extension.
    return new LoginExtension(entity);
}

EntityExtension* EntityGameLogicFactory::createForEntity(const OfflineEntity& entity)
{
    return new OfflineEntityGameLogic(entity);
}

EntityExtension* EntityGameLogicFactory::createForEntity(const Vehicle& entity)
{
    // TODO(VehicleGameLogic): create it here in place of the plain extension.
    return new VehicleExtension(entity);
}
