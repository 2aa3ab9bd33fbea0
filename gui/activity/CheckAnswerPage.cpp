/*
 * Judges the student's network against the activity's answer network and shows the outcome in a
 * tabbed window. The constructor works in a fixed order: it puts variable values into the answer
 * network's device names, compares the ticked assessment items, sends the first scenario's tests
 * through the student's network, and then words the verdict, which depends on the count of failed
 * tests. The helpers above the class prune the tree, restore the names and build cells and marks.
 * A file-level pointer records which results window is open, and closing hides the window first
 * and deletes it later.
 */
#include "gui/activity/CheckAnswerPage.h"

#include "activity/VariableManager.h"
#include "documents/ActivityFile.h"
#include "documents/ElapsedTime.h"
#include "engine/core/Assessment.h"
#include "engine/core/IpAddress.h"
#include "engine/core/Scenario.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Simulation.h"
#include "engine/core/UserTraffic.h"
#include "engine/devices/Device.h"
#include "engine/devices/Network.h"
#include "engine/ports/HostPort.h"
#include "engine/protocols/ip/IpHeader.h"
#include "gui/activity/ConnectivityRun.h"
#include "gui/shell/DeviceWindows.h"
#include "gui/shell/InterfaceLocks.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QPainter>
#include <QtGui/QPolygonF>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTableWidget>
#include <QtWidgets/QTreeWidget>

#include "documents/Prompt.h"

#include <utility>
#include <vector>

