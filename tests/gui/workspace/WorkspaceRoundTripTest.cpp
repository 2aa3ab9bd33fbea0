/*
 * Drives a shown application window through whole user actions: placing, cabling, drawing,
 * clustering, saving and opening. The central method is snapshot(), which turns what the logical
 * view holds into sorted text, so that the state before a save can be compared with the state
 * after the file is opened again. Files go to a scratch folder; questions the window asks are
 * answered from the list in prompt, and file names come from seam, both of which a test must fill
 * before the action that needs them. Other tests open damaged or older files and check what is
 * mended, imported or refused, and two cover the toolbar and the drawing palette.
 */
#include "documents/Container.h"
#include "documents/NetworkFile.h"
#include "engine/devices/Device.h"
#include "engine/devices/Network.h"
#include "engine/devices/catalogue/DeviceDescriptor.h"
#include "gui/shell/AppWindow.h"
#include "gui/shell/ModeBars.h"
#include "gui/shell/PaletteDialog.h"
#include "gui/workspace/CanvasItems.h"
#include "gui/workspace/ConnectionItem.h"
#include "gui/workspace/ClusterItem.h"
#include "gui/workspace/ComponentItem.h"
#include "gui/workspace/LogicalWorkspace.h"
#include "gui/workspace/SelectedItems.h"
#include "gui/workspace/Workspace.h"
#include "tests/gui/support/GuiKit.h"
#include "tests/gui/support/ShownWindow.h"

#include <QtCore/QFile>
#include <QtXml/QDomDocument>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QFrame>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QGraphicsScene>

#include <memory>

namespace WorkspaceRoundTripCases {

namespace {

class WorkspaceRoundTripTest : public GuiKit::CShownWindowTest
{
protected:
    // Takes scene points and maps them to viewport pixels, since mouse events are delivered to the
    // viewport. Press, move and release must come in this order, with the release at the end point
    // of the move.
    void drag(const QPointF& from, const QPointF& to)
    {
        QWidget* viewport = view()->viewport();
        QTest::mousePress(viewport, Qt::LeftButton, {}, view()->mapFromScene(from));
        const QPoint end = view()->mapFromScene(to);
        // The event is built by hand because the button state matters: a move has no button of its
        // own (NoButton), but the left button must be reported as held for this to be a drag.
        // sendEvent delivers it at once, before the release.
        QMouseEvent move(QEvent::MouseMove, end, viewport->mapToGlobal(end), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &move);
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, end);
    }
    Device::CDevice* place(int type, const QPointF& point)
    {
        return view()->placeDevice(point, QPixmap(), GuiKit::firstModel(type));
    }

