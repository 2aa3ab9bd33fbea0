// The MODULE element of the network file and of device templates, and the import of the older port list.

#include "engine/core/IpAddress.h"
#include "engine/core/MacAddress.h"
#include "engine/core/XmlInput.h"
#include "engine/devices/Device.h"
#include "engine/devices/catalogue/DeviceDescriptor.h"
#include "engine/devices/catalogue/Diagnostics.h"
#include "engine/devices/catalogue/Module.h"
#include "engine/devices/catalogue/ModuleDescriptor.h"
#include "engine/devices/catalogue/PortKinds.h"
#include "engine/ports/Port.h"
#include "engine/ports/PortType.h"
#include "engine/ports/SavedElement.h"

#include <QtCore/QLoggingCategory>
#include <QtXml/QDomDocument>
#include <QtXml/QDomElement>

#include <array>
#include <map>
#include <optional>
#include <utility>

namespace Port {
namespace {

Q_LOGGING_CATEGORY(moduleReading, "cx.catalogue.module", QtWarningMsg)

// Real trees are four levels deep (chassis, fixed board, network module, card); a file may not nest further
// than this.
constexpr int kMaxModuleDepth = 16;

// Older files: the generic module that takes each port, by the device's model and the port's medium.
struct CGenericFamily
{
    std::vector<const char*> deviceModels;
    // Type of the slots that deserialize32 adds and of the modules it builds for them.
    MODULE_TYPE slotType;
    std::vector<std::pair<const char*, const char*>> media; // medium, module model
    // Taken for every medium that is not listed, unknown texts included.
    const char* otherMedium;
};

const std::vector<CGenericFamily>& genericFamilies()
{
    // genericFamilyOf hands out pointers into this list, so it has to live as long as the process
    // and stay unchanged.
    static const std::vector<CGenericFamily> families = {
        { { "Router-CX" }, eCxRouterModule,
            {
                { "Copper Ethernet", "CX-ROUTER-QB-1CE" },
                { "Copper Fast Ethernet", "CX-ROUTER-QB-1CFE" },
                { "Copper Gigabit Ethernet", "CX-ROUTER-QB-1CGE" },
                { "Fiber Fast Ethernet", "CX-ROUTER-QB-1FFE" },
                { "Fiber Gigabit Ethernet", "CX-ROUTER-QB-1FGE" },
            },
            "CX-ROUTER-QB-1S" },
        { { "Switch-CX", "Bridge-CX" }, eCxSwitchModule,
            {
                { "Copper Ethernet", "CX-SWITCH-QB-1CE" },
                { "Copper Fast Ethernet", "CX-SWITCH-QB-1CFE" },
                { "Copper Gigabit Ethernet", "CX-SWITCH-QB-1CGE" },
                { "Fiber Fast Ethernet", "CX-SWITCH-QB-1FFE" },
            },
            "CX-SWITCH-QB-1FGE" },
        { { "AccessPoint-CX", "Hub-CX", "Repeater-CX" }, eCxRepeaterModule,
            {
                { "Copper Ethernet", "CX-REPEATER-QB-1CE" },
                { "Copper Fast Ethernet", "CX-REPEATER-QB-1CFE" },
                { "Copper Gigabit Ethernet", "CX-REPEATER-QB-1CGE" },
                { "Fiber Fast Ethernet", "CX-REPEATER-QB-1FFE" },
            },
            "CX-REPEATER-QB-1FGE" },
        { { "Cloud-CX" }, eCxCloudModule, { { "Serial", "CX-CLOUD-QB-1S" } }, "CX-CLOUD-QB-1AM" },
        { { "PC-CX", "Printer-CX", "Server-CX" }, eCxHostModule,
            {
                { "Copper Ethernet", "CX-HOST-QB-1CE" },
                { "Copper Fast Ethernet", "CX-HOST-QB-1CFE" },
                { "Copper Gigabit Ethernet", "CX-HOST-QB-1CGE" },
                { "Fiber Fast Ethernet", "CX-HOST-QB-1FFE" },
                { "Fiber Gigabit Ethernet", "CX-HOST-QB-1FGE" },
                { "Wireless", "CX-HOST-QB-1W" },
            },
            "CX-HOST-QB-1AM" },
    };
    return families;
}

// Empty for a module outside any device or a device without a descriptor; genericFamilyOf then
// matches nothing.
std::string deviceModelOf(const CModule& module)
{
    const Device::CDevice* device = module.getDevice();
    const Device::CDeviceDescriptor* descriptor = device ? device->getDescriptor() : nullptr;
    return descriptor ? descriptor->getModel() : std::string();
}

const CGenericFamily* genericFamilyOf(const std::string& deviceModel)
{
    for (const CGenericFamily& family : genericFamilies()) {
        for (const char* model : family.deviceModels) {
            if (deviceModel == model)
                return &family;
        }
    }
    return nullptr;
}

// Always yields a name: for Router-CX, "Copper Ethernet" gives CX-ROUTER-QB-1CE and "Serial",
// which is not listed, gives CX-ROUTER-QB-1S.
std::string genericModelFor(const CGenericFamily& family, const std::string& medium)
{
    for (const auto& [name, model] : family.media) {
        if (medium == name)
            return model;
    }
    return family.otherMedium;
}

// Compares identity, because a module deeper in the tree may report the same device without being
// its root.
bool isDeviceRoot(const CModule& module)
{
    return module.getDevice() && module.getDevice()->getModuleTree() == &module;
}

// Gathers elements only, so white space and comments between them do not shift the positions that
// deserialize32 reads by.
std::vector<QDomElement> moduleChildElements(const QDomNode& node)
{
    std::vector<QDomElement> children;
    for (QDomElement child = node.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        children.push_back(child);
    return children;
}

// A missing child and an empty one read alike, so callers test the text and not the count.
QString textAt(const std::vector<QDomElement>& children, std::size_t position)
{
    return position < children.size() ? Util::elementText(children[position]) : QString();
}

// An older port's burned-in address is its last child, when that is named BIA.
QString burnedInText(const std::vector<QDomElement>& children)
{
    if (children.empty() || children.back().tagName() != QLatin1String("BIA"))
        return QString();
    return Util::elementText(children.back());
}

std::string modelNameOf(const CModule* module)
{
    return module && module->getModel() ? module->getModel()->getModelName() : std::string();
}

QDomElement textChild(QDomDocument& doc, const QString& name, const QString& text)
{
    QDomElement element = doc.createElement(name);
    if (!text.isEmpty())
        element.appendChild(doc.createTextNode(text));
    return element;
}

// Keeps the first failure for the caller, or writes it to the diagnostic stream when the caller wants none.
bool fail(QString* error, const std::string& text)
{
    if (error)
        Util::setReadError(error, QString::fromStdString(text));
    else
        writeDiagnosticLine(text);
    return false;
}

} // namespace

// Reads in two passes: the first checks the element against the tree and the registry and builds what is new
// (modules not fitted yet); the second reads the ports, and only when every one of them has read its element
// does it change the tree. A port that refuses its element gets its previous settings back.
class CModuleReader
{
public:
    explicit CModuleReader(QString* error)
        : m_error(error)
    {
    }

