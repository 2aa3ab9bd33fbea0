#pragma once

#include <QtCore/QString>
#include <QtXml/QDomDocument>
#include <QtXml/QDomElement>

#include <vector>

namespace Device {
class CDevice;
}
namespace Link {
class CCable;
}

// What the views of a document show of a network read in one pass, kept until the document has read its views
// (they stand after the network in the file): each device's icon and place, and the cables to draw.
struct CNetworkViews
{
    struct SDevice
    {
        Device::CDevice* device = nullptr;
        QDomElement logical; // in `doc`
        QString path;
        int number = 0;
    };

    QDomDocument doc;
    // The NETWORK element with its DESCRIPTION whole and its other children empty.
    QDomElement outline;
    std::vector<SDevice> devices;
    std::vector<Link::CCable*> cables;
};
