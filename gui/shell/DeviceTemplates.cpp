/*
 * Turns saved template files into palette entries and keeps the palette's lists up to date. A file
 * is parsed as plain or packed XML, matched to a known model, and made into a record that owns a
 * clone of that model with the saved modules fitted. readTemplateModules fills slotList and
 * bayList, which applyModules reads straight afterwards. The palette tracks a template in three
 * lists: files, records, and the entries of its last category; an entry only points at the model
 * its record owns. loadDeviceTemplates must come first, since it creates the store.
 */
#include "gui/shell/DeviceTemplates.h"

#include "engine/devices/catalogue/PhysicalView.h"

#include "documents/Container.h"
#include "documents/XmlScan.h"
#include "engine/devices/catalogue/DeviceDescriptor.h"
#include "engine/devices/catalogue/ModuleDescriptor.h"
#include "engine/devices/catalogue/ModuleType.h"
#include "engine/devices/catalogue/PortDescriptor.h"
#include "gui/shell/ComponentDrag.h"
#include "gui/shell/DevicePalette.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QLoggingCategory>
#include <QtCore/QSaveFile>
#include <QtXml/QDomDocument>
#include <QtXml/QDomElement>

#include <map>
#include <memory>
#include <stdexcept>

namespace {
// Off below warnings unless QT_LOGGING_RULES turns it on.
Q_LOGGING_CATEGORY(lcTemplates, "cx.gui.shell.templates", QtWarningMsg)

QString& folderOverride()
{
    static QString folder;
    return folder;
}

int moduleTypeCode(const QString& text)
{
    // Only a starting value: text that is no known module type gives -1, whatever this holds.
    Port::MODULE_TYPE type = Port::eLineCard;
    return Port::moduleTypeFromString(text.toStdString(), type) ? int(type) : -1;
}

// The bays (with the areas inside them), the port connectors and the fixed connectors of the model's picture,
// so that a copy is drawn as the model is.
void copyPictureRecords(const Port::CModuleDescriptor& base, Port::CModuleDescriptor& copy)
{
    // Maps each bay of the base to its clone. Children are linked in a second pass, because a
    // child may come later in the list than the bay that holds it: with A holding B, A's clone
    // gets B's clone and not the base's B.
    std::map<const Port::CPhysicalView*, Port::CPhysicalView*> made;
    for (int i = 0; i < base.getBayCount(); ++i) {
        const Port::CPhysicalView* bay = base.getBayAt(i);
        Port::CPhysicalView* own = copy.addBay(bay->cloneWithoutChildren());
        made[bay] = own;
    }
    // A child that is not itself in the base's bay list has no clone and is left out.
    for (const auto& [bay, own] : made)
        for (int child = 0; child < bay->getChildCount(); ++child)
            if (const auto found = made.find(bay->getChildAt(child)); found != made.end())
                own->addChild(found->second);
    for (int i = 0; i < base.getPortViewCount(); ++i)
        copy.addPortView(base.getPortViewAt(i)->clone());
    for (int i = 0; i < base.getFixedPortViewCount(); ++i)
        copy.addFixedPortView(base.getFixedPortViewAt(i)->clone());
}

// A copy of a module model with its own lists: slots with their defaults, ports, picture records and texts.
std::unique_ptr<Port::CModuleDescriptor> copyModel(const Port::CModuleDescriptor& base, bool copyDefaults)
{
    // With copyDefaults the fitted modules are copied too, but only one level down, since the
    // inner call passes false. A chassis holding board X with card Y gets its own X, while Y stays
    // shared with the base. That lets applyModules refit the slots of X without touching the
    // catalogue's X.
    auto copy = std::make_unique<Port::CModuleDescriptor>(base.getType(), base.getModelName());
    copy->setPicturePath(base.getPicturePath());
    copy->setDescription(base.getDescription());
    for (int slot = 0; slot < base.getSlotCount(); ++slot) {
        copy->addSlot(base.getSlotType(slot));
        Port::CModuleDescriptor* fitted = base.getDefaultModule(slot);
        if (!fitted)
            continue;
        if (copyDefaults) {
            std::unique_ptr<Port::CModuleDescriptor> own = copyModel(*fitted, false);
            // The copy is handed over only when the slot takes it; otherwise the unique_ptr still
            // owns it and frees it.
            if (copy->setDefaultModule(own.get(), slot))
                own.release();
        } else {
            copy->setDefaultModule(fitted, slot);
        }
    }
    for (int port = 0; port < base.getPortDescriptorCount(); ++port) {
        const Port::CPortDescriptor* descriptor = base.getPortDescriptorAt(port);
        // A null port is added as null, so later ports keep their index.
        copy->addPortDescriptor(descriptor ? new Port::CPortDescriptor(descriptor->getPortType(), descriptor->getClassName()) : nullptr);
    }
    copyPictureRecords(base, *copy);
    return copy;
}

// Fits the catalogue module into the slot when it exists there and takes it.
void fit(Port::CModuleDescriptor* into, int slot, int type, const QString& model)
{
    if (!into || slot < 0 || slot >= into->getSlotCount())
        return;
    // When the lookup finds nothing, the slot keeps the module it had.
    if (Port::CModuleDescriptor* found = Port::findModuleDescriptor(type, model.toStdString()))
        into->setDefaultModule(found, slot);
}

} // namespace

