// The simulation controller's cost per hop: a synthetic chain of hops, each a frame instance that a link
// creates, registers and queues as pending, carries with a 1 ms delivery timer and hands to the far side,
// which records its steps, commits the arrival, forwards the packet as the next hop and hands the instance
// back. In real-time mode every instance is deleted at once; in simulation mode every hop is a recorded
// event, and the list is cleared (freeing the instances) after each chain, as Capture / Forward and clearing
// the list do. The second argument says whether a packet travels (two clones per hop, as links and ports make
// them) or none.

#include "engine/catalogue/FlowChartNode.h"
#include "engine/core/FrameInstance.h"
#include "engine/core/Pdu.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Simulation.h"
#include "engine/core/Timer.h"
#include "engine/core/UserTraffic.h"

#include <benchmark/benchmark.h>

namespace {

const QString kSendText = QStringLiteral("The device sends the frame.");
const QString kReceiveText = QStringLiteral("The device receives the frame.");
const Traffic::CFlowChartNode kSend("CBench_send", &kSendText, Traffic::CFlowChartNode::kOut, 1);
const Traffic::CFlowChartNode kReceive("CBench_receive", &kReceiveText, Traffic::CFlowChartNode::kIn, 1);

class CChain
{
public:
    CChain(Simulation::CSimulation& simulation, Traffic::CUserTraffic* traffic, const Traffic::CPdu* packet)
        : m_simulation(simulation)
        , m_traffic(traffic)
        , m_packet(packet)
    {
    }

    void run(int hops)
    {
        m_left = hops;
        auto* first = new Traffic::CFrameInstance(m_traffic, nullptr, nullptr, nullptr, nullptr, nullptr, 0);
        m_simulation.registerFrameInstance(first);
        send(first);
        m_simulation.addEvent(first);
        m_simulation.deleteFrameInstance(first);
    }
    void arrive(Traffic::CFrameInstance* frame)
    {
        frame->addNodeDecision(&kReceive);
        m_simulation.commitPendingEvent(frame);
        if (--m_left > 0)
            send(frame);
        m_simulation.deleteFrameInstance(frame);
    }

private:
    void send(Traffic::CFrameInstance* from)
    {
        from->addNodeDecision(&kSend);
        from->setForwarded(true, m_packet);
        auto* next = new Traffic::CFrameInstance(m_traffic, nullptr, nullptr, m_packet, nullptr, nullptr, 1);
        m_simulation.registerFrameInstance(next);
        m_simulation.addPendingEvent(next);
        (new CTimer<CChain, Traffic::CFrameInstance>(1, this, &CChain::arrive, borrowedData(next)))->start();
    }

    Simulation::CSimulation& m_simulation;
    Traffic::CUserTraffic* m_traffic;
    const Traffic::CPdu* m_packet;
    int m_left = 0;
};

void hops(benchmark::State& state, bool simulationMode)
{
    const int count = static_cast<int>(state.range(0));
    Simulation::CScheduler scheduler; // never started: the benchmark steps it
    Simulation::CScheduler::setCurrentScheduler(&scheduler);
    Simulation::CSimulation simulation;
    Simulation::setSimulation(&simulation);
    auto* traffic
        = new Traffic::CUserTraffic(0, Traffic::eIcmpTraffic, nullptr, nullptr, QString(), nullptr, nullptr);
    simulation.registerObject(traffic);
    simulation.addReference(traffic);
    Traffic::CSegmentHeader packet(new Traffic::CPdu, 1025, 80);
    CChain chain(simulation, traffic, state.range(1) ? &packet : nullptr);
    if (simulationMode)
        simulation.setSimulationMode(true);
    for (auto _ : state) {
        chain.run(count);
        while (!scheduler.isEmpty())
            scheduler.fireNextTimer();
        if (simulationMode)
            simulation.enterSimulationMode(); // clears the list and frees what it held
    }
    state.SetItemsProcessed(state.iterations() * count);
    simulation.setSimulationMode(false);
    simulation.releaseReference(traffic);
    Simulation::setSimulation(nullptr);
    Simulation::CScheduler::setCurrentScheduler(nullptr);
}

void hopsRealTime(benchmark::State& state)
{
    hops(state, false);
}

void hopsSimulationMode(benchmark::State& state)
{
    hops(state, true);
}

// Chains of 1000 hops stay within one event list; 2000 fill it.
BENCHMARK(hopsRealTime)->Args({ 1000, 0 })->Args({ 1000, 1 })->Args({ 100000, 1 });
BENCHMARK(hopsSimulationMode)->Args({ 1000, 0 })->Args({ 1000, 1 })->Args({ 1999, 1 });

} // namespace
