/*
 * Keeps an activity document: its user, initial, answer and working networks, together with the
 * assessment, set-up and locking trees, the instruction pages, the variables, the password and the
 * timer. CActivityFile is a CNetworkFile whose parts are borrowed from whichever of the four
 * networks is shown, so they must be borrowed again before that network is destroyed. Loading has
 * two phases: readAll fills a CRead aside and may refuse the file, then takeOver moves the result
 * in. A network is copied by writing it to XML and reading that into a new document, which has to
 * be installed in the document host while it is read. The host's current file is therefore noted
 * and put back around reads, replacements and destruction. The locking tree stays in its saved XML
 * form, where two branches are rebuilt from a network's devices and scenarios.
 */
#include "documents/ActivityFile.h"

#include "activity/ActivityScript.h"
#include "activity/Score.h"
#include "activity/VariableManager.h"
#include "documents/Container.h"
#include "documents/DocumentHost.h"
#include "documents/FileWrite.h"
#include "documents/InstructionWindow.h"
#include "documents/LockingBranches.h"
#include "documents/Options.h"
#include "documents/Prompt.h"
#include "engine/catalogue/Names.h"
#include "engine/catalogue/TranslationDB.h"
#include "engine/core/Assessment.h"
#include "engine/core/Exception.h"
#include "engine/core/Scenario.h"
#include "engine/core/Scheduler.h"
#include "engine/core/UserTraffic.h"
#include "engine/devices/Network.h"
#include "engine/ports/Port.h"
#include "engine/ports/SavedElement.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QCryptographicHash>
#include <QtCore/QFileInfo>
#include <QtCore/QLoggingCategory>

#include <array>
#include <vector>
#include <limits>

