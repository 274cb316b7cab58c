#pragma once

#include "Engine/Core/Base/Message.h"

/// Finds the place for downloaded resources. This platform has only the documents folder, so it never asks the player.
class DlcChooseStorageHelper final : public Pelma::BaseObject
{
public:
    /// The caller data of `storageChosen` is a `std::string*` with a new root, or null to keep the stored one.
    explicit DlcChooseStorageHelper(const Pelma::Message& storageChosen)
        : storageChosen(storageChosen)
    {
    }

    /// Sizes are in bytes. Sends the message at once, or never when no root is stored.
    void FindStorageForResources(std::uint64_t downloadSize, std::int64_t sizeDifference);

private:
    Pelma::Message storageChosen;
};
