/*
 * Carries out developer commands in a battle. Most of them become a named feature with a number,
 * which Send passes to the server through the avatar's entity; bots go through a server call of
 * their own, and the bullet test runs on the local collision world. Nothing is changed locally to
 * mimic a command's effect. The avatar, bullet manager and vehicle descriptor may each be absent,
 * and the commands that need them then do nothing.
 */
#include "Classes/Battle/Logic/DevFunctions.h"

#include "Classes/Battle/BulletStaff/BulletManager.h"
#include "Classes/Battle/Logic/AvatarGameLogic.h"
#include "Classes/Battle/Logic/BattleContext.h"
#include "Classes/Battle/Logic/ClientArena.h"
#include "Classes/Common/Items/Extras/EntityExtra.h"
#include "Classes/Common/Items/ItemCompactDescr.h"
#include "Classes/Common/Items/Vehicles/VehicleCompactDescr.h"
#include "Classes/Common/Items/Vehicles/VehicleDescr.h"
#include "Classes/Common/Items/Vehicles/VehicleType.h"
#include "Classes/NQ/Account/AccountSingleton.h"
#include "Classes/Utils/Gameplay/GameplayUtils.h"

#include <cstdlib>
#include <ctime>
#include <utility>

DevFunctions::DevFunctions(AvatarGameLogic* avatar)
    : avatar(avatar)
{
    for (const std::int32_t item : BotVehicleItems())
    {
        std::string descriptor = VehicleDescr::CreateStockDescr(ItemCompactDescr(item)).GetVehicleStringDescr();
        // Items that yield no descriptor are left out, so the list can be shorter than the item
        // list, or empty.
        if (!descriptor.empty())
        {
            botVehicles.push_back(std::move(descriptor));
        }
    }
}

DevFunctions::~DevFunctions() = default;

const std::vector<std::int32_t>& DevFunctions::BotVehicleItems()
{
    // Three vehicles of each nation, of the low levels that every account may meet.
    static const std::vector<std::int32_t> items = {529, 1297, 1553, 3873, 1569, 7201, 513, 6657, 3585};
    return items;
}

void DevFunctions::SetPlayerVehicleDescr(VehicleDescr* descr)
{
    playerVehicleDescr = descr;
}

void DevFunctions::Send(const std::string& name, std::int32_t value) const
{
    // Without an avatar the command is dropped silently.
    if (avatar != nullptr)
    {
        avatar->entity()->base().setDevelopmentFeature(name, value);
    }
}

void DevFunctions::AddBot(bool ally)
{
    // The empty check also protects the remainder below from a division by zero.
    if (botVehicles.empty() || avatar == nullptr)
    {
        return;
    }
    // The exchange returns the old flag, so seeding happens once per object, at its first bot.
    if (!std::exchange(randomSeeded, true))
    {
        std::srand(static_cast<unsigned>(std::time(nullptr)));
    }
    const std::string& vehicle = botVehicles[static_cast<std::size_t>(std::rand()) % botVehicles.size()];
    const BattleContext* context = avatar->GetBattleContext();
    // Without a battle context the player is taken to be in team 1.
    const int playerTeam = context != nullptr ? context->GetClientArena()->GetPlayerTeamId() : 1;
    const bool firstTeam = playerTeam == 1;
    // Equal flags give team 1. For a player in team 2, an ally compares true with false and gets
    // team 2, while an enemy compares false with false and gets team 1.
    const std::uint8_t team = ally == firstTeam ? 1 : 2;
    const std::string name = context != nullptr ? context->GetClientArena()->GetPlayerName() : std::string();
    avatar->entity()->base().addBotToArena(vehicle, team, name);
}

void DevFunctions::DevFeatureAddAllyBot()
{
    AddBot(true);
}

void DevFunctions::DevFeatureAddEnemyBot()
{
    AddBot(false);
}

void DevFunctions::DevFeatureRestoreHealth()
{
    Send("heal", 1);
}

void DevFunctions::DevFeatureReloadGun()
{
    Send("reload_gun", 0);
}

void DevFunctions::DevFeatureStartFire()
{
    Send("start_fire", 0);
}

void DevFunctions::DevFeatureExplode()
{
    Send("explode", 0);
}

void DevFunctions::DevFeatureDeactivateCrew()
{
    Send("deactivate_crew", 0);
}

void DevFunctions::DevFeatureDestroySelf()
{
    Send("destroy_self", 0);
}

void DevFunctions::DevFeatureBulletTest()
{
    if (bulletManager != nullptr)
    {
        bulletManager->StressTest(BULLET_TEST_RAYS);
    }
}

void DevFunctions::EnumTankmenList(std::vector<eExtrasTypes>& roles) const
{
    // Cleared before the checks, so the caller gets an empty list, not old roles, when no vehicle
    // is known.
    roles.clear();
    if (!playerVehicleDescr || playerVehicleDescr->type == nullptr)
    {
        return;
    }
    for (const EntityExtra* extra : playerVehicleDescr->type->crewExtras)
    {
        roles.push_back(extra->type);
    }
}

void DevFunctions::DevFeatureContuseTankman(eExtrasTypes tankman)
{
    if (!playerVehicleDescr || playerVehicleDescr->type == nullptr)
    {
        return;
    }
    const int number = GameplayUtils::GetTankmentNumberByExtra(playerVehicleDescr.Get(), tankman);
    // The server is sent the crew member's number, not the enumerator; -1 means there is none to
    // send.
    if (number != -1)
    {
        Send("deactivate_tankman", number);
    }
}

void DevFunctions::DevFeatureDestroyModule(eExtrasTypes module)
{
    // Unlike for a tankman, the enumerator's own value is sent, so it must match the server's
    // numbering.
    Send("deactivate_module", module);
}

void DevFunctions::DevFeatureCompleteTutor()
{
    // The account flags are set even when there is no avatar to leave the arena with.
    if (AccountSingleton* account = AccountSingleton::Instance())
    {
        account->battleTutorialPassed = true;
        account->skipBattleTutorial = true;
    }
    if (avatar != nullptr)
    {
        avatar->LeaveArena();
    }
}