    // Declared ahead because the two plans nest: a slot plan owns the plan of its module, which
    // lists slot plans in turn.
    struct CModulePlan;

    struct CSlotPlan
    {
        int index = 0;
        MODULE_TYPE type = eLineCard;
        bool added = false; // a slot the module does not have yet
        std::unique_ptr<CModule> replacement; // built for the slot; replaces what is there
        std::unique_ptr<CModulePlan> nested; // what the nested element does to the slot's module
    };

    struct CModulePlan
    {
        // Borrowed: either a module of the tree or the replacement held by the enclosing slot
        // plan.
        CModule* module = nullptr;
        bool fresh = false; // built by this read, not in any device yet
        CModuleDescriptor* model = nullptr; // to set, when the element names one
        std::vector<CSlotPlan> slotPlans;
        std::vector<std::pair<CPort*, QDomElement>> ports;
    };

    // Works out what the element asks for without touching the tree. Children are taken in a fixed
    // order: type, model, a run of SLOT, a run of PORT; each loop stops at the first other tag,
    // and what follows the ports is not looked at. New modules are built by planSlot and hang from
    // the plan, so a failure frees them with it.
    bool plan(CModule& module, bool fresh, const QDomElement& element, int depth, CModulePlan& out)
    {
        out.module = &module;
        out.fresh = fresh;
        // The outermost module has depth 0, so depth 16 passes and depth 17 is refused.
        if (depth > kMaxModuleDepth)
            return fail(
                m_error, "The MODULE elements nest more than " + std::to_string(kMaxModuleDepth) + " deep.");
        if (element.isNull() || element.tagName() != QLatin1String("MODULE"))
            return fail(m_error, "A MODULE element was expected.");

        // Type and model are recognised by position, not by tag name.
        const QDomElement typeElement = element.firstChildElement();
        const QDomElement modelElement = typeElement.nextSiblingElement();
        if (typeElement.isNull() || modelElement.isNull())
            return fail(m_error, "The MODULE element lacks its TYPE and MODEL.");
        const std::string typeText = Util::elementText(typeElement).toStdString();
        qCDebug(moduleReading).noquote() << "mtype " + QString::fromStdString(typeText);
        // Without a type text the model text is not read either, and the module keeps its model.
        if (!typeText.empty()) {
            MODULE_TYPE type;
            if (!moduleTypeFromString(typeText, type))
                return fail(m_error, "The module type \"" + typeText + "\" does not exist.");
            // A file can choose a module's model but not its type, because commit sets only the
            // model.
            if (type != module.getType())
                return fail(m_error,
                    "The file gives a module of type " + moduleTypeToString(module.getType()) + " the type "
                        + typeText + ".");
            const std::string modelText = Util::elementText(modelElement).toStdString();
            if (!modelText.empty()) {
                out.model = findModuleDescriptor(type, modelText);
                if (!out.model)
                    return fail(m_error,
                        "No module model \"" + modelText + "\" of type " + typeText + " is registered.");
                qCDebug(moduleReading).noquote() << "descriptor " + QString::fromStdString(modelText);
            }
        }

        QDomElement child = modelElement.nextSiblingElement();
        // SLOT elements match slots by their count from 0. Slots beyond the last element are left
        // as they are.
        for (int i = 0; !child.isNull() && child.tagName() == QLatin1String("SLOT");
             ++i, child = child.nextSiblingElement()) {
            CSlotPlan slot;
            slot.index = i;
            if (!planSlot(module, fresh, child, depth, slot))
                return false;
            out.slotPlans.push_back(std::move(slot));
        }

        // Fewer PORT elements than ports is fine and leaves the rest unchanged, so a template
        // written without ports can be read; one too many is refused.
        for (int n = 0; !child.isNull() && child.tagName() == QLatin1String("PORT");
             ++n, child = child.nextSiblingElement()) {
            if (n >= module.getPortCount())
                return fail(m_error,
                    "The file holds more PORT elements than the module's "
                        + std::to_string(module.getPortCount()) + " ports.");
            out.ports.emplace_back(module.getPortAt(n), child);
        }
        return true;
    }

