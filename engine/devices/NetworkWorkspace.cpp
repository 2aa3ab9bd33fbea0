/*
 * Supplies the defaults for a workspace without views. Each writer returns a new element that
 * belongs to the caller's document but is not yet attached, so the caller has to append it. The
 * readers keep nothing, so content read through them is absent from the next write.
 */
#include "engine/devices/NetworkWorkspace.h"

#include <QtXml/QDomDocument>
#include <QtXml/QDomElement>

QDomElement CNetworkWorkspace::serialize(QDomDocument& doc)
{
    return doc.createElement(QStringLiteral("PHYSICALWORKSPACE"));
}

// Cannot fail, so the error string stays untouched.
bool CNetworkWorkspace::deserialize(const QDomElement&, QString*)
{
    return true;
}

QDomElement CNetworkWorkspace::serializeClusters(QDomDocument& doc)
{
    return doc.createElement(QStringLiteral("CLUSTERS"));
}

bool CNetworkWorkspace::deserializeClusters(const QDomElement&, QString*)
{
    return true;
}

QDomElement CNetworkWorkspace::serializeLines(QDomDocument& doc)
{
    return doc.createElement(QStringLiteral("LINES"));
}

QDomElement CNetworkWorkspace::serializeRectangles(QDomDocument& doc)
{
    return doc.createElement(QStringLiteral("RECTANGLES"));
}

QDomElement CNetworkWorkspace::serializeEllipses(QDomDocument& doc)
{
    return doc.createElement(QStringLiteral("ELLIPSES"));
}

void CNetworkWorkspace::deserializeLines(const QDomElement&) { }
void CNetworkWorkspace::deserializeRectangles(const QDomElement&) { }
void CNetworkWorkspace::deserializeEllipses(const QDomElement&) { }
