/*
 * Holds one registry of described classes and the builder that fills it. A TypeBuilder gets the
 * class's entry from Registry::Entry, copies the base's member lists into it, then allocates each
 * new member in Storage and lists it by pointer. Lookups, file reading and cloning later go
 * through those lists, and members reach the C++ object through their thunks. Since lists,
 * handlers and bases are held by address, entries and members must stay where they were made.
 */
#include "host/base/TypeInfo.h"

#include "host/base/Type.h"
#include "host/base/TypeName.h"

#include <algorithm>
#include <cassert>
#include <deque>
#include <fmt/format.h>
#include <stdexcept>
#include <typeindex>
#include <unordered_map>

namespace Quorvel::Host {

/// The members that a class described itself, at addresses that never change.
struct TypeInfo::Storage
{
    std::vector<std::unique_ptr<FieldInfo>> Values;
    std::vector<std::unique_ptr<BindingInfo>> Callables;
    std::vector<std::unique_ptr<EventInfo>> Events;
    std::vector<std::type_index> Interfaces;
};

namespace {

// Hashed, and looked up by a view of the name: scenes name a class for every element and component they hold.
struct NameHash
{
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>()(name); }
};

struct Registry
{
    // A deque does not move its elements as it grows at the end, so the pointers in both maps and
    // in derived classes stay valid.
    std::deque<TypeInfo> Types;
    std::unordered_map<std::string, const TypeInfo*, NameHash, std::equal_to<>> ByName;
    std::unordered_map<std::type_index, TypeInfo*> ById;

    TypeInfo& Entry(const std::type_info& id)
    {
        TypeInfo*& entry = ById[id];
        if (!entry) {
            entry = &Types.emplace_back(id);
            // A later class with the same short name takes that key over, while the earlier one is
            // still found by its full name.
            ByName[entry->Name()] = ByName[entry->FullName()] = entry;
        }
        return *entry;
    }
};

Registry& TheRegistry()
{
    static Registry registry;
    return registry;
}

template <class Member>
const Member* FindLast(const std::vector<const Member*>& members, std::string_view name)
{
    // The test comes before the decrement, so an empty list ends at once. With a base's Speed at 0
    // and the class's own at 3, index 3 is met first and wins.
    for (size_t index = members.size(); index-- > 0;)
        if (members[index]->Name == name)
            return members[index];
    return nullptr;
}

template <class Member>
Member& Append(std::vector<std::unique_ptr<Member>>& storage)
{
    return *storage.emplace_back(std::make_unique<Member>());
}

} // namespace

void Attributes::Add(Value mark)
{
    _marks.push_back(std::move(mark));
}

Value FieldInfo::Get(Instance self) const
{
    return GetThunk(Getter, self);
}

void FieldInfo::Set(Instance self, const Value& value) const
{
    // Properties are described without a setter, so they end here.
    if (!SetThunk)
        throw std::logic_error(fmt::format("{}.{} cannot be set", Owner->Name(), Name));
    SetThunk(Setter, self, value);
}

void FieldInfo::Read(Instance self, const FieldSource& source) const
{
    if (!Kind->Read)
        source.Fail(fmt::format("{}.{} cannot be set from a file", Owner->Name(), Name));
    Set(self, Kind->Read(source));
}

void FieldInfo::Copy(Instance from, Instance to, const ObjectRemap& remap) const
{
    // Goes through the getter and setter thunks, so a setter's effects also happen on a clone. The
    // value is taken out before it is written, which lets both sides be the same record, as
    // FieldCodec's Remap needs.
    Set(to, Kind->Remap ? Kind->Remap(Get(from), remap) : Get(from));
}

Value MethodInfo::Invoke(Instance self, std::span<const Value> arguments) const
{
    // The thunk indexes the raw array by parameter count, so a short span would be read past its
    // end. Given 3 arguments for 2 parameters, it never looks at the third.
    if (arguments.size() < Parameters.size())
        throw std::invalid_argument(fmt::format("{}.{} takes {} arguments, but was given {}", Owner->Name(), Name,
                                                Parameters.size(), arguments.size()));
    return Thunk(Pointer, self, arguments.data());
}

void EventInfo::Connect(Instance source, Object& target, const MethodInfo& handler) const
{
    // A handler may take fewer arguments than the event passes: 1 of 2 fits, while 3 of 2 throws
    // here instead of on the first raise.
    if (handler.Parameters.size() > Parameters.size())
        throw std::invalid_argument(
            fmt::format("{}.{} does not fit {}.{}", handler.Owner->Name(), handler.Name, Owner->Name(), Name));
    Thunk(Pointer, source, target, handler, true);
}

void EventInfo::Disconnect(Instance source, Object& target, const MethodInfo& handler) const
{
    Thunk(Pointer, source, target, handler, false);
}

TypeInfo::TypeInfo(const std::type_info& id)
    : _id(id), _fullName(FullTypeName(id)), _name(TypeName(_fullName)), _storage(std::make_unique<Storage>())
{
}

TypeInfo::~TypeInfo() = default;

