#pragma once

#include "core/codec/IDecoder.h"
#include "core/codec/IEncoder.h"

// A record lists its fields once, and the list serves both directions, so that no key is spelt twice:
//
//     void Outfit::ListFields(auto&& fields, auto& self)
//     {
//         fields("clothes", self.Clothes);
//         fields.IfSet("tucking", self.Tucking);
//         fields("rarity", self.Rarity, RarityType::Common);
//     }
//
//     void Outfit::Encode(IEncoder& coder) const { ListFields(FieldWriter(coder), *this); }
//     bool Outfit::Decode(IDecoder& coder) { ListFields(FieldReader(coder), *this); return true; }
//
// `self` is const when writing. Each call tells whether the value was found; a writer always says yes. What a read
// does beyond the list (derived values, checks, a "CLASS" field) stays in Decode.

namespace Quorvel::Core {

/// Writes each listed field in the order of the list.
class FieldWriter
{
public:
    explicit FieldWriter(IEncoder& coder) : _coder(coder) {}

    template <class T>
    bool operator()(std::string_view key, const T& value)
    {
        _coder.Add(key, value);
        return true;
    }

    /// The fallback is for reading; the value is written whatever it holds.
    template <class T>
    bool operator()(std::string_view key, const T& value, const std::type_identity_t<T>& /*fallback*/)
    {
        _coder.Add(key, value);
        return true;
    }

    /// Left out when false, zero, empty or absent.
    template <class T>
    bool IfSet(std::string_view key, const T& value)
    {
        _coder.AddIfSet(key, value);
        return true;
    }

    /// Written only while `write` holds; a read without it gives the fallback, if one is given.
    template <class T>
    bool If(bool write, std::string_view key, const T& value)
    {
        _coder.AddIf(write, key, value);
        return true;
    }

    template <class T>
    bool If(bool write, std::string_view key, const T& value, const std::type_identity_t<T>& /*fallback*/)
    {
        _coder.AddIf(write, key, value);
        return true;
    }

    template <class T>
    bool IfSet(std::string_view key, const T& value, const std::type_identity_t<T>& /*fallback*/)
    {
        _coder.AddIfSet(key, value);
        return true;
    }

    /// A value that content or older saves hold and the record never writes back.
    template <class T>
    bool ReadOnly(std::string_view key, const T& /*value*/)
    {
        _coder.LeaveOut(key);
        return true;
    }

private:
    IEncoder& _coder;
};

/// Reads each listed field through the decoder's own reads, which note any damage.
class FieldReader
{
public:
    explicit FieldReader(IDecoder& coder) : _coder(coder) {}

    template <class T>
    bool operator()(std::string_view key, T& value)
    {
        return _coder.Get(key, value);
    }

    template <class T>
    bool operator()(std::string_view key, T& value, std::type_identity_t<T> fallback)
    {
        return _coder.Get(key, value, std::move(fallback));
    }

    template <class T>
    bool IfSet(std::string_view key, T& value)
    {
        return _coder.Get(key, value);
    }

    template <class T>
    bool IfSet(std::string_view key, T& value, std::type_identity_t<T> fallback)
    {
        return _coder.Get(key, value, std::move(fallback));
    }

    template <class T>
    bool If(bool /*write*/, std::string_view key, T& value)
    {
        return _coder.Get(key, value);
    }

    template <class T>
    bool If(bool /*write*/, std::string_view key, T& value, std::type_identity_t<T> fallback)
    {
        return _coder.Get(key, value, std::move(fallback));
    }

    template <class T>
    bool ReadOnly(std::string_view key, T& value)
    {
        return _coder.Get(key, value);
    }

private:
    IDecoder& _coder;
};

} // namespace Quorvel::Core