CCustomDeviceTemplate::~CCustomDeviceTemplate()
{
    // The destructor body runs before the members go, so the drag code drops the pointer while the
    // model still exists. This undoes registerTemplateModel in readDeviceTemplate.
    if (descriptor)
        ComponentDrag::forgetTemplateModel(descriptor.get());
}

CDeviceTemplates::~CDeviceTemplates() = default;

bool CDeviceTemplates::readDocument(const QString& path, QDomDocument& doc)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qCDebug(lcTemplates).noquote() << "Open failed";
        return false;
    }
    // Checked before readAll, so an oversized file is not loaded into memory.
    if (file.size() > Documents::kMaxUnpackedSize) {
        qCWarning(lcTemplates).noquote() << QStringLiteral("The device template %1 is larger than %2 bytes.").arg(path).arg(Documents::kMaxUnpackedSize);
        return false;
    }
    qCDebug(lcTemplates).noquote() << "Custom Device xml Opening file";
    const QByteArray bytes = file.readAll();
    // Plain XML first, then the packed form; both through the bounded parser.
    QString plainError;
    if (Documents::parseDocument(bytes, doc, &plainError))
        return true;
    qCDebug(lcTemplates).noquote() << "custom CX4 file";
    QString error;
    // On failure this leaves its reason in error, which the warning at the end prefers to the
    // plain parser's.
    const std::optional<QByteArray> text = Documents::unpack(bytes, Documents::EContainer::eDocument, &error);
    if (text && Documents::parseDocument(Documents::textBeforeZero(*text), doc, &error))
        return true;
    // Drops whatever a failed parse left, so the caller gets an empty document.
    doc.clear();
    qCWarning(lcTemplates).noquote() << QStringLiteral("The device template %1 cannot be read: %2")
                                .arg(path, error.isEmpty() ? plainError : error);
    return false;
}

std::unique_ptr<CCustomDeviceTemplate> CDeviceTemplates::readTemplate(const QDomDocument& doc)
{
    const QDomElement root = doc.documentElement();
    // Elements are found by position, not by tag name. A missing element gives a null one, and
    // stepping on from a null element gives null again, so the checks can wait until the end of a
    // chain.
    const QDomElement version = root.firstChildElement();
    if (root.tagName() != QLatin1String("CORVALUMENIX") || version.isNull() || version.text() != QLatin1String("4.1"))
        return nullptr;
    qCDebug(lcTemplates).noquote() << "Corvalumenix 4.11 file";
    const QDomElement network = version.nextSiblingElement();
    const QDomElement engine = network.firstChildElement().firstChildElement().firstChildElement();
    if (network.isNull() || engine.isNull())
        return nullptr;
    // The order in the file is fixed: type, name, image, description, modules.
    const QDomElement type = engine.firstChildElement();
    const QDomElement name = type.nextSiblingElement();
    const QDomElement image = name.nextSiblingElement();
    const QDomElement description = image.nextSiblingElement();
    const QDomElement modules = description.nextSiblingElement();
    qCDebug(lcTemplates).noquote() << type.text();
    const std::string model = type.attribute(QStringLiteral("model")).toStdString();
    Device::CDeviceDescriptor* base = Device::findDeviceDescriptor(CNetworkComponentBox::deviceTypeFromName(type.text()), model);
    if (!base || name.text().isEmpty())
        return nullptr;
    auto record = std::make_unique<CCustomDeviceTemplate>();
    record->name = name.text();
    record->typeName = type.text();
    record->imagePath = image.text();
    record->description = description.text();
    record->descriptor.reset(base->clone());
    // applyModules changes this chassis, so the record gets a copy and the catalogue model keeps
    // its own fittings.
    if (Port::CModuleDescriptor* chassis = base->getChassisModel()) {
        std::unique_ptr<Port::CModuleDescriptor> tree = copyModel(*chassis, true);
        record->descriptor->setChassisModel(tree.release());
    }
    // These members carry results from readTemplateModules to applyModules; leftovers of an
    // earlier template would be fitted into this one.
    slotList.clear();
    bayList.clear();
    // Without a modules element both lists stay empty, and applyModules then leaves the default
    // modules in place.
    if (!modules.isNull())
        readTemplateModules(modules, true);
    applyModules(*record, model);
    slotList.clear();
    bayList.clear();
    return record;
}

