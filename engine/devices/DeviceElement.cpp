// The device's own element of the network file (ENGINE), the part that every device kind shares.

#include "engine/catalogue/steps/Device.h"
#include "engine/core/Scheduler.h"
#include "engine/devices/CatalogueServices.h"
#include "engine/devices/Device.h"
#include "engine/ports/Module.h"
#include "engine/ports/SavedElement.h"

#include <QtXml/QDomDocument>

#include <atomic>

namespace Device {
namespace {

// Borrowed: nothing here deletes the services. The release store pairs with the acquire load, so a
// thread that sees the pointer also sees the object as it was before it was installed.
std::atomic<CCatalogueServices*> g_catalogueServices { nullptr };

// Positions of the common children in a 3.x device element.
constexpr int kOldNamePosition = 1;
constexpr int kOldPowerPosition = 2;
constexpr int kOldModulePosition = 5;
constexpr int kOldDescriptionPosition = 11;

// Takes the child at the 1-based position, skipping those before it.
QDomElement childAt(Util::CChildReader& reader, int position, const char* what)
{
    // After child 2 the reader stands at 3, so asking for position 5 skips 5 - 3 = 2 children.
    // Positions have to be asked for in rising order, since a lower one would give a negative
    // count.
    reader.skip(position - reader.position());
    return reader.next(what);
}

} // namespace

void setCatalogueServices(CCatalogueServices* services)
{
    g_catalogueServices.store(services, std::memory_order_release);
}

CCatalogueServices* catalogueServices()
{
    return g_catalogueServices.load(std::memory_order_acquire);
}

// Writes exactly five children: TYPE, NAME, POWER, DESCRIPTION and MODULE. deserialize reads them
// in this order and ownChildren skips five, so a child added here needs a change in both.
QDomElement CDevice::serialize(QDomDocument& doc) const
{
    CCatalogueServices* catalogue = catalogueServices();
    QDomElement engine = doc.createElement(QStringLiteral("ENGINE"));
    QDomElement type
        = Util::appendTextChild(doc, engine, QStringLiteral("TYPE"), QString::fromStdString(getTypeName()));
    // Without a catalogue or a descriptor the attribute is still written, with an empty text.
    const std::string model = catalogue && m_descriptor ? catalogue->getModel(m_descriptor) : std::string();
    type.setAttribute(QStringLiteral("model"), QString::fromStdString(model));
    QDomElement name = Util::appendTextChild(doc, engine, QStringLiteral("NAME"), m_name);
    name.setAttribute(QStringLiteral("translate"), QStringLiteral("true"));
    Util::appendTextChild(doc, engine, QStringLiteral("POWER"), Util::boolText(m_power));
    Util::appendTextChild(doc, engine, QStringLiteral("DESCRIPTION"), m_description);
    // The empty MODULE keeps the count at five, and canReadModuleTree accepts it on a device that
    // has no module tree.
    if (catalogue && m_moduleTree)
        engine.appendChild(catalogue->serializeModuleTree(doc, *m_moduleTree));
    else
        engine.appendChild(doc.createElement(QStringLiteral("MODULE")));
    return engine;
}

// Reads and checks the common children first and sets them afterwards. Up to the engine lock a
// false leaves the device as it was. A false from readModuleTree comes when name, power and
// description are already set.
bool CDevice::deserialize(const QDomElement& engine, QString* error)
{
    Util::CChildReader reader(engine, Util::CChildReader::eByName, error);
    if (engine.tagName() != QLatin1String("ENGINE")) {
        reader.fail(QStringLiteral("An ENGINE element was expected, not %1.").arg(engine.tagName()));
        return false;
    }
    // Tested before the module tree is handed on, so the readers below work on a bounded depth.
    if (Util::nestsDeeperThan(engine, Util::kMaxElementNesting)) {
        reader.fail(QStringLiteral("ENGINE element: elements nest deeper than %1 levels.")
                        .arg(Util::kMaxElementNesting));
        return false;
    }
    reader.next("TYPE"); // the device exists already
    const std::optional<QString> name = reader.nextText("NAME");
    const std::optional<QString> power = reader.nextText("POWER");
    const std::optional<QString> description = reader.nextText("DESCRIPTION");
    const QDomElement module = reader.next("MODULE");
    // The optional texts are dereferenced below without a further test, so this return has to stay
    // ahead of them.
    if (reader.failed() || !canReadModuleTree(module, error))
        return false;

    // Modules come and go below: nothing may fire meanwhile.
    Simulation::CEngineLock pause(Simulation::CEngineLock::Pause);
    setName(*name);
    setPower(*power == QLatin1String("true"));
    m_description = *description;
    return readModuleTree(module, false, error);
}

// Reads the older layout, where a child is known by its position and not by its tag. The setting
// part matches deserialize, except that an empty name becomes the marker and the modules go
// through the older reader.
bool CDevice::deserialize32(const QDomElement& element, QString* error)
{
    Util::CChildReader reader(element, Util::CChildReader::eByPosition, error);
    if (Util::nestsDeeperThan(element, Util::kMaxElementNesting)) {
        reader.fail(QStringLiteral("%1 element: elements nest deeper than %2 levels.")
                        .arg(element.tagName())
                        .arg(Util::kMaxElementNesting));
        return false;
    }
    const QString name = Util::elementText(childAt(reader, kOldNamePosition, "name"));
    const QString power = Util::elementText(childAt(reader, kOldPowerPosition, "power"));
    const QDomElement module = childAt(reader, kOldModulePosition, "ports");
    const QString description = Util::elementText(childAt(reader, kOldDescriptionPosition, "description"));
    if (reader.failed() || !canReadModuleTree(module, error))
        return false;

    Simulation::CEngineLock pause(Simulation::CEngineLock::Pause);
    // Until the network reader renames it.
    setName(name.isEmpty() ? QString::fromLatin1(Catalogue::Device::kNoNameMarker) : name);
    setPower(power == QLatin1String("true"));
    m_description = description;
    return readModuleTree(module, true, error);
}

Util::CChildReader CDevice::ownChildren(const QDomElement& engine, QString* error) const
{
    Util::CChildReader reader(engine, Util::CChildReader::eByName, error);
    // The five children that deserialize reads. A derived class that continues with this reader
    // starts at the first child after MODULE.
    reader.skip(5);
    return reader;
}

bool CDevice::canReadModuleTree(const QDomElement& module, QString* error) const
{
    // An element without children passes on any device. One with children needs both a tree to
    // fill and the services that read it.
    if (!module.hasChildNodes() || (m_moduleTree && catalogueServices()))
        return true;
    Util::setReadError(error,
        m_moduleTree ? QStringLiteral("No reader of module trees is installed.")
                     : QStringLiteral("The device has no module tree to read its modules into."));
    return false;
}

// Empties the removable slots, then lets the catalogue fill the tree from the file. Both callers
// hold the engine lock and have asked canReadModuleTree before.
bool CDevice::readModuleTree(const QDomElement& module, bool older, QString* error)
{
    CCatalogueServices* catalogue = catalogueServices();
    if (!m_moduleTree || !catalogue)
        return true; // nothing to read: canReadModuleTree said so
    // The modules of the file replace every removable module of the model.
    for (int slot = 0; slot < m_moduleTree->getSlotCount(); ++slot) {
        // Fixed modules stay in their slots. Removing the others first keeps modules that came
        // with the model from remaining beside those of the file.
        if (m_moduleTree->getSlotType(slot) != kNonRemovableSlotType)
            m_moduleTree->removeModule(slot);
    }
    const bool read = older ? catalogue->deserializeModuleTree32(module, *m_moduleTree, error)
                            : catalogue->deserializeModuleTree(module, *m_moduleTree, error);
    if (!read)
        Util::setReadError(error, QStringLiteral("The device's module tree could not be read."));
    return read;
}

} // namespace Device
