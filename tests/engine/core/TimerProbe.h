#pragma once

#include "engine/core/Timer.h"

#include <functional>
#include <memory>
#include <vector>

namespace Test {

// A payload that counts its destructions, so that tests see who deleted it and how often.
struct CTracked
{
    explicit CTracked(int& destroyed, int value = 0)
        : m_destroyed(destroyed)
        , m_value(value)
    {
    }
    ~CTracked() { ++m_destroyed; }
    int& m_destroyed;
    int m_value;
};

// A timer owner that records what fired.
class CProbe
{
public:
    std::vector<int> m_fired;

    void note(int* id) { m_fired.push_back(*id); }
    void noteTracked(CTracked* data) { m_fired.push_back(data ? data->m_value : -1); }
    void run(std::function<void()>* action) { (*action)(); }

    // A timer that records its id when it fires.
    CNTTimer* noteTimer(std::int64_t delay, int id, bool jitter = false)
    {
        return new CTimer(delay, this, &CProbe::note, ownedData(std::make_unique<int>(id)), jitter);
    }
    // A timer that owns a tracked payload and records its value when it fires.
    CTimer<CProbe, CTracked>* trackedTimer(std::int64_t delay, int& destroyed, int value = 0)
    {
        return new CTimer(
            delay, this, &CProbe::noteTracked, ownedData(std::make_unique<CTracked>(destroyed, value)));
    }
    // A timer that runs the given action when it fires.
    CNTTimer* actionTimer(std::int64_t delay, std::function<void()> action)
    {
        return new CTimer(
            delay, this, &CProbe::run, ownedData(std::make_unique<std::function<void()>>(std::move(action))));
    }
    void startAction(std::int64_t delay, std::function<void()> action)
    {
        actionTimer(delay, std::move(action))->start();
    }
};

} // namespace Test