    // Existing ports first, each keeping its element to go back to; then the ports of the new modules.
    bool readPorts(CModulePlan& plan)
    {
        for (auto& [port, element] : plan.ports) {
            // The snapshot is taken before the port reads, so a port that fails halfway is
            // restored too. Fresh ports need none, since a failure discards their module.
            if (!plan.fresh)
                m_undo.emplace_back(port, port->serialize(m_snapshots));
            // Collected apart from m_error, so that the port's name can be put in front.
            QString why;
            if (!port->deserialize(element, &why))
                return fail(m_error,
                    "The port " + port->getName() + " could not read its PORT element: " + why.toStdString());
        }
        for (CSlotPlan& slot : plan.slotPlans) {
            if (slot.nested && !readPorts(*slot.nested))
                return false;
        }
        return true;
    }

    // A device sets a port up as it is fitted (a hub's negotiation, an access point's or phone's wiring
    // class); the ports of new modules then read their PORT elements again, so that they keep what was saved.
    bool rereadFreshPorts(const CModulePlan& plan)
    {
        // Called after commit. The pointers still hold, because a fitted module passed from the
        // plan to the tree without moving in memory.
        for (const auto& [port, element] : plan.ports) {
            if (!plan.fresh)
                continue;
            QString why;
            if (!port->deserialize(element, &why))
                return fail(m_error,
                    "The port " + port->getName() + " could not read its PORT element: " + why.toStdString());
        }
        for (const CSlotPlan& slot : plan.slotPlans) {
            if (slot.nested && !rereadFreshPorts(*slot.nested))
                return false;
        }
        return true;
    }

