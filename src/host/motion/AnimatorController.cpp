/*
 * Turns a controller's XML into the flat tables that a run plays from, and answers the questions a
 * run asks of them. Reader first collects the state elements and the defaults, then reads the
 * states, so that names become indexes into States, Layers and Channels whatever their order in
 * the file. Whatever it rejects ends in an exception that carries the current file and line. The
 * functions after it sample a track at a fraction of its length and test a state's conditions
 * against live parameters.
 */
#include "host/motion/AnimatorController.h"

#include "host/base/Numbers.h"
#include "host/scene/Theme.h"

#include <fmt/format.h>
#include <pugixml.hpp>

#include <algorithm>
#include <charconv>
#include <stdexcept>

namespace Quorvel::Host {
namespace {

using Call = AnimatorController::Call;
using Condition = AnimatorController::Condition;
using Key = AnimatorController::Key;
using Numbers = AnimatorController::Numbers;
using State = AnimatorController::State;
using Track = AnimatorController::Track;

std::string_view Trim(std::string_view text)
{
    // Only spaces are cut. That is enough for attributes, since pugixml by default turns their
    // tabs and line breaks into spaces.
    const std::size_t first = text.find_first_not_of(' ');
    return first == text.npos ? std::string_view() : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Trimmed. Empty pieces stay, but an empty text has none.
std::vector<std::string_view> Split(std::string_view text, char separator)
{
    std::vector<std::string_view> pieces;
    // A separator at the very end still yields a last empty piece: for "a," the second round
    // starts at 2, which equals the size. Without a separator left, end is the size and the next
    // start lies past it, which ends the loop.
    for (std::size_t start = 0; !text.empty() && start <= text.size();) {
        const std::size_t end = std::min(text.find(separator, start), text.size());
        pieces.push_back(Trim(text.substr(start, end - start)));
        start = end + 1;
    }
    return pieces;
}

template <class T>
std::optional<T> ToNumber(std::string_view text)
{
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be used up, so "1.5" is no int and "3px" is no number.
    return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

bool IsOneOf(std::string_view name, std::initializer_list<std::string_view> names)
{
    return std::ranges::find(names, name) != names.end();
}

class Reader
{
public:
    // The text and the file name are not copied, so both must outlive the reader.
    Reader(AnimatorController& controller, std::string_view xml, const std::string& fileName, int firstLine)
        : _controller(controller), _xml(xml), _fileName(fileName), _firstLine(firstLine)
    {
    }

    void Read()
    {
        pugi::xml_document document;
        const pugi::xml_parse_result result = document.load_buffer(_xml.data(), _xml.size());
        // Stored before the check, so that a parse error names the line where parsing stopped.
        _offset = result.offset;
        if (!result)
            Fail(result.description());

        const pugi::xml_node root = document.document_element();
        for (const pugi::xml_node element : root.children()) {
            Visit(element);
            const std::string_view kind = element.name();
            if (kind == "State")
                _stateElements.push_back(element);
            else if (kind == "Default")
                _controller.Defaults[element.attribute("name").value()] = ReadParameter(element);
            else
                Fail(fmt::format("expected <State> or <Default>, not <{}>", kind));
        }
        // A second pass, because "from" and "next" may name a state further down. States fills in
        // the order of _stateElements, which is what makes the indexes from FindState() valid in
        // both. By now the defaults are in as well, wherever they stood in the file.
        for (const pugi::xml_node element : _stateElements)
            _controller.States.push_back(ReadState(element));
    }

private:
    // Call this on moving to another element: Where() reports the last one visited.
    void Visit(pugi::xml_node element) { _offset = element.offset_debug(); }

    std::string Where() const
    {
        const auto before = _xml.substr(0, static_cast<std::size_t>(std::max<std::ptrdiff_t>(0, _offset)));
        return fmt::format("{}:{}", _fileName, _firstLine + std::ranges::count(before, '\n'));
    }

    [[noreturn]] void Fail(std::string_view problem) const
    {
        throw std::runtime_error(fmt::format("{}: {}", Where(), problem));
    }

    template <class T>
    T ReadNumber(std::string_view text) const
    {
        const auto number = ToNumber<T>(Trim(text));
        if (!number)
            Fail(fmt::format("'{}' is not a number", text));
        return *number;
    }

    std::optional<float> ReadSeconds(pugi::xml_node element, const char* name) const
    {
        const pugi::xml_attribute attribute = element.attribute(name);
        if (!attribute)
            return std::nullopt;
        const float seconds = ReadNumber<float>(attribute.value());
        // Written as a negation so that NaN, which from_chars accepts, is refused too.
        if (!(seconds >= 0))
            Fail(fmt::format("'{}' cannot be negative", name));
        return seconds;
    }

    // Goes through ReadValue(), so "true" and "false" work as well as numbers. Only the first
    // component counts.
    int ReadParameter(pugi::xml_node element) const { return ToInt(ReadValue(element.attribute("value").value()).x); }

    // Names need to be unique only within a layer; of two equal ones, the first is found. An
    // absent layer attribute reads as empty, which is a layer like the others.
    std::size_t FindState(std::string_view name, pugi::xml_node sibling) const
    {
        const std::string_view layer = sibling.attribute("layer").value();
        for (std::size_t i = 0; i < _stateElements.size(); ++i)
            if (name == _stateElements[i].attribute("name").value() &&
                layer == _stateElements[i].attribute("layer").value())
                return i;
        Fail(fmt::format("no state '{}' in this layer", name));
    }

    // Adds the layer on first use. Layers are not removed or reordered, so an index stays good.
    std::size_t FindLayer(std::string_view name)
    {
        auto& layers = _controller.Layers;
        const std::size_t index = std::ranges::find(layers, name) - layers.begin();
        if (index == layers.size())
            layers.emplace_back(name);
        return index;
    }

    std::size_t FindChannel(std::string_view node, std::string_view property)
    {
        auto& channels = _controller.Channels;
        const auto same = [&](const auto& channel) { return channel.NodePath == node && channel.Property == property; };
        const std::size_t index = std::ranges::find_if(channels, same) - channels.begin();
        // Tracks that share a node path and property share one channel, whose Where is the place
        // of its first use.
        if (index == channels.size())
            channels.push_back({std::string(node), std::string(property), Where()});
        return index;
    }

    State ReadState(pugi::xml_node element)
    {
        Visit(element);
        State state;
        state.Name = element.attribute("name").value();
        state.Layer = FindLayer(element.attribute("layer").value());
        state.Loop = element.attribute("loop").as_bool();
        for (const std::string_view text : Split(element.attribute("when").value(), ','))
            state.When.push_back(ReadCondition(text));
        for (const std::string_view trigger : Split(element.attribute("on").value(), ','))
            state.Triggers.emplace_back(trigger);
        for (const std::string_view name : Split(element.attribute("from").value(), ','))
            state.From.push_back(FindState(name, element));
        if (const pugi::xml_attribute next = element.attribute("next"))
            state.Next = FindState(next.value(), element);

        // Has to come before the tracks and calls, which take their default length and time from
        // it.
        state.Length = ReadLength(element);
        // A loop without length would start over again and again within a single frame.
        if (state.Loop && (state.Length == 0 || state.Next))
            Fail("a state that loops needs a time, and has no next");

        // The state element doubles as a track of its own, so its other meanings are listed here
        // to keep them from being animated. A <Track> has no such names, and there "name" would be
        // a property.
        ReadTracks(state, element, element, {"name", "layer", "loop", "when", "on", "from", "next", "call"});
        for (const pugi::xml_node child : element.children()) {
            Visit(child);
            const std::string_view kind = child.name();
            if (kind == "Track")
                ReadTracks(state, child, element, {});
            else if (kind == "Call")
                state.Calls.push_back(ReadCall(child, state.Length));
            else
                Fail(fmt::format("expected <Track> or <Call>, not <{}>", kind));
        }
        // Back to the state, or an error in its short call would be reported at the last child's
        // line.
        Visit(element);
        // The short form has no time of its own and is made at the end of the state.
        if (const pugi::xml_attribute call = element.attribute("call"))
            state.Calls.push_back(MakeCall(call.value(), state.Length));

        // The run walks both lists by time and stops at the first entry still to come, so it
        // relies on this order. A stable sort leaves entries with the same time in file order, and
        // of two tracks on one channel the later one then has the last word.
        std::ranges::stable_sort(state.Tracks, {}, &Track::Start);
        std::ranges::stable_sort(state.Calls, {}, &Call::Time);
        return state;
    }

    float ReadLength(pugi::xml_node state)
    {
        // The state lasts until the latest end among itself and its children. With time="0.3" and
        // a track at 0.2 that takes 0.5, the length is 0.7. A call's "at" stretches the state too,
        // so no call lies past the end.
        float length = ReadSeconds(state, "at").value_or(0) + ReadSeconds(state, "time").value_or(0);
        for (const pugi::xml_node child : state.children()) {
            Visit(child);
            length = std::max(length, ReadSeconds(child, "at").value_or(0) + ReadSeconds(child, "time").value_or(0));
        }
        Visit(state);
        return length;
    }

    Condition ReadCondition(std::string_view text)
    {
        using enum Condition::Test;
        // A bare name tests for anything but zero, and a leading "!" for zero. A comparison sign
        // found below replaces either, so "count>2" becomes count, Above, 2.
        Condition condition{std::string(text), NotEqual, 0};
        if (text.starts_with('!'))
            condition = {std::string(Trim(text.substr(1))), Equal, 0};
        for (const auto& [sign, test] :
             {std::pair{std::string_view("=="), Equal}, {"!=", NotEqual}, {">", Above}, {"<", Below}})
            if (const std::size_t at = text.find(sign); at != text.npos)
                condition = {std::string(Trim(text.substr(0, at))), test,
                             ReadNumber<int>(text.substr(at + sign.size()))};

        // Catches mixed forms and empty pieces. In "!a==1" the sign leaves "!a" as the parameter,
        // which is refused here.
        if (condition.Parameter.empty() || condition.Parameter.find_first_of("!=<>") != std::string::npos)
            Fail(fmt::format("'{}' is not a condition", text));
        // Gives the parameter 0 unless a <Default> has set it. State::Holds() needs an entry for
        // each parameter it tests.
        _controller.Defaults.try_emplace(condition.Parameter, 0);
        return condition;
    }

    // Every attribute that means nothing else is a property to animate.
    void ReadTracks(State& state, pugi::xml_node element, pugi::xml_node stateElement,
                    std::initializer_list<std::string_view> reserved)
    {
        const float start = ReadSeconds(element, "at").value_or(0);
        // Without a time, the track runs to the end of the state: in a state of 0.5, one that
        // starts at 0.2 gets 0.3.
        const float length = ReadSeconds(element, "time").value_or(state.Length - start);
        const pugi::xml_attribute ease = (element.attribute("ease") ? element : stateElement).attribute("ease");
        std::vector<std::string_view> nodes = Split(element.attribute("node").value(), ',');
        // One empty path, so that the loop below still makes a track when no node is named.
        if (nodes.empty())
            nodes.emplace_back();

        for (const pugi::xml_attribute attribute : element.attributes()) {
            if (IsOneOf(attribute.name(), reserved) || IsOneOf(attribute.name(), {"node", "at", "time", "ease"}))
                continue;
            const std::vector<Key> keys = ReadKeys(attribute.value());
            // An ease on the track wins over the state's. Without either, the number of keys
            // decides.
            const Ease curve = ease ? ReadEase(ease.value()) : keys.size() > 2 ? Ease::InOutSine : Ease::OutQuad;
            // One track for each node, all with the same keys. A single key has nothing to move
            // between, so its length is 0 and it is set at once.
            for (const std::string_view node : nodes)
                state.Tracks.push_back(
                    {FindChannel(node, attribute.name()), start, keys.size() > 1 ? length : 0, curve, keys});
        }
    }

    Ease ReadEase(std::string_view name) const
    {
        const auto ease = ParseEnum<Ease>(name);
        if (!ease)
            Fail(fmt::format("no ease named '{}'", name));
        return *ease;
    }

    std::vector<Key> ReadKeys(std::string_view text) const
    {
        const std::vector<std::string_view> pieces = Split(text, '>');
        if (pieces.empty())
            Fail("a track needs a value");

        std::vector<Key> keys;
        for (const std::string_view piece : pieces) {
            const std::size_t at = piece.find('@');
            const std::string_view value = Trim(piece.substr(0, at));
            Key key{0, std::nullopt};
            if (at != piece.npos)
                key.Time = ReadNumber<float>(piece.substr(at + 1));
            else if (!keys.empty()) // What is left of the track is shared evenly.
                key.Time = 1 - (1 - keys.back().Time) * (1 - 1 / static_cast<float>(pieces.size() - keys.size()));
            // Only the first of several keys may lack a value, as in "> 1", which starts from
            // whatever is found. Elsewhere an empty value fails in ReadValue(). Sample() and
            // AnimatorRun::Land() read later and last keys without checking, and depend on this.
            if (!value.empty() || !keys.empty() || pieces.size() == 1)
                key.Value = ReadValue(value);
            // Equal times are allowed and make a jump. The negation refuses NaN as well.
            if (!(key.Time >= (keys.empty() ? 0 : keys.back().Time) && key.Time <= 1))
                Fail(fmt::format("the keys of '{}' must run in order from 0 to 1", text));
            keys.push_back(key);
        }
        return keys;
    }

    Numbers ReadValue(std::string_view text) const
    {
        if (text == "true" || text == "false")
            return Numbers(text == "true" ? 1.0f : 0.0f);

        std::vector<std::string_view> words = Split(text, ' ');
        // Several spaces in a row leave empty words, which do not count.
        std::erase(words, "");
        if (words.empty() || words.size() > 4)
            Fail(fmt::format("'{}' is not a value", text));
        if (const auto first = ToNumber<float>(words.front())) {
            // The first number fills all four places and later ones overwrite theirs, so "2 3"
            // becomes 2, 3, 2, 2.
            Numbers numbers(*first);
            for (int i = 1; i < std::ssize(words); ++i)
                numbers[i] = ReadNumber<float>(words[i]);
            return numbers;
        }
        // The text as a whole is looked up, once, in the theme current at load. The track keeps
        // the numbers, not the name.
        const auto color = Theme::Current()->FindColor(text);
        if (!color)
            Fail(fmt::format("'{}' is neither a number nor a colour", text));
        return {color->R, color->G, color->B, color->A};
    }

    Call ReadCall(pugi::xml_node element, float stateLength) const
    {
        // A misspelt attribute would otherwise go unnoticed, and the call would be made with a
        // default.
        for (const pugi::xml_attribute attribute : element.attributes())
            if (!IsOneOf(attribute.name(), {"method", "node", "at", "optional"}))
                Fail(fmt::format("a call has no '{}'", attribute.name()));
        Call call = MakeCall(element.attribute("method").value(), ReadSeconds(element, "at").value_or(stateLength));
        call.NodePath = element.attribute("node").value();
        call.Optional = element.attribute("optional").as_bool();
        return call;
    }

    Call MakeCall(std::string_view text, float time) const
    {
        const std::size_t open = text.find('(');
        Call call{time, {}, std::string(Trim(text.substr(0, open))), std::nullopt, false, Where()};
        if (call.Method.empty() || (open != text.npos && !text.ends_with(')')))
            Fail(fmt::format("'{}' is not a call", text));
        // In "Show(door)" the bracket is at 4 and the size is 10, so 4 characters are taken from
        // 5: "door". The argument is not trimmed. "Show()" has none, the same as "Show".
        if (open != text.npos && open + 2 < text.size())
            call.Argument = text.substr(open + 1, text.size() - open - 2);
        return call;
    }

    AnimatorController& _controller;
    std::string_view _xml;
    const std::string& _fileName;
    int _firstLine;
    std::ptrdiff_t _offset = 0;
    // Handles into the document that is local to Read(), good only while it runs.
    std::vector<pugi::xml_node> _stateElements;
};

} // namespace

AnimatorController::AnimatorController(std::string_view xml, const std::string& fileName, int firstLine)
{
    Reader(*this, xml, fileName, firstLine).Read();
}

bool AnimatorController::HasTrigger(std::string_view name) const
{
    return std::ranges::any_of(States,
                               [&](const State& state) { return std::ranges::count(state.Triggers, name) > 0; });
}

Numbers Track::Sample(float fraction, const Numbers& found) const
{
    // The first key later than the fraction. Being strictly later, it keeps the divisor below
    // above zero, even where keys share a time.
    const auto next = std::ranges::upper_bound(Keys, fraction, {}, &Key::Time);
    // The track's first key can lie after 0, and its value holds until then.
    if (next == Keys.begin())
        return next->Value.value_or(found);
    const Key& previous = *std::prev(next);
    const Numbers from = previous.Value.value_or(found);
    if (next == Keys.end())
        return from;
    // The curve runs afresh between each pair of keys. With keys 0, 1, 0 at 0, 0.5 and 1, a
    // fraction of 0.25 lies halfway between the first two and yields the curve's value at 0.5.
    return from + (*next->Value - from) * Evaluate(Curve, (fraction - previous.Time) / (next->Time - previous.Time));
}

bool State::Holds(const Parameters& parameters) const
{
    // A state without conditions holds at all times.
    return std::ranges::all_of(When, [&](const Condition& condition) {
        // Throws for an unknown name, so the parameters must start out as a copy of Defaults.
        const int value = parameters.at(condition.Parameter);
        switch (condition.Comparison) {
        case Condition::Test::Equal:
            return value == condition.Operand;
        case Condition::Test::NotEqual:
            return value != condition.Operand;
        case Condition::Test::Above:
            return value > condition.Operand;
        case Condition::Test::Below:
            return value < condition.Operand;
        }
        return false;
    });
}

bool State::Drives(std::size_t channel) const
{
    return std::ranges::count(Tracks, channel, &Track::Channel) > 0;
}

} // namespace Quorvel::Host
