#pragma once

#include "Classes/Common/Items/ItemCompactDescr.h"
#include "Classes/Hangar/Tutorial/Steps/HangarLessonStep.h"
#include "Engine/Core/Base/RefPtr.h"
#include "Engine/Core/Math/Rect.h"
#include "Engine/Core/Math/Vector4.h"

class ModulesTreeScreen;
class UIItemTreeNode;
class UIModulesContentController;

/// A step on the module tree screen, which it holds from when the lesson is made. It works on the modules that the
/// tutorial names for the nation of the vehicle that the screen shows.
class ModuleStep : public HangarLessonStep
{
public:
    explicit ModuleStep(HangarTutorial* tutorial);
    ~ModuleStep() override;

protected:
    Nations::eNationId GetNation() const;
    UIModulesContentController* GetContent() const;
    /// Null when the tree has none for the item.
    UIItemTreeNode* GetNode(ItemCompactDescr item) const;
    /// Only the node can be tapped, and it is framed, until a tap on it.
    void LockOn(UIItemTreeNode* node);

    Pelma::RefPtr<ModulesTreeScreen> screen;
};

/// Selects the turret that the lesson has the player research.
class SelectTurretStep final : public ModuleStep
{
public:
    using ModuleStep::ModuleStep;
    void Start() override;
};

/// Selects the gun that the lesson has the player research.
class SelectGunStep final : public ModuleStep
{
public:
    using ModuleStep::ModuleStep;
    void Start() override;
};

/// Until the lesson's gun is tapped; over at once when the nation has none.
class LockOnGunStep final : public ModuleStep
{
public:
    using ModuleStep::ModuleStep;
    void Start() override;
    void HandleAction(HangarAction action) override;
};

/// Scrolls to the tree's end, and waits until the next vehicle is tapped.
class LockOnVehicleStep final : public ModuleStep
{
public:
    using ModuleStep::ModuleStep;
    void Start() override;
    void HandleAction(HangarAction action) override;
};

/// The gun just mounted, with a dialog.
class HighlightInstalledGunStep final : public ModuleStep
{
public:
    using ModuleStep::ModuleStep;
    void SetDialogText(std::wstring newText) { text = std::move(newText); }
    void Start() override;

private:
    std::wstring text;
};

/// Two modules, and the rows of the parameter table that they improve, with a dialog.
class HighlightModuleImprovementsStep : public ModuleStep
{
public:
    using ModuleStep::ModuleStep;
    void SetDialogText(const std::wstring& newText) { text = newText; }
    void SetControlPath(const std::string& path) { pagePath = path; }
    void Start() override;
    virtual void GetNodes(Pelma::Vector<Pelma::UIControl*>& nodes) const = 0;

    /// Rows one above the other, or side by side, less than this apart become one frame.
    static constexpr float kMergeGap = 4;
    /// Neighbouring rectangles of one column or one row merged, in their order.
    static Pelma::Vector<Pelma::Rect> MergeNeighbours(Pelma::Vector<Pelma::Rect> rects);

private:
    void HighlightImprovements();

    std::wstring text;
    std::string pagePath;
    Pelma::Vector4 margins{0, 0, -3, 0};
};

/// The turrets of the tree.
class HighlightTurretsAndImprovementsStep final : public HighlightModuleImprovementsStep
{
public:
    using HighlightModuleImprovementsStep::HighlightModuleImprovementsStep;
    void GetNodes(Pelma::Vector<Pelma::UIControl*>& nodes) const override;
};

/// The selected gun and the mounted turret.
class HighlightGunAndImprovementsStep final : public HighlightModuleImprovementsStep
{
public:
    using HighlightModuleImprovementsStep::HighlightModuleImprovementsStep;
    void GetNodes(Pelma::Vector<Pelma::UIControl*>& nodes) const override;
};
