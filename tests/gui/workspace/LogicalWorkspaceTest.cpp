/*
 * Runs the logical canvas the way a user would, with drags, clicks, key presses and posted engine
 * events, and checks the result in the simulated network, in the items on the canvas and in
 * rendered pixels. Devices enter through a simulated drop, their icons are then looked up by
 * device pointer, and clicks at icon centres open windows, place cables or delete things. The
 * inherited view, network, sound and menu recorder and prompt share their state through one test.
 * Menu choices and prompt answers therefore have to be queued before the click or key that asks
 * for them. Events that are posted need an explicit delivery before their effect can be checked.
 * Preferences and registered globals outlive a test, so the tests that change them put them back.
 */
#include "gui/workspace/LogicalWorkspace.h"
#include "documents/Options.h"
#include "engine/devices/Device.h"
#include "engine/devices/HalvoDevice.h"
#include "engine/devices/Network.h"
#include "engine/devices/catalogue/DeviceDescriptor.h"
#include "engine/ports/Console.h"
#include "engine/ports/Link.h"
#include "engine/ports/Port.h"
#include "engine/ports/PortServices.h"
#include "gui/shell/ComponentDrag.h"
#include "gui/shell/DeviceWindows.h"
#include "gui/shell/PixmapStore.h"
#include "gui/workspace/ComponentItem.h"
#include "gui/workspace/ConnectionItem.h"
#include "gui/workspace/CursorBank.h"
#include "gui/workspace/SelectedItems.h"
#include "gui/workspace/Workspace.h"
#include "tests/gui/support/GuiKit.h"
#include "tests/gui/support/ShownWorkspace.h"
#include "tests/support/SimTime.h"

#include <QtCore/QFile>
#include <QtCore/QMimeData>
#include <QtGui/QDropEvent>
#include <QtGui/QFontMetrics>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtWidgets/QGraphicsRectItem>
#include <QtWidgets/QGraphicsScene>
#include <QtWidgets/QScrollBar>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>

#include <algorithm>
#include <memory>
#include <utility>

