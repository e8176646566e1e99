#pragma once

// For the .cpp file that describes a class. Headers need only the declaration in Object.h.

#include "host/base/Signal.h"
#include "host/base/TypeInfo.h"

#include <array>
#include <cstring>

namespace Quorvel::Host {

template <class T>
const TypeInfo& TypeOf();

/// Whether T has a `Describe` of its own, not only an inherited one.
template <class T>
concept Described = requires(Type<T>& type)
{
    T::Describe(type);
};

/// A plain record that describes its fields can itself be a field.
template <class T>
requires(std::is_class_v<T> && !std::is_base_of_v<Object, T> && Described<T>) struct FieldCodec<T>
{
    static T Read(const FieldSource& source)
    {
        T record{};
        TypeOf<T>().ReadFields(Instance::OfRecord(&record), source);
        return record;
    }

    static void Remap(T& record, const ObjectRemap& remap)
    {
        TypeOf<T>().CopyFields(Instance::OfRecord(&record), Instance::OfRecord(&record), remap);
    }
};

namespace Detail {

template <class Pointer>
MemberPointer Pack(Pointer pointer)
{
    static_assert(sizeof(Pointer) <= sizeof(MemberPointer));
    MemberPointer packed;
    std::memcpy(packed.Words, &pointer, sizeof(Pointer));
    return packed;
}

template <class Pointer>
Pointer Unpack(const MemberPointer& packed)
{
    Pointer pointer;
    std::memcpy(&pointer, packed.Words, sizeof(Pointer));
    return pointer;
}

/// How a parameter or result of type T travels in a Value: an object passed by reference goes as a pointer.
template <class T>
inline constexpr bool TravelsAsPointer =
    std::is_lvalue_reference_v<T>&& std::is_base_of_v<Object, std::remove_cvref_t<T>>;

template <class T>
using Carried = std::conditional_t<
    TravelsAsPointer<T>, std::remove_reference_t<T>*,
    std::conditional_t<std::same_as<std::remove_cvref_t<T>, std::string_view>, std::string, std::remove_cvref_t<T>>>;

template <class T>
Value Box(const std::remove_reference_t<T>& value)
{
    if constexpr (TravelsAsPointer<T>)
        return Value(&value);
    else
        return Value(value);
}

[[noreturn]] void ThrowMissingArgument(const std::type_info& type);

template <class T>
decltype(auto) Unbox(const Value& value)
{
    using Plain = std::remove_cvref_t<T>;
    if constexpr (TravelsAsPointer<T>) {
        // Records may also arrive by value.
        const Plain* object = nullptr;
        if constexpr (std::is_copy_constructible_v<Plain>)
            object = value.GetIf<Plain>();
        if (!object)
            object = value.As<const Plain*>();
        if (!object)
            ThrowMissingArgument(typeid(Plain));
        return const_cast<Plain&>(*object);
    } else {
        return value.As<Plain>();
    }
}

template <class T>
Value ReadValue(const FieldSource& source)
{
    return FieldCodec<T>::Read(source);
}

template <class T>
Value RemapValue(const Value& value, const ObjectRemap& remap)
{
    T copy = value.As<T>();
    FieldCodec<T>::Remap(copy, remap);
    return copy;
}

template <class T>
constexpr ValueKind MakeKind()
{
    ValueKind kind{typeid(T), nullptr, nullptr};
    if constexpr (ReadableField<T>)
        kind.Read = &ReadValue<T>;
    if constexpr (RemappedField<T>)
        kind.Remap = &RemapValue<T>;
    return kind;
}

template <class T>
inline constexpr ValueKind KindOf = MakeKind<T>();
/// For values that only pass between members, which spares compiling the code that reads them.
template <class T>
inline constexpr ValueKind OpaqueKindOf = {typeid(T), nullptr, nullptr};

template <class T>
constexpr const ValueKind* ParameterKind()
{
    if constexpr (std::is_scalar_v<T> || std::same_as<T, std::string>)
        return &KindOf<T>;
    else
        return &OpaqueKindOf<T>;
}

template <class... Args>
inline constexpr std::array<const ValueKind*, sizeof...(Args)> KindsOf = {ParameterKind<Carried<Args>>()...};

template <class T, class R, class... Args>
struct Callable
{
    using Result = R;
    static constexpr const auto& Parameters = KindsOf<Args...>;

    template <class Pointer, size_t... Index>
    static Value Call(Pointer method, T& self, [[maybe_unused]] const Value* arguments, std::index_sequence<Index...>)
    {
        if constexpr (std::is_void_v<R>) {
            (self.*method)(Unbox<Args>(arguments[Index])...);
            return {};
        } else if constexpr (TravelsAsPointer<R> || std::is_copy_constructible_v<std::remove_cvref_t<R>>) {
            return Box<R>((self.*method)(Unbox<Args>(arguments[Index])...));
        } else {
            static_assert(std::is_void_v<R>, "The result must be copyable");
        }
    }

