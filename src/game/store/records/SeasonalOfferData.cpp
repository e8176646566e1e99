/*
 * Answers which season of an offer is running, next or past, and converts the offer's dates
 * between UTC seconds and text. Decode sorts the seasons by start, and the searches return the
 * first match in that order. The pointers they return lead into ActiveIntervals, so they must not
 * be kept across a change to it.
 */
#include "game/store/records/SeasonalOfferData.h"

#include "core/codec/Codec.h"
#include "core/codec/GeometryCodec.h"
#include "core/log/GameLog.h"
#include "data/DecoderUtility.h"

#include <algorithm>
#include <ctime>
#include <fmt/chrono.h>
#include <optional>

namespace Quorvel::Game {

namespace {

constexpr char DatePattern[] = "%d/%m/%Y %H:%M:%S";

std::string DateText(std::int64_t seconds)
{
    // The inner call builds the format string, "{:%d/%m/%Y %H:%M:%S}", and the outer one applies
    // it in UTC: 86400 gives "02/01/1970 00:00:00".
    return fmt::format(fmt::runtime(fmt::format("{{:{}}}", DatePattern)), fmt::gmtime(seconds));
}

void AddDate(IEncoder& coder, std::string_view key, std::int64_t seconds)
{
    if (seconds > 0)
        coder.Add(key, DateText(seconds));
    else
        coder.LeaveOut(key);
}

/// Nothing for a text that is not a date.
std::optional<std::int64_t> GetDate(IDecoder& coder, std::string_view key)
{
    const std::string text = coder.GetOr(key, "");
    // A missing date is valid and means no window, unlike an unreadable one, which gives no value.
    if (text.empty())
        return 0;
    std::tm date{};
    // "31/02/2024 00:00:00" parses, but timegm turns it into 2 March, so the text written back
    // differs and is refused. Single digits such as "1/2/2024" fail in the same way.
    const std::int64_t seconds = strptime(text.c_str(), DatePattern, &date) ? timegm(&date) : 0;
    // Writing it back catches what the parser forgives, such as 31 February.
    if (DateText(seconds) == text)
        return seconds;
    GameLog::WarningFormat("{0} is not a date in the form dd/MM/yyyy HH:mm:ss: {1}", key, text);
    return std::nullopt;
}

const RecurringDateInterval* FindFirst(const std::vector<RecurringDateInterval>& seasons, auto matches)
{
    const auto found = std::ranges::find_if(seasons, matches);
    return found == seasons.end() ? nullptr : &*found;
}

} // namespace

const RecurringDateInterval* SeasonalOfferData::FindActiveInterval(double time) const
{
    return FindFirst(ActiveIntervals, [time](const auto& season) { return season.IsTimestampWithin(time); });
}

const RecurringDateInterval* SeasonalOfferData::TryGetClosestFutureInterval(double time) const
{
    // With starts at 100, 200 and 300, time 150 finds 200, and so does time 200 itself.
    return FindFirst(ActiveIntervals,
                     [time](const auto& season) { return static_cast<double>(season.StartTime()) >= time; });
}

const RecurringDateInterval* SeasonalOfferData::TryGetClosestPastInterval(double time) const
{
    return FindFirst(ActiveIntervals,
                     [time](const auto& season) { return static_cast<double>(season.EndTime()) < time; });
}

void SeasonalOfferData::ListFields(auto&& fields, auto& self)
{
    fields("startNotification", self.StartNotification);
    fields("endNotification", self.EndNotification);
    fields.IfSet("bgAddress", self.BackgroundAddress);
    // A look without clothes counts as unset. The fallback is a new look, not null, in keeping
    // with the field's rule.
    fields.If(self.CharacterLook && !self.CharacterLook->Clothes.empty(), "characterLook", self.CharacterLook,
              std::make_shared<PlayerLook>());
    fields("labelColor1", self.LabelColor1, DefaultLabelColor1);
    fields("labelColor2", self.LabelColor2, DefaultLabelColor2);
    fields.If(self.CrossedPrice > 0, "crossedPrice", self.CrossedPrice);
    fields.If(self.BaseInAppId > 0, "baseInAppId", self.BaseInAppId);
    fields.If(self.FreeInAppId > 0, "freeInAppId", self.FreeInAppId);
    fields("reward", self.Reward);
}

void SeasonalOfferData::Encode(IEncoder& coder) const
{
    AddDate(coder, "throwbackStartDate", ThrowbackStartDate);
    AddDate(coder, "throwbackEndDate", ThrowbackEndDate);
    ListFields(FieldWriter(coder), *this);
    std::vector<RecurringDateInterval::TextPair> days;
    for (const RecurringDateInterval& interval : ActiveIntervals)
        days.push_back(interval.Serialize());
    coder.Add("activeIntervals", days);
}

bool SeasonalOfferData::Decode(IDecoder& coder)
{
    ListFields(FieldReader(coder), *this);
    // Both dates are read before the result is decided, so two bad texts give two warnings. A bad
    // one is stored as 0 and makes Decode fail.
    const std::optional<std::int64_t> throwbackStart = GetDate(coder, "throwbackStartDate");
    const std::optional<std::int64_t> throwbackEnd = GetDate(coder, "throwbackEndDate");
    ThrowbackStartDate = throwbackStart.value_or(0);
    ThrowbackEndDate = throwbackEnd.value_or(0);
    // A list that cannot be had becomes an empty one and does not fail the decoding.
    ActiveIntervals =
        DecoderUtility::GetRecurringDateIntervalList(coder, "activeIntervals").value_or(decltype(ActiveIntervals){});
    std::ranges::stable_sort(ActiveIntervals, {}, &RecurringDateInterval::StartDate);
    // A season whose window cannot be read would open at the wrong time, or never.
    return throwbackStart && throwbackEnd;
}

} // namespace Quorvel::Game
