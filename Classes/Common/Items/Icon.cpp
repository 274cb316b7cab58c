/*
 * Stores an icon in a keyed archive and reads it back, with the item's index in each key so that
 * many icons can share one archive.
 */
#include "Classes/Common/Items/Icon.h"

#include "Classes/Common/Items/ItemArchiveKey.h"
#include "Engine/Core/Data/KeyedArchive.h"

bool Icon::Load(const Pelma::KeyedArchive* archive, int32_t index)
{
    // Without an archive the icon keeps its values.
    if (!archive)
    {
        return false;
    }
    fileName = archive->GetString(ItemArchiveKey(index, "fileName"));
    indexX = archive->GetInt32(ItemArchiveKey(index, "index_x"));
    indexY = archive->GetInt32(ItemArchiveKey(index, "index_y"));
    return true;
}

bool Icon::Save(Pelma::KeyedArchive* archive, int32_t index) const
{
    if (!archive)
    {
        return false;
    }
    // The keys must stay the same as in `Load`; for index 3 this one is "tank3fileName".
    archive->SetString(ItemArchiveKey(index, "fileName"), fileName);
    archive->SetInt32(ItemArchiveKey(index, "index_x"), indexX);
    archive->SetInt32(ItemArchiveKey(index, "index_y"), indexY);
    return true;
}
