/*
 * Hands a load to the spinner, if there is one, and returns the same handle.
 */
#include "content/assets/AssetsUtility.h"

#include "ui/widgets/motion/LoadingSpinner.h"

namespace Quorvel::Game {

AssetHandle AssetsUtility::ShowOn(LoadingSpinner* spinner, AssetHandle handle)
{
    if (spinner)
        spinner->AddHandle(handle);
    return handle;
}

} // namespace Quorvel::Game
