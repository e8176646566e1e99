/*
 * Writes a count into a badge and takes the badge out of sight at 0, by alpha or by deactivating
 * the node.
 */
#include "game/closet/screens/FilterCounter.h"

#include "host/base/Type.h"
#include "host/scene/Node.h"
#include "host/ui/Canvas.h"
#include "host/ui/Label.h"

namespace Quorvel::Game {

void FilterCounter::Describe(Type<FilterCounter>& type)
{
    type.Base<QuorBehaviour>()
        .Field("counterLabel", &FilterCounter::_counterLabel)
        .Field("justHideOnZero", &FilterCounter::_justHideOnZero)
        .Field("notificationFader", &FilterCounter::_notificationFader);
}

void FilterCounter::UpdateCounterLabel(int value)
{
    if (_justHideOnZero)
        _notificationFader->SetAlpha(value != 0 ? 1 : 0);
    else
        GetNode().SetActive(value != 0);
    // At 0 the label keeps its old text: after 3 and then 0 it still holds "3", unseen.
    if (value != 0)
        _counterLabel->SetText(std::to_string(value));
}

} // namespace Quorvel::Game
