#pragma once

#include "host/motion/Tween.h"
#include "host/scene/Component.h"

#include <deque>
#include <optional>

namespace Quorvel::Host {
class Label;
}

namespace Quorvel::Game {

/// Holds values back until its owner asks for them, so that a counter can rise as a reward lands on it.
class BaseDelayedValueLabel : public Component
{
public:
    static void Describe(Type<BaseDelayedValueLabel>& type);

    /// Only queues it.
    void SetValue(std::string newValue) { _valueQueue.push_back(std::move(newValue)); }
    /// Shows and returns the oldest queued value or, for a full refresh, the newest.
    std::string RefreshValue(bool animated, bool fullQueuedRefresh);

    std::string CurrentValue() const { return _valueQueue.empty() ? std::string() : _valueQueue.front(); }
    std::vector<std::string> QueuedValues() const { return {_valueQueue.begin(), _valueQueue.end()}; }

protected:
    /// What a refresh returns when nothing is queued.
    virtual std::string DefaultValue() const { return {}; }
    virtual void SetComponentValues(const std::string& value, bool animated) = 0;

private:
    std::deque<std::string> _valueQueue;
};

/// Counts a label from the number it shows to the new one. A later value ends a running count.
class DelayedValueLabel : public BaseDelayedValueLabel
{
public:
    static void Describe(Type<DelayedValueLabel>& type);

protected:
    struct Count
    {
        int From;
        int To;
        std::string Suffix;
    };

    /// Nothing when the new text is to be shown as it is.
    virtual std::optional<Count> PlanCount(const std::string& shown, const std::string& value) const;

private:
    void OnCreate() override;
    void SetComponentValues(const std::string& value, bool animated) override;

    Handle<Label> _labelComponent;
    Tween _count;
};

/// The host has one kind of label, with or without mark-up.
using DelayedValueTextLabel = DelayedValueLabel;

/// Counts the first number of a pair such as "3/10".
class DividedDelayedValueTextLabel final : public DelayedValueLabel
{
public:
    static void Describe(Type<DividedDelayedValueTextLabel>& type);

private:
    std::optional<Count> PlanCount(const std::string& shown, const std::string& value) const override;
};

} // namespace Quorvel::Game