bool TypeInfo::IsA(const std::type_info& other) const
{
    // Interfaces are not copied from the base but found by the walk up. An interface's own bases
    // are not followed.
    return _id == other || std::ranges::count(_storage->Interfaces, std::type_index(other)) > 0 ||
           (_base && _base->IsA(other));
}

std::unique_ptr<Object> TypeInfo::Create() const
{
    return std::unique_ptr<Object>(_create ? _create() : nullptr);
}

const FieldInfo* TypeInfo::FindField(std::string_view name) const
{
    return FindLast(_fields, name);
}

const FieldInfo* TypeInfo::FindProperty(std::string_view name) const
{
    return FindLast(_properties, name);
}

const MethodInfo* TypeInfo::FindMethod(std::string_view name) const
{
    return FindLast(_methods, name);
}

const EventInfo* TypeInfo::FindEvent(std::string_view name) const
{
    return FindLast(_events, name);
}

void TypeInfo::ReadFields(Instance self, const FieldSource& source) const
{
    source.ForEachMember([&](std::string_view name, const FieldSource& value) {
        const FieldInfo* field = FindField(name);
        if (!field)
            value.Fail(fmt::format("{} has no field \"{}\"", _name, name));
        field->Read(self, value);
    });
}

void TypeInfo::CopyFields(Instance from, Instance to, const ObjectRemap& remap) const
{
    // If a class describes a base's field again, both entries are copied, its own last.
    for (const FieldInfo* field : _fields)
        field->Copy(from, to, remap);
}

const TypeInfo* TypeRegistry::Find(std::string_view name)
{
    const auto found = TheRegistry().ByName.find(name);
    return found != TheRegistry().ByName.end() ? found->second : nullptr;
}

const TypeInfo* TypeRegistry::Find(const std::type_info& id)
{
    const auto found = TheRegistry().ById.find(id);
    return found != TheRegistry().ById.end() ? found->second : nullptr;
}

const TypeInfo& TypeRegistry::Of(const Object& object)
{
    // This looks up the object's dynamic class, so a listed base does not help an unlisted
    // subclass.
    const TypeInfo* type = Find(typeid(object));
    if (!type)
        throw std::logic_error(fmt::format("No RegisterTypes lists {}", TypeName(typeid(object))));
    return *type;
}

std::vector<const TypeInfo*> TypeRegistry::All()
{
    std::vector<const TypeInfo*> all;
    // Entries stand in the order in which they were made: a class that is the first to name its
    // base comes before that base.
    for (const TypeInfo& type : TheRegistry().Types)
        all.push_back(&type);
    return all;
}

void Detail::ThrowMissingArgument(const std::type_info& type)
{
    throw std::invalid_argument(fmt::format("A method that needs a {} was given none", TypeName(type)));
}

// A second builder for the same class gets the same entry. RegisterType relies on this to add a
// base after TypeOf has made the entry.
TypeBuilder::TypeBuilder(const std::type_info& id, Object* (*create)(), bool (*isInstance)(const Object&))
    : _info(TheRegistry().Entry(id))
{
    _info._create = create;
    _info._isInstance = isInstance;
}

void TypeBuilder::SetBase(const TypeInfo& base)
{
    // The assignments below replace the lists, so members added earlier would drop out of them.
    // They copy once: members that the base gains later do not reach this class.
    assert(!_lastMember && "name the base before any member");
    _info._base = &base;
    _info._fields = base._fields;
    _info._properties = base._properties;
    _info._methods = base._methods;
    _info._bindings = base._bindings;
    _info._events = base._events;
}

void TypeBuilder::AddInterface(const std::type_info& id)
{
    _info._storage->Interfaces.emplace_back(id);
}

void TypeBuilder::AddTypeMark(Value mark)
{
    _info._marks.Add(std::move(mark));
}

void TypeBuilder::AddMemberMark(Value mark)
{
    assert(_lastMember && "a mark follows its member");
    _lastMember->Marks.Add(std::move(mark));
}

template <class Member>
Member& TypeBuilder::Named(Member& member, std::string_view name)
{
    member.Name = name;
    member.Owner = &_info;
    _lastMember = &member;
    return member;
}

FieldInfo& TypeBuilder::AddField(std::string_view name)
{
    FieldInfo& field = Named(Append(_info._storage->Values), name);
    _info._fields.push_back(&field);
    return field;
}

FieldInfo& TypeBuilder::AddProperty(std::string_view name)
{
    // Shares its storage with the fields but goes into a list of its own, so ReadFields and
    // CopyFields do not see it.
    FieldInfo& property = Named(Append(_info._storage->Values), name);
    _info._properties.push_back(&property);
    return property;
}

MethodInfo& TypeBuilder::AddMethod(std::string_view name)
{
    MethodInfo& method = Named(Append(_info._storage->Callables), name);
    _info._methods.push_back(&method);
    return method;
}

BindingInfo& TypeBuilder::AddBinding(std::string_view name)
{
    BindingInfo& binding = Named(Append(_info._storage->Callables), name);
    _info._bindings.push_back(&binding);
    return binding;
}

EventInfo& TypeBuilder::AddEvent(std::string_view name)
{
    EventInfo& event = Named(Append(_info._storage->Events), name);
    _info._events.push_back(&event);
    return event;
}

} // namespace Quorvel::Host
