/*
 * Drives the activity wizard through real mouse and key events in a shown main window and checks
 * both its widgets and the activity document behind them. Questions to the user go to recorders,
 * so a test queues the answers first, triggers the action, then reads which questions were asked.
 * The tests usually start by writing a small hub network to a scratch folder, opening it and
 * starting the wizard over it. Helpers find tree nodes by device and key, and unpack saved files
 * so that their XML can be compared. Windows released for later deletion are gone only after the
 * deferred-delete events are sent, which the tests do by hand.
 */
#include "activity/Pool.h"
#include "activity/Variable.h"
#include "activity/VariableManager.h"
#include "documents/ActivityFile.h"
#include "documents/Container.h"
#include "engine/core/Assessment.h"
#include "engine/core/IpAddress.h"
#include "engine/core/Scenario.h"
#include "engine/core/Scheduler.h"
#include "engine/core/UserTraffic.h"
#include "engine/devices/Device.h"
#include "engine/devices/Network.h"
#include "engine/ports/HostPort.h"
#include "engine/ports/Link.h"
#include "engine/ports/Port.h"
#include "gui/activity/ActivityWizard.h"
#include "gui/activity/InstructionDialog.h"
#include "gui/activity/LockingTree.h"
#include "gui/shell/GuiSeam.h"
#include "gui/shell/InterfaceLocks.h"
#include "gui/shell/ModeBars.h"
#include "gui/workspace/ComponentItem.h"
#include "gui/workspace/LogicalWorkspace.h"
#include "gui/workspace/Workspace.h"
#include "tests/gui/support/GuiKit.h"
#include "tests/gui/support/ShownWindow.h"

#include <QtCore/QFile>
#include <QtCore/QPointer>
#include <QtGui/QCloseEvent>
#include <QtCore/QSet>
#include <QtCore/QTextStream>
#include <QtGui/QAction>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTableWidget>
#include <QtWidgets/QTextBrowser>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QTreeWidget>
#include <QtXml/QDomDocument>

#include <tuple>

#include <gtest/gtest.h>

namespace ActivityWizardCases {

namespace {

// Takes the first unlinked Ethernet or Fast Ethernet copper port. Linking a port makes the next
// call skip it, so repeated calls on the hub walk along its ports. A null device gives null,
// because the loop condition tests it before each pass.
Port::CPort* freeCopperPort(Device::CDevice* device)
{
    for (int i = 0; device && i < device->getPortCount(); ++i) {
        Port::CPort* port = device->getPortAt(i);
        if (!port->getLink() && (port->getType() == Port::eCopperFastEthernet || port->getType() == Port::eCopperEthernet))
            return port;
    }
    return nullptr;
}

// Names the device before the network gets it and powers it on afterwards. Gives null when the
// type and model make no device. Callers use the returned pointer but do not delete it.
Device::CDevice* addDevice(CNetworkFile& document, int type, const char* model, const char* name)
{
    Device::CDevice* device = Device::createDevice(type, model);
    if (!device)
        return nullptr;
    device->setName(QString::fromLatin1(name));
    document.getNetwork()->addDevice(device);
    device->setPower(true);
    return device;
}

// Finds the first port that can carry an IP address by its dynamic type. The result is null for a
// null device or one without such a port, and writeHubNetwork uses it unchecked, so that function
// may only pass devices that have one.
Port::CHostPort* hostPort(Device::CDevice* device)
{
    for (int i = 0; device && i < device->getPortCount(); ++i) {
        if (auto* host = dynamic_cast<Port::CHostPort*>(device->getPortAt(i)))
            return host;
    }
    return nullptr;
}

// Hub0 cabled to PC0 10.0.0.1 and PC1 10.0.0.2, mask 255.0.0.0, written as a network file.
QString writeHubNetwork(const QString& folder, const QString& name = QStringLiteral("hub.cxn"))
{
    const QString path = folder + QLatin1Char('/') + name;
    // The document lives just for this function, and the caller gets no more than the path. The
    // engine lock below is declared after it and is therefore released first, while the document
    // and its scheduler still exist.
    CNetworkFile document;
    // The document is not installed: what its devices start goes on its own scheduler.
    Simulation::CEngineLock lock(document.getScheduler(), Simulation::CEngineLock::Lock);
    Device::CDevice* hub = addDevice(document, Device::eHub, "Hub-CX", "Hub0");
    Device::CDevice* pc0 = addDevice(document, Device::ePc, "PC-CX", "PC0");
    Device::CDevice* pc1 = addDevice(document, Device::ePc, "PC-CX", "PC1");
    // The first pass links PC0 to the hub's first free copper port. That port then counts as
    // taken, so the second pass gives PC1 the next one.
    for (Device::CDevice* pc : { pc0, pc1 }) {
        auto* copper = new Link::CCopper(Link::CCopper::eStraightThrough, 0);
        EXPECT_TRUE(copper->connectPorts(freeCopperPort(hub), freeCopperPort(pc)));
        document.getNetwork()->addLink(copper);
    }
    hostPort(pc0)->setIpAddress(CIpAddress("10.0.0.1"), CIpAddress("255.0.0.0"));
    hostPort(pc1)->setIpAddress(CIpAddress("10.0.0.2"), CIpAddress("255.0.0.0"));
    // This helper returns a value, and the fatal ASSERT_ macros compile only in functions
    // returning void. A failed save is therefore recorded here and the path is still returned.
    EXPECT_TRUE(document.saveFile(path));
    return path;
}

// Searches depth first for a key inside one device's branch. A node counts as inside from the
// device's own node downwards, so passing the device's name as the key as well returns the
// device's item itself. An item of another class ends the search of its branch with null.
CCheckListCompareItem* findCompareItem(QTreeWidgetItem* item, const QString& device, const QString& key, bool underDevice = false)
{
    auto* compare = dynamic_cast<CCheckListCompareItem*>(item);
    if (!compare)
        return nullptr;
    // The flag is local to each call and handed to the children only, so it never spreads to a
    // neighbouring device. Looking for "IP Address" under "PC1", the search passes PC0's "IP
    // Address" because the flag is still false there.
    const bool inside = underDevice || compare->node()->getText() == device;
    if (inside && compare->node()->getText() == key)
        return compare;
    for (int i = 0; i < item->childCount(); ++i) {
        if (CCheckListCompareItem* found = findCompareItem(item->child(i), device, key, inside))
            return found;
    }
    return nullptr;
}

// The ticked leaves of the tree under the device, by key.
QStringList tickedKeys(const Activity::CTreeNode* node, bool underDevice, const QString& device)
{
    QStringList keys;
    const bool inside = underDevice || node->getText() == device;
    // Branches are left out even when ticked, since they only sum up their leaves. The keys come
    // in tree order, so an expected list must be written in that order too.
    if (inside && node->getChildCount() == 0 && node->getCheckType() == Activity::ECheckType::On)
        keys << node->getText();
    for (int i = 0; i < node->getChildCount(); ++i)
        keys << tickedKeys(node->getChild(i), inside, device);
    return keys;
}

// A check box takes clicks on its indicator and text only: the left end of the widget.
void clickBox(QCheckBox* box)
{
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
}

// Serialises one node with indent 0. Two nodes written this way can be compared as plain text, and
// a null node gives an empty string.
QString xmlOf(const QDomNode& node)
{
    QString text;
    QTextStream out(&text);
    node.save(out, 0);
    return text;
}

// The XML text of a saved activity, unpacked from its container.
QDomDocument savedDocument(const QString& path)
{
    // A file that can't be opened gives a null document without a recorded failure, so a caller
    // has to check isNull(). A container that can't be unpacked is reported here with its error
    // text.
    QDomDocument doc;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return doc;
    QString error;
    const std::optional<QByteArray> text = Documents::unpack(file.readAll(), Documents::EContainer::eDocument, &error);
    EXPECT_TRUE(text.has_value()) << error.toStdString();
    if (text)
        doc.setContent(Documents::textBeforeZero(*text));
    return doc;
}

// Judges a widget by its picture: more than 20 colours must be counted in it. Pending events run
// first so that outstanding layout and painting reach the grab. With an empty target no picture is
// written. The fatal assertion leaves only this helper, and the calling test goes on.
void expectNotBlank(QWidget* widget, const QString& target)
{
    QCoreApplication::processEvents();
    const QImage shot = widget->grab().toImage();
    ASSERT_FALSE(shot.isNull());
    EXPECT_GT(GuiKit::colourCount(shot, 3), 20);
    if (!target.isEmpty()) {
        EXPECT_TRUE(shot.save(target));
    }
}

} // namespace

// Gives each test a main window, recorders for what the program asks or tells, and a scratch
// folder. The helpers below rely on the window, network() and view() of the base class.
class ActivityWizardTest : public GuiKit::CShownWindowTest
{
protected:
    void SetUp() override
    {
        CShownWindowTest::SetUp();
        installActivityWindows();
        folder = GuiKit::scratchFolder();
    }
    // The order matters. A wizard still open is closed first, with "&Yes" queued for its exit
    // question. Its deferred deletion then runs while the main window still exists, the window
    // goes next, and the two global hooks are cleared last, so that they are still set while the
    // window is being destroyed.
    void TearDown() override
    {
        if (CActivityWizard* open = CActivityWizard::current()) {
            prompt.answers = { 0 };
            open->exitWizard(true);
        }
        // Objects released with deleteLater() stay alive until this event type is sent explicitly,
        // because processEvents() called from a plain test body does not deliver it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        window.reset();
        setInstructionWindowMaker(nullptr);
        setInterfaceLockQuery(nullptr);
    }

