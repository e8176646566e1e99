/*
 * Stores the value as given, without clamping, and only then calls UpdateGraphic, since subclasses
 * draw from the stored value.
 */
#include "ui/widgets/progress/BaseProgressBar.h"

#include "host/base/Type.h"

namespace Quorvel::Game {

void BaseProgressBar::Describe(Type<BaseProgressBar>& type)
{
    type.Base<QuorBehaviour>().Field("progress", &BaseProgressBar::_progress);
}

void BaseProgressBar::SetProgress(float progress)
{
    _progress = progress;
    UpdateGraphic();
}

} // namespace Quorvel::Game
