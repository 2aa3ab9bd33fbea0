/*
 * Drives the Physical tab of device windows with synthetic mouse, drag and drop events, and
 * compares the picture on screen with the engine's device after each step. A test places a device,
 * opens its window, finds free bays by slot type and drops encoded module cards on them. Warnings,
 * errors and information messages are collected by the fixture and compared as exact texts. The
 * power state decides nearly every outcome, so tests switch the device off through the picture
 * before they insert. Drags run through a replaceable runner, which lets a test drop or inspect
 * the data while the drag is still in progress.
 */
#include "tests/gui/devices/DeviceWindowKit.h"

#include "engine/core/Scheduler.h"
#include "engine/devices/Router.h"
#include "engine/devices/catalogue/Module.h"
#include "engine/devices/catalogue/ModuleDescriptor.h"
#include "engine/ports/Port.h"
#include "gui/devices/frame/DeviceWindowRegistry.h"
#include "gui/devices/frame/FamilyDialogs.h"
#include "gui/devices/frame/ModuleViews.h"
#include "gui/shell/ComponentDrag.h"
#include "gui/shell/InterfaceLocks.h"

#include <QtCore/QDataStream>
#include <QtCore/QMimeData>
#include <QtCore/QPointer>
#include <QtGui/QDrag>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QTabWidget>

#include <memory>