    template <class Pointer>
    static Value Invoke(const MemberPointer& method, Instance self, const Value* arguments)
    {
        return Call(Unpack<Pointer>(method), self.As<T>(), arguments, std::index_sequence_for<Args...>());
    }
};

template <class T, class C, class R, class... Args>
Callable<T, R, Args...> CallableOf(R (C::*)(Args...));
template <class T, class C, class R, class... Args>
Callable<T, R, Args...> CallableOf(R (C::*)(Args...) const);

template <class T, class Pointer>
Value GetMember(const MemberPointer& member, Instance self)
{
    if constexpr (std::is_member_function_pointer_v<Pointer>)
        return Box<std::invoke_result_t<Pointer, T&>>((self.As<T>().*Unpack<Pointer>(member))());
    else
        return Value(self.As<T>().*Unpack<Pointer>(member));
}

template <class T, class Pointer>
void SetMember(const MemberPointer& member, Instance self, const Value& value)
{
    if constexpr (std::is_member_function_pointer_v<Pointer>) {
        decltype(CallableOf<T>(Pointer()))::template Invoke<Pointer>(member, self, &value);
    } else {
        auto& field = self.As<T>().*Unpack<Pointer>(member);
        field = value.As<std::remove_reference_t<decltype(field)>>();
    }
}

template <class R, class... Args>
Delegate<R(Args...)> HandlerFor(Object& target, const MethodInfo& handler)
{
    const auto call = [&target, &handler](Args... args) {
        const std::array<Value, sizeof...(Args)> arguments{Box<Args>(args)...};
        [[maybe_unused]] const Value result = handler.Invoke(target, arguments);
        if constexpr (!std::is_void_v<R>)
            return result.As<R>();
    };
    return {&target, call, &handler};
}

template <class... Args>
void Wire(Signal<Args...>& signal, Object& target, const MethodInfo& handler, bool connect)
{
    if (connect)
        signal.AddOnce(HandlerFor<void, Args...>(target, handler));
    else
        signal -= HandlerFor<void, Args...>(target, handler);
}

template <class R, class... Args>
void Wire(Delegate<R(Args...)>& request, Object& target, const MethodInfo& handler, bool connect)
{
    const auto answer = HandlerFor<R, Args...>(target, handler);
    if (connect)
        request = answer;
    else if (request == answer)
        request = nullptr;
}

template <class T, class Pointer>
void WireMember(const MemberPointer& event, Instance self, Object& target, const MethodInfo& handler, bool connect)
{
    Wire(self.As<T>().*Unpack<Pointer>(event), target, handler, connect);
}

template <class C, class... Args>
std::span<const ValueKind* const> ParametersOf(Signal<Args...> C::*)
{
    return KindsOf<Args...>;
}

template <class C, class R, class... Args>
std::span<const ValueKind* const> ParametersOf(Delegate<R(Args...)> C::*)
{
    return KindsOf<Args...>;
}

} // namespace Detail

/// The part of `Type<T>` that does not depend on T.
class TypeBuilder
{
protected:
    TypeBuilder(const std::type_info& id, Object* (*create)(), bool (*isInstance)(const Object&));

    void SetBase(const TypeInfo& base);
    void AddInterface(const std::type_info& id);
    void AddTypeMark(Value mark);
    void AddMemberMark(Value mark);
    FieldInfo& AddField(std::string_view name);
    FieldInfo& AddProperty(std::string_view name);
    MethodInfo& AddMethod(std::string_view name);
    BindingInfo& AddBinding(std::string_view name);
    EventInfo& AddEvent(std::string_view name);

    TypeInfo& _info;

private:
    template <class Member>
    Member& Named(Member& member, std::string_view name);

    MemberInfo* _lastMember = nullptr;
};

/// What a class describes itself to, in `static void Describe(Type<T>& type)`. Name the base first.
template <class T>
class Type : TypeBuilder
{
public:
    template <class B>
    Type& Base()
    {
        static_assert(std::is_base_of_v<B, T> && std::is_base_of_v<Object, B>);
        SetBase(TypeOf<B>());
        return *this;
    }

    /// For `TypeInfo::IsA`; objects are matched to their interfaces without it.
    template <class I>
    Type& Implements()
    {
        static_assert(std::is_base_of_v<I, T>);
        AddInterface(typeid(I));
        return *this;
    }

    /// A data member that files fill and clones copy.
    template <class Member>
    Type& Field(std::string_view name, Member member)
    {
        return Field(name, member, member);
    }