    void undoPorts()
    {
        // Restores newest first, ending with the port read first, and ignores the results, as
        // there is nothing left to fall back on.
        for (auto it = m_undo.rbegin(); it != m_undo.rend(); ++it)
            it->first->deserialize(it->second, nullptr);
        m_undo.clear();
    }

    // Cannot fail: every slot and type was checked. New modules get their own changes before they are fitted,
    // so that a device sees each subtree whole.
    static void commit(CModulePlan& plan)
    {
        CModule& module = *plan.module;
        // Null means the element named no model, not that the model is to be cleared.
        if (plan.model)
            module.setModel(plan.model);
        for (CSlotPlan& slot : plan.slotPlans) {
            // Slot plans are in index order, so each added slot gets the index it was planned for:
            // a root with 2 slots and 4 SLOT elements gains slot 2 and then slot 3.
            if (slot.added)
                module.addSlot(slot.type);
            if (slot.nested)
                commit(*slot.nested);
            if (slot.replacement) {
                module.removeModule(slot.index);
                // Ownership passes to the tree only when the insertion succeeds; otherwise the
                // plan still frees the module.
                if (module.insertModule(slot.replacement.get(), slot.index))
                    slot.replacement.release();
            }
        }
    }

private:
    // Checks one SLOT and decides whether the module already in it can stay. It stays when its
    // model name matches the nested element's; otherwise a new module is built, its defaults
    // included, and the nested element is planned against that. plan() and planSlot() call each
    // other down the tree, one depth step per nested module.
    bool planSlot(CModule& module, bool fresh, const QDomElement& element, int depth, CSlotPlan& slot)
    {
        const int i = slot.index;
        const std::string typeText = Util::elementText(element.firstChildElement()).toStdString();
        if (!moduleTypeFromString(typeText, slot.type))
            return fail(m_error, "The slot type \"" + typeText + "\" does not exist.");
        if (i < module.getSlotCount()) {
            if (slot.type != module.getSlotType(i))
                return fail(m_error,
                    "Slot " + std::to_string(i) + " takes " + moduleTypeToString(module.getSlotType(i))
                        + " modules, not " + typeText + ".");
        } else {
            // Only the import of older files adds slots, and only to the root of a generic device, so a saved
            // converted device reads back; a file cannot give any other module slots of its choosing.
            const CGenericFamily* family
                = isDeviceRoot(module) ? genericFamilyOf(deviceModelOf(module)) : nullptr;
            // A Router-CX root with 2 slots accepts a third SLOT only with type eCxRouterModule. A
            // fresh module gains no slots here; it has those of its registered model.
            if (fresh || !family || family->slotType != slot.type)
                return fail(
                    m_error, "The module has no slot " + std::to_string(i) + " of type " + typeText + ".");
            slot.added = true;
        }

        // A SLOT without a nested MODULE as its last element leaves slot.nested null, so a module
        // already fitted there stays in place.
        const QDomElement nestedElement = element.lastChildElement();
        if (nestedElement.isNull() || nestedElement.tagName() != QLatin1String("MODULE"))
            return true;
        // Read ahead of plan(), because the choice of module has to come before its element can be
        // checked against it.
        const std::string wanted
            = Util::elementText(nestedElement.firstChildElement().nextSiblingElement()).toStdString();
        CModule* candidate = slot.added ? nullptr : module.getSlotModuleAt(i);
        if (candidate && modelNameOf(candidate) != wanted)
            candidate = nullptr;
        // Freshness passes down: a default card kept inside a newly built module is itself new, so
        // it needs no undo but must read its ports again after fitting.
        bool candidateFresh = fresh;
        if (!candidate) {
            slot.replacement.reset(createModule(slot.type, wanted));
            if (!slot.replacement)
                return fail(m_error,
                    "No module model \"" + wanted + "\" of type " + typeText + " is registered for slot "
                        + std::to_string(i) + ".");
            candidate = slot.replacement.get();
            candidateFresh = true;
        }
        slot.nested = std::make_unique<CModulePlan>();
        return plan(*candidate, candidateFresh, nestedElement, depth + 1, *slot.nested);
    }

