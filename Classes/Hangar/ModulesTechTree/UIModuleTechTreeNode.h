#pragma once

#include "Classes/Hangar/TechTree/UIItemTreeNode.h"
#include "Engine/Core/Files/FilePath.h"

struct ModuleTreeInfo;

/// The node of one module in a vehicle's module tree: its kind's picture, its level and, until it is researched, its
/// cost in experience.
class UIModuleTechTreeNode final : public UIItemTreeNode
{
public:
    static constexpr char MODULE_ICONS[] = "~res:/Gfx/UI/ModulesTechTree/";

    explicit UIModuleTechTreeNode(const Pelma::Rect& rect = {});

    void InitNode(const ModuleTreeInfo& entry);
    /// The picture of a kind of module, or of a vehicle.
    static Pelma::FilePath ItemTypeToFilePath(ItemCompactDescr item);

    void RefreshState() override;
    void CopyDataFrom(Pelma::UIControl* source) override;

protected:
    ~UIModuleTechTreeNode() override;

    Pelma::RefPtr<Pelma::UIControl> CreateBlank() const override;
};