namespace LogicalWorkspaceCases {

namespace {

using Item = CConnectionItem;

// Adds the steps that most tests begin with to the shown workspace: dropping a model, and joining
// two devices with the automatic cable. Both go through real events on the viewport, so they
// exercise the same handlers as a user's mouse.
class LogicalViewTest : public GuiKit::CShownWorkspaceTest
{
protected:
    // Tells whether the drop placed a device by comparing the device count before and after, not
    // by asking whether the event was accepted. The caller keeps ownership of the data, which has
    // to live until the call returns.
    bool drop(QMimeData* data, const QPointF& scene)
    {
        // Read before the first event, because a test may already have devices: with two on the
        // canvas, a good drop gives 3 > 2 and a refused one 2 > 2.
        const unsigned before = network.getNumberOfDevices();
        // A drag enters, moves and drops, as a real drag from the palette does.
        QDragEnterEvent enter(at(scene), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        // sendEvent delivers at once and does not take ownership, so the events can live on the
        // stack and the count can be read straight after the last one.
        QApplication::sendEvent(view->viewport(), &enter);
        QDragMoveEvent move(at(scene), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(view->viewport(), &move);
        QDropEvent event(at(scene), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(view->viewport(), &event);
        return network.getNumberOfDevices() > before;
    }

    // Drops the first model of a type and returns the device that came of it, or null when the
    // drop placed nothing. The network owns the device; the returned pointer is for looking up its
    // icon and ports.
    Device::CDevice* dropModel(int type, const QPointF& scene)
    {
        // No QDrag is involved that would take over the mime data, so it is owned here and freed
        // after the drop.
        std::unique_ptr<QMimeData> data(ComponentDrag::encode(*GuiKit::firstModel(type)));
        if (!drop(data.get(), scene))
            return nullptr;
        // Relies on the network adding new devices at the end: after the first drop the count is 1
        // and the device is at index 0.
        return network.getDeviceByIndex(network.getNumberOfDevices() - 1);
    }


    // Arms the automatic cable and clicks the two devices' icons.
    void autoConnect(Device::CDevice* a, Device::CDevice* b)
    {
        // The tool is armed for one cable, so each call arms it again. The device clicked first
        // becomes the cable's from end, which makes the order of the two arguments matter to tests
        // that read getFromPort.
        view->addItem(QStringLiteral("Auto"), nullptr, false);
        // Both devices need an icon on this view, since the lookup is used without a check. The
        // centre is clicked because a click off the drawn part of a picture takes no device.
        click(view->findComponentItem(a)->centrePoint());
        click(view->findComponentItem(b)->centrePoint());
    }
};

// Records the windows the view opens instead of opening them.
class COpenedWindows : public CDeviceWindows
{
public:
    // Registers itself for its own lifetime, so a test declares it before the clicks whose windows
    // it should catch.
    COpenedWindows() { setDeviceWindows(this); }
    // Sets null, not an earlier registration, so two of these should not be nested in one test.
    ~COpenedWindows() override { setDeviceWindows(nullptr); }
    void showDeviceDialog(Device::CDevice* device, QWidget*) override { shown.push_back(device); }
    // Holds the devices in the order their windows were asked for; the pointers are not owned.
    std::vector<Device::CDevice*> shown;
};

TEST_F(LogicalViewTest, AClickOnADeviceOpensItsWindowWithThePopUpSound)
{
    COpenedWindows windows;
    Device::CDevice* pc = dropModel(Device::ePc, QPointF(200, 150));
    ASSERT_NE(pc, nullptr);
    // The drop has played its placement sound by now; clearing the list leaves the sounds that the
    // click makes.
    seam.sounds.clear();
    click(view->findComponentItem(pc)->centrePoint());
    // An assertion that stops the test, because front() on an empty vector would be undefined.
    ASSERT_EQ(windows.shown.size(), 1u);
    EXPECT_EQ(windows.shown.front(), pc);
    ASSERT_FALSE(seam.sounds.empty());
    EXPECT_EQ(seam.sounds.back(), QStringLiteral("/../Sounds/popUp.wav"));
}

// Counts the visible dashed rectangles at three moments: before the press, while the button is
// down and after the release. The press is on empty canvas, with no device dropped, so it starts a
// band and not a move.
TEST_F(LogicalViewTest, TheRubberBandShowsAtThePressWithNoSizeAndGoesAtTheRelease)
{
    // The band and the keyboard focus frame are the view's dashed rectangles; only the band shows here.
    const auto shownBands = [this] {
        // Collected afresh on each call, so the lambda can be used before, during and after the
        // press.
        std::vector<QGraphicsRectItem*> shown;
        for (QGraphicsItem* item : view->scene()->items()) {
            // Gives null for items that are not plain rectangles, such as icons and links, and the
            // test below then passes over them.
            auto* rect = qgraphicsitem_cast<QGraphicsRectItem*>(item);
            if (rect && rect->pen().style() == Qt::DashDotDotLine && rect->isVisible())
                shown.push_back(rect);
        }
        return shown;
    };
    EXPECT_TRUE(shownBands().empty());
    QTest::mousePress(view->viewport(), Qt::LeftButton, {}, at(QPointF(400, 300)));
    const std::vector<QGraphicsRectItem*> pressed = shownBands();
    ASSERT_EQ(pressed.size(), 1u);
    EXPECT_EQ(pressed.front()->rect().size(), QSizeF(0, 0));
    // The expected corner goes through the same rounding as the press: the scene point becomes a
    // whole viewport pixel and is mapped back. Comparing with (400, 300) directly could be off by
    // a fraction.
    EXPECT_EQ(pressed.front()->rect().topLeft(), view->mapToScene(at(QPointF(400, 300))));
    // Released at the pressed point, so the band goes without ever having had a size.
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, at(QPointF(400, 300)));
    EXPECT_TRUE(shownBands().empty());
}

TEST_F(LogicalViewTest, DroppedModelBecomesAPoweredDeviceCentredOnTheDrop)
{
    Device::CDevice* router = dropModel(Device::eRouter, QPointF(200, 150));
    ASSERT_NE(router, nullptr);
    EXPECT_TRUE(router->isPowerOn());
    // The first router in a fresh network gets number 0.
    EXPECT_EQ(router->getName(), QStringLiteral("Router0"));
    CComponentItem* icon = view->findComponentItem(router);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->type(), 1100);
    // The tolerance of one unit takes up rounding, as the drop point is turned into a whole
    // viewport pixel and the picture may have an odd size.
    EXPECT_NEAR(icon->centrePoint().x(), 200, 1);
    EXPECT_NEAR(icon->centrePoint().y(), 150, 1);
    EXPECT_EQ(icon->modelLine(), QString::fromStdString(router->getDescriptor()->getModel()));
    // The last sound is compared, so sounds played earlier do not matter.
    EXPECT_EQ(seam.sounds.back(), QStringLiteral("/../Sounds/devicePlacement.wav"));
    // The drop does not change the tool.
    EXPECT_EQ(view->getState(), CLogicalWorkspace::eSelect);
}

// Three kinds of bad data are tried in turn: another format, the right format with too few bytes,
// and a well-formed entry whose model cannot be found. In each case the device count has to stay
// as it was.
TEST_F(LogicalViewTest, ForeignOrUnknownDropDataPlacesNothing)
{
    // Plain text that happens to be a likely device name, without the palette's own mime type.
    QMimeData text;
    text.setText(QStringLiteral("Router0"));
    EXPECT_FALSE(drop(&text, QPointF(100, 100)));

    // Drag data that is cut short or names no registered model.
    QMimeData truncated;
    // The length is given explicitly because the bytes are zeros: without the 2, QByteArray would
    // stop at the first one and the data would be empty.
    truncated.setData(ComponentDrag::mimeType(), QByteArray("\x00\x00", 2));
    EXPECT_FALSE(drop(&truncated, QPointF(100, 100)));
    // Built here on the stack and not registered, so it can be encoded, but its name leads to no
    // model when it is decoded.
    Device::CDeviceDescriptor unknown(Device::eRouter, "NO-SUCH-MODEL");
    std::unique_ptr<QMimeData> forged(ComponentDrag::encode(unknown));
    // Checked on its own first, so that a failure shows whether decoding or the drop handler let
    // the model through.
    EXPECT_EQ(ComponentDrag::decode(forged.get()), nullptr);
    EXPECT_FALSE(drop(forged.get(), QPointF(100, 100)));
    // The helper watched the network's count; this makes sure that no icon was left on the canvas
    // either.
    EXPECT_TRUE(view->icons().empty());
}

// The last argument of addItem decides how long the tool stays. With false, one click places one
// device and the view returns to select; with true, clicks keep placing devices until cancelItem
// or another tool.
TEST_F(LogicalViewTest, ArmedModelIsPlacedByClicksOnceOrUntilAnotherTool)
{
    Device::CDeviceDescriptor* pc = GuiKit::firstModel(Device::ePc);
    view->addItem(QString(), pc, false);
    // The state changes as soon as the tool is armed, before any click on the canvas.
    EXPECT_EQ(view->getState(), CLogicalWorkspace::ePlaceOnce);
    click(QPointF(100, 100));
    EXPECT_EQ(network.getNumberOfDevices(), 1u);
    EXPECT_EQ(view->getState(), CLogicalWorkspace::eSelect);

    // Arms the same model to stay, with one device already on the canvas from the first half.
    view->addItem(QString(), pc, true);
    click(QPointF(300, 100));
    click(QPointF(400, 100));
    EXPECT_EQ(view->getState(), CLogicalWorkspace::ePlaceRepeat);
    // One icon from the single placement and two from the repeated clicks; this also guards the
    // index 2 used below.
    ASSERT_EQ(view->icons().size(), 3u);
    // Each newly placed icon is stacked one step above the one before it, so a later device covers
    // an earlier one where they overlap.
    EXPECT_DOUBLE_EQ(view->icons()[2]->zValue() - view->icons()[1]->zValue(), 1.0);
    EXPECT_NEAR(view->icons()[2]->centrePoint().x(), 400, 1);
    view->cancelItem();
    click(QPointF(500, 300));
    // The click after cancelItem placed nothing: the count is still 1 + 2 = 3.
    EXPECT_EQ(network.getNumberOfDevices(), 3u);
}

// Joins a PC to a switch and then two switches. Unlike ports get a straight-through cable, like
// ports a cross-over one.
TEST_F(LogicalViewTest, AutomaticCableChoosesByThePortsWiringClass)
{
    Device::CDevice* pc = dropModel(Device::ePc, QPointF(100, 300));
    Device::CDevice* sw = dropModel(Device::eSwitch, QPointF(400, 300));
    Device::CDevice* sw2 = dropModel(Device::eSwitch, QPointF(700, 300));
    ASSERT_TRUE(pc && sw && sw2);

    autoConnect(pc, sw);
    autoConnect(sw, sw2);
    // Stops here if either cable is missing, since the checks below index both links.
    ASSERT_EQ(network.getNumberOfLinks(), 2u);
    // The items come in the order the cables were made, so index 0 is the PC's cable and index 1
    // the one between the switches.
    const std::vector<Item*> links = view->linkItems();
    ASSERT_EQ(links.size(), 2u);
    EXPECT_EQ(links[0]->type(), 1101);
    EXPECT_EQ(links[0]->getConnectType(), Item::CONNECT_STRAIGHT);
    EXPECT_EQ(links[1]->getConnectType(), Item::CONNECT_CROSS);
    // The dashed pen is what tells a cross-over from a straight-through cable on the canvas.
    EXPECT_EQ(Item::penOf(links[1]->getConnectType()).style(), Qt::DashLine);
    auto* copper = dynamic_cast<Link::CCopper*>(network.getLinkAt(0));
    ASSERT_NE(copper, nullptr);
    EXPECT_TRUE(copper->isStraightThrough());
    // The PC was clicked first and so holds the from end.
    EXPECT_EQ(copper->getFromPort()->getDevice(), pc);
    EXPECT_EQ(view->getState(), CLogicalWorkspace::eSelect);
    // The line that follows the mouse between the two clicks has to be gone once the cable is
    // made.
    EXPECT_EQ(view->connectLine(), nullptr);
    // The devices stand 300 units apart, which leaves room for a light at each end.
    EXPECT_TRUE(links[0]->hasLights());
}

TEST_F(LogicalViewTest, AutomaticCableBetweenRoutersIsSerialWithTheFirstAsDce)
{
    Device::CDevice* a = dropModel(Device::eRouter, QPointF(100, 300));
    Device::CDevice* b = dropModel(Device::eRouter, QPointF(500, 300));
    // Starts as a value that neither branch below expects, so a call that failed to write the type
    // would show up.
    CConnectionItem::CONNECT_TYPES type = Item::CONNECT_STRAIGHT;
    // This is the view's static function and not the fixture's two-click helper. It returns a
    // cable that already holds a port at each end, but it is owned here and is not added to the
    // network.
    std::unique_ptr<Link::CCable> cable = CLogicalWorkspace::autoConnect(a, b, &type);
    ASSERT_NE(cable, nullptr);
    // The first router model may have no serial port: then Ethernet is the fit.
    if (auto* serial = dynamic_cast<Link::CSerial*>(cable.get())) {
        // The first argument decides the DCE side, so the clock end has to be on a.
        EXPECT_EQ(type, Item::CONNECT_SERIAL);
        EXPECT_EQ(serial->getDcePort()->getDevice(), a);
    } else {
        EXPECT_EQ(type, Item::CONNECT_CROSS);
    }
    cable.reset(); // lets both ports go

    // The label at a serial cable's clock (DCE) end shows the clock first; the other end shows the name only.
    Device::CDevice* cloudA = dropModel(Device::eCloud, QPointF(100, 600));
    // Clouds are used for this half because it needs serial ports without fail; the assertion on
    // the two ports below checks that each has one.
    Device::CDevice* cloudB = dropModel(Device::eCloud, QPointF(500, 600));
    ASSERT_TRUE(cloudA && cloudB);
    // Returns the device's first serial port, or null when it has none.
    auto serialPort = [](Device::CDevice* device) -> Port::CPort* {
        for (int i = 0; i < device->getPortCount(); ++i)
            if (device->getPortAt(i)->getType() == Port::eSerial)
                return device->getPortAt(i);
        return nullptr;
    };
    // The ports are looked up before the cable exists, so they can be asked again once it has been
    // destroyed.
    Port::CPort* dce = serialPort(cloudA);
    Port::CPort* dte = serialPort(cloudB);
    ASSERT_TRUE(dce && dte);
    // The automatic choice joins the clouds' serial ports with the first cloud's as the DCE side.
    std::unique_ptr<Link::CCable> joined = CLogicalWorkspace::autoConnect(cloudA, cloudB, &type);
    ASSERT_NE(joined, nullptr);
    auto* serial = dynamic_cast<Link::CSerial*>(joined.get());
    ASSERT_NE(serial, nullptr);
    EXPECT_EQ(type, Item::CONNECT_SERIAL);
    ASSERT_NE(serial->getDcePort(), nullptr);
    EXPECT_EQ(serial->getDcePort()->getDevice(), cloudA);
    EXPECT_TRUE(Item::isClockEnd(serial->getDcePort()));
    // getOtherPort crosses to the far end of the cable, which is the second cloud's port and has
    // no clock.
    EXPECT_FALSE(Item::isClockEnd(serial->getOtherPort(serial->getDcePort())));
    // A null port is a permitted argument and is not a clock end.
    EXPECT_FALSE(Item::isClockEnd(nullptr));
    // Destroying the cable frees both ports. Being the clock end belongs to the joined cable and
    // not to the port, so neither port is one afterwards.
    joined.reset();
    EXPECT_FALSE(Item::isClockEnd(dce));
    EXPECT_FALSE(Item::isClockEnd(dte));
    // A device cannot be joined to itself, and a missing second device gives no cable either; both
    // return null and do not fail.
    EXPECT_EQ(CLogicalWorkspace::autoConnect(a, a, &type), nullptr);
    EXPECT_EQ(CLogicalWorkspace::autoConnect(a, nullptr, &type), nullptr);
}

TEST_F(LogicalViewTest, ZoomStepsByTenPerCentBetweenSixtyAndOneHundredFortyInTheSelectState)
{
    // Two steps more than the range allows: 100 goes to 140 in four steps, and the last two have
    // to change nothing.
    for (int i = 0; i < 6; ++i)
        view->zoomIn();
    EXPECT_EQ(view->zoomPercent(), 140);
    // The percentage and the view's real scale are kept in step, so both are checked.
    EXPECT_DOUBLE_EQ(view->transform().m11(), 1.4);
    view->zoomReset();
    // Starts from 100 again after the reset: four steps reach 60 and the remaining two are
    // ignored.
    for (int i = 0; i < 6; ++i)
        view->zoomOut();
    EXPECT_EQ(view->zoomPercent(), 60);
    EXPECT_DOUBLE_EQ(view->transform().m22(), 0.6);

    // Another tool is on: the zoom commands do nothing; the reset ends the tool.
    view->doHand();
    // With the hand tool on, this would give 70 if the command were carried out.
    view->zoomIn();
    EXPECT_EQ(view->zoomPercent(), 60);
    view->zoomReset();
    EXPECT_EQ(view->zoomPercent(), 100);
    // The reset has two effects here: it restores the scale and also returns the view to the
    // select tool.
    EXPECT_EQ(view->getState(), CLogicalWorkspace::eSelect);
    EXPECT_TRUE(view->transform().isIdentity());
}

// Zoom Reset puts the view back where it stood at 100 per cent, also after steps at which the whole canvas
// fitted in the view and its scroll bars went.
TEST_F(LogicalViewTest, ZoomResetScrollsTheViewBackToWhereItStoodAtOneHundredPerCent)
{
    // One case: how far to zoom, and where the scroll bars stand beforehand.
    struct CRow
    {
        int steps; // positive: in, negative: out
        QPoint scrolled;
    };
    // Four steps out reach 60 per cent, three steps in reach 130 and four reach 140. Each
    // direction is tried from the top left corner and from a scrolled position.
    const CRow rows[] = { { -4, QPoint(0, 0) }, { -4, QPoint(300, 200) }, { 3, QPoint(0, 0) }, { 4, QPoint(250, 150) } };
    for (const CRow& row : rows) {
        SCOPED_TRACE(testing::Message() << row.steps << " steps from " << row.scrolled.x() << "," << row.scrolled.y());
        // Every row starts at 100 per cent, because the row before it ended with a reset.
        view->horizontalScrollBar()->setValue(row.scrolled.x());
        view->verticalScrollBar()->setValue(row.scrolled.y());
        // Read back instead of using the row's numbers, as a scroll bar limits a value to its
        // range, which depends on the size of the view.
        const QPoint before(view->horizontalScrollBar()->value(), view->verticalScrollBar()->value());
        // The scene point in the viewport's corner is kept too: when the whole canvas fits, scroll
        // values alone do not tell where it lies.
        const QPointF topLeft = view->mapToScene(0, 0);
        for (int i = 0; i < std::abs(row.steps); ++i)
            row.steps > 0 ? view->zoomIn() : view->zoomOut();
        view->zoomReset();
        EXPECT_EQ(QPoint(view->horizontalScrollBar()->value(), view->verticalScrollBar()->value()), before);
        EXPECT_EQ(view->mapToScene(0, 0), topLeft);
    }
}

// Takes one PC through three looks: labels shown, labels hidden and icon selected. Each is
// rendered from the same scene area, so the images can be compared pixel by pixel.
TEST_F(LogicalViewTest, HiddenDeviceLabelsKeepTheIconsSizeAndASelectedIconShowsItsSilhouette)
{
    Device::CDevice* pc = dropModel(Device::ePc, QPointF(200, 200));
    ASSERT_NE(pc, nullptr);
    CComponentItem* icon = view->findComponentItem(pc);
    // Measured while the labels show; it serves as the area to render and as the size that hiding
    // the labels must not change.
    const QRectF area = icon->sceneBoundingRect();
    // Draws the icon's area at one image pixel per scene unit, so scene offsets from the area's
    // corner can be used as pixel positions.
    auto render = [&] {
        QImage image(area.size().toSize(), QImage::Format_RGB32);
        // A new QImage has undefined contents; white also makes the dark text countable.
        image.fill(Qt::white);
        QPainter painter(&image);
        view->canvas()->render(&painter, QRectF(QPointF(0, 0), image.size()), area);
        return image;
    };
    // Dark pixels below the picture: the label lines.
    const int pictureBottom = static_cast<int>(icon->pos().y() - area.top()) + icon->getImageSize().height();
    // Counts pixels darker than middle grey from the row after the picture down to the bottom. The
    // limit of 128 leaves out the pale edges of smoothed letters.
    auto labelInk = [&](const QImage& image) {
        int ink = 0;
        for (int y = pictureBottom + 1; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                ink += qGray(image.pixel(x, y)) < 128;
        return ink;
    };
    EXPECT_GT(labelInk(render()), 0);
    // The preference belongs to the whole program, so it is set back below; otherwise later tests
    // would begin with hidden labels.
    COptions::instance().setDeviceLabelHidden(true, false);
    EXPECT_EQ(labelInk(render()), 0);
    EXPECT_EQ(icon->sceneBoundingRect(), area);
    // The picture itself can still be hit while the labels are hidden.
    EXPECT_EQ(view->iconAtPoint(icon->centrePoint()), icon);
    // Where the lines would be, and on a transparent pixel of the picture, the device is not hit.
    EXPECT_EQ(view->iconAtPoint(icon->pos() + QPointF(icon->getImageSize().width() / 2.0,
                  icon->getImageSize().height() + 8)),
        nullptr);
    const QImage image = icon->getPicture().toImage();
    // The negative x means that no transparent pixel has been found yet; both loops stop as soon
    // as it is replaced.
    QPoint clear(-1, -1);
    for (int y = 0; y < image.height() && clear.x() < 0; ++y)
        for (int x = 0; x < image.width() && clear.x() < 0; ++x)
            if (qAlpha(image.pixel(x, y)) == 0)
                clear = QPoint(x, y);
    ASSERT_GE(clear.x(), 0);
    // Half a unit is added to aim at the middle of the pixel, so that rounding cannot move the
    // point onto a drawn neighbour.
    EXPECT_EQ(view->iconAtPoint(icon->pos() + QPointF(clear) + QPointF(0.5, 0.5)), nullptr);
    COptions::instance().setDeviceLabelHidden(false, false);

    // Selected: the picture's opaque part in RGB (70, 40, 10), its transparent part left as it was.
    view->getSelectedItems()->addItem(icon);
    const QImage selected = render();
    // Turns the scene position into a position in the rendered image, whose origin is the corner
    // of the area.
    const QPoint centre = (icon->centrePoint() - area.topLeft()).toPoint();
    EXPECT_EQ(QColor(selected.pixel(centre)), QColor(70, 40, 10));
    const QImage silhouette = icon->selectedPicture().toImage();
    // Fetched from the view by descriptor, so the silhouette is compared with the unselected
    // picture and not with itself.
    const QImage original = view->workspacePicture(pc->getDescriptor(), Device::ePc).toImage();
    ASSERT_EQ(silhouette.size(), original.size());
    // Every fifth pixel in both directions is enough to compare the outlines. The two sides have
    // to agree both ways: clear stays clear and drawn stays drawn.
    for (int y = 0; y < original.height(); y += 5)
        for (int x = 0; x < original.width(); x += 5)
            EXPECT_EQ(qAlpha(silhouette.pixel(x, y)) == 0, qAlpha(original.pixel(x, y)) == 0) << x << "," << y;
    view->getSelectedItems()->removeItem(icon);
}

// A click takes a device only on its picture's drawn pixels: between an access point's antennas and on its name
// lines it opens no window, and the automatic cable passes it over, so that the next click on a picture is the
// first end. The workspace and cables pages say so.
TEST_F(LogicalViewTest, AClickOffAPicturesDrawnPixelsTakesNoDeviceAndTheAutomaticCableWaitsForItsFirstEnd)
{
    // Each help page with the sentence it has to contain. A change to this behaviour or to the
    // wording of the page needs the other changed with it.
    const std::pair<const char*, const char*> said[] = {
        { "workspace.htm", "A click takes a device only on the drawn part of its picture." },
        { "cables.htm",
            "With the automatic cable such a click is passed over, so the next click on a device's picture becomes "
            "the first end." },
    };
    for (const auto& [file, sentence] : said) {
        // CX_HELP_DIR has to be a string literal set by the build, because it is joined to the
        // slash at compile time.
        QFile page(QStringLiteral(CX_HELP_DIR "/") + QLatin1String(file));
        ASSERT_TRUE(page.open(QIODevice::ReadOnly)) << file;
        // simplified() turns line breaks and runs of blanks into single blanks, so the page may
        // wrap the sentence anywhere. Markup inside the sentence would still break the match.
        EXPECT_TRUE(QString::fromUtf8(page.readAll()).simplified().contains(QLatin1String(sentence))) << file;
    }

    COpenedWindows windows;
    Device::CDevice* ap = dropModel(Device::eAccessPoint, QPointF(200, 150));
    Device::CDevice* sw = dropModel(Device::eSwitch, QPointF(500, 150));
    ASSERT_TRUE(ap && sw);
    CComponentItem* icon = view->findComponentItem(ap);
    // The gap between the antennas: a clear pixel with drawn ones on its row to either side.
    const QImage image = icon->getPicture().toImage();
    // Searches row by row for the first clear pixel that lies between two drawn ones. If a row is
    // drawn at x = 4 and x = 20 and clear between them, first is 4, last is 20 and the gap is x =
    // 5.
    QPoint gap(-1, -1);
    for (int y = 0; y < image.height() && gap.x() < 0; ++y) {
        // A row without drawn pixels leaves both at -1; the search below then runs from 0 while x
        // < -1, which is not at all.
        int first = -1;
        int last = -1;
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) != 0) {
                // The first drawn pixel is kept once it is found, while last moves on to the
                // rightmost one.
                first = first < 0 ? x : first;
                last = x;
            }
        }
        for (int x = first + 1; x < last && gap.x() < 0; ++x)
            if (qAlpha(image.pixel(x, y)) == 0)
                gap = QPoint(x, y);
    }
    ASSERT_GE(gap.x(), 0) << "the access point's picture has a gap";
    // The two misses: the middle of the gap pixel, and a point 8 units under the picture, where
    // the label lines are.
    const QPointF offPicture[] = { icon->pos() + QPointF(gap) + QPointF(0.5, 0.5),
        icon->pos() + QPointF(icon->getImageSize().width() / 2.0, icon->getImageSize().height() + 8) };
    for (const QPointF& point : offPicture)
        click(point);
    EXPECT_TRUE(windows.shown.empty());
    // The same device does open its window when its picture is hit, so the empty list above was
    // due to where the clicks fell.
    click(icon->centrePoint());
    EXPECT_EQ(windows.shown.size(), 1u);

