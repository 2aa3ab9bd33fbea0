// Copy and paste of the logical view's selection: the COPY document a copy builds, and the new devices,
// cables, clusters and notes a paste makes from it.
#include "documents/NetworkFile.h"

#include "documents/DocumentHost.h"
#include "engine/core/Exception.h"
#include "engine/core/IpAddress.h"
#include "engine/core/MacAddress.h"
#include "engine/core/Scheduler.h"
#include "engine/devices/CatalogueServices.h"
#include "engine/devices/Device.h"
#include "engine/devices/HalvoDevice.h"
#include "engine/devices/Network.h"
#include "engine/devices/NetworkWorkspace.h"
#include "engine/ports/HostPort.h"
#include "engine/ports/Link.h"
#include "engine/ports/LinkElement.h"
#include "engine/ports/Port.h"

#include <QtCore/QLoggingCategory>
#include <QtXml/QDomDocument>

#include <memory>
#include <vector>

namespace {

Q_LOGGING_CATEGORY(lcCopy, "cx.documents.copy", QtWarningMsg)

// The device type names a copy's TYPE holds, with their type codes. "IpPhone" is what an IP phone writes.
struct CPastedType
{
    // Compared exactly, case included, with the text of a copied device's TYPE element.
    const char* name;
    int code;
};
constexpr CPastedType kPastedTypes[] = {
    { "Router", Device::eRouter },
    { "Switch", Device::eSwitch },
    { "Cloud", Device::eCloud },
    { "Bridge", Device::eBridge },
    { "Hub", Device::eHub },
    { "Repeater", Device::eRepeater },
    { "AccessPoint", Device::eAccessPoint },
    { "Pc", Device::ePc },
    { "Server", Device::eServer },
    { "Printer", Device::ePrinter },
    { "WirelessRouter", Device::eWirelessRouter },
    { "IPPhone", Device::eIpPhone },
    { "IpPhone", Device::eIpPhone },
    { "DslModem", Device::eDslModem },
    { "CableModem", Device::eCableModem },
};

// Looks the name up in kPastedTypes and gives its type code. An unknown or empty name gives -1,
// which pasteSelection tests as below zero, so a code in the table must not be negative.
int pastedTypeCode(const QString& name)
{
    for (const CPastedType& type : kPastedTypes)
        if (name == QLatin1String(type.name))
            return type.code;
    return -1;
}

QDomElement textElement(QDomDocument& doc, const QString& name, const QString& text)
{
    QDomElement element = doc.createElement(name);
    element.appendChild(doc.createTextNode(text));
    return element;
}

// The children of an element by position.
std::vector<QDomElement> childrenOf(const QDomElement& parent)
{
    // The elements are gathered before the caller works on them, and text or comments between them
    // are passed over, so positions count elements alone. A null parent gives an empty list, which
    // lets a paste run through a missing part without a test of its own.
    std::vector<QDomElement> children;
    for (QDomElement child = parent.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        children.push_back(child);
    return children;
}

// The cable element with its device numbers (FROM, TO and a serial cable's DCEDEV) turned from positions in
// the copy into positions in the network; null when one names a copied device that was not pasted.
QDomElement renumberedCable(const QDomElement& cable, const std::vector<int>& networkIndex)
{
    // The work is done on a deep clone: the copy document keeps its own numbering and can be
    // pasted again, when the same devices land on other positions.
    QDomElement copy = cable.cloneNode(true).toElement();
    for (QDomElement child = copy.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        const QString tag = child.tagName();
        if (tag != QLatin1String("FROM") && tag != QLatin1String("TO") && tag != QLatin1String("DCEDEV"))
            continue;
        // A DCEDEV without text names no device and stays empty; an empty FROM or TO fails the
        // number test below and drops the cable.
        if (tag == QLatin1String("DCEDEV") && child.text().isEmpty())
            continue;
        bool ok = false;
        const int number = child.text().toInt(&ok);
        // With networkIndex 5, -1, 6 a cable from 0 to 2 becomes one from 5 to 6, while a cable
        // that names 1 gives a null element, because the second device was not pasted.
        if (!ok || number < 0 || number >= static_cast<int>(networkIndex.size()) || networkIndex[number] < 0)
            return QDomElement();
        // The old number is removed whole before the new one goes in; otherwise the element's text
        // would read as both numbers run together.
        while (child.hasChildNodes())
            child.removeChild(child.firstChild());
        child.appendChild(copy.ownerDocument().createTextNode(QString::number(networkIndex[number])));
    }
    return copy;
}

// Ends a paste on every way out of it.
class CPasteGuard
{
public:
    explicit CPasteGuard(CNetworkWorkspace* workspace) : m_workspace(workspace) { m_workspace->beginPaste(); }
    ~CPasteGuard() { m_workspace->endPaste(); }
    // A copied guard would end the same paste a second time from its own destructor.
    CPasteGuard(const CPasteGuard&) = delete;
    CPasteGuard& operator=(const CPasteGuard&) = delete;

private:
    CNetworkWorkspace* m_workspace;
};

} // namespace

// Asks both the workspace and the network, since a name taken in either is not free for a pasted
// device. A missing part counts as having no such name.
bool CNetworkFile::isDeviceNameUsed(const QString& name) const
{
    return (m_workspace && m_workspace->isDeviceNameUsed(name)) || (m_network && m_network->getDevice(name));
}

// Builds the COPY document under the engine lock and puts it in place of the former one only when
// it is complete. Without a workspace, or when something in the selection throws, it returns false
// and the former copy stays available for pasting.
bool CNetworkFile::copySelection()
{
    if (!m_workspace)
        return false;
    Simulation::CEngineLock lock(m_scheduler, Simulation::CEngineLock::Lock);
    auto copy = std::make_unique<QDomDocument>();
    QDomElement root = copy->createElement(QStringLiteral("COPY"));
    copy->appendChild(root);
    QDomElement devices = copy->createElement(QStringLiteral("DEVICES"));
    QDomElement notes = copy->createElement(QStringLiteral("NOTES"));
    QDomElement links = copy->createElement(QStringLiteral("LINKS"));
    QDomElement clusters = copy->createElement(QStringLiteral("CLUSTERS"));
    // The order is part of the format: pasteSelection takes these four by position, not by name,
    // so a new part can only go at the end.
    for (QDomElement* part : { &devices, &notes, &links, &clusters })
        root.appendChild(*part);
    int count = 0;
    try {
        // The clusters are written straight into the CLUSTERS element by this call; devices, notes
        // and cables come back as lists and are written below.
        const CCopiedSelection selection = m_workspace->copySelection(*copy, clusters);
        for (Device::CDevice* device : selection.devices) {
            QDomElement entry = copy->createElement(QStringLiteral("DEVICE"));
            // The engine's element goes first and the workspace's second. The paste finds them by
            // that order.
            entry.appendChild(device->serialize(*copy));
            entry.appendChild(m_workspace->createWorkspaceElement(*copy, device));
            devices.appendChild(entry);
            // The cables below name their ends by these numbers.
            device->setSaveOrder(count++);
        }
        for (const CCopiedNote& note : selection.notes) {
            QDomElement entry = copy->createElement(QStringLiteral("NOTE"));
            // Six significant digits are kept, so a coordinate of 1234.567 is written as 1234.57.
            entry.appendChild(textElement(*copy, QStringLiteral("X"), QString::number(note.x, 'g', 6)));
            entry.appendChild(textElement(*copy, QStringLiteral("Y"), QString::number(note.y, 'g', 6)));
            entry.appendChild(textElement(*copy, QStringLiteral("Z"), QString::number(note.z, 'g', 6)));
            entry.appendChild(textElement(*copy, QStringLiteral("TEXT"), note.text));
            entry.appendChild(textElement(*copy, QStringLiteral("NOTECLUSTERID"), note.clusterId));
            notes.appendChild(entry);
        }
        // Cables come after the loop over the devices because the save order set there is what
        // they write as their ends.
        for (Link::CCable* cable : selection.cables)
            links.appendChild(cable->serialize(*copy));
    } catch (const Util::CEngineException& exception) {
        qCWarning(lcCopy).noquote() << "The selection could not be copied:" << exception.what();
        return false;
    }
    m_copyDocument = std::move(copy);
    m_copiedDeviceCount = count;
    return true;
}

// Makes new objects from the copy in the order clusters, devices, cables, notes. Unknown device
// types and cables that cannot be placed are left out and the paste goes on; a part that is
// refused stops it with false, and what was added before that stays in the document.
bool CNetworkFile::pasteSelection()
{
    if (!m_workspace || !m_network)
        return false;
    // A document that has copied nothing itself takes the copy the host keeps, which is where a
    // closing document leaves its own. This makes a copy outlive the document it came from.
    if (!m_copyDocument) {
        int count = 0;
        const QDomDocument* kept = documentHost()->getCopyDocument(&count);
        if (!kept)
            return false;
        // A copy of its own: what this document copies later leaves the kept one as it is.
        m_copyDocument = std::make_unique<QDomDocument>(kept->cloneNode(true).toDocument());
        m_copiedDeviceCount = count;
    }
    // New devices and cables join the network: the scheduler stands still meanwhile.
    Simulation::CEngineLock pause(m_scheduler, Simulation::CEngineLock::Pause);
    CPasteGuard pasting(m_workspace);
    const std::vector<QDomElement> parts = childrenOf(m_copyDocument->documentElement());
    // A part that is not there becomes a null element, whose list of children is empty.
    auto part = [&](std::size_t index) { return index < parts.size() ? parts[index] : QDomElement(); };
    const QDomElement devices = part(0);
    const QDomElement notes = part(1);
    const QDomElement links = part(2);
    const QDomElement clusters = part(3);
    QString why;
    auto refuse = [&](const QString& what) {
        qCWarning(lcCopy).noquote() << what << why;
        return false;
    };
    try {
        // Clusters go first because copied notes name the cluster they belong to.
        for (const QDomElement& cluster : childrenOf(clusters)) {
            if (!m_workspace->pasteCluster(cluster, &why))
                return refuse(QStringLiteral("A copied cluster was refused:"));
        }

        Device::CCatalogueServices* catalogue = Device::catalogueServices();
        // The network position of the device made from each DEVICE, -1 for one that was skipped.
        std::vector<int> networkIndex;
        bool skipped = false;
        for (const QDomElement& entry : childrenOf(devices)) {
            // Entered as skipped at once, so that each early continue below leaves exactly one
            // entry for its DEVICE and the list stays in step with the copy's numbering.
            networkIndex.push_back(-1);
            const QDomElement engine = entry.firstChildElement();
            const QDomElement type = engine.firstChildElement();
            const int code = pastedTypeCode(type.text());
            if (code < 0) {
                qCDebug(lcCopy).noquote() << "Unknown Device";
                skipped = true;
                continue;
            }
            Device::CDevice* made = catalogue
                ? catalogue->createDevice(code, type.attribute(QStringLiteral("model")).toStdString())
                : nullptr;
            // A model can yield a device of another type than the copy names. Such a device is
            // deleted here, before the workspace knows of it, and counts as skipped.
            if (made && made->getDeviceType() != code) {
                delete made;
                made = nullptr;
            }
            if (!made) {
                skipped = true;
                continue;
            }
            auto discard = [this](Device::CDevice* device) {
                m_workspace->forgetDevice(device);
                delete device;
            };
            // Until it is released to the network the device belongs to this pointer. A refusal or
            // an exception then makes the workspace forget it before it is deleted, so no icon is
            // left pointing at a freed device.
            std::unique_ptr<Device::CDevice, decltype(discard)> device(made, discard);
            const QDomElement logical = engine.nextSiblingElement().firstChildElement();
            if (!m_workspace->pasteDeviceItem(logical, device.get(), &why))
                return refuse(QStringLiteral("A copied device's icon was refused:"));
            if (!device->deserialize(engine, &why))
                return refuse(QStringLiteral("A copied device was refused:"));
            m_workspace->addDevice(device.get());
            // The copy is a device of its own: new hardware addresses and no addresses of the original.
            for (int i = 0; i < device->getPortCount(); ++i) {
                Port::CPort* port = device->getPortAt(i);
                if (!port)
                    continue;
                // One random address serves as both the port's current and its burned-in address,
                // so the two agree on the new device.
                const CMacAddress mac = CMacAddress::generateRandom();
                port->setMacAddress(mac);
                port->setBurnedInAddress(mac);
                if (auto* host = dynamic_cast<Port::CHostPort*>(port))
                    host->setIpAddress(CIpAddress(), CIpAddress());
            }
            // A device named Router0 is pasted as CopyRouter0; if that is taken, CopyRouter0(1) is
            // tried, then CopyRouter0(2), until a name is free.
            const QString base = QStringLiteral("Copy%1").arg(device->getName());
            QString name = base;
            for (int n = 1; isDeviceNameUsed(name); ++n)
                name = QStringLiteral("%1(%2)").arg(base).arg(n);
            device->setName(name);
            // Ownership passes to the network here. The pointer must let go first, or its deleter
            // would delete a device the network holds.
            Device::CDevice* added = device.release();
            m_network->addDevice(added);
            if (auto* halvo = dynamic_cast<Device::CHalvoDevice*>(added))
                halvo->setBaseMacAddress(CMacAddress::generateRandom().toString());
            // The device just added is the last one, so its position is the count less one: with
            // five devices before the paste, the first pasted one gets 5.
            networkIndex.back() = static_cast<int>(m_network->getNumberOfDevices()) - 1;
        }

        // The network index of the device made from the first DEVICE.
        const int offset = static_cast<int>(m_network->getNumberOfDevices()) - m_copiedDeviceCount;
        // A single shift is right only if each copied device was made. With five devices before
        // and three pasted, the offset is 8 - 3 = 5 and end 2 of the copy is device 7. One skipped
        // device, or a count that differs from the DEVICE elements, breaks that sum.
        const bool contiguous = !skipped && m_copiedDeviceCount == static_cast<int>(networkIndex.size());
        for (const QDomElement& entry : childrenOf(links)) {
            const QString kind = entry.firstChildElement().text();
            std::unique_ptr<Link::CCable> cable(Link::createCableForText(kind));
            // A cable of an unknown kind is left out without failing the paste, as an unknown
            // device is.
            if (!cable) {
                qCDebug(lcCopy).noquote().nospace() << "Unknown type of link: " << kind;
                continue;
            }
            QDomElement element = entry.firstChildElement().nextSiblingElement();
            int shift = offset;
            if (!contiguous) {
                // Some copied device was not pasted: the cable's ends are found by what was made of each.
                element = renumberedCable(element, networkIndex);
                // The ends already are network positions, so nothing may be added to them.
                shift = 0;
                if (element.isNull()) {
                    qCDebug(lcCopy).noquote() << "A copied cable ends on a device that was not pasted; it is left out.";
                    continue;
                }
            }
            if (!cable->deserialize32(element, *m_network, shift, &why))
                return refuse(QStringLiteral("A copied cable was refused:"));
            Link::CCable* added = cable.release();
            // The network gets the cable before the workspace is told of it, and owns it from here
            // on.
            m_network->addLink(added);
            m_workspace->connection(added);
        }

        for (const QDomElement& note : childrenOf(notes)) {
            if (!m_workspace->pasteNote(note, &why))
                return refuse(QStringLiteral("A copied note was refused:"));
        }
    } catch (const Util::CEngineException& exception) {
        why = QString::fromStdString(exception.what());
        return refuse(QStringLiteral("The copy could not be pasted:"));
    }
    // Ended here and not left to the guard, so that the root cluster is shown with the paste
    // already over. The guard calls endPaste once more on return.
    m_workspace->endPaste();
    m_workspace->showRootClusterContents();
    return true;
}
