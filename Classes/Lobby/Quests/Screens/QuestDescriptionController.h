#pragma once

#include "Classes/Lobby/LobbyBaseController.h"
#include "Classes/NQ/Account/Quests/QuestsStructs.h"
#include "Classes/UICommon/Buttons/UICheckBoxDelegate.h"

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
class QuestDescriptionController final : public LobbyBaseController, public UICheckBoxDelegate
{
public:
    static constexpr char PACKAGE[] = "~res:/UI/Screens/Lobby/Quests/QuestDescription.yaml";

    QuestDescriptionController(LobbyBaseScreen* screen, const QuestsStructs::Quest& quest);
    ~QuestDescriptionController() override;

    void Activate(Pelma::UIControl* contentControl) override;
    void Deactivate() override;

    bool IsFilterInHangar() const;
    void FilterInHangar(bool onlyOwned);
    const QuestVoduvTableModel* GetModel() const { return model.Get(); }

private:
    void FillPage();
    void LoadVehiclesToModel();
    void RefreshScroll();
    void OnQuestUpdated();
    void ValueChanged(UICheckBox* box, bool checked) override;
    UICheckBox* Box() const;
    void OnVehiclePressed(Pelma::BaseObject* caller, void* userData, void* vehicle);
    void OnSkipPressed();
    void OnSkipConfirmed();
    void OnSkipResponse(const CommandResponse* response);

    Pelma::RefPtr<QuestsStructs::Quest> quest;
    Pelma::RefPtr<Pelma::UIPackage> package;
    Pelma::RefPtr<Pelma::UIControl> page;
    Pelma::RefPtr<Pelma::UIControl> headerRight;
    Pelma::RefPtr<QuestVoduvTableModel> model;
    Pelma::RefPtr<VoduvGameLogic> rules;
    bool active = false;
};
