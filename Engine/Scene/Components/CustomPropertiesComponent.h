#pragma once

#include "Engine/Core/Data/KeyedArchive.h"
#include "Engine/Scene/Components/Component.h"

namespace Pelma
{
/// What an artist noted on a node for the game to read.
class CustomPropertiesComponent final : public Component
{
public:
    static constexpr eType kType = CUSTOM_PROPERTIES_COMPONENT;

    explicit CustomPropertiesComponent(RefPtr<KeyedArchive> archive = MakeRef<KeyedArchive>())
        : Component(kType)
        , archive(std::move(archive))
    {
    }

    KeyedArchive* GetArchive() const { return archive.Get(); }

    std::unique_ptr<Component> Clone() const override
    {
        return std::make_unique<CustomPropertiesComponent>(archive->Clone());
    }

private:
    RefPtr<KeyedArchive> archive;
};
} // namespace Pelma
