// The NETWORK element of the network file: every device with its workspace part, then every cable.

#include "engine/catalogue/steps/Device.h"
#include "engine/core/Exception.h"
#include "engine/core/Scheduler.h"
#include "engine/core/XmlSink.h"
#include "engine/core/XmlStream.h"
#include "engine/devices/CatalogueServices.h"
#include "engine/devices/Device.h"
#include "engine/devices/HalvoDevice.h"
#include "engine/devices/Pc.h"
#include "engine/devices/catalogue/Module.h"
#include "engine/devices/Network.h"
#include "engine/devices/NetworkViews.h"
#include "engine/devices/NetworkWorkspace.h"
#include "engine/ports/Link.h"
#include "engine/ports/LinkElement.h"
#include "engine/ports/Console.h"
#include "engine/ports/Port.h"
#include "engine/ports/SavedElement.h"

#include <QtCore/QLoggingCategory>
#include <QtXml/QDomDocument>

#include <algorithm>
#include <memory>

// The trace lines of reading a network; shown with QT_LOGGING_RULES="cx.engine.network.debug=true".
Q_LOGGING_CATEGORY(lcNetworkElement, "cx.engine.network", QtWarningMsg)

namespace {

// NETWORK, DEVICES, DEVICE and ENGINE stand above what a device may nest.
constexpr int kNetworkNesting = Util::kMaxElementNesting + 3;

// The type code whose type name is exactly the text; -1 for none.
int deviceTypeOf(const QString& text)
{
    for (int type = 0; type < Device::kDeviceTypeCount; ++type) {
        if (text == QString::fromStdString(Device::deviceTypeToString(type)))
            return type;
    }
    return -1;
}

// How a refusal names a device: its place in the file and, so that a student finds it, the name it is given.
QString deviceLabel(int number, const QString& name)
{
    if (name.isEmpty())
        return QStringLiteral("DEVICE %1").arg(number);
    // Numbers count from 0, so the first device, named R1, reads as DEVICE 0 ("R1"). The name is
    // put in last, so a percent sign in it is not taken for a placeholder.
    return QStringLiteral("DEVICE %1 (\"%2\")").arg(number).arg(name);
}

// Keeps the shape readDevice asks for when it has a workspace: LOGICAL first, then PHYSICAL.
// PHYSICAL holds no text, which readDevice takes as no place to put the device.
QDomElement emptyWorkspaceElement(QDomDocument& doc)
{
    QDomElement workspace = doc.createElement(QStringLiteral("WORKSPACE"));
    workspace.appendChild(doc.createElement(QStringLiteral("LOGICAL")));
    QDomElement physical = doc.createElement(QStringLiteral("PHYSICAL"));
    physical.setAttribute(QStringLiteral("translate"), QStringLiteral("true"));
    workspace.appendChild(physical);
    return workspace;
}

// Whether the cable can be written so that it reads back: both ends on devices of this writing.
bool isWritable(const Link::CCable* cable, const std::vector<Device::CDevice*>& written)
{
    // A save order alone proves nothing, as it may stem from an earlier writing or another
    // network. The device must also be the very one at that index of this writing: order 2 counts
    // only if written[2] is the same pointer. A free end gives -1 and fails at once.
    for (const Port::CPort* end : { cable->getFromPort(), cable->getToPort() }) {
        const Device::CDevice* device = end ? end->getDevice() : nullptr;
        const int order = device ? device->getSaveOrder() : -1;
        if (order < 0 || order >= static_cast<int>(written.size()) || written[order] != device)
            return false;
    }
    return true;
}

// Deletes a device that was created for an element that could not be read; the views forget it first.
struct CDeviceDiscard
{
    void operator()(Device::CDevice* device) const
    {
        // The views must let go while the device still exists, so this comes before the delete.
        if (workspace && shownInViews)
            workspace->forgetDevice(device);
        delete device;
    }
    CNetworkWorkspace* workspace = nullptr;
    // The readers set this just before they hand the device to the workspace, so a refusal by that
    // very call is undone as well.
    bool shownInViews = false;
};

} // namespace

QDomElement CNetwork::serialize(QDomDocument& doc, CNetworkWorkspace* workspace) const
{
    return writeElement(doc, workspace, static_cast<int>(m_devices.size()), true);
}

void CNetwork::serialize(
    Util::CElementSink& sink, CNetworkWorkspace* workspace, const CDeviceAdjust& adjust) const
{
    write(sink, workspace, static_cast<int>(m_devices.size()), true, adjust);
}

QDomElement CNetwork::serializeWithoutLinks(QDomDocument& doc, CNetworkWorkspace* workspace) const
{
    const int selected = workspace ? workspace->getSelectedItemCount() : 0;
    // The count is a number of leading devices, not a choice of the selected ones. With 5 selected
    // entries and 3 devices all 3 are written; without a workspace none is.
    return writeElement(doc, workspace, std::clamp(selected, 0, static_cast<int>(m_devices.size())), false);
}

// Runs the same write as the streamed form, only into a sink that builds the tree under the new
// NETWORK element, so both forms have the same content.
QDomElement CNetwork::writeElement(
    QDomDocument& doc, CNetworkWorkspace* workspace, int deviceCount, bool withLinks) const
{
    QDomElement network = doc.createElement(QStringLiteral("NETWORK"));
    Util::CDomSink sink(doc, network);
    write(sink, workspace, deviceCount, withLinks);
    return network;
}

