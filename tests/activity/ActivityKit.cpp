/*
 * Shared set-up for the activity tests: it starts the engine, wires small networks inside a
 * document and reads or writes files. The options folder and the fresh folders all lie under one
 * temporary root that lives until the process ends. The tests call startEngine before they create
 * a device; buildHubLab then shows the usual path, with devices added first, cables second and
 * addresses last.
 */
#include "tests/activity/ActivityKit.h"

#include "documents/Container.h"
#include "documents/NetworkFile.h"
#include "documents/Options.h"
#include "engine/core/Exception.h"
#include "engine/core/Random.h"
#include "engine/devices/Device.h"
#include "engine/devices/catalogue/DeviceDescriptor.h"
#include "engine/devices/Network.h"
#include "engine/ports/HostPort.h"
#include "engine/ports/Link.h"
#include "engine/ports/Port.h"
#include "tests/support/WiredNetwork.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

namespace ActivityKit {

namespace {

QTemporaryDir& root()
{
    static QTemporaryDir dir;
    return dir;
}

// Skips ports that already carry a link, so a second cable from the same hub lands on its next
// free copper port. A null device ends the loop at once and yields nullptr, which lets cable
// refuse it without a check of its own.
Port::CPort* freePort(Device::CDevice* device)
{
    for (int i = 0; device && i < device->getPortCount(); ++i) {
        Port::CPort* port = device->getPortAt(i);
        if (!port->getLink() && (port->getType() == Port::eCopperFastEthernet || port->getType() == Port::eCopperEthernet))
            return port;
    }
    return nullptr;
}

} // namespace

void startEngine()
{
    // The lambda runs on the first call only; the options folder is set before the engine starts.
    static const bool started = [] {
        const QString app = root().path() + QStringLiteral("/app");
        QDir().mkpath(app);
        COptions::setApplicationDirectory(app);
        Test::startWiredEngine();
        return true;
    }();
    (void)started;
    // Stands outside the static, so each call restarts the same random sequence, whichever tests
    // ran earlier.
    Util::seedRandom(7);
}

QString freshDirectory()
{
    static int count = 0;
    const QString path = root().path() + QStringLiteral("/fresh%1").arg(++count);
    QDir().mkpath(path);
    return path;
}

std::unique_ptr<CNetworkWorkspace> CActivityHost::createWorkspace()
{
    return std::make_unique<CNotedWorkspace>();
}

QDomElement CNotedWorkspace::serialize(QDomDocument& doc)
{
    // The flag is static and so hits every workspace; a test that sets it has to clear it again.
    if (throwOnSave)
        throw Util::CEngineException("the workspace cannot be written");
    return CHeadlessWorkspace::serialize(doc);
}

Device::CDevice* addDevice(CNetworkFile& document, int type, const char* model, const char* name)
{
    Device::CDevice* device = Device::createDevice(type, model);
    if (!device)
        return nullptr;
    device->setName(QString::fromLatin1(name));
    document.getNetwork()->addDevice(device);
    return device;
}

bool cable(CNetworkFile& document, Device::CDevice* a, Device::CDevice* b)
{
    Port::CPort* first = freePort(a);
    Port::CPort* second = freePort(b);
    if (!first || !second)
        return false;
    auto* copper = new Link::CCopper(Link::CCopper::eStraightThrough, 0);
    // Until addLink takes the cable it belongs to this function, so a refused connection deletes
    // it here.
    if (!copper->connectPorts(first, second)) {
        delete copper;
        return false;
    }
    document.getNetwork()->addLink(copper);
    return true;
}

bool setAddress(Device::CDevice* device, const char* address, const char* mask)
{
    for (int i = 0; device && i < device->getPortCount(); ++i) {
        if (auto* host = dynamic_cast<Port::CHostPort*>(device->getPortAt(i))) {
            host->setIpAddress(CIpAddress(address), CIpAddress(mask));
            return true;
        }
    }
    return false;
}

// The ASSERT macros return from this function only, so after a failure the caller goes on with a
// half-built lab.
void buildHubLab(CNetworkFile& document, bool addressed)
{
    Device::CDevice* hub = addDevice(document, Device::eHub, "Hub-CX", "Hub0");
    Device::CDevice* pc0 = addDevice(document, Device::ePc, "PC-CX", "PC0");
    Device::CDevice* pc1 = addDevice(document, Device::ePc, "PC-CX", "PC1");
    ASSERT_TRUE(hub && pc0 && pc1);
    ASSERT_TRUE(cable(document, hub, pc0));
    ASSERT_TRUE(cable(document, hub, pc1));
    if (addressed) {
        ASSERT_TRUE(setAddress(pc0, "10.0.0.1", "255.0.0.0"));
        ASSERT_TRUE(setAddress(pc1, "10.0.0.2", "255.0.0.0"));
    }
}

QByteArray readAll(const QString& path)
{
    // An unreadable file and an empty one look the same to the caller.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray storedText(const QString& path)
{
    const auto text = Documents::unpack(readAll(path), Documents::EContainer::eDocument, nullptr);
    return text ? Documents::textBeforeZero(*text) : QByteArray();
}

} // namespace ActivityKit
