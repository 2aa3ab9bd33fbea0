/*
 * Stores the two borrowed pointers a protocol works through; destruction frees neither of them.
 */
#include "engine/protocols/routing/RoutingProtocol.h"

namespace Routing {

CRoutingProtocol::CRoutingProtocol(CRoutingTable* table, CRoutingProcess* routingProcess)
    : m_routingTable(table)
    , m_routingProcess(routingProcess)
{
}

CRoutingProtocol::~CRoutingProtocol() = default;

} // namespace Routing