void CNetwork::write(Util::CElementSink& sink, CNetworkWorkspace* workspace, int deviceCount, bool withLinks,
    const CDeviceAdjust& adjust) const
{
    sink.open(QStringLiteral("DEVICES"));
    std::vector<Device::CDevice*> written = m_devices.items();
    // Cuts the copy down to the devices being written. The count must not exceed the list: resize
    // would then append null pointers, which the loop below would use.
    written.resize(static_cast<std::size_t>(deviceCount));
    for (int i = 0; i < deviceCount; ++i) {
        Device::CDevice* device = written[i];
        sink.element([device, workspace, &adjust](QDomDocument& doc) {
            QDomElement entry = doc.createElement(QStringLiteral("DEVICE"));
            entry.appendChild(device->serialize(doc));
            entry.appendChild(
                workspace ? workspace->createWorkspaceElement(doc, device) : emptyWorkspaceElement(doc));
            // Called once both parts are in place, so the callback sees the complete DEVICE
            // element and can change either part.
            if (adjust)
                adjust(entry, device);
            return entry;
        });
        // Must be stamped before LINKS is written: isWritable checks both cable ends against it,
        // and the cables name their ends by it.
        device->setSaveOrder(i);
    }
    sink.close();
    // Leaving LINKS out altogether still gives a readable element, since the readers take a
    // missing LINKS as a network without cables.
    if (!withLinks)
        return;
    sink.open(QStringLiteral("LINKS"));
    const std::vector<Link::CLink*> listed = m_links.items();
    for (std::size_t i = 0; i < listed.size(); ++i) {
        // Wireless media are rebuilt from their ports. A cable with a free end could never be read back, and
        // would make the whole file unreadable.
        auto* cable = dynamic_cast<Link::CCable*>(listed[i]);
        if (!cable || !isWritable(cable, written))
            continue;
        sink.element([cable](QDomDocument& doc) { return cable->serialize(doc); });
        // The index is the position in the network's whole link list, not among the LINK elements
        // written. With a wireless medium at 0 and a cable at 1, the cable is the first LINK but
        // gets index 1. A skipped cable keeps the index it had.
        cable->setSaveIndex(static_cast<int>(i));
    }
    sink.close();
}

namespace {

// Reads a network's devices and cables with the engine paused. A device kind or the catalogue may throw while it
// builds or reads a device; the reader answers instead.
template <class Read> bool readPaused(Read&& read, QString* error)
{
    // Held until this function returns, so the engine stays paused from the first device built to
    // the last cable joined.
    Simulation::CEngineLock pause(Simulation::CEngineLock::Pause);
    try {
        // A false answer comes with its message already set by the callback, so nothing is added
        // here. Only engine exceptions are turned into a message; others pass on to the caller.
        if (!read())
            return false;
    } catch (const Util::CEngineException& exception) {
        Util::setReadError(error, QString::fromStdString(exception.what()));
        return false;
    }
    qCDebug(lcNetworkElement).noquote().nospace() << "  END ENGINE CNetwork::deserialize() ... ";
    return true;
}

} // namespace

bool CNetwork::deserialize(const QDomElement& network, CNetworkWorkspace* workspace, QString* error)
{
    qCDebug(lcNetworkElement).noquote().nospace() << "  ENGINE CNetwork::deserialize() ... ";
    // Created before the tag is checked because the refusals below report through it too.
    Util::CChildReader reader(network, Util::CChildReader::eByName, error);
    if (network.tagName() != QLatin1String("NETWORK")) {
        reader.fail(QStringLiteral("A NETWORK element was expected, not %1.").arg(network.tagName()));
        return false;
    }
    if (!m_devices.empty() || !m_links.empty()) {
        reader.fail(QStringLiteral("A network is read only into an empty network."));
        return false;
    }
    // Settled before anything is built, so an element that nests too deeply leaves the network
    // untouched.
    if (Util::nestsDeeperThan(network, kNetworkNesting)) {
        reader.fail(
            QStringLiteral("NETWORK element: elements nest deeper than %1 levels.").arg(kNetworkNesting));
        return false;
    }
    const QDomElement devices = reader.next("DEVICES");
    // Without LINKS the network has no cables.
    const QDomElement links = reader.atEnd() ? QDomElement() : reader.next("LINKS");
    if (reader.failed())
        return false;

    return readPaused(
        [&] {
            // This reader reports into the caller's error. A DEVICE that it refuses reaches
            // readDevice as a null element, which ends the loop there.
            Util::CChildReader deviceReader(devices, Util::CChildReader::eByName, error);
            for (int number = 0; !deviceReader.atEnd(); ++number) {
                if (!readDevice(deviceReader.next("DEVICE"), number, workspace, nullptr, error))
                    return false;
            }
            // Cables follow after the last device because a cable is given this network to find
            // its ends in. The null test covers a NETWORK without LINKS.
            Util::CChildReader linkReader(links, Util::CChildReader::eByName, error);
            for (int number = 0; !links.isNull() && !linkReader.atEnd(); ++number) {
                if (!readLink(linkReader.next("LINK"), number, workspace, nullptr, error))
                    return false;
            }
            return true;
        },
        error);
}

