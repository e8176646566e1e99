/*
 * Gives each object a shared cell that points back to it and is nulled when its life ends. Copies
 * of a Life share the cell, which outlasts the object, so they all see the end at once.
 */
#include "host/base/Object.h"

#include "host/base/Handle.h"
#include "host/base/TypeName.h"

#include <stdexcept>

namespace Quorvel::Host {

Object* Life::Get() const
{
    return _cell ? *_cell : nullptr;
}

const void* Life::Identity() const
{
    return _cell.get();
}

Object::Object()
{
    _life._cell = std::make_shared<Object*>(this);
}

Object::Object(const Object& other) : std::enable_shared_from_this<Object>(other)
{
    _life._cell = std::make_shared<Object*>(this);
}

Object& Object::operator=(const Object&)
{
    // The target keeps its own cell, so those watching it still do.
    return *this;
}

Object::~Object()
{
    EndLife();
}

// May run early from a derived class and again from the destructor; the second write changes
// nothing.
void Object::EndLife()
{
    *_life._cell = nullptr;
}

void Detail::ThrowNullHandle(const std::type_info& pointerType)
{
    throw std::logic_error("Used a handle whose object is missing or destroyed: " + TypeName(pointerType));
}

} // namespace Quorvel::Host
