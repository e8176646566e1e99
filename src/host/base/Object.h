#pragma once

#include "host/base/Namespaces.h"

#include <memory>
#include <type_traits>

namespace Quorvel::Host {

class Object;
class TypeInfo;
template <class T>
class Type;

/// Watches one object. It outlives the object and never mistakes a newer one at the same address for it.
class Life
{
public:
    Life() = default;

    /// The object, or null once it has ended.
    Object* Get() const;
    /// Whether this was ever given an object to watch.
    bool IsSet() const { return Identity() != nullptr; }
    const void* Identity() const;
    bool operator==(const Life& other) const { return Identity() == other.Identity(); }

private:
    friend class Object;
    std::shared_ptr<Object*> _cell;
};

/// Root of everything that can own a delegate, be held by a handle or be described in the type registry.
/// Derive from it once, not virtually; interfaces do not derive from it.
class Object : public std::enable_shared_from_this<Object>
{
public:
    Object();
    /// A copy is a new object: handles and delegates stay with the first.
    Object(const Object&);
    Object& operator=(const Object&);
    virtual ~Object();

    const Life& GetLife() const { return _life; }
    bool IsAlive() const { return _life.Get() != nullptr; }

protected:
    /// Turns handles null and silences delegates ahead of the destructor.
    void EndLife();

private:
    Life _life;
};

/// The object behind a pointer to a class or to one of its interfaces.
template <class T>
Object* AsObject(T* pointer)
{
    auto* mutablePointer = const_cast<std::remove_const_t<T>*>(pointer);
    if constexpr (std::is_base_of_v<Object, T>)
        return mutablePointer;
    else
        return dynamic_cast<Object*>(mutablePointer);
}

/// Another reference to an object that a shared_ptr holds already. Throws when none does.
template <class T>
std::shared_ptr<T> Shared(T* pointer)
{
    return std::shared_ptr<T>(AsObject(pointer)->shared_from_this(), pointer);
}

} // namespace Quorvel::Host