bool CNetwork::deserialize(Util::CXmlStream& stream, CNetworkWorkspace* workspace, QString* error)
{
    // A first pass, on a reader of its own, finds the depth and the children's names before anything is built,
    // so that a fault is found where the tree reader finds it.
    QDomDocument outlineDoc;
    int depth = 0;
    Util::CXmlStream ahead(stream);
    const QDomElement outline = ahead.outline(outlineDoc, [](const QString&) { return false; }, &depth);
    if (ahead.failed()) {
        Util::setReadError(error, ahead.error());
        return false;
    }
    // The stream itself has not moved: the pass above ran on a copy, so the devices are now read
    // from the same NETWORK start tag.
    return deserialize(stream, outline, depth, workspace, error);
}

// Takes the element's structure from the outline and its content from the stream. The outline has
// to describe the element the stream stands at: whether LINKS is read at all is decided from it
// before the stream moves.
bool CNetwork::deserialize(Util::CXmlStream& stream, const QDomElement& outline, int depth,
    CNetworkWorkspace* workspace, QString* error)
{
    qCDebug(lcNetworkElement).noquote().nospace() << "  ENGINE CNetwork::deserialize() ... ";
    const QString tag = stream.tagName();
    if (tag != QLatin1String("NETWORK")) {
        Util::setReadError(error, QStringLiteral("A NETWORK element was expected, not %1.").arg(tag));
        return false;
    }
    if (!m_devices.empty() || !m_links.empty()) {
        Util::setReadError(error, QStringLiteral("A network is read only into an empty network."));
        return false;
    }
    Util::CChildReader reader(outline, Util::CChildReader::eByName, error);
    if (depth > kNetworkNesting) {
        reader.fail(
            QStringLiteral("NETWORK element: elements nest deeper than %1 levels.").arg(kNetworkNesting));
        return false;
    }
    // The result is not needed, only the check: a wrong name marks the reader as failed, which is
    // tested once after both children.
    reader.next("DEVICES");
    const bool withLinks = !reader.atEnd() && !reader.next("LINKS").isNull();
    if (reader.failed())
        return false;

    // Reads the children of the element the stream stands in, each as a tree of its own.
    const auto readChildren = [&](const QString& parent, const char* name, auto&& read) {
        const QString expected = QString::fromLatin1(name);
        for (int number = 0; stream.nextChild(); ++number) {
            // The message counts children from 1 while devices and cables are numbered from 0. A
            // wrong third child is reported as child 3, whereas a fault inside a proper third
            // device names DEVICE 2.
            if (stream.tagName() != expected) {
                Util::setReadError(error,
                    QStringLiteral("%1 element: child %2 should be %3, not %4.")
                        .arg(parent)
                        .arg(number + 1)
                        .arg(expected, stream.tagName()));
                return false;
            }
            // A new document for each child: its tree is freed at the end of the turn, so memory
            // holds one device or cable element at a time and not the whole network.
            QDomDocument doc;
            if (!read(stream.take(doc), number))
                return false;
        }
        // nextChild answers false both at the end of the parent and on a fault in the text, so the
        // two have to be told apart after the loop.
        if (stream.failed())
            Util::setReadError(error, stream.error());
        return !stream.failed();
    };
    return readPaused(
        [&] {
            // Steps into DEVICES. Its name needs no test here, as the outline has already shown it
            // to be the first child.
            stream.nextChild();
            const bool devicesRead = readChildren(QStringLiteral("DEVICES"), "DEVICE",
                [&](const QDomElement& entry, int number) { return readDevice(entry, number, workspace, nullptr, error); });
            if (!devicesRead || !withLinks)
                return devicesRead;
            // The loop over the devices ended at the end of DEVICES, so the next child is LINKS,
            // which withLinks vouches for.
            stream.nextChild();
            return readChildren(QStringLiteral("LINKS"), "LINK",
                [&](const QDomElement& entry, int number) { return readLink(entry, number, workspace, nullptr, error); });
        },
        error);
}

bool CNetwork::deserialize(
    Util::CXmlStream& stream, CNetworkWorkspace* workspace, CNetworkViews& views, QString* error)
{
    if (readStream(stream, workspace, views, error))
        return true;
    // No icon has been shown at this stage, as icons wait in the views until placeViews; hence 0
    // devices for the workspace to forget.
    discardRead(views, 0, workspace);
    return false;
}

void CNetwork::discardRead(CNetworkViews& views, std::size_t shown, CNetworkWorkspace* workspace)
{
    // The network was empty before the read: all it holds now goes.
    for (std::size_t i = 0; workspace && i < shown && i < views.devices.size(); ++i)
        workspace->forgetDevice(views.devices[i].device);
    // The lists hold plain pointers to the devices and cables deleted below, so they are emptied
    // first. The loop above still needed them.
    views.devices.clear();
    views.cables.clear();
    // Works on a copy because removeDevice changes the list while the loop runs. Devices go last
    // added first, each taking the cables at its ports with it.
    const std::vector<Device::CDevice*> devices = m_devices.items();
    for (auto device = devices.rbegin(); device != devices.rend(); ++device)
        removeDevice(*device);
    // Takes the links that went with no device, such as one without an end on a device. Each turn
    // unlists one, so the loop comes to an end.
    while (!m_links.empty())
        removeLink(m_links.items().back());
}