    // The network written and opened in the main window, then File > Activity Wizard... answered "&Yes".
    CActivityWizard* openWizardOnHubNetwork()
    {
        // A file that fails to open is only recorded here. The function returns null when no
        // wizard came up, so every caller asserts on the result before using it.
        EXPECT_TRUE(window->fileOpen(writeHubNetwork(folder)));
        // Forgets what opening the file may have asked, so that the first recorded call is the
        // wizard's question about the answer network.
        prompt.calls.clear();
        // An answer is the index of the button pressed. For this question 0 is "&Yes", 1 is "&No"
        // and 2 is "&Cancel".
        prompt.answers = { 0 };
        window->action(QStringLiteral("fileActivityWizardAction"))->trigger();
        return CActivityWizard::current();
    }

    // Null while the main window holds a plain network. Several tests use that to prove that
    // leaving the wizard replaced the activity.
    CActivityFile* activity() const { return dynamic_cast<CActivityFile*>(window->getNetworkFile()); }

    // The wizard loses the activation to the main window, then gets it back.
    void activateWizard(CActivityWizard* wizard)
    {
        // The main window is activated first so that the wizard really receives an activation
        // change, even if it was the active window already. In test mode that change raises a
        // question, so the answer must be queued before this helper is called.
        QApplication::setActiveWindow(window.get());
        QApplication::setActiveWindow(wizard);
        QCoreApplication::processEvents();
    }

    // The delete tool on the device's icon: refused with the lock's one message, and the device stays.
    void expectRemovalLocked(const QString& name)
    {
        // The assertions in this helper return from the helper alone. A missing device or icon
        // fails the test but does not stop the caller.
        Device::CDevice* device = network()->getDevice(name);
        ASSERT_NE(device, nullptr);
        CComponentItem* icon = view()->findComponentItem(device);
        ASSERT_NE(icon, nullptr);
        // Cleared so that the comparison with a one-element list below proves that exactly one
        // message came from this attempt.
        seam.informations.clear();
        view()->doDelete();
        // The click lands on the centre of the icon, translated from scene to viewport
        // coordinates, because mouse events go to the viewport and not to the view.
        QTest::mouseClick(view()->viewport(), Qt::LeftButton, {}, at(icon->sceneBoundingRect().center()));
        EXPECT_EQ(seam.informations, std::vector<QString> { "Interface Locked -- Corvalumenix 4.11: Remove is locked." });
        EXPECT_EQ(network()->getDevice(name), device);
    }

    // Searches backwards, so the newest call of that kind wins, and gives null when there was
    // none. The pointer leads into prompt.calls. Read it at once, before another question is asked
    // or the list is cleared.
    const GuiKit::CRecordingPrompt::CCall* lastCall(const std::string& kind) const
    {
        for (auto it = prompt.calls.rbegin(); it != prompt.calls.rend(); ++it)
            if (it->kind == kind)
                return &*it;
        return nullptr;
    }