    // The new cable's index in the network will equal this count.
    const unsigned int links = network.getNumberOfLinks();
    view->addItem(QStringLiteral("Auto"), nullptr, false);
    for (const QPointF& point : offPicture) {
        click(point);
        // The tool neither ends nor moves on after a miss, and no line starts to follow the mouse.
        EXPECT_EQ(view->getState(), CLogicalWorkspace::eAutoFirst);
        EXPECT_EQ(view->connectLine(), nullptr);
    }
    // The switch is clicked first on purpose. Had a miss on the access point been taken as the
    // first end, the from port checked below would be on the wrong device.
    click(view->findComponentItem(sw)->centrePoint());
    EXPECT_EQ(view->getState(), CLogicalWorkspace::eAutoSecond);
    click(icon->centrePoint());
    ASSERT_EQ(network.getNumberOfLinks(), links + 1);
    auto* cable = dynamic_cast<Link::CCable*>(network.getLinkAt(links));
    ASSERT_NE(cable, nullptr);
    EXPECT_EQ(cable->getFromPort()->getDevice(), sw) << "the first end is the device clicked after the misses";
}

TEST_F(LogicalViewTest, LabelLinesWidenTheIconWithTheirTextAndARenameKeepsItsHeight)
{
    Device::CDevice* pc = dropModel(Device::ePc, QPointF(200, 200));
    ASSERT_NE(pc, nullptr);
    CComponentItem* icon = view->findComponentItem(pc);
    const QSize picture = icon->getImageSize();
    // Made from the item's own label font, so the expected sizes hold whatever font the platform
    // puts in its place.
    const QFontMetrics metrics(CComponentItem::labelFont());
    EXPECT_EQ(CComponentItem::labelFont().family(), QStringLiteral("Verdana"));
    EXPECT_EQ(CComponentItem::labelFont().pointSize(), 8);
    // The model line right under the picture, the name line under it, both centred on the picture.
    const QRectF model = icon->modelRect();
    const QRectF name = icon->nameRect();
    EXPECT_EQ(model.top(), picture.height());
    EXPECT_EQ(model.height(), metrics.height() - 1);
    // The rectangle is 6 units wider than the text it holds.
    EXPECT_EQ(model.width(), metrics.horizontalAdvance(icon->modelLine()) + 6);
    EXPECT_EQ(name.top(), picture.height() + metrics.height());
    EXPECT_EQ(name.width(), metrics.horizontalAdvance(QStringLiteral("PC0")) + 6);
    EXPECT_NEAR(model.center().x(), picture.width() / 2.0, 1);
    EXPECT_NEAR(name.center().x(), picture.width() / 2.0, 1);
    // Kept from the short name PC0, to show later that a rename leaves the height alone.
    const QRectF before = icon->boundingRect();
    EXPECT_NEAR(before.bottom(), name.bottom() + 1 + 2, 0.01);

    // The image is thrown away. What counts is that the item is painted, because it takes up a new
    // name's width when it is drawn.
    const auto paint = [&] {
        QImage image(400, 400, QImage::Format_RGB32);
        QPainter painter(&image);
        view->canvas()->render(&painter, QRectF(0, 0, 400, 400), QRectF(0, 0, 400, 400));
    };
    // A name wider than the picture widens the item both ways once drawn; the picture, its centre and the
    // key point stay where they were.
    const QPointF centre = icon->centrePoint();
    const QPointF key = icon->keyPoint();
    const QString wide = QStringLiteral("Teaching laboratory workstation number one");
    pc->setName(wide);
    paint();
    // Lets posted events run before measuring, so a size change that is put off until after the
    // paint has taken effect.
    QCoreApplication::sendPostedEvents();
    const double wideWidth = metrics.horizontalAdvance(wide) + 6;
    // Guards the test's own data: the name has to be really wide for the checks on widening and
    // centring to mean anything.
    ASSERT_GT(wideWidth, 120.0);
    EXPECT_EQ(icon->nameRect().width(), wideWidth);
    EXPECT_EQ(icon->nameRect().top(), name.top());
    // The item's outline is 4 units wider than its widest line: a name rectangle of 300 gives
    // about 304.
    EXPECT_NEAR(icon->boundingRect().width(), wideWidth + 4, 1);
    // Growing on one side alone would move this centre away from the middle of the picture.
    EXPECT_NEAR(icon->boundingRect().center().x(), picture.width() / 2.0, 1);
    EXPECT_EQ(icon->boundingRect().height(), before.height());
    EXPECT_EQ(icon->centrePoint(), centre);
    EXPECT_EQ(icon->keyPoint(), key);
    // The whole name is drawn: ink far left of the picture, on the name line.
    QImage drawn(icon->sceneBoundingRect().size().toSize(), QImage::Format_RGB32);
    drawn.fill(Qt::white);
    {
        // The inner block ends the painter before the image's pixels are read.
        QPainter painter(&drawn);
        view->canvas()->render(&painter, QRectF(QPointF(0, 0), drawn.size()), icon->sceneBoundingRect());
    }
    int farInk = 0;
    // Scans the leftmost 12 columns from the name line down. The centred picture does not reach
    // these rows, so ink here shows that the beginning of the name is not cut off.
    for (int y = int(name.top()) + 2; y < drawn.height(); ++y)
        for (int x = 0; x < 12; ++x)
            farInk += qGray(drawn.pixel(x, y)) < 128;
    EXPECT_GT(farInk, 0);

    // A short name again narrows the item to the picture or the model line; the height never changes.
    pc->setName(QStringLiteral("A"));
    paint();
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(icon->boundingRect().height(), before.height());
    // With the name down to one letter, the wider of the picture and the model line sets the
    // width, plus the same 4 units.
    EXPECT_NEAR(icon->boundingRect().width(), std::max<double>(picture.width(), model.width()) + 4, 1);
}

TEST_F(LogicalViewTest, PortMenuEntriesAreTheConsoleAs5000AndEachPortByItsIndex)
{
    Device::CDevice* router = dropModel(Device::eRouter, QPointF(100, 300));
    Device::CDevice* pc = dropModel(Device::ePc, QPointF(400, 300));
    ASSERT_TRUE(router && pc);
    auto* halvo = dynamic_cast<Device::CHalvoDevice*>(router);
    // The checks below need a router that really has a console port.
    ASSERT_TRUE(halvo && halvo->getConsolePort());
    // For the router the two lists run side by side: entry i of the ids stands for entry i of the
    // ports.
    const std::vector<int> ids = CLogicalWorkspace::portMenuIds(router);
    const std::vector<Port::CPort*> ports = CLogicalWorkspace::freePorts(router);
    ASSERT_EQ(ids.size(), ports.size());
    EXPECT_EQ(ids.front(), CLogicalWorkspace::kConsoleEntry);
    // Written as a number on purpose, next to the constant used above, so a change to the
    // constant's value is noticed.
    EXPECT_EQ(CLogicalWorkspace::portOfMenuId(router, 5000), static_cast<Port::CPort*>(halvo->getConsolePort()));
    // Starts at 1 because the front entry is the console's 5000, which is no port index; the other
    // ids can be handed straight to getPortAt.
    for (std::size_t i = 1; i < ids.size(); ++i) {
        ASSERT_GE(ids[i], 0);
        EXPECT_EQ(router->getPortAt(ids[i]), ports[i]);
    }
    // A PC's RS-232 port stands in the console's place.
    const std::vector<int> pcIds = CLogicalWorkspace::portMenuIds(pc);
    EXPECT_EQ(pcIds.front(), CLogicalWorkspace::kConsoleEntry);
    Port::CPort* rs232 = CLogicalWorkspace::portOfMenuId(pc, 5000);
    ASSERT_NE(rs232, nullptr);
    EXPECT_EQ(rs232->getType(), Port::eRs232);
    // The RS-232 port may not be listed a second time among the ordinary ports.
    EXPECT_EQ(std::count(pcIds.begin(), pcIds.end(), CLogicalWorkspace::kConsoleEntry), 1);
    // The entry for no free port, a negative id and a missing device all give null, so the caller
    // has one case to handle.
    EXPECT_EQ(CLogicalWorkspace::portOfMenuId(router, CLogicalWorkspace::kNoPortEntry), nullptr);
    EXPECT_EQ(CLogicalWorkspace::portOfMenuId(router, -1), nullptr);
    EXPECT_EQ(CLogicalWorkspace::portOfMenuId(nullptr, 5000), nullptr);

    // Choosing the console entry gives the console port: a roll-over cable from the PC joins it.
    view->addItem(QStringLiteral("R"), nullptr, false);
    // Queued before the click because the menu opens, and is answered, while the click is being
    // handled.
    seam.menuChoices.push_back(QString::fromStdString(halvo->getConsolePort()->getName()));
    click(view->findComponentItem(router)->centrePoint());
    EXPECT_EQ(view->getState(), CLogicalWorkspace::eCableSecond);
    EXPECT_EQ(seam.menus.back().front(), QString::fromStdString(halvo->getConsolePort()->getName()));
    seam.menuChoices.push_back(QString::fromStdString(rs232->getName()));
    click(view->findComponentItem(pc)->centrePoint());
    ASSERT_EQ(network.getNumberOfLinks(), 1u);
    EXPECT_NE(halvo->getConsolePort()->getLink(), nullptr);
    // A linked console is no longer on offer, so the router's menu now begins with something else.
    EXPECT_NE(CLogicalWorkspace::portMenuIds(router).front(), CLogicalWorkspace::kConsoleEntry);

    // A device without a console offers only its ports, and "No Available Ports" (5001) when none is free.
    Device::CDevice* hub = dropModel(Device::eHub, QPointF(700, 300));
    ASSERT_NE(hub, nullptr);
    for (const int id : CLogicalWorkspace::portMenuIds(hub))
        EXPECT_NE(id, CLogicalWorkspace::kConsoleEntry);
}

TEST_F(LogicalViewTest, HandCableTakesPortsFromTheMenusAndRefusesAWrongMedium)
{
    Device::CDevice* pc = dropModel(Device::ePc, QPointF(100, 300));
    Device::CDevice* sw = dropModel(Device::eSwitch, QPointF(400, 300));
    const std::vector<Port::CPort*> pcPorts = CLogicalWorkspace::freePorts(pc);
    const std::vector<Port::CPort*> swPorts = CLogicalWorkspace::freePorts(sw);
    ASSERT_FALSE(pcPorts.empty());
    Port::CPort* pcEthernet = nullptr;
    // Runs through the whole list, so of several Fast Ethernet ports the last is used.
    for (Port::CPort* port : pcPorts)
        if (port->getType() == Port::eCopperFastEthernet)
            pcEthernet = port;
    ASSERT_NE(pcEthernet, nullptr);

    // A serial cable offered the PC's Fast Ethernet port: the tool keeps waiting.
    view->addItem(QStringLiteral("C"), nullptr, false);
    seam.menuChoices.push_back(QString::fromStdString(pcEthernet->getName()));
    click(view->findComponentItem(pc)->centrePoint());
    // The refused port does not use up the first end; another device or port can still be chosen.
    EXPECT_EQ(view->getState(), CLogicalWorkspace::eCableFirst);
    ASSERT_FALSE(seam.informations.empty());
    EXPECT_EQ(seam.informations.back(), QStringLiteral("Connection Error: The cable cannot be connected to that port."));

    // Straight-through, kept for a second cable.
    view->addItem(QStringLiteral("s"), nullptr, true);
    // The port refused for the serial cable was not taken, so the same one can be offered again.
    seam.menuChoices.push_back(QString::fromStdString(pcEthernet->getName()));
    click(view->findComponentItem(pc)->centrePoint());
    EXPECT_EQ(view->getState(), CLogicalWorkspace::eCableSecond);
    ASSERT_NE(view->connectLine(), nullptr);
    // Each port of the menu carries the picture of its type.
    ASSERT_FALSE(seam.menuPictures.empty());
    EXPECT_EQ(seam.menuNames.back(), QStringLiteral("PortMenu"));
    // The PC's RS-232 port leads its menu, in the console's place.
    ASSERT_EQ(seam.menus.back().size(), static_cast<qsizetype>(pcPorts.size() + 1));
    // Names and pictures are recorded in parallel lists; equal lengths make the shared index below
    // valid.
    ASSERT_EQ(seam.menus.back().size(), seam.menuPictures.back().size());
    for (qsizetype i = 0; i < seam.menus.back().size(); ++i) {
        // The first entry is found through its menu id, as it stands in the console's place; the
        // rest are found by the name shown in the menu.
        Port::CPort* port = i == 0 ? CLogicalWorkspace::portOfMenuId(pc, CLogicalWorkspace::kConsoleEntry)
                                   : pc->getPort(seam.menus.back()[i].toStdString());
        ASSERT_NE(port, nullptr) << seam.menus.back()[i].toStdString();
        EXPECT_EQ(seam.menuPictures.back()[i].toImage(), Art::portPicture(port->getType()).toImage())
            << port->getName();
    }
    seam.menuChoices.push_back(QString::fromStdString(swPorts.back()->getName()));
    click(view->findComponentItem(sw)->centrePoint());
    ASSERT_EQ(network.getNumberOfLinks(), 1u);
    EXPECT_EQ(view->linkItems().front()->getConnectType(), Item::CONNECT_STRAIGHT);
    // Armed to stay, the tool goes back to waiting for a first end and does not return to select.
    EXPECT_EQ(view->getState(), CLogicalWorkspace::eCableFirst);
    // A fresh cable is already waiting for the next pair of ports.
    ASSERT_NE(view->pendingCable(), nullptr);

    // A dismissed menu leaves the tool where it was; a device without free ports offers none.
    click(view->findComponentItem(pc)->centrePoint());
    // No choice was queued for this click, so the menu counts as dismissed.
    EXPECT_EQ(view->getState(), CLogicalWorkspace::eCableFirst);
    view->cancelItem();
    EXPECT_EQ(view->pendingCable(), nullptr);
}

TEST_F(LogicalViewTest, DeviceWithoutFreePortsOffersNoAvailablePorts)
{
    Device::CDevice* a = dropModel(Device::ePc, QPointF(100, 300));
    Device::CDevice* b = dropModel(Device::ePc, QPointF(400, 300));
    // Link every port of the first PC by hand so that none is free.
    std::vector<std::unique_ptr<Link::CCable>> kept;
    // The second PC's free ports are asked for again for each port of the first, so those taken by
    // earlier cables drop out.
    for (Port::CPort* port : CLogicalWorkspace::freePorts(a))
        for (Port::CPort* other : CLogicalWorkspace::freePorts(b)) {
            // Both are filled in by findCableType: the sort of link, and the kind of copper cable
            // handed to its constructor.
            int linkType = 0;
            int kind = 0;
            if (!other->getLink() && CLogicalWorkspace::findCableType(port, other, &linkType, &kind)
                && linkType == Link::eCopper) {
                auto cable = std::make_unique<Link::CCopper>(kind, 0);
                // When the ports do not join, the cable is destroyed at the end of this pass and
                // the next port of the second PC is tried.
                if (cable->connectPorts(port, other)) {
                    // The network takes over the cable, so it has to be released here and not
                    // freed twice.
                    network.addLink(cable.release());
                    break;
                }
            }
        }
    // And its RS-232 port to a router's console.
    Device::CDevice* router = dropModel(Device::eRouter, QPointF(700, 300));
    ASSERT_NE(router, nullptr);
    // The RS-232 port needs a partner of its own, since the loop above joins copper ports between
    // the two PCs.
    auto rollOver = std::make_unique<Link::CCopper>(Link::CCopper::eRollOver, 0);
    ASSERT_TRUE(rollOver->connectPorts(CLogicalWorkspace::portOfMenuId(a, CLogicalWorkspace::kConsoleEntry),
        CLogicalWorkspace::portOfMenuId(router, CLogicalWorkspace::kConsoleEntry)));
    network.addLink(rollOver.release());
    // Depending on the PC model, a port may have found no partner. The exact menu text is then not
    // checked, but the state is.
    const std::vector<Port::CPort*> left = CLogicalWorkspace::freePorts(a);
    view->addItem(QStringLiteral("S"), nullptr, false);
    click(view->findComponentItem(a)->centrePoint());
    ASSERT_FALSE(seam.menus.empty());
    if (left.empty()) {
        EXPECT_EQ(seam.menus.back(), QStringList { QStringLiteral("No Available Ports") });
        EXPECT_EQ(CLogicalWorkspace::portMenuIds(a), std::vector<int> { CLogicalWorkspace::kNoPortEntry });
    }
    // Holds in both cases: with no port to choose, or with none chosen, the tool waits for a first
    // end.
    EXPECT_EQ(view->getState(), CLogicalWorkspace::eCableFirst);
}

// Goes through one selection's life: a band takes two of three devices, a drag moves them with
// their link, the canvas edge stops them and a click on empty canvas lets them go.
TEST_F(LogicalViewTest, RubberBandSelectsAndTheMouseMovesTheSelectionWithItsLinks)
{
    Device::CDevice* pc = dropModel(Device::ePc, QPointF(100, 100));
    Device::CDevice* sw = dropModel(Device::eSwitch, QPointF(300, 100));
    Device::CDevice* far = dropModel(Device::ePc, QPointF(700, 600));
    autoConnect(pc, sw);

    // The band runs from (20, 20) to (400, 200). The devices at (100, 100) and (300, 100) lie
    // inside it, the one at (700, 600) does not.
    QTest::mousePress(view->viewport(), Qt::LeftButton, {}, at(QPointF(20, 20)));
    QTest::mouseMove(view->viewport(), at(QPointF(200, 120)));
    QTest::mouseMove(view->viewport(), at(QPointF(400, 200)));
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, at(QPointF(400, 200)));
    EXPECT_TRUE(view->findComponentItem(pc)->isSelected());
    EXPECT_TRUE(view->findComponentItem(sw)->isSelected());
    EXPECT_FALSE(view->findComponentItem(far)->isSelected());

