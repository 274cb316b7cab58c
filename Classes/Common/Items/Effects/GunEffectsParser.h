#pragma once

#include "Classes/Common/Items/Effects/GunEffectDict.h"
#include "Classes/Common/Items/Xml/ItemsXMLParserDelegate.h"
#include "Engine/Core/Base/RefPtr.h"

/// Enters the groups of a gun effects file into a map. Of two groups with one name, the first stays.
class GunEffectsParser final : public ItemsXMLParserDelegate
{
public:
    explicit GunEffectsParser(std::map<std::string, Pelma::RefPtr<GunEffectDict>>& groups)
        : groups(groups)
    {
    }

private:
    void OnStart(const std::string& element) override;
    void OnEnd(const std::string& element) override;

    std::map<std::string, Pelma::RefPtr<GunEffectDict>>& groups;
    Pelma::RefPtr<GunEffectDict> current;
};
