#pragma once

#include "Classes/Lobby/LobbyBaseController.h"
#include "Classes/Lobby/Quests/Screens/UIQuestDescription.h"
#include "Classes/NQ/Account/Quests/QuestsStructs.h"

#include <string>

class QuestVoduvTableModel;
class UITable;
class VoduvGameLogic;
struct CommandResponse;

namespace Pelma
{
class UIPackage;
} // namespace Pelma

/// A quest's page: its reward, progress and description, and the vehicles that it accepts, owned ones first. A vehicle
/// leads to the garage, its showcase or its module tree; the header offers the day's skip.
class QuestDescriptionController final : public LobbyBaseController, public UIQuestDescriptionDelegate
{
public:
    static constexpr char PACKAGE[] = "~res:/UI/Screens/Lobby/Quests/QuestDescription.yaml";

    QuestDescriptionController(LobbyBaseScreen* screen, const QuestsStructs::Quest& quest);
    ~QuestDescriptionController() override;

    void Activate(Pelma::UIControl* contentControl) override;
    void Deactivate() override;

    void OnTableFilterChanged(bool onlyInHangar) override;
    const QuestVoduvTableModel* GetModel() const { return model.Get(); }

private:
    void SetQuestDescription();
    void InitVoduvTable();
    void LoadVehiclesToModel();
    void OnQuestUpdated();
    void OnVehiclePressed(Pelma::BaseObject* caller, void* userData, void* vehicle);
    void OnSkipPressed();
    void OnSkipConfirmed();
    void OnSkipResponse(const CommandResponse* response);

    Pelma::RefPtr<QuestsStructs::Quest> quest;
    Pelma::RefPtr<Pelma::UIPackage> package;
    Pelma::RefPtr<UIQuestDescription> page;
    Pelma::RefPtr<Pelma::UIControl> headerRight;
    Pelma::RefPtr<QuestVoduvTableModel> model;
    Pelma::RefPtr<VoduvGameLogic> rules;
};
