#pragma once

#include "Engine/Application/Driver/DriverCommand.h"

/// What `--drive` offers for the game as a whole, beside the engine's commands and those of the kits.
class GameDriverCommands
{
public:
    GameDriverCommands();

private:
    /// "show_screen", with `id`: for a screen to which no tap leads.
    Pelma::DriverCommand showScreen;
    /// "battle_ended", with `arena`: the word of a battle that its results are in.
    Pelma::DriverCommand battleEnded;
    /// "highlight_vehicle", with `type`: what a purchase asks of the garage.
    Pelma::DriverCommand highlightVehicle;
    /// "showcase", with `type` and `previous` (a screen id; the garage when left out): a vehicle's showcase, as the
    /// trees and the crew open it.
    Pelma::DriverCommand showcase;
    /// "network", with `type` and `strength`: the connection that the device claims to have.
    Pelma::DriverCommand network;
    /// "skip_network_time", with `seconds`: the transport has a clock of its own.
    Pelma::DriverCommand skipNetworkTime;
    /// "crew_dialog", with `type` (a vehicle's full mastery) or `tank_class` and `skill` (a new skill level): the
    /// congratulation over the garage, until the notifications show it. Answers whether there was one.
    Pelma::DriverCommand crewDialog;
    /// "battle_scene", with `objects` (name prefixes, optional): the vehicles that the battle's scene holds, each with
    /// its look, place and parts, the camera's place and direction, what the collision world draws of itself, and the
    /// scene's objects whose names begin so, with their places, meshes and particle effects, and how many of these
    /// are drawn.
    Pelma::DriverCommand battleScene;
    /// "battle_destructible", with `key`: the node of that destructible of the battle's map, whether its key is bound,
    /// how far it leans from upright (radians) and its switch index.
    Pelma::DriverCommand battleDestructible;
    /// "battle_hud", with `shown`: the battle's HUD drawn or not, so that a bench can tell its cost.
    Pelma::DriverCommand battleHud;
    /// "battle_hud_draw_calls": the draw calls of the battle's frame as it stands, drawn with the HUD and then without
    /// it, with nothing run in between, so that what lies under the HUD is the same in both. Answers `with` and
    /// `without`; the HUD is left as it was.
    Pelma::DriverCommand battleHudDrawCalls;
    /// "battle_markers", with `shown`: the columns over the other vehicles drawn or not, so that a bench can tell
    /// their cost.
    Pelma::DriverCommand battleMarkers;
    /// "tutorial_layer", with `shown` (optional): the garage tutorial's layer drawn or not, so that a bench can tell
    /// its cost. Answers how often its shadow has been worked out so far.
    Pelma::DriverCommand tutorialLayer;
    /// "developer_dialog", with `name` "options", "graphics", "maps" or "console" (and then `lines`, appended): the
    /// developer dialogs, over the current screen, to which no button leads.
    Pelma::DriverCommand developerDialog;
    /// "dev_functions": the developer functions dialog over the running battle, which no button offers.
    Pelma::DriverCommand devFunctions;
    /// "player_profile", with `nickname` and `jid`: another player's profile, opened as the battle results and the
    /// chat open it, once the server has told that player's record.
    Pelma::DriverCommand playerProfile;
    /// "replays", with `list` "all" (the developer's, of every replay and frame-data file) or "mine" (the player's
    /// saved replays): the list over the login screen, which no button offers.
    Pelma::DriverCommand replays;
    /// "material_quality", with `group`: the quality that the engine now gives that group of materials, such as
    /// "Tank", which the garage and the battle each set for themselves.
    Pelma::DriverCommand materialQuality;
};