    // Holds the button indices to answer with and records the kind, caption, text and buttons of
    // each question or warning. Tests set the answers again just before the step that asks.
    GuiKit::CRecordingPrompt prompt;
    // Supplies file names and typed answers in place of dialogs, and records information messages,
    // warnings and text questions, including whether the input was masked.
    GuiKit::CRecordingSeam seam;
    // Carries no trailing slash, so the tests append "/name" to it.
    QString folder;
};

// Looks at the bare form without a wizard or document behind it. The ids and row counts checked
// here are what the wizard tests below build on.
TEST_F(ActivityWizardTest, TheFormHasItsNamesIdsAndSize)
{
    Activity_Wizard unnamed;
    EXPECT_EQ(unnamed.objectName(), "Activity_Wizard");
    EXPECT_GE(unnamed.width(), 808);
    EXPECT_GE(unnamed.height(), 658);
    EXPECT_EQ(unnamed.windowTitle(), "Activity Wizard");
    // Ids 0 to 5 double as page indexes in m_contents. Ids 6, 7 and 8 are test, save and exit,
    // which are actions without a page of their own.
    const std::pair<QPushButton*, int> ids[] = { { unnamed.m_welcomeBtn, 0 }, { unnamed.m_variableManBtn, 1 },
        { unnamed.m_instructionsBtn, 2 }, { unnamed.m_answerNetworkBtn, 3 }, { unnamed.m_initNetworkBtn, 4 },
        { unnamed.m_passwordBtn, 5 }, { unnamed.m_testActivityBtn, 6 }, { unnamed.m_saveBtn, 7 }, { unnamed.m_exitBtn, 8 } };
    for (const auto& [button, id] : ids) {
        EXPECT_EQ(unnamed.m_navigationBtnGrp->id(button), id) << button->objectName().toStdString();
        if (id <= 5) {
            // The expected page is looked up by object name, with the id as index into the list.
            // Button 3, for example, must lead to the page named "Answer_Network". Reordering the
            // pages without the buttons breaks this.
            EXPECT_EQ(unnamed.m_contents->widget(id), unnamed.findChild<QWidget*>(QStringList { "Welcome", "VariableManager",
                "Instructions", "Answer_Network", "Initial_Network", "Password" }[id]));
        }
    }
    EXPECT_TRUE(unnamed.m_welcomeBtn->isChecked());
    EXPECT_EQ(unnamed.m_contents->currentIndex(), 0);
    EXPECT_EQ(unnamed.m_viewFilterGroup->id(unnamed.m_viewAllCBox), 0);
    EXPECT_EQ(unnamed.m_viewFilterGroup->id(unnamed.m_variablesCBox), 8);
    EXPECT_EQ(unnamed.m_viewFilterGroup->id(unnamed.m_NATCBox), 7);
    EXPECT_EQ(unnamed.m_passTF->echoMode(), QLineEdit::Password);
    EXPECT_EQ(unnamed.m_passConfirmTF->echoMode(), QLineEdit::Password);
    // All five tables start with 100 rows. A row nobody has filled still has no items, so code
    // that reads cells must expect null from item().
    for (QTableWidget* table : { unnamed.m_numberPoolTbl, unnamed.m_stringPoolTbl, unnamed.m_ipPoolTbl, unnamed.m_variableTbl,
             unnamed.m_PDUTable })
        EXPECT_EQ(table->rowCount(), 100);
    EXPECT_EQ(unnamed.m_ipPoolTbl->columnCount(), 5);
    EXPECT_EQ(unnamed.m_PDUTable->columnCount(), 9);
    EXPECT_EQ(unnamed.m_hrSpin->maximum(), 23);
    EXPECT_EQ(unnamed.m_minSpin->value(), 10);
    EXPECT_TRUE(unnamed.m_varManInfo->isReadOnly());
    // This is the form's own text. Once a wizard shows its instructions the label counts real
    // pages, starting at "1/1".
    EXPECT_EQ(unnamed.m_instPageNum->text(), "100/100");
    EXPECT_LE(unnamed.m_instPageNum->maximumWidth(), 100);
    Activity_Wizard named(nullptr, "Mine");
    EXPECT_EQ(named.objectName(), "Mine");
}

// The worked road of an author: answer network, assessment items, initial network with a lock, count-down,
// password, save, test and exit; then the password prompt of the saved activity.
TEST_F(ActivityWizardTest, AnAuthorBuildsTestsSavesAndReopensAnActivity)
{
    // One long run in which each step needs the one before it: the ticks, cleared addresses, lock,
    // timer and password set early are what the save, test mode and reopening check later.
    CActivityWizard* wizard = openWizardOnHubNetwork();
    ASSERT_NE(wizard, nullptr);
    ASSERT_FALSE(prompt.calls.empty());
    EXPECT_EQ(prompt.calls.front().caption, "Use as Answer Network? -- Corvalumenix 4.11");
    EXPECT_EQ(prompt.calls.front().text, "Do you want to use the current network as the answer network?");
    EXPECT_EQ(prompt.calls.front().buttons, QStringList({ "&Yes", "&No", "&Cancel" }));
    EXPECT_TRUE(wizard->isVisible());
    EXPECT_EQ(wizard->windowTitle(), "Activity Wizard");
    ASSERT_NE(wizard->icon(), nullptr);
    EXPECT_EQ(wizard->icon()->label(), "Answer Network");
    EXPECT_EQ(wizard->icon()->parentWidget(), window.get());
    CActivityFile* lab = activity();
    ASSERT_NE(lab, nullptr);
    // The main window shows the answer network object itself, not a copy, so edits made in the
    // workspace change the answer directly.
    EXPECT_EQ(lab->getShownNetwork(), lab->getAnswerNetwork());
    ASSERT_NE(network()->getDevice("PC0"), nullptr);
    EXPECT_NE(view()->findComponentItem(network()->getDevice("PC1")), nullptr);
    // Locks are kept but not enforced while the author edits. They are switched on for test mode
    // and off again afterwards.
    EXPECT_FALSE(lab->getLockingTree()->isEnabled());

    // Answer Network: both PCs' address and mask assessed.
    QTest::mouseClick(wizard->m_answerNetworkBtn, Qt::LeftButton);
    EXPECT_EQ(wizard->m_contents->currentWidget(), wizard->Answer_Network);
    for (const char* pc : { "PC0", "PC1" }) {
        for (const char* key : { "IP Address", "Subnet Mask" }) {
            CCheckListCompareItem* item = findCompareItem(wizard->m_comparatorTreeLV->topLevelItem(0), pc, key);
            ASSERT_NE(item, nullptr) << pc << " " << key;
            // Ticking goes through the list item, and the loop below reads the activity's own
            // assessment tree. The check therefore proves that a tick in the list reaches the
            // document.
            item->setCheckState(0, Qt::Checked);
        }
    }
    for (const char* pc : { "PC0", "PC1" })
        EXPECT_EQ(tickedKeys(lab->getAssessmentTree(), false, pc), QStringList({ "IP Address", "Subnet Mask" })) << pc;

    // Initial Network: a copy of the answer, shown, its addresses cleared, removal locked.
    QTest::mouseClick(wizard->m_initNetworkBtn, Qt::LeftButton);
    EXPECT_EQ(wizard->m_initNetTabs->count(), 1);
    EXPECT_EQ(wizard->m_initNetTabs->widget(0), wizard->m_lockingTab);
    prompt.answers = { 0 };
    QTest::mouseClick(wizard->m_copyAnsNetBtn, Qt::LeftButton);
    EXPECT_EQ(lastCall("question")->caption, "Replace Initial Network? -- Corvalumenix 4.11");
    ASSERT_NE(lab->getInitialNetwork()->getNetwork()->getDevice("PC0"), nullptr);
    QTest::mouseClick(wizard->m_showInitNetworkBtn, Qt::LeftButton);
    EXPECT_EQ(wizard->icon()->label(), "Initial Network");
    EXPECT_EQ(lab->getShownNetwork(), lab->getInitialNetwork());
    for (const char* pc : { "PC0", "PC1" }) {
        Port::CHostPort* host = hostPort(network()->getDevice(QString::fromLatin1(pc)));
        ASSERT_NE(host, nullptr);
        host->setIpAddress(CIpAddress(), CIpAddress());
    }
    CCheckListLockItem* removeDevices = wizard->lockingTree()->findItem(QStringLiteral("Remove Devices"));
    ASSERT_NE(removeDevices, nullptr);
    removeDevices->setCheckState(0, Qt::Checked);
    // The per-device items follow the fixed one.
    EXPECT_TRUE(wizard->lockingTree()->findItem(QStringLiteral("Device_Remove"), QStringLiteral("PC0"))->isOn());

    // Timing: a count-down of 0 h 0 m 10 s is stored as the 30 s least.
    QTest::mouseClick(wizard->m_answerNetworkBtn, Qt::LeftButton);
    QTest::mouseClick(wizard->m_countDownRB, Qt::LeftButton);
    // All three boxes are set because the time is their sum. Here that is 10 s, or 10000 ms, which
    // lies below the least value and is raised to 30000 ms.
    wizard->m_hrSpin->setValue(0);
    wizard->m_minSpin->setValue(0);
    wizard->m_secSpin->setValue(10);
    // Type 1 is the count-down that the radio button above selects.
    EXPECT_EQ(lab->getTimerType(), 1);
    EXPECT_EQ(lab->getCountdownMs(), 30000);

    // Password.
    QTest::mouseClick(wizard->m_passwordBtn, Qt::LeftButton);
    EXPECT_FALSE(wizard->isPadLockClosed());
    // The two entries differ in the last letter. The mismatch must give a warning and leave the
    // activity without a password.
    QTest::keyClicks(wizard->m_passTF, "abc");
    QTest::keyClicks(wizard->m_passConfirmTF, "abd");
    QTest::mouseClick(wizard->m_enablePassBtn, Qt::LeftButton);
    ASSERT_NE(lastCall("warning"), nullptr);
    EXPECT_EQ(lastCall("warning")->caption, "Password Does Not Match -- Corvalumenix 4.11");
    EXPECT_EQ(lastCall("warning")->text, "The password entered does not match.");
    EXPECT_FALSE(lab->hasPassword());
    // Only the confirmation is cleared and typed again. The second try works because a refused
    // password leaves the first field with its "abc".
    wizard->m_passConfirmTF->clear();
    QTest::keyClicks(wizard->m_passConfirmTF, "abc");
    QTest::mouseClick(wizard->m_enablePassBtn, Qt::LeftButton);
    EXPECT_TRUE(wizard->isPadLockClosed());
    EXPECT_TRUE(lab->checkPassword(QStringLiteral("abc")));
    // Nothing of the password stays in the fields.
    EXPECT_TRUE(wizard->m_passTF->text().isEmpty());

    // Save as "lab": the page stays.
    const QString saved = folder + QStringLiteral("/lab.cxa");
    // The name is given without an extension. The file is expected as lab.cxa, so saving has to
    // add the suffix itself.
    seam.fileNames = { folder + QStringLiteral("/lab") };
    QTest::mouseClick(wizard->m_saveBtn, Qt::LeftButton);
    EXPECT_EQ(wizard->m_contents->currentWidget(), wizard->Password);
    QFile file(saved);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QString error;
    const std::optional<QByteArray> text = Documents::unpack(file.readAll(), Documents::EContainer::eDocument, &error);
    ASSERT_TRUE(text.has_value()) << error.toStdString();
    QDomDocument doc;
    ASSERT_TRUE(doc.setContent(Documents::textBeforeZero(*text)));
    // The three networks are read by position, as the siblings following VERSION in the order
    // user, initial, answer. A new element between them would shift what these variables hold.
    const QDomElement user = doc.documentElement().firstChildElement(QStringLiteral("VERSION")).nextSiblingElement();
    const QDomElement initial = user.nextSiblingElement();
    const QDomElement answer = initial.nextSiblingElement();
    const QString userText = xmlOf(user);
    const QString answerText = xmlOf(answer);
    // The student's network must come from the initial network with its cleared addresses, while
    // the answer part keeps them. An address in the user part would give the solution away.
    EXPECT_FALSE(userText.contains(QStringLiteral("10.0.0.1")));
    EXPECT_TRUE(answerText.contains(QStringLiteral("10.0.0.1")));
    // The attribute must hold an encoded form beginning with "$1$" and not the typed password.
    EXPECT_TRUE(doc.documentElement().firstChildElement(QStringLiteral("ACTIVITY")).attribute(QStringLiteral("PASS")).startsWith(QStringLiteral("$1$")));

    // Test Activity: the student's view with its locks.
    QTest::mouseClick(wizard->m_testActivityBtn, Qt::LeftButton);
    EXPECT_TRUE(wizard->isTestMode());
    EXPECT_EQ(wizard->icon()->label(), "Test Activity");
    // Test mode changes what the main window shows, but the wizard stays on the page it was on.
    EXPECT_EQ(wizard->m_contents->currentWidget(), wizard->Password);
    auto* instructions = dynamic_cast<CInstructionDialog*>(lab->getInstructionDialog());
    ASSERT_NE(instructions, nullptr);
    EXPECT_TRUE(instructions->isVisible());
    EXPECT_TRUE(lab->getLockingTree()->isEnabled());
    // The author tries the activity on the user network, as a student would, and not on the
    // initial or the answer network.
    EXPECT_EQ(lab->getShownNetwork(), lab->getUserNetwork());
    expectRemovalLocked(QStringLiteral("PC0"));

    // Coming back to the wizard leaves test mode.
    prompt.answers = { 0 };
    // The question is asked during the activation itself, which is why its answer was queued
    // beforehand.
    activateWizard(wizard);
    ASSERT_NE(lastCall("question"), nullptr);
    EXPECT_EQ(lastCall("question")->caption, "Exit Test Mode? -- Corvalumenix 4.11");
    EXPECT_FALSE(wizard->isTestMode());
    // Leaving test mode undoes everything it set: the answer network is shown again, the locks
    // rest and the instruction window is hidden.
    EXPECT_EQ(wizard->icon()->label(), "Answer Network");
    EXPECT_EQ(lab->getShownNetwork(), lab->getAnswerNetwork());
    EXPECT_FALSE(lab->getLockingTree()->isEnabled());
    EXPECT_FALSE(instructions->isVisible());

    // Exit: "&No" keeps everything, "&Yes" leaves a new empty network.
    prompt.answers = { 1 };
    QTest::mouseClick(wizard->m_exitBtn, Qt::LeftButton);
    EXPECT_EQ(lastCall("question")->caption, "Exit? -- Corvalumenix 4.11");
    // A refused exit must keep the very same objects, so the pointers are compared and not just
    // the contents.
    EXPECT_EQ(CActivityWizard::current(), wizard);
    EXPECT_EQ(window->getNetworkFile(), lab);
    prompt.answers = { 0 };
    QTest::mouseClick(wizard->m_exitBtn, Qt::LeftButton);
    EXPECT_EQ(CActivityWizard::current(), nullptr);
    // current() is null as soon as the exit is confirmed, but the wizard and its badge are deleted
    // later. The search for the badge below needs that deletion to have happened.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(activity(), nullptr);
    ASSERT_NE(window->getNetworkFile(), nullptr);
    EXPECT_EQ(network()->getNumberOfDevices(), 0u);
    EXPECT_EQ(window->findChild<CActivityWizardIcon*>(), nullptr);

    // The saved activity asks for its password first.
    ASSERT_TRUE(window->fileOpen(saved));
    ASSERT_NE(activity(), nullptr);
    prompt.calls.clear();
    // One letter off from the real password. The wizard must refuse with a warning and not open.
    seam.textAnswers = { QStringLiteral("abd") };
    window->action(QStringLiteral("fileActivityWizardAction"))->trigger();
    // This is the first text question in the test, so the list holds one entry. The seam is not
    // cleared between the attempts that follow.
    ASSERT_EQ(seam.textQuestions.size(), 1u);
    EXPECT_EQ(seam.textQuestions.back(), "Password? -- Corvalumenix 4.11: Please enter the password: ");
    EXPECT_TRUE(seam.textMasked.back());
    ASSERT_NE(lastCall("warning"), nullptr);
    EXPECT_EQ(lastCall("warning")->caption, "Incorrect Password -- Corvalumenix 4.11");
    EXPECT_EQ(lastCall("warning")->text, "The password you entered is incorrect!");
    EXPECT_EQ(CActivityWizard::current(), nullptr);
    prompt.calls.clear();
    // A null answer, unlike a wrong one, ends the attempt without any warning. That is what the
    // empty call list below proves.
    seam.textAnswers = { QString() };
    window->action(QStringLiteral("fileActivityWizardAction"))->trigger();
    EXPECT_TRUE(prompt.calls.empty());
    EXPECT_EQ(CActivityWizard::current(), nullptr);
    seam.textAnswers = { QStringLiteral("abc") };
    window->action(QStringLiteral("fileActivityWizardAction"))->trigger();
    ASSERT_NE(CActivityWizard::current(), nullptr);
    // The fields never hold the password; the closed padlock says one is set.
    EXPECT_TRUE(CActivityWizard::current()->m_passTF->text().isEmpty());
    EXPECT_TRUE(CActivityWizard::current()->isPadLockClosed());
    EXPECT_EQ(activity()->getCountdownMs(), 30000);
}

// Covers the two answers the other tests do not give. "&Cancel" must leave the document alone, and
// "&No" must start an activity without taking over the open network.
TEST_F(ActivityWizardTest, CancellingTheAnswerNetworkQuestionKeepsTheNetwork)
{
    ASSERT_TRUE(window->fileOpen(writeHubNetwork(folder)));
    // Kept as a pointer to show that cancelling leaves the same document object installed, not an
    // equal new one.
    CNetworkFile* before = window->getNetworkFile();
    prompt.answers = { 2 };
    window->action(QStringLiteral("fileActivityWizardAction"))->trigger();
    EXPECT_EQ(CActivityWizard::current(), nullptr);
    EXPECT_EQ(window->getNetworkFile(), before);
    // "&No": an activity whose answer network is empty.
    prompt.answers = { 1 };
    window->action(QStringLiteral("fileActivityWizardAction"))->trigger();
    ASSERT_NE(CActivityWizard::current(), nullptr);
    EXPECT_EQ(activity()->getAnswerNetwork()->getNetwork()->getNumberOfDevices(), 0u);
}

TEST_F(ActivityWizardTest, OpeningAFileAsksTheExitQuestionFirst)
{
    CActivityWizard* wizard = openWizardOnHubNetwork();
    ASSERT_NE(wizard, nullptr);
    // Written while the wizard is open. writeHubNetwork builds a document of its own, so the
    // activity being edited is not touched.
    const QString other = writeHubNetwork(folder, QStringLiteral("other.cxn"));
    CActivityFile* lab = activity();
    prompt.answers = { 1 };
    // Refusing the exit question makes the whole opening fail: fileOpen returns false, and both
    // the activity and the wizard stay.
    EXPECT_FALSE(window->fileOpen(other));
    EXPECT_EQ(lastCall("question")->caption, "Exit? -- Corvalumenix 4.11");
    EXPECT_EQ(window->getNetworkFile(), lab);
    EXPECT_EQ(CActivityWizard::current(), wizard);
    // A close from the title bar asks the same and stays when refused.
    prompt.answers = { 1 };
    // close() sends a close event that the wizard can refuse. A refused close has to leave the
    // window visible as well as current.
    wizard->close();
    EXPECT_EQ(CActivityWizard::current(), wizard);
    EXPECT_TRUE(wizard->isVisible());
    prompt.answers = { 0 };
    EXPECT_TRUE(window->fileOpen(other));
    EXPECT_EQ(CActivityWizard::current(), nullptr);
    EXPECT_EQ(activity(), nullptr);
    // The locking tree the activity kept was the document's own: nothing freed is left behind.
    EXPECT_EQ(network()->getNumberOfDevices(), 3u);
}

// Follows the current page through insert, step back and remove, so that the text of the first and
// last page shows whether pages were mixed up.
TEST_F(ActivityWizardTest, InstructionPagesAreEditedPagedAndPreviewed)
{
    CActivityWizard* wizard = openWizardOnHubNetwork();
    ASSERT_NE(wizard, nullptr);
    CActivityFile* lab = activity();
    QTest::mouseClick(wizard->m_instructionsBtn, Qt::LeftButton);
    EXPECT_EQ(wizard->m_instPageNum->text(), "1/1");
    QTest::keyClicks(wizard->m_txtInstruction, "<b>One</b>");
    EXPECT_EQ(lab->getCurrentPageText(), "<b>One</b>");
    // Markup stays visible as typed; the preview renders it.
    EXPECT_EQ(wizard->m_txtInstruction->toPlainText(), "<b>One</b>");
    // Each insert adds a page and moves to it. Starting from "1/1", four inserts end on "5/5".
    for (int i = 0; i < 4; ++i)
        QTest::mouseClick(wizard->m_instInsertBtn, Qt::LeftButton);
    EXPECT_EQ(wizard->m_instPageNum->text(), "5/5");
    QTest::keyClicks(wizard->m_txtInstruction, "Five");
    // Three steps back from page 5 reach page 2, an empty one. Removing it leaves four pages, with
    // "One" still first and "Five" still last.
    for (int i = 0; i < 3; ++i)
        QTest::mouseClick(wizard->m_instPrevBtn, Qt::LeftButton);
    EXPECT_EQ(wizard->m_instPageNum->text(), "2/5");
    QTest::mouseClick(wizard->m_instRemoveBtn, Qt::LeftButton);
    EXPECT_EQ(lab->getPageCount(), 4);
    // getCurrentPage() counts from 0 while the label counts from 1, so the loop stops when the
    // label would read "1/4".
    while (lab->getCurrentPage() > 0)
        QTest::mouseClick(wizard->m_instPrevBtn, Qt::LeftButton);
    wizard->m_instructionTabs->setCurrentWidget(wizard->m_previewHTMLTab);
    EXPECT_EQ(wizard->m_htmlPreviewLbl->toPlainText(), "One");
    EXPECT_EQ(lab->getPages().back(), "Five");
}

TEST_F(ActivityWizardTest, TheTestTableAndTheViewFilterWorkOnTheAnswerNetwork)
{
    CActivityWizard* wizard = openWizardOnHubNetwork();
    ASSERT_NE(wizard, nullptr);
    CActivityFile* lab = activity();
    CNetwork* answer = lab->getAnswerNetwork()->getNetwork();
    // The test traffic is built by hand between two devices of the answer network and handed to
    // its first scenario. The 2500 given as its time is shown in the table as "2.500".
    auto* ping = new Traffic::COneTimeTraffic(0x00ff00, Traffic::eIcmpTraffic, answer->getDevice("PC0"),
        answer->getDevice("PC1"), QString(), nullptr, nullptr, 2500);
    ping->setTestCondition(Traffic::eExpectSuccess);
    lab->getAnswerNetwork()->getScenarioSet()->getScenarioAt(0)->addUserTraffic(ping);
    // The page is opened after the traffic was added, so that the table is filled with it.
    QTest::mouseClick(wizard->m_answerNetworkBtn, Qt::LeftButton);
    auto* condition = qobject_cast<QComboBox*>(wizard->m_PDUTable->cellWidget(0, 0));
    ASSERT_NE(condition, nullptr);
    EXPECT_EQ(condition->currentText(), "Successful");
    EXPECT_EQ(wizard->m_PDUTable->item(0, 2)->text(), "PC0");
    EXPECT_EQ(wizard->m_PDUTable->item(0, 3)->text(), "PC1");
    EXPECT_EQ(wizard->m_PDUTable->item(0, 4)->text(), "ICMP");
    EXPECT_EQ(wizard->m_PDUTable->item(0, 6)->text(), "2.500");
    EXPECT_EQ(wizard->m_PDUTable->item(0, 7)->text(), "N");
    EXPECT_EQ(wizard->m_PDUTable->item(0, 8)->text(), "0");
    // Choosing an entry in the table must change the traffic object at once, without a save or a
    // change of page. Index 2 is the expected failure.
    condition->setCurrentIndex(2);
    EXPECT_EQ(ping->getTestCondition(), Traffic::eExpectFailure);
    // The condition box exists only in rows that hold a test. The next row is empty and must have
    // none.
    EXPECT_EQ(wizard->m_PDUTable->cellWidget(1, 0), nullptr);

    // "View/Hide All" off unticks every class box; IP alone hides the addresses.
    ASSERT_NE(findCompareItem(wizard->m_comparatorTreeLV->topLevelItem(0), "PC0", "IP Address"), nullptr);
    clickBox(wizard->m_viewAllCBox);
    for (QCheckBox* box : { wizard->m_IPCBox, wizard->m_routingCBox, wizard->m_ACLCBox, wizard->m_physicalCBox,
             wizard->m_switchingCBox, wizard->m_NATCBox, wizard->m_variablesCBox })
        EXPECT_FALSE(box->isChecked()) << box->objectName().toStdString();
    // Switches everything on again before IP and variables are switched off one by one. Routing
    // staying ticked shows that a single box leaves the others alone.
    clickBox(wizard->m_viewAllCBox);
    clickBox(wizard->m_IPCBox);
    clickBox(wizard->m_variablesCBox);
    EXPECT_TRUE(wizard->m_routingCBox->isChecked());
    // The filter takes the items out of the list, so the search starts again from the top item
    // each time. Don't keep an item pointer across a filter click.
    EXPECT_EQ(findCompareItem(wizard->m_comparatorTreeLV->topLevelItem(0), "PC0", "IP Address"), nullptr);
    clickBox(wizard->m_IPCBox);
    EXPECT_NE(findCompareItem(wizard->m_comparatorTreeLV->topLevelItem(0), "PC0", "IP Address"), nullptr);
}

// A typed Source names the test's source in place of the device, stays in the table and is saved.
TEST_F(ActivityWizardTest, TheTestTableTakesATypedSourceThatTheTableAndTheFileKeep)
{
    CActivityWizard* wizard = openWizardOnHubNetwork();
    ASSERT_NE(wizard, nullptr);
    CActivityFile* lab = activity();
    CNetwork* answer = lab->getAnswerNetwork()->getNetwork();
    auto* ping = new Traffic::COneTimeTraffic(0x00ff00, Traffic::eIcmpTraffic, answer->getDevice("PC0"),
        answer->getDevice("PC1"), QString(), nullptr, nullptr, 2500);
    lab->getAnswerNetwork()->getScenarioSet()->getScenarioAt(0)->addUserTraffic(ping);
    QTest::mouseClick(wizard->m_answerNetworkBtn, Qt::LeftButton);
    ASSERT_NE(wizard->m_PDUTable->item(0, 2), nullptr);
    // Setting the item's text counts as an edit of the cell. "$Host" matches no device name, so it
    // must be stored as text beside the device and not looked up.
    wizard->m_PDUTable->item(0, 2)->setText(QStringLiteral("$Host"));
    EXPECT_EQ(ping->getSourceText(), "$Host");
    EXPECT_EQ(ping->getSourceDevice(), answer->getDevice("PC0")) << "the device stays for the answer network";
    // The Type column takes nothing.
    wizard->m_PDUTable->item(0, 4)->setText(QStringLiteral("UDP"));
    EXPECT_EQ(ping->getType(), Traffic::eIcmpTraffic);
    // Shown again, the table keeps what was typed.
    QTest::mouseClick(wizard->m_instructionsBtn, Qt::LeftButton);
    QTest::mouseClick(wizard->m_answerNetworkBtn, Qt::LeftButton);
    EXPECT_EQ(wizard->m_PDUTable->item(0, 2)->text(), "$Host");
    QDomDocument doc;
    // Serialised into a document of its own, which checks the saved form of this one test without
    // writing a file.
    const QDomElement saved = ping->serialize(doc);
    EXPECT_EQ(saved.firstChildElement(QStringLiteral("SOURCE")).attribute(QStringLiteral("text")), "$Host");
}

// Test mode opens on the physical view when the activity locks the logical one and not the physical one.
TEST_F(ActivityWizardTest, TestModeOpensOnThePhysicalViewWhenOnlyTheLogicalViewIsLocked)
{
    CActivityWizard* wizard = openWizardOnHubNetwork();
    ASSERT_NE(wizard, nullptr);
    CActivityFile* lab = activity();
    // Builds one NODE of the locking tree as XML, with the id used as text too. Children are
    // passed as finished XML, so calls nest from the inside out.
    const auto node = [](const char* id, bool on, const QString& children = QString()) {
        return QStringLiteral("<NODE on=\"%1\"><ID>%2</ID><TEXT>%2</TEXT>%3</NODE>").arg(on ? "yes" : "no", id, children);
    };
    // Each row gives the logical lock, the physical lock and whether the physical view is
    // expected. Only the first row has the logical view locked and the physical one free; with
    // both locked or both free the logical view stays.
    for (const auto& [logical, physical, onPhysical] :
        { std::tuple { true, false, true }, std::tuple { true, true, false }, std::tuple { false, false, false } }) {
        SCOPED_TRACE(testing::Message() << logical << physical);
        QDomDocument doc;
        ASSERT_TRUE(doc.setContent(QStringLiteral("<LOCKINGTREE enabled=\"no\">%1</LOCKINGTREE>")
                                       .arg(node("Locking", false,
                                           node("Interface", false,
                                               node("Switching to Logical", logical) + node("Switching to Physical", physical))))));
        QString error;
        // Reads the two ticks straight into the activity's tree. The XML says enabled="no",
        // because starting the test is what switches the locks on.
        ASSERT_TRUE(lab->getLockingTree()->deserialize(doc.documentElement(), &error)) << error.toStdString();
        QTest::mouseClick(wizard->m_testActivityBtn, Qt::LeftButton);
        ASSERT_TRUE(wizard->isTestMode());
        EXPECT_EQ(!window->isLogicalView(), onPhysical);
        // Changing the view on the way into test mode must not trip over the very locks being
        // tested and raise a warning.
        EXPECT_TRUE(seam.warnings.empty());
        prompt.answers = { 0 };
        activateWizard(wizard);
        ASSERT_FALSE(wizard->isTestMode());
        // Returns to the logical view by hand so that each case starts from the same state,
        // whichever view the case before ended on.
        window->getPLSwitch()->logicalButton_released();
        ASSERT_TRUE(window->isLogicalView());
    }
}

TEST_F(ActivityWizardTest, PoolsAndVariablesAreEditedInTheirTables)
{
    CActivityWizard* wizard = openWizardOnHubNetwork();
    ASSERT_NE(wizard, nullptr);
    Activity::CVariableManager* manager = activity()->getVariableManager();
    QTest::mouseClick(wizard->m_variableManBtn, Qt::LeftButton);
    // Imitates typing into a cell. The cell is made current first, as it would be for a user. An
    // untouched cell has no item, so a new one is made and the table takes ownership of it.
    auto type = [](QTableWidget* table, int row, int column, const QString& text) {
        table->setCurrentCell(row, column);
        if (QTableWidgetItem* item = table->item(row, column))
            item->setText(text);
        else
            table->setItem(row, column, new QTableWidgetItem(text));
    };

    // Number pools: non-numbers and a minimum above the maximum are refused with a message.
    type(wizard->m_numberPoolTbl, 0, 0, "n1");
    // The row becomes a pool only when name, minimum and maximum fit together. "x" is no number
    // and 10 is above 9, so both are refused. The 1 finally gives a pool from 1 to 9.
    type(wizard->m_numberPoolTbl, 0, 1, "x");
    type(wizard->m_numberPoolTbl, 0, 2, "9");
    EXPECT_TRUE(manager->getNumberPools().empty());
    EXPECT_EQ(lastCall("warning")->text, "The minimum and the maximum of a number pool must be whole numbers.");
    type(wizard->m_numberPoolTbl, 0, 1, "10");
    EXPECT_TRUE(manager->getNumberPools().empty());
    EXPECT_EQ(lastCall("warning")->text, "The minimum of a number pool must lie below its maximum.");
    type(wizard->m_numberPoolTbl, 0, 1, "1");
    ASSERT_EQ(manager->getNumberPools().size(), 1u);
    EXPECT_EQ(manager->getNumberPools().front()->getEnd(), 9);

    // IP pools: the first and last addresses are filled in; a first above the last is refused.
    type(wizard->m_ipPoolTbl, 0, 0, "net");
    type(wizard->m_ipPoolTbl, 0, 1, "192.168.1.0");
    type(wizard->m_ipPoolTbl, 0, 2, "255.255.255.0");
    ASSERT_EQ(manager->getIpPools().size(), 1u);
    EXPECT_EQ(wizard->m_ipPoolTbl->item(0, 3)->text(), "192.168.1.0");
    EXPECT_EQ(wizard->m_ipPoolTbl->item(0, 4)->text(), "192.168.1.255");
    EXPECT_EQ(manager->getIpPools().front()->getLast().toString(), "192.168.1.255");
    type(wizard->m_ipPoolTbl, 0, 3, "192.168.1.200");
    type(wizard->m_ipPoolTbl, 0, 4, "192.168.1.100");
    EXPECT_EQ(lastCall("warning")->text, "The first address of an IP pool must not lie above its last address.");
    // The pool keeps the last range it took.
    EXPECT_EQ(manager->getIpPools().front()->getFirst().toString(), "192.168.1.200");
    EXPECT_EQ(manager->getIpPools().front()->getLast().toString(), "192.168.1.255");

    // String pools: a rename keeps one pool, and a number pool of the old name stays.
    type(wizard->m_stringPoolTbl, 0, 0, "n1");
    // The values are split at semicolons, and the one at the end adds no empty value. The name
    // "n1" is also a number pool's, which is allowed because the two kinds are kept apart.
    type(wizard->m_stringPoolTbl, 0, 1, "a;b;");
    ASSERT_EQ(manager->getStringPools().size(), 1u);
    type(wizard->m_stringPoolTbl, 0, 0, "s2");
    ASSERT_EQ(manager->getStringPools().size(), 1u);
    EXPECT_EQ(manager->getStringPools().front()->getName(), "s2");
    EXPECT_EQ(manager->getStringPools().front()->getValues(), QStringList({ "a", "b" }));
    EXPECT_EQ(manager->getNumberPools().size(), 1u);

    // A variable of the string pool, "Random".
    QTest::mouseClick(wizard->m_variableManBtn, Qt::LeftButton);
    type(wizard->m_variableTbl, 0, 0, "host");
    // The pool box appears in the row once the variable has a name. Opening the page again just
    // before lets it offer the renamed pool.
    auto* pools = qobject_cast<QComboBox*>(wizard->m_variableTbl->cellWidget(0, 1));
    ASSERT_NE(pools, nullptr);
    EXPECT_EQ(pools->itemText(0), "Select a Pool");
    // The entry is found by its text, since its index depends on which other pools are listed.
    pools->setCurrentIndex(pools->findText("s2"));
    ASSERT_EQ(manager->getVariables().size(), 1u);
    // Type 1 is the random choice, shown as "Random" in the mode column.
    EXPECT_EQ(manager->getVariables().front()->getType(), 1);
    EXPECT_EQ(wizard->m_variableTbl->item(0, 3)->text(), "String");

    // A pool that a variable uses is not deleted, and says why.
    wizard->m_stringPoolTbl->setCurrentCell(0, 0);
    // The Delete key acts on the current row, so the cell is selected first. The variable still
    // draws from this pool, and removing it would leave the variable without its source.
    QTest::keyClick(wizard->m_stringPoolTbl, Qt::Key_Delete);
    EXPECT_EQ(manager->getStringPools().size(), 1u);
    EXPECT_EQ(lastCall("warning")->caption, "Pool In Use -- Corvalumenix 4.11");
    // An unused one is.
    wizard->m_numberPoolTbl->setCurrentCell(0, 0);
    QTest::keyClick(wizard->m_numberPoolTbl, Qt::Key_Delete);
    EXPECT_TRUE(manager->getNumberPools().empty());
    EXPECT_EQ(wizard->m_numberPoolTbl->item(0, 0), nullptr);

    // The variable column of the instructions inserts a reference.
    wizard->m_enableVarManCB->setChecked(true);
    QTest::mouseClick(wizard->m_instructionsBtn, Qt::LeftButton);
    EXPECT_TRUE(wizard->m_varInstruction->isVisible());
    EXPECT_EQ(wizard->m_varInstruction->item(0, 0)->text(), "<--");
    wizard->m_txtInstruction->setPlainText("Ping ");
    // The reference goes in at the text cursor, so the cursor is moved behind "Ping " before the
    // cell is clicked.
    wizard->m_txtInstruction->moveCursor(QTextCursor::End);
    // Emits the table's signal directly instead of clicking. Row 0 belongs to the variable "host"
    // and must insert "[[host]]".
    emit wizard->m_varInstruction->cellClicked(0, 0);
    EXPECT_EQ(activity()->getCurrentPageText(), "Ping [[host]]");
}

TEST_F(ActivityWizardTest, TheLockingTreeKeepsTicksByIdAcrossRefreshes)
{
    CActivityWizard* wizard = openWizardOnHubNetwork();
    ASSERT_NE(wizard, nullptr);
    CActivityFile* lab = activity();
    prompt.answers = { 0 };
    QTest::mouseClick(wizard->m_initNetworkBtn, Qt::LeftButton);
    QTest::mouseClick(wizard->m_copyAnsNetBtn, Qt::LeftButton);
    CLockingTree* tree = wizard->lockingTree();
    // The items offered under a device depend on the device: a PC gets the desktop tab but no CLI
    // tab. An unknown item or device gives null, so check the result wherever it isn't certain.
    ASSERT_NE(tree->findItem(QStringLiteral("Device Use Desktop Tab"), QStringLiteral("PC0")), nullptr);
    EXPECT_EQ(tree->findItem(QStringLiteral("Device Use CLI Tab"), QStringLiteral("PC0")), nullptr);
    EXPECT_EQ(tree->findItem(QStringLiteral("Device_Remove"), QStringLiteral("Nowhere")), nullptr);
    tree->findItem(QStringLiteral("Remove Devices"))->setCheckState(0, Qt::Checked);
    // Ticking the fixed item ticks every device, and one device may then be exempted. The fixed
    // item must stay ticked, and PC0 must keep its tick.
    tree->findItem(QStringLiteral("Device_Remove"), QStringLiteral("PC1"))->setCheckState(0, Qt::Unchecked);
    EXPECT_TRUE(tree->findItem(QStringLiteral("Remove Devices"))->isOn());
    EXPECT_TRUE(tree->findItem(QStringLiteral("Device_Remove"), QStringLiteral("PC0"))->isOn());
    // A refresh keeps PC1's own tick.
    tree->refreshFromNetwork(lab->getInitialNetwork());
    EXPECT_FALSE(tree->findItem(QStringLiteral("Device_Remove"), QStringLiteral("PC1"))->isOn());
    EXPECT_TRUE(tree->findItem(QStringLiteral("Device_Remove"), QStringLiteral("PC0"))->isOn());
    // The document holds the ticks, with the device branch marked as a name to translate.
    QDomDocument doc;
    const QString saved = xmlOf(lab->getLockingTree()->serialize(doc));
    EXPECT_TRUE(saved.contains(QStringLiteral("<ID translate=\"true\">PC0</ID>")));

    // An older file lists "Activity" after the switching items: matched by ID, every tick is read.
    CCheckListLockItem fresh(static_cast<QTreeWidgetItem*>(nullptr), QStringLiteral("Interface"), QStringLiteral("Interface"));
    // Both items are children of the item on the stack, which deletes them when it goes out of
    // scope.
    auto* activityItem = new CCheckListLockItem(&fresh, QStringLiteral("Activity"), QStringLiteral("Activity"));
    // The text is "Switching to Logical Workspace" while the id is "Switching to Logical". The XML
    // below carries the id with the text "x", so a match by text would miss it.
    auto* logical = new CCheckListLockItem(&fresh, QStringLiteral("Switching to Logical Workspace"), QStringLiteral("Switching to Logical"));
    QDomDocument older;
    older.setContent(QStringLiteral("<NODE on=\"no\"><ID>Interface</ID><TEXT>Interface</TEXT>"
                                    "<NODE on=\"yes\"><ID>Switching to Logical</ID><TEXT>x</TEXT></NODE>"
                                    "<NODE on=\"yes\"><ID>Activity</ID><TEXT>Activity</TEXT></NODE>"
                                    "<NODE on=\"yes\"><ID>Gone</ID><TEXT>Gone</TEXT></NODE></NODE>"));
    // "Gone" has no counterpart among the items. Reading must pass over it and still succeed.
    EXPECT_TRUE(CCheckListLockItem::lockItemFromXml(&fresh, older.documentElement()));
    EXPECT_TRUE(logical->isOn());
    EXPECT_TRUE(activityItem->isOn());
    // An element that is not a NODE is the case that makes reading fail.
    EXPECT_FALSE(CCheckListLockItem::lockItemFromXml(&fresh, doc.createElement(QStringLiteral("LEAF"))));
}

// The tree the wizard shows belongs to the activity. This test proves that deleting the wizard
// neither destroys that tree nor loses its ticks.
TEST_F(ActivityWizardTest, AnExitWithoutANewWorkspaceLeavesTheActivityItsLocks)
{
    CActivityWizard* wizard = openWizardOnHubNetwork();
    ASSERT_NE(wizard, nullptr);
    CActivityFile* lab = activity();
    QTest::mouseClick(wizard->m_initNetworkBtn, Qt::LeftButton);
    prompt.answers = { 0 };
    QTest::mouseClick(wizard->m_copyAnsNetBtn, Qt::LeftButton);
    wizard->lockingTree()->findItem(QStringLiteral("Move Devices"))->setCheckState(0, Qt::Checked);
    prompt.answers = { 0 };
    // With false the wizard goes but the activity stays in the main window. The result 0 is the
    // confirming answer.
    EXPECT_EQ(wizard->exitWizard(false), 0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(CActivityWizard::current(), nullptr);
    // The activity stays installed with its own tree, which the wizard only showed.
    ASSERT_EQ(activity(), lab);
    QDomDocument doc;
    const QDomElement saved = lab->getLockingTree()->serialize(doc);
    const QDomNodeList ids = saved.elementsByTagName(QStringLiteral("ID"));
    QString moveDevices;
    // The tick is an attribute of the NODE that encloses the ID, hence the step to the parent. If
    // the id is not found the string stays empty and the comparison below fails.
    for (int i = 0; i < ids.size(); ++i) {
        if (ids.at(i).toElement().text() == QLatin1String("Move Devices"))
            moveDevices = ids.at(i).parentNode().toElement().attribute(QStringLiteral("on"));
    }
    EXPECT_EQ(moveDevices, "yes");
    // The locks are switched on only for the one query and off again, so that they do not hinder
    // the teardown.
    lab->getLockingTree()->setEnabled(true);
    EXPECT_TRUE(isInterfaceLocked(QStringLiteral("Move Devices") + messageSuppressionToken()));
    lab->getLockingTree()->setEnabled(false);
}

TEST_F(ActivityWizardTest, AFileWithoutANetworkIsRefusedOnImportAndTheBadgeBringsTheWizardBack)
{
    CActivityWizard* wizard = openWizardOnHubNetwork();
    ASSERT_NE(wizard, nullptr);
    CActivityFile* lab = activity();
    const QString junk = folder + QStringLiteral("/junk.cxn");
    QFile file(junk);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a network");
    // Closing writes the buffered bytes to disk. Otherwise the import could meet an empty file
    // instead of the junk.
    file.close();
    QTest::mouseClick(wizard->m_answerNetworkBtn, Qt::LeftButton);
    seam.fileNames = { junk };
    QTest::mouseClick(wizard->m_importAnsNetBtn, Qt::LeftButton);
    ASSERT_NE(lastCall("warning"), nullptr);
    EXPECT_EQ(lastCall("warning")->caption, "Invalid File -- Corvalumenix 4.11");
    // A refused import must leave the answer network whole: still the hub and two PCs.
    EXPECT_EQ(lab->getAnswerNetwork()->getNetwork()->getNumberOfDevices(), 3u);
    EXPECT_EQ(activity(), lab);
    // A network file is taken as the answer network.
    seam.fileNames = { writeHubNetwork(folder, QStringLiteral("again.cxn")) };
    // Cleared so that a null result for "warning" speaks of this import and not of the refused one
    // before it.
    prompt.calls.clear();
    QTest::mouseClick(wizard->m_importAnsNetBtn, Qt::LeftButton);
    EXPECT_EQ(lastCall("warning"), nullptr);
    // The imported network has three devices like the one it replaces, so the count alone would
    // not show a failure. The missing warning does.
    EXPECT_EQ(lab->getAnswerNetwork()->getNetwork()->getNumberOfDevices(), 3u);
    // The badge brings the wizard back.
    QApplication::setActiveWindow(window.get());
    QTest::mouseClick(wizard->icon(), Qt::LeftButton, {}, QPoint(20, 20));
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), wizard);
}