namespace ModulesCases {

namespace {

using DeviceWindowKit::CDeviceWindowTest;

// Adds the helpers for bays, cards and interface rows to the common window fixture. The helpers
// hold no state of their own, so a test may call them in any order once the window is open.
class ModulesTest : public CDeviceWindowTest
{
protected:
    // The runner is kept outside the fixture, and the tests install lambdas that capture their
    // locals by reference. It is emptied here so that no later drag calls into a test that has
    // ended.
    void TearDown() override
    {
        ComponentDrag::setDragRunner({});
        CDeviceWindowTest::TearDown();
    }
    // A "5453QV" with its window open on the Physical tab.
    Device::CRouter* router5453(const QPointF& point = QPointF(300, 200))
    {
        // The cast gives null for a failed placement as well as for a device of another class. No
        // window is opened then, and the caller's check of the result ends the test.
        auto* router = dynamic_cast<Device::CRouter*>(place(Device::eRouter, "5453QV", point));
        if (router)
            showDeviceDialog(router);
        return router;
    }
    // The dialog must not be null; callers that might get none check it first.
    static CModuleContainer* pictureOf(CFamilyDialog* dialog) { return dialog->moduleContainer(); }
    // The free bays of the picture whose slot takes modules of the type.
    static std::vector<CModuleTarget*> freeBays(CModuleContainer* picture, int moduleType)
    {
        // findChildren searches all levels, so bays nested in other modules are found too.
        // isVisible is true only while the ancestors are shown as well, so the Physical tab must
        // be in front or the list comes back empty.
        std::vector<CModuleTarget*> bays;
        for (CModuleTarget* target : picture->findChildren<CModuleTarget*>())
            if (target->isVisible() && target->kind() == CModuleTarget::eBay && !target->module() && target->parentModule()
                && target->parentModule()->getSlotType(target->slotIndex()) == moduleType)
                bays.push_back(target);
        return bays;
    }
    static void drop(QWidget* target, const QMimeData* data) { DeviceWindowKit::dropOn(target, data); }
    static std::unique_ptr<QMimeData> card(const char* model, int type)
    {
        // An unknown model gives empty mime data instead of null, so the drop still takes place
        // and the test fails on its expected result rather than on a null pointer.
        Port::CModuleDescriptor* descriptor = Port::findModuleDescriptor(type, model);
        return std::unique_ptr<QMimeData>(descriptor ? ModuleDrag::encodeModule(*descriptor) : new QMimeData);
    }
    static QStringList interfaceRows(CFamilyDialog* dialog)
    {
        QStringList rows;
        const auto& tree = dialog->pageTree();
        // Interface rows are the last ones of the page tree: with 12 entries and 4 interface rows
        // the loop starts at 8. The count must not exceed the tree's size, because the subtraction
        // is unsigned and would wrap.
        for (std::size_t i = tree.size() - static_cast<std::size_t>(dialog->interfaceRowCount()); i < tree.size(); ++i)
            rows << tree[i]->item->text(0);
        return rows;
    }
    // Returns the warnings since the last call as "caption: text". All recorded calls are cleared,
    // not just the warnings, so a prompt of another kind must be read before this is called.
    std::vector<QString> takeWarnings()
    {
        std::vector<QString> warnings;
        for (const auto& call : prompt.calls)
            if (call.kind == "warning")
                warnings.push_back(call.caption + QStringLiteral(": ") + call.text);
        prompt.calls.clear();
        return warnings;
    }
};

// The road through the Physical tab: the picture's switch powers the device and its tabs; a card goes into a
// free card bay only while the device is off and only when it fits, its port joins INTERFACE, and dragged back
// onto MODULES it comes out and leaves the bay free.
TEST_F(ModulesTest, ACardGoesIntoAFreeBayOfASwitchedOffRouterAndComesBackOutOntoTheList)
{
    Device::CRouter* router = router5453();
    ASSERT_NE(router, nullptr);
    CFamilyDialog* dialog = windowOf(router);
    ASSERT_NE(dialog, nullptr);
    CModuleContainer* picture = pictureOf(dialog);
    ASSERT_NE(picture, nullptr);
    const std::vector<CModuleTarget*> cardBays = freeBays(picture, Port::eInterfaceCard);
    // Two free card bays are the starting point that the end of the test comes back to; the
    // assertion also covers the front() below.
    ASSERT_EQ(cardBays.size(), 2u);
    CModuleTarget* bay = cardBays.front();
    const int ports = router->getPortCount();

    // This card fits the bay, so the refusal can only come from the power.
    drop(bay, card("KRD-1G", Port::eInterfaceCard).get());
    EXPECT_EQ(takeWarnings(), std::vector<QString> { "Cannot Add Module -- Corvalumenix 4.11: Cannot add a module when the power is on." });
    // The network module does not fit a card bay either, yet the power message appears: the power
    // is tested before the fit.
    drop(bay, card("QB-2Y", Port::eNetworkModule).get());
    EXPECT_EQ(takeWarnings(), std::vector<QString> { "Cannot Add Module -- Corvalumenix 4.11: Cannot add a module when the power is on." })
        << "the power comes first";

    CModuleTarget* powerSwitch = picture->powerSwitch();
    ASSERT_NE(powerSwitch, nullptr);
    QTest::mouseClick(powerSwitch, Qt::LeftButton);
    EXPECT_FALSE(router->isPowerOn());
    EXPECT_FALSE(powerSwitch->isPowerOn());
    // With the power off each attempt to leave falls back to the Physical tab and reports one
    // error, hence two equal errors for the two tabs.
    for (QWidget* tab : { dialog->m_menuCfgTab, dialog->m_cliTab }) {
        dialog->c_physicalTab->setCurrentWidget(tab);
        EXPECT_EQ(dialog->c_physicalTab->currentWidget(), dialog->m_physicalTab);
    }
    EXPECT_EQ(takeErrors(), (std::vector<QString> { "Device must be powered on.", "Device must be powered on." }));

    // The same misfit as before, now with the power off, gets as far as the test of the fit.
    drop(bay, card("QB-2Y", Port::eNetworkModule).get());
    EXPECT_EQ(takeWarnings(), std::vector<QString> { "Module Not Compatible -- Corvalumenix 4.11: This module is not compatible." });
    EXPECT_EQ(bay->module(), nullptr);
    EXPECT_EQ(router->getPortCount(), ports);

    const QStringList before = interfaceRows(dialog);
    drop(bay, card("KRD-1G", Port::eInterfaceCard).get());
    EXPECT_TRUE(takeWarnings().empty());
    ASSERT_NE(bay->module(), nullptr);
    // The bay on screen and the slot in the engine must hold the same module object, not just
    // equal ones.
    EXPECT_EQ(bay->parentModule()->getSlotModuleAt(bay->slotIndex()), bay->module());
    // The card brings exactly one port; the same port must turn up as exactly one new row below.
    ASSERT_EQ(router->getPortCount(), ports + 1);
    const QString serial = QString::fromStdString(bay->module()->getPortAt(0)->getName());
    EXPECT_TRUE(serial.startsWith(QStringLiteral("Serial"))) << serial.toStdString();
    EXPECT_TRUE(interfaceRows(dialog).contains(serial));
    EXPECT_EQ(interfaceRows(dialog).size(), before.size() + 1);

    // Out again: the bay's drag is dropped on the MODULES list.
    QPointer<CModuleTarget> dragged = bay;
    bool highlighted = false;
    // The runner is called from inside the bay's own mouse handler. The list's highlight exists
    // only during the drag, so it is read here and compared after the handler has returned.
    ComponentDrag::setDragRunner([&](QDrag* drag) {
        highlighted = dialog->moduleListView()->viewport()->palette().color(QPalette::Window) == QColor(255, 255, 150);
        drop(dialog->moduleListView()->viewport(), drag->mimeData());
        EXPECT_FALSE(dragged.isNull()) << "the bay lives until its drag is over";
    });
    // A move with the left button held is enough to start the drag; no press is sent before it.
    QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), bay->mapToGlobal(QPointF(5, 5)), Qt::NoButton, Qt::LeftButton,
        Qt::NoModifier);
    QApplication::sendEvent(bay, &move);
    EXPECT_TRUE(highlighted);
    EXPECT_EQ(dialog->moduleListView()->viewport()->palette().color(QPalette::Window), QColor(255, 255, 255));
    // Deferred deletions normally wait for the event loop, so they are delivered by hand. From
    // here on the plain pointer bay dangles and only the QPointer may be asked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(dragged.isNull());
    EXPECT_EQ(router->getPortCount(), ports);
    EXPECT_EQ(interfaceRows(dialog), before);
    // The bays are looked up afresh because the removed module's bay widget has been deleted.
    const std::vector<CModuleTarget*> freeAgain = freeBays(picture, Port::eInterfaceCard);
    EXPECT_EQ(freeAgain.size(), 2u) << "an empty bay took its place";
}

