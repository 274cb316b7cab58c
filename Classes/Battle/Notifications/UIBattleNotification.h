#pragma once

#include "Classes/Battle/Logic/GameLogicAware.h"
#include "Classes/UICommon/Layout/UIHorizontalBox.h"

class ClientArena;
class GameOptions;
namespace Pelma
{
class Animation;
class Sprite;
class UIStaticText;
} // namespace Pelma

/// One line of the kill feed: a player, an action icon with an optional text, and a second player, each player as a
/// name and, when the options ask for it, his vehicle in brackets.
class UIBattleNotification final : public UIHorizontalBox, public GameLogicAware
{
public:
    struct Player
    {
        Pelma::RefPtr<Pelma::UIStaticText> name;
        Pelma::RefPtr<Pelma::UIStaticText> vehicle;
    };

    UIBattleNotification();

    void OnDevOptionsChanged(const GameOptions* options);
    /// Where the players' names and vehicles are looked up; the feed hands over its own.
    void SetArena(ClientArena* newArena) { arena = newArena; }
    /// Fills the first or the second player from the arena's record of the vehicle; hides him for 0 or an unknown id.
    void PrepareControl(bool first, int vehicleId, const Pelma::Color& color, float width);
    void ConfigureAction(Pelma::Sprite* sprite, int frame, const std::wstring& text, bool tint,
                         const Pelma::Color& color, int secondVehicleId);
    /// Every text and the icon keep their colour and take this alpha.
    void SetAlpha(float alpha);
    /// Returns the icon's fade, whose end is the end of the line's.
    Pelma::Animation* HideWithAnimation(float alpha, float seconds);
    void StopAnimationsForChildren();
    /// Whether a typed text fits the action's place.
    bool DoesTextFitAsAction(const std::wstring& text) const;

    const Player& GetFirstPlayer() const { return firstPlayer; }
    const Player& GetSecondPlayer() const { return secondPlayer; }
    Pelma::UIStaticText* GetAction() const { return action.Get(); }

    /// Shared by every line, like the options they come from.
    static inline bool showTankName = false;
    static inline float nickWidth = 0.0f;
    static inline float actionWidth = 0.0f;

protected:
    ~UIBattleNotification() override;

private:
    std::vector<Pelma::UIStaticText*> Texts() const;

    Player firstPlayer;
    Player secondPlayer;
    Pelma::RefPtr<Pelma::UIStaticText> action;
    Pelma::RefPtr<ClientArena> arena;
};
