#pragma once

#include "Classes/Hangar/Vehicles/HangarTank.h"
#include "Classes/Hangar/Vehicles/HangarVoduvList.h"
#include "Engine/Core/Strings/LocalizationSystem.h"
#include "Engine/Render/RenderServices.h"
#include "Engine/Render/Text/FontManager.h"
#include "Engine/Render/VirtualCoordinatesSystem.h"
#include "Engine/UI/Layout/UIYamlLoader.h"
#include "Engine/UI/UIControlSystem.h"
#include "Tests/Support/Online/AccountTest.h"

/// The veteran's account, and enough of the engine to fill controls. There is no screen, so no touches and no frames.
class GarageWidgetTest : public Testing::AccountTest
{
protected:
    void SetUp() override
    {
        Pelma::VirtualCoordinatesSystem::Instance()->RegisterAvailableResourceSize(1024, 768, "Gfx");
        Pelma::FontManager::Instance()->LoadFontsForLocale("en");
        Pelma::LocalizationSystem::Init();
        ASSERT_TRUE(EnterHangar(kVeteran));
    }

    void TearDown() override { EXPECT_THAT(Pelma::ContentProblems::GetAll(), testing::IsEmpty()); }

    /// A layout file is read only once, so give each its own name.
    void LoadLayout(const std::string& name, std::string_view yaml)
    {
        Pelma::UIYamlLoader::Load(root.Get(), WriteResource("UI/" + name, yaml));
    }

    static HangarVoduvList& Owned() { return *Repository().GetHangarVoduvList(); }

    Pelma::RenderServices render;
    Pelma::UIControlSystem controls;
    Pelma::RefPtr<Pelma::UIControl> root = Pelma::MakeRef<Pelma::UIControl>(Pelma::Rect(0, 0, 1024, 768));
};
