/*
 * Turns the notifications of a routing protocol into readable strings, kept in the order they
 * arrive, so that a test can compare whole call sequences. The text is built during the call, so a
 * record stays valid after the route it describes is gone. Nothing here clears the list; the test
 * does that between steps.
 */
#pragma once

#include "engine/ports/Port.h"
#include "engine/protocols/routing/RoutingEntry.h"
#include "engine/protocols/routing/RoutingProtocol.h"

#include <string>
#include <vector>

namespace Test {

// A routing protocol that writes down every notification it is sent.
class CRecordingProtocol : public Routing::CRoutingProtocol
{
public:
    using CRoutingProtocol::CRoutingProtocol;
    int getProtocolType() const override { return 0; }
    void reinstallRoutes() override { calls.push_back("reinstallRoutes"); }
    void reinstallRoute(const CIpAddress& address, const CIpAddress& mask) override
    {
        calls.push_back("reinstallRoute " + address.toString() + "/" + std::to_string(mask.getMaskBits()));
    }
    void onRouteChanged(Routing::CRoutingEntry* route, bool defaultCandidate) override
    {
        calls.push_back(std::string("changed ") + route->getNetwork().toString() + "/"
            + std::to_string(route->getSubnetMask().getMaskBits()) + " via " + route->getNextHop().toString() + " ["
            + std::to_string(route->getAdminDistance()) + "/" + std::to_string(route->getMetric()) + "]"
            + (defaultCandidate ? " default" : "") + (route->getPort() ? " " + route->getPort()->getName() : ""));
    }
    void onStaticRouteAdded() override { calls.push_back("staticAdded"); }
    void onStaticRouteRemoved() override { calls.push_back("staticRemoved"); }
    void onRouteRemoved(const CIpAddress& address, const CIpAddress& mask) override
    {
        calls.push_back("removed " + address.toString() + "/" + std::to_string(mask.getMaskBits()));
    }
    Routing::CRoutingEntry* findOwnRoute(const Routing::CRoutingEntry& copy) const override
    {
        // Returns the first match; with own left empty the answer is null.
        for (Routing::CRoutingEntry* route : own)
            if (route->equals(copy))
                return route;
        return nullptr;
    }
    std::vector<std::string> calls;
    std::vector<Routing::CRoutingEntry*> own; // routes this protocol keeps (owned by the test)
};

} // namespace Test
