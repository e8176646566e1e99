#pragma once

#include "host/base/FieldCodec.h"

#include <span>
#include <string>
#include <vector>

namespace Quorvel::Host {

/// What the registry can do with values of one C++ type.
struct ValueKind
{
    const std::type_info& Id;
    /// Null when files cannot spell such a value.
    Value (*Read)(const FieldSource& source);
    /// Null when it holds no references to scene objects.
    Value (*Remap)(const Value& value, const ObjectRemap& remap);
};

/// What members are called on: an Object, or the address of a plain record.
class Instance
{
public:
    Instance(const Object& object) : _address(const_cast<Object*>(&object)) {}
    static Instance OfRecord(void* record) { return Instance(record); }

    template <class T>
    T& As() const
    {
        if constexpr (std::is_base_of_v<Object, T>)
            return static_cast<T&>(*static_cast<Object*>(_address));
        else
            return *static_cast<T*>(_address);
    }

private:
    explicit Instance(void* address) : _address(address) {}
    void* _address;
};

/// Marks of any kind on a class or a member, for the code that reads the registry.
class Attributes
{
public:
    template <class A>
    const A* Find() const
    {
        for (const Value& mark : _marks)
            if (const A* attribute = mark.GetIf<A>())
                return attribute;
        return nullptr;
    }
    std::span<const Value> All() const { return _marks; }
    void Add(Value mark);

private:
    std::vector<Value> _marks;
};

namespace Detail {
/// A pointer to a member, without its type.
struct MemberPointer
{
    const void* Words[2] = {};
};
} // namespace Detail

struct MemberInfo
{
    std::string Name;
    /// The class that described it.
    const TypeInfo* Owner = nullptr;
    Attributes Marks;
};

/// A named value. Files fill, clones copy and clips animate *fields*; bindings read *properties*.
struct FieldInfo : MemberInfo
{
    const ValueKind* Kind = nullptr;

    Value Get(Instance self) const;
    void Set(Instance self, const Value& value) const;
    void Read(Instance self, const FieldSource& source) const;
    void Copy(Instance from, Instance to, const ObjectRemap& remap) const;

    Detail::MemberPointer Getter, Setter;
    Value (*GetThunk)(const Detail::MemberPointer&, Instance) = nullptr;
    void (*SetThunk)(const Detail::MemberPointer&, Instance, const Value&) = nullptr;
};

struct MethodInfo : MemberInfo
{
    std::span<const ValueKind* const> Parameters;

    /// Arguments beyond those that the method takes are dropped; too few throw.
    Value Invoke(Instance self, std::span<const Value> arguments = {}) const;

    Detail::MemberPointer Pointer;
    Value (*Thunk)(const Detail::MemberPointer&, Instance, const Value* arguments) = nullptr;
};

/// A setter that follows the property of a model with this name.
struct BindingInfo : MethodInfo
{
    int SourceId = 0;
    bool PullInitialValues = true;
};

/// A signal, or a delegate with a result, to which methods can be attached by name.
struct EventInfo : MemberInfo
{
    std::span<const ValueKind* const> Parameters;

    /// Connecting the same handler twice attaches it once.
    void Connect(Instance source, Object& target, const MethodInfo& handler) const;
    void Disconnect(Instance source, Object& target, const MethodInfo& handler) const;

    Detail::MemberPointer Pointer;
    void (*Thunk)(const Detail::MemberPointer&, Instance, Object&, const MethodInfo&, bool connect) = nullptr;
};

/// All that is known of a class by name. Member lists include those of its bases, the bases' first; a lookup finds
/// the most derived.
class TypeInfo
{
public:
    explicit TypeInfo(const std::type_info& id);
    TypeInfo(const TypeInfo&) = delete;
    ~TypeInfo();

    const std::type_info& Id() const { return _id; }
    /// "DuelMenu".
    const std::string& Name() const { return _name; }
    /// "Quorvel.Game.DuelMenu".
    const std::string& FullName() const { return _fullName; }
    const TypeInfo* Base() const { return _base; }

    /// Whether it is the other class, or has described it as a base or an interface.
    bool IsA(const std::type_info& other) const;
    template <class T>
    bool IsA() const
    {
        return IsA(typeid(T));
    }
    /// Whether the object is of this class or a subclass, described or not.
    bool IsInstance(const Object& object) const { return _isInstance && _isInstance(object); }

    bool CanCreate() const { return _create != nullptr; }
    /// Null for a class that is abstract or has no default constructor.
    std::unique_ptr<Object> Create() const;

    std::span<const FieldInfo* const> Fields() const { return _fields; }
    std::span<const FieldInfo* const> Properties() const { return _properties; }
    std::span<const MethodInfo* const> Methods() const { return _methods; }
    std::span<const BindingInfo* const> Bindings() const { return _bindings; }
    std::span<const EventInfo* const> Events() const { return _events; }

    const FieldInfo* FindField(std::string_view name) const;
    const FieldInfo* FindProperty(std::string_view name) const;
    const MethodInfo* FindMethod(std::string_view name) const;
    const EventInfo* FindEvent(std::string_view name) const;

    /// The class's own marks.
    const Attributes& Marks() const { return _marks; }
    /// The nearest such mark on the class or a base.
    template <class A>
    const A* FindAttribute() const
    {
        const A* own = _marks.Find<A>();
        return own || !_base ? own : _base->FindAttribute<A>();
    }

    /// Fills the fields that the source names; an unknown name fails.
    void ReadFields(Instance self, const FieldSource& source) const;
    void CopyFields(Instance from, Instance to, const ObjectRemap& remap) const;

private:
    friend class TypeBuilder;
    struct Storage;

    const std::type_info& _id;
    std::string _fullName;
    std::string _name;
    const TypeInfo* _base = nullptr;
    Object* (*_create)() = nullptr;
    bool (*_isInstance)(const Object&) = nullptr;
    Attributes _marks;
    std::unique_ptr<Storage> _storage;
    std::vector<const FieldInfo*> _fields;
    std::vector<const FieldInfo*> _properties;
    std::vector<const MethodInfo*> _methods;
    std::vector<const BindingInfo*> _bindings;
    std::vector<const EventInfo*> _events;
};

/// The classes that have been described, in that order. It holds no state of a game, so it is never reset.
class TypeRegistry
{
public:
    /// By short or full name. Of two classes with one short name it finds the later.
    static const TypeInfo* Find(std::string_view name);
    static const TypeInfo* Find(const std::type_info& id);
    /// The object's own class. Throws when no `RegisterTypes` lists it.
    static const TypeInfo& Of(const Object& object);
    static std::vector<const TypeInfo*> All();
};

} // namespace Quorvel::Host
