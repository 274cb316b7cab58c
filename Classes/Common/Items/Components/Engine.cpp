/*
 * Copies an engine's own three values after the base part. A source that is null or of another
 * type changes nothing, not even the base part.
 */
#include "Classes/Common/Items/Components/Engine.h"

#include "Classes/Common/Items/Components/ParsingData.h"

Engine::Engine()
    : VehicleModule(ItemType::Engine, std::make_unique<UnlocksParsingData>())
{
}

void Engine::CopyDataFrom(const VehicleComponent* source)
{
    if (const auto* engine = dynamic_cast<const Engine*>(source))
    {
        VehicleModule::CopyDataFrom(source);
        power = engine->power;
        fireStartingChance = engine->fireStartingChance;
        minFireStartingDamage = engine->minFireStartingDamage;
    }
}