    CComponentItem* icon = view->findComponentItem(pc);
    const QPointF before = icon->centrePoint();
    QTest::mousePress(view->viewport(), Qt::LeftButton, {}, at(before));
    // The move comes in two steps, as a real drag does; both are measured from the press, so the
    // total is (50, 40) and not the sum of the two.
    QTest::mouseMove(view->viewport(), at(before + QPointF(20, 20)));
    QTest::mouseMove(view->viewport(), at(before + QPointF(50, 40)));
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, at(before + QPointF(50, 40)));
    EXPECT_NEAR(icon->centrePoint().x(), before.x() + 50, 1);
    // The switch was not grabbed itself but moved with the selection: 100 + 40 = 140.
    EXPECT_NEAR(view->findComponentItem(sw)->centrePoint().y(), 140, 1);
    Item* link = view->linkItems().front();
    // The link's ends follow both icons.
    EXPECT_NEAR(link->getStartPoint().x(), icon->centrePoint().x(), 1);
    EXPECT_NEAR(link->getEndPoint().y(), view->findComponentItem(sw)->centrePoint().y(), 1);
    // Dragged towards the left edge, the selection stops when a device's centre reaches x = 0.
    const QPointF start = icon->centrePoint();
    const double switchX = view->findComponentItem(sw)->centrePoint().x();
    QTest::mousePress(view->viewport(), Qt::LeftButton, {}, at(start));
    QTest::mouseMove(view->viewport(), at(start + QPointF(-20, 0)));
    // Aims 300 units past the left edge: start.x is subtracted in full, and then 300 more.
    QTest::mouseMove(view->viewport(), at(start + QPointF(-start.x() - 300, 0)));
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, at(start + QPointF(-start.x() - 300, 0)));
    EXPECT_NEAR(icon->centrePoint().x(), 0, 1);
    // The whole selection stops together and keeps its spacing. From about x = 150 and x = 350,
    // the PC stops at 0 and the switch at 350 - 150 = 200.
    EXPECT_NEAR(view->findComponentItem(sw)->centrePoint().x(), switchX - start.x(), 1);
    // A press on empty canvas clears the selection.
    click(QPointF(900, 50));
    EXPECT_TRUE(view->selectedItems().empty());
}

