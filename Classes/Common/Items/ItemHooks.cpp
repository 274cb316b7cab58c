/*
 * Keeps one shared set of hooks, built on first use.
 */
#include "Classes/Common/Items/ItemHooks.h"

ItemHooks& ItemHooks::Get()
{
    static ItemHooks hooks;
    return hooks;
}