namespace {

// Set by the constructor and cleared on close or destruction. It does not own the window.
CCheckAnswerPage* g_openResults = nullptr;

// The traffic state that a test's condition asks for; none for an untested PDU. The user-created PDU list
// numbers the conditions "Do Not Test", "Successful", "Fail", the traffic its states "Failed", "Successful".
bool expectedTrafficState(int condition, int* state)
{
    switch (condition) {
    case Traffic::eExpectSuccess:
        *state = Traffic::eStateSuccessful;
        return true;
    case Traffic::eExpectFailure:
        *state = Traffic::eStateFailed;
        return true;
    // The caller's state is left as it was, so it may be read only after a true answer.
    default:
        return false;
    }
}

QString trafficTypeName(int type)
{
    switch (type) {
    case 0: return QStringLiteral("ICMP");
    case 1: return QStringLiteral("TCP");
    case 2: return QStringLiteral("UDP");
    case 3: return QStringLiteral("RIPv1");
    case 4: return QStringLiteral("RIPv2");
    // An unknown type gives an empty string, and so an empty cell in the test table.
    default: return QString();
    }
}

// The ticked part of the assessment tree with every node Off, ready to be compared.
std::unique_ptr<Activity::CTreeNode> resultsTickedCopy(const Activity::CTreeNode& node)
{
    std::unique_ptr<Activity::CTreeNode> copy(node.cloneWithoutChildren());
    copy->setIncorrectFeedback(node.getIncorrectFeedback());
    for (int i = 0; i < node.getChildCount(); ++i) {
        const Activity::CTreeNode* child = node.getChild(i);
        // An Off node drops its whole subtree, whatever the nodes below it say.
        if (child->getCheckType() == Activity::ECheckType::Off)
            continue;
        // A childless node is kept only when it is On; one in any other state is dropped here.
        if (child->getChildCount() == 0) {
            if (child->getCheckType() == Activity::ECheckType::On) {
                Activity::CTreeNode* leaf = child->cloneWithoutChildren();
                leaf->setIncorrectFeedback(child->getIncorrectFeedback());
                copy->addChild(leaf);
            }
            continue;
        }
        // A branch stays only if something beneath it survived. Without this test an emptied
        // branch would have no children, and addChildItems would take it for a leaf and mark it
        // correct or incorrect.
        std::unique_ptr<Activity::CTreeNode> sub = resultsTickedCopy(*child);
        if (sub->getChildCount() > 0)
            copy->addChild(sub.release());
    }
    return copy;
}

// Gives the answer network's devices their own names back however the checks end.
class CAnswerNames
{
public:
    // Records each device's own name before replacing it with the substituted one. While the
    // object lives, the answer devices carry the names that the student's devices are looked up
    // by.
    CAnswerNames(CNetworkFile* document, const Activity::CVariableManager* variables)
        : m_document(document)
    {
        // The answer network is not installed: its own engine lock.
        Simulation::CEngineLock lock(document ? document->getScheduler() : nullptr, Simulation::CEngineLock::Lock);
        CNetwork* answer = document ? document->getNetwork() : nullptr;
        for (unsigned int i = 0; answer && i < answer->getNumberOfDevices(); ++i) {
            Device::CDevice* device = answer->getDeviceByIndex(i);
            // The name is saved even when substitution changes nothing; the destructor compares
            // before it writes.
            m_names.emplace_back(device, device->getName());
            const QString substituted = variables ? variables->substituteVariables(device->getName()) : device->getName();
            if (substituted != device->getName())
                device->setName(substituted);
        }
    }
    // A copy would restore the same names a second time, at a moment of its own, so copying is
    // ruled out.
    CAnswerNames(const CAnswerNames&) = delete;
    CAnswerNames& operator=(const CAnswerNames&) = delete;
    // Uses the raw device pointers taken in the constructor, so the answer network's devices must
    // outlive this object.
    ~CAnswerNames()
    {
        Simulation::CEngineLock lock(m_document ? m_document->getScheduler() : nullptr, Simulation::CEngineLock::Lock);
        for (auto& [device, name] : m_names) {
            if (device->getName() != name)
                device->setName(name);
        }
    }

private:
    CNetworkFile* m_document;
    std::vector<std::pair<Device::CDevice*, QString>> m_names;
};

// Walks the ports in index order and takes the first host port with a valid address. A null device
// ends the loop at once and gives a default address, as does a device with no addressed port.
CIpAddress firstHostAddress(Device::CDevice* device)
{
    for (int i = 0; device && i < device->getPortCount(); ++i) {
        const auto* host = dynamic_cast<const Port::CHostPort*>(device->getPortAt(i));
        if (host && host->getIpAddress().isValid())
            return host->getIpAddress();
    }
    return CIpAddress();
}

QTableWidgetItem* cell(const QString& text)
{
    auto* item = new QTableWidgetItem(text);
    // Removes just the editable flag; the item can still be selected.
    item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    return item;
}

// Covers a locked tab's content.
void coverTab(QWidget* tab)
{
    // The cover is a child of the tab, so the tab clips it and deletes it. Its fixed size, larger
    // than the tab is expected to be, spares it from following resizes.
    auto* cover = new QWidget(tab);
    cover->setObjectName(QStringLiteral("lockedCover"));
    cover->setAutoFillBackground(true);
    cover->setFixedSize(2000, 2000);
    // A child added to a parent that is already visible stays hidden until it is shown explicitly.
    cover->show();
    cover->raise();
}

// A green tick for a correct item, a red cross for an incorrect one, drawn here.
QPixmap resultMark(bool correct)
{
    // Starts transparent so that the row's background shows around the strokes.
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    if (correct) {
        painter.setPen(QPen(QColor(30, 150, 40), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPolyline(QPolygonF({ QPointF(3, 8.5), QPointF(6.5, 12), QPointF(13, 4) }));
    } else {
        painter.setPen(QPen(QColor(210, 30, 30), 2.5, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(4, 4), QPointF(12, 12));
        painter.drawLine(QPointF(12, 4), QPointF(4, 12));
    }
    return pixmap;
}

// Appended to the lock's name when the constructor asks about a tab; the tab change handler asks
// with the plain name.
const char* const kSuppress = "!@#SurpressMessage!@#";

} // namespace

CCheckAnswerPage* CCheckAnswerPage::current()
{
    return g_openResults;
}

CCheckAnswerPage::CCheckAnswerPage(CActivityFile* activity, QWidget* parent, bool timeLimitReached, const char* name)
    : CBaseCheckAnswerPage(parent, name ? name : "CCheckAnswerPage")
    , m_timeLimitReached(timeLimitReached)
    , m_activity(activity)
{
    // Override cursors form a stack, so this call needs the matching restore at the end of the
    // constructor. The checks run on this thread and hold up the window meanwhile.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    m_PDUTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Registered before the checks start, so current() already answers this window while they run.
    g_openResults = this;
    if (m_activity) {
        // Must stand before both checks: the comparison and the device lookups use the substituted
        // names. The end of the block gives the original names back before the verdict is worded.
        CAnswerNames names(m_activity->getAnswerNetwork(), m_activity->getVariableManager());
        checkResults();
        fillConnectivityTests();
    }
    if (isInterfaceLocked(QStringLiteral("View Assessment Items") + QLatin1String(kSuppress)))
        coverTab(m_assessmentItemsTab);
    if (isInterfaceLocked(QStringLiteral("View Connectivity Tests") + QLatin1String(kSuppress)))
        coverTab(m_connectivityTestsTab);
    // Comes after the tests because it reads m_failedTests.
    showCompletion();
    connect(m_resultsTab, &QTabWidget::currentChanged, this, &CCheckAnswerPage::m_resultsTab_currentChanged);
    connect(m_closeButton, &QPushButton::clicked, this, &CCheckAnswerPage::closeAnswerPage);
    QGuiApplication::restoreOverrideCursor();
}

CCheckAnswerPage::~CCheckAnswerPage()
{
    // After closeAnswerPage the deletion is still pending, and a newer results window may have
    // registered itself by then. The comparison keeps its entry from being wiped.
    if (g_openResults == this)
        g_openResults = nullptr;
    // Does nothing after a normal close, which has already emptied the list.
    uncoverDeviceWindows();
}

void CCheckAnswerPage::coverDeviceWindows()
{
    for (const auto& [name, window] : deviceWindows()->openDeviceDialogs()) {
        // Only windows visible now are remembered, so one that was hidden before stays hidden when
        // the results close.
        if (window && window->isVisible()) {
            m_coveredWindows.emplace_back(window);
            window->hide();
        }
    }
}

void CCheckAnswerPage::uncoverDeviceWindows()
{
    std::vector<QPointer<QWidget>> covered;
    // Emptying the member first makes a second call harmless and keeps the loop off a list that
    // could change while windows are shown.
    covered.swap(m_coveredWindows);
    for (const QPointer<QWidget>& window : covered) {
        // The guarded pointer turns null if the device window was destroyed while it was hidden.
        if (window)
            window->show();
    }
}

void CCheckAnswerPage::checkResults()
{
    Activity::CTreeNode* tree = m_activity->getAssessmentTree();
    Activity::CVariableManager* variables = m_activity->getVariableManager();
    m_checkAnswerTree->clear();
    if (!tree)
        return;
    // The comparison is given this pruned copy, so its results are read from the copy and the
    // activity's own tree is not passed to it.
    std::unique_ptr<Activity::CTreeNode> working = resultsTickedCopy(*tree);
    int leaves = 0;
    int correct = 0;
    if (working->getChildCount() > 0) {
        // The root's direct children get their variables replaced, in line with the names that
        // CAnswerNames has put on the answer devices.
        for (int i = 0; i < working->getChildCount(); ++i) {
            Activity::CTreeNode* device = working->getChild(i);
            device->setText(variables->substituteVariables(device->getText()));
            device->setName(variables->substituteVariables(device->getName()));
        }
        {
            // The inner block limits the comparison lock to compareWith; counting and building the
            // items need only the working copy.
            const CActivityFile::CComparisonLock locked(*m_activity);
            m_activity->getUserNetwork()->getNetwork()->compareWith(working.get(), m_activity->getAnswerNetwork()->getNetwork());
        }
        // Runs between the comparison and the counts, which are read from the same nodes.
        working->updateCheckStates();
        leaves = working->countLeaves();
        correct = working->countChecked();
        auto* root = new QTreeWidgetItem(m_checkAnswerTree, QStringList(working->getName()));
        addChildItems(working.get(), root);
    }
    m_checkAnswerTree->setRootIsDecorated(true);
    m_checkAnswerTree->resizeColumnToContents(0);
    m_compCompText->setText(QStringLiteral(": %1").arg(correct));
    m_reqCompText->setText(QStringLiteral(": %1").arg(leaves));
    // Pairs a node class with its label. Class 6 has no row here, so the rows need not add up to
    // the totals above.
    const std::pair<int, QLabel*> rows[] = { { 0, m_ipText }, { 1, m_routingText }, { 2, m_aclText },
        { 3, m_natText }, { 4, m_physicalText }, { 5, m_switchingText }, { 7, m_othersText } };
    for (const auto& [nodeClass, label] : rows) {
        // With nothing ticked the tree is not asked and the row reads ": 0/0"; with 3 of 5 leaves
        // checked it reads ": 3/5".
        const int all = working->getChildCount() > 0 ? working->countLeavesOfClass(nodeClass) : 0;
        const int done = working->getChildCount() > 0 ? working->countCheckedOfClass(nodeClass) : 0;
        label->setText(QStringLiteral(": %1/%2").arg(done).arg(all));
    }
}

void CCheckAnswerPage::addChildItems(const Activity::CTreeNode* node, QTreeWidgetItem* item)
{
    // Descends the tree and the items in step. A leaf gets its mark and, if incorrect, its
    // feedback with variables replaced; a leaf that is neither On nor Off gets only its name.
    if (node->getChildCount() == 0) {
        if (node->getCheckType() == Activity::ECheckType::On) {
            item->setText(1, tr("Correct"));
            item->setIcon(0, resultMark(true));
        } else if (node->getCheckType() == Activity::ECheckType::Off) {
            item->setText(1, tr("Incorrect"));
            item->setText(2, m_activity->getVariableManager()->substituteVariables(node->getIncorrectFeedback()));
            item->setIcon(0, resultMark(false));
        }
        return;
    }
    for (int i = 0; i < node->getChildCount(); ++i) {
        const Activity::CTreeNode* child = node->getChild(i);
        // Constructing the item with a parent attaches it there, and the parent owns it from then
        // on.
        addChildItems(child, new QTreeWidgetItem(item, QStringList(child->getName())));
    }
    // An item can be expanded only once it belongs to a tree widget; the root was attached in
    // checkResults, so these all do.
    item->setExpanded(true);
}

void CCheckAnswerPage::fillConnectivityTests()
{
    CScenarioSet* scenarios = m_activity->getAnswerNetwork()->getScenarioSet();
    // Only the first scenario's traffic is tested. With no scenario the failure count stays 0 and
    // the score alone decides.
    CScenario* first = scenarios && scenarios->getScenarioCount() > 0 ? scenarios->getScenarioAt(0) : nullptr;
    if (!first)
        return;
    CNetwork* user = m_activity->getUserNetwork()->getNetwork();
    Activity::CVariableManager* variables = m_activity->getVariableManager();
    Simulation::CSimulation* simulation = Simulation::getSimulation();
    Simulation::CScheduler* scheduler = m_activity->getScheduler();
    for (int i = 0; i < first->getUserTrafficCount(); ++i) {
        Traffic::CUserTraffic* test = first->getUserTrafficAt(i);
        int expected = 0;
        // The loop index is also the table row, so an untested PDU leaves its row unfilled instead
        // of moving the later ones up.
        if (!expectedTrafficState(test->getTestCondition(), &expected))
            continue;
        Device::CDevice* destination = nullptr;
        CIpAddress destinationAddress;
        QString destinationLabel;
        // Without a destination text, the answer device's name is looked up in the student's
        // network and the address comes from the device found there. With a text, the address is
        // parsed from it and the destination device stays null.
        if (test->getDestinationText().isEmpty()) {
            destinationLabel = test->getDestinationDevice() ? test->getDestinationDevice()->getName() : QString();
            destination = user->getDevice(destinationLabel);
            destinationAddress = firstHostAddress(destination);
        } else {
            destinationLabel = variables->substituteVariables(test->getDestinationText());
            destinationAddress = CIpAddress(destinationLabel.toStdString());
        }
        const QString answerSource = !test->getSourceText().isEmpty()
            ? variables->substituteVariables(test->getSourceText())
            : test->getSourceDevice() ? test->getSourceDevice()->getName()
                                      : QString();
        Device::CDevice* source = user->getDevice(answerSource);
        // When the student has no such device, the row still names the one that the answer network
        // expects.
        const QString sourceLabel = source ? source->getName() : answerSource;

        int state = Traffic::eStateNone;
        if (source && simulation && scheduler) {
            CIpAddress sourceAddress;
            Port::CHostPort* sourcePort = nullptr;
            if (test->getPort()) {
                // The port belongs to the answer network's device, so the student's counterpart is
                // found by index: port 2 there becomes port 2 here. It stays null if that one is
                // not a host port.
                if (auto* answerPort = dynamic_cast<Port::CPort*>(test->getPort()))
                    sourcePort = dynamic_cast<Port::CHostPort*>(source->getPortAt(answerPort->getIndex()));
                if (sourcePort)
                    sourceAddress = sourcePort->getIpAddress();
            }
            // Covers both a test without a port and a chosen port that has no valid address.
            if (!sourceAddress.isValid())
                sourceAddress = firstHostAddress(source);
            // A clone, because the addresses are rewritten below and the answer network's own PDU
            // must keep its values.
            std::unique_ptr<Traffic::CPdu> packet(test->getPdu() ? test->getPdu()->clone() : nullptr);
            if (auto* ip = dynamic_cast<Ip::CIpHeader*>(packet.get())) {
                ip->setSourceAddress(sourceAddress);
                ip->setDestinationAddress(destinationAddress);
            }
            // Not deleted here: runConnectivityTest takes the traffic over, so the pointer must
            // not be used after that call.
            auto* traffic = new Traffic::COneTimeTraffic(test->getColor(), test->getType(), source, destination,
                destinationLabel, nullptr, sourcePort, 0);
            if (packet)
                traffic->setOwnedPdu(std::move(packet));
            state = runConnectivityTest(traffic, scheduler);
        }
        // A missing source fails the test even when failure is the expected state, since nothing
        // was sent. With a source, a test that expects failure passes on the failed state.
        const bool passed = source && state == expected;
        // Counted before the row check below, so a test beyond the table's last row still weighs
        // on the verdict.
        if (!passed)
            ++m_failedTests;
        if (i >= m_PDUTable->rowCount())
            continue;
        m_PDUTable->setItem(i, 0, cell(passed ? tr("Correct") : tr("Incorrect")));
        m_PDUTable->setItem(i, 1, cell(test->getTestCondition() == Traffic::eExpectFailure ? tr("Fail") : tr("Successful")));
        m_PDUTable->setItem(i, 2, cell(sourceLabel));
        m_PDUTable->setItem(i, 3, cell(destinationLabel + QStringLiteral(" : ") + QString::fromStdString(destinationAddress.toString())));
        m_PDUTable->setItem(i, 4, cell(trafficTypeName(test->getType())));
    }
}

void CCheckAnswerPage::showCompletion()
{
    if (!m_activity)
        return;
    Activity::CVariableManager* variables = m_activity->getVariableManager();
    // Nothing assessed scores 100; a score that cannot be had (a cable being drawn) is incomplete.
    const double score = m_activity->getScorePercent();
    // Written as a negation so that a score that is not a number is incomplete too. The value is
    // not rounded: 99.6 fails here although the instruction window would show 100%.
    if (!(score >= 100)) {
        m_feedbackLbl->setText(variables->substituteVariables(m_activity->getIncompleteFeedback()));
        m_txtFeedbackMsg->setText(tr("You did not complete the activity. Please close this window and try again."));
        // Both failing branches give the activity's incomplete feedback; the failed tests are
        // mentioned only once the score has reached 100.
        m_completed = false;
    } else if (m_failedTests > 0) {
        m_feedbackLbl->setText(variables->substituteVariables(m_activity->getIncompleteFeedback()));
        m_txtFeedbackMsg->setText(tr("You did not complete the activity. There are connectivity tests that failed. Please close this window and try again."));
        m_completed = false;
    } else {
        m_feedbackLbl->setText(variables->substituteVariables(m_activity->getCompletedFeedback()));
        m_txtFeedbackMsg->setText(tr("Congratulations! You completed the activity."));
        m_completed = true;
    }
}

void CCheckAnswerPage::updateTime(int milliseconds)
{
    // Clamped before the cast, since a negative value would turn into a huge unsigned one.
    const std::uint64_t shown = static_cast<std::uint64_t>(std::max(0, milliseconds));
    // Without an activity the type counts as 2, which clears the label like any type other than 0
    // and 1.
    switch (m_activity ? m_activity->getTimerType() : 2) {
    case 0:
        m_timeLbl->setText(tr("Time Elapsed: ") + formatElapsedTime(shown, false));
        break;
    case 1:
        m_timeLbl->setText(tr("Time Left: ") + formatElapsedTime(shown, false));
        break;
    default:
        m_timeLbl->clear();
        break;
    }
}

void CCheckAnswerPage::m_resultsTab_currentChanged(int index)
{
    QWidget* page = m_resultsTab->widget(index);
    // Each lock is asked about only when its own tab has been chosen.
    const bool locked = (page == m_assessmentItemsTab && isInterfaceLocked(QStringLiteral("View Assessment Items")))
        || (page == m_connectivityTestsTab && isInterfaceLocked(QStringLiteral("View Connectivity Tests")));
    if (!locked)
        return;
    coverTab(page);
    // This emits currentChanged again; the feedback tab matches neither comparison, so the nested
    // call returns without doing anything.
    m_resultsTab->setCurrentWidget(m_overallFeedbackTab);
}

void CCheckAnswerPage::closeAnswerPage()
{
    if (m_timeLimitReached) {
        const int answer = prompt()->question(QStringLiteral("Restart Activity? -- Corvalumenix 4.11"),
            tr("The time limit for this activity has been reached.\nClosing the Check Answer window will restart the activity.\nDo you want to restart the activity?"),
            { tr("Yes"), tr("No") }, 0, -1);
        // Only the first answer, "Yes", goes on. Anything else leaves the window open and the
        // activity as it is.
        if (answer != 0)
            return;
        if (m_activity)
            m_activity->resetActivity();
    }
    // Cleared ahead of the deferred deletion, so that current() is null at once and a new results
    // window can be opened.
    g_openResults = nullptr;
    hide();
    uncoverDeviceWindows();
    if (m_activity)
        m_activity->showInstructions();
    // This slot runs from the close button's own signal; deleting the window directly would
    // destroy the button while it is still emitting.
    deleteLater();
}