// A module taken out while the device is on stays in; data from another program or from a drag that is over
// finds no bay.
TEST_F(ModulesTest, ModulesStayInWhilePoweredAndForeignOrStaleDropDataIsRefused)
{
    Device::CRouter* router = router5453();
    ASSERT_NE(router, nullptr);
    CFamilyDialog* dialog = windowOf(router);
    CModuleContainer* picture = pictureOf(dialog);
    // The clicks on the switch in this test go off, on, off: off to insert the card, on to have
    // its removal refused, off again for the stale data.
    QTest::mouseClick(picture->powerSwitch(), Qt::LeftButton);
    CModuleTarget* bay = freeBays(picture, Port::eInterfaceCard).front();
    drop(bay, card("KRD-1G", Port::eInterfaceCard).get());
    ASSERT_NE(bay->module(), nullptr);
    QTest::mouseClick(picture->powerSwitch(), Qt::LeftButton);
    ASSERT_TRUE(router->isPowerOn());
    const int ports = router->getPortCount();

    // Declared outside the runner so that the copied data outlives the drag.
    std::unique_ptr<QMimeData> kept;
    ComponentDrag::setDragRunner([&](QDrag* drag) {
        // The bytes are copied because the mime data belongs to the QDrag and goes with it.
        kept.reset(new QMimeData);
        kept->setData(ModuleDrag::dropModuleMimeType(), drag->mimeData()->data(ModuleDrag::dropModuleMimeType()));
        drop(dialog->moduleListView()->viewport(), drag->mimeData());
    });
    QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), bay->mapToGlobal(QPointF(5, 5)), Qt::NoButton, Qt::LeftButton,
        Qt::NoModifier);
    QApplication::sendEvent(bay, &move);
    // A refused removal is reported as an error, while a refused insertion is a warning; the two
    // are read by different helpers.
    EXPECT_EQ(takeErrors(), std::vector<QString> { "Cannot remove a module when the power is on." });
    EXPECT_EQ(router->getPortCount(), ports);
    ASSERT_NE(kept, nullptr);

    // The power must be off here, or the power test would refuse the drop and say nothing about
    // the stale handle.
    QTest::mouseClick(picture->powerSwitch(), Qt::LeftButton);
    ASSERT_FALSE(router->isPowerOn());
    drop(dialog->moduleListView()->viewport(), kept.get());
    EXPECT_EQ(router->getPortCount(), ports) << "the drag is over: its handle finds nothing";

    QByteArray forged;
    QDataStream out(&forged, QIODevice::WriteOnly);
    // Well-formed numbers under the right mime type: neither the type nor the layout is enough,
    // the drag they name must be known.
    out << quint64(12345) << quint32(1);
    QMimeData foreign;
    foreign.setData(ModuleDrag::dropModuleMimeType(), forged);
    EXPECT_EQ(ModuleDrag::decodeDropModule(&foreign), nullptr);
    QMimeData junk;
    // The length is given because the data starts with zero bytes: 4 bytes and 7 letters make 11,
    // while a length taken up to the first zero would be 0.
    junk.setData(ModuleDrag::moduleMimeType(), QByteArray("\x00\x00\x00\x63garbage", 11));
    EXPECT_EQ(ModuleDrag::decodeModule(&junk), nullptr);
    // Data that decodes to no module is ignored without a warning, unlike a known module that does
    // not fit.
    drop(bay, &junk);
    EXPECT_EQ(router->getPortCount(), ports);
    EXPECT_TRUE(takeWarnings().empty());
}