namespace {

Q_LOGGING_CATEGORY(lcActivityFile, "cx.documents.activity", QtWarningMsg)

const QString kActivityRootName = QStringLiteral("CORVALUMENIX_ACTIVITY");
// serialize writes this version, and readAll compares with it: on a match it expects the variable
// manager after ACTIVITY and the pages as elements. openFile lets 4.0 through as well, which takes
// the other path in readAll.
const QString kActivityVersion = QStringLiteral("4.1");
const char kDefaultCompleteFeedback[] = "Congratulations on completing this activity!";
const char kDefaultIncompleteFeedback[] = "This activity is incomplete, please try again.";

// The maker lives inside the function, so it is constructed at the first call and does not depend
// on the order in which globals of different sources are initialised. The reference lets the
// setter below assign to it.
InstructionWindowMaker& instructionWindowMaker()
{
    static InstructionWindowMaker maker;
    return maker;
}

QString trActivity(const char* sourceText)
{
    return CTranslationDB::instance()->text(sourceText);
}

QString activityFolderOf(const QString& path)
{
    // Only the forward slash is searched for: "a/b/x.cxa" gives "a/b", and a bare "x.cxa" gives an
    // empty string.
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? QString() : path.left(slash);
}

// A tree that is never null: an empty root stands for a network that gives none.
std::unique_ptr<Activity::CTreeNode> orEmptyTree(Activity::CTreeNode* tree)
{
    // Ownership of the tree passed in goes to the returned pointer, so the caller must not delete
    // it or keep it elsewhere as its own.
    return std::unique_ptr<Activity::CTreeNode>(tree ? tree : new Activity::CTreeNode(Activity::eOtherClass, QString(), QString()));
}

// The variables of one network document, as the variable manager rewrites them.
class CDocumentTexts : public Activity::CVariableTarget
{
public:
    explicit CDocumentTexts(CNetworkFile& document)
        : m_document(document)
    {
    }
    QString getDescription() const override { return m_document.getDescription(); }
    void setDescription(const QString& description) override { m_document.setDescription(description); }
    CScenarioSet* getScenarioSet() const override { return m_document.getScenarioSet(); }
    CNetwork* getNetwork() const override { return m_document.getNetwork(); }
    CNetworkWorkspace* getWorkspace() const override { return m_document.getWorkspace(); }

private:
    // Held by reference: the document must outlive this adapter. applyVariables makes one on the
    // stack for a single call.
    CNetworkFile& m_document;
};

// Saved trees of older releases kept "Static Routes" beside "Routes" under a device; it now sits inside it.
void moveStaticRoutes(Activity::CTreeNode& tree)
{
    using Activity::CTreeNode;
    // The root's direct children are taken as the devices; deeper levels are not searched for
    // devices. A device without "Static Routes" is left as it is, so running this on a tree that
    // is already in the new shape changes nothing there.
    for (int i = 0; i < tree.getChildCount(); ++i) {
        CTreeNode* device = tree.getChild(i);
        CTreeNode* statics = device->findChild(QStringLiteral("Static Routes"));
        if (!statics)
            continue;
        CTreeNode* routes = device->findChild(QStringLiteral("Routes"));
        if (!routes) {
            routes = new CTreeNode(Activity::eRoutingClass, trActivity("Routes"), QStringLiteral("Routes"));
            device->addChild(routes);
        }
        // The check types are copied in a step of their own after the clone. Both steps read
        // `statics`, which is why it is removed from the device only at the end.
        CTreeNode* copy = statics->clone();
        copy->copyCheckTypes(statics);
        routes->addChild(copy);
        // A moved node that is checked marks its new parent as NoChange. If the copy is Off,
        // "Routes" keeps the check type it had.
        if (copy->getCheckType() != Activity::ECheckType::Off)
            routes->setCheckType(Activity::ECheckType::NoChange);
        device->removeChild(statics);
    }
}

std::optional<std::int32_t> readAttributeNumber(const QString& text)
{
    // Parsed as 64 bits first, so that a number too large for 32 bits is seen and refused instead
    // of being cut down. "3000000000" is above 2147483647 and gives no value, as does text that is
    // not a number.
    const std::optional<std::int64_t> value = Util::readInteger(text.trimmed());
    if (!value || *value < std::numeric_limits<std::int32_t>::min() || *value > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(*value);
}

// The locking tree as saved: NODE elements whose first child holds the identifier and second the text.
QString lockId(const QDomElement& node)
{
    // Relies on the identifier being the first child element, as makeLockNode writes it. A null
    // node gives an empty string.
    return node.firstChildElement().text();
}

bool lockOn(const QDomElement& node)
{
    // Anything but exactly "yes" counts as off, a missing attribute included.
    return node.attribute(QStringLiteral("on")) == QLatin1String("yes");
}

QDomElement lockChild(const QDomElement& parent, const QString& id)
{
    // Looks at direct children only. With duplicate identifiers the first one wins, and no match
    // gives a null element, which callers test with isNull.
    for (QDomElement child = parent.firstChildElement(QStringLiteral("NODE")); !child.isNull();
         child = child.nextSiblingElement(QStringLiteral("NODE"))) {
        if (lockId(child) == id)
            return child;
    }
    return QDomElement();
}

// The first node with the identifier from `start` on, depth first, as the wizard's tree finds a master.
QDomElement findLockNode(const QDomElement& start, const QString& id)
{
    // The node itself is tested before its children, and each child's subtree is finished before
    // the next sibling. A match deep under an early sibling is therefore found before one that
    // lies higher up under a later sibling.
    if (lockId(start) == id)
        return start;
    for (QDomElement child = start.firstChildElement(QStringLiteral("NODE")); !child.isNull();
         child = child.nextSiblingElement(QStringLiteral("NODE"))) {
        const QDomElement found = findLockNode(child, id);
        if (!found.isNull())
            return found;
    }
    return QDomElement();
}

QDomElement makeLockNode(QDomDocument& doc, const QString& id, const QString& text, bool on, bool translate)
{
    // The order of the children is part of the format: ID first, TEXT second, NODE children after
    // them. lockId reads the first element and keepTicks the one after it, so nothing may be put
    // in front. The node returned has no parent yet; the caller attaches it.
    QDomElement node = doc.createElement(QStringLiteral("NODE"));
    node.setAttribute(QStringLiteral("on"), on ? QStringLiteral("yes") : QStringLiteral("no"));
    QDomElement idElement = doc.createElement(QStringLiteral("ID"));
    idElement.appendChild(doc.createTextNode(id));
    if (translate)
        idElement.setAttribute(QStringLiteral("translate"), QStringLiteral("true"));
    node.appendChild(idElement);
    QDomElement textElement = doc.createElement(QStringLiteral("TEXT"));
    textElement.appendChild(doc.createTextNode(text));
    node.appendChild(textElement);
    return node;
}

QString lockText(const char* text)
{
    // The texts are looked up in the context "CLockingTree". Without an installed translation Qt
    // returns the source text itself.
    return QCoreApplication::translate("CLockingTree", text);
}

// A branch item built in the state of its fixed item.
QDomElement makeLinkedNode(QDomDocument& doc, const QDomElement& root, const Locking::CBranchItem& item)
{
    // The master is looked up by identifier in the whole tree below `root`. When it is not there,
    // the linked item starts off.
    const QDomElement master = findLockNode(root, QLatin1String(item.master));
    return makeLockNode(doc, QLatin1String(item.id), lockText(item.text), !master.isNull() && lockOn(master), false);
}

// The saved ticks and texts of `old` go into the freshly built `built`; its children are matched by identifier,
// and those that the old one lacks keep the ticks they were built with.
void keepTicks(QDomElement built, const QDomElement& old)
{
    // QDomElement is a handle to a shared node, so changes made through the by-value `built` reach
    // the real tree. `old` is only read.
    const QDomElement oldText = old.firstChildElement().nextSiblingElement();
    QDomElement text = built.firstChildElement().nextSiblingElement();
    if (!oldText.isNull() && !text.isNull()) {
        // The text element is emptied first, so the saved text replaces the built one instead of
        // being added to it.
        while (text.hasChildNodes())
            text.removeChild(text.firstChild());
        text.appendChild(built.ownerDocument().createTextNode(oldText.text()));
    }
    // Only an item without children takes the saved tick directly. The tick of an item with
    // children follows from theirs, and deriveOn works it out once the ticks are in place.
    if (built.firstChildElement(QStringLiteral("NODE")).isNull())
        built.setAttribute(QStringLiteral("on"), lockOn(old) ? QStringLiteral("yes") : QStringLiteral("no"));
    // Pairs children with equal identifiers one to one. If both sides have two ports named "A",
    // the first old "A" goes to the first built one and the second to the second; without this
    // list both would land on the first. An old child that finds no free partner is dropped.
    std::vector<QDomElement> taken;
    for (QDomElement oldChild = old.firstChildElement(QStringLiteral("NODE")); !oldChild.isNull();
         oldChild = oldChild.nextSiblingElement(QStringLiteral("NODE"))) {
        for (QDomElement child = built.firstChildElement(QStringLiteral("NODE")); !child.isNull();
             child = child.nextSiblingElement(QStringLiteral("NODE"))) {
            if (lockId(child) == lockId(oldChild) && std::find(taken.begin(), taken.end(), child) == taken.end()) {
                taken.push_back(child);
                keepTicks(child, oldChild);
                break;
            }
        }
    }
}

// An item with children is ticked when all of them are, as the wizard's check boxes show it.
void deriveFromChildren(QDomElement node)
{
    // A node without children is left alone, since its own tick is the source. For three children
    // that are on, on and off the parent becomes "no".
    QDomElement child = node.firstChildElement(QStringLiteral("NODE"));
    if (child.isNull())
        return;
    bool all = true;
    for (; !child.isNull(); child = child.nextSiblingElement(QStringLiteral("NODE")))
        all = all && lockOn(child);
    node.setAttribute(QStringLiteral("on"), all ? QStringLiteral("yes") : QStringLiteral("no"));
}

void deriveOn(QDomElement node)
{
    // Children are settled before their parent, because deriveFromChildren reads their attributes.
    // From the top down, a parent would be computed from stale ticks.
    for (QDomElement child = node.firstChildElement(QStringLiteral("NODE")); !child.isNull();
         child = child.nextSiblingElement(QStringLiteral("NODE")))
        deriveOn(child);
    deriveFromChildren(node);
}

// Replaces the branch `branchId` under `parentId` (after its "Global") by the one `build` makes, keeping
// the saved ticks of the objects that stay.
template <typename Build>
void refreshBranch(QDomDocument& doc, QDomElement root, const char* parentId, const char* branchId, Build build)
{
    // Without the parent item there is no place for the branch, so the tree stays as it was saved.
    QDomElement parent = lockChild(root, QLatin1String(parentId));
    if (parent.isNull())
        return;
    const QDomElement old = lockChild(parent, QLatin1String(branchId));
    // Out of the tree while the new branch is built, so that only fixed items serve as masters.
    if (!old.isNull())
        parent.removeChild(old);
    // A null `old` gives a null text element here, and the branch then shows the translated form
    // of its identifier. Otherwise the saved text wins.
    const QDomElement oldText = old.firstChildElement().nextSiblingElement();
    QDomElement fresh = makeLockNode(doc, QLatin1String(branchId),
        oldText.isNull() ? lockText(branchId) : oldText.text(), false, false);
    // `fresh` is still detached at this point, so findLockNode cannot come across the half-built
    // items when `build` looks for masters from the root.
    build(fresh);
    // An object is recognised by its identifier alone. One with a saved counterpart gets its ticks
    // back, a new one keeps those it was built with, and a saved one that no longer exists goes
    // away with the old branch.
    for (QDomElement object = fresh.firstChildElement(QStringLiteral("NODE")); !object.isNull();
         object = object.nextSiblingElement(QStringLiteral("NODE"))) {
        const QDomElement kept = old.isNull() ? QDomElement() : lockChild(old, lockId(object));
        if (!kept.isNull())
            keepTicks(object, kept);
    }
    const QDomElement global = lockChild(parent, QStringLiteral("Global"));
    if (global.isNull())
        parent.appendChild(fresh);
    else
        parent.insertAfter(fresh, global);
    // Runs after keepTicks, which wrote only the leaves. `fresh` still refers to the same node
    // after it was inserted, so the results land in the tree.
    deriveOn(fresh);
    // Empty, the branch says nothing of the objects: it keeps the tick it had.
    if (fresh.firstChildElement(QStringLiteral("NODE")).isNull())
        fresh.setAttribute(QStringLiteral("on"), !old.isNull() && lockOn(old) ? QStringLiteral("yes") : QStringLiteral("no"));
}

} // namespace

CInstructionWindow::~CInstructionWindow() = default;

void setInstructionWindowMaker(InstructionWindowMaker maker)
{
    // An activity asks for its window in its constructor, so a maker set later has no effect on
    // the activities that already exist.
    instructionWindowMaker() = std::move(maker);
}

std::unique_ptr<CInstructionWindow> makeInstructionWindow(CActivityFile& activity)
{
    // A headless window stands in when no maker is set and when the maker returns null. The result
    // is therefore never null, and CActivityFile uses it without testing it.
    std::unique_ptr<CInstructionWindow> window;
    if (instructionWindowMaker())
        window = instructionWindowMaker()(activity);
    return window ? std::move(window) : std::make_unique<CHeadlessInstructionWindow>();
}

CSavedLockingTree::CSavedLockingTree()
{
    // A bare root element gives serialize something to import before any file has been read. With
    // no NODE under it, refreshFromNetwork returns at once.
    m_kept.appendChild(m_kept.createElement(QStringLiteral("LOCKINGTREE")));
}

QDomElement CSavedLockingTree::serialize(QDomDocument& doc) const
{
    // A DOM node belongs to its document, so a deep copy is imported into `doc` and m_kept stays
    // untouched. The attribute in the copy may still be the loaded one; the next line overwrites
    // it with the current state.
    QDomElement element = doc.importNode(m_kept.documentElement(), true).toElement();
    element.setAttribute(QStringLiteral("enabled"), m_enabled ? QStringLiteral("yes") : QStringLiteral("no"));
    return element;
}

bool CSavedLockingTree::deserialize(const QDomElement& element, QString* error)
{
    // The tag is checked before anything is assigned, so a wrong element leaves the tree held so
    // far and its enabled flag as they were.
    if (element.tagName() != QLatin1String("LOCKINGTREE")) {
        Util::setReadError(error, QStringLiteral("The locking tree's place holds %1.").arg(element.tagName()));
        return false;
    }
    QDomDocument kept;
    kept.appendChild(kept.importNode(element, true));
    m_kept = kept;
    m_enabled = element.attribute(QStringLiteral("enabled")) == QLatin1String("yes");
    return true;
}

void CSavedLockingTree::refreshFromNetwork(const CNetworkFile* network)
{
    // With a null network both branches are still rebuilt, but empty: `engine` and `set` are null
    // and end the loops below before their first round.
    QDomElement root = m_kept.documentElement().firstChildElement(QStringLiteral("NODE"));
    if (root.isNull())
        return;
    CNetwork* engine = network ? network->getNetwork() : nullptr;
    // The initial network is not installed: its own engine lock.
    Simulation::CEngineLock lock(network ? network->getScheduler() : nullptr, Simulation::CEngineLock::Lock);
    refreshBranch(m_kept, root, "Topology", "Existing Devices", [&](QDomElement& devices) {
        for (unsigned int d = 0; engine && d < engine->getNumberOfDevices(); ++d) {
            const Device::CDevice* device = engine->getDeviceByIndex(d);
            if (!device)
                continue;
            // The device's name serves as identifier and as text. Saved ticks are matched by it,
            // so a renamed device counts as a new one and starts from the states of its masters.
            QDomElement item = makeLockNode(m_kept, device->getName(), device->getName(), false, true);
            // Items that do not apply to this device type are left out. Each of the others starts
            // in the state of its fixed master, which a saved tick may then replace in
            // refreshBranch.
            for (const Locking::CBranchItem& child : Locking::kDeviceItems) {
                if (Locking::deviceHasItem(device->getDeviceType(), child))
                    item.appendChild(makeLinkedNode(m_kept, root, child));
            }
            QDomElement ports = makeLockNode(m_kept, QStringLiteral("Ports"), lockText("Ports"), false, false);
            for (int p = 0; p < device->getPortCount(); ++p) {
                const QString name = QString::fromStdString(device->getPortAt(p)->getName());
                // Ports are identified by name within their device, and each one gets the whole
                // list of port items. "Ports" itself is built as off; deriveOn sets it later from
                // the ports below it.
                QDomElement port = makeLockNode(m_kept, name, name, false, false);
                for (const Locking::CBranchItem& child : Locking::kPortItems)
                    port.appendChild(makeLinkedNode(m_kept, root, child));
                ports.appendChild(port);
            }
            item.appendChild(ports);
            devices.appendChild(item);
        }
    });
    CScenarioSet* set = network ? network->getScenarioSet() : nullptr;
    refreshBranch(m_kept, root, "Simulation", "Existing Scenarios", [&](QDomElement& scenarios) {
        for (int s = 0; set && s < set->getScenarioCount(); ++s) {
            const CScenario* scenario = set->getScenarioAt(s);
            if (!scenario)
                continue;
            QDomElement item = makeLockNode(m_kept, scenario->getName(), scenario->getName(), false, true);
            for (const Locking::CBranchItem& child : Locking::kScenarioItems)
                item.appendChild(makeLinkedNode(m_kept, root, child));
            // This item starts linked to its own master, but when it has children deriveOn
            // overwrites its tick with what follows from them.
            QDomElement info = makeLinkedNode(m_kept, root, Locking::kPduInfoItem);
            for (const Locking::CBranchItem& child : Locking::kPduInfoItems)
                info.appendChild(makeLinkedNode(m_kept, root, child));
            item.appendChild(info);
            scenarios.appendChild(item);
        }
    });
    // The branches' parents show them; nothing else of the fixed tree is touched.
    for (const char* id : { "Topology", "Simulation" }) {
        // These two are settled before the root below, which reads their ticks.
        QDomElement branch = lockChild(root, QLatin1String(id));
        if (!branch.isNull())
            deriveFromChildren(branch);
    }
    deriveFromChildren(root);
}

// Everything a file holds, read aside before the activity takes it over.
struct CActivityFile::CRead
{
    QString version;
    // readAll fills the three networks and takeOver moves them out. If a later step refuses the
    // file, they are destroyed together with the CRead and the activity keeps its own.
    std::unique_ptr<CNetworkFile> user;
    std::unique_ptr<CNetworkFile> initial;
    std::unique_ptr<CNetworkFile> answer;
    std::unique_ptr<Activity::CTreeNode> assessment;
    std::unique_ptr<Activity::CTreeNode> initialSetup; // null: the file has none, the tree stays
    std::unique_ptr<CSavedLockingTree> lockingTree;
    QStringList pages;
    // Tells a 4.1 file without pages, which replaces the page list by an empty one, from a 4.0
    // file without text, which leaves the pages alone.
    bool pagesRead = false;
    std::optional<QString> password;
    // In the optional fields no value means that the file lacks the attribute, and takeOver then
    // leaves the activity's own value in place.
    std::optional<std::int32_t> timerType;
    std::optional<std::int32_t> countdown;
    // Not optional: a file without the attribute sets the time used back to 0.
    std::int32_t timeUsed = 0;
    bool enabled = false;
    std::unique_ptr<Activity::CVariableManager> variables; // null before 4.1
    // Decides for both feedback texts: completeFeedback is taken over only when this one has a
    // value.
    std::optional<QString> incompleteFeedback;
    QString completeFeedback;
};

CActivityFile::CActivityFile()
    : CNetworkFile(true)
{
    m_description.clear();
    // The networks come first because the trees below are built from the answer and the initial
    // network. The variables must exist before switchToNetwork, which compares them with the
    // current ones and may install them.
    m_initial = std::make_unique<CNetworkFile>();
    m_answer = std::make_unique<CNetworkFile>();
    m_user = std::make_unique<CNetworkFile>();
    m_working = std::make_unique<CNetworkFile>();
    for (CNetworkFile* network : { m_initial.get(), m_answer.get(), m_user.get(), m_working.get() })
        network->getScheduler()->pause();
    m_lockingTree = std::make_unique<CSavedLockingTree>();
    m_assessmentTree = orEmptyTree(m_answer->buildAssessmentTree());
    m_initialSetupTree = orEmptyTree(m_initial->buildSetupTree());
    // The maker receives the activity before its variables are made. It may keep the reference,
    // but it must not ask for a page yet, as getInstructionPage needs them.
    m_instructions = makeInstructionWindow(*this);
    m_pages.append(QString());
    m_variables = std::make_unique<Activity::CVariableManager>();
    m_completeFeedback = QString::fromLatin1(kDefaultCompleteFeedback);
    m_incompleteFeedback = QString::fromLatin1(kDefaultIncompleteFeedback);
    // Constructing an activity installs it in the document host in place of the file that was
    // there. A caller that wants the former file back has to note it beforehand.
    switchToNetwork(m_user.get(), true);
    m_script = Activity::makeActivityScript(this);
}

CActivityFile::~CActivityFile()
{
    CDocumentHost* host = documentHost();
    m_instructions->stopTimer();
    pauseSchedulers();
    // Noted before anything is torn down, because the networks' destructors can change what the
    // host has installed. `ours` also covers the four inner networks, any of which may be
    // installed in its own right.
    CNetworkFile* installed = host->getNetworkFile();
    const bool ours = installed == this || installed == m_user.get() || installed == m_initial.get()
        || installed == m_answer.get() || installed == m_working.get();
    if (ours)
        host->setNetworkFile(nullptr);
    // The current document and variables are global pointers. They are cleared only if they point
    // into this activity, so that another activity's are not disturbed.
    if (Simulation::currentDocument() == this)
        Simulation::setCurrentDocument(nullptr);
    if (Activity::currentActivityVariables() == m_variables.get())
        Activity::setCurrentActivityVariables(nullptr);
    // Each network uninstalls whatever of it is current as it goes.
    m_user.reset();
    m_initial.reset();
    m_working.reset();
    m_answer.reset();
    m_instructions.reset();
    // The base part only borrowed these: the base destructor must find nothing of its own to delete.
    m_network = nullptr;
    m_scenarios = nullptr;
    m_filters = nullptr;
    m_options = nullptr;
    m_scheduler = nullptr;
    m_workspace = nullptr;
    m_shown = nullptr;
    // A document installed after this one (the main window's previous one) stays installed.
    if (!ours && installed && host->getNetworkFile() != installed) {
        host->setNetworkFile(installed);
        host->connectWorkspaceSignals(installed->getWorkspace(), true);
    }
}

bool CActivityFile::isInstalled() const
{
    // Compares with the activity itself, not with its inner networks. The answer is false while
    // readNetwork has its target installed, even if the activity was current before.
    return documentHost()->getNetworkFile() == this;
}

void CActivityFile::updateVariablesInstalled()
{
    // When the activity is not installed, the current variables are cleared only if they are its
    // own. Another activity's variables stay.
    if (isInstalled())
        Activity::setCurrentActivityVariables(m_variables.get());
    else if (Activity::currentActivityVariables() == m_variables.get())
        Activity::setCurrentActivityVariables(nullptr);
}

void CActivityFile::pauseSchedulers()
{
    // Stops the four networks whether shown or not. Nothing is resumed here: switchToNetwork
    // leaves that to the host's resumeScheduler once the activity is installed.
    for (CNetworkFile* network : { m_initial.get(), m_answer.get(), m_user.get(), m_working.get() }) {
        if (network && network->getScheduler())
            network->getScheduler()->pause();
    }
}

void CActivityFile::takeOverParts(CNetworkFile* network)
{
    // These are plain pointers into `network`, which stays the owner. When the shown network is
    // replaced this must run before the old one is destroyed, or the base part points at freed
    // objects. replaceNetwork and takeOver keep to that order.
    m_shown = network;
    m_network = network->getNetwork();
    m_scenarios = network->getScenarioSet();
    m_filters = network->getFilters();
    m_options = network->getOptions();
    m_scheduler = network->getScheduler();
    m_workspace = network->getWorkspace();
    m_description = network->getDescription();
}

void CActivityFile::switchToNetwork(CNetworkFile* network, bool install)
{
    // A network that is not one of the activity's four, null included, is ignored without an
    // error.
    if (network != m_user.get() && network != m_initial.get() && network != m_answer.get() && network != m_working.get())
        return;
    CDocumentHost* host = documentHost();
    host->resetWindows(false);
    pauseSchedulers();
    takeOverParts(network);
    // Without `install` only the borrowed parts change and the host keeps its current file.
    // replaceNetwork uses this when the activity is not the installed document.
    if (!install)
        return;
    // Comes before updateVariablesInstalled, which asks the host whether this activity is
    // installed. In the opposite order a newly installed activity's variables would not become
    // current.
    host->setNetworkFile(this);
    host->connectWorkspaceSignals(m_workspace, true);
    updateVariablesInstalled();
    host->resumeScheduler(this);
    host->updateDescriptionDock();
}

QString CActivityFile::getDescription() const
{
    return m_shown ? m_shown->getDescription() : QString();
}

void CActivityFile::setDescription(const QString& description)
{
    if (!m_shown)
        return;
    // The shown network holds the real text, which getDescription reads. m_description is a copy
    // in the base part and is kept in step here and in takeOverParts.
    m_shown->setDescription(description);
    m_description = description;
}

bool CActivityFile::readNetwork(CNetworkFile& target, const QDomElement& root, QString* error)
{
    CDocumentHost* host = documentHost();
    CNetworkFile* previous = host->getNetworkFile();
    // The reader works on the installed network (cables are taken off the current network's lists).
    host->setNetworkFile(&target);
    host->connectWorkspaceSignals(target.getWorkspace(), false);
    target.getScheduler()->pause();
    bool read = false;
    // An engine exception is turned into an error text here, so that control still reaches the
    // lines below that put the previous document back.
    try {
        read = target.deserialize(root);
    } catch (const Util::CEngineException& exception) {
        Util::setReadError(error, QString::fromStdString(exception.what()));
    }
    if (!read)
        Util::setReadError(error, target.getLastError());
    // Runs after success and failure alike. The previous document's scheduler is left paused, so a
    // caller that wants it to run has to resume it.
    host->setNetworkFile(previous);
    if (previous)
        host->connectWorkspaceSignals(previous->getWorkspace(), true);
    if (previous && previous->getScheduler())
        previous->getScheduler()->pause();
    return read;
}

bool CActivityFile::replaceNetwork(std::unique_ptr<CNetworkFile>& member, CNetworkFile* source)
{
    // Nothing to copy counts as success: a null source leaves the member as it is, and a network
    // cannot be replaced by itself.
    if (!source || source == member.get())
        return true;
    // Both answers are taken now, since the replacement below changes what they are derived from.
    const bool wasShown = m_shown == member.get();
    const bool wasInstalled = isInstalled();
    pauseSchedulers();
    std::unique_ptr<QDomDocument> copy;
    try {
        copy = source->serialize();
    } catch (const Util::CEngineException& exception) {
        m_lastError.clear();
        return fail(QStringLiteral("The network could not be copied: %1").arg(QString::fromStdString(exception.what())));
    }
    // Read into a new document first: the old one stays until the copy is whole.
    auto fresh = std::make_unique<CNetworkFile>();
    fresh->getScheduler()->pause();
    QString why;
    if (!readNetwork(*fresh, copy->documentElement(), &why)) {
        m_lastError.clear();
        return fail(QStringLiteral("The network could not be copied: %1").arg(why));
    }
    // The old network is kept alive while the borrowed pointers may still lead into it. It is
    // destroyed only after the shown network has been switched.
    std::unique_ptr<CNetworkFile> old = std::move(member);
    member = std::move(fresh);
    // The set-up and assessment trees mirror their network, so a new network needs a new tree.
    // Nothing of the former tree's settings is carried over; for the assessment tree
    // mergeAssessmentTree can apply them again.
    if (member.get() == m_initial.get())
        m_initialSetupTree = orEmptyTree(m_initial->buildSetupTree());
    if (member.get() == m_answer.get())
        m_assessmentTree = orEmptyTree(m_answer->buildAssessmentTree());
    if (wasShown) {
        switchToNetwork(member.get(), wasInstalled);
    } else if (wasInstalled) {
        documentHost()->setNetworkFile(this);
        documentHost()->connectWorkspaceSignals(m_workspace, true);
    }
    pauseSchedulers();
    old.reset();
    // The old network may take the current document out of the host as it goes, so the activity is
    // installed again if it was before.
    if (wasInstalled && documentHost()->getNetworkFile() != this)
        documentHost()->setNetworkFile(this);
    return true;
}

bool CActivityFile::setInitialNetwork(CNetworkFile* source)
{
    return replaceNetwork(m_initial, source);
}

bool CActivityFile::setWorkingNetwork(CNetworkFile* source)
{
    return replaceNetwork(m_working, source);
}

bool CActivityFile::setAnswerNetwork(CNetworkFile* source)
{
    return replaceNetwork(m_answer, source);
}

bool CActivityFile::setUserNetwork(CNetworkFile* source)
{
    // Unlike the other three setters, this one holds m_mutex for the whole replacement. The mutex
    // is recursive, so a thread that already holds it can call in.
    std::lock_guard<std::recursive_mutex> guard(m_mutex);
    return replaceNetwork(m_user, source);
}

void CActivityFile::setAssessmentTree(Activity::CTreeNode* root)
{
    // Takes ownership of `root`. The comparison is needed because resetting a unique_ptr to the
    // pointer it already holds would delete the tree and keep its dead address.
    if (root && root != m_assessmentTree.get())
        m_assessmentTree.reset(root);
}

void CActivityFile::setInitialSetupTree(Activity::CTreeNode* root)
{
    if (root && root != m_initialSetupTree.get())
        m_initialSetupTree.reset(root);
}

void CActivityFile::mergeAssessmentTree(const Activity::CTreeNode* loaded)
{
    if (!loaded)
        return;
    // `loaded` is read only and stays the caller's. The tree keeps its own nodes and takes
    // settings first, then check types, in the order readAll uses as well.
    m_assessmentTree->mergeSettings(loaded);
    m_assessmentTree->copyCheckTypes(loaded);
}

void CActivityFile::applyVariables()
{
    // Works on whatever document the host has installed. For an installed activity that comes to
    // the shown network, since its parts are borrowed from there.
    CNetworkFile* installed = documentHost()->getNetworkFile();
    if (!installed)
        return;
    {
        // The lock covers only the rewriting: the inner scope ends before the canvas is redrawn.
        Simulation::CEngineLock lock(installed->getScheduler(), Simulation::CEngineLock::Lock);
        CDocumentTexts texts(*installed);
        m_variables->applyToNetwork(&texts);
    }
    documentHost()->redrawCanvasView();
}

void CActivityFile::startActivity()
{
    m_lockingTree->setEnabled(true);
    // The count-down is in milliseconds and is raised to at least ten seconds: 5000 becomes 10000,
    // while 30000 stays. The file may hold any value from 0 up.
    if (m_countdown < 10000)
        m_countdown = 10000;
    showInstructions();
    // The clock goes on from the time used that the file held, so a saved activity does not regain
    // its time when opened again.
    m_instructions->continueTime(m_timeUsed);
    applyVariables();
    // Started as its file left it: nothing yet to save.
    setUnmodified();
}

bool CActivityFile::resetActivity()
{
    m_lockingTree->setEnabled(true);
    // New values are drawn before applyVariables uses them at the end, so each reset can give a
    // different exercise.
    m_variables->drawValues();
    std::unique_ptr<Activity::CTreeNode> settings(m_initialSetupTree->cloneCheckedTree());
    // The set-up is applied to a copy of the initial network, so the initial network itself stays
    // as authored and the next reset starts from the same state.
    if (!setWorkingNetwork(m_initial.get()))
        return false;
    {
        Simulation::CEngineLock lock(m_working->getScheduler(), Simulation::CEngineLock::Lock);
        m_working->getNetwork()->populate(settings.get());
    }
    settings.reset();
    // The populated working network is copied once more to become the user's. A failure returns
    // here, before the time and the page are reset.
    if (!setUserNetwork(m_working.get()))
        return false;
    // replaceNetwork switches only if the old user network was the shown one. After a reset the
    // user network is shown in any case.
    switchToNetwork(m_user.get(), true);
    // Clearing the time-up flag also lets saveFile write the activity again.
    m_timeUsed = 0;
    m_timeUp = false;
    m_instructions->restarted();
    m_currentPage = 0;
    showInstructions();
    m_instructions->stopTimer();
    m_instructions->updateTime();
    applyVariables();
    return true;
}

QString CActivityFile::getInstructionPage(std::int32_t index)
{
    if (m_pages.isEmpty())
        m_pages.append(QString());
    if (m_currentPage >= static_cast<std::uint32_t>(m_pages.size()))
        m_currentPage = static_cast<std::uint32_t>(m_pages.size() - 1);
    // An index outside the list means the current page: with three pages, both -1 and 7 give the
    // page at m_currentPage. Pages count from 0.
    const qsizetype at = index < 0 || index >= m_pages.size() ? qsizetype(m_currentPage) : qsizetype(index);
    QString text = m_variables->substituteVariables(m_pages[at]);
    // Showing a page has side effects, as the commands in its text are run. When runCommands
    // reports true, the text is built anew from the current page, with the variables substituted
    // again.
    const QStringList commands = Activity::CActivityScript::extractCommands(text);
    if (m_script && m_script->runCommands(commands)) {
        // A command may have turned the page.
        if (m_currentPage >= static_cast<std::uint32_t>(m_pages.size()))
            m_currentPage = static_cast<std::uint32_t>(m_pages.size() - 1);
        text = m_variables->substituteVariables(m_pages[m_currentPage]);
    }
    // The commands are meant for the script and not for the reader, so they are taken out whether
    // or not they were run.
    for (const QString& command : commands)
        text.remove(command);
    return text;
}

QString CActivityFile::getCurrentPageText() const
{
    // The raw page, with variables not substituted and commands neither run nor removed. This is
    // the form serialize stores.
    return m_currentPage < static_cast<std::uint32_t>(m_pages.size()) ? m_pages[m_currentPage] : QString();
}

void CActivityFile::setCurrentPageText(const QString& text)
{
    if (m_currentPage < static_cast<std::uint32_t>(m_pages.size()))
        m_pages[m_currentPage] = text;
}

void CActivityFile::showInstructions()
{
    m_instructions->showWindow();
    // -1 is outside the list and so selects the current page. Its commands run again each time the
    // instructions are shown.
    m_instructions->showPage(getInstructionPage(-1));
    m_instructions->activateWindow();
}

bool CActivityFile::setCurrentPage(std::uint32_t index)
{
    // An index beyond the last page is refused, not clamped. The window is not refreshed here; the
    // caller has to show the page.
    if (index >= static_cast<std::uint32_t>(m_pages.size()))
        return false;
    m_currentPage = index;
    return true;
}

QString CActivityFile::nextPage()
{
    // On the last page the index stays and the same page is built again: with three pages and
    // index 2, 3 is not below 3.
    if (m_currentPage + 1 < static_cast<std::uint32_t>(m_pages.size()))
        ++m_currentPage;
    return getInstructionPage(static_cast<std::int32_t>(m_currentPage));
}

QString CActivityFile::previousPage()
{
    if (m_currentPage > 0)
        --m_currentPage;
    return getInstructionPage(static_cast<std::int32_t>(m_currentPage));
}

QString CActivityFile::insertPage()
{
    // The new page goes directly after the current one and becomes current: from page 0 of three
    // it lands at index 1. The minimum keeps the position within the list.
    const qsizetype at = std::min<qsizetype>(qsizetype(m_currentPage) + 1, m_pages.size());
    m_pages.insert(at, QString());
    m_currentPage = static_cast<std::uint32_t>(at);
    return getInstructionPage(static_cast<std::int32_t>(m_currentPage));
}

QString CActivityFile::removeCurrentPage()
{
    // The first page cannot be removed, so at least one page remains. A refusal returns an empty
    // string; otherwise the page before the removed one becomes current.
    if (m_currentPage == 0 || m_currentPage >= static_cast<std::uint32_t>(m_pages.size()))
        return QString();
    m_pages.removeAt(m_currentPage);
    --m_currentPage;
    return getInstructionPage(static_cast<std::int32_t>(m_currentPage));
}

CActivityFile::CComparisonLock::CComparisonLock(const CActivityFile& activity)
{
    Simulation::CScheduler* user = activity.m_user->getScheduler();
    Simulation::CScheduler* answer = activity.m_answer->getScheduler();
    // Scoring needs both engines to stand still. The answer engine is locked first only when its
    // scheduler is the installed one, otherwise the user engine is, so an installed engine among
    // the two is always the first lock taken.
    const bool answerFirst = answer == Simulation::CScheduler::installedScheduler();
    m_first = std::make_unique<Simulation::CEngineLock>(answerFirst ? answer : user, Simulation::CEngineLock::Lock);
    m_second = std::make_unique<Simulation::CEngineLock>(answerFirst ? user : answer, Simulation::CEngineLock::Lock);
}

CActivityFile::CComparisonLock::~CComparisonLock()
{
    // Explicit resets release the locks in the reverse of the order they were taken, whatever
    // order the members are declared in.
    m_second.reset();
    m_first.reset();
}

double CActivityFile::getPointsPossible() const
{
    return Activity::pointsPossible(m_assessmentTree.get());
}

double CActivityFile::getPointsEarned()
{
    if (!m_assessmentTree)
        return 0;
    CNetworkFile* installed = documentHost()->getNetworkFile();
    const CNetworkWorkspace* workspace = installed ? installed->getWorkspace() : m_workspace;
    // While a connection is being made in the workspace no score is worked out, and -1 says so.
    // That is distinct from 0, a real score or a missing tree. The test comes before the engine
    // locks are taken.
    if (workspace && workspace->isConnecting())
        return -1;
    const CComparisonLock locked(*this);
    return Activity::pointsEarned(m_assessmentTree.get(), *m_user->getNetwork(), *m_answer->getNetwork(), *m_variables);
}

double CActivityFile::getScorePercent()
{
    const double earned = getPointsEarned();
    return Activity::scorePercent(earned, getPointsPossible());
}

double CActivityFile::countConnectivityTests() const
{
    CScenarioSet* scenarios = m_answer->getScenarioSet();
    // Only the answer network's first scenario counts. With no scenario the loop does not run and
    // the result is 0; five traffic entries of which two are eNotTested give 3.
    CScenario* first = scenarios && scenarios->getScenarioCount() > 0 ? scenarios->getScenarioAt(0) : nullptr;
    int count = 0;
    for (int i = 0; first && i < first->getUserTrafficCount(); ++i) {
        if (first->getUserTrafficAt(i)->getTestCondition() != Traffic::eNotTested)
            ++count;
    }
    return count;
}

void CActivityFile::setPassword(const QString& password)
{
    // The stored form is kept instead of the typed text, and it is what serialize writes as PASS.
    // checkPassword therefore compares through COptions and not directly.
    m_password = COptions::storedPasswordForm(password);
}

bool CActivityFile::checkPassword(const QString& typed) const
{
    return COptions::matchesStoredPassword(typed, m_password);
}

std::unique_ptr<QDomDocument> CActivityFile::serialize()
{
    CWaitCursor wait;
    auto doc = std::make_unique<QDomDocument>();
    QDomElement root = doc->createElement(kActivityRootName);
    doc->appendChild(root);
    // readAll finds most parts by position and not by name, so the order in which elements are
    // appended to the root is part of the format. A new element in between would shift everything
    // after it.
    Util::appendTextChild(*doc, root, QStringLiteral("VERSION"), kActivityVersion);
    // The working network is not written: resetActivity makes it anew from the initial one.
    for (CNetworkFile* network : { m_user.get(), m_initial.get(), m_answer.get() }) {
        const std::unique_ptr<QDomDocument> part = network->serialize();
        root.appendChild(doc->importNode(part->documentElement(), true));
    }
    QDomElement comparisons = doc->createElement(QStringLiteral("COMPARISONS"));
    comparisons.appendChild(m_assessmentTree->serialize(*doc));
    root.appendChild(comparisons);
    QDomElement setup = doc->createElement(QStringLiteral("INITIALSETUP"));
    setup.appendChild(m_initialSetupTree->serialize(*doc));
    root.appendChild(setup);
    root.appendChild(m_lockingTree->serialize(*doc));
    // As network files write it: the options password stays in the options file.
    root.appendChild(COptions::instance().serialize(*doc, false));
    QDomElement activity = doc->createElement(QStringLiteral("ACTIVITY"));
    activity.setAttribute(QStringLiteral("ENABLED"), m_enabled ? QStringLiteral("yes") : QStringLiteral("no"));
    activity.setAttribute(QStringLiteral("PASS"), m_password);
    QDomElement instructions = doc->createElement(QStringLiteral("INSTRUCTIONS"));
    // An empty page is written as an element too, so the number of pages survives saving and
    // loading.
    for (const QString& page : m_pages) {
        QDomElement element = Util::appendTextChild(*doc, instructions, QStringLiteral("PAGE"), page);
        element.setAttribute(QStringLiteral("translate"), QStringLiteral("true"));
    }
    activity.appendChild(instructions);
    activity.setAttribute(QStringLiteral("TIMERTYPE"), QString::number(m_timerType));
    activity.setAttribute(QStringLiteral("COUNTDOWNMS"), QString::number(m_countdown));
    // A student's save keeps the time the clock has run; the author's saves start the activity afresh.
    const std::int64_t used = documentHost()->isActivityWizardOpen() ? 0 : m_instructions->clockTime();
    // Left out at 0 or below, which reads back as 0. The value is capped at 2147483647 because
    // readAttributeNumber refuses anything larger, and the whole file would then be rejected.
    if (used > 0)
        activity.setAttribute(QStringLiteral("TIMEUSEDMS"),
            QString::number(std::min<std::int64_t>(used, std::numeric_limits<std::int32_t>::max())));
    root.appendChild(activity);
    root.appendChild(m_variables->serialize(*doc));
    QDomElement incomplete = Util::appendTextChild(*doc, root, QStringLiteral("OVERALL_INCOMPLETE_FEEDBACK"), m_incompleteFeedback);
    incomplete.setAttribute(QStringLiteral("translate"), QStringLiteral("true"));
    QDomElement complete = Util::appendTextChild(*doc, root, QStringLiteral("OVERALL_COMPLETE_FEEDBACK"), m_completeFeedback);
    complete.setAttribute(QStringLiteral("translate"), QStringLiteral("true"));
    qCDebug(lcActivityFile).noquote() << "Done Serializing Activity";
    return doc;
}

QByteArray CActivityFile::workDigest()
{
    const std::unique_ptr<QDomDocument> doc = serialize();
    const QDomElement root = doc->documentElement();
    // Skips VERSION to reach the user network. The loop then steps through the siblings in the
    // order serialize wrote them, so both lists of networks must stay the same.
    QDomElement part = root.firstChildElement().nextSiblingElement();
    for (CNetworkFile* network : { m_user.get(), m_initial.get(), m_answer.get() }) {
        settleBoots(part, network);
        part = part.nextSiblingElement();
    }
    // The running clock alone must not change the digest. The change touches only this freshly
    // built document, so a real save still carries the time.
    root.firstChildElement(QStringLiteral("ACTIVITY")).removeAttribute(QStringLiteral("TIMEUSEDMS"));
    return QCryptographicHash::hash(Documents::documentText(*doc), QCryptographicHash::Sha256);
}

void CActivityFile::keepBootBaselines()
{
    // Covers the same three networks as workDigest. The class name in front is needed: this method
    // hides the base's function of the same name.
    for (CNetworkFile* network : { m_user.get(), m_initial.get(), m_answer.get() })
        CNetworkFile::keepBootBaselines(network);
}

bool CActivityFile::saveFile(const QString& requested)
{
    // The extension is added only if it is missing, so "lab" becomes "lab.cxa". The overwrite
    // question below is asked about the final name.
    const QString path = requested.endsWith(QLatin1String(".cxa")) ? requested : requested + QStringLiteral(".cxa");
    CDocumentHost* host = documentHost();
    if (QFileInfo::exists(path)) {
        const int answer = prompt()->question(trActivity(Names::kOverwriteFileCaption),
            trActivity(Names::kOverwrite) + QStringLiteral("\n'%1'?").arg(path), { trActivity(Names::kYes), trActivity(Names::kNo) }, 1, 1);
        // Yes is button 0. Any other answer ends the save before the networks, the file or the
        // caption are touched.
        if (answer != 0)
            return false;
    }
    m_lastError.clear();
    // The time limit binds only outside the wizard; an author can still save.
    if (m_timeUp && !host->isActivityWizardOpen()) {
        prompt()->warning(QStringLiteral("Time Limit Reached -- Corvalumenix 4.11"),
            trActivity("The time limit for this activity has been reached.\nThe activity can no longer be saved."));
        return fail(QStringLiteral("The time limit of the activity has been reached."));
    }
    // Saved from the wizard, the activity starts from its initial network. That is done, and the bytes built,
    // before the file is touched, which is replaced only once they are all written.
    if (host->isActivityWizardOpen() && !setUserNetwork(m_initial.get()))
        return false;
    QByteArray stored;
    try {
        stored = Documents::pack(Documents::documentText(*serialize()));
    } catch (const Util::CEngineException& exception) {
        m_lastError.clear();
        return fail(QStringLiteral("The activity could not be written: %1").arg(QString::fromStdString(exception.what())));
    }
    // On failure the stored path, the caption and the modified state stay as they were, since they
    // are updated only after the write has succeeded.
    if (!Documents::writeWhole(path, stored)) {
        prompt()->critical(trActivity(Names::kNoWritePermissionCaption),
            trActivity(Names::kUnableToWriteToFile) + QStringLiteral("\n'%1'").arg(path));
        return fail(QStringLiteral("The file %1 cannot be written.").arg(path));
    }
    m_filePath = path;
    host->addRichTextSearchPath(activityFolderOf(path));
    host->setCaption(host->applicationTitle() + QStringLiteral(" - ") + path);
    setUnmodified();
    return true;
}

bool CActivityFile::openFile(const QString& path)
{
    m_lastError.clear();
    CDocumentHost* host = documentHost();
    CNetworkFile* previous = host->getNetworkFile();
    if (previous && previous != this && previous->getScheduler())
        previous->getScheduler()->pause();
    pauseSchedulers();
    // The returns below go through this. It puts back the document that was installed at the start
    // and leaves the activity's schedulers paused, so opening a file does not by itself install
    // the activity or set it running.
    auto restore = [&](bool result) {
        if (host->getNetworkFile() != previous) {
            host->setNetworkFile(previous);
            if (previous)
                host->connectWorkspaceSignals(previous->getWorkspace(), true);
        }
        pauseSchedulers();
        return result;
    };
    QDomDocument doc;
    if (!readFile(path, doc))
        return restore(false);
    const QDomElement root = doc.documentElement();
    const QDomElement first = root.firstChildElement();
    const QString version = first.isNull() ? QString() : Util::elementText(first);
    // The version is judged only when the root element is the activity's own. A file with another
    // root goes on to deserialize, where readAll refuses it with a message about the root.
    if (version != QLatin1String("4.0") && version != QLatin1String("4.1") && root.tagName() == kActivityRootName) {
        qCDebug(lcActivityFile).noquote() << "version is" << version;
        return restore(fail(QStringLiteral("The activity's version \"%1\" is not one this release reads (4.0 or 4.1).").arg(version)));
    }
    qCDebug(lcActivityFile).noquote() << "Corvalumenix 4.11 file";
    if (!deserialize(doc))
        return restore(false);
    m_filePath = path;
    host->addRichTextSearchPath(activityFolderOf(path));
    setUnmodified();
    return restore(true);
}

bool CActivityFile::deserialize(const QDomDocument& doc)
{
    return deserialize(doc.documentElement());
}

bool CActivityFile::deserialize(const QDomElement& root)
{
    CWaitCursor wait;
    CRead read;
    // Anything that can refuse the file belongs in readAll. takeOver returns no result, and once
    // it has begun the old networks are gone.
    if (!readAll(root, read))
        return false;
    takeOver(read);
    return true;
}

bool CActivityFile::readAll(const QDomElement& root, CRead& read)
{
    auto refuse = [this](const char* debugLine, const QString& reason) {
        qCDebug(lcActivityFile).noquote() << debugLine;
        return fail(reason);
    };
    qCDebug(lcActivityFile).noquote() << QStringLiteral("root childnodes%1").arg(root.childNodes().count());
    if (root.tagName() != kActivityRootName)
        return refuse("not an activity file", QStringLiteral("The root element is %1, not %2.").arg(root.tagName(), kActivityRootName));
    // From here on the elements are taken by position, each as the next sibling of the one before.
    // Checking for null at each step lets the message name the first part that is absent.
    const QDomElement version = root.firstChildElement();
    if (version.isNull())
        return refuse("version is null", QStringLiteral("The activity has no VERSION element."));
    read.version = Util::elementText(version);
    const QDomElement userElement = version.nextSiblingElement();
    if (userElement.isNull())
        return refuse("mnetwork is null", QStringLiteral("The activity has no user network."));
    const QDomElement initialElement = userElement.nextSiblingElement();
    if (initialElement.isNull())
        return refuse("inetwork is null", QStringLiteral("The activity has no initial network."));
    const QDomElement answerElement = initialElement.nextSiblingElement();
    if (answerElement.isNull())
        return refuse("anetwork is null", QStringLiteral("The activity has no answer network."));
    const QDomElement comparisons = answerElement.nextSiblingElement();
    if (comparisons.isNull())
        return refuse("ctree is null", QStringLiteral("The activity has no COMPARISONS element."));
    QDomElement setupElement;
    QDomElement lockingElement = comparisons.nextSiblingElement();
    // INITIALSETUP is optional and is recognised by its tag. If it is present, the locking tree is
    // the element after it; if not, the element at hand is the locking tree already.
    if (lockingElement.tagName() == QLatin1String("INITIALSETUP")) {
        setupElement = lockingElement;
        lockingElement = lockingElement.nextSiblingElement();
    }
    const QDomElement options = lockingElement.isNull() ? QDomElement() : lockingElement.nextSiblingElement();
    if (options.isNull())
        return refuse("options is null", QStringLiteral("The activity has no locking tree or no OPTIONS element."));
    const QDomElement activity = options.nextSiblingElement();
    if (activity.isNull())
        return refuse("enable is null", QStringLiteral("The activity has no ACTIVITY element."));
    const bool current = read.version == kActivityVersion;
    QDomElement managerElement;
    QDomElement incompleteElement;
    QDomElement completeElement;
    // In a 4.1 file the variable manager must follow ACTIVITY, while the two feedback elements may
    // be absent. For 4.0 the three stay null and nothing after ACTIVITY is looked at.
    if (current) {
        managerElement = activity.nextSiblingElement();
        if (managerElement.isNull())
            return fail(QStringLiteral("The activity has no VARIABLE_MANAGER element."));
        incompleteElement = managerElement.nextSiblingElement();
        if (!incompleteElement.isNull())
            completeElement = incompleteElement.nextSiblingElement();
    }

    QString why;
    struct CPart
    {
        std::unique_ptr<CNetworkFile>* document;
        const QDomElement* element;
        const char* debugLine;
        const char* role;
    };
    // The table points into `read` and at local elements, so it is valid only within this call.
    // Listing the roles once lets the networks share one reading loop, in the file's order.
    const std::array<CPart, 3> parts { CPart { &read.user, &userElement, "usernetwork deserialize failed", "user" },
        CPart { &read.initial, &initialElement, "initnetwork deserialize failed", "initial" },
        CPart { &read.answer, &answerElement, "answernetwork deserialize failed", "answer" } };
    for (const CPart& part : parts) {
        *part.document = std::make_unique<CNetworkFile>();
        (*part.document)->getScheduler()->pause();
        why.clear();
        // Each network is installed in the host while it is read and the former document is put
        // back after it, so a refusal midway leaves the host as it was found.
        if (!readNetwork(**part.document, *part.element, &why))
            return refuse(part.debugLine, QStringLiteral("The %1 network cannot be read: %2").arg(QLatin1String(part.role), why));
    }

    why.clear();
    std::unique_ptr<Activity::CTreeNode> savedAssessment(Activity::CTreeNode::createFromXml(comparisons.firstChildElement(), &why));
    if (!savedAssessment)
        return refuse("comparator deserialize failed", QStringLiteral("The assessment tree cannot be read: %1").arg(why));
    // Must come before the merge: the saved nodes have to sit where the newly built tree has them
    // for their settings to find their place.
    moveStaticRoutes(*savedAssessment);
    // The nodes come from the answer network just read, and the saved tree only contributes
    // settings and check types. This needs read.answer, so it cannot move ahead of the loop above.
    read.assessment = orEmptyTree(read.answer->buildAssessmentTree());
    read.assessment->mergeSettings(savedAssessment.get());
    read.assessment->copyCheckTypes(savedAssessment.get());

    if (!setupElement.isNull()) {
        why.clear();
        std::unique_ptr<Activity::CTreeNode> savedSetup(Activity::CTreeNode::createFromXml(setupElement.firstChildElement(), &why));
        if (!savedSetup)
            return refuse("initial setup deserialize failed", QStringLiteral("The initial set-up cannot be read: %1").arg(why));
        // The same merge for the set-up, based on the initial network. Without a saved set-up the
        // field stays null.
        read.initialSetup = orEmptyTree(read.initial->buildSetupTree());
        read.initialSetup->mergeSettings(savedSetup.get());
        read.initialSetup->copyCheckTypes(savedSetup.get());
    }

    read.lockingTree = std::make_unique<CSavedLockingTree>();
    why.clear();
    if (!read.lockingTree->deserialize(lockingElement, &why))
        return refuse("locking tree deserialize failed", QStringLiteral("The locking tree cannot be read: %1").arg(why));
    // Uses the initial network just read, so the device and scenario branches match the file's
    // network before takeOver makes the tree the activity's own.
    read.lockingTree->refreshFromNetwork(read.initial.get());

    // The pages of a 4.1 file are the child elements of ACTIVITY's first element. In an older file
    // the text stands directly inside ACTIVITY and counts as one page; if there is none, no page
    // is read.
    if (current) {
        read.pagesRead = true;
        const QDomElement instructions = activity.firstChildElement();
        for (QDomElement page = instructions.firstChildElement(); !page.isNull(); page = page.nextSiblingElement())
            read.pages.append(Util::elementText(page));
    } else if (activity.firstChild().isText()) {
        read.pages.append(activity.firstChild().nodeValue());
    }
    if (activity.hasAttribute(QStringLiteral("PASS"))) {
        const QString pass = activity.attribute(QStringLiteral("PASS"));
        // A clear password of an older file is kept only in its stored form.
        read.password = pass.isEmpty() || COptions::isStoredPasswordForm(pass) ? pass : COptions::storedPasswordForm(pass);
    }
    if (activity.hasAttribute(QStringLiteral("TIMERTYPE"))) {
        // A missing attribute is fine, but one that is present must be valid: "abc" and "3" both
        // refuse the whole file.
        read.timerType = readAttributeNumber(activity.attribute(QStringLiteral("TIMERTYPE")));
        if (!read.timerType || *read.timerType < 0 || *read.timerType > 2)
            return fail(QStringLiteral("The timer type \"%1\" is not 0, 1 or 2.").arg(activity.attribute(QStringLiteral("TIMERTYPE"))));
    }
    if (activity.hasAttribute(QStringLiteral("COUNTDOWNMS"))) {
        // 0 is accepted here, and startActivity raises it later. Negative numbers and values above
        // 2147483647 are refused.
        read.countdown = readAttributeNumber(activity.attribute(QStringLiteral("COUNTDOWNMS")));
        if (!read.countdown || *read.countdown < 0)
            return fail(QStringLiteral("The count-down \"%1\" is no number of milliseconds.").arg(activity.attribute(QStringLiteral("COUNTDOWNMS"))));
    }
    if (activity.hasAttribute(QStringLiteral("TIMEUSEDMS"))) {
        const std::optional<std::int32_t> used = readAttributeNumber(activity.attribute(QStringLiteral("TIMEUSEDMS")));
        if (!used || *used < 0)
            return fail(QStringLiteral("The time used \"%1\" is no number of milliseconds.").arg(activity.attribute(QStringLiteral("TIMEUSEDMS"))));
        read.timeUsed = *used;
    }
    read.enabled = activity.attribute(QStringLiteral("ENABLED")) == QLatin1String("yes");

    if (current) {
        read.variables = std::make_unique<Activity::CVariableManager>();
        why.clear();
        // With a wrong tag deserialize is not called and `why` stays empty, so the message shows
        // the tag that was found instead.
        if (managerElement.tagName() != QLatin1String("VARIABLE_MANAGER") || !read.variables->deserialize(managerElement, &why))
            return refuse("variable manager open failed", QStringLiteral("The variables cannot be read: %1").arg(why.isEmpty() ? managerElement.tagName() : why));
        // An incomplete feedback without a complete one after it gives an empty complete feedback,
        // not the default text.
        if (!incompleteElement.isNull()) {
            read.incompleteFeedback = Util::elementText(incompleteElement);
            read.completeFeedback = completeElement.isNull() ? QString() : Util::elementText(completeElement);
        }
    }
    return true;
}

void CActivityFile::takeOver(CRead& read)
{
    CDocumentHost* host = documentHost();
    // Both are noted before the old networks and variables go, because their destruction or
    // replacement changes the answers.
    const bool installed = isInstalled();
    const bool variablesCurrent = Activity::currentActivityVariables() == m_variables.get();
    // The activity goes on showing the same role as before: if the answer network was shown, the
    // new answer network will be. The working network is not replaced by loading, so it stays
    // shown if it was. These comparisons need the old members and must come before the moves.
    CNetworkFile* shown = read.user.get();
    if (m_shown == m_initial.get())
        shown = read.initial.get();
    else if (m_shown == m_answer.get())
        shown = read.answer.get();
    else if (m_shown == m_working.get())
        shown = m_working.get();
    pauseSchedulers();
    // The old networks are held in locals until takeOverParts has moved the borrowed pointers to
    // the new ones. Assigning straight to the members would free parts still in use.
    std::unique_ptr<CNetworkFile> oldUser = std::move(m_user);
    std::unique_ptr<CNetworkFile> oldInitial = std::move(m_initial);
    std::unique_ptr<CNetworkFile> oldAnswer = std::move(m_answer);
    m_user = std::move(read.user);
    m_initial = std::move(read.initial);
    m_answer = std::move(read.answer);
    takeOverParts(shown);
    if (installed) {
        host->setNetworkFile(this);
        host->connectWorkspaceSignals(m_workspace, true);
    }
    pauseSchedulers();
    oldUser.reset();
    oldInitial.reset();
    oldAnswer.reset();
    // Destroying an old network may have changed the installed document, so the activity is put
    // back if it was installed before.
    if (installed && host->getNetworkFile() != this)
        host->setNetworkFile(this);

    m_version = read.version;
    m_assessmentTree = std::move(read.assessment);
    if (read.initialSetup)
        m_initialSetupTree = std::move(read.initialSetup);
    m_lockingTree = std::move(read.lockingTree);
    // A 4.1 file replaces the whole page list, while the text of an older file goes only into the
    // current page.
    if (read.pagesRead) {
        m_pages = read.pages;
    } else if (!read.pages.isEmpty()) {
        setCurrentPageText(read.pages.first());
    }
    // The page operations need a page; a file whose INSTRUCTIONS holds none opens with one empty page.
    if (m_pages.isEmpty())
        m_pages.append(QString());
    // Keeps the current page inside the new list: a reader on index 5 of a file that now has three
    // pages ends on index 2.
    if (m_currentPage >= static_cast<std::uint32_t>(m_pages.size()))
        m_currentPage = static_cast<std::uint32_t>(m_pages.size() - 1);
    if (read.password)
        m_password = *read.password;
    if (read.timerType)
        m_timerType = *read.timerType;
    if (read.countdown)
        m_countdown = *read.countdown;
    m_timeUsed = read.timeUsed;
    m_timeUp = false;
    m_enabled = read.enabled;
    if (read.variables) {
        // The new manager becomes current before the assignment below destroys the old one, so the
        // global pointer does not dangle in between.
        if (variablesCurrent)
            Activity::setCurrentActivityVariables(read.variables.get());
        m_variables = std::move(read.variables);
    }
    if (read.incompleteFeedback) {
        m_incompleteFeedback = *read.incompleteFeedback;
        m_completeFeedback = read.completeFeedback;
    }
}
