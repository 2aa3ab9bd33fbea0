#include "engine/core/NetworkDocument.h"

#include <atomic>

namespace Simulation {
namespace {

std::atomic<CNetworkDocument*> g_currentDocument { nullptr };

} // namespace

CNetworkDocument::~CNetworkDocument()
{
    CNetworkDocument* self = this;
    g_currentDocument.compare_exchange_strong(self, nullptr);
}

CNetworkDocument* currentDocument()
{
    return g_currentDocument.load(std::memory_order_acquire);
}

void setCurrentDocument(CNetworkDocument* document)
{
    g_currentDocument.store(document, std::memory_order_release);
}

} // namespace Simulation
