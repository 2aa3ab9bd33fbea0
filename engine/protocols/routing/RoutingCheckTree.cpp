#include "engine/catalogue/steps/Routing.h"
#include "engine/core/Assessment.h"
#include "engine/devices/Device.h"
#include "engine/ports/Port.h"
#include "engine/protocols/routing/DefaultNetworks.h"
#include "engine/protocols/routing/RoutingEntry.h"
#include "engine/protocols/routing/RoutingProcess.h"

#include <QtCore/QStringList>

namespace Routing {

using Activity::CTreeNode;
using namespace Catalogue::Routing;

namespace {

CTreeNode* container(const Activity::CCheckItem& item)
{
    return new CTreeNode(Activity::eRoutingClass, item.label(), item.key());
}

QString dotted(const CIpAddress& address)
{
    return QString::fromStdString(address.toString());
}

// A route's "via": its exit port's name, else its next hop.
QString viaOf(const CRoutingEntry& route)
{
    if (route.getPort())
        return QString::fromStdString(route.getPort()->getName());
    return dotted(route.getNextHop());
}

QString itemValue(const CTreeNode* node)
{
    const QString resolved = node->getResolvedValue();
    return resolved.isEmpty() ? node->getText() : resolved;
}

// A mask given dotted or as a prefix length; not valid when it is neither.
CIpAddress maskOf(const QString& text)
{
    const std::string value = text.trimmed().toStdString();
    if (CIpAddress::isValidAddress(value)) {
        const CIpAddress mask(value);
        return mask.isValidMask() ? mask : CIpAddress();
    }
    bool ok = false;
    const int bits = text.trimmed().toInt(&ok);
    return ok && bits >= 0 && bits <= 32 ? CIpAddress::fromMaskBits(bits) : CIpAddress();
}

} // namespace

CTreeNode* CRoutingProcess::compare()
{
    CTreeNode* root = container(itemRoutes);
    CTreeNode* statics = container(itemStaticRoutes);
    for (int i = 0; i < getStaticRouteCount(); ++i) {
        const CStaticRoute* route = getStaticRouteAt(i);
        const QString network = dotted(route->getNetwork());
        const QString bits = QString::number(route->getSubnetMask().getMaskBits());
        const QString via = viaOf(*route);
        const QString metric = QString::number(route->getMetric());
        const QString key = network + "-" + bits + "-" + via + "-" + metric;
        auto* item = new CTreeNode(Activity::eRoutingClass, network + "/" + bits + ": " + via + "(" + metric + ")", key, key);
        item->setTranslate(true);
        statics->addChild(item);
    }
    root->addChild(statics);
    CTreeNode* defaults = container(itemDefaultNetworks);
    if (m_defaultNetworks) {
        for (const CIpAddress& network : m_defaultNetworks->getConfiguredNetworks()) {
            auto* item = new CTreeNode(Activity::eRoutingClass, dotted(network), dotted(network), dotted(network));
            item->setTranslate(true);
            defaults->addChild(item);
        }
    }
    root->addChild(defaults);
    return root;
}

void CRoutingProcess::compareWith(CTreeNode* root, Activity::CComparable*)
{
    if (!root)
        return;
    if (root->getChildCount() == 0) {
        root->setChecked(true);
        return;
    }
    for (int i = 0; i < root->getChildCount(); ++i) {
        CTreeNode* child = root->getChild(i);
        if (child->getText() == itemStaticRoutes.key()) {
            if (child->getChildCount() == 0)
                child->setChecked(true);
            for (int j = 0; j < child->getChildCount(); ++j) {
                CTreeNode* item = child->getChild(j);
                const QStringList parts = itemValue(item).split(QLatin1Char('-'));
                bool found = false;
                if (parts.size() == 4 && !parts.contains(QString())) {
                    const bool byAddress = CIpAddress::isValidAddress(parts[2].toStdString());
                    for (int r = 0; r < getStaticRouteCount() && !found; ++r) {
                        const CStaticRoute* route = getStaticRouteAt(r);
                        found = dotted(route->getNetwork()) == parts[0]
                            && QString::number(route->getSubnetMask().getMaskBits()) == parts[1]
                            && (byAddress ? route->hasNextHop() && dotted(route->getNextHop()) == parts[2]
                                          : route->getPort()
                                        && QString::fromStdString(route->getPort()->getName()) == parts[2])
                            && QString::number(route->getMetric()) == parts[3];
                    }
                }
                item->setChecked(found);
            }
        } else if (child->getText() == itemDefaultNetworks.key()) {
            if (child->getChildCount() == 0)
                child->setChecked(true);
            for (int j = 0; j < child->getChildCount(); ++j) {
                CTreeNode* item = child->getChild(j);
                const std::string text = itemValue(item).trimmed().toStdString();
                if (m_defaultNetworks && CIpAddress::isValidAddress(text)
                    && m_defaultNetworks->isConfigured(CIpAddress(text)))
                    item->setChecked(true);
            }
        }
    }
}

void CRoutingProcess::populate(CTreeNode* root)
{
    if (!root)
        return;
    for (int i = 0; i < root->getChildCount(); ++i) {
        const CTreeNode* child = root->getChild(i);
        if (child->getText() != itemStaticRoutes.key())
            continue;
        for (int j = 0; j < child->getChildCount(); ++j) {
            const QString value = child->getChild(j)->getResolvedValue();
            const QStringList parts = value.split(QLatin1Char('-'));
            if (value.isEmpty() || parts.size() != 4)
                continue;
            const std::string network = parts[0].trimmed().toStdString();
            const CIpAddress mask = maskOf(parts[1]);
            const std::string via = parts[2].trimmed().toStdString();
            bool ok = false;
            const uint distance = parts[3].trimmed().toUInt(&ok);
            if (!CIpAddress::isValidAddress(network) || !mask.isValid() || !ok || distance > 255)
                continue;
            // The via part is a next hop, or the name of one of the router's ports.
            CIpAddress nextHop;
            Port::CPort* port = nullptr;
            if (CIpAddress::isValidAddress(via))
                nextHop = CIpAddress(via);
            else if (!(port = getDevice() ? getDevice()->getPort(via) : nullptr))
                continue;
            addStaticRoute(new CStaticRoute(CIpAddress(network), mask, nextHop, port, static_cast<int>(distance)));
        }
    }
}

} // namespace Routing
