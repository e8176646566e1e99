/*
 * Holds the signature-free half of a delegate: a shared target with its owner's life and a key to
 * compare by. Copies share one target, and a Call pins it, and a shared owner, before anything is
 * invoked.
 */
#include "host/base/Delegate.h"

namespace Quorvel::Host::Detail {

DelegateCore::DelegateCore() = default;
DelegateCore::DelegateCore(const DelegateCore&) = default;
DelegateCore::DelegateCore(DelegateCore&&) noexcept = default;
DelegateCore& DelegateCore::operator=(const DelegateCore&) = default;
DelegateCore& DelegateCore::operator=(DelegateCore&&) noexcept = default;
DelegateCore::~DelegateCore() = default;

DelegateCore::operator bool() const
{
    // A target without an owner is callable as it is; one whose owner has gone counts as empty.
    return _target && (!_target->Owner.IsSet() || _target->Owner.Get());
}

Object* DelegateCore::Owner() const
{
    return _target ? _target->Owner.Get() : nullptr;
}

bool DelegateCore::Equals(const DelegateCore& other) const
{
    if (_target == other._target)
        return true;
    // An empty key equals nothing but its own copies, so two lambdas of one owner stay distinct.
    return _target && other._target && _target->Key != DelegateKey{} && _target->Key == other._target->Key &&
           _target->Owner == other._target->Owner;
}

void DelegateCore::Adopt(Target* target, const Object* owner, DelegateKey key)
{
    _target.reset(target);
    target->Key = key;
    if (owner)
        target->Owner = owner->GetLife();
}

DelegateCore::Call::Call(const DelegateCore& delegate)
{
    if (!delegate)
        return;
    _target = delegate._target;
    // An owner that no shared_ptr holds locks to null here, and the call goes ahead without
    // pinning it.
    if (Object* owner = delegate.Owner())
        _owner = owner->weak_from_this().lock();
}

DelegateCore::Call::~Call() = default;

DelegateCore::Target* DelegateCore::Call::Get() const
{
    return _target.get();
}

} // namespace Quorvel::Host::Detail
