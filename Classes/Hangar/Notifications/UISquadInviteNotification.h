#pragma once

#include "Classes/Hangar/Notifications/UIHangarTextNotification.h"

#include <cstdint>

/// Another player invites the player into a squad: accept or decline from the garage's top. It closes by itself once
/// the invitation has been answered elsewhere or withdrawn.
class UISquadInviteNotification final : public UIHangarTextNotification
{
public:
    explicit UISquadInviteNotification(const Pelma::Rect& rect = Pelma::Rect());

    int Setup(HangarNotification* notification) override;
    bool AsksToAct() const override { return true; }
    void LoadFromYamlNodeCompleted() override;
    void CopyDataFrom(Pelma::UIControl* source) override;

    void AcceptInvite();
    void DeclineInvite();

private:
    ~UISquadInviteNotification() override;

    void OnInvitesChange();
    bool IsInviteActive() const;

    std::uint32_t prebattleId = 0;
    std::int32_t peripheryId = 0;
};