TEST_F(LogicalViewTest, DeletingSeveralItemsAsksFirstAndTakesDevicesAndLinksOutOfTheNetwork)
{
    Device::CDevice* pc = dropModel(Device::ePc, QPointF(100, 100));
    Device::CDevice* sw = dropModel(Device::eSwitch, QPointF(300, 100));
    // Left out of the selection, so it has to survive the deletion.
    dropModel(Device::ePc, QPointF(700, 600));
    autoConnect(pc, sw);
    view->getSelectedItems()->addItem(view->findComponentItem(pc));
    view->getSelectedItems()->addItem(view->findComponentItem(sw));

    // Answers are indexes into the button list checked below: 0 is Yes, 1 is No and 2 is Cancel.
    prompt.answers = { 2 }; // Cancel
    QTest::keyClick(view, Qt::Key_Delete);
    ASSERT_EQ(prompt.calls.size(), 1u);
    EXPECT_EQ(prompt.calls[0].caption, QStringLiteral("Confirm Delete"));
    EXPECT_EQ(prompt.calls[0].box, "question");
    EXPECT_EQ(prompt.calls[0].text, QStringLiteral("Do you want to delete the 2 selected items?"));
    EXPECT_EQ(prompt.calls[0].buttons, (QStringList { "Yes", "No", "Cancel" }));
    // Cancel leaves all three devices in place.
    EXPECT_EQ(network.getNumberOfDevices(), 3u);
    EXPECT_EQ(view->getState(), CLogicalWorkspace::eSelect);

    // Selected again, so this half does not depend on whether the selection outlives a cancelled
    // deletion.
    view->getSelectedItems()->addItem(view->findComponentItem(pc));
    view->getSelectedItems()->addItem(view->findComponentItem(sw));
    prompt.answers = { 0 }; // Yes
    // With items selected, the command asks and deletes at once; with nothing selected it arms the
    // delete tool, as the next test shows.
    view->doDelete();
    EXPECT_EQ(network.getNumberOfDevices(), 1u);
    // The cable was not selected itself; it goes because the devices at its ends do.
    EXPECT_EQ(network.getNumberOfLinks(), 0u);
    EXPECT_TRUE(view->linkItems().empty());
    EXPECT_EQ(view->icons().size(), 1u);
}

