/*
 * Keeps a flag for the built map objects and a set of vehicle model pointers. The ray tests answer
 * false and leave their out parameters unwritten, so a caller may read those only after a true
 * result.
 */
#include "Classes/Battle/Scene/BulletManager.h"

BulletManager::BulletManager(GameScene* scene)
    : scene(scene)
{
}

BulletManager::~BulletManager() = default;

void BulletManager::BuildObjects()
{
    objectsBuilt = true;
}

void BulletManager::ActionSwitch(Pelma::Entity*) {}

void BulletManager::Update(float) {}

void BulletManager::Draw() {}

BulletTankModel* BulletManager::CreateTank(VehicleDescr*, TankVisual*, bool)
{
    return nullptr;
}

void BulletManager::DeleteTank(BulletTankModel* tank)
{
    // Erasing by value does nothing for null or a pointer not held.
    tanks.erase(tank);
}

bool BulletManager::RayTest1(const Pelma::Vector3&, const Pelma::Vector3&, Pelma::Vector3&, Pelma::Entity**)
{
    return false;
}

bool BulletManager::RayTest2(const Pelma::Vector3&, const Pelma::Vector3&, Pelma::Vector3&, int&)
{
    return false;
}

bool BulletManager::RayTestNQ(const NQ::Vector3&, const NQ::Vector3&, NQ::Vector3&, bool*, Pelma::Entity**)
{
    return false;
}

bool BulletManager::RayTestNQ2(const NQ::Vector3&, const NQ::Vector3&, NQ::Vector3&, Pelma::Vector3*, void**)
{
    return false;
}