// Builds devices and cables while the text streams by, and judges the element as a whole only
// afterwards. `building` turns false at the first fault, after which the rest is passed over. The
// checks after the walk set which fault is reported: first one of the text, then too deep nesting,
// then wrong child names, and last the device or cable that could not be read.
bool CNetwork::readStream(Util::CXmlStream& stream, CNetworkWorkspace* workspace, CNetworkViews& views, QString* error)
{
    qCDebug(lcNetworkElement).noquote().nospace() << "  ENGINE CNetwork::deserialize() ... ";
    const QString tag = stream.tagName();
    QString structure; // a fault of the element itself, found before anything is built
    if (tag != QLatin1String("NETWORK"))
        structure = QStringLiteral("A NETWORK element was expected, not %1.").arg(tag);
    else if (!m_devices.empty() || !m_links.empty())
        structure = QStringLiteral("A network is read only into an empty network.");
    QDomDocument& outlines = views.doc;
    QDomElement outline = outlines.createElement(tag);
    // Both variables refer to the same node, as Qt's DOM elements are handles, so the children
    // appended to `outline` during the walk show up in the views too. The node is made in
    // views.doc because it must outlast this call.
    views.outline = outline;
    if (!structure.isEmpty()) {
        // The element is passed over even though it is refused, so the stream is left in the same
        // place as after a complete read.
        stream.skip();
        Util::setReadError(error, structure);
        return false;
    }

    // One document holds each device's or cable's element while it is read.
    QDomDocument scratch;
    QString fault; // the first device or cable that could not be read
    bool building = true;
    int number = 0;
    const auto readEntries = [&](const QString& parent, const char* name, bool devices) {
        const QString expected = QString::fromLatin1(name);
        // DEVICE and LINK entries are numbered separately, each from 0.
        number = 0;
        return stream.walk([&]() -> int {
            const int entry = number++;
            if (building && stream.tagName() != expected) {
                fault = QStringLiteral("%1 element: child %2 should be %3, not %4.")
                            .arg(parent)
                            .arg(entry + 1)
                            .arg(expected, stream.tagName());
                building = false;
            }
            // Skipping still yields the depth of what was skipped. An entry after the first fault
            // can therefore still bring up the nesting error, which ranks above that fault.
            if (!building)
                return stream.skip();
            int depth = 0;
            const QDomElement element = stream.take(scratch, &depth);
            // NETWORK, DEVICES (or LINKS) and the entry itself stand above what it holds.
            if (stream.failed() || 2 + depth > kNetworkNesting) {
                // No text is put into `fault`: the stream keeps its own error, and the depth
                // handed back makes the nesting check after the walk report the rest.
                building = false;
                return depth;
            }
            // A device kind or the catalogue may throw while it builds or reads a device; the reader answers.
            try {
                // Messages go to `fault` and not to `error`, because a fault of the text, the
                // nesting or the child names found later takes precedence.
                building = devices ? readDevice(element, entry, workspace, &views, &fault)
                                   : readLink(element, entry, workspace, &views, &fault);
            } catch (const Util::CEngineException& exception) {
                Util::setReadError(&fault, QString::fromStdString(exception.what()));
                building = false;
            }
            return depth;
        });
    };

    int deepest = 0;
    {
        // The block ends the pause with the walk; the checks that follow build nothing.
        Simulation::CEngineLock pause(Simulation::CEngineLock::Pause);
        int child = 0;
        deepest = stream.walk(
            [&]() -> int {
                const int position = child++;
                const QString childTag = stream.tagName();
                const bool whole = childTag == QLatin1String("DESCRIPTION");
                if (whole) {
                    int depth = 0;
                    // DESCRIPTION is the one child kept with its content. For the others the
                    // outline holds just the name, which is all the check of names needs.
                    outline.appendChild(stream.take(outlines, &depth));
                    return depth;
                }
                outline.appendChild(outlines.createElement(childTag));
                // The devices come first and the cables second, or the element's names are wrong (said below).
                if (position == 0 && childTag == QLatin1String("DEVICES"))
                    return readEntries(childTag, "DEVICE", true);
                // Cables are read only if every device was, since a cable may end on the device
                // that failed.
                if (position == 1 && childTag == QLatin1String("LINKS") && building)
                    return readEntries(childTag, "LINK", false);
                // A child other than DEVICES or LINKS in the first two places stops the building,
                // and the check of names below says why. From the third place on, other children
                // are passed over without harm: with DEVICES at 0 and LINKS at 1, an extra child
                // at 2 leaves `building` as it was.
                building = building && position > 1;
                return stream.skip();
            },
            &outlines, [&outline](const QDomNode& node) { outline.appendChild(node); });
    }
    if (stream.failed()) {
        Util::setReadError(error, stream.error());
        return false;
    }
    Util::CChildReader reader(outline, Util::CChildReader::eByName, error);
    if (deepest > kNetworkNesting) {
        reader.fail(QStringLiteral("NETWORK element: elements nest deeper than %1 levels.").arg(kNetworkNesting));
        return false;
    }
    // Run on the outline after the walk, so wrong names are reported even if a device had failed
    // before them.
    reader.next("DEVICES");
    if (!reader.atEnd())
        reader.next("LINKS");
    if (reader.failed())
        return false;
    if (!fault.isEmpty()) {
        Util::setReadError(error, fault);
        return false;
    }
    qCDebug(lcNetworkElement).noquote().nospace() << "  END ENGINE CNetwork::deserialize() ... ";
    return true;
}

