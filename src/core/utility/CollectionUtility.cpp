/*
 * Picks a key from a table's numeric keys for a given threshold. The lowest-key overloads share
 * one scan and differ in whether an equal key qualifies; the text overload parses its keys and
 * defers to the integer one.
 */
#include "core/utility/CollectionUtility.h"

#include "core/utility/NumberText.h"
#include "host/base/Log.h"
#include "host/base/Numbers.h"

#include <cmath>
#include <limits>

namespace Quorvel::Core::CollectionUtility {
namespace {

template <class T>
T LowestOrLargest(const std::vector<T>& keys, auto qualifies)
{
    // The type's maximum marks "none found". A real key of that value still comes out right,
    // because it is then the largest key as well.
    constexpr T None = std::numeric_limits<T>::max();
    T lowest = None;
    T largest = 0;
    for (const T key : keys) {
        largest = std::max(largest, key);
        if (qualifies(key))
            lowest = std::min(lowest, key);
    }
    // For keys 5, 10 and 20, threshold 10 gives 10 with integers and 20 with doubles; threshold 25
    // gives 20 with both.
    return lowest == None ? largest : lowest;
}

} // namespace

double GetLowestKeyOverThreshold(const std::vector<double>& keys, double threshold)
{
    return LowestOrLargest(keys, [threshold](double key) { return key > threshold; });
}

int GetLowestKeyOverThreshold(const std::vector<int>& keys, int threshold)
{
    return LowestOrLargest(keys, [threshold](int key) { return key >= threshold; });
}

std::string GetLowestKeyOverThreshold(const std::vector<std::string>& keys, int threshold)
{
    std::vector<int> numbers;
    for (const std::string& key : keys) {
        const std::optional<int> number = NumberText::ParseStrictInt(key);
        // Every key is parsed before one is chosen, so a single bad key fails the whole lookup.
        if (!number) {
            const std::string message = Format("The table's key \"{0}\" is not an integer.", key);
            Log::Error(message);
            throw FormatError(message);
        }
        numbers.push_back(*number);
    }
    return ToText(GetLowestKeyOverThreshold(numbers, threshold));
}

double GetClosestRoundedKey(std::vector<double> keys, double threshold)
{
    // So wide that any real key is within it. The reward tables are tuned to the rounding that results.
    constexpr double Tolerance = 9999999996.0;
    std::ranges::sort(keys);
    double nearest = 0;
    for (const double key : keys) {
        // With keys 10 and 20 and threshold 12.6, key 10 is within the tolerance and the result is
        // 13, which is no key.
        if (std::abs(key - threshold) < Tolerance)
            return std::max(1, RoundToInt(static_cast<float>(threshold)));
        // On a tie the later key wins, which after the sort is the larger one.
        if (std::abs(key - threshold) <= std::abs(nearest - threshold))
            nearest = key;
    }
    return std::max(1.0F, static_cast<float>(nearest));
}

} // namespace Quorvel::Core::CollectionUtility
