/*
 * Copies a gun's shared properties, leaving its bounding box alone, and derives rate of fire and
 * length.
 */
#include "Classes/Common/Items/Components/Gun.h"

#include "Classes/Common/Items/Components/ParsingData.h"

Gun::Gun()
    : VehicleModule(ItemType::Gun, std::make_unique<GunParsingData>())
{
}

void Gun::CopyDataFrom(const VehicleComponent* source)
{
    if (const auto* gun = dynamic_cast<const Gun*>(source))
    {
        VehicleModule::CopyDataFrom(source);
        GunProperties::operator=(*gun);
    }
}

GunParsingData* Gun::GetParsingData() const
{
    return static_cast<GunParsingData*>(GetUnlocksParsingData());
}

float Gun::GetShotsPerMinute(float reloadFactor) const
{
    // One cycle is a reload plus the shots it allows. A clip of 6 in bursts of 2, with intervals
    // of 2 s and 1 s and a 15 s reload, gives 3 bursts and 360 / (15 + 1 + 4) = 18.
    const bool hasClip = clip.count > 1;
    const auto burstSize = static_cast<float>(burst.count);
    const float burstsPerCycle = static_cast<float>(clip.count) / (hasClip ? burstSize : 1.0f);

    const float burstTime = burst.count > 1 ? burst.interval * (burstSize - 1.0f) : 0.0f;
    const float clipTime = hasClip ? (burstsPerCycle - 1.0f) * clip.interval : 0.0f;
    return burstsPerCycle * burstSize * 60.0f / (reloadTime * reloadFactor + burstTime + clipTime);
}

float Gun::GetLength() const
{
    return boundingBox.IsEmpty() ? 0.0f : boundingBox.max.z;
}