    QString* m_error;
    QDomDocument m_snapshots;
    std::vector<std::pair<CPort*, QDomElement>> m_undo;
};

// TYPE and MODEL come first and PORT elements last because plan() reads them in that order.
// Modules in slots write themselves recursively inside their SLOT, after its TYPE, where planSlot
// looks for the last element.
QDomElement CModule::write(QDomDocument& doc, bool withPorts) const
{
    QDomElement element = doc.createElement(QStringLiteral("MODULE"));
    element.appendChild(
        textChild(doc, QStringLiteral("TYPE"), QString::fromStdString(moduleTypeToString(m_type))));
    element.appendChild(textChild(doc, QStringLiteral("MODEL"), QString::fromStdString(modelNameOf(this))));
    for (std::size_t k = 0; k < m_slotTypes.size(); ++k) {
        QDomElement slot = doc.createElement(QStringLiteral("SLOT"));
        slot.appendChild(textChild(
            doc, QStringLiteral("TYPE"), QString::fromStdString(moduleTypeToString(m_slotTypes[k]))));
        // An empty slot is written with its TYPE alone, which keeps the later slots at their
        // index.
        if (m_slotModules[k])
            slot.appendChild(m_slotModules[k]->write(doc, withPorts));
        element.appendChild(slot);
    }
    if (withPorts) {
        for (const std::unique_ptr<CPort>& port : m_ports)
            element.appendChild(port->serialize(doc));
    }
    return element;
}

QDomElement CModule::serialize(QDomDocument& doc) const
{
    return write(doc, true);
}

QDomElement CModule::serializeTemplate(QDomDocument& doc) const
{
    return write(doc, false);
}

bool CModule::deserialize(const QDomNode& node, QString* error)
{
    const QDomElement element = node.toElement();
    // Measured before any recursive reading starts, so depth is bounded for everything inside the
    // element, ports included.
    if (Util::nestsDeeperThan(element, Util::kMaxXmlNesting))
        return fail(error, Util::nestingError(QStringLiteral("MODULE")).toStdString());
    CModuleReader reader(error);
    CModuleReader::CModulePlan plan;
    if (!reader.plan(*this, false, element, 0, plan))
        return false;
    // Existing ports are written to at this stage already, so a refusal has to put them back.
    if (!reader.readPorts(plan)) {
        reader.undoPorts();
        return false;
    }
    CModuleReader::commit(plan);
    return reader.rereadFreshPorts(plan);
}

// Works for any module in a device, not just the root; empty when the device model belongs to no
// generic family.
std::string CModule::getGenericModuleModel(const std::string& medium) const
{
    const CGenericFamily* family = genericFamilyOf(deviceModelOf(*this));
    return family ? genericModelFor(*family, medium) : std::string();
}

// Converts a flat list of PORT elements into modules in slots. The first loop checks each port and
// picks or builds its module, then the new slots and modules go into the tree, then the settings
// are written to port 0 of each module. Children are read by position: 0 power, 1 medium, 2
// bandwidth, 3 duplex, 4 negotiation, 8 MAC address, 9 subnet mask, 10 IP address, 11 slot number,
// with BIA last.
bool CModule::deserialize32(const QDomNode& node, QString* error)
{
    const QDomElement element = node.toElement();
    if (Util::nestsDeeperThan(element, Util::kMaxXmlNesting))
        return fail(error, Util::nestingError(QStringLiteral("MODULE")).toStdString());
    qCDebug(moduleReading).noquote() << "            Port::CModule::deserialize32 ... ";

    struct CImport
    {
        // Borrowed from the tree or from `fresh`; valid through the last loop because `fresh`
        // lives until the method returns.
        CModule* module;
        std::vector<QDomElement> children;
    };
    std::vector<CImport> imports;
    std::vector<MODULE_TYPE> addedSlots;
    std::map<int, std::unique_ptr<CModule>> fresh; // by slot
    const std::string deviceModel = deviceModelOf(*this);
    const CGenericFamily* family = isDeviceRoot(*this) ? genericFamilyOf(deviceModel) : nullptr;

    // Everything is checked before the tree changes, so that a bad port list leaves the device as it was.
    for (QDomElement port = element.firstChildElement();
         !port.isNull() && port.tagName() == QLatin1String("PORT"); port = port.nextSiblingElement()) {
        const std::vector<QDomElement> children = moduleChildElements(port);
        const QString medium = textAt(children, 1);
        qCDebug(moduleReading).noquote() << "ptype " + medium;
        qCDebug(moduleReading).noquote() << "            Port::CModule::deserialize32 1... ";
        // A port without a medium takes no slot and changes nothing.
        if (medium.isEmpty())
            continue;
        // Checked per port, so a list without usable ports succeeds on any module.
        if (!family)
            return fail(error,
                "The device model \"" + deviceModel
                    + "\" has no generic modules for the ports of an older file.");
        const std::string modelName = genericModelFor(*family, medium.toStdString());
        qCDebug(moduleReading).noquote() << "            Port::CModule::deserialize32 2... ";

        const std::optional<std::uint32_t> parsed = Util::readUnsigned(textAt(children, 11));
        if (!parsed)
            return fail(error,
                "The port of an older file gives the slot number \"" + textAt(children, 11).toStdString()
                    + "\", which is none.");
        const int slotCount = getSlotCount() + static_cast<int>(addedSlots.size());
        // A number equal to the count asks for the next new slot. With no slots yet, ports naming
        // 0, 1, 2 add one each, while a first port naming 2 is refused. Comparing unsigned first
        // keeps large values from turning negative in the cast below.
        if (*parsed > static_cast<std::uint32_t>(slotCount))
            return fail(error,
                "The port of an older file names slot " + std::to_string(*parsed) + " of a module with "
                    + std::to_string(slotCount) + " slots.");
        const int slot = static_cast<int>(*parsed);
        if (slot == slotCount)
            addedSlots.push_back(family->slotType);
        // A slot that is only planned cannot be asked for its type yet.
        const MODULE_TYPE slotType = slot < getSlotCount() ? getSlotType(slot) : family->slotType;
        if (slotType != family->slotType)
            return fail(error,
                "Slot " + std::to_string(slot) + " takes " + moduleTypeToString(slotType) + " modules, not "
                    + moduleTypeToString(family->slotType) + ".");

        // A module already in the slot is used whatever its model; the medium only decides what
        // goes into an empty slot.
        CModule* module = slot < getSlotCount() ? getSlotModuleAt(slot) : nullptr;
        if (!module) {
            // Two ports naming the same empty slot share one entry: the second finds the module
            // that the first built.
            std::unique_ptr<CModule>& built = fresh[slot];
            if (!built) {
                built.reset(createModule(family->slotType, modelName));
                if (!built)
                    return fail(error,
                        "No module model \"" + modelName + "\" is registered for the port of an older file.");
            }
            module = built.get();
        }
        // The last loop takes port 0 without a test.
        if (module->getPortCount() == 0)
            return fail(error,
                "The module in slot " + std::to_string(slot) + " has no port for the older file's port.");

        for (const QString& address : { textAt(children, 8), burnedInText(children) }) {
            if (!address.isEmpty() && !CMacAddress::isValid(address.toStdString()))
                return fail(error, "\"" + address.toStdString() + "\" is no MAC address.");
        }
        // Address and mask count only as a pair; with one missing, neither is checked nor applied.
        if (slotType == eCxHostModule && !textAt(children, 10).isEmpty() && !textAt(children, 9).isEmpty()) {
            if (!CIpAddress(textAt(children, 10).toStdString()).isValid()
                || !CIpAddress(textAt(children, 9).toStdString()).isValid())
                return fail(error, "The port of an older file holds an address that is none.");
        }
        imports.push_back(CImport { module, children });
    }

    // Added in the order they were numbered, and before the insertions, which need the slots to
    // exist.
    for (MODULE_TYPE type : addedSlots)
        addSlot(type);
    for (auto& [slot, module] : fresh) {
        if (insertModule(module.get(), slot))
            module.release();
    }

    for (const CImport& import : imports) {
        const std::vector<QDomElement>& children = import.children;
        CPort* port = import.module->getPortAt(0);
        // A missing or different text reads as power off.
        port->setPower(textAt(children, 0) == QLatin1String("true"));
        if (!textAt(children, 2).isEmpty()) {
            // As the PORT reader does: 0 would stall every frame, and 0 or a text that is no number leaves the
            // type's speed.
            const std::uint32_t kbps = Util::readUnsigned(textAt(children, 2)).value_or(0);
            // Text "100000" sets 100000, while "0" and "fast" both fall back to the default of the
            // port's type.
            port->setBandwidth(kbps ? kbps : portTypeInfo(port->getType()).defaultBandwidth);
        }
        if (!textAt(children, 3).isEmpty())
            port->setFullDuplex(textAt(children, 3) == QLatin1String("true"));
        if (!textAt(children, 4).isEmpty()) {
            const bool negotiate = textAt(children, 4) == QLatin1String("true");
            port->setAutoNegotiateBandwidth(negotiate);
            port->setAutoNegotiateDuplex(negotiate);
        }
        const QString bia = burnedInText(children);
        if (!bia.isEmpty())
            port->setBurnedInAddress(CMacAddress(bia.toStdString()));
        if (!textAt(children, 8).isEmpty())
            port->setMacAddress(CMacAddress(textAt(children, 8).toStdString()));
        // The old list supplies no description, so one kept by a reused module is cleared.
        port->setDescription(QString());
        qCDebug(moduleReading).noquote() << "            Port::CModule::deserialize32 3... ";
        if (import.module->getType() == eCxHostModule && !textAt(children, 10).isEmpty()
            && !textAt(children, 9).isEmpty()) {
            // A port that cannot hold an address is only reported, not treated as a failure,
            // because the tree has already changed by now; the port's other settings stay.
            if (auto* host = dynamic_cast<CHostAddressHolder*>(port)) {
                host->setIpAddressValue(CIpAddress(textAt(children, 10).toStdString()));
                host->setSubnetMaskValue(CIpAddress(textAt(children, 9).toStdString()));
            } else {
                writeDiagnosticLine(
                    "The port " + port->getName() + " keeps no IP address; the older file's is dropped.");
            }
        }
    }
    qCDebug(moduleReading).noquote() << "            END Port::CModule::deserialize32 ... ";
    return true;
}

} // namespace Port
