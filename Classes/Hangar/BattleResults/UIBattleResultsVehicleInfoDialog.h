#pragma once

#include "Engine/UI/UIControl.h"

#include <optional>
#include <string>

class BattleResultsScreen;
struct CommandResponse;
class HangarContext;

namespace BattleResultsStructs
{
struct FullResultData;
struct VehicleInfo;
} // namespace BattleResultsStructs

/// One vehicle's battle, over the results screen: its player, how it ended, its medals and its figures, with the way to
/// that player's profile. The team page makes one and refills it for every row that is tapped.
class UIBattleResultsVehicleInfoDialog final : public Pelma::UIControl
{
public:
    UIBattleResultsVehicleInfoDialog(const Pelma::Rect& rect, HangarContext* context);
    ~UIBattleResultsVehicleInfoDialog() override;

    /// After the dialog has been added to the screen.
    void InitContent(BattleResultsScreen* screen, BattleResultsStructs::FullResultData* result, const int& vehicleId);

    int GetVehicleId() const { return vehicleId; }

    static void SetStatInfoIntValue(Pelma::UIControl* table, const std::string& row, int value);
    static void SetStatInfoIntValue(Pelma::UIControl* table, const std::string& row, int value1, int value2);

    /// Hands onReady the record of the account as its caller data: at once when it is the player's own or fetched
    /// already, after asking the server otherwise. Asks nothing for an account that is not in the result.
    void RequestAccountDossierDescr(int64_t accountId, const Pelma::Message& onReady);

    /// What an answer to the request for a player's information tells: none for a failure or a reply that lacks either.
    struct PlayerInfo
    {
        int64_t accountId = 0;
        std::string record;
    };
    static std::optional<PlayerInfo> ReadPlayerInfo(const CommandResponse* response);

private:
    void InitMedals();
    const BattleResultsStructs::VehicleInfo* Vehicle() const;
    bool IsOwnVehicle(const BattleResultsStructs::VehicleInfo& vehicle) const;
    void Close();

    bool CustomSystemInput(Pelma::UIControl* control, Pelma::UIEvent* event);
    void OnBackPressed(Pelma::BaseObject* sender, void* userData, void* callerData);
    void OnPlayerProfile(Pelma::BaseObject* sender, void* userData, void* callerData);
    /// The caller data is a medal's record database index.
    void OnMedalInfo(Pelma::BaseObject* sender, void* userData, void* callerData);
    void OnAccountDossierDescrReceived(const Pelma::Message& onReady, const void* response);
    /// The caller data is the record.
    void OnShowPlayerProfileScreen(Pelma::BaseObject* sender, void* userData, void* callerData);

    Pelma::RefPtr<BattleResultsStructs::FullResultData> result;
    int vehicleId = 0;
    Pelma::RefPtr<BattleResultsScreen> screen;
    Pelma::RefPtr<HangarContext> hangarContext;
};
