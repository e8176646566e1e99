/*
 * Subscribes through a pointer to a virtual method, so overriding ResponseReceived suffices.
 */
#include "net/QGSNode.h"

#include "core/events/EventQueue.h"

namespace Quorvel::Game {

QGSNode::QGSNode()
{
    EventQueue::Subscribe(this, &QGSNode::ResponseReceived);
}

} // namespace Quorvel::Game
