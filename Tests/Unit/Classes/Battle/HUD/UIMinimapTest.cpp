/*
 * Checks the minimap's geometry, its drawing at the edge, and its markers, sounds and labels in a
 * battle with the player's vehicle and one enemy in sight. The fixture writes its own map sizes,
 * so world positions turn into round picture positions. Make adds a minimap without a battle,
 * which is enough for the geometry; SetGameLogic attaches the battle, and the markers, the
 * first-enemy signal and the player's square depend on it. Those tests detach it again before they
 * end.
 */
#include "Classes/Battle/HUD/UIMinimap.h"

#include "Classes/Battle/Logic/VehicleGameLogic.h"
#include "Classes/Battle/Logic/VehiclesInBattle.h"
#include "Classes/Framework/Sound/IngameSoundNotifications.h"
#include "Classes/Framework/Sound/SfxSystem.h"
#include "Classes/Framework/Sound/SoundId.h"
#include "Engine/Render/2D/Sprite.h"
#include "Engine/Render/Gpu/Gpu.h"
#include "Engine/Render/Image.h"
#include "Engine/Render/RenderManager.h"
#include "Engine/Render/VirtualCoordinatesSystem.h"
#include "Engine/Sound/SoundEvent.h"
#include "Engine/Sound/SoundSystem.h"
#include "Engine/UI/UIControlBackground.h"
#include "Tests/Support/UI/DrawingContext.h"
#include "Tests/Unit/Classes/Battle/OwnVehicleBattle.h"

#include <gmock/gmock.h>

#include <numbers>

using Pelma::Vector2;

namespace
{
constexpr float kPi = std::numbers::pi_v<float>;

/// The shipped pictures are 200 units square; the mapping is the test's.
class Minimap : public Testing::OwnVehicleBattle
{
public:
    Minimap()
    {
        // A 1000 wide world on a 200 wide picture gives 0.2 per world unit. The margins of 10 act
        // as a tenth of the world on each side, so pine_ridge shows just -400 to 400.
        WriteResource("minimaps.yaml", "default: {size: [600, 600], margins: [0, 0, 0, 0]}\n"
                                       "salt_flats: {size: [1000, 1000], margins: [0, 0, 0, 0]}\n"
                                       "pine_ridge: {size: [1000, 1000], margins: [10, 10, 10, 10]}\n");
    }