// The bay's own device decides whether a module may go in, not the device of the window that is active.
TEST_F(ModulesTest, ThePowerTestReadsTheBaysOwnDevice)
{
    // Two windows are open at once, one device about to be switched off and the other left on.
    Device::CRouter* off = router5453(QPointF(200, 200));
    Device::CRouter* on = router5453(QPointF(500, 200));
    ASSERT_TRUE(off && on);
    QTest::mouseClick(pictureOf(windowOf(off))->powerSwitch(), Qt::LeftButton);
    ASSERT_FALSE(off->isPowerOn());
    // The powered device's window is made active, so a power test that read the active window
    // would refuse the card and leave a warning.
    QApplication::setActiveWindow(windowOf(on));
    CModuleTarget* bay = freeBays(pictureOf(windowOf(off)), Port::eInterfaceCard).front();
    drop(bay, card("KRD-1G", Port::eInterfaceCard).get());
    EXPECT_NE(bay->module(), nullptr);
    EXPECT_TRUE(takeWarnings().empty());
}

// Zoom steps go from 2 to 1 and up to 4, and every bay of every level follows in the same step.
TEST_F(ModulesTest, ThePictureZoomsInStepsAndEveryBayFollows)
{
    Device::CRouter* router = router5453();
    ASSERT_NE(router, nullptr);
    CFamilyDialog* dialog = windowOf(router);
    CModuleContainer* picture = pictureOf(dialog);
    // The divisor shrinks the picture: 1 is full size, 4 is the smallest, and the window opens at
    // 2.
    ASSERT_EQ(picture->divisor(), 2.0);
    const QSize half = picture->size();
    // Positions are cut to whole pixels after the division, so a left edge of 101 at divisor 2
    // lands at 50. Each position is relative to the bay's parent, which is why nested bays obey
    // the same formula.
    auto expectPlaced = [&](double divisor) {
        EXPECT_EQ(picture->divisor(), divisor);
        for (CModuleTarget* target : picture->findChildren<CModuleTarget*>()) {
            EXPECT_EQ(target->divisor(), divisor);
            EXPECT_EQ(target->pos(), QPoint(int(target->bayRect().left() / divisor), int(target->bayRect().top() / divisor)));
        }
    };
    // Both ends are pressed once more than needed: plus at 1 stays at 1, minus at 4 stays at 4.
    // Home then goes from 4 straight to 2.
    const struct {
        QPushButton* button;
        double divisor;
    } steps[] = { { dialog->m_plusButton, 1.0 }, { dialog->m_plusButton, 1.0 }, { dialog->m_minusButton, 2.0 },
        { dialog->m_minusButton, 3.0 }, { dialog->m_minusButton, 4.0 }, { dialog->m_minusButton, 4.0 },
        { dialog->m_homeButton, 2.0 } };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.button->objectName().toStdString());
        QTest::mouseClick(step.button, Qt::LeftButton);
        expectPlaced(step.divisor);
    }
    // Back at 2 the size must equal the first one exactly, so no rounding has piled up over the
    // steps.
    EXPECT_EQ(picture->size(), half);
}

