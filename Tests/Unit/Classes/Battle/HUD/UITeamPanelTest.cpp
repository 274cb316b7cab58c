/*
 * Runs two UITeamPanel lists, the player's team on the left and the enemies on the right, against
 * a real client arena and checks their rows, order, colours and sliding. A test calls Attach to
 * connect both lists to the battle facade, then sends arena updates as serialised values and reads
 * the rows back. Row finds a vehicle's panel through the list's logic, and Place gives its slot
 * among the list's children, where slot 0 belongs to the arrow.
 */
#include "Classes/Battle/HUD/UITeamPanel.h"

#include "Classes/Common/Items/Vehicles/Tank.h"
#include "Classes/Common/Items/Vehicles/VehicleCache.h"
#include "Engine/Core/Strings/LocalizationSystem.h"
#include "Engine/Render/2D/SpriteDrawState.h"
#include "Engine/Render/Text/Font.h"
#include "Engine/UI/Controls/UIStaticText.h"
#include "Tests/Unit/Classes/Battle/OwnVehicleBattle.h"

#include <gmock/gmock.h>

namespace
{
constexpr int kAlly = 60;
constexpr int kSecondAlly = 61;

/// Ann (the player) and two allies on team 1, Bob on team 2; both lists on screen.
class TeamLists : public Testing::OwnVehicleBattle
{
public:
    // The lists are built and the allies announced while neither list has its game logic, so a
    // test can look at the unconnected state first. Attach then presents the vehicles that are
    // already there.
    TeamLists()
    {
        own = Add<UITeamPanel>(0, UITeamPanel::PANEL_COMPACT, Pelma::Vector2(), true);
        enemy = Add<UITeamPanel>(1, UITeamPanel::PANEL_COMPACT, Pelma::Vector2(), false);
        AddVehicle(kAlly, "Cid", 1);
        AddVehicle(kSecondAlly, "Dot", 1);
    }

    // This body runs before the base fixture's members are destroyed, so both logics let go of the
    // facade while it still exists.
    ~TeamLists() override
    {
        own->GetLogic()->SetGameLogic(nullptr);
        enemy->GetLogic()->SetGameLogic(nullptr);
    }

    void Attach()
    {
        own->GetLogic()->SetGameLogic(facade.get());
        enemy->GetLogic()->SetGameLogic(facade.get());
    }

    // Gives null when the list has no row for the vehicle, as for an enemy looked up in the own
    // list.
    UITankPanel* Row(UITeamPanel* list, int id) const
    {
        return dynamic_cast<UITankPanel*>(list->GetLogic()->GetRow(id));
    }

    // A control that is not in the list yields the number of children, one past the last slot,
    // because std::find then returns the end.
    int Place(UITeamPanel* list, const Pelma::UIControl* row) const
    {
        const auto& children = list->GetChildren();
        return static_cast<int>(std::find(children.begin(), children.end(), row) - children.begin());
    }

    // Takes the path of a real update: the value is serialised and the arena unpacks it again. The
    // result tells whether the arena took it, so callers assert on it before they look at the
    // rows.
    bool Update(ClientArena::eUpdateKind kind, const OC::Val& value)
    {
        return Context().GetClientArena()->UpdateArena(kind, OC::Dumps(value));
    }

