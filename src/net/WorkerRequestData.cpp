/*
 * Holds the type and payload of an event and builds a request from them on demand, leaving both in
 * place for another call.
 */
#include "net/WorkerRequestData.h"

namespace Quorvel::Game {

WorkerRequestData::WorkerRequestData(const Object* sender, RequestType type, PayloadMap data, Delivery delivery)
    : EventData(sender), Data(std::move(data)), _type(type), _delivery(delivery)
{
}

Request WorkerRequestData::GenerateRequest() const
{
    return Request::CreateRequest(_type, Data);
}

} // namespace Quorvel::Game
