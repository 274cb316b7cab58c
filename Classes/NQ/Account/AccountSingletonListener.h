#pragma once

class AvatarGameLogic;

/// Is told when the player enters and leaves the hangar (the account) and a battle (the avatar).
class AccountSingletonListener
{
public:
    virtual void OnAvatarPlayer(AvatarGameLogic* /*logic*/) {}
    virtual void OnAvatarNonPlayer() {}
    virtual void OnAccountPlayer() {}
    virtual void OnAccountNonPlayer() {}

protected:
    ~AccountSingletonListener() = default;
};