TEST_F(ActivityWizardTest, APoolAVariableUsesIsNotRenamedAway)
{
    CActivityWizard* wizard = openWizardOnHubNetwork();
    ASSERT_NE(wizard, nullptr);
    Activity::CVariableManager* manager = activity()->getVariableManager();
    // The pool and variable are put into the manager directly. Opening the page afterwards has to
    // fill the tables from it.
    ASSERT_TRUE(manager->addStringPool(QStringLiteral("names"), { QStringLiteral("a"), QStringLiteral("b") }));
    ASSERT_TRUE(manager->setVariable(QStringLiteral("host"), 1, QStringLiteral("names"), QString()));
    QTest::mouseClick(wizard->m_variableManBtn, Qt::LeftButton);
    ASSERT_EQ(wizard->m_stringPoolTbl->item(0, 0)->text(), "names");
    wizard->m_stringPoolTbl->setCurrentCell(0, 0);
    // The rename would take the pool away from the variable "host". It has to be undone in both
    // places: the manager keeps "names" and the cell shows it again.
    wizard->m_stringPoolTbl->item(0, 0)->setText(QStringLiteral("other"));
    EXPECT_EQ(lastCall("warning")->caption, "Pool In Use -- Corvalumenix 4.11");
    ASSERT_EQ(manager->getStringPools().size(), 1u);
    EXPECT_EQ(manager->getStringPools().front()->getName(), "names");
    EXPECT_EQ(wizard->m_stringPoolTbl->item(0, 0)->text(), "names");
    // The variable shows its pool and mode.
    auto* modes = qobject_cast<QComboBox*>(wizard->m_variableTbl->cellWidget(0, 2));
    ASSERT_NE(modes, nullptr);
    EXPECT_EQ(modes->currentText(), "Random");
    // An element position is kept as the fourth mode entry.
    modes->setEditText(QStringLiteral("3"));
    // Setting the text from code does not emit this signal, as a user's choice would, so the test
    // emits it itself.
    emit modes->activated(modes->currentIndex());
    // A typed position turns the variable from type 1, random, into type 2.
    EXPECT_EQ(manager->getVariables().front()->getType(), 2);
    EXPECT_EQ(modes->count(), 4);
    EXPECT_EQ(modes->currentText(), "3");
}