    UIMinimap* Make(const std::string& map = "salt_flats", const Pelma::AABBox2& spawn = {})
    {
        return Add<UIMinimap>(Vector2(110.0f, 0.0f), spawn, map);
    }
};

TEST_F(Minimap, TheWorldMapsOntoThePictureAndItsSquares)
{
    UIMinimap* minimap = Make();
    ASSERT_EQ(minimap->GetSize(), Vector2(200.0f, 200.0f)) << "the picture ships";
    EXPECT_EQ(minimap->GetPosition() - minimap->GetPivotPoint(), Vector2(110.0f, 0.0f)) << "its top left corner";
    struct Case
    {
        Vector2 world;
        Vector2 onMap;
        const wchar_t* square;
    };
    // The picture's y runs down while the world's runs up: (500, 500) lands at 100 + 100 and 100 -
    // 100. Six squares a side make each about 33.3, so (100, 100) is the fourth row and column,
    // D4. A position off the picture keeps its true place, but its square is the nearest one, A1
    // for (-80, -300).
    for (const Case& c : {Case{{0, 0}, {100, 100}, L"D4"}, Case{{500, 500}, {200, 0}, L"A6"},
                          Case{{-500, -500}, {0, 200}, L"F1"}, Case{{-900, 2000}, {-80, -300}, L"A1"}})
    {
        EXPECT_EQ(minimap->MapPosition(c.world), c.onMap) << c.world.x << ", " << c.world.y;
        EXPECT_EQ(minimap->SquareName(minimap->MapPosition(c.world)), c.square);
    }
    UIMinimap* margined = Make("pine_ridge");
    EXPECT_NEAR(margined->MapPosition({-400, 0}).x, 0.0f, 1e-3f) << "the margin lies outside the picture";
    EXPECT_NEAR(margined->MapPosition({400, 0}).x, 200.0f, 1e-3f);
}

TEST_F(Minimap, APhonesLowerScreenDrawsThePictureInTheSameShareOfItsHeight)
{
    Pelma::VirtualCoordinatesSystem& screen = *Pelma::VirtualCoordinatesSystem::Instance();
    const Pelma::Size2i virtualBefore = screen.GetVirtualScreenSize();
    const Pelma::Size2i physicalBefore = screen.GetPhysicalScreenSize();
    // The screen system is shared by the whole program, so its sizes are saved first. They are put
    // back right after the minimap is built and before the first check, as a failed ASSERT leaves
    // the test early.
    screen.SetPhysicalScreenSize(960, 640);
    screen.SetVirtualScreenSize(960, 640);
    UIMinimap* minimap = Make();
    screen.SetPhysicalScreenSize(physicalBefore.dx, physicalBefore.dy);
    screen.SetVirtualScreenSize(virtualBefore.dx, virtualBefore.dy);
    const Pelma::Sprite* picture = minimap->GetBackground()->GetSprite();
    ASSERT_NE(picture, nullptr);
    // 640 / 768 is about 0.83, so a picture of 200 is drawn about 166.7 wide.
    const float side = picture->GetSize().x * 640.0f / 768.0f;
    EXPECT_FLOAT_EQ(minimap->GetSize().x, side);
    EXPECT_FLOAT_EQ(minimap->GetSize().y, side);
    EXPECT_NEAR((minimap->GetPosition() - minimap->GetPivotPoint()).x, 110.0f, 1e-3f);
    EXPECT_EQ(minimap->GetBackground()->GetDrawType(), Pelma::UIControlBackground::DRAW_SCALE_TO_RECT);
    // The world still spans the whole, smaller picture.
    EXPECT_NEAR(minimap->MapPosition({500, 500}).x, side, 1e-3f);
    EXPECT_NEAR(minimap->MapPosition({0, 0}).y, side / 2.0f, 1e-3f);
    EXPECT_EQ(minimap->SquareName(minimap->MapPosition({500, 500})), L"A6");
}

TEST_F(Minimap, TheRespawnTurnsToTheBottomOnlyWhenAsked)
{
    struct Case
    {
        Vector2 centre;
        float angle;
    };
    // The axis on which the centre lies further out decides the side: (-300, 100) counts as west,
    // not north. North needs a half turn, west and east a quarter turn each way, and south already
    // is at the bottom.
    for (const Case& c :
         {Case{{0, 300}, kPi}, Case{{-300, 100}, -kPi / 2.0f}, Case{{300, -100}, kPi / 2.0f}, Case{{0, -300}, 0.0f}})
    {
        UIMinimap* minimap = Make("salt_flats", {c.centre - Vector2(10, 10), c.centre + Vector2(10, 10)});
        EXPECT_EQ(minimap->GetRespawnAtBottomAngle(), c.angle) << c.centre.x << ", " << c.centre.y;
    }
    // The angle is known from the start, but the map turns only when asked to.
    UIMinimap* minimap = Make("salt_flats", {{-10, 290}, {10, 310}});
    EXPECT_EQ(Make()->GetRespawnAtBottomAngle(), 0.0f) << "no spawn area";
    minimap->SetBaseFlag({0, 0});
    minimap->SetRespawnIsAlwaysAtBottom(true);
    EXPECT_EQ(minimap->GetAngle(), kPi);
    // A child's angle adds to its parent's, so the flag takes the opposite one and the two cancel
    // out.
    EXPECT_EQ(minimap->GetBaseFlag()->GetAngle(), -kPi) << "what stands on the map stays upright";
    minimap->SetRespawnIsAlwaysAtBottom(false);
    EXPECT_EQ(minimap->GetAngle(), 0.0f);
}

TEST_F(Minimap, TheLookDirectionIsCutAtThePicturesEdge)
{
    Testing::DrawingContext context;
    REQUIRE_DRAWING_CONTEXT(context);
    UIMinimap* minimap = Make();
    // The followed vehicle stands at the west edge and the view looks west: the cone points off the picture, where the
    // team list stands beside the minimap.
    Pelma::UIControl* cone = minimap->GetLookDirection();
    cone->SetPosition({4.0f, 100.0f});
    cone->SetAngle(-kPi / 2.0f);
    // The cone starts 4 from the edge, so at more than 20 long it would spill over if it were not
    // cut.
    ASSERT_GT(cone->GetSize().y, 20.0f) << "the cone reaches past the edge";

    Pelma::RenderManager::Instance()->BeginFrame();
    // On a black screen, a pixel that isn't black must come from the minimap.
    Pelma::RenderManager::Instance()->Clear(Pelma::Color::Black);
    minimap->SystemDraw(Pelma::UIGeometricData());
    Pelma::RenderManager::Instance()->EndFrame();
    const Pelma::RefPtr<Pelma::Image> picture = Pelma::Gpu::Instance()->ReadScreen();
    int outside = 0;
    // The minimap starts at x = 110, so these columns lie left of it; the rows surround the cone's
    // height of 100.
    for (int y = 60; y < 140; ++y)
    {
        for (int x = 0; x < 110; ++x)
        {
            const std::uint8_t* pixel = picture->GetPixel(x, y);
            outside += pixel[0] + pixel[1] + pixel[2] > 0 ? 1 : 0;
        }
    }
    EXPECT_EQ(outside, 0) << "pixels of the cone left of the minimap";
    // Two units inside the edge. An empty frame would also have no pixels outside, so this shows
    // that something was drawn.
    const std::uint8_t* inside = picture->GetPixel(112, 100);
    EXPECT_GT(inside[0] + inside[1] + inside[2], 0) << "the minimap itself is drawn";
}

TEST_F(Minimap, TheFirstEnemySeenSoundsOnce)
{
    SfxSystem sfx;
    sfx.LoadGameSfx();
    const Pelma::SoundEvent* sighted = sfx.FindSound(SOUND_ENEMY_SIGHTED);
    ASSERT_NE(sighted, nullptr) << "the signal ships";
    IngameSoundNotifications notifications;
    notifications.EnableCategoryAll(true);
    Pelma::SoundSystem& sound = *Pelma::SoundSystem::Instance();
    // Taking the events also empties the list, so the next call returns just what started in
    // between.
    sound.TakeStartedEvents();

    UIMinimap* minimap = Make();
    minimap->SetGameLogic(facade.get());
    RunFrames(2);
    // Exactly one event: the enemy already in sight gives the signal once, not once a frame.
    EXPECT_THAT(sound.TakeStartedEvents(), testing::ElementsAre(sighted->GetName()));

    AddVehicle(60, "Cid", 2);
    std::map<std::uint32_t, Vector2> far{{60u, Vector2(100.0f, 100.0f)}};
    minimap->OnFarPositionsUpdated(far);
    ASSERT_NE(minimap->GetMarker(60), nullptr);
    Advance(1.0f);
    EXPECT_THAT(sound.TakeStartedEvents(), testing::IsEmpty()) << "another enemy while the first is in sight";
    minimap->SetGameLogic(nullptr);
}

TEST_F(Minimap, TheFirstEnemySeenFlashesAndAKilledOneFadesAway)
{
    UIMinimap* minimap = Make();
    minimap->SetGameLogic(facade.get());
    // No frame has run yet, so attaching the battle must itself create the markers.
    Pelma::UIControl* enemy = minimap->GetMarker(kEnemy);
    ASSERT_NE(enemy, nullptr) << "a visible enemy is marked when the map is attached";
    EXPECT_EQ(enemy->GetParent(), minimap);
    // The flash hangs on the marker of the enemy it announces; having no parent means it is over.
    EXPECT_EQ(minimap->GetFirstEncounter()->GetParent(), enemy) << "the first enemy seen";
    EXPECT_EQ(enemy->GetBackground()->GetColor(), Pelma::Color(1.0f, 0.0f, 0.0f, 1.0f)) << "red";
    ASSERT_NE(minimap->GetMarker(kTank), nullptr) << "the player's own arrow";
    Advance(2.0f);
    EXPECT_EQ(minimap->GetFirstEncounter()->GetParent(), nullptr) << "the flash goes by itself";

    // Another enemy appears while the first is in sight: no flash.
    AddVehicle(60, "Cid", 2);
    VehicleGameLogic* bob = Context().GetVehiclesInBattle()->GetVisibleVehiclesById(kEnemy);
    // The first enemy must still be in sight here, or the lack of a second flash would show
    // nothing.
    ASSERT_NE(bob, nullptr);
    std::map<std::uint32_t, Vector2> far{{60u, Vector2(100.0f, 100.0f)}};
    minimap->OnFarPositionsUpdated(far);
    ASSERT_NE(minimap->GetMarker(60), nullptr);
    // At 0.2 per world unit, (100, 100) is (120, 80) on the picture.
    EXPECT_EQ(minimap->GetMarker(60)->GetPosition(), minimap->MapPosition({100, 100}));
    EXPECT_EQ(minimap->GetFirstEncounter()->GetParent(), nullptr);

    Context().GetClientArena()->UpdateArena(ClientArena::UPDATE_VEHICLE_KILLED, OC::Dumps(OC::Tup{60, kTank, 1}));
    Advance(1.7f);
    EXPECT_NE(minimap->GetMarker(60), nullptr) << "still fading";
    // Brings the time since the kill to 1.9 s, just past the 1.8 s of the fade.
    Advance(0.2f);
    EXPECT_EQ(minimap->GetMarker(60), nullptr) << "gone 1.8 s after the kill";
    minimap->SetGameLogic(nullptr);
}

TEST_F(Minimap, TheSquareLabelsFollowTheOptionAndTheListenerHearsTheSquare)
{
    struct Square : PlayerPositionOnMinimapListener
    {
        void OnPlayerCoordTextUpdate(const std::wstring& text) override { last = text; }
        std::wstring last;
    } square;
    options.SetValue({"Show minimap squares", "HUD"}, Pelma::VariantType(false));
    options.Save();
    UIMinimap* minimap = Make();
    minimap->ResetMapSquareLabels();
    EXPECT_TRUE(minimap->GetSquareLabels().empty());
    minimap->SetPlayerPositionListener(&square);
    minimap->SetGameLogic(facade.get());
    RunFrames();
    // One letter for the row and one digit for the column.
    EXPECT_EQ(square.last.size(), 2u) << "the player's square even without labels";

    options.SetValue({"Show minimap squares", "HUD"}, Pelma::VariantType(true));
    options.Save();
    // The labels are built again here, which is when the changed option takes effect.
    minimap->ResetMapSquareLabels();
    // Six rows and six columns make twelve labels, from the first letter at index 0 to the last
    // digit at index 11.
    ASSERT_EQ(minimap->GetSquareLabels().size(), 12u);
    EXPECT_EQ(minimap->GetSquareLabels()[0]->GetText(), L"A");
    EXPECT_EQ(minimap->GetSquareLabels()[11]->GetText(), L"6");
    minimap->SetGameLogic(nullptr);
}
} // namespace