// The second half of a one-pass read, to be run with the views that readStream filled. All icons
// and places come first and the cables after them, so both ends of a cable are shown when it is
// drawn.
bool CNetwork::placeViews(CNetworkViews& views, CNetworkWorkspace* workspace, QString* error)
{
    // Nothing is waiting in this case: readDevice and readLink fill the views only when they have
    // a workspace.
    if (!workspace)
        return true;
    for (std::size_t i = 0; i < views.devices.size(); ++i) {
        const CNetworkViews::SDevice& entry = views.devices[i];
        if (!workspace->deserializeDeviceItem(entry.logical, entry.device)) {
            // The message is put together before discardRead, which empties the list `entry`
            // refers to and deletes the device whose name is used.
            Util::setReadError(error,
                QStringLiteral("%1: The device's icon could not be read.").arg(deviceLabel(entry.number, entry.device->getName())));
            // This device has no icon, so only those before it are forgotten: a fault at the third
            // one, i = 2, gives 2.
            discardRead(views, i, workspace);
            return false;
        }
        if (!entry.path.isEmpty() && !workspace->placeDevice(entry.path, entry.device)) {
            Util::setReadError(error,
                QStringLiteral("%1: There is no place \"%2\" in the physical view.")
                    .arg(deviceLabel(entry.number, entry.device->getName()), entry.path));
            // Here the icon was already made and only the place is missing, so this device counts
            // as well: at i = 2, three are forgotten.
            discardRead(views, i + 1, workspace);
            return false;
        }
    }
    for (Link::CCable* cable : views.cables)
        workspace->connection(cable);
    // The pointers have served their purpose; keeping them would leave the views pointing at
    // devices that may be deleted later.
    views.devices.clear();
    views.cables.clear();
    return true;
}

// Reads one DEVICE from its checks to its listing. The names of the children and the type are
// settled before the catalogue builds anything. From then on the guard owns the device, so each
// early return deletes it until it is released to the network. With `views` the icon and place are
// stored for placeViews; otherwise the icon is read before the device's element and the place
// after it.
bool CNetwork::readDevice(
    const QDomElement& entry, int number, CNetworkWorkspace* workspace, CNetworkViews* views, QString* error)
{
    // Returns without a message of its own: the callers pass in what their reader or stream gave
    // them, and that one reports the fault.
    if (entry.isNull())
        return false;
    QString why;
    QString label = deviceLabel(number, QString());
    auto fail = [&](const QString& text) {
        // Label and text go in together, in one replacement, so a percent sign in a device's name
        // cannot swallow the text. The lambda sees `label` by reference and so uses the name once
        // it is known.
        Util::setReadError(error, QStringLiteral("%1: %2").arg(label, text));
        return false;
    };
    Util::CChildReader reader(entry, Util::CChildReader::eByName, &why);
    const QDomElement engine = reader.next("ENGINE");
    const QDomElement workspaceElement = reader.next("WORKSPACE");
    // Needs no check of the reader first: a null DOM element just gives further null elements. The
    // name can thus be picked up before any refusal, so that even an early one can show it.
    const QDomElement type = engine.firstChildElement();
    if (const QDomElement name = type.nextSiblingElement(); name.tagName() == QLatin1String("NAME"))
        label = deviceLabel(number, Util::elementText(name));
    if (!reader.failed() && type.tagName() != QLatin1String("TYPE"))
        reader.fail(QStringLiteral("ENGINE element: child 1 should be TYPE, not %1.").arg(type.tagName()));
    QDomElement logical;
    QDomElement physical;
    if (workspace && !reader.failed()) {
        // Inside this block `views` is the reader of WORKSPACE's children and hides the parameter
        // of the same name. Without a workspace the block is left out and both elements stay null,
        // which gives an empty path further down.
        Util::CChildReader views(workspaceElement, Util::CChildReader::eByName, &why);
        logical = views.next("LOGICAL");
        physical = views.next("PHYSICAL");
        if (views.failed())
            return fail(why);
    }
    if (reader.failed())
        return fail(why);

    const QString typeText = Util::elementText(type);
    const std::string model = type.attribute(QStringLiteral("model")).toStdString();
    qCDebug(lcNetworkElement).noquote().nospace() << typeText;
    const int typeCode = deviceTypeOf(typeText);
    if (typeCode < 0) {
        qCDebug(lcNetworkElement).noquote().nospace() << "Unknown Device";
        return fail(QStringLiteral("Unknown Device \"%1\".").arg(typeText));
    }
    Device::CCatalogueServices* catalogue = Device::catalogueServices();
    if (!catalogue)
        return fail(QStringLiteral("No device catalogue is installed."));
    std::unique_ptr<Device::CDevice, CDeviceDiscard> device(
        catalogue->createDevice(typeCode, model), CDeviceDiscard { workspace, false });
    if (!device) {
        // Separates two refusals: the catalogue has the model but no class to build its type, or
        // it has no such model for this type.
        if (catalogue->hasModel(typeCode, model) && !catalogue->hasDeviceClass(typeCode))
            return fail(QStringLiteral("no device class for type code %1 (model \"%2\").")
                            .arg(typeCode)
                            .arg(QString::fromStdString(model)));
        return fail(QStringLiteral("There is no model \"%1\" of type %2.")
                        .arg(QString::fromStdString(model), typeText));
    }
    // The network lists a device only under its own type.
    if (device->getDeviceType() != typeCode)
        return fail(
            QStringLiteral("The model \"%1\" is no %2.").arg(QString::fromStdString(model), typeText));
    if (workspace && !views) {
        // Set before the call, so that a device whose icon is refused is also forgotten by the
        // workspace before it is deleted.
        device.get_deleter().shownInViews = true;
        if (!workspace->deserializeDeviceItem(logical, device.get()))
            return fail(QStringLiteral("The device's icon could not be read."));
    }
    qCDebug(lcNetworkElement).noquote().nospace() << "  ENGINE CNetwork::deserialize() 2... ";
    // `why` carries the device's own account of the fault. The general sentence stands in when the
    // device gave none.
    if (!device->deserialize(engine, &why))
        return fail(why.isEmpty() ? QStringLiteral("The device's element could not be read.") : why);
    qCDebug(lcNetworkElement).noquote().nospace() << "  ENGINE CNetwork::deserialize() 1... ";
    const QString path = Util::elementText(physical);
    if (views) {
        // The views are read after the network: the icon and the place wait for them.
        Device::CDevice* added = device.release();
        // addDevice gives no answer and ignores a type it does not list. The device is taken here
        // because typeCode comes from the same range the network makes its lists for, and the
        // device's own type was compared with it.
        addDevice(added);
        // The icon's element is copied deep into the views' document, since `logical` belongs to
        // the scratch document used for the next entry. The number is kept for the label in a
        // later refusal.
        if (workspace)
            views->devices.push_back({ added, views->doc.importNode(logical, true).toElement(), path, number });
        return true;
    }
    if (workspace && !path.isEmpty()) {
        qCDebug(lcNetworkElement).noquote().nospace() << "getFromPath of " << path;
        // The place is tried while the guard still owns the device. If there is no such place, the
        // device is forgotten by the views, deleted, and never listed.
        if (!workspace->placeDevice(path, device.get()))
            return fail(QStringLiteral("There is no place \"%1\" in the physical view.").arg(path));
    }
    Device::CDevice* added = device.release();
    addDevice(added);
    return true;
}