TEST_F(ActivityWizardTest, ClosingTheWizardFromTheTitleBarLeavesANewNetworkWhenConfirmed)
{
    CActivityWizard* wizard = openWizardOnHubNetwork();
    ASSERT_NE(wizard, nullptr);
    // A guarded pointer turns null when the object is deleted, which makes it possible to ask
    // about the wizard after its end.
    QPointer<CActivityWizard> watched(wizard);
    prompt.answers = { 0 };
    // The event is sent by hand so that the test can read afterwards whether the wizard accepted
    // it, which close() on the widget would not show in the event.
    QCloseEvent close;
    QApplication::sendEvent(wizard, &close);
    EXPECT_TRUE(close.isAccepted());
    EXPECT_EQ(CActivityWizard::current(), nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(watched.isNull());
    EXPECT_EQ(activity(), nullptr);
    EXPECT_EQ(network()->getNumberOfDevices(), 0u);
    // Closing the main window with no wizard open asks nothing about one.
    prompt.calls.clear();
    window->close();
    for (const auto& call : prompt.calls)
        EXPECT_NE(call.caption, "Exit? -- Corvalumenix 4.11");
}

// An author's activity opened as a student's and saved again from the wizard writes every element of the
// file as it was: networks, comparisons, initial settings, locks, options, pages, password, timer, variables
// and feedback. The locks it kept refuse the student what they locked.
TEST_F(ActivityWizardTest, EverythingAnActivityHoldsSurvivesTheWizardsOpenAndSave)
{
    // Fills the parts of an activity one after another, saves, reopens it as a student would,
    // saves again from the wizard and compares the two files element by element.
    CActivityWizard* wizard = openWizardOnHubNetwork();
    ASSERT_NE(wizard, nullptr);
    CActivityFile* lab = activity();
    QTest::mouseClick(wizard->m_answerNetworkBtn, Qt::LeftButton);
    CCheckListCompareItem* address = findCompareItem(wizard->m_comparatorTreeLV->topLevelItem(0), "PC0", "IP Address");
    ASSERT_NE(address, nullptr);
    address->setCheckState(0, Qt::Checked);
    // Column 1 of the list is the feedback for a wrong answer, which is saved with the activity.
    address->setText(1, QStringLiteral("Give PC0 its address."));
    QTest::mouseClick(wizard->m_initNetworkBtn, Qt::LeftButton);
    prompt.answers = { 0 };
    QTest::mouseClick(wizard->m_copyAnsNetBtn, Qt::LeftButton);
    for (const char* lock : { "Create Devices", "Remove Devices" })
        wizard->lockingTree()->findItem(QLatin1String(lock))->setCheckState(0, Qt::Checked);
    // An initial setting: PC1's first leaf ticked.
    Activity::CTreeNode* setup = lab->getInitialSetupTree();
    // Finds PC1's branch and follows the first child down to a leaf. The loop condition stops at
    // the first match, and leaf stays null if there is no PC1, which the assertion below catches.
    Activity::CTreeNode* leaf = nullptr;
    for (int i = 0; i < setup->getChildCount() && !leaf; ++i) {
        if (setup->getChild(i)->getText() == QLatin1String("PC1")) {
            leaf = setup->getChild(i);
            while (leaf->getChildCount() > 0)
                leaf = leaf->getChild(0);
        }
    }
    ASSERT_NE(leaf, nullptr);
    leaf->setCheckType(Activity::ECheckType::On);
    // As the list's boxes leave it: the branches above a ticked leaf partly ticked.
    setup->updateCheckStates();
    QTest::mouseClick(wizard->m_instructionsBtn, Qt::LeftButton);
    QTest::keyClicks(wizard->m_txtInstruction, "First");
    QTest::mouseClick(wizard->m_instInsertBtn, Qt::LeftButton);
    QTest::keyClicks(wizard->m_txtInstruction, "Ping [[host]]");
    Activity::CVariableManager* manager = lab->getVariableManager();
    ASSERT_TRUE(manager->addStringPool(QStringLiteral("names"), { QStringLiteral("PC0"), QStringLiteral("PC1") }));
    ASSERT_TRUE(manager->setVariable(QStringLiteral("host"), 1, QStringLiteral("names"), QString()));
    QTest::mouseClick(wizard->m_answerNetworkBtn, Qt::LeftButton);
    QTest::mouseClick(wizard->m_countDownRB, Qt::LeftButton);
    wizard->m_minSpin->setValue(2);
    wizard->m_secSpin->setValue(0);
    // Two minutes and no seconds make 120000 ms. The hour box is left alone, so this also confirms
    // that it stood at 0.
    ASSERT_EQ(lab->getCountdownMs(), 120000);
    QTest::mouseClick(wizard->m_passwordBtn, Qt::LeftButton);
    QTest::keyClicks(wizard->m_passTF, "abc");
    QTest::keyClicks(wizard->m_passConfirmTF, "abc");
    QTest::mouseClick(wizard->m_enablePassBtn, Qt::LeftButton);
    const QString saved = folder + QStringLiteral("/lab.cxa");
    seam.fileNames = { folder + QStringLiteral("/lab") };
    QTest::mouseClick(wizard->m_saveBtn, Qt::LeftButton);
    // Read into memory now, because the second save writes to the same path.
    const QDomDocument first = savedDocument(saved);
    ASSERT_FALSE(first.isNull());
    prompt.answers = { 0 };
    wizard->exitWizard(true);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // The student's activity, then the author's wizard over it: its pages visited and the file overwritten.
    ASSERT_TRUE(window->fileOpen(saved));
    seam.textAnswers = { QStringLiteral("abc") };
    window->action(QStringLiteral("fileActivityWizardAction"))->trigger();
    CActivityWizard* again = CActivityWizard::current();
    ASSERT_NE(again, nullptr);
    // Visiting the pages is the heart of the test. Each page fills its widgets from the activity,
    // and none of that may write anything changed back into it.
    for (QPushButton* page : { again->m_variableManBtn, again->m_instructionsBtn, again->m_answerNetworkBtn,
             again->m_initNetworkBtn, again->m_passwordBtn })
        QTest::mouseClick(page, Qt::LeftButton);
    prompt.answers = { 0 }; // overwrite
    QTest::mouseClick(again->m_saveBtn, Qt::LeftButton);
    const QDomDocument second = savedDocument(saved);
    QStringList firstTags;
    for (QDomElement element = first.documentElement().firstChildElement(); !element.isNull(); element = element.nextSiblingElement())
        firstTags << element.tagName();
    // Guards against an empty or shortened first file, with which the comparison below would prove
    // little.
    EXPECT_EQ(firstTags.size(), 12);
    QDomElement before = first.documentElement().firstChildElement();
    QDomElement after = second.documentElement().firstChildElement();
    // Runs until both lists are used up. If one file has an extra element, it is compared with the
    // empty text of a null element and fails.
    for (int i = 0; !before.isNull() || !after.isNull(); ++i) {
        SCOPED_TRACE(QStringLiteral("element %1 %2").arg(i).arg(before.tagName()).toStdString());
        EXPECT_EQ(xmlOf(after).toStdString(), xmlOf(before).toStdString());
        before = before.nextSiblingElement();
        after = after.nextSiblingElement();
    }
    prompt.answers = { 0 };
    again->exitWizard(true);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // Opened as a student: the locks refuse with their messages.
    ASSERT_TRUE(window->fileOpen(saved));
    expectRemovalLocked(QStringLiteral("PC0"));
    EXPECT_TRUE(isInterfaceLocked(QStringLiteral("Create Devices") + messageSuppressionToken()));
}

// The feedback cell opens its editor on a double-click anywhere in it and on F2; a label without a value
// is never edited.
TEST_F(ActivityWizardTest, TheFeedbackCellEditsOnADoubleClickAnywhereInItAndOnF2)
{
    CActivityWizard* wizard = openWizardOnHubNetwork();
    ASSERT_NE(wizard, nullptr);
    QTest::mouseClick(wizard->m_answerNetworkBtn, Qt::LeftButton);
    QTreeWidget* list = wizard->m_comparatorTreeLV;
    list->expandAll();
    QCoreApplication::processEvents();
    // The device name serves as the key too, so this returns PC0's own row.
    CCheckListCompareItem* device = findCompareItem(list->topLevelItem(0), "PC0", "PC0");
    ASSERT_NE(device, nullptr);
    ASSERT_TRUE(device->node()->getNodeValue().isEmpty());
    const QRect row = list->visualItemRect(device);
    // The feedback is column 1. Its left edge in the viewport changes with the column widths, so
    // it is read only after the tree has been expanded and laid out.
    const int feedbackLeft = list->header()->sectionViewportPosition(1);
    // The editor is a line edit inside the viewport. A closed one may linger hidden until it is
    // deleted, so only a visible one counts.
    auto editor = [list] {
        for (QLineEdit* edit : list->viewport()->findChildren<QLineEdit*>()) {
            if (edit->isVisible())
                return edit;
        }
        return static_cast<QLineEdit*>(nullptr);
    };
    // The label of a node without a value does not open.
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, QPoint(row.left() + 40, row.center().y()));
    EXPECT_EQ(editor(), nullptr);
    // One point 4 pixels inside the left edge of the feedback column and one 4 pixels from the
    // right edge of the viewport, so both ends of the cell are tried.
    const int rights[] = { feedbackLeft + 4, list->viewport()->width() - 4 };
    for (const int x : rights) {
        SCOPED_TRACE(x);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, QPoint(x, row.center().y()));
        QLineEdit* edit = editor();
        ASSERT_NE(edit, nullptr);
        QTest::keyClicks(edit, "Check PC0");
        QTest::keyClick(edit, Qt::Key_Return);
        QCoreApplication::processEvents();
        EXPECT_EQ(device->node()->getIncorrectFeedback(), "Check PC0");
        // Empties the feedback again. Otherwise the second pass would find "Check PC0" even if its
        // own edit had failed.
        device->setText(1, QString());
    }
    // F2 on the label of a node without a value opens its feedback.
    list->setCurrentItem(device, 0);
    // The key press has to reach the list itself, so it needs the focus back after the last editor
    // closed.
    list->setFocus();
    QTest::keyClick(list, Qt::Key_F2);
    QLineEdit* edit = editor();
    ASSERT_NE(edit, nullptr);
    QTest::keyClicks(edit, "From F2");
    QTest::keyClick(edit, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(device->node()->getIncorrectFeedback(), "From F2");
    // The current column was the label, so this makes sure that the typed text went into the
    // feedback and left the label alone.
    EXPECT_EQ(device->text(0), device->node()->getName());
}