TEST_F(LogicalViewTest, DeleteToolRemovesOneLinkOrDeviceAndReturnsToSelect)
{
    Device::CDevice* pc = dropModel(Device::ePc, QPointF(100, 100));
    Device::CDevice* sw = dropModel(Device::eSwitch, QPointF(400, 100));
    autoConnect(pc, sw);
    ASSERT_EQ(network.getNumberOfLinks(), 1u);

    view->doDelete();
    EXPECT_EQ(view->getState(), CLogicalWorkspace::eDeleteTool);
    // The centres are at x = 100 and x = 400, so the link passes through x = 250, well away from
    // both pictures.
    click(QPointF(250, 100)); // the middle of the link
    EXPECT_EQ(network.getNumberOfLinks(), 0u);
    EXPECT_TRUE(view->linkItems().empty());
    EXPECT_EQ(view->getState(), CLogicalWorkspace::eSelect);

    // The tool served for one deletion, so it has to be armed again for the device.
    view->doDelete();
    click(view->findComponentItem(sw)->centrePoint());
    EXPECT_EQ(network.getNumberOfDevices(), 1u);
    EXPECT_EQ(view->findComponentItem(sw), nullptr);
}

TEST_F(LogicalViewTest, CableBetweenDevicesWithAWirelessAssociationIsStillDrawn)
{
    Device::CDevice* a = dropModel(Device::ePc, QPointF(100, 100));
    Device::CDevice* b = dropModel(Device::eSwitch, QPointF(400, 100));
    view->connection(a, b, Item::CONNECT_WIRELESS, nullptr);
    // The same pair named the other way round is the same association and adds no second item.
    view->connection(b, a, Item::CONNECT_WIRELESS, nullptr);
    EXPECT_EQ(view->linkItems().size(), 1u);
    autoConnect(a, b);
    ASSERT_EQ(network.getNumberOfLinks(), 1u);
    ASSERT_NE(view->findLinkItem(network.getLinkAt(0)), nullptr);
    // The association goes through the engine's posted event; the cable's item stays.
    QCoreApplication::postEvent(view, new CDisconnectionEvent(a, b));
    // Delivers the disconnection at once; until then it waits in the view's event queue.
    QCoreApplication::sendPostedEvents(view);
    ASSERT_EQ(view->linkItems().size(), 1u);
    // The disconnection takes away the wireless item and leaves the straight-through cable between
    // the same two devices.
    EXPECT_EQ(view->linkItems().front()->getConnectType(), Item::CONNECT_STRAIGHT);
}