bool CDeviceTemplates::readTemplateModules(const QDomElement& module, bool topLevel)
{
    const QDomElement typeElement = module.firstChildElement();
    const QDomElement modelElement = typeElement.nextSiblingElement();
    const int type = moduleTypeCode(typeElement.text());
    // A network or modem module puts itself first in bayList, so its own slots start at index 1.
    if ((type == Port::eNetworkModule || type == Port::eCxModemModule) && !modelElement.text().isEmpty())
        bayList.push_back({ type, modelElement.text() });
    qCDebug(lcTemplates).noquote() << "mtype " + typeElement.text();
    auto& list = topLevel ? slotList : bayList;
    // Slots are read depth first, a fitted module's own slots right after it. Board X with W1 in
    // one slot and nothing in the next, followed by a bay holding N1 with one empty slot, gives
    // slotList X, W1, EMPTY and bayList N1, EMPTY.
    for (QDomElement slot = modelElement.nextSiblingElement(); slot.tagName() == QLatin1String("SLOT");
         slot = slot.nextSiblingElement()) {
        const int slotType = moduleTypeCode(slot.firstChildElement().text());
        const QDomElement fitted = slot.lastChildElement();
        // The slot's type is its first child, so a MODULE counts as fitted only when it is a later
        // child.
        if (fitted.tagName() == QLatin1String("MODULE") && fitted != slot.firstChildElement()) {
            if (slotType == Port::eNetworkModule || slotType == Port::eCxModemModule) {
                readTemplateModules(fitted, false);
                // False ends the reading at the outer levels too: nothing after the first fitted
                // bay is read.
                return false;
            }
            list.push_back({ slotType, fitted.firstChildElement().nextSiblingElement().text() });
            if (!readTemplateModules(fitted, topLevel))
                return false;
        } else {
            list.push_back({ slotType, QStringLiteral("EMPTY") });
        }
    }
    return true;
}

void CDeviceTemplates::applyModules(CCustomDeviceTemplate& record, const std::string& model)
{
    Port::CModuleDescriptor* tree = record.descriptor->getChassisModel();
    if (!tree)
        return;
    // For these models chassis slot 0 is taken to hold a board and slot 1 the bay module; other
    // models go to the loop at the end.
    static const char* const modems[] = { "5453QV", "5457QV", "6093", "4375", "DSL-Modem-CX", "Cable-Modem-CX" };
    bool modem = false;
    for (const char* name : modems)
        modem = modem || model == name;
    if (modem) {
        Port::CModuleDescriptor* board = tree->getSlotCount() > 0 ? tree->getDefaultModule(0) : nullptr;
        // The list opens with the board itself; its slots follow, as the bay's follow the bay's module.
        for (std::size_t l = 1; board && l < slotList.size(); ++l) {
            // Entry l goes to board slot l - 1: with X, W1, EMPTY, W1 lands in slot 0 and slot 1
            // keeps its default.
            if (slotList[l].second != QLatin1String("EMPTY"))
                fit(board, int(l) - 1, slotList[l].first, slotList[l].second);
        }
        if (!bayList.empty() && tree->getSlotCount() > 1) {
            Port::CModuleDescriptor* found = Port::findModuleDescriptor(bayList.front().first, bayList.front().second.toStdString());
            if (found) {
                // The bay's slots are refitted below, so it must be a copy and not the catalogue's
                // own module.
                std::unique_ptr<Port::CModuleDescriptor> bay = copyModel(*found, false);
                // release() empties the unique_ptr, so this plain pointer is kept for the fitting
                // that follows.
                Port::CModuleDescriptor* kept = bay.get();
                if (tree->setDefaultModule(bay.get(), 1)) {
                    bay.release();
                    for (std::size_t m = 1; m < bayList.size(); ++m) {
                        if (bayList[m].second != QLatin1String("EMPTY"))
                            fit(kept, int(m) - 1, bayList[m].first, bayList[m].second);
                    }
                }
            }
        }
        return;
    }
    // Here entry k goes to chassis slot k, up to the shorter of list and chassis. EMPTY takes the
    // default module out, whereas in the branch above it leaves the default in.
    for (std::size_t k = 0; k < slotList.size() && int(k) < tree->getSlotCount(); ++k) {
        if (slotList[k].second == QLatin1String("EMPTY"))
            tree->removeDefaultModule(int(k));
        else
            fit(tree, int(k), slotList[k].first, slotList[k].second);
    }
}