    // Everything the logical view shows and files, as one text to compare.
    QStringList snapshot() const
    {
        QStringList lines;
        // icons() yields devices and clusters alike, including those inside other clusters. The
        // type has to be checked first, because the two kinds are described by different data.
        for (CComponentItem* icon : view()->icons()) {
            if (icon->type() == CClusterItem::Type) {
                auto* cluster = static_cast<CClusterItem*>(icon);
                // The names go in with one arg() call, which replaces %1 to %3 in a single pass;
                // the numbers that follow each fill the lowest marker left.
                lines << QStringLiteral("cluster %1 %2 in %3 at %4,%5")
                             .arg(cluster->getName(), cluster->getCluster()->getId(), cluster->getHolderId())
                             .arg(cluster->centrePoint().x())
                             .arg(cluster->centrePoint().y());
            } else {
                // Cluster, position and physical path are on one line, so a device that comes back
                // in the right spot but in another closet still makes the texts differ.
                lines << QStringLiteral("device %1 in %2 at %3,%4 place %5")
                             .arg(icon->getDevice()->getName(), icon->clusterId())
                             .arg(icon->centrePoint().x())
                             .arg(icon->centrePoint().y())
                             .arg(window->currentWorkspace()->physicalRoot()->getPath(icon->getDevice()));
            }
        }
        for (QGraphicsItem* item : view()->itemsOfType(CCanvasNote::Type)) {
            auto* note = static_cast<CCanvasNote*>(item);
            lines << QStringLiteral("note %1 in %2 at %3,%4,%5")
                         .arg(note->text(), note->getClusterId())
                         .arg(note->x())
                         .arg(note->y())
                         .arg(note->zValue());
        }
        for (QGraphicsItem* item : view()->itemsOfType(CCanvasLine::Type)) {
            auto* line = static_cast<CCanvasLine*>(item);
            // Scene coordinates are used and not the line's own points, so a moved line compares
            // equal only if it is shown at the same place after reading.
            lines << QStringLiteral("line in %1 from %2,%3 to %4,%5 %6")
                         .arg(line->getClusterId())
                         .arg(line->sceneStart().x())
                         .arg(line->sceneStart().y())
                         .arg(line->sceneEnd().x())
                         .arg(line->sceneEnd().y())
                         .arg(line->pen().color().name());
        }
        for (QGraphicsItem* item : view()->itemsOfType(CCanvasRectangle::Type)) {
            auto* rectangle = static_cast<CCanvasRectangle*>(item);
            const QRectF r = rectangle->sceneRectangle();
            lines << QStringLiteral("rectangle in %1 %2,%3 %4x%5 %6 %7")
                         .arg(rectangle->getClusterId())
                         .arg(r.x())
                         .arg(r.y())
                         .arg(r.width())
                         .arg(r.height())
                         .arg(rectangle->pen().color().name())
                         .arg(rectangle->isFilled());
        }
        for (QGraphicsItem* item : view()->itemsOfType(CCanvasEllipse::Type)) {
            auto* ellipse = static_cast<CCanvasEllipse*>(item);
            lines << QStringLiteral("ellipse in %1 %2,%3 %4x%5 %6 %7")
                         .arg(ellipse->getClusterId())
                         .arg(ellipse->x())
                         .arg(ellipse->y())
                         .arg(ellipse->width())
                         .arg(ellipse->height())
                         .arg(ellipse->pen().color().name())
                         .arg(ellipse->isFilled());
        }
        // Links are counted only; their ends are not part of the comparison.
        lines << QStringLiteral("%1 links").arg(network()->getNumberOfLinks());
        // The order in which items are listed may change when a file is read, and that is no
        // difference worth reporting. Sorting removes it while keeping duplicates, so an item read
        // twice still shows.
        lines.sort();
        return lines;
    }

    // Opening with WriteOnly empties an existing file of that name. The QFile closes when the
    // method returns, so the bytes are written out before the caller opens the path.
    QString write(const QString& name, const QByteArray& bytes)
    {
        const QString path = GuiKit::scratchFolder() + QLatin1Char('/') + name;
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        return path;
    }

