// The commands that watch and touch the running game.

#include "drive/Driver.h"

#include "drive/Snapshot.h"
#include "host/base/Clock.h"
#include "host/base/Numbers.h"
#include "host/device/Device.h"
#include "host/scene/Engine.h"
#include "host/scene/Node.h"
#include "host/ui/Input.h"
#include "host/ui/ScrollView.h"

#include <algorithm>
#include <chrono>
#include <fmt/format.h>
#include <iostream>
#include <map>
#include <thread>

namespace Quorvel::Drive {

namespace {

constexpr double DragSeconds = 0.3;
// Long enough for a list to lose the speed of the drag.
constexpr double RestSeconds = 0.7;
// Something that pulses for ever is tapped on the move after this long.
constexpr double SettleSeconds = 1;
// How many frames on end a target must keep its place to be at rest.
constexpr int FramesAtRest = 2;
constexpr int MostRevealDrags = 200;

[[noreturn]] void GiveUp(double seconds, const std::string& reason)
{
    throw std::runtime_error(fmt::format("after {} s: {}", seconds, reason));
}

// The drag that brings a node towards the middle of a list that hides it.
std::optional<std::pair<Vec2, Vec2>> DragTowards(const Node& node)
{
    const Vec2 centre = OnScreen(node).Center();
    std::optional<std::pair<Vec2, Vec2>> drag;
    // The outermost list wins: an inner one may be out of reach until then.
    for (const Node* above = node.Parent(); above; above = above->Parent()) {
        const auto* list = above->GetComponent<ScrollView>();
        if (!list)
            continue;
        const Rect view = OnScreen(list->ViewRect()).Intersection({{0, 0}, Screen::Size()});
        const Vec2 axes{list->Horizontal() ? 1 : 0, list->Vertical() ? 1 : 0};
        const Vec2 away = (view.Center() - centre) * axes;
        const Vec2 reach = view.Size() * 0.4f;
        if (std::abs(away.x) <= reach.x && std::abs(away.y) <= reach.y)
            continue;
        const Vec2 half = glm::clamp(away * 0.5f, -reach, reach);
        drag = {view.Center() - half, view.Center() + half};
    }
    return drag;
}

std::vector<Snapshot::TouchPoint> AwaitTouchPoints(Session& session, double seconds)
{
    std::vector<Snapshot::TouchPoint> points;
    if (!session.WaitUntil(seconds, [&] { return !(points = Snapshot().TouchPoints()).empty(); }))
        GiveUp(seconds, "there is nothing left to touch");
    return points;
}

bool IsNamed(const Node* control, std::initializer_list<const char*> patterns)
{
    return control && std::ranges::any_of(patterns, [&](const char* name) { return Matches(name, control->Name()); });
}

bool LeadsOut(const Node* control)
{
    return IsNamed(control,
                   {"*Close", "CloseButton", "CloseHelp", "CloseOffer", "CloseDetail", "CloseVideo", "*Back",
                    "BackButton", "Cancel*", "Collect", "CollectButton", "Claim", "Continue*", "Skip", "HomeTab"});
}

bool LeadsOn(const Snapshot::TouchPoint& touch)
{
    return IsNamed(Input::TapReceiver(touch.Hit),
                   {"CareerTab", "Open", "Apply", "*Look", "BuyAll", "Vote", "Interlude", "Continue*", "Collect",
                    "CollectButton", "CollectResults", "ResultBanner", "Claim"});
}

} // namespace

void Driver::Wait(Command& command)
{
    const double seconds = command.TakeAmount("SECONDS");
    Running().Wait(seconds);
}

void Driver::Idle(Command& command)
{
    // The game's own threads keep the wall clock, which the frames outrun: this lets them catch up.
    const double seconds = command.TakeAmount("SECONDS");
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

void Driver::Until(Command& command)
{
    const Target target = Target::Take(command);
    const double seconds = command.TakeAmount("SECONDS", Patience);
    if (!Running().WaitUntil(seconds, [&] { return !Snapshot().Find(target).empty(); }))
        GiveUp(seconds, Snapshot().WhyNotShown(target));
}

void Driver::Gone(Command& command)
{
    const Target target = Target::Take(command);
    const double seconds = command.TakeAmount("SECONDS", Patience);
    if (!Running().WaitUntil(seconds, [&] { return Snapshot().Find(target).empty(); }))
        GiveUp(seconds, Snapshot().Find(target).front().Item->Path() + " still shows");
}

void Driver::Tap(Command& command)
{
    const Target target = Target::Take(command);
    const double seconds = command.TakeAmount("SECONDS", Patience);
    command.ExpectEnd();
    Session& session = Awake();
    if (target.What == Target::Kind::Point)
        return session.Tap(target.Point);

    // Like a player, wait for what is still sliding into place. One frame in the same place can be the turn of a
    // swing past it, when the two frames fall either side of the turn, as frames in real time do now and then.
    // How long it has been on the move counts in the game's time: a stalled frame moves things on by a third of a
    // second at most, however long it took.
    std::optional<Vec2> point;
    Vec2 restingAt{0, 0};
    int framesAtRest = 0;
    double touchableSince = 0;
    const auto ready = [&] {
        const std::optional<Vec2> before = std::exchange(point, Snapshot().TapPoint(target));
        if (!point)
            return false;
        if (!before)
            touchableSince = Clock::FrameTime();
        if (before && glm::distance(restingAt, *point) < 1) {
            ++framesAtRest;
        } else {
            restingAt = *point;
            framesAtRest = 0;
        }
        return before && (framesAtRest >= FramesAtRest || Clock::FrameTime() > touchableSince + SettleSeconds);
    };
    // Out of patience, it taps what is touchable, even on the move.
    session.WaitUntil(seconds, ready);
    if (!point)
        GiveUp(seconds, Snapshot().WhyNotTouchable(target));
    session.Tap(*point);
}

void Driver::Dismiss(Command& command)
{
    constexpr double Pause = 0.5;

    const Target target = Target::Take(command);
    const double seconds = command.TakeAmount("SECONDS", Patience);
    command.ExpectEnd();
    Session& session = Awake();
    const auto shows = [&] { return !Snapshot().Find(target).empty(); };
    if (!session.WaitUntil(seconds, shows))
        GiveUp(seconds, Snapshot().WhyNotShown(target));
    for (double waited = 0; shows(); waited += Pause) {
        if (waited > seconds)
            GiveUp(seconds, Snapshot().Find(target).front().Item->Path() + " still shows");
        if (const std::optional<Vec2> point = Snapshot().TapPoint(target))
            session.Tap(*point);
        session.Wait(Pause);
    }
}

void Driver::Drag(Command& command)
{
    const Vec2 from = TakePoint(command);
    const Vec2 to = TakePoint(command);
    const double seconds = command.TakeAmount("SECONDS", DragSeconds);
    const double rest = command.TakeAmount("REST", 0);
    Awake().Drag(from, to, seconds, rest);
}

void Driver::Wheel(Command& command)
{
    const Vec2 point = TakePoint(command);
    const double notches = command.TakeNumber("NOTCHES");
    Session& session = Awake();
    for (int notch = 0; notch < std::abs(notches); ++notch) {
        Input::Wheel(point, {0, notches > 0 ? -1 : 1});
        session.RunFrame();
    }
}

void Driver::Reveal(Command& command)
{
    const Target target = Target::Take(command);
    Session& session = Awake();
    if (!session.WaitUntil(Patience, [&] { return !Snapshot::Candidates(target).empty(); }))
        GiveUp(Patience, Snapshot().WhyNotShown(target));
    session.Wait(SettleSeconds);

    for (int drags = 0; drags < MostRevealDrags; ++drags) {
        const std::vector<Node*> nodes = Snapshot::Candidates(target);
        const Handle<Node> node = nodes.empty() ? nullptr : nodes.front();
        const auto drag = node ? DragTowards(*node) : std::nullopt;
        if (!drag)
            break;
        if (Node* hit = Input::HitTest(drag->first); !Input::DragReceiver(hit))
            throw std::runtime_error("its list cannot be dragged" + (hit ? ": " + hit->Path() + " covers it" : ""));
        const Vec2 before = node->WorldPosition();
        session.Drag(drag->first, drag->second, DragSeconds, RestSeconds);
        session.Wait(RestSeconds);
        // The list has come to its end.
        if (node && glm::distance(before, node->WorldPosition()) < 1)
            break;
    }
    if (Snapshot().Find(target).empty())
        throw std::runtime_error(Snapshot().WhyNotShown(target));
}

void Driver::Type(Command& command)
{
    const std::string text = command.Take("\"text\"").Text;
    Session& session = Awake();
    if (!Input::Focus())
        throw std::runtime_error("no text field has the keyboard; tap one first");
    Input::TypeText(text);
    if (text.ends_with('\n'))
        Input::PressKey(Key::Enter);
    session.RunFrame();
}

void Driver::PressKey(Command& command)
{
    const std::optional<Key> key = ParseEnum<Key>(command.Take("KEY").Text);
    if (!key)
        throw std::runtime_error("the keys are: backspace delete left right home end enter escape");
    const int times = ToInt(command.TakeAmount("TIMES", 1));
    Session& session = Awake();
    for (int i = 0; i < times; ++i)
        Input::PressKey(*key);
    session.RunFrame();
}

void Driver::Skip(Command& command)
{
    const double seconds = command.TakeAmount("SECONDS");
    Session& session = Running();
    Clock::Skip(seconds);
    session.RunFrame();
}

void Driver::Pause(Command&)
{
    Running();
    Device::SetPaused(true);
}

void Driver::Resume(Command&)
{
    Session& session = Running();
    Device::SetPaused(false);
    session.RunFrame();
}

void Driver::Link(Command& command)
{
    const std::string url = command.Take("URL").Text;
    Session& session = Running();
    Device::DeepLinkActivated()(url);
    session.RunFrame();
}

void Driver::Shot(Command& command)
{
    const std::string file = command.Take("FILE.png").Text;
    Running().SaveShot(file);
}

void Driver::Tree(Command&)
{
    Running();
    Snapshot().Print(std::cout);
}

void Driver::Monkey(Command& command)
{
    constexpr int SpellMoves = 20;
    constexpr const char* Scribbles[] = {"Ada", " ", "Zoë 李", "<b>{0}\"\\",
                                         "a very long name that fits in no field at all"};

    const int count = ToInt(command.TakeAmount("N"));
    Session& session = Awake();
    if (!_monkey)
        _monkey.emplace(static_cast<unsigned>(CurrentSettings().Seed.value_or(1)));
    const auto below = [this](std::size_t limit) { return (*_monkey)() % limit; };

    for (int move = 1; move <= count; ++move) {
        std::vector<Snapshot::TouchPoint> points = AwaitTouchPoints(session, Patience);
        // By chance alone it would hardly ever get as far as a duel, so it has spells of pressing on.
        if (move / SpellMoves % 2 == 1 && below(4) > 0 && std::ranges::any_of(points, LeadsOn))
            std::erase_if(points, std::not_fn(LeadsOn));
        // The less worn of two, or the bars that are on every page would get most of the taps.
        const auto [point, hit] = std::min({points[below(points.size())], points[below(points.size())]},
                                           [this](const auto& a, const auto& b) {
                                               return _monkeyTouches[a.Hit->Path()] < _monkeyTouches[b.Hit->Path()];
                                           });
        ++_monkeyTouches[hit->Path()];
        std::cout << "monkey: " << hit->Path() << std::endl;
        _positions.back().Text = fmt::format("monkey {}, at move {} on {}", count, move, hit->Path());

        if (below(4) > 0) {
            session.Tap(point);
            if (Input::Focus())
                Input::TypeText(Scribbles[below(std::size(Scribbles))]);
        } else {
            const Vec2 end{below(1080), below(1920)};
            session.Drag(point, end, 0.05 * static_cast<double>(1 + below(8)));
        }
        // Mostly impatient: that is when screens trip over their own animations.
        const std::size_t pause = below(8) == 0 ? 45 : 10;
        session.Wait(static_cast<double>(below(pause)) / Session::FramesPerSecond);
    }
}

void Driver::Seek(Command& command)
{
    constexpr double Pause = 0.8;
    constexpr int LooksPerTap = 4;
    // How many times a likely way out is tried before anything else is tried once.
    constexpr int Bias = 6;

    const Target target = Target::Take(command);
    const int mostTaps = ToInt(command.TakeAmount("TAPS", 300));
    command.ExpectEnd();
    Session& session = Awake();

    std::map<std::string, int> wear;
    const auto wearOf = [&](const Node& control) -> int& {
        return wear.try_emplace(control.Path(), LeadsOut(&control) ? -Bias : 0).first->second;
    };
    // It looks twice before it acts or stops: between two popups, the page is within reach for a moment.
    bool hadArrived = false;
    std::string chosenBefore;
    for (int taps = 0, looks = 0; taps < mostTaps && looks < LooksPerTap * mostTaps; ++looks) {
        session.Wait(Pause);
        const std::vector<Snapshot::TouchPoint> points = AwaitTouchPoints(session, Patience);
        const bool arrived = Snapshot().TapPoint(target).has_value();
        if (std::exchange(hadArrived, arrived) && arrived)
            return;

        const Node* chosen = nullptr;
        Vec2 where{0, 0};
        for (const auto& [point, hit] : points) {
            const Node* control = Input::TapReceiver(hit);
            if (!arrived && control && (!chosen || wearOf(*control) < wearOf(*chosen))) {
                chosen = control;
                where = point;
            }
        }
        const std::string path = chosen ? chosen->Path() : "";
        if (std::exchange(chosenBefore, path) != path || !chosen)
            continue;
        std::cout << "seek: " << path << std::endl;
        ++wearOf(*chosen);
        ++taps;
        chosenBefore.clear();
        session.Tap(where);
    }
    throw std::runtime_error("no taps lead there: " + Snapshot().WhyNotTouchable(target));
}

void Driver::Stats(Command&)
{
    std::cout << Running().TakeStats() << '\n';
}

} // namespace Quorvel::Drive
