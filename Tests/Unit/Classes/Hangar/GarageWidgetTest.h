#pragma once

#include "Classes/Hangar/HangarContext.h"
#include "Classes/Hangar/Tutorial/HangarTutorial.h"
#include "Classes/Hangar/Tutorial/TutorialOptions.h"
#include "Classes/Hangar/Vehicles/HangarTank.h"
#include "Classes/Hangar/Vehicles/HangarVoduvList.h"
#include "Classes/Options/GameOptions.h"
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

    /// Puts the player back into the tutorial, with the lessons before this one completed.
    static void ReachLesson(TutorialIds::Enum lesson)
    {
        GameOptions::Instance()->SetValue({HANGAR_TUTORIAL_DEBUG, HANGAR_TUTORIAL_GROUP}, Pelma::VariantType(true));
        GameOptions::Instance()->Save();
        HangarTutorial& tutorial = *Hub().GetHangarContext()->GetHangarTutorial();
        for (int earlier = TutorialIds::LESSON_TURRET_UNLOCK; earlier < lesson; ++earlier)
        {
            tutorial.MarkLessonCompleted(TutorialIds::Enum(earlier), 0, false);
        }
    }

    /// Those of the controls that are visible.
    std::vector<std::string> Shown(std::vector<std::string> names) const
    {
        std::erase_if(names, [this](const std::string& name) { return !root->FindByName(name)->GetVisible(); });
        return names;
    }

    static HangarVoduvList& Owned() { return *Repository().GetHangarVoduvList(); }

    Pelma::RenderServices render;
    Pelma::UIControlSystem controls;
    Pelma::RefPtr<Pelma::UIControl> root = Pelma::MakeRef<Pelma::UIControl>(Pelma::Rect(0, 0, 1024, 768));
};
