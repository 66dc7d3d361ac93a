#include "StoreUpdatePrompt.h"

bool StoreUpdatePrompt::supported() const
{
#if defined(Q_OS_ANDROID) || defined(Q_OS_IOS)
    return true;
#else
    return false;
#endif
}

void StoreUpdatePrompt::check()
{
    // Phone builds hand this to the store's own in-app update facility; desktop
    // builds have no store to ask.
}
