/*
 * Turns protocol numbers into names by expanding each list of Protocol.h into the cases of a
 * switch, so an entry added to a list is named here without further work. A number used twice
 * within one list does not compile, as its case label would repeat.
 */
#include "net/Protocol.h"

namespace Quorvel::Game {

#define QUORVEL_NAME_CASE(name, number)                                                                                \
    case number:                                                                                                       \
        return #name;

std::string NameOf(MessageType type)
{
    // Switches on the int because the generated labels are plain numbers, not enumerators.
    switch (static_cast<int>(type)) {
        QUORVEL_MESSAGE_TYPES(QUORVEL_NAME_CASE)
    }
    return std::to_string(static_cast<int>(type));
}

// 112 gives "NewLogin", while 7 matches no case and gives "7".
std::string NameOf(StatusType type)
{
    switch (static_cast<int>(type)) {
        QUORVEL_STATUS_TYPES(QUORVEL_NAME_CASE)
    }
    return std::to_string(static_cast<int>(type));
}

std::string NameOf(ResponseType type)
{
    switch (static_cast<int>(type)) {
        QUORVEL_RESPONSE_TYPES(QUORVEL_NAME_CASE)
    }
    return std::to_string(static_cast<int>(type));
}

std::string NameOf(RequestType type)
{
    switch (static_cast<int>(type)) {
        QUORVEL_REQUEST_TYPES(QUORVEL_NAME_CASE)
    }
    return std::to_string(static_cast<int>(type));
}

} // namespace Quorvel::Game