// ---- The palette's side ----

QString CNetworkComponentBox::templateFolder()
{
    if (!folderOverride().isEmpty())
        return folderOverride();
    return QCoreApplication::applicationDirPath() + QStringLiteral("/../templates");
}

void CNetworkComponentBox::setTemplateFolder(const QString& folder)
{
    folderOverride() = folder;
}

// Defined here because the header only forward-declares CDeviceTemplates, and unique_ptr needs the
// full type to delete it.
CNetworkComponentBox::~CNetworkComponentBox() = default;

int CNetworkComponentBox::deviceTypeFromName(const QString& name)
{
    static const std::pair<const char*, int> names[] = { { "Router", 0 }, { "Switch", 1 }, { "Cloud", 2 },
        { "Bridge", 3 }, { "Hub", 4 }, { "Repeater", 5 }, { "AccessPoint", 6 }, { "Pc", 7 }, { "Server", 8 },
        { "Printer", 9 }, { "WirelessRouter", 10 }, { "IPPhone", 11 }, { "IpPhone", 11 }, { "DslModem", 12 },
        { "CableModem", 13 } };
    for (const auto& [text, code] : names) {
        if (name == QLatin1String(text))
            return code;
    }
    // An unknown name gives the same 0 as "Router", so a caller cannot tell the two apart.
    return 0;
}

void CNetworkComponentBox::loadDeviceTemplates()
{
    // Must come before the loop, because readDeviceTemplate refuses every file while the store is
    // null.
    m_templates = std::make_unique<CDeviceTemplates>();
    const QDir folder(templateFolder());
    for (const QString& file : folder.entryList({ QStringLiteral("*.cxd") }, QDir::Files, QDir::Name)) {
        const QString path = folder.filePath(file);
        QString name;
        if (readDeviceTemplate(path, &name))
            m_templates->files.push_back({ name, path });
    }
    refreshCustomCategory();
}

bool CNetworkComponentBox::readDeviceTemplate(const QString& path, QString* name)
{
    QDomDocument doc;
    if (!m_templates || !CDeviceTemplates::readDocument(path, doc))
        return false;
    std::unique_ptr<CCustomDeviceTemplate> record = m_templates->readTemplate(doc);
    if (!record) {
        qCWarning(lcTemplates).noquote() << QStringLiteral("%1 is no device template of version 4.1 for a known model.").arg(path);
        return false;
    }
    // Set only on success; when false is returned the caller's string is untouched.
    if (name)
        *name = record->name;
    Device::CDeviceDescriptor* model = record->descriptor.get();
    ComponentDrag::registerTemplateModel(model);
    CEntry entry;
    entry.label = record->name;
    entry.code = QString::fromStdString(model->getModel());
    entry.descriptor = model;
    // An image path of "EMPTY" means no picture of its own, and the model's box icon serves
    // instead.
    entry.icon = record->imagePath == QLatin1String("EMPTY") ? QString::fromStdString(model->getDeviceBoxIcon()) : record->imagePath;
    // back() is taken as the custom category: it must exist and stay last, as
    // refreshCustomCategory also assumes.
    m_categories.back().entries.push_back(entry);
    // Moving the pointer leaves the model where it is, so entry.descriptor and the drag
    // registration stay valid.
    m_templates->records.push_back(std::move(record));
    return true;
}

void CNetworkComponentBox::addDeviceTemplate(const QString& path)
{
    QString name;
    if (!readDeviceTemplate(path, &name))
        return;
    m_templates->files.push_back({ name, path });
    refreshCustomCategory();
}

std::vector<std::pair<QString, QString>> CNetworkComponentBox::getTemplateList() const
{
    // Before loading there is no store and the list is empty; the lookups by name below need the
    // store to exist.
    return m_templates ? m_templates->files : std::vector<std::pair<QString, QString>>();
}

std::vector<std::pair<QString, QString>> CNetworkComponentBox::getTemplateInfo(const QString& name) const
{
    // Removed templates keep their records (placed devices use their models): the newest of a name answers.
    for (auto it = m_templates->records.rbegin(); it != m_templates->records.rend(); ++it) {
        const auto& record = *it;
        if (record->name == name)
            return { { record->typeName, record->imagePath } };
    }
    return {};
}

