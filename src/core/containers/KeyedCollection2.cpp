/*
 * Throws the keyed containers' errors, with the offending key or position in the message where
 * there is one.
 */
#include "core/containers/KeyedCollection2.h"

#include <stdexcept>

namespace Quorvel::Core::ContainerErrors {

void DuplicateKey(std::string_view key)
{
    throw std::invalid_argument("The key is already present in the dictionary: " + std::string(key));
}

void MissingKey(std::string_view key)
{
    throw std::out_of_range("The given key is not present in the dictionary: " + std::string(key));
}

void BadPosition(int index)
{
    throw std::out_of_range("The index was outside the bounds of the dictionary: " + std::to_string(index));
}

void BadPositionToSet(int index)
{
    throw std::out_of_range("The index is outside the bounds of the dictionary: " + std::to_string(index));
}

void ChangedWhileWalked()
{
    // The exceptions thrown above derive from std::logic_error too, so a handler for that type
    // catches them all; catch the narrower types first to tell them apart.
    throw std::logic_error("The collection was changed during a walk over it.");
}

} // namespace Quorvel::Core::ContainerErrors
