#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Quorvel::Core {

class IJSONNode;

/// The decoder's view of one value of a document, which may be absent. It keeps the node classes out of the
/// translation units of the records.
class EncodedValue
{
public:
    explicit EncodedValue(const IJSONNode* node = nullptr) : _node(node) {}

    const IJSONNode* Node() const { return _node; }
    explicit operator bool() const { return _node != nullptr; }
    bool IsList() const;
    bool IsObject() const;
    bool IsInteger() const;

    /// Elements or fields; -1 for anything but a list or an object.
    int Count() const;
    /// Absent unless this is an object with that field.
    EncodedValue Field(std::string_view key) const;
    /// The element or field at a position of a list or an object. Both throw for a position outside it.
    EncodedValue At(int index) const;
    const std::string& KeyAt(int index) const;

    /// False, with the value untouched, for another kind. Any number converts to any number type; `changed` tells
    /// that it did not fit as it stood (a fraction dropped, a value beyond the type's range held at its end).
    bool Read(bool& value) const;
    bool Read(int& value, bool& changed) const;
    bool Read(std::int64_t& value, bool& changed) const;
    bool Read(float& value, bool& changed) const;
    bool Read(double& value, bool& changed) const;
    bool Read(std::string& value) const;

private:
    const IJSONNode* _node;
};

} // namespace Quorvel::Core