    /// The same, written through a setter. The getter is a method or the data member.
    template <class Getter, class Setter>
    Type& Field(std::string_view name, Getter getter, Setter setter)
    {
        using Stored = std::remove_cvref_t<std::invoke_result_t<Getter, T&>>;
        FieldInfo& field = AddField(name);
        field.Kind = &Detail::KindOf<Detail::Carried<Stored>>;
        field.Getter = Detail::Pack(getter);
        field.GetThunk = &Detail::GetMember<T, Getter>;
        field.Setter = Detail::Pack(setter);
        field.SetThunk = &Detail::SetMember<T, Setter>;
        return *this;
    }

    /// A value that bindings can read, from a method or a data member.
    template <class Getter>
    Type& Property(std::string_view name, Getter getter)
    {
        FieldInfo& property = AddProperty(name);
        property.Kind = &Detail::OpaqueKindOf<std::remove_cvref_t<std::invoke_result_t<Getter, T&>>>;
        property.Getter = Detail::Pack(getter);
        property.GetThunk = &Detail::GetMember<T, Getter>;
        return *this;
    }

    /// A method that controls, clips and events can call.
    template <class Pointer>
    Type& Method(std::string_view name, Pointer method)
    {
        Fill(AddMethod(name), method);
        return *this;
    }

    /// A setter (or data member) that follows the model's property of this name.
    template <class Setter>
    Type& BindTo(std::string_view property, Setter setter, int sourceId = 0, bool pullInitialValues = true)
    {
        BindingInfo& binding = AddBinding(property);
        binding.SourceId = sourceId;
        binding.PullInitialValues = pullInitialValues;
        Fill(binding, setter);
        return *this;
    }

    /// A `Signal`, or a `Delegate` that asks for a result.
    template <class Member>
    Type& Event(std::string_view name, Member member)
    {
        EventInfo& event = AddEvent(name);
        event.Parameters = Detail::ParametersOf(member);
        event.Pointer = Detail::Pack(member);
        event.Thunk = &Detail::WireMember<T, Member>;
        return *this;
    }

    /// Marks the class.
    template <class A>
    Type& Attribute(const A& attribute)
    {
        AddTypeMark(attribute);
        return *this;
    }

    /// Marks the member described last.
    template <class A>
    Type& With(const A& attribute)
    {
        AddMemberMark(attribute);
        return *this;
    }

private:
    template <class>
    friend const TypeInfo& TypeOf();
    template <class, class>
    friend void RegisterType();

    Type() : TypeBuilder(typeid(T), Creator(), InstanceTest()) {}

    static auto Creator() -> Object* (*)()
    {
        if constexpr (std::is_base_of_v<Object, T> && std::is_default_constructible_v<T>)
            return []() -> Object* { return new T(); };
        return nullptr;
    }

    static auto InstanceTest() -> bool (*)(const Object&)
    {
        if constexpr (std::same_as<T, Object>)
            return [](const Object&) { return true; };
        else if constexpr (std::is_polymorphic_v<T>)
            return [](const Object& object) { return dynamic_cast<const T*>(&object) != nullptr; };
        return nullptr;
    }

    template <class Pointer>
    static void Fill(MethodInfo& info, Pointer pointer)
    {
        info.Pointer = Detail::Pack(pointer);
        if constexpr (std::is_member_function_pointer_v<Pointer>) {
            using Callable = decltype(Detail::CallableOf<T>(pointer));
            info.Parameters = Callable::Parameters;
            info.Thunk = &Callable::template Invoke<Pointer>;
        } else {
            info.Parameters = Detail::KindsOf<std::remove_cvref_t<std::invoke_result_t<Pointer, T&>>>;
            info.Thunk = [](const Detail::MemberPointer& member, Instance self, const Value* arguments) {
                Detail::SetMember<T, Pointer>(member, self, arguments[0]);
                return Value();
            };
        }
    }
};

/// The class's entry in the registry, made on first use.
template <class T>
const TypeInfo& TypeOf()
{
    static const TypeInfo* info = nullptr;
    if (!info) {
        // Set first: a description may lead back to its own class.
        Type<T> type;
        info = &type._info;
        if constexpr (Described<T>)
            T::Describe(type);
    }
    return *info;
}

/// Lists classes in a folder's `RegisterTypes`.
template <class... T>
void Register()
{
    (TypeOf<T>(), ...);
}

/// Registers a class that has nothing to describe but its base.
template <class T, class Base>
void RegisterType()
{
    static_assert(!Described<T>, "Name the base in Describe");
    if (!TypeOf<T>().Base())
        Type<T>().template Base<Base>();
}

/// Lists classes with one base and no `Describe` of their own, such as events: `RegisterDerived<EventData, A, B>()`.
template <class Base, class... T>
void RegisterDerived()
{
    (RegisterType<T, Base>(), ...);
}

} // namespace Quorvel::Host