// Reads one LINK once all devices are listed. The cable stays with its unique_ptr until both ends
// are found, so a refused one is deleted and never reaches the network's list.
bool CNetwork::readLink(
    const QDomElement& entry, int number, CNetworkWorkspace* workspace, CNetworkViews* views, QString* error)
{
    if (entry.isNull())
        return false;
    QString why;
    auto fail = [&](const QString& text) {
        Util::setReadError(error, QStringLiteral("LINK %1: %2").arg(number).arg(text));
        return false;
    };
    Util::CChildReader reader(entry, Util::CChildReader::eByName, &why);
    const std::optional<QString> kind = reader.nextText("TYPE");
    const QDomElement cableElement = reader.next("CABLE");
    // Has to come before `kind` is used: the dereference below counts on a text having been read.
    if (reader.failed())
        return fail(why);
    std::unique_ptr<Link::CCable> cable(Link::createCableForText(*kind));
    if (!cable) {
        qCDebug(lcNetworkElement).noquote().nospace() << "Unknown type of link: " << *kind;
        return fail(QStringLiteral("Unknown type of link: %1").arg(*kind));
    }
    if (!cable->deserialize(cableElement, *this, &why))
        return fail(why.isEmpty() ? QStringLiteral("The cable could not be read.") : why);
    Link::CCable* added = cable.release();
    addLink(added);
    // In a one-pass read the icons do not exist yet, so drawing the cable waits for placeViews.
    // Otherwise both devices are already shown and it is drawn at once.
    if (workspace && views)
        views->cables.push_back(added);
    else if (workspace)
        workspace->connection(added);
    return true;
}

namespace {

// One row of the table below: the kind's text as it stands in the file, then the type code and
// model handed to createDevice. The text o_ipphone, for example, asks for type eIpPhone with model
// 3815. Letter case counts.
struct COldKind {
    const char* text;
    int type;
    const char* model;
};

// The device kinds of the older files and the models they become, compared in this order.
constexpr COldKind kOldKinds[] = {
    { "o_router", Device::eRouter, "Router-CX" },
    { "o_switch", Device::eSwitch, "Switch-CX" },
    { "o_bridge", Device::eBridge, "Bridge-CX" },
    { "o_accessPoint", Device::eAccessPoint, "AccessPoint-CX" },
    { "o_cloud", Device::eCloud, "Cloud-CX" },
    { "o_hub", Device::eHub, "Hub-CX" },
    { "o_pc", Device::ePc, "PC-CX" },
    { "o_printer", Device::ePrinter, "Printer-CX" },
    { "o_ipphone", Device::eIpPhone, "3815" },
    { "o_repeater", Device::eRepeater, "Repeater-CX" },
    { "o_server", Device::eServer, "Server-CX" },
};

// Gives the first child elements in order, at most `most` of them. It may give fewer, so callers
// compare the size before they index.
std::vector<QDomElement> childElements(const QDomElement& parent, std::size_t most)
{
    std::vector<QDomElement> children;
    for (QDomElement child = parent.firstChildElement(); !child.isNull() && children.size() < most;
         child = child.nextSiblingElement())
        children.push_back(child);
    return children;
}

// The port a console cable plugs into: a PC's getRs232 or a router's or switch's getConsolePort.
// Null for any other device.
Port::CPort* consolePortOf(Device::CDevice* device)
{
    if (auto* pc = dynamic_cast<Device::CPc*>(device))
        return pc->getRs232();
    if (auto* halvo = dynamic_cast<Device::CHalvoDevice*>(device))
        return halvo->getConsolePort();
    return nullptr;
}

} // namespace

