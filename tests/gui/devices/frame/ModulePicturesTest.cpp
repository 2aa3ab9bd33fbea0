/*
 * Draws the catalogue's modules and chassis and checks the pixels: enough colours, no two pictures
 * alike, and connectors that stand out where the port views place them. Pictures are compared as
 * raw bytes and connector areas by mean colour, using the small helpers at the top. The last test
 * goes through the real window instead, fitting two modules into a router and grabbing what its
 * Physical tab shows.
 */
#include "tests/gui/devices/DeviceWindowKit.h"

#include "engine/core/Scheduler.h"
#include "engine/devices/Device.h"
#include "engine/devices/catalogue/DeviceDescriptor.h"
#include "engine/devices/catalogue/Module.h"
#include "engine/devices/catalogue/ModuleDescriptor.h"
#include "engine/devices/catalogue/PhysicalView.h"
#include "gui/devices/frame/DeviceWindowRegistry.h"
#include "gui/devices/frame/ModulePictures.h"
#include "gui/devices/frame/ModuleViews.h"
#include "tests/gui/support/GuiKit.h"

#include <QtCore/QSet>
#include <QtGui/QImage>
#include <QtWidgets/QApplication>
#include <QtWidgets/QTabWidget>

#include <map>
#include <string>

namespace ModulePicturesCases {

namespace {

using DeviceWindowKit::CDeviceWindowTest;

int colourCount(const QImage& image)
{
    return GuiKit::colourCount(image, 1);
}

// Sums the channel differences, from 0 to 765, ignoring alpha. Grey (200, 200, 200) against (180,
// 190, 185) gives 20 + 10 + 15 = 45, just over the 40 the tests ask for.
int distance(const QColor& a, const QColor& b)
{
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
}

// Converting to one format first lets equal pixels give equal bytes whatever format the picture
// came in. The byte array makes its own copy, so it outlives the local image.
QByteArray bitsOf(const QImage& image)
{
    const QImage plain = image.convertToFormat(QImage::Format_ARGB32);
    return QByteArray(reinterpret_cast<const char*>(plain.constBits()), int(plain.sizeInBytes()));
}

class ModulePicturesTest : public CDeviceWindowTest
{
};

// Every module and every device model of the catalogue has a drawn picture of its own: not empty, not the
// picture of another, and with a connector where each port view puts one.
TEST_F(ModulePicturesTest, EveryCatalogueModuleAndModelHasAPictureOfItsOwnWithItsConnectorsInPlace)
{
    // Shared by the module and chassis loops, so a chassis drawn like a module fails too. The
    // value names the first owner for the failure message.
    std::map<QByteArray, std::string> seen;
    int modules = 0;
    for (const auto& [type, byName] : Port::getModuleRegistry())
        for (const auto& [name, model] : byName) {
            SCOPED_TRACE(name);
            ++modules;
            // At natural size and scale 1.0 the port view coordinates can be used directly as
            // pixel positions.
            const QSize natural = ModulePictures::naturalSize(*model);
            const QImage image = ModulePictures::module(*model, natural, 1.0).toImage();
            ASSERT_FALSE(image.isNull());
            EXPECT_EQ(image.size(), natural);
            EXPECT_GT(colourCount(image), 12);
            // emplace keeps an existing entry and reports false, so on a duplicate "where" points
            // to the earlier picture's owner.
            const auto [where, fresh] = seen.emplace(bitsOf(image), name);
            EXPECT_TRUE(fresh) << "drawn as " << where->second;
            // Away from every connector the plate shows; on a connector it does not.
            const QColor plate = GuiKit::meanOf(image, QRect(2, image.height() - 4, 3, 2));
            for (int i = 0; i < model->getPortViewCount() && i < model->getPortDescriptorCount(); ++i) {
                const Port::CPortView* view = model->getPortViewAt(i);
                // A QRect built from two points includes both corners: left 10 and right 19 make a
                // width of 10. Trimming one pixel per side leaves 8, keeping the connector's edge
                // out of the mean.
                const QRect connector(QPoint(view->getLeft(), view->getTop()), QPoint(view->getRight(), view->getBottom()));
                EXPECT_GT(distance(GuiKit::meanOf(image, connector.adjusted(1, 1, -1, -1)), plate), 40) << "port view " << i;
            }
        }
    // Without a minimum count, an empty registry would pass because the loops never ran.
    EXPECT_GT(modules, 20);
    int chassis = 0;
    for (const auto& [type, byModel] : Device::getDeviceDescriptorRegistry())
        for (const auto& entry : byModel) {
            const std::string model = entry.second->getModel();
            SCOPED_TRACE(model);
            if (!entry.second->getChassisModel())
                continue;
            ++chassis;
            // Every chassis is drawn at the same size, so two of them can differ only in what is
            // drawn.
            const QImage image = ModulePictures::chassis(*entry.second, QSize(600, 120), 1.0).toImage();
            ASSERT_FALSE(image.isNull());
            EXPECT_GT(colourCount(image), 12);
            const auto [where, fresh] = seen.emplace(bitsOf(image), model);
            EXPECT_TRUE(fresh) << "drawn as " << where->second;
        }
    EXPECT_GT(chassis, 10);
}

// The 5453QV's chassis shows its built-in Fast Ethernet port where its board puts it.
TEST_F(ModulePicturesTest, AChassisShowsTheConnectorsOfItsFixedBoard)
{
    Device::CDeviceDescriptor* router = Device::findDeviceDescriptor(Device::eRouter, "5453QV");
    ASSERT_NE(router, nullptr);
    const Port::CModuleDescriptor* board = router->getChassisModel()->getDefaultModule(0);
    ASSERT_NE(board, nullptr);
    ASSERT_GT(board->getPortViewCount(), 0);
    const QImage image = ModulePictures::chassis(*router, QSize(900, 110), 1.0).toImage();
    const Port::CPortView* fast = board->getPortViewAt(0);
    const QRect connector(QPoint(fast->getLeft(), fast->getTop()), QPoint(fast->getRight(), fast->getBottom()));
    // The reference colour comes from a strip two pixels high near the top edge, in the same
    // columns as the connector.
    const QColor body = GuiKit::meanOf(image, QRect(connector.left(), 2, connector.width(), 2));
    EXPECT_GT(distance(GuiKit::meanOf(image, connector.adjusted(2, 2, -2, -2)), body), 40);
}

// A 5453QV with a serial card in its board and a network module in its bay, on its Physical tab.
TEST_F(ModulePicturesTest, PictureOfARoutersPhysicalTabWithTwoModulesInItsBaysIsNotBlank)
{
    Device::CDevice* router = place(Device::eRouter, "5453QV", QPointF(300, 200));
    ASSERT_NE(router, nullptr);
    Port::CModuleDescriptor* card = Port::findModuleDescriptor(Port::eInterfaceCard, "KRD-2G");
    Port::CModuleDescriptor* module = Port::findModuleDescriptor(Port::eNetworkModule, "QB-1R");
    ASSERT_TRUE(card && module);
    {
        // Locals are destroyed in reverse order, so the second lock is released before the pausing
        // one. The block ends before the window is opened, which therefore happens with neither
        // held.
        Simulation::CEngineLock lock(Simulation::CEngineLock::Pause);
        Simulation::CEngineLock held;
        // Both modules go in while the router is off, and power returns only when the tree is
        // complete.
        router->setPower(false);
        Port::CModule* tree = router->getModuleTree();
        // The card goes one level deeper than the module: into slot 0 of the board that fills the
        // tree's slot 0, while the network module takes slot 1 of the tree itself.
        ASSERT_TRUE(tree->getSlotModuleAt(0)->insertModule(card->createModule(), 0));
        ASSERT_TRUE(tree->insertModule(module->createModule(), 1));
        router->setPower(true);
    }
    showDeviceDialog(router);
    CFamilyDialog* dialog = windowOf(router);
    ASSERT_NE(dialog, nullptr);
    dialog->c_physicalTab->setCurrentWidget(dialog->m_physicalTab);
    dialog->resize(900, 640);
    // Lets pending resize and layout events run before any widget is grabbed.
    QCoreApplication::processEvents();
    CModuleContainer* picture = dialog->moduleContainer();
    ASSERT_NE(picture, nullptr);
    QSet<QString> shown;
    // Empty bays and modules without a model are passed over. Since the collected names must equal
    // the expected set, a missing module fails the test and so does an extra one.
    for (CModuleTarget* target : picture->findChildren<CModuleTarget*>())
        if (target->kind() == CModuleTarget::eBay && target->module() && target->module()->getModel()) {
            shown.insert(QString::fromStdString(target->module()->getModel()->getModelName()));
            const QImage drawn = target->grab().toImage();
            EXPECT_GT(colourCount(drawn), 12) << target->module()->getModel()->getModelName();
        }
    EXPECT_EQ(shown, (QSet<QString> { QStringLiteral("KRD-2G"), QStringLiteral("QB-1R") }));
    const QImage shot = dialog->grab().toImage();
    ASSERT_FALSE(shot.isNull());
    EXPECT_GT(GuiKit::colourCount(shot), 40);
    EXPECT_TRUE(GuiKit::saveWhereAsked(shot, "CX_SCREENSHOT"));
}

} // namespace

} // namespace ModulePicturesCases