TEST_F(LogicalViewTest, EngineEventsReachOnlyTheShownViewByPostedEvents)
{
    Device::CDevice* a = dropModel(Device::ePc, QPointF(100, 100));
    Device::CDevice* b = dropModel(Device::eAccessPoint, QPointF(400, 100));
    ASSERT_TRUE(a && b);
    // The notifier is a global that the engine calls; it is taken out again at the end of the
    // test.
    installWorkspaceNotifier();
    workspace->start();
    // The notifier's events go to the current view, so this has to hold before the first
    // connection is announced.
    ASSERT_EQ(currentLogicalView(), view);
    Port::CWorkspaceNotifier* notifier = Port::workspaceNotifier();
    ASSERT_NE(notifier, nullptr);
    // Nothing is drawn until the posted event is delivered on this thread.
    notifier->connection(a, b, Item::CONNECT_WIRELESS);
    EXPECT_TRUE(view->linkItems().empty());
    QCoreApplication::sendPostedEvents(view);
    ASSERT_EQ(view->linkItems().size(), 1u);
    EXPECT_EQ(view->linkItems().front()->getConnectType(), Item::CONNECT_WIRELESS);
    // The devices are named in the opposite order, which still has to find the association made
    // from a to b.
    notifier->disconnection(b, a);
    QCoreApplication::sendPostedEvents(view);
    EXPECT_TRUE(view->linkItems().empty());
    // Without a shown view the events are dropped.
    setCurrentLogicalView(nullptr);
    // With no current view there is nowhere to deliver to. The call has to do no harm, and the old
    // view must stay as it is.
    notifier->connection(a, b, Item::CONNECT_WIRELESS);
    QCoreApplication::sendPostedEvents();
    EXPECT_TRUE(view->linkItems().empty());
    // Clears the global, so that later tests do not announce to this view.
    Port::setWorkspaceNotifier(nullptr);
}

TEST_F(LogicalViewTest, ToolsShowTheirOwnCursors)
{
    CCursorBank bank;
    // Indexes 0 to 6 are the valid cursors; 7 is tried further down and gives null.
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        ASSERT_NE(bank.getCursor(i), nullptr);
        // Every tool's cursor is a picture of the program's own, the hands included.
        EXPECT_FALSE(bank.getCursor(i)->pixmap().isNull());
    }
    EXPECT_NE(bank.getCursor(0)->pixmap().toImage(), bank.getCursor(1)->pixmap().toImage());
    // Each cursor's art name has its drawn picture, as every model's has, wherever it is fetched.
    const char* const names[] = { "../art/Cursors/cOpenHand.xpm", "../art/Cursors/cClosedHand.xpm",
        "../art/Cursors/cConnect.xpm", "../art/Cursors/cTargetX.xpm", "../art/Cursors/cAddDevice.xpm",
        "../art/Cursors/cInspect.xpm", "../art/Cursors/cAddPacket.xpm" };
    // The names are listed in the order of the bank's indexes, so names[i] has to be the art of
    // cursor i.
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(names[i]);
        const QPixmap art = Art::cachedPixmap(QString::fromLatin1(names[i]));
        EXPECT_FALSE(Art::isPlaceholder(art));
        EXPECT_EQ(art.toImage(), bank.getCursor(i)->pixmap().toImage());
        // Neighbouring names have to give different pictures, so one shared image cannot pass for
        // several. The first name has none before it.
        if (i > 0) {
            EXPECT_NE(art.toImage(), Art::cachedPixmap(QString::fromLatin1(names[i - 1])).toImage());
        }
    }
    EXPECT_EQ(bank.getCursor(7), nullptr);
    EXPECT_EQ(bank.getCursor(2)->hotSpot(), QPoint(1, 1));
    view->doDelete();
    EXPECT_EQ(view->viewport()->cursor().shape(), Qt::BitmapCursor);
    // The delete tool's cursor is the one at index 3.
    EXPECT_EQ(view->viewport()->cursor().pixmap().size(), bank.getCursor(3)->pixmap().size());
    view->doHand();
    EXPECT_EQ(view->viewport()->cursor().shape(), Qt::BitmapCursor);
    // The hand tool starts with the cursor at index 0, before any button is pressed.
    EXPECT_EQ(view->viewport()->cursor().pixmap().toImage(), bank.getCursor(0)->pixmap().toImage());
    view->doSelect();
    // Select goes back to the ordinary arrow and leaves no tool's picture behind.
    EXPECT_EQ(view->viewport()->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(LogicalViewTest, HandToolPansTheCanvas)
{
    // Made small so that the canvas is larger than the view and the scroll bar has room to move.
    workspace->resize(400, 300);
    // Lets the resize take effect before the scroll bar is read.
    QCoreApplication::processEvents();
    view->doHand();
    EXPECT_EQ(view->getState(), CLogicalWorkspace::eHand);
    const int before = view->horizontalScrollBar()->value();
    QTest::mousePress(view->viewport(), Qt::LeftButton, {}, QPoint(200, 150));
    // Built by hand to state exactly what a drag looks like: no button changes in this event,
    // while the left one is held down.
    QMouseEvent move(QEvent::MouseMove, QPointF(150, 150), view->viewport()->mapToGlobal(QPointF(150, 150)), Qt::NoButton,
        Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view->viewport(), &move);
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, QPoint(150, 150));
    // The canvas follows the hand: 200 - 150 = 50 pixels to the left raises the scroll value by
    // 50.
    EXPECT_EQ(view->horizontalScrollBar()->value(), before + 50);
    EXPECT_EQ(network.getNumberOfDevices(), 0u);
}

