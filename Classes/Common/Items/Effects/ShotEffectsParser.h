#pragma once

#include "Classes/Common/Items/Effects/ShotEffectDict.h"
#include "Classes/Common/Items/Xml/ItemsXMLParserDelegate.h"
#include "Engine/Core/Base/RefPtr.h"

/// Appends the groups of a shot effects file to a list.
class ShotEffectsParser final : public ItemsXMLParserDelegate
{
public:
    explicit ShotEffectsParser(std::vector<Pelma::RefPtr<ShotEffectDict>>& groups)
        : groups(groups)
    {
    }

private:
    void OnStart(const std::string& element) override;
    void OnEnd(const std::string& element) override;
    void ParseHitElement(const std::string& element) const;

    std::vector<Pelma::RefPtr<ShotEffectDict>>& groups;
    ShotEffectDict::HitDescr* hit = nullptr; ///< in the last group
};