    UITeamPanel* own = nullptr;
    UITeamPanel* enemy = nullptr;
};

TEST_F(TeamLists, ACompactListLeavesItsIconsAndFragsOnScreenAndHasARowForEachVehicle)
{
    EXPECT_FALSE(own->GetVisible()) << "no vehicle, no list";
    Attach();
    ASSERT_TRUE(own->GetVisible());
    const float hs = options.Get<float>({"Voduv panel horizontal scale", "HUD"});
    const float vs = options.Get<float>({"Voduv panel vertical scale", "HUD"});
    // The list is wider than its visible part and hangs over the screen edge. Its right edge
    // stands at 88 scaled units, and the enemy list leaves the same strip at the other side of the
    // 1024 wide screen.
    EXPECT_NEAR(own->GetPosition().x + own->GetSize().x, 88.0f * hs, 1e-3f);
    EXPECT_NEAR(1024.0f - enemy->GetPosition().x, 88.0f * hs, 1e-3f);
    EXPECT_NEAR(own->GetSize().y, 4 * 26.0f * vs, 1e-3f) << "three vehicles and the arrow";
    EXPECT_EQ(enemy->GetChildren().size(), 2u);
    EXPECT_EQ(Place(own, own->GetArrow()), 0) << "the arrow takes the top slot";
    EXPECT_NEAR(own->GetArrow()->GetPosition().x, own->GetSize().x - 4.0f, 1e-3f);
    EXPECT_EQ(Row(own, kTank)->GetBackground()->GetFrame(), UITankPanel::BG_PLAYER);
    EXPECT_EQ(Row(own, kAlly)->GetBackground()->GetFrame(), UITankPanel::BG_OTHER);
    EXPECT_EQ(Row(enemy, kEnemy)->GetBackground()->GetModification(), Pelma::ESM_HFLIP) << "the right list mirrors";
    EXPECT_EQ(Row(own, kEnemy), nullptr);

    own->ChangePanelType(UITeamPanel::PANEL_FULL);
    // Changing the type starts a slide, and 0.6 s is enough for it to end before the position is
    // read.
    Advance(0.6f);
    EXPECT_NEAR(own->GetPosition().x, -20.0f * hs, 1e-3f) << "full, 20 units stay beyond the edge";
    // Asking for the type already set must keep it, not toggle back to the compact one.
    own->ChangePanelType(UITeamPanel::PANEL_FULL);
    EXPECT_EQ(own->GetType(), UITeamPanel::PANEL_FULL);
}

TEST_F(TeamLists, EveryVehiclesShortNameFitsItsColumnWhole)
{
    Attach();
    const auto* column = Row(own, kAlly)->FindByName<Pelma::UIStaticText>("vehicleName");
    ASSERT_NE(column, nullptr);
    int vehicles = 0;
    for (int nation = 0; nation < Nations::COUNT; ++nation)
    {
        for (const auto& [id, tank] :
             VehicleCache::Instance()->GetVehicleList().GetList(static_cast<Nations::eNationId>(nation)))
        {
            ++vehicles;
            // The string key is widened character by character, which holds for plain ASCII, and
            // then looked up. The width of the translated text is what must fit.
            const std::wstring name = Pelma::LocalizationSystem::GetLocalizedString(
                std::wstring(tank->shortUserString.begin(), tank->shortUserString.end()));
            EXPECT_LE(column->GetFont()->GetStringSize(name).x, column->GetSize().x) << tank->shortUserString;
        }
    }
    // Guards against an empty vehicle list, with which the loop above would pass without measuring
    // a single name.
    EXPECT_GT(vehicles, 20);
}

TEST_F(TeamLists, ADestroyedRowSortsLastAndTheSpectatedAllyShowsItsOwnLook)
{
    Attach();
    UITankPanel* ally = Row(own, kAlly);
    UITankPanel* second = Row(own, kSecondAlly);
    ASSERT_TRUE(Update(ClientArena::UPDATE_VEHICLE_KILLED, OC::Tup{kAlly, kEnemy, 1}));
    EXPECT_EQ(ally->GetBackground()->GetFrame(), UITankPanel::BG_OTHER_DEAD);
    // Slot 0 is the arrow and the three rows take 1 to 3, so 3 is the end of the list.
    EXPECT_EQ(Place(own, ally), 3) << "last";
    EXPECT_NEAR(ally->GetPlayerName()->GetTextColor().a, 0.7f, 1e-4f);

    // The first id is the vehicle now watched and the second the one left. When both are the same
    // the old mark has to be cleared before the new one is set, since the other order would leave
    // the row with its ordinary background.
    own->GetLogic()->OnChoosenInPostMortem(kSecondAlly, kTank);
    EXPECT_EQ(second->GetBackground()->GetFrame(), UITankPanel::BG_CHOSEN);
    EXPECT_EQ(Row(own, kTank)->GetBackground()->GetFrame(), UITankPanel::BG_PLAYER) << "the player's row never";
    own->GetLogic()->OnChoosenInPostMortem(kSecondAlly, kSecondAlly);
    EXPECT_EQ(second->GetBackground()->GetFrame(), UITankPanel::BG_CHOSEN) << "cleared, then set again";
    own->GetLogic()->OnChoosenInPostMortem(kTank, kSecondAlly);
    EXPECT_EQ(second->GetBackground()->GetFrame(), UITankPanel::BG_OTHER);
}

TEST_F(TeamLists, FragsShowFromTheFirstAndTeamKillersOnlyInTheOwnList)
{
    Attach();
    ASSERT_TRUE(Update(ClientArena::UPDATE_VEHICLE_STATISTICS, OC::Tup{kAlly, 0}));
    // A count of zero is shown as empty text, so a row without frags has no digit.
    EXPECT_EQ(Row(own, kAlly)->GetFrags()->GetText(), L"");
    ASSERT_TRUE(Update(ClientArena::UPDATE_VEHICLE_STATISTICS, OC::Tup{kAlly, 2}));
    EXPECT_EQ(Row(own, kAlly)->GetFrags()->GetText(), L"2");

    ASSERT_TRUE(Update(ClientArena::UPDATE_VEHICLE_KILLED, OC::Tup{kSecondAlly, kEnemy, 1}));
    ASSERT_TRUE(Update(ClientArena::UPDATE_TEAM_KILLER, OC::Val(kSecondAlly)));
    // Two states meet in one colour: the team killer's blue gives the red, green and blue parts,
    // and the destroyed vehicle's dimming gives the alpha of 0.7.
    const Pelma::Color killer = Row(own, kSecondAlly)->GetPlayerName()->GetTextColor();
    EXPECT_EQ(killer, Pelma::Color(0.0f, 0.824f, 1.0f, 0.7f)) << "a destroyed team killer, dimmed";
    ASSERT_TRUE(Update(ClientArena::UPDATE_TEAM_KILLER, OC::Val(kEnemy)));
    EXPECT_EQ(Row(enemy, kEnemy)->GetPlayerName()->GetTextColor(), Pelma::Color::White);
}

TEST_F(TeamLists, AVehicleAnnouncedAgainKeepsItsOneRow)
{
    Attach();
    const std::size_t rows = own->GetChildren().size();
    // The same id, name and team once more. The count taken before covers the arrow and three
    // rows, so a second row for this vehicle would raise it from 4 to 5.
    AddVehicle(kAlly, "Cid", 1);
    EXPECT_EQ(own->GetChildren().size(), rows);
}
} // namespace
