#pragma once

class HangarTank;

/// Decides which vehicles the carousel shows. Ask only once their descriptors are loaded.
class HangarFilterInterface
{
public:
    virtual ~HangarFilterInterface() = default;

    virtual bool AcceptTank(HangarTank* tank) const = 0;
};
