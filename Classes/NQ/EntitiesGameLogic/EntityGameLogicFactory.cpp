/*
 * Picks the extension object for a new entity through the overload for its type. Four of the types
 * get their game logic only while AccountSingleton exists, and the plain generated extension
 * otherwise; the other four get their game logic in either case. Nothing here keeps the new
 * object, so it is the caller's to look after.
 */
#include "Classes/NQ/EntitiesGameLogic/EntityGameLogicFactory.h"

#include "Classes/Battle/Ground/AreaDestructiblesGameLogic.h"

#include "Classes/Battle/Logic/AvatarGameLogic.h"
#include "Classes/Battle/Logic/FlockGameLogic.h"
#include "Classes/Battle/Logic/VehicleGameLogic.h"
#include "Classes/NQ/Account/AccountSingleton.h"
#include "Classes/NQ/EntitiesGameLogic/AccountGameLogic.h"
#include "Classes/NQ/EntitiesGameLogic/LoginGameLogic.h"
#include "Classes/NQ/EntitiesGameLogic/OfflineEntityGameLogic.h"
#include "Classes/NQ/GeneratedSource/Entities/AreaDestructiblesExtension.h"
#include "Classes/NQ/GeneratedSource/Entities/AvatarExtension.h"
#include "Classes/NQ/GeneratedSource/Entities/FlockExoticExtension.h"
#include "Classes/NQ/GeneratedSource/Entities/FlockExtension.h"
#include "Classes/NQ/GeneratedSource/Entities/VehicleExtension.h"

EntityExtension* EntityGameLogicFactory::createForEntity(const Account& entity)
{
    // The player's logic reports to the hub. A program that only uses the connection has none, and needs none.
    return AccountSingleton::Instance() ? new AccountGameLogic(entity) : new AccountExtension(entity);
}

EntityExtension* EntityGameLogicFactory::createForEntity(const AreaDestructibles& entity)
{
    // AccountSingleton is not asked for here, so a program that only uses the connection gets this
    // logic as well.
    return new AreaDestructiblesGameLogic(entity);
}

EntityExtension* EntityGameLogicFactory::createForEntity(const Avatar& entity)
{
    return AccountSingleton::Instance() ? new AvatarGameLogic(entity) : new AvatarExtension(entity);
}

EntityExtension* EntityGameLogicFactory::createForEntity(const Flock& entity)
{
    return new FlockGameLogic(entity);
}

EntityExtension* EntityGameLogicFactory::createForEntity(const FlockExotic& entity)
{
    return new FlockExoticGameLogic(entity);
}

EntityExtension* EntityGameLogicFactory::createForEntity(const Login& entity)
{
    // LoginGameLogic dereferences AccountSingleton::Instance() without a check, in onBecomePlayer
    // for one, so it must not be created while that is null.
    return AccountSingleton::Instance() ? new LoginGameLogic(entity) : new LoginExtension(entity);
}

EntityExtension* EntityGameLogicFactory::createForEntity(const OfflineEntity& entity)
{
    // The class adds nothing to its generated extension, so it does not depend on the singleton.
    return new OfflineEntityGameLogic(entity);
}

EntityExtension* EntityGameLogicFactory::createForEntity(const Vehicle& entity)
{
    return AccountSingleton::Instance() ? new VehicleGameLogic(entity) : new VehicleExtension(entity);
}
