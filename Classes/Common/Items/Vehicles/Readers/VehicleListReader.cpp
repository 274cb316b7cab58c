#include "Classes/Common/Items/Vehicles/Readers/VehicleListReader.h"

void VehicleListReader::OnStart(const std::string& element)
{
    if (GetDepth() == 1)
    {
        current = Pelma::MakeRef<Tank>(element, nation);
    }
}

void VehicleListReader::OnEnd(const std::string& element)
{
    if (GetDepth() == 1)
    {
        tanks[current->id] = current;
    }
    else if (GetDepth() > 1)
    {
        ParseVehicleComponent(current.Get(), element);
    }
}
