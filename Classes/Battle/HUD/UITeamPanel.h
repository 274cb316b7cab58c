#pragma once

#include "Classes/Battle/HUD/TeamPanelLogic.h"
#include "Engine/Core/Base/RefPtr.h"
#include "Engine/UI/UIControl.h"

namespace Pelma
{
class Sprite;
class UIStaticText;
} // namespace Pelma

/// One vehicle's row in a team list: its class icon with the level, its frags, its short name, the player's name and
/// a squad badge.
class UITankPanel final : public Pelma::UIControl, public TankPanel
{
public:
    /// Background frames.
    enum eBackground
    {
        BG_PLAYER = 0,
        BG_OTHER = 1,
        BG_OTHER_DEAD = 2,
        BG_PLAYER_DEAD = 3,
        BG_CHOSEN = 4
    };
    static const Pelma::Color kTeamKillerColor;

    UITankPanel(const Pelma::Vector2& size, Pelma::Sprite* background, int side, const ArenaVehicleInfo* info);

    void CreateSquadNumber();
    /// Lays the row's parts out from its edge towards the screen's middle.
    void InvalidatePanel();

    void SetIsPlayer() override;
    void SetPrebattle(int squadNumber, bool playerSquad) override;
    void SetIsDead() override;
    void SetIsTeamKiller() override;
    void SetChoosenInPostMortem(bool chosen) override;
    void SetKills(int frags) override;

    Pelma::UIStaticText* GetPlayerName() const { return playerName.Get(); }
    Pelma::UIStaticText* GetVehicleName() const { return vehicleName.Get(); }
    Pelma::UIStaticText* GetFrags() const { return frags.Get(); }
    Pelma::UIControl* GetIcon() const { return icon.Get(); }
    Pelma::UIControl* GetSquadBadge() const { return squadBadge.Get(); }
    Pelma::UIStaticText* GetSquadNumber() const { return squadNumber.Get(); }
    Pelma::UIControl* GetLevelBadge() const { return levelBadge.Get(); }

private:
    ~UITankPanel() override;

    void UpdateBackground();

    int side = 0;
    bool isPlayer = false;
    bool chosenInPostMortem = false;
    int levelFrame = -1;
    Pelma::RefPtr<Pelma::Sprite> iconSprite;
    Pelma::RefPtr<Pelma::UIStaticText> playerName;
    Pelma::RefPtr<Pelma::UIStaticText> vehicleName;
    Pelma::RefPtr<Pelma::UIControl> icon;
    Pelma::RefPtr<Pelma::UIControl> squadBadge;
    Pelma::RefPtr<Pelma::UIStaticText> squadNumber;
    Pelma::RefPtr<Pelma::UIStaticText> frags;
    Pelma::RefPtr<Pelma::UIControl> levelBadge;
};

/// One team's list along a screen edge: the player's team on the left, the enemy on the right. Compact, it leaves
/// only the icons and frags on screen; full, the whole rows. Living vehicles stand above destroyed ones.
class UITeamPanel final : public Pelma::UIControl, public VisualTeamPanel
{
public:
    enum ePanelType
    {
        PANEL_NONE = 0,
        PANEL_COMPACT = 1,
        PANEL_FULL = 2
    };
    static constexpr float kRowWidth = 305.0f;
    static constexpr float kRowHeight = 26.0f;
    static constexpr float kSlideSeconds = 0.5f;

    UITeamPanel(int side, ePanelType type, const Pelma::Vector2& position, bool isPlayerTeam);

    TankPanel* AddTankPanel(const ArenaVehicleInfo* info) override;
    void Sort() override;
    void SetType(ePanelType type);
    void ChangePanelType(ePanelType type);
    /// The list's x for a type; 0 while it has no parent.
    float PanelPos(ePanelType type) const;
    void UpdateRect();
    static bool Compare(const Pelma::UIControl* a, const Pelma::UIControl* b);

    ePanelType GetType() const { return type; }
    Pelma::UIControl* GetArrow() const { return arrow.Get(); }

private:
    ~UITeamPanel() override;

    void PlaceArrow();

    int side = 0;
    ePanelType type = PANEL_NONE;
    Pelma::Vector2 position;
    Pelma::RefPtr<Pelma::Sprite> background;
    Pelma::RefPtr<Pelma::UIControl> arrow;
};