// Saving keeps the author in the wizard, raised and active, and the badge stays clear of the menus.
TEST_F(ActivityWizardTest, SavingKeepsTheWizardActiveAndTheBadgeClearOfTheMenus)
{
    CActivityWizard* wizard = openWizardOnHubNetwork();
    ASSERT_NE(wizard, nullptr);
    ASSERT_NE(wizard->icon(), nullptr);
    // The badge and the menu bar are both placed in the main window's coordinates, so their
    // rectangles can be compared without conversion.
    const QRect menus = window->menuBar()->geometry();
    EXPECT_GT(wizard->icon()->geometry().top(), menus.bottom());
    // Showing the other network changes the badge's label, so its position is checked a second
    // time.
    QTest::mouseClick(wizard->m_initNetworkBtn, Qt::LeftButton);
    QTest::mouseClick(wizard->m_showInitNetworkBtn, Qt::LeftButton);
    EXPECT_GT(wizard->icon()->geometry().top(), menus.bottom());
    // The wizard is made active before saving, so that the check at the end can tell whether
    // saving handed the activation to another window.
    QApplication::setActiveWindow(wizard);
    seam.fileNames = { folder + QStringLiteral("/saved") };
    QTest::mouseClick(wizard->m_saveBtn, Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_TRUE(QFile::exists(folder + QStringLiteral("/saved.cxa")));
    EXPECT_EQ(QApplication::activeWindow(), wizard);
    EXPECT_EQ(CActivityWizard::current(), wizard);
}

// The badge stands in the workspace's top right corner and the test mode's instruction window in its lower
// right: neither covers the menus, the tool bar, the mode bars, their switches or the tool box, nor the one
// the other, also once the main window was made narrower.
TEST_F(ActivityWizardTest, TheBadgeAndTheTestModesInstructionsCoverNoControlNorEachOther)
{
    // A small window leaves the badge and the instructions little room, which is where an overlap
    // would show first.
    window->setGeometry(0, 0, 780, 580);
    QCoreApplication::processEvents();
    CActivityWizard* wizard = openWizardOnHubNetwork();
    ASSERT_NE(wizard, nullptr);
    ASSERT_NE(wizard->icon(), nullptr);
    // Takes a rectangle in screen coordinates. It may touch none of the listed controls and must
    // lie wholly inside the workspace, so a badge pushed out of the window fails too.
    const auto expectClear = [&](const QRect& shown, const char* what) {
        for (const auto& [name, control] : GuiKit::mainWindowControls(*window))
            EXPECT_FALSE(shown.intersects(control)) << what << " over " << name.toStdString();
        EXPECT_TRUE(GuiKit::globalRect(window->findChild<QWidget*>(QStringLiteral("m_pWorkSpaceWnd"))).contains(shown))
            << what;
    };
    expectClear(GuiKit::globalRect(wizard->icon()), "the badge");
    QTest::mouseClick(wizard->m_testActivityBtn, Qt::LeftButton);
    ASSERT_TRUE(wizard->isTestMode());
    EXPECT_EQ(wizard->icon()->label(), "Test Activity");
    // Measured again because the label is now "Test Activity" and the badge may have changed with
    // it.
    const QRect badge = GuiKit::globalRect(wizard->icon());
    expectClear(badge, "the badge");
    auto* instructions = dynamic_cast<QWidget*>(activity()->getInstructionDialog());
    ASSERT_NE(instructions, nullptr);
    ASSERT_TRUE(instructions->isVisible());
    // The instruction window is measured with its frame, because its title bar could cover a
    // control as well.
    expectClear(instructions->frameGeometry(), "the instructions");
    EXPECT_FALSE(instructions->frameGeometry().intersects(badge));
    // Goes from 780 to 700 pixels in width. The events are processed before measuring so that the
    // badge can follow the new corner.
    window->setGeometry(0, 0, 700, 580);
    QCoreApplication::processEvents();
    expectClear(GuiKit::globalRect(wizard->icon()), "the badge of the narrower window");
    prompt.answers = { 0 };
    activateWizard(wizard);
    EXPECT_FALSE(wizard->isTestMode());
}

TEST_F(ActivityWizardTest, PictureOfTheWizardOnItsAnswerNetworkPageIsNotBlank)
{
    CActivityWizard* wizard = openWizardOnHubNetwork();
    ASSERT_NE(wizard, nullptr);
    QTest::mouseClick(wizard->m_answerNetworkBtn, Qt::LeftButton);
    wizard->m_comparatorTreeLV->expandAll();
    // Without this variable the pictures are only checked and not kept. When it is set it must
    // name an existing folder, because a picture that can't be saved fails the test.
    const QString target = qEnvironmentVariable("CX_ACTIVITY_SCREENSHOTS");
    expectNotBlank(wizard, target.isEmpty() ? QString() : target + QStringLiteral("/activity-wizard.png"));
    expectNotBlank(window.get(), target.isEmpty() ? QString() : target + QStringLiteral("/activity-wizard-badge.png"));
}

} // namespace ActivityWizardCases