QString CNetworkComponentBox::getTemplateDescription(const QString& name) const
{
    // Removed templates keep their records (placed devices use their models): the newest of a name answers.
    for (auto it = m_templates->records.rbegin(); it != m_templates->records.rend(); ++it) {
        const auto& record = *it;
        if (record->name == name)
            return record->description;
    }
    return QString();
}

bool CNetworkComponentBox::renameDeviceTemplate(const QString& oldName, const QString& newName, const QString& imagePath)
{
    auto file = std::find_if(m_templates->files.begin(), m_templates->files.end(),
        [&](const auto& pair) { return pair.first == oldName; });
    if (file == m_templates->files.end())
        return false;
    QDomDocument doc;
    if (!CDeviceTemplates::readDocument(file->second, doc))
        return false;
    const QDomElement root = doc.documentElement();
    const QDomElement version = root.firstChildElement();
    if (root.tagName() != QLatin1String("CORVALUMENIX") || version.text() != QLatin1String("4.1"))
        return false;
    QDomElement engine = version.nextSiblingElement().firstChildElement().firstChildElement().firstChildElement();
    QDomElement name = engine.firstChildElement().nextSiblingElement();
    QDomElement image = name.nextSiblingElement();
    if (name.isNull() || image.isNull())
        return false;
    // A QDomElement is a handle to a shared node, so edits through it reach doc. The old children
    // all go first, so text split over several nodes cannot remain.
    auto setText = [&doc](QDomElement& element, const QString& text) {
        while (element.hasChildNodes())
            element.removeChild(element.firstChild());
        element.appendChild(doc.createTextNode(text));
    };
    setText(name, newName);
    // "EMPTY" as the new path keeps the present image, here and in the lists below.
    if (imagePath != QLatin1String("EMPTY"))
        setText(image, imagePath);
    // The new file replaces the old one whole, and only then do the lists take the new name.
    QSaveFile out(file->second);
    if (!out.open(QIODevice::WriteOnly)) {
        qCDebug(lcTemplates).noquote() << "Open failed";
        return false;
    }
    // Written packed even if the file was plain XML; readDocument takes both.
    out.write(Documents::pack(Documents::documentText(doc)));
    // commit() also fails after an earlier write error, and the old file then stays as it was.
    if (!out.commit())
        return false;
    file->first = newName;
    // The palette's button follows the new name, so that removing the template finds it.
    for (CEntry& entry : m_categories.back().entries) {
        if (entry.label == oldName) {
            entry.label = newName;
            if (imagePath != QLatin1String("EMPTY"))
                entry.icon = imagePath;
            break;
        }
    }
    refreshCustomCategory();
    // Searched from the newest back, the same order in which getTemplateInfo looks.
    for (auto it = m_templates->records.rbegin(); it != m_templates->records.rend(); ++it) {
        auto& record = *it;
        if (record->name == oldName) {
            record->name = newName;
            if (imagePath != QLatin1String("EMPTY"))
                record->imagePath = imagePath;
            break;
        }
    }
    return true;
}

void CNetworkComponentBox::updateCustomDeviceList(const QString& name)
{
    auto file = std::find_if(m_templates->files.begin(), m_templates->files.end(),
        [&](const auto& pair) { return pair.first == name; });
    if (file != m_templates->files.end())
        m_templates->files.erase(file);
    // Erasing the entry frees nothing: the model belongs to the record, which stays in the store.
    std::vector<CEntry>& entries = m_categories.back().entries;
    auto entry = std::find_if(entries.begin(), entries.end(), [&](const CEntry& e) { return e.label == name; });
    if (entry != entries.end())
        entries.erase(entry);
    refreshCustomCategory();
}

void CNetworkComponentBox::refreshCustomCategory()
{
    // The custom category is the last one; with no categories at all this is -1.
    const int custom = static_cast<int>(m_categories.size()) - 1;
    if (custom < 0)
        return;
    // The category button drags the first remaining template, or nothing once none is left.
    if (custom < static_cast<int>(m_categoryButtons.size())) {
        const std::vector<CEntry>& entries = m_categories[custom].entries;
        m_categoryButtons[custom]->setDescriptor(entries.empty() ? nullptr : entries.front().descriptor);
    }
    // Only a custom category on screen needs its row built again; any other shown category has not
    // changed.
    if (m_current == custom)
        showCategory(custom);
}