    // Tests read prompt.calls after an action to see what was shown, with the kind telling a
    // warning from other messages.
    GuiKit::CRecordingPrompt prompt;
    GuiKit::CRecordingSeam seam;
};

TEST_F(WorkspaceRoundTripTest, NoteShapesAndATwoLevelClusterComeBackIdenticalTenTimes)
{
    Device::CDevice* sw = place(Device::eSwitch, QPointF(400, 200));
    Device::CDevice* pc0 = place(Device::ePc, QPointF(300, 380));
    Device::CDevice* pc1 = place(Device::ePc, QPointF(500, 380));
    ASSERT_TRUE(sw && pc0 && pc1);
    for (Device::CDevice* pc : { pc0, pc1 }) {
        // The cable tool is chosen anew for each PC. The first click then picks the PC and the
        // second the switch, which completes one link.
        view()->addItem(QStringLiteral("Auto"), nullptr, false);
        QTest::mouseClick(view()->viewport(), Qt::LeftButton, {}, view()->mapFromScene(view()->findComponentItem(pc)->centrePoint()));
        QTest::mouseClick(view()->viewport(), Qt::LeftButton, {}, view()->mapFromScene(view()->findComponentItem(sw)->centrePoint()));
    }
    ASSERT_EQ(network()->getNumberOfLinks(), 2u);

    view()->doNote();
    // The click places the note and opens its editor, the typed keys go to that editor, and
    // setEditHidden() ends the editing before anything is drawn.
    QTest::mouseClick(view()->viewport(), Qt::LeftButton, {}, view()->mapFromScene(QPointF(120, 60)));
    QTest::keyClicks(view()->noteEditor(), QStringLiteral("Office LAN"));
    view()->setEditHidden();
    // Drawn by dragging, then moved.
    view()->setDrawColor(QColor(200, 0, 0));
    // Draw mode 1 is the line, 2 the rectangle and 3 the ellipse. The mode is set before every
    // drag because it falls back to 0 once a shape is drawn.
    view()->setDrawMode(1);
    drag(QPointF(50, 500), QPointF(650, 520));
    view()->itemsOfType(CCanvasLine::Type).front()->moveBy(7, -3);
    view()->setDrawColor(QColor(0, 90, 200));
    view()->setFillChoice(1);
    view()->setDrawMode(2);
    // Dragged from the lower right to the upper left, so the corners arrive in reverse order. The
    // ellipse that follows spans 41 by 23, odd sizes that would bring out a loss from halving and
    // rounding.
    drag(QPointF(560, 450), QPointF(250, 150));
    view()->setDrawColor(QColor(0, 150, 0));
    view()->setFillChoice(0);
    view()->setDrawMode(3);
    drag(QPointF(700, 300), QPointF(741, 323));
    view()->itemsOfType(CCanvasEllipse::Type).front()->moveBy(3, 0);
    view()->clearSelectedItems();

    // The switch and the PCs in a cluster, and that cluster in another: two levels below the top.
    view()->clearSelectedItems();
    for (Device::CDevice* device : { sw, pc0, pc1 })
        view()->getSelectedItems()->addItem(view()->findComponentItem(device));
    // createCluster() works on the selection, which is why it is cleared and filled explicitly
    // before both calls.
    view()->createCluster();
    CClusterItem* inner = nullptr;
    // Only one cluster exists at this point, so the search can find nothing but the inner one.
    // After the second createCluster() it would be ambiguous.
    for (CComponentItem* icon : view()->icons())
        if (icon->type() == CClusterItem::Type)
            inner = static_cast<CClusterItem*>(icon);
    ASSERT_NE(inner, nullptr);
    view()->clearSelectedItems();
    view()->getSelectedItems()->addItem(inner);
    view()->createCluster();
    ASSERT_EQ(view()->rootCluster()->getChildCount(), 1);
    ASSERT_EQ(view()->rootCluster()->getChildCluster(0)->getChildCount(), 1);
    // The inner cluster, already number 1 of the outer one, is renumbered to the next free number.
    EXPECT_EQ(view()->findComponentItem(sw)->clusterId(), QStringLiteral("3-12#2"));

    const QStringList expected = snapshot();
    // Three devices, two clusters, a note, a line, a rectangle, an ellipse and the count of links
    // make ten lines. The check keeps an incomplete snapshot from being compared with itself ten
    // times.
    ASSERT_EQ(expected.size(), 10);
    // Saving writes the file element by element: the text is that of the whole document's tree.
    CNetworkFile* file = window->getNetworkFile();
    EXPECT_EQ(file->serializeText().toStdString(), Documents::documentText(*file->serialize()).toStdString());
    const QString path = GuiKit::scratchFolder() + QStringLiteral("/clusters.cxn");
    // Each round saves what the round before has read, so a small shift per save, such as a
    // rounding step, would add up and be noticed even if a single trip hid it.
    for (int round = 0; round < 10; ++round) {
        SCOPED_TRACE(round);
        if (round == 0) {
            seam.fileNames = { path };
            ASSERT_TRUE(window->fileSaveAs());
        } else {
            // Answers are set right before the action that asks. Saving to the known path asks
            // about the existing file, while the first round's fileSaveAs takes its path from
            // seam.
            prompt.answers = { 0 }; // overwrite the last round's file
            ASSERT_TRUE(window->fileSave());
        }
        prompt.answers = { 1 };
        ASSERT_TRUE(window->fileNew());
        // The view must be empty before the file is opened; otherwise items left over from the
        // last round could pass for items read.
        ASSERT_TRUE(view()->icons().empty());
        ASSERT_TRUE(window->fileOpen(path));
        EXPECT_EQ(snapshot(), expected);
        EXPECT_EQ(view()->getParentCluster(), view()->rootCluster());
        for (const auto& call : prompt.calls)
            EXPECT_NE(call.kind, "warning") << call.text.toStdString();
    }
}

TEST_F(WorkspaceRoundTripTest, HostileWorkspaceElementsOpenWithAMessageAndLoseNothing)
{
    // A root whose id is not "1-1", clusters nested six deep, a place whose name holds a "," that the
    // device's path does not escape, a shape at an absurd place and an item naming an unknown cluster.
    QString clusters = QStringLiteral("<CLUSTERS><ROOTCLUSTER><NAME>Root</NAME><CLUSTERID>9-9</CLUSTERID>");
    QString id = QStringLiteral("1-1");
    for (int level = 2; level <= 7; ++level) {
        // A child id is built from the level, the parent's id without its level and "#", and the
        // child's number. From "1-1" comes "2-1#1", then "3-11#1", then "4-111#1", up to
        // "7-111111#1".
        QString path = id.section(QLatin1Char('-'), 1);
        path.remove(QLatin1Char('#'));
        const QString child = QStringLiteral("%1-%2#1").arg(level).arg(path);
        clusters += QStringLiteral("<CLUSTER><NAME>C%1</NAME><X>100</X><Y>100</Y><CLOUDID>%2</CLOUDID><CLUSTERID>%3</CLUSTERID>")
                        .arg(level)
                        .arg(id, child);
        id = child;
    }
    // The opening tags were written without closing ones, so this closes all six and leaves each
    // cluster nested in the one before.
    for (int level = 2; level <= 7; ++level)
        clusters += QStringLiteral("</CLUSTER>");
    clusters += QStringLiteral("</ROOTCLUSTER></CLUSTERS>");
    // A real network of one PC, its workspace elements then replaced by hostile ones.
    ASSERT_NE(place(Device::ePc, QPointF(100, 100)), nullptr);
    std::unique_ptr<QDomDocument> doc = window->getNetworkFile()->serialize();
    QDomElement root = doc->documentElement();
    // The part is parsed in a document of its own, so it has to be imported, children included,
    // before it can replace a node of doc. An ASSERT in here leaves only the lambda; the failure
    // is recorded, but the test body goes on.
    auto replace = [&](const QString& tag, const QString& text) {
        QDomDocument part;
        ASSERT_TRUE(part.setContent(text)) << tag.toStdString();
        const QDomElement old = root.firstChildElement(tag);
        ASSERT_FALSE(old.isNull()) << tag.toStdString();
        root.replaceChild(doc->importNode(part.documentElement(), true), old);
    };
    replace(QStringLiteral("CLUSTERS"), clusters);
    // Unescaped, the HOMERACK path splits at every comma into four parts, while the tree is only
    // three levels deep, so it cannot be followed. The one closet in the tree becomes home anyway.
    replace(QStringLiteral("PHYSICALWORKSPACE"), QStringLiteral(
        "<PHYSICALWORKSPACE><HOMERACK>Intercity,North, East,Closet</HOMERACK>"
        "<NODE><X>0</X><Y>0</Y><TYPE>0</TYPE><NAME>Intercity</NAME><SX>1</SX><SY>1</SY><W>1</W><H>1</H><PATH/><CHILDREN>"
        "<NODE><X>0</X><Y>0</Y><TYPE>2</TYPE><NAME>North, East</NAME><SX>1</SX><SY>1</SY><W>1</W><H>1</H><PATH/><CHILDREN>"
        "<NODE><X>0</X><Y>0</Y><TYPE>3</TYPE><NAME>Closet</NAME><SX>1</SX><SY>1</SY><W>1</W><H>1</H><PATH/><CHILDREN/></NODE>"
        "</CHILDREN></NODE></CHILDREN></NODE><BGPATH/>"
        "<NOTES><NOTE><X>1e300</X><Y>-5</Y><Z>3</Z><TEXT>far</TEXT><NOTECLUSTERID>8-8#8</NOTECLUSTERID></NOTE></NOTES>"
        "</PHYSICALWORKSPACE>"));
    // The first coordinate is far beyond what a 32-bit integer holds. The rectangle must still
    // exist after opening, so the reader may not drop it.
    replace(QStringLiteral("RECTANGLES"), QStringLiteral("<RECTANGLES><RECTANGLE><TopLeftX>99999999999</TopLeftX>"
        "<TopLeftY>1</TopLeftY><BottomRightX>5</BottomRightX><BottomRightY>5</BottomRightY></RECTANGLE></RECTANGLES>"));
    QDomElement workspace = root.firstChildElement(QStringLiteral("NETWORK")).firstChildElement(QStringLiteral("DEVICES"))
        .firstChildElement(QStringLiteral("DEVICE")).firstChildElement(QStringLiteral("WORKSPACE"));
    QDomElement logical = workspace.firstChildElement(QStringLiteral("LOGICAL"));
    // After the loop above, id is that of the deepest cluster, "7-111111#1". The device therefore
    // claims a cluster below the depth that is kept.
    logical.replaceChild(doc->createTextNode(id), logical.firstChildElement(QStringLiteral("DEVCLUSTERID")).firstChild());
    QDomElement physical = workspace.firstChildElement(QStringLiteral("PHYSICAL"));
    physical.replaceChild(doc->createTextNode(QStringLiteral("Intercity,North, East,Closet,PC0")), physical.firstChild());
    const QString xml = doc->toString();
    // The PC placed above belongs to the network on show, and this answers the question fileNew()
    // asks about it. The XML text was taken before, so it is not affected.
    prompt.answers = { 1 };
    ASSERT_TRUE(window->fileNew());
    const QString path = write(QStringLiteral("hostile.cxn"), xml.toUtf8());
    ASSERT_TRUE(window->fileOpen(path));
    ASSERT_EQ(network()->getNumberOfDevices(), 1u);
    Device::CDevice* pc = network()->getDeviceByIndex(0);
    CComponentItem* icon = view()->findComponentItem(pc);
    ASSERT_NE(icon, nullptr);
    // The root is "1-1"; only four levels of clusters are made; the device that named a deeper one shows at
    // the top, and so does the note of an unknown cluster.
    EXPECT_EQ(view()->rootCluster()->getId(), QStringLiteral("1-1"));
    // The file asks for ids down to level 7. The excess levels are cut off and the rest is kept,
    // instead of the whole file being refused.
    EXPECT_EQ(CLogicalWorkspace::deepestLevel(view()->rootCluster()), 4);
    EXPECT_EQ(icon->clusterId(), QStringLiteral("1-1"));
    EXPECT_TRUE(icon->isVisible());
    ASSERT_EQ(view()->itemsOfType(CCanvasNote::Type).size(), 1u);
    EXPECT_TRUE(view()->itemsOfType(CCanvasNote::Type).front()->isVisible());
    EXPECT_EQ(view()->itemsOfType(CCanvasRectangle::Type).size(), 1u);
    // The device whose path could not be followed stands in the home closet.
    EXPECT_EQ(window->currentWorkspace()->physicalRoot()->getPath(pc), QStringLiteral("Intercity,North\\, East,Closet,Table,PC0"));
    // back() on an empty list would be undefined, so the test stops here if nothing was shown. The
    // warning is expected to be the last message of the opening.
    ASSERT_FALSE(prompt.calls.empty());
    EXPECT_EQ(prompt.calls.back().kind, "warning");
    EXPECT_TRUE(prompt.calls.back().text.contains(QStringLiteral("1-1"))) << prompt.calls.back().text.toStdString();

    // Saved and opened again, the mended network reads without a word.
    const QString mended = GuiKit::scratchFolder() + QStringLiteral("/mended.cxn");
    seam.fileNames = { mended };
    ASSERT_TRUE(window->fileSaveAs());
    // Taken from the mended state, not from the hostile file: what counts now is that the repairs
    // themselves are saved and read without further change.
    const QStringList before = snapshot();
    prompt.answers = { 1 };
    ASSERT_TRUE(window->fileNew());
    // The warning of the first opening is still recorded, so the list is emptied to leave only
    // what the second opening says.
    prompt.calls.clear();
    ASSERT_TRUE(window->fileOpen(mended));
    EXPECT_EQ(snapshot(), before);
    for (const auto& call : prompt.calls)
        EXPECT_NE(call.kind, "warning") << call.text.toStdString();
}

TEST_F(WorkspaceRoundTripTest, LogicalToolbarCreatesClustersAndItsLevelButtonsGoBackUp)
{
    CLogicalToolbar* bar = window->getLogicalToolbar();
    Device::CDevice* a = place(Device::ePc, QPointF(200, 200));
    Device::CDevice* b = place(Device::ePc, QPointF(400, 200));
    ASSERT_TRUE(a && b);
    view()->clearSelectedItems();
    view()->getSelectedItems()->addItem(view()->findComponentItem(a));
    view()->getSelectedItems()->addItem(view()->findComponentItem(b));
    // The button must be enabled by the selection alone, since the click on a disabled button
    // would do nothing and the failure would show up only later.
    ASSERT_TRUE(bar->m_createClusterBtn->isEnabled());
    QTest::mouseClick(bar->m_createClusterBtn, Qt::LeftButton);
    ASSERT_EQ(view()->rootCluster()->getChildCount(), 1);
    CClusterObject* cluster = view()->rootCluster()->getChildCluster(0);

    view()->showClusterContents(cluster->getId());
    // isVisibleTo(bar) asks whether the button would show if the toolbar did, so the result does
    // not depend on whether the toolbar itself is on screen.
    EXPECT_TRUE(bar->m_BtnLevelTwo->isVisibleTo(bar));
    EXPECT_EQ(bar->m_BtnLevelTwo->text(), QStringLiteral("[Cluster0]"));
    EXPECT_EQ(bar->m_BtnLevelOne->text(), QStringLiteral("Root=>"));
    EXPECT_TRUE(bar->m_moveBtn->isEnabled()) << "the opened cluster holds something to move";
    QTest::mouseClick(bar->m_BtnLevelOne, Qt::LeftButton);
    EXPECT_EQ(view()->getParentCluster(), view()->rootCluster());
    EXPECT_FALSE(bar->m_BtnLevelTwo->isVisibleTo(bar));
    // The move is started from the top level again; the click only switches the view into its
    // choosing state, and nothing has been moved yet.
    QTest::mouseClick(bar->m_moveBtn, Qt::LeftButton);
    EXPECT_EQ(view()->getState(), CLogicalWorkspace::eMoveToCluster);
}

TEST_F(WorkspaceRoundTripTest, DrawingPaletteChoosesTheShapeColourAndFillOfWhatIsDrawnNext)
{
    ASSERT_TRUE(window->Palette());
    CPaletteDialog* palette = window->paletteDialog();
    ASSERT_NE(palette, nullptr);
    EXPECT_TRUE(palette->noFillButton()->isChecked());
    EXPECT_FALSE(palette->fillColorButton()->isChecked());
    palette->setColour(QColor(10, 20, 30));
    // A default QColor is invalid, and the frame must keep (10, 20, 30), the last valid colour.
    palette->setColour(QColor()); // a cancelled colour dialog changes nothing
    EXPECT_EQ(palette->colourFrame()->palette().color(QPalette::Window), QColor(10, 20, 30));
    QTest::mouseClick(palette->fillColorButton(), Qt::LeftButton);
    EXPECT_FALSE(palette->noFillButton()->isChecked()) << "the two fill buttons are one choice";
    QTest::mouseClick(palette->rectangleButton(), Qt::LeftButton);
    // The palette acts on the view at once: the click sets mode 2, and the colour and fill chosen
    // before it apply to the next drag.
    EXPECT_EQ(view()->getDrawMode(), 2);
    drag(QPointF(100, 100), QPointF(200, 160));
    ASSERT_EQ(view()->itemsOfType(CCanvasRectangle::Type).size(), 1u);
    auto* rectangle = static_cast<CCanvasRectangle*>(view()->itemsOfType(CCanvasRectangle::Type).front());
    EXPECT_TRUE(rectangle->isFilled());
    EXPECT_EQ(rectangle->pen().color(), QColor(10, 20, 30));
    EXPECT_EQ(view()->getDrawMode(), 0) << "every shape needs a new click on the palette";
    // A second Palette shows the same palette.
    ASSERT_TRUE(window->Palette());
    // The pointers are compared, so the dialog must be reused and not made again. That also keeps
    // the palette pointer valid for the click below.
    EXPECT_EQ(window->paletteDialog(), palette);
    QTest::mouseClick(palette->lineButton(), Qt::LeftButton);
    EXPECT_EQ(view()->getDrawMode(), 1);
}

// A device element of the older files: sixteen children by position (name, power, x, y, ports, kind, ...,
// description at 11).
QString oldDevice(const QString& name, int x, int y, const QString& kind)
{
    // The tag names carry no meaning, as the import goes by position. An empty name is allowed and
    // produces an empty first child, which is how the unnamed devices below are made.
    QString element = QStringLiteral("<DEVICE><C1>%1</C1><C2>true</C2><C3>%2</C3><C4>%3</C4><C5/><C6>%4</C6>")
                          .arg(name)
                          .arg(x)
                          .arg(y)
                          .arg(kind);
    // Six children are written above, so counting from 7 to 16 brings the total to the sixteen of
    // an old device.
    for (int i = 7; i <= 16; ++i)
        element += QStringLiteral("<C%1/>").arg(i);
    return element + QStringLiteral("</DEVICE>");
}

// Both strings are inserted by one arg() call, so text inside the devices that looks like a marker
// is not replaced by the links.
QString oldFile(const QString& devices, const QString& links)
{
    // Files of those releases hold more after NETWORK; the import needs a third element there.
    return QStringLiteral("<CORVALUMENIX><VERSION>3.2</VERSION><NETWORK><DEVICES>%1</DEVICES><LINKS>%2</LINKS>"
                          "</NETWORK><OPTIONS/></CORVALUMENIX>")
        .arg(devices, links);
}

TEST_F(WorkspaceRoundTripTest, NetworksOfOlderReleasesAreImportedIntoTheHomeCloset)
{
    const QString devices = oldDevice(QStringLiteral("Lab PC"), 0, 0, QStringLiteral("o_pc"))
        + oldDevice(QStringLiteral("Core"), 100, -50, QStringLiteral("o_router"))
        + oldDevice(QString(), -20, 30, QStringLiteral("o_pc")) + oldDevice(QString(), 40, 30, QStringLiteral("o_pc"));
    // D is the zero-based position of a device in the list: 1 is "Core" and 0 is "Lab PC". The
    // order of the devices above must therefore match these numbers.
    const QString console = QStringLiteral("<LINK><NAME>Console</NAME><A><D>1</D><S>0</S></A><B><D>0</D><S>0</S></B><DCE/></LINK>");
    ASSERT_TRUE(window->fileOpen(write(QStringLiteral("old.cxn"), oldFile(devices, console).toUtf8())))
        << window->getNetworkFile()->getLastError().toStdString();
    ASSERT_EQ(network()->getNumberOfDevices(), 4u);
    Device::CDevice* pc = network()->getDevice(QStringLiteral("Lab PC"));
    Device::CDevice* router = network()->getDevice(QStringLiteral("Core"));
    ASSERT_TRUE(pc && router);
    EXPECT_EQ(router->getDeviceType(), Device::eRouter);
    EXPECT_EQ(router->getDescriptor()->getModel(), "Router-CX");
    // The old origin lies at (720, 450); every device stands in the home closet of a new network's tree.
    EXPECT_EQ(view()->findComponentItem(pc)->centrePoint(), QPointF(720, 450));
    // Shifted by the same origin, (100, -50) becomes 100 + 720 = 820 and -50 + 450 = 400.
    EXPECT_EQ(view()->findComponentItem(router)->centrePoint(), QPointF(820, 400));
    EXPECT_EQ(window->currentWorkspace()->physicalRoot()->getPath(router),
        QStringLiteral("Intercity,Home City,Corporate Office,Main Wiring Closet,Rack,Core"));
    // Devices left unnamed are told apart.
    EXPECT_NE(network()->getDevice(QStringLiteral("UNKNOWN")), nullptr);
    // The first unnamed device gets the plain name, and the second a suffix, because names are
    // used here to look devices up.
    EXPECT_NE(network()->getDevice(QStringLiteral("UNKNOWN_0")), nullptr);
    // The console cable runs from the PC's serial port to the router's console, drawn in the view.
    ASSERT_EQ(network()->getNumberOfLinks(), 1u);
    EXPECT_EQ(view()->linkItems().size(), 1u);
    EXPECT_EQ(view()->linkItems().front()->getConnectType(), CConnectionItem::CONNECT_CONSOLE);

    // An unknown kind or a cable naming no device refuses the import with its reason; the shown network stays.
    EXPECT_FALSE(window->fileOpen(write(QStringLiteral("bad.cxn"),
        oldFile(oldDevice(QStringLiteral("X"), 0, 0, QStringLiteral("o_toaster")), QString()).toUtf8())));
    // D 7 points past the end of a list with one device. The device itself is valid, so only the
    // cable can be the cause of the refusal.
    EXPECT_FALSE(window->fileOpen(write(QStringLiteral("badlink.cxn"),
        oldFile(oldDevice(QStringLiteral("X"), 0, 0, QStringLiteral("o_pc")),
            QStringLiteral("<LINK><NAME>Fiber</NAME><A><D>0</D><S>0</S></A><B><D>7</D><S>0</S></B></LINK>")).toUtf8())));
    // Four is the count from the first import; a file that replaced the network before failing
    // would leave another number.
    EXPECT_EQ(network()->getNumberOfDevices(), 4u);
}

TEST_F(WorkspaceRoundTripTest, ClustersNestedAHundredDeepAreRefusedWithAMessage)
{
    QString clusters = QStringLiteral("<CLUSTERS><ROOTCLUSTER><NAME>Root</NAME><CLUSTERID>1-1</CLUSTERID>");
    // Unlike the six levels of the hostile file, which are trimmed with a warning, a hundred
    // levels make fileOpen() return false.
    for (int level = 0; level < 100; ++level)
        clusters += QStringLiteral("<CLUSTER><NAME>C</NAME><CLUSTERID>2-1#1</CLUSTERID>");
    for (int level = 0; level < 100; ++level)
        clusters += QStringLiteral("</CLUSTER>");
    clusters += QStringLiteral("</ROOTCLUSTER></CLUSTERS>");
    const QString xml = QStringLiteral("<CORVALUMENIX><VERSION>4.1</VERSION><NETWORK><DEVICES/><LINKS/></NETWORK>"
                                       "<SCENARIOSET/><OPTIONS/><PHYSICALWORKSPACE><HOMERACK/><NODE/><BGPATH/>"
                                       "</PHYSICALWORKSPACE><FILTERS/>%1<LINES/><RECTANGLES/><ELLIPSES/></CORVALUMENIX>")
                            .arg(clusters);
    // A device is placed first so that there is something to lose: after the refusal both the
    // device count and its icon must be as before.
    Device::CDevice* kept = place(Device::ePc, QPointF(100, 100));
    ASSERT_NE(kept, nullptr);
    EXPECT_FALSE(window->fileOpen(write(QStringLiteral("deep.cxn"), xml.toUtf8())));
    // The shown network is untouched.
    EXPECT_EQ(network()->getNumberOfDevices(), 1u);
    EXPECT_NE(view()->findComponentItem(kept), nullptr);
}

} // namespace

} // namespace WorkspaceRoundTripCases
