#pragma once

#include "Classes/Common/Items/Xml/ItemsXMLParserDelegate.h"
#include "Engine/Core/Base/Singleton.h"

#include <map>
#include <optional>
#include <string>

/// An armour plate or a device, as collision geometry numbers it.
struct MaterialKind
{
    int32_t id = 0;
    std::string desc; ///< the name that the definitions use
    std::string help;
};

class MaterialKinds final : public Pelma::Singleton<MaterialKinds>, private ItemsXMLParserDelegate
{
public:
    void Init();

    /// Null for an unknown name.
    const MaterialKind* GetMaterialKind(const std::string& name) const;

private:
    void OnStart(const std::string& element) override;
    void OnEnd(const std::string& element) override;

    std::map<std::string, MaterialKind> kinds;
    std::optional<MaterialKind> current;
};