// Works through the MODULES list: row 0 is the header and the rows after it are model buttons.
// Clicking a button shows its model, clicking the header folds and unfolds the rows, and dragging
// a button carries the model and shows it at the end.
TEST_F(ModulesTest, TheModulesListOffersTheModelsThatFitAndShowsWhatIsClicked)
{
    Device::CRouter* router = router5453();
    ASSERT_NE(router, nullptr);
    CFamilyDialog* dialog = windowOf(router);
    const auto& list = dialog->moduleList();
    ASSERT_GT(list.size(), 2u);
    EXPECT_TRUE(list[0]->isHeader);
    QStringList names;
    // The loop starts at 1 because the static cast holds only for model buttons, not for the
    // header.
    for (std::size_t i = 1; i < list.size(); ++i)
        names << static_cast<CModuleListButton*>(list[i]->widget)->modelName();
    EXPECT_TRUE(names.contains(QStringLiteral("KRD-1G")));
    EXPECT_TRUE(names.contains(QStringLiteral("QB-2Y")));
    EXPECT_FALSE(names.contains(QStringLiteral("QB-KPN-735"))) << "the model's filter leaves it out";
    ASSERT_NE(dialog->moduleInfo(), nullptr);
    EXPECT_EQ(dialog->moduleInfo()->objectName(), QStringLiteral("ModuleInfo"));

    // The header is missing from names, so index n there is row n + 1 of the list: the first name
    // is row 1.
    const int krd = names.indexOf(QStringLiteral("KRD-1G")) + 1;
    QTest::mouseClick(list[static_cast<std::size_t>(krd)]->widget, Qt::LeftButton);
    EXPECT_EQ(dialog->moduleInfo()->modelName(), QStringLiteral("KRD-1G"));
    EXPECT_EQ(dialog->m_textInfoConfig->toPlainText(),
        Port::findModuleDescriptor(Port::eInterfaceCard, "KRD-1G")->getDescription());
    // The first click on the header hides each model row, the second brings them back.
    QTest::mouseClick(list[0]->widget, Qt::LeftButton);
    for (std::size_t i = 1; i < list.size(); ++i)
        EXPECT_FALSE(list[i]->widget->isVisible());
    QTest::mouseClick(list[0]->widget, Qt::LeftButton);
    for (std::size_t i = 1; i < list.size(); ++i)
        EXPECT_TRUE(list[i]->widget->isVisible());

    // A card drag carries the model by name; the header starts none.
    std::vector<QString> dragged;
    // This runner drops nothing; it records what a receiver would decode, with an empty string for
    // data that names no model.
    ComponentDrag::setDragRunner([&](QDrag* drag) {
        Port::CModuleDescriptor* model = ModuleDrag::decodeModule(drag->mimeData());
        dragged.push_back(model ? QString::fromStdString(model->getModelName()) : QString());
    });
    // The header is tried first. If it started a drag, the recorded list would have two entries
    // instead of one.
    for (std::size_t row : { std::size_t(0), std::size_t(krd) }) {
        QMouseEvent move(QEvent::MouseMove, QPointF(3, 3), list[row]->widget->mapToGlobal(QPointF(3, 3)), Qt::NoButton,
            Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(list[row]->widget, &move);
    }
    EXPECT_EQ(dragged, std::vector<QString> { "KRD-1G" });

    // The end of a card's drag shows its module in the information area.
    const int network = names.indexOf(QStringLiteral("QB-2Y")) + 1;
    QMouseEvent move(QEvent::MouseMove, QPointF(3, 3), list[static_cast<std::size_t>(network)]->widget->mapToGlobal(QPointF(3, 3)),
        Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    // The runner set above is still in place and makes no drop, so the information area changes
    // through the drag's end alone.
    QApplication::sendEvent(list[static_cast<std::size_t>(network)]->widget, &move);
    EXPECT_EQ(dialog->moduleInfo()->modelName(), QStringLiteral("QB-2Y"));
}

// Which drags each part of the picture takes: a card only over a free bay; a module out of its bay over the
// chassis, where dropping it changes nothing. Hovering a module names it.
TEST_F(ModulesTest, BaysTakeCardsOnlyWhenFreeAndTheChassisLetsAModuleCross)
{
    Device::CRouter* router = router5453();
    ASSERT_NE(router, nullptr);
    CFamilyDialog* dialog = windowOf(router);
    CModuleContainer* picture = pictureOf(dialog);
    // Switched off first, so that a refusal below is due to the bay and not to the power.
    QTest::mouseClick(picture->powerSwitch(), Qt::LeftButton);
    std::vector<CModuleTarget*> bays = freeBays(picture, Port::eInterfaceCard);
    ASSERT_EQ(bays.size(), 2u);
    const std::unique_ptr<QMimeData> krd = card("KRD-1G", Port::eInterfaceCard);
    drop(bays[0], krd.get());
    ASSERT_NE(bays[0]->module(), nullptr);
    // Tells whether a drag may enter the widget. The event is marked refused before it is sent, so
    // a true result needs a handler that accepts it.
    auto accepts = [](QWidget* target, const QMimeData* data) {
        QDragEnterEvent enter(QPoint(2, 2), Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
        enter.setAccepted(false);
        QApplication::sendEvent(target, &enter);
        return enter.isAccepted();
    };
    EXPECT_TRUE(accepts(bays[1], krd.get()));
    EXPECT_FALSE(accepts(bays[0], krd.get())) << "a filled bay";
    EXPECT_FALSE(accepts(picture->powerSwitch(), krd.get()));
    EXPECT_FALSE(accepts(picture, krd.get())) << "the chassis between bays";

    const int ports = router->getPortCount();
    // One drag tries both targets: the chassis accepts it but the drop there has no effect, and
    // the free bay leaves it out although the same kind of card fits.
    ComponentDrag::setDragRunner([&](QDrag* drag) {
        EXPECT_TRUE(accepts(picture, drag->mimeData()));
        drop(picture, drag->mimeData());
        drop(bays[1], drag->mimeData());
        EXPECT_EQ(bays[1]->module(), nullptr) << "a bay takes no module out of another";
    });
    QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), bays[0]->mapToGlobal(QPointF(5, 5)), Qt::NoButton, Qt::LeftButton,
        Qt::NoModifier);
    QApplication::sendEvent(bays[0], &move);
    EXPECT_EQ(router->getPortCount(), ports);
    ASSERT_NE(bays[0]->module(), nullptr);

    // With no button held the move is a hover and starts no drag. The event is sent to both bays
    // with the same local point; the empty one must show no tool tip.
    QMouseEvent hover(QEvent::MouseMove, QPointF(5, 5), bays[0]->mapToGlobal(QPointF(5, 5)), Qt::NoButton, Qt::NoButton,
        Qt::NoModifier);
    QApplication::sendEvent(bays[0], &hover);
    EXPECT_EQ(bays[0]->toolTip(), QStringLiteral("KRD-1G"));
    QApplication::sendEvent(bays[1], &hover);
    EXPECT_EQ(bays[1]->toolTip(), QString());
}


// The switch shows its new state before anything hears of it, and what hears of it may rebuild the picture:
// the press handler touches the switch no more after the signal.
TEST_F(ModulesTest, ThePowerSwitchShowsItsStateBeforeItTellsTheWindowAndHomeRoutersReset)
{
    Device::CRouter* router = router5453();
    ASSERT_NE(router, nullptr);
    CModuleContainer* picture = pictureOf(windowOf(router));
    CModuleTarget* powerSwitch = picture->powerSwitch();
    ASSERT_NE(powerSwitch, nullptr);
    // Each pair holds the state the signal carries and the state the switch shows at that moment.
    std::vector<std::pair<bool, bool>> heard;
    QObject::connect(picture, &CModuleContainer::powerState, picture,
        [&](bool on) { heard.emplace_back(on, powerSwitch->isPowerOn()); });
    QTest::mouseClick(powerSwitch, Qt::LeftButton);
    QTest::mouseClick(powerSwitch, Qt::LeftButton);
    // Two clicks go off and then on. Equal halves in each pair prove that the switch had changed
    // before the signal went out; the other order would give { false, true } first.
    EXPECT_EQ(heard, (std::vector<std::pair<bool, bool>> { { false, false }, { true, true } }));
    EXPECT_TRUE(router->isPowerOn());

    Device::CDevice* home = place(Device::eWirelessRouter, "Zantrix-HKS857V", QPointF(600, 300));
    ASSERT_NE(home, nullptr);
    showDeviceDialog(home);
    CFamilyDialog* dialog = windowOf(home);
    ASSERT_NE(dialog, nullptr);
    // indexOf gives -1 for a widget that is not among the tabs: this device has no command line
    // tab but has the GUI tab.
    EXPECT_EQ(dialog->c_physicalTab->indexOf(dialog->m_cliTab), -1);
    EXPECT_NE(dialog->c_physicalTab->indexOf(dialog->m_guiTab), -1);
    CModuleTarget* reset = pictureOf(dialog)->powerSwitch();
    ASSERT_NE(reset, nullptr);
    // One click leaves this device on, where one click on the router above switched it off.
    QTest::mouseClick(reset, Qt::LeftButton);
    EXPECT_TRUE(home->isPowerOn()) << "the home router's switch resets it";
    EXPECT_TRUE(reset->isPowerOn());
}

// With the activity's lock on toggling the device, the switch changes nothing.
TEST_F(ModulesTest, ALockedPowerSwitchChangesNothing)
{
    // Registers itself while it lives. The destructor takes the query away even when a failed
    // assertion leaves the test early, so no pointer to this local object remains.
    struct CToggleLock : CInterfaceLockQuery {
        CToggleLock() { setInterfaceLockQuery(this); }
        ~CToggleLock() override { setInterfaceLockQuery(nullptr); }
        // Only the toggle item is locked, but the text is filled for each item asked about; it
        // returns in the message as "Device_Toggle is locked."
        bool isLocked(const QString& item, const QString&, const QString&, QString* text) const override
        {
            *text = item;
            return item == QStringLiteral("Device_Toggle");
        }
    } locks;
    Device::CRouter* router = router5453();
    ASSERT_NE(router, nullptr);
    CModuleTarget* powerSwitch = pictureOf(windowOf(router))->powerSwitch();
    QTest::mouseClick(powerSwitch, Qt::LeftButton);
    EXPECT_TRUE(router->isPowerOn());
    EXPECT_TRUE(powerSwitch->isPowerOn());
    // A single click gives a single message, and it arrives as an information, not among the
    // warnings or errors.
    EXPECT_EQ(seam.informations, std::vector<QString> { "Interface Locked -- Corvalumenix 4.11: Device_Toggle is locked." });
}

} // namespace

} // namespace ModulesCases
