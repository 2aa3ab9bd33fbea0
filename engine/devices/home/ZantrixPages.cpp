/*
 * Saves and restores the router's configuration pages, and moves its DHCP pool along when an
 * interface address changes. A page adds only its CGI flag to what the base page saves, so a
 * restored page has no device until setDevice is called. The event handler keeps no state: on each
 * event it finds the pool and DNS client through the router, updates the pool, then rebuilds the
 * port forwarding.
 */
#include "engine/devices/home/ZantrixPages.h"

#include "engine/catalogue/FileFactory.h"
#include "engine/devices/home/WirelessRouter.h"
#include "engine/ports/PortEvent.h"
#include "engine/ports/SavedElement.h"
#include "engine/protocols/dhcp/DhcpServer.h"
#include "engine/protocols/dns/DnsClient.h"

#include <QtXml/QDomDocument>

#include <typeinfo>

namespace Zantrix {

CZantrixConfigPage::CZantrixConfigPage(
    const std::string& name, Device::CDevice* device, const QString& deviceName)
    : Http::CHttpPage(name)
    , m_device(device)
    , m_deviceName(deviceName)
{
}

QDomElement CZantrixConfigPage::serialize(QDomDocument& doc) const
{
    QDomElement element = Http::CHttpPage::serialize(doc);
    Util::appendTextChild(doc, element, QStringLiteral("IS_CGI"), m_cgi ? "1" : "0");
    return element;
}

bool CZantrixConfigPage::deserialize(const QDomElement& element)
{
    if (!Http::CHttpPage::deserialize(element))
        return false;
    const QDomElement cgi = element.firstChildElement(QStringLiteral("IS_CGI"));
    // A missing element, unreadable text and "0" all give false.
    m_cgi = !cgi.isNull() && Util::readUnsigned(Util::elementText(cgi)).value_or(0) != 0;
    return true;
}

void CZantrixConfigPage::registerFactory()
{
    File::getContentFactoryMap().registerCreator(QStringLiteral("CZantrixConfigPage"),
        [](const QDomNode& node) -> std::unique_ptr<File::CFileContent> {
            auto page = std::make_unique<CZantrixConfigPage>();
            page->deserialize(node.toElement());
            return page;
        });
}

void CZantrixRouterEventHandler::processEvent(Device::CDeviceEvent* event)
{
    // typeid compares the exact dynamic type, so derived events are ignored; this also makes the
    // static_cast below valid.
    if (!event || typeid(*event) != typeid(Port::CPortIpChangedEvent))
        return;
    auto* router = dynamic_cast<Device::CWirelessRouter*>(getDevice());
    if (!router)
        return;
    auto* lan
        = dynamic_cast<Port::CVlanInterface*>(static_cast<Port::CPortIpChangedEvent*>(event)->getPort());
    auto* server = dynamic_cast<Dhcp::CDhcpServerProcess*>(router->getDhcpServerProcess());
    Dhcp::CDhcpPool* pool = server ? server->findPool(Device::CWirelessRouter::kPoolName) : nullptr;
    if (lan && pool) {
        const CIpAddress address = lan->getIpAddress();
        const CIpAddress mask = lan->getSubnetMask();
        const std::uint32_t network = (address & mask).toInt();
        // The range keeps its host numbers; a pool without range gets .100 to .149.
        const bool fresh = !pool->getStartIp().isValid();
        const CIpAddress start(network + (fresh ? 100u : pool->getStartIp().getOctet(3)));
        const CIpAddress end(network + (fresh ? 149u : pool->getEndIp().getOctet(3)));
        pool->setNetwork(CIpAddress(network));
        pool->setMask(mask);
        pool->setStartIp(start);
        pool->setEndIp(end);
        pool->setDefaultRouter(address);
        if (auto* dns = dynamic_cast<Dns::CDnsClient*>(router->getDnsClient()))
            pool->setDnsServer(dns->getServerAddress());
        pool->setNextIp(start);
    }
    // Runs even without a pool or for a port that is no VLAN interface.
    router->refreshPortForwarding();
}

} // namespace Zantrix
