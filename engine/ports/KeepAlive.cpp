/*
 * Keeps the keepalive switch and period consistent: a nonzero period survives switching off and
 * on.
 */
#include "engine/ports/KeepAlive.h"

namespace Port {

void CPortKeepAliveProcess::setKeepAliveEnabled(bool enabled)
{
    if (enabled == m_keepAliveEnabled)
        return;
    m_keepAliveEnabled = enabled;
    if (enabled && m_keepAlivePeriod == 0)
        m_keepAlivePeriod = kDefaultPeriod;
}

} // namespace Port
