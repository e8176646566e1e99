#pragma once

#include "core/utility/Format.h"

#include <functional>

namespace Quorvel::Core {

/// A list's item with its position, so that a cell learns where it stands and equal items stay apart.
template <class TData>
struct IndexedDataPackage
{
    int Index = 0;
    TData Data{};

    bool operator==(const IndexedDataPackage&) const = default;
    std::string ToString() const { return Format("[{0}: {1}]", Index, Data); }
    std::size_t GetHashCode() const { return std::hash<TData>{}(Data) ^ static_cast<std::size_t>(Index); }
};

} // namespace Quorvel::Core

template <class TData>
struct std::hash<Quorvel::Core::IndexedDataPackage<TData>>
{
    std::size_t operator()(const Quorvel::Core::IndexedDataPackage<TData>& package) const
    {
        return package.GetHashCode();
    }
};