// Reads by position where the newer readers go by name: a device's kind, a cable's ends and the
// two lists are found by their place among their siblings. A failure part way leaves the devices
// and cables already added in the network.
bool CNetwork::deserialize32(const QDomElement& network, CNetworkWorkspace* workspace, QString* error)
{
    qCDebug(lcNetworkElement).noquote().nospace() << "  ENGINE CNetwork::deserialize32() ... ";
    auto fail = [&](const QString& text) {
        Util::setReadError(error, text);
        return false;
    };
    if (!m_devices.empty() || !m_links.empty())
        return fail(QStringLiteral("A network is read only into an empty network."));
    if (Util::nestsDeeperThan(network, kNetworkNesting))
        return fail(QStringLiteral("NETWORK element: elements nest deeper than %1 levels.").arg(kNetworkNesting));
    // The first child element is taken as the devices and the second as the cables, whatever their
    // tags. If one is missing, its loop does not run.
    const QDomElement deviceList = network.firstChildElement();
    const QDomElement linkList = deviceList.nextSiblingElement();
    qCDebug(lcNetworkElement).noquote().nospace() << "  ENGINE CNetwork::deserialize32() 1... ";
    Simulation::CEngineLock pause(Simulation::CEngineLock::Pause);
    Device::CCatalogueServices* catalogue = Device::catalogueServices();
    if (!catalogue)
        return fail(QStringLiteral("No device catalogue is installed."));
    try {
        int number = 0;
        for (QDomElement entry = deviceList.firstChildElement(); !entry.isNull(); entry = entry.nextSiblingElement(), ++number) {
            // Field 5, counted from 0, holds the kind, and fields 2 and 3 go to the workspace for
            // the icon. The sizes are tested because an entry may have fewer children, in which
            // case the kind is empty and matches no row.
            const std::vector<QDomElement> fields = childElements(entry, 16);
            const QString kind = fields.size() > 5 ? fields[5].text() : QString();
            const COldKind* old = nullptr;
            for (const COldKind& row : kOldKinds)
                if (kind == QLatin1String(row.text)) {
                    old = &row;
                    break;
                }
            if (!old) {
                qCDebug(lcNetworkElement).noquote().nospace() << "Unknown Device";
                return fail(QStringLiteral("DEVICE %1: Unknown Device \"%2\".").arg(number).arg(kind));
            }
            std::unique_ptr<Device::CDevice, CDeviceDiscard> device(
                catalogue->createDevice(old->type, old->model), CDeviceDiscard { workspace, false });
            qCDebug(lcNetworkElement).noquote().nospace() << "  ENGINE CNetwork::deserialize32() 2... ";
            if (!device)
                return fail(QStringLiteral("DEVICE %1: there is no model \"%2\".").arg(number).arg(QLatin1String(old->model)));
            QString why;
            if (!device->deserialize32(entry, &why))
                return fail(QStringLiteral("DEVICE %1: %2").arg(number).arg(why.isEmpty() ? QStringLiteral("the device element could not be read.") : why));
            qCDebug(lcNetworkElement).noquote().nospace() << "  ENGINE CNetwork::deserialize32() 2a... ";
            if (workspace) {
                // From here on a refused device must also be forgotten by the workspace, even if
                // the call below is the one that refuses it.
                device.get_deleter().shownInViews = true;
                if (!workspace->deserialize32(fields.size() > 2 ? fields[2] : QDomElement(),
                        fields.size() > 3 ? fields[3] : QDomElement(), device.get()))
                    return fail(QStringLiteral("DEVICE %1: the icon's place could not be read.").arg(number));
            }
            qCDebug(lcNetworkElement).noquote().nospace() << "  ENGINE CNetwork::deserialize32() 2b... ";
            if (workspace)
                workspace->addDevice(device.get());
            addDevice(device.release());
        }
        // Devices the old file left without a name are told apart.
        const QString marker = QString::fromLatin1(Catalogue::Device::kNoNameMarker);
        for (Device::CDevice* device : m_devices.items()) {
            if (device->getName() != marker)
                continue;
            // setName updates the network's name index, so getDevice sees each attempt at once.
            // With three marked devices and no other name of this form, the first stays UNKNOWN,
            // the second finds it taken and becomes UNKNOWN_0, and the third tries both and ends
            // as UNKNOWN_1.
            device->setName(QStringLiteral("UNKNOWN"));
            for (int k = 0;; ++k) {
                Device::CDevice* same = getDevice(device->getName());
                if (!same || same == device)
                    break;
                device->setName(QStringLiteral("UNKNOWN_%1").arg(k));
            }
        }
        qCDebug(lcNetworkElement).noquote().nospace() << "  ENGINE CNetwork::deserialize32() 3... ";
        // Cable ends name devices by their number in the file. The network was empty and the
        // devices were added in file order, so the index into this list is that number.
        const std::vector<Device::CDevice*> devices = m_devices.items();
        auto deviceAt = [&](const QDomElement& end) -> Device::CDevice* {
            const unsigned index = end.firstChildElement().text().toUInt();
            return index < devices.size() ? devices[index] : nullptr;
        };
        // An end holds the device's number and then a slot number in its module tree. The port is
        // the first one of the module in that slot. An unknown device, a slot past the end, an
        // empty slot or a module without ports all give null, which the cable loop refuses.
        auto portAt = [&](const QDomElement& end) -> Port::CPort* {
            Device::CDevice* device = deviceAt(end);
            Port::CModule* root = device ? device->getModuleTree() : nullptr;
            const unsigned slot = end.firstChildElement().nextSiblingElement().text().toUInt();
            if (!root || slot >= static_cast<unsigned>(root->getSlotCount()))
                return nullptr;
            Port::CModule* module = root->getSlotModuleAt(static_cast<int>(slot));
            return module && module->getPortCount() > 0 ? module->getPortAt(0) : nullptr;
        };
        number = 0;
        for (QDomElement entry = linkList.firstChildElement(); !entry.isNull(); entry = entry.nextSiblingElement(), ++number) {
            // In order: the cable's name, its two ends and, for a serial cable, the end that is
            // the DCE.
            const std::vector<QDomElement> fields = childElements(entry, 4);
            const QString name = fields.empty() ? QString() : fields[0].text();
            qCDebug(lcNetworkElement).noquote().nospace() << "Link is " << name;
            const QDomElement endA = fields.size() > 1 ? fields[1] : QDomElement();
            const QDomElement endB = fields.size() > 2 ? fields[2] : QDomElement();
            std::unique_ptr<Link::CCable> cable;
            Port::CPort* from = nullptr;
            Port::CPort* to = nullptr;
            if (name == QLatin1String("Copper Cross-over")) {
                cable = std::make_unique<Link::CCopper>(Link::CCopper::eCrossOver, 0);
            } else if (name == QLatin1String("Fiber")) {
                cable = std::make_unique<Link::CFiber>(0);
            } else if (name == QLatin1String("Serial")) {
                cable = std::make_unique<Link::CSerial>(0);
            } else if (name == QLatin1String("Copper Straight-through")) {
                cable = std::make_unique<Link::CCopper>(Link::CCopper::eStraightThrough, 0);
            } else if (name == QLatin1String("Phone")) {
                cable = std::make_unique<Link::CPhoneLine>(0);
            } else if (name == QLatin1String("Console")) {
                cable = std::make_unique<Link::CCopper>(Link::CCopper::eRollOver, 0);
                // Console cables go by device alone, without the slot number, because their ports
                // are found by consolePortOf and not through the module tree.
                Device::CDevice* first = deviceAt(endA);
                Device::CDevice* second = deviceAt(endB);
                if (!first || !second)
                    return fail(QStringLiteral("LINK %1: an end names no device.").arg(number));
                // The PC's end comes first; a console cable joins one PC to one router or switch.
                if (first->getDeviceType() != Device::ePc)
                    std::swap(first, second);
                // One test after the swap covers the bad pairs. Two routers are swapped and still
                // have no PC in front; two PCs are not swapped, and the second fails the cast.
                if (first->getDeviceType() != Device::ePc || !dynamic_cast<Device::CHalvoDevice*>(second))
                    return fail(QStringLiteral("LINK %1: a console cable joins a PC to a router or switch.").arg(number));
                from = consolePortOf(first);
                to = consolePortOf(second);
            } else {
                qCDebug(lcNetworkElement).noquote().nospace() << "Unknown type of link: " << name;
                return fail(QStringLiteral("LINK %1: Unknown type of link: %2").arg(number).arg(name));
            }
            if (name != QLatin1String("Console")) {
                from = portAt(endA);
                to = portAt(endB);
            }
            // Catches the ends of every cable kind in one place, including a device whose console
            // port is null.
            if (!from || !to)
                return fail(QStringLiteral("LINK %1: an end names no device, slot or port.").arg(number));
            // Tested before either port is touched, so a port that already has a cable keeps it.
            if (from->getLink() || to->getLink() || from->getDevice() == to->getDevice())
                return fail(QStringLiteral("LINK %1: its ports are taken or on one device.").arg(number));
            if (!cable->setFromPort(from) || !cable->setToPort(to))
                return fail(QStringLiteral("LINK %1: a %2 cable does not take those ports.").arg(number).arg(name));
            if (name == QLatin1String("Serial")) {
                Port::CPort* dce = fields.size() > 3 ? portAt(fields[3]) : nullptr;
                // The `to` port is the DCE only if the fourth field leads to exactly that port. A
                // missing field, an end that cannot be found, or any other port makes it `from`,
                // so a serial cable always gets one.
                static_cast<Link::CSerial*>(cable.get())->setDcePort(dce == to ? to : from);
            }
            // None of the four fields is read as a length, so each cable from such a file gets the
            // same one.
            cable->setLength(1.0);
            Link::CCable* added = cable.release();
            // The network takes ownership before the workspace draws the cable.
            addLink(added);
            if (workspace)
                workspace->connection(added);
        }
    } catch (const Util::CEngineException& exception) {
        return fail(QString::fromStdString(exception.what()));
    } catch (const std::out_of_range& exception) {
        // An index error is answered as a refusal here too, unlike in readPaused, which turns only
        // engine exceptions into messages. The device or cable being read has already been deleted
        // by its owner when this runs.
        return fail(QString::fromStdString(exception.what()));
    }
    qCDebug(lcNetworkElement).noquote().nospace() << "  END ENGINE CNetwork::deserialize32() ... ";
    return true;
}