TEST_F(LogicalViewTest, LinkItemShapesPensAndLights)
{
    // The pen expected for one connection type.
    struct Row {
        Item::CONNECT_TYPES type;
        QColor colour;
        Qt::PenStyle style;
        int width;
    };
    const Row rows[] = { { Item::CONNECT_STRAIGHT, Qt::black, Qt::SolidLine, 3 },
        { Item::CONNECT_CROSS, Qt::black, Qt::DashLine, 3 }, { Item::CONNECT_FIBER, Qt::red, Qt::SolidLine, 3 },
        { Item::CONNECT_PHONE, Qt::black, Qt::DashLine, 3 }, { Item::CONNECT_SERIAL, Qt::red, Qt::SolidLine, 3 },
        { Item::CONNECT_AUTOMATIC, Qt::black, Qt::SolidLine, 3 }, { Item::CONNECT_CONSOLE, Qt::cyan, Qt::SolidLine, 3 },
        { Item::CONNECT_WIRELESS, Qt::black, Qt::SolidLine, 0 }, { Item::CONNECT_COAXIAL, Qt::blue, Qt::SolidLine, 3 },
        { static_cast<Item::CONNECT_TYPES>(8102), Qt::black, Qt::SolidLine, 3 } };
    // The last row holds a number cast straight to the type and expects the same pen as the
    // straight-through cable: black, solid and 3 wide.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.type);
        const QPen pen = Item::penOf(row.type);
        EXPECT_EQ(pen.color(), row.colour);
        EXPECT_EQ(pen.style(), row.style);
        EXPECT_EQ(pen.width(), row.width);
    }
    EXPECT_EQ(Item::lightColour(Port::CPort::eLightGreen), QColor(Qt::green));
    EXPECT_EQ(Item::lightColour(Port::CPort::eLightAmber), QColor(255, 128, 64));
    EXPECT_EQ(Item::lightColour(Port::CPort::eLightTraffic), QColor(Qt::darkGreen));
    EXPECT_EQ(Item::lightColour(Port::CPort::eLightOff), QColor(Qt::red));

    // Made without devices or a cable, so the lights depend on the end points alone.
    Item shortLink(nullptr, nullptr, Item::CONNECT_STRAIGHT, nullptr);
    shortLink.setEndPoints(QPointF(0, 0), QPointF(60, 0));
    // At a length of 60 the link carries no lights; at 100 it does.
    EXPECT_FALSE(shortLink.hasLights());
    shortLink.setEndPoints(QPointF(0, 0), QPointF(100, 0));
    ASSERT_TRUE(shortLink.hasLights());
    // Each light sits 30 units in from its own end: at 0 + 30 = 30 and at 100 - 30 = 70.
    EXPECT_EQ(shortLink.lightPoint(0), QPointF(30, 0));
    EXPECT_EQ(shortLink.lightPoint(1), QPointF(70, 0));
}

TEST_F(LogicalViewTest, LightsAreDrawnInThePortsColoursAndATrafficFlashShowsOnce)
{
    Device::CDevice* pc = dropModel(Device::ePc, QPointF(100, 300));
    Device::CDevice* sw = dropModel(Device::eSwitch, QPointF(500, 300));
    autoConnect(pc, sw);
    auto* cable = static_cast<Link::CCable*>(network.getLinkAt(0));
    Item* item = view->findLinkItem(cable);
    ASSERT_TRUE(item && item->hasLights());
    // Renders the canvas from its origin at one pixel per unit, so a light's scene point can be
    // used directly as a pixel position.
    auto render = [&] {
        QImage image(1600, 1200, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        view->canvas()->render(&painter, QRectF(0, 0, 1600, 1200), QRectF(0, 0, 1600, 1200));
        return image;
    };
    // The from port belongs to light 0 and the to port to light 1, as the checks below pair them.
    Port::CPort* first = cable->getFromPort();
    Port::CPort* second = cable->getToPort();
    struct Row {
        int light;
        QColor colour;
    };
    const Row rows[] = { { Port::CPort::eLightAmber, QColor(255, 128, 64) }, { Port::CPort::eLightGreen, Qt::green },
        { Port::CPort::eLightOff, Qt::red } };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.light);
        second->setLinkLight(row.light);
        // Delivers what the change of light may have posted to the view before the picture is
        // taken.
        QCoreApplication::sendPostedEvents(view);
        EXPECT_EQ(render().pixelColor(item->lightPoint(1).toPoint()), row.colour);
    }
    // A flash is drawn dark green once; the light it replaced comes back.
    first->setLinkLight(Port::CPort::eLightGreen);
    // The next drawing uses the flash up, so nothing may render between this line and the
    // following check.
    first->flashLinkLight();
    EXPECT_EQ(render().pixelColor(item->lightPoint(0).toPoint()), QColor(Qt::darkGreen));
    EXPECT_EQ(first->getLinkLight(), Port::CPort::eLightGreen);
    // The second rendering shows the steady light again, without any further call on the port.
    EXPECT_EQ(render().pixelColor(item->lightPoint(0).toPoint()), QColor(Qt::green));
}

TEST_F(LogicalViewTest, PortLabelsShowForAWhileOrAlwaysByPreference)
{
    Device::CDevice* router = dropModel(Device::eRouter, QPointF(100, 300));
    Device::CDevice* pc = dropModel(Device::ePc, QPointF(500, 300));
    autoConnect(router, pc);
    auto* cable = static_cast<Link::CCable*>(network.getLinkAt(0));
    Item* item = view->findLinkItem(cable);
    ASSERT_NE(item, nullptr);
    // The label is the port's short type name followed by its number.
    EXPECT_EQ(Item::portLabel(cable->getFromPort()),
        QString::fromStdString(cable->getFromPort()->getShortTypeName() + cable->getFromPort()->getNumberText()));
    // The PC's port shows the type name alone, with no number after it.
    EXPECT_EQ(Item::portLabel(cable->getToPort()), QStringLiteral("FastEthernet"));
    // The preference is global, so it is set to a known value here and again at the end of the
    // test.
    COptions::instance().setPortShown(false);
    EXPECT_FALSE(item->labelsShown());
    item->showPortLabels();
    QImage image(1600, 1200, QImage::Format_RGB32);
    // The labels last for a number of paints and not for a time: they still show before the 200th
    // paint and are gone after it. Painting the item directly keeps the count exact, as no view
    // can add paints of its own inside the loop.
    for (int i = 0; i < 200; ++i) {
        ASSERT_TRUE(item->labelsShown());
        QPainter painter(&image);
        item->paint(&painter, nullptr, nullptr);
    }
    EXPECT_FALSE(item->labelsShown());
    COptions::instance().setPortShown(true);
    // With the preference on, the labels show even though their count of paints has run out.
    EXPECT_TRUE(item->labelsShown());
    COptions::instance().setPortShown(false);
}

TEST_F(LogicalViewTest, ThreeLinksBetweenTwoIconsLieSideBySide)
{
    Device::CDevice* a = dropModel(Device::eSwitch, QPointF(100, 300));
    Device::CDevice* b = dropModel(Device::eSwitch, QPointF(500, 300));
    autoConnect(a, b);
    autoConnect(a, b);
    // The third cable runs the other way, to show that the rows depend on the pair of icons and
    // not on the direction.
    autoConnect(b, a);
    const std::vector<Item*> links = view->linkItems();
    ASSERT_EQ(links.size(), 3u);
    const int h = view->findComponentItem(a)->getImageSize().height();
    // Whole-number division, as in the expected rows: a picture 40 high gives a step of 13. The
    // first row is then 6 - 20 = 14 above the centre, the second 1 above it and the third 12
    // below.
    const int step = h / 3;
    const double top = view->findComponentItem(a)->centrePoint().y() + step / 2 - h / 2;
    // Whichever way each link runs, its end at the first icon takes one of the three rows.
    std::vector<double> rows;
    for (Item* link : links)
        rows.push_back(link->fromItem() == view->findComponentItem(a) ? link->getStartPoint().y() : link->getEndPoint().y());
    // Sorted because the test fixes which rows are used, not which cable gets which row.
    std::sort(rows.begin(), rows.end());
    EXPECT_EQ(rows, (std::vector<double> { top, top + step, top + 2 * step }));
}

} // namespace

} // namespace LogicalWorkspaceCases
