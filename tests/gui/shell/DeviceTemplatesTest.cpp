/*
 * Exercises device templates from the file on disk to the device placed in the workspace. A test
 * writes template files into a scratch folder, opens the window, which reads them, and then checks
 * the palette's last category, the template lists and the files themselves. The second fixture
 * adds the manager dialog, with message boxes and the save dialog answered from queues. Two orders
 * matter: files are written before startWindow(), and answers are queued before the click that
 * uses them. The template folder and the drag runner are set through static calls and outlive a
 * test, so TearDown puts them back.
 */
#include "documents/Container.h"
#include "engine/devices/Device.h"
#include "engine/devices/Network.h"
#include "engine/devices/catalogue/DeviceDescriptor.h"
#include "engine/devices/catalogue/ModuleDescriptor.h"
#include "engine/devices/catalogue/ModuleType.h"
#include "engine/devices/catalogue/Module.h"
#include "engine/devices/catalogue/PhysicalView.h"
#include "engine/core/Scheduler.h"
#include "gui/shell/ComponentDrag.h"
#include "gui/shell/DeviceTemplates.h"
#include "gui/shell/DevicePalette.h"
#include "gui/shell/DeviceTemplateManagerForm.h"
#include "gui/workspace/ComponentItem.h"
#include "gui/workspace/DeviceTemplateManager.h"
#include "gui/workspace/LogicalWorkspace.h"
#include "gui/workspace/Workspace.h"
#include "tests/gui/support/GuiKit.h"
#include "tests/gui/support/ShownWindow.h"
#include "tests/support/Mutator.h"
#include "tests/support/ProgramFolder.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QMimeData>
#include <QtGui/QDrag>
#include <QtGui/QMouseEvent>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtXml/QDomDocument>

#include <gtest/gtest.h>

namespace DeviceTemplateCases {

namespace {

// A template file as the template writer makes it: the model, the name, the icon and description, the
// chassis tree with the given slot contents.
QByteArray templateText(const QString& type, const QString& model, const QString& name, const QString& image,
    const QString& description, const QString& version = QStringLiteral("4.1"), const QString& slotText = QString())
{
    // Null when the catalogue lacks the model, as with "NoSuchModel". The text is still built
    // then, so a test can write a well-formed template that has to be refused for its model alone.
    Device::CDeviceDescriptor* base = Device::findDeviceDescriptor(CNetworkComponentBox::deviceTypeFromName(type), model.toStdString());
    QString chassis = QStringLiteral("<MODULE><TYPE>eNonRemovableModule</TYPE><MODEL>none</MODEL>%1</MODULE>").arg(slotText);
    // Without slot text a known model names its real chassis, and gives no slots at all.
    if (base && base->getChassisModel() && slotText.isEmpty())
        chassis = QStringLiteral("<MODULE><TYPE>%1</TYPE><MODEL>%2</MODEL></MODULE>")
                      .arg(QString::fromStdString(Port::moduleTypeToString(base->getChassisModel()->getType())),
                          QString::fromStdString(base->getChassisModel()->getModelName()));
    // The one arg() call with all seven values fills the markers in a single pass, so a percent
    // sign inside a name is not taken for a marker. Note the order: %2 is the model attribute and
    // %3 the type text. Nothing is escaped for XML, so callers must pass values without "<" or
    // "&".
    return QStringLiteral("<CORVALUMENIX><VERSION>%1</VERSION><NETWORK><DEVICES><DEVICE><ENGINE>"
                          "<TYPE model=\"%2\">%3</TYPE><NAME>%4</NAME><IMAGEPATH>%5</IMAGEPATH>"
                          "<DESCRIPTION>%6</DESCRIPTION>%7</ENGINE></DEVICE></DEVICES></NETWORK></CORVALUMENIX>")
        .arg(version, model, type, name, image, description, chassis)
        .toUtf8();
}

// Replaces whatever the file held, which the tests that spoil a template later rely on. The file
// is closed when the function ends, so the program can read the full bytes straight afterwards. A
// failed ASSERT leaves only this helper, not the calling test.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Gives the XML of a stored template. EXPECT is used because an ASSERT cannot return from a
// function with a result. On a failed unpack the document stays null, its elements read as empty
// text, and the caller's comparisons fail instead of crashing.
QDomDocument readBack(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    QString error;
    const std::optional<QByteArray> text = Documents::unpack(file.readAll(), Documents::EContainer::eDocument, &error);
    QDomDocument doc;
    // The stored text carries a closing zero that is not part of the XML, so it is cut off before
    // parsing.
    if (text)
        doc.setContent(Documents::textBeforeZero(*text));
    return doc;
}

} // namespace

// Fixture that splits the base's start in two: SetUp prepares the folder, and the window opens
// only when a test calls startWindow(). That gap is where a test writes the files the window is to
// find.
class DeviceTemplatesTest : public GuiKit::CShownWindowTest
{
protected:
    // Does not call the base's SetUp, which would open the window before any template exists. The
    // folder is set here so that it is already in force when startWindow() runs.
    void SetUp() override
    {
        GuiKit::startOnce();
        folder = GuiKit::scratchFolder();
        CNetworkComponentBox::setTemplateFolder(folder);
    }
    // The window goes first, while the template folder it was opened with is still set. The drag
    // runner has to be cleared because a test may install a lambda that refers to its own local
    // variables, which are gone by now. This also runs after tests that opened no window.
    void TearDown() override
    {
        CShownWindowTest::TearDown();
        CNetworkComponentBox::setTemplateFolder(QString());
        ComponentDrag::setDragRunner({});
    }
    // Call it once the template files are in place. A file written later is not listed until
    // addDeviceTemplate() is called for it.
    void startWindow() { CShownWindowTest::SetUp(); }
    // The custom devices are the last category, so the index follows from the count: with 9
    // categories it is 8. The window must be open.
    int customCategory() const { return static_cast<int>(window->componentBox()->categories().size()) - 1; }
    // Looks the category up anew at each call, so a check made after a removal or a rename sees
    // the current entries.
    const CNetworkComponentBox::CCategory& custom() const { return window->componentBox()->categories().back(); }

    // Scratch folder of the running test, without a trailing slash; paths are built by appending
    // "/name".
    QString folder;
};

// Follows templates through their whole life in the palette: six files are written, two are
// listed, one is dragged onto the workspace, and both are then taken out again until the category
// is empty.
TEST_F(DeviceTemplatesTest, PlainAndPackedTemplatesAreListedAndPlaceTheirDevice)
{
    writeFile(folder + QStringLiteral("/Desk.cxd"), templateText("Pc", "PC-CX", "Desk", "EMPTY", "A desk PC"));
    // The text gets its closing zero before it is packed, the same layout the manager test finds
    // in a saved file.
    writeFile(folder + QStringLiteral("/Packed.cxd"),
        Documents::pack(Documents::terminated(templateText("Pc", "PC-CX", "Packed Desk", "EMPTY", QString()))));
    // Refused: another version, a foreign root, a model the catalogue lacks, not XML at all.
    writeFile(folder + QStringLiteral("/Old.cxd"), templateText("Pc", "PC-CX", "Old", "EMPTY", QString(), "3.2"));
    writeFile(folder + QStringLiteral("/Foreign.cxd"), "<OTHER><VERSION>4.1</VERSION></OTHER>");
    writeFile(folder + QStringLiteral("/Unknown.cxd"), templateText("Pc", "NoSuchModel", "Unknown", "EMPTY", QString()));
    // The literal holds 17 characters, so a length of 18 takes in its closing zero as well: two
    // control bytes, the words, and a zero at the end.
    writeFile(folder + QStringLiteral("/Garbage.cxd"), QByteArray("\x01\x02 not a template", 18));
    startWindow();

    CNetworkComponentBox* box = window->componentBox();
    EXPECT_EQ(custom().name, "Custom Made Devices");
    // Stops the test on a wrong count, since the next lines index into the entries.
    ASSERT_EQ(custom().entries.size(), 2u);
    EXPECT_EQ(custom().entries[0].label, "Desk");
    EXPECT_EQ(custom().entries[1].label, "Packed Desk");
    const auto list = box->getTemplateList();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].second, folder + QStringLiteral("/Desk.cxd"));
    EXPECT_EQ(box->getTemplateDescription(QStringLiteral("Desk")), "A desk PC");
    EXPECT_EQ(box->getTemplateDescription(QStringLiteral("Packed Desk")), "");
    // Each pair is the type name and the icon path. A name that no template bears gives an empty
    // list, not a pair of empty strings.
    EXPECT_EQ(box->getTemplateInfo(QStringLiteral("Desk")), (std::vector<std::pair<QString, QString>> { { "Pc", "EMPTY" } }));
    EXPECT_TRUE(box->getTemplateInfo(QStringLiteral("Nobody")).empty());

    // The entry is its own copy of the model; its drag carries a handle, and the drop places a PC.
    Device::CDeviceDescriptor* copy = custom().entries[0].descriptor;
    Device::CDeviceDescriptor* catalogue = Device::findDeviceDescriptor(Device::ePc, "PC-CX");
    ASSERT_NE(copy, nullptr);
    // The template must not hand out the catalogue's own descriptor, or changes made for a
    // template would reach every device of that model.
    EXPECT_NE(copy, catalogue);
    std::unique_ptr<Device::CDevice> made(copy->createDevice());
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->getPortCount(), std::unique_ptr<Device::CDevice>(catalogue->createDevice())->getPortCount());
    // The device is destroyed first and the descriptor asked afterwards: a model has to stay
    // usable when a device made from it is gone.
    made.reset();
    EXPECT_EQ(copy->getTypeCode(), Device::ePc);
    std::unique_ptr<QMimeData> data(ComponentDrag::encode(*copy));
    // Compares pointers, not models. Decoding by type and model name would find the catalogue's
    // PC-CX instead of this copy, and the contents of the template would be lost on the drop.
    EXPECT_EQ(ComponentDrag::decode(data.get()), copy);
    // The events go to the viewport and so need its coordinates, not the scene's. They are sent in
    // the order a real drag delivers them, enter, move, drop, and sendEvent() returns only after
    // each is handled, so the device can be counted at once.
    const QPoint spot = view()->mapFromScene(QPointF(200, 150));
    QDragEnterEvent enter(spot, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view()->viewport(), &enter);
    QDragMoveEvent over(spot, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view()->viewport(), &over);
    QDropEvent drop(spot, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view()->viewport(), &drop);
    ASSERT_EQ(network()->getNumberOfDevices(), 1u);
    EXPECT_EQ(network()->getDeviceByIndex(0)->getDeviceType(), Device::ePc);

    // The category button drags the first template until none is left.
    EXPECT_EQ(box->categoryButton(customCategory())->descriptor(), copy);
    box->showCategory(customCategory());
    EXPECT_EQ(box->modelButtons().size(), 2u);
    // Takes the named template out of the lists. The pointer held in "copy" belongs to the removed
    // entry and is not used from here on; the next check reads the first entry's descriptor again.
    box->updateCustomDeviceList(QStringLiteral("Desk"));
    EXPECT_EQ(box->modelButtons().size(), 1u);
    EXPECT_EQ(box->categoryButton(customCategory())->descriptor(), custom().entries[0].descriptor);
    box->updateCustomDeviceList(QStringLiteral("Packed Desk"));
    EXPECT_TRUE(custom().entries.empty());
    EXPECT_TRUE(box->getTemplateList().empty());
    // With no template left the button has nothing to drag, and the mouse steps below check that
    // it then starts no drag.
    EXPECT_EQ(box->categoryButton(customCategory())->descriptor(), nullptr);
    std::vector<QMimeData*> drags;
    // The runner records the drag in place of a real one, which would wait for the mouse in a loop
    // of its own.
    ComponentDrag::setDragRunner([&](QDrag* drag) { drags.push_back(drag->mimeData()); });
    CDeviceButton* button = box->categoryButton(customCategory());
    // From (5,5) to (25,25) is 20 + 20 = 40 pixels in Qt's measure, well above its usual start
    // distance of 10. An empty record therefore comes from the missing descriptor and not from too
    // short a move.
    QTest::mousePress(button, Qt::LeftButton, {}, QPoint(5, 5));
    // A move has no button of its own, hence NoButton; the held left button goes in the argument
    // after it.
    QMouseEvent move(QEvent::MouseMove, QPointF(25, 25), button->mapToGlobal(QPointF(25, 25)), Qt::NoButton,
        Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(button, &move);
    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(25, 25));
    EXPECT_TRUE(drags.empty());
}

// Checks that a rename changes the name and icon both in the file and in memory, and that a rename
// that fails changes neither list. It then adds templates while the window is open.
TEST_F(DeviceTemplatesTest, ARenameRewritesTheFilePackedAndOnlyThenTheLists)
{
    const QString path = folder + QStringLiteral("/Desk.cxd");
    writeFile(path, templateText("Pc", "PC-CX", "Desk", "EMPTY", "A desk PC"));
    startWindow();
    CNetworkComponentBox* box = window->componentBox();
    // Only the name and the icon inside the file change. The file stays Desk.cxd, which is why the
    // same path is read back below.
    ASSERT_TRUE(box->renameDeviceTemplate(QStringLiteral("Desk"), QStringLiteral("Bench"), QStringLiteral("../art/bench.png")));
    EXPECT_EQ(box->getTemplateList().front().first, "Bench");
    EXPECT_EQ(box->getTemplateInfo(QStringLiteral("Bench")).front().second, "../art/bench.png");
    const QDomDocument doc = readBack(path);
    // Steps from NETWORK through DEVICES and DEVICE to ENGINE by taking the first child each time,
    // so it holds only for a template with a single device.
    const QDomElement engine = doc.documentElement().firstChildElement(QStringLiteral("NETWORK")).firstChildElement().firstChildElement().firstChildElement();
    EXPECT_EQ(engine.firstChildElement(QStringLiteral("NAME")).text(), "Bench");
    EXPECT_EQ(engine.firstChildElement(QStringLiteral("IMAGEPATH")).text(), "../art/bench.png");
    // The description is not passed to the rename, so it has to survive the rewriting of the file.
    EXPECT_EQ(engine.firstChildElement(QStringLiteral("DESCRIPTION")).text(), "A desk PC");

    // A file that went bad leaves the lists as they were.
    writeFile(path, "broken");
    // The rename goes back to the file, so damage done after start-up shows here as false. The
    // list still says "Bench" because it changes only after the file was dealt with.
    EXPECT_FALSE(box->renameDeviceTemplate(QStringLiteral("Bench"), QStringLiteral("Stool"), QStringLiteral("EMPTY")));
    EXPECT_EQ(box->getTemplateList().front().first, "Bench");
    // A name that is not listed is refused as well.
    EXPECT_FALSE(box->renameDeviceTemplate(QStringLiteral("Nobody"), QStringLiteral("Stool"), QStringLiteral("EMPTY")));

    // A template added while the program runs joins the palette at once; one of a model the catalogue lacks
    // does not.
    ASSERT_NE(Device::findDeviceDescriptor(Device::eRouter, "5453QV"), nullptr);
    const QString more = folder + QStringLiteral("/More.cxd");
    writeFile(more, templateText("Router", "5453QV", "Edge", "EMPTY", QString()));
    box->addDeviceTemplate(more);
    ASSERT_EQ(box->getTemplateList().size(), 2u);
    // A template added later goes to the end of the list, behind those read at start.
    EXPECT_EQ(box->getTemplateList().back(), std::make_pair(QStringLiteral("Edge"), more));
    EXPECT_EQ(custom().entries.back().label, "Edge");
    // The counterpart of the check above: the model must really be absent for the refusal to mean
    // anything.
    ASSERT_EQ(Device::findDeviceDescriptor(Device::eRouter, "NoSuchRouter"), nullptr);
    const QString unknown = folder + QStringLiteral("/Unknown.cxd");
    writeFile(unknown, templateText("Router", "NoSuchRouter", "Nowhere", "EMPTY", QString()));
    box->addDeviceTemplate(unknown);
    EXPECT_EQ(box->getTemplateList().size(), 2u);
    EXPECT_EQ(custom().entries.back().label, "Edge");
}

// Guards the line between a template's chassis and the shared one in the catalogue. Emptying a
// slot in a template must not empty it for every new PC.
TEST_F(DeviceTemplatesTest, SlotContentsOfATemplateChangeOnlyItsOwnModel)
{
    Device::CDeviceDescriptor* pc = Device::findDeviceDescriptor(Device::ePc, "PC-CX");
    ASSERT_NE(pc, nullptr);
    Port::CModuleDescriptor* chassis = pc->getChassisModel();
    ASSERT_NE(chassis, nullptr);
    // These checks secure the starting point: the base chassis needs a first slot with a default
    // module, or an empty slot in the template would prove nothing.
    ASSERT_GT(chassis->getSlotCount(), 0);
    Port::CModuleDescriptor* fitted = chassis->getDefaultModule(0);
    ASSERT_NE(fitted, nullptr);
    // Takes the type from the catalogue's own slot, so the slot in the template text matches the
    // slot it is meant to change.
    const QString slotType = QString::fromStdString(Port::moduleTypeToString(chassis->getSlotType(0)));
    // An empty first slot, and one holding a module the catalogue lacks (the slot keeps the base's module).
    writeFile(folder + QStringLiteral("/Bare.cxd"), templateText("Pc", "PC-CX", "Bare", "EMPTY", QString(), "4.1",
        QStringLiteral("<SLOT><TYPE>%1</TYPE></SLOT>").arg(slotType)));
    writeFile(folder + QStringLiteral("/Odd.cxd"), templateText("Pc", "PC-CX", "Odd", "EMPTY", QString(), "4.1",
        QStringLiteral("<SLOT><TYPE>%1</TYPE><MODULE><TYPE>%1</TYPE><MODEL>NoSuchCard</MODEL></MODULE></SLOT>").arg(slotType)));
    startWindow();
    ASSERT_EQ(custom().entries.size(), 2u);
    Device::CDeviceDescriptor* bare = custom().entries[0].descriptor;
    Device::CDeviceDescriptor* odd = custom().entries[1].descriptor;
    // A SLOT element without a MODULE means an empty slot, not "keep the default".
    EXPECT_EQ(bare->getChassisModel()->getDefaultModule(0), nullptr);
    // The catalogue still holds the very same module pointer after both templates were read.
    EXPECT_EQ(chassis->getDefaultModule(0), fitted);
    ASSERT_NE(odd->getChassisModel()->getDefaultModule(0), nullptr);
    // Compared by model name, so the test leaves open whether the template shares the module
    // descriptor or has a copy.
    EXPECT_EQ(odd->getChassisModel()->getDefaultModule(0)->getModelName(), fitted->getModelName());
    EXPECT_NE(odd->getChassisModel(), chassis);
}

// Type names are matched with regard to case, and what is not recognised reads as 0. "pc" and the
// empty name thus give the same code as "Router", so a 0 alone does not tell that the name was
// known. Both spellings of the IP phone give 11.
TEST_F(DeviceTemplatesTest, TypeNamesReadAsTheirCodes)
{
    const std::pair<const char*, int> rows[] = { { "Router", 0 }, { "Switch", 1 }, { "Hub", 4 }, { "Pc", 7 },
        { "IPPhone", 11 }, { "IpPhone", 11 }, { "CableModem", 13 }, { "pc", 0 }, { "", 0 } };
    for (const auto& [name, code] : rows)
        EXPECT_EQ(CNetworkComponentBox::deviceTypeFromName(QString::fromLatin1(name)), code) << name;
}

// Builds the bare form without the main window, so these are the texts and settings it has before
// any template or device is filled in.
TEST_F(DeviceTemplatesTest, TheTemplateManagerFormHasItsWidgetsAndTexts)
{
    CBaseDeviceTemplateManager form;
    EXPECT_EQ(form.objectName(), "CBaseDeviceTemplateManager");
    EXPECT_EQ(form.windowTitle(), "Device Template Manager");
    // Width and height are lower bounds, while the minimum size has to match exactly.
    EXPECT_GE(form.width(), 427);
    EXPECT_GE(form.height(), 269);
    EXPECT_EQ(form.minimumSize(), QSize(400, 200));
    EXPECT_EQ(form.SelectBox->title(), "Select");
    EXPECT_EQ(form.Edit->title(), "Edit");
    EXPECT_EQ(form.textLabel1->text(),
        "To create a Template Device, press the \"Select\" button and then select a device from the workspace.");
    // The member's name misleads: the button reads "Cancel", and in the manager tests a click on
    // it ends template mode without saving.
    EXPECT_EQ(form.m_OkButton->text(), "Cancel");
    EXPECT_EQ(form.m_AddButton->text(), "Add");
    EXPECT_EQ(form.m_RemoveButton->text(), "Remove");
    EXPECT_EQ(form.lblDescription->text(), "Description:");
    // Only the bare form has a fixed list; the manager opened from the main window has an editable
    // one, since new names are typed there.
    EXPECT_FALSE(form.m_DeviceCombo->isEditable());
    EXPECT_EQ(form.m_DeviceCombo->insertPolicy(), QComboBox::InsertAtCurrent);
    // A given name replaces the default object name, which is the class name, and the last
    // argument makes the form modal.
    CBaseDeviceTemplateManager named(nullptr, "Mine", true);
    EXPECT_EQ(named.objectName(), "Mine");
    EXPECT_TRUE(named.isModal());
}


// ---- The manager and the template mode of the logical view ----

class TemplateManagerTest : public DeviceTemplatesTest
{
protected:
    void SetUp() override
    {
        // The base only sets up the folder. The seam is therefore in place before the test opens
        // the window.
        DeviceTemplatesTest::SetUp();
        seam = std::make_unique<GuiKit::CRecordingSeam>();
    }
    void TearDown() override
    {
        // The window is torn down while the seam still stands, and the seam goes last.
        DeviceTemplatesTest::TearDown();
        seam.reset();
    }
    // Null until the window's action has opened the manager, so tests check it before use.
    CDeviceTemplateManager* manager() const { return view()->templateManager(); }
    // The position is fixed and the picture empty. A test places one such PC and then picks it by
    // clicking its centre.
    Device::CDevice* placePc()
    {
        return view()->placeDevice(QPointF(200, 150), QPixmap(), Device::findDeviceDescriptor(Device::ePc, "PC-CX"));
    }
    // Opens the manager from the main window's action and picks the device in template mode; the manager is
    // then shown modally for the device.
    CDeviceTemplateManager* pick(Device::CDevice* device)
    {
        window->action(QStringLiteral("Custom Devices Box Action"))->trigger();
        EXPECT_NE(manager(), nullptr);
        // Select hides the manager and puts the view into template mode, so that the next click in
        // the workspace picks a device instead of selecting it.
        QTest::mouseClick(manager()->m_SelectButton, Qt::LeftButton);
        EXPECT_EQ(view()->getState(), CLogicalWorkspace::eTemplate);
        EXPECT_FALSE(manager()->isVisible());
        // The item's centre is turned into a viewport position for the click. The call comes back
        // with the manager already shown, so its modal state does not hold up the test.
        QTest::mouseClick(view()->viewport(), Qt::LeftButton, {}, at(view()->findComponentItem(device)->centrePoint()));
        EXPECT_TRUE(manager()->isVisible());
        EXPECT_TRUE(manager()->isModal());
        return manager();
    }
    // Runs a whole save: pick, name, description, Add. The questions and the save dialog come up
    // inside the last click, so their answers must be in the seam before this is called. Nothing
    // is returned; callers look at the view's state, the boxes and the files.
    void save(Device::CDevice* device, const QString& text, const QString& description = QString())
    {
        CDeviceTemplateManager* dialog = pick(device);
        name(dialog, text);
        dialog->m_editDesc->setText(description);
        QTest::mouseClick(dialog->m_AddButton, Qt::LeftButton);
    }
    // Changes the typed text but not the chosen entry. A rename needs both: the entry tells which
    // template, the text its new name.
    static void name(CDeviceTemplateManager* dialog, const QString& text)
    {
        dialog->m_DeviceCombo->setEditText(text);
    }

    // Takes the place of message boxes and file dialogs. Tests fill boxAnswers and fileNames
    // beforehand and read boxes and fileFilters afterwards; with no file name queued, the save
    // dialog counts as cancelled.
    std::unique_ptr<GuiKit::CRecordingSeam> seam;
};

// Saves a device through the manager and takes the written file apart by hand, down to the order
// of its elements, then checks that the palette lists it. A second save covers the extension and a
// typed description.
TEST_F(TemplateManagerTest, APickedDeviceIsSavedPackedAsATemplateAndJoinsThePalette)
{
    startWindow();
    Device::CDevice* pc = placePc();
    ASSERT_NE(pc, nullptr);
    // Set so that the fallback can be told apart from an empty text further down.
    pc->setDescription(QStringLiteral("The PC's own words"));
    window->action(QStringLiteral("Custom Devices Box Action"))->trigger();
    ASSERT_NE(manager(), nullptr);
    // No templates yet: nothing to add (rename) or remove.
    EXPECT_TRUE(manager()->isVisible());
    EXPECT_FALSE(manager()->isModal());
    EXPECT_TRUE(manager()->m_DeviceCombo->isEditable());
    EXPECT_FALSE(manager()->m_AddButton->isEnabled());
    EXPECT_FALSE(manager()->m_RemoveButton->isEnabled());
    EXPECT_TRUE(manager()->m_SelectButton->isEnabled());

    // Given without an extension on purpose; the file is looked for under "Desk Kit.cxd" below.
    seam->fileNames.push_back(folder + QStringLiteral("/Desk Kit"));
    CDeviceTemplateManager* dialog = pick(pc);
    // After a pick the list holds just the device's name as a proposal, not the existing
    // templates.
    ASSERT_EQ(dialog->m_DeviceCombo->count(), 1);
    EXPECT_EQ(dialog->m_DeviceCombo->itemText(0), pc->getName());
    EXPECT_TRUE(dialog->m_AddButton->isEnabled());
    EXPECT_FALSE(dialog->m_SelectButton->isEnabled());
    EXPECT_FALSE(dialog->m_RemoveButton->isEnabled());
    // The field stays empty although the device has a description; that one is filled in only when
    // the template is saved.
    EXPECT_TRUE(dialog->m_editDesc->text().isEmpty());
    name(dialog, QStringLiteral("Desk Kit"));
    QTest::mouseClick(dialog->m_AddButton, Qt::LeftButton);
    EXPECT_FALSE(manager()->isVisible());
    EXPECT_EQ(view()->getState(), CLogicalWorkspace::eSelect);
    ASSERT_EQ(seam->fileFilters.size(), 1u);
    EXPECT_EQ(seam->fileFilters[0], "Corvalumenix 4 Network File (*.cxd)");

    // The extension was added; the file is the packed document, each byte i of n XORed with n - i.
    const QString path = folder + QStringLiteral("/Desk Kit.cxd");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray stored = file.readAll();
    QByteArray compressed = stored;
    const int n = static_cast<int>(compressed.size());
    // Undone here by hand and not with Documents::unpack, so an error shared by packing and
    // unpacking would still show. With n = 4 the bytes are XORed with 4, 3, 2 and 1. In longer
    // files the mask keeps the low eight bits: n - i = 300 gives 44.
    for (int i = 0; i < n; ++i)
        compressed[i] = static_cast<char>(compressed[i] ^ ((n - i) & 0xff));
    // Returns an empty array when the data does not fit its format, so the check below also
    // catches a wrong XOR key.
    const QByteArray text = qUncompress(compressed);
    ASSERT_FALSE(text.isEmpty());
    EXPECT_EQ(text.back(), '\0');
    QDomDocument doc;
    ASSERT_TRUE(doc.setContent(Documents::textBeforeZero(text)));
    const QDomElement root = doc.documentElement();
    EXPECT_EQ(root.tagName(), "CORVALUMENIX");
    EXPECT_EQ(root.firstChildElement().tagName(), "VERSION");
    EXPECT_EQ(root.firstChildElement().text(), "4.1");
    const QDomElement engine = root.firstChildElement(QStringLiteral("NETWORK")).firstChildElement(QStringLiteral("DEVICES"))
                                   .firstChildElement(QStringLiteral("DEVICE")).firstChildElement(QStringLiteral("ENGINE"));
    // Collects the tags in document order, so the comparison fails on a missing, an extra or a
    // misplaced element.
    QStringList tags;
    for (QDomElement child = engine.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        tags << child.tagName();
    EXPECT_EQ(tags, (QStringList { "TYPE", "NAME", "IMAGEPATH", "DESCRIPTION", "MODULE" }));
    EXPECT_EQ(engine.firstChildElement(QStringLiteral("TYPE")).text(), "Pc");
    EXPECT_EQ(engine.firstChildElement(QStringLiteral("TYPE")).attribute(QStringLiteral("model")), "PC-CX");
    EXPECT_EQ(engine.firstChildElement(QStringLiteral("NAME")).text(), "Desk Kit");
    EXPECT_EQ(engine.firstChildElement(QStringLiteral("IMAGEPATH")).text(), "EMPTY");
    // An empty description takes the device's own.
    EXPECT_EQ(engine.firstChildElement(QStringLiteral("DESCRIPTION")).text(), "The PC's own words");

    // The palette lists it and places PCs of that make-up.
    ASSERT_EQ(custom().entries.size(), 1u);
    EXPECT_EQ(custom().entries[0].label, "Desk Kit");
    ASSERT_EQ(window->componentBox()->getTemplateList().size(), 1u);
    EXPECT_EQ(window->componentBox()->getTemplateList()[0].second, path);

    // A path that ends in the extension keeps it; a typed description is kept.
    seam->fileNames.push_back(folder + QStringLiteral("/Second.cxd"));
    save(pc, QStringLiteral("Second"), QStringLiteral("Typed"));
    EXPECT_TRUE(QFile::exists(folder + QStringLiteral("/Second.cxd")));
    EXPECT_FALSE(QFile::exists(folder + QStringLiteral("/Second.cxd.cxd")));
    EXPECT_EQ(window->componentBox()->getTemplateDescription(QStringLiteral("Second")), "Typed");
}

// The picture records of a model and of the defaults in its slots, as text, so that two trees compare.
QStringList pictureOf(const Port::CModuleDescriptor* model, const QString& at = QStringLiteral("chassis"))
{
    QStringList lines;
    // An empty slot adds no lines at all, which lets the recursion below pass a null default
    // module without asking first.
    if (!model)
        return lines;
    // The first arg() fills %1 and %2 together, the next one the remaining %3.
    lines << QStringLiteral("%1 %2 ports %3").arg(at, QString::fromStdString(model->getModelName())).arg(model->getPortDescriptorCount());
    for (int i = 0; i < model->getBayCount(); ++i) {
        const Port::CPhysicalView* bay = model->getBayAt(i);
        lines << QStringLiteral("%1 bay %2,%3,%4,%5 slot %6 switch %7 children %8")
                     .arg(at)
                     .arg(bay->getLeft())
                     .arg(bay->getRight())
                     .arg(bay->getTop())
                     .arg(bay->getBottom())
                     .arg(bay->getSlotIndex())
                     .arg(bay->isPowerSwitch())
                     .arg(bay->getChildCount());
    }
    // One format for both kinds of port view; the getter passed in decides which list is read.
    // Only the left edge of the link light is recorded, and -1 stands for a view without a light.
    const auto views = [&](const char* kind, int count, auto get) {
        for (int i = 0; i < count; ++i) {
            const Port::CPortView* view = get(i);
            const Port::CLightView* light = view->getLinkLight();
            lines << QStringLiteral("%1 %2 %3,%4,%5,%6 type %7 light %8")
                         .arg(at, QString::fromLatin1(kind))
                         .arg(view->getLeft())
                         .arg(view->getRight())
                         .arg(view->getTop())
                         .arg(view->getBottom())
                         .arg(view->getPortType())
                         .arg(light ? light->getLeft() : -1);
        }
    };
    views("port", model->getPortViewCount(), [&](int i) { return model->getPortViewAt(i); });
    views("fixed", model->getFixedPortViewCount(), [&](int i) { return model->getFixedPortViewAt(i); });
    // Each level adds its slot number to the path: the module in slot 1 of the board in slot 0 is
    // written as "chassis/0/1". Lines of different levels therefore cannot be mistaken for one
    // another.
    for (int slot = 0; slot < model->getSlotCount(); ++slot)
        lines << pictureOf(model->getDefaultModule(slot), at + QStringLiteral("/%1").arg(slot));
    return lines;
}

// A router with a card in its board and a module in its bay, saved as a template: the template's model keeps
// the base's bays and connectors at every level, with the fitted modules, and places routers drawn so.
TEST_F(TemplateManagerTest, ARouterWithModulesIsSavedAndReadBackWithTheBaysAndPortViewsOfItsBase)
{
    // No template file is written beforehand, so the saved router will be the only custom entry.
    startWindow();
    Device::CDeviceDescriptor* base = Device::findDeviceDescriptor(Device::eRouter, "5453QV");
    ASSERT_NE(base, nullptr);
    Device::CDevice* router = view()->placeDevice(QPointF(200, 150), QPixmap(), base);
    ASSERT_NE(router, nullptr);
    Port::CModuleDescriptor* card = Port::findModuleDescriptor(Port::eInterfaceCard, "KRD-1G");
    ASSERT_NE(card, nullptr);
    Port::CModuleDescriptor* bayModule = nullptr;
    // Keeps the first network module that has ports but no bays of its own. The ports matter
    // because the port count is compared at the end. The pointer is borrowed from the registry,
    // which keeps the model.
    for (const auto& [name, model] : Port::getModuleRegistry().at(Port::eNetworkModule))
        if (!bayModule && model->getBayCount() == 0 && model->getPortDescriptorCount() > 0)
            bayModule = model.get();
    ASSERT_NE(bayModule, nullptr);
    {
        // The engine is held while the module tree changes. Both lock objects live only in this
        // block, so they are released before the save below works through the window.
        Simulation::CEngineLock lock(Simulation::CEngineLock::Pause);
        Simulation::CEngineLock held;
        Port::CModule* tree = router->getModuleTree();
        // Slot 0 of the chassis already holds a board; the two cards go into that board's slots 0
        // and 1, and the network module into slot 1 of the chassis. Those places are the paths
        // "chassis/0/0", "chassis/0/1" and "chassis/1" looked for below.
        ASSERT_TRUE(tree && tree->getSlotModuleAt(0));
        ASSERT_TRUE(tree->getSlotModuleAt(0)->insertModule(card->createModule(), 0));
        ASSERT_TRUE(tree->getSlotModuleAt(0)->insertModule(card->createModule(), 1));
        ASSERT_TRUE(tree->insertModule(bayModule->createModule(), 1));
    }
    seam->fileNames.push_back(folder + QStringLiteral("/Fitted"));
    save(router, QStringLiteral("Fitted"));
    ASSERT_EQ(custom().entries.size(), 1u);
    Device::CDeviceDescriptor* copy = custom().entries[0].descriptor;
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(copy->getChassisModel(), base->getChassisModel());

    // The base's picture with the two modules in their places.
    QStringList expected = pictureOf(base->getChassisModel());
    expected.removeAll(QString());
    const QStringList got = pictureOf(copy->getChassisModel());
    // Lines of the slots that were filled are left out, since the base shows other contents there.
    // The slash in "chassis/0/" matters: the board's own lines start with "chassis/0 " and are
    // still compared. Extra lines in the copy are accepted.
    for (const QString& line : expected)
        if (!line.startsWith(QStringLiteral("chassis/1")) && !line.startsWith(QStringLiteral("chassis/0/"))) {
            EXPECT_TRUE(got.contains(line)) << line.toStdString();
        }
    // Looks for the heading line of each card, which joins path, model and port count. The whole
    // picture is printed when one is missing.
    for (const char* slot : { "chassis/0/0", "chassis/0/1" })
        EXPECT_TRUE(got.contains(QStringLiteral("%1 KRD-1G ports %2").arg(QLatin1String(slot)).arg(card->getPortDescriptorCount())))
            << slot << "\n" << got.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(got.contains(QStringLiteral("chassis/1 %1 ports %2")
                                 .arg(QString::fromStdString(bayModule->getModelName()))
                                 .arg(bayModule->getPortDescriptorCount())))
        << got.join(QLatin1Char('\n')).toStdString();
    // Rules out that the equality below holds merely because both counts are 0.
    EXPECT_GT(copy->getChassisModel()->getBayCount(), 0);
    EXPECT_EQ(copy->getChassisModel()->getBayCount(), base->getChassisModel()->getBayCount());

    // Placed from the palette, the router has its modules and its ports.
    Device::CDevice* placed = view()->placeDevice(QPointF(400, 150), QPixmap(), copy);
    ASSERT_NE(placed, nullptr);
    // Compared with the fitted router and not with the base, whose port count lacks the added
    // modules.
    EXPECT_EQ(placed->getPortCount(), router->getPortCount());
    ASSERT_NE(placed->getModuleTree()->getSlotModuleAt(1), nullptr);
    ASSERT_NE(placed->getModuleTree()->getSlotModuleAt(0)->getSlotModuleAt(0), nullptr);
    ASSERT_NE(placed->getModuleTree()->getSlotModuleAt(0)->getSlotModuleAt(1), nullptr);
}

// Goes through the three ways out of a name clash: No and No, Yes, and No and Yes. The steps share
// one window and one old template, so each of the first two also has to leave the file in place
// for the next.
TEST_F(TemplateManagerTest, AUsedNameAsksTwiceAndTheOldFileGoesOnlyAfterYesToOverwrite)
{
    const QString old = folder + QStringLiteral("/Desk.cxd");
    writeFile(old, templateText("Pc", "PC-CX", "Desk", "EMPTY", "Old desk"));
    startWindow();
    Device::CDevice* pc = placePc();
    const QString renameQuestion = "\n Device name already exist 'Desk'. Do you want change Device Name?";

    // No, then No: template mode ends and nothing changes.
    seam->boxAnswers = { MessageButton::No, MessageButton::No };
    save(pc, QStringLiteral("Desk"));
    ASSERT_EQ(seam->boxes.size(), 2u);
    EXPECT_EQ(seam->boxes[0].caption, "Do You Want Change Device Name ?");
    EXPECT_EQ(seam->boxes[0].text, renameQuestion);
    // The No button is both the default and the escape button, so Enter and Escape alike leave the
    // old template alone.
    EXPECT_EQ(seam->boxes[0].buttons,
        (QList<int> { MessageButton::Yes, MessageButton::No | MessageButton::Default | MessageButton::Escape }));
    EXPECT_EQ(seam->boxes[1].caption, "Overwrite File?");
    EXPECT_EQ(seam->boxes[1].text, "Overwrite\nDO YOU WANT OVERWRITE'Desk'?");
    EXPECT_EQ(view()->getState(), CLogicalWorkspace::eSelect);
    // The run ended before the save dialog was reached, so no file name needed to be queued.
    EXPECT_TRUE(seam->fileFilters.empty());
    EXPECT_EQ(window->componentBox()->getTemplateDescription(QStringLiteral("Desk")), "Old desk");

    // Yes to changing the name: the manager runs again, still in template mode.
    seam->boxes.clear();
    seam->boxAnswers = { MessageButton::Yes };
    save(pc, QStringLiteral("Desk"));
    EXPECT_EQ(seam->boxes.size(), 1u);
    EXPECT_EQ(view()->getState(), CLogicalWorkspace::eTemplate);
    EXPECT_TRUE(manager()->isVisible());
    EXPECT_TRUE(manager()->isModal());
    // The manager is still open from the run before; Cancel closes it and brings the view back to
    // selecting.
    QTest::mouseClick(manager()->m_OkButton, Qt::LeftButton);
    EXPECT_FALSE(manager()->isVisible());
    EXPECT_EQ(view()->getState(), CLogicalWorkspace::eSelect);
    EXPECT_TRUE(QFile::exists(old));

    // No, then Yes: the old template goes, and the new one takes its name.
    seam->boxes.clear();
    seam->boxAnswers = { MessageButton::No, MessageButton::Yes };
    // The file name differs from the template's name on purpose. It shows that the label comes
    // from the typed "Desk", and that the old Desk.cxd was deleted and not just written over.
    seam->fileNames.push_back(folder + QStringLiteral("/New Desk"));
    save(pc, QStringLiteral("Desk"), QStringLiteral("New desk"));
    EXPECT_FALSE(QFile::exists(old));
    const auto list = window->componentBox()->getTemplateList();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0], std::make_pair(QStringLiteral("Desk"), folder + QStringLiteral("/New Desk.cxd")));
    EXPECT_EQ(window->componentBox()->getTemplateDescription(QStringLiteral("Desk")), "New desk");
}

// Covers what can stop a save once the name is settled: no file chosen, a file in the way, and a
// path that cannot be used. Template mode goes on only in the first case; the other two end it.
TEST_F(TemplateManagerTest, TheSaveDialogAndTheChosenFileDecideWhetherAnythingIsWritten)
{
    startWindow();
    Device::CDevice* pc = placePc();
    // Cancelled: still picking.
    save(pc, QStringLiteral("Rack Kit"));
    EXPECT_EQ(view()->getState(), CLogicalWorkspace::eTemplate);
    EXPECT_TRUE(window->componentBox()->getTemplateList().empty());

    // A file at the path: No keeps it and ends template mode.
    const QString taken = folder + QStringLiteral("/taken.cxd");
    writeFile(taken, "keep me");
    seam->fileNames.push_back(taken);
    // One answer is enough: "Rack Kit" is not yet the name of a template, so only the question
    // about the file comes up.
    seam->boxAnswers = { MessageButton::No };
    save(pc, QStringLiteral("Rack Kit"));
    ASSERT_EQ(seam->boxes.size(), 1u);
    EXPECT_EQ(seam->boxes[0].caption, "Overwrite File?");
    EXPECT_EQ(seam->boxes[0].text, "Overwrite\n'" + taken + "'?");
    EXPECT_EQ(view()->getState(), CLogicalWorkspace::eSelect);
    QFile kept(taken);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    // The content is compared as well, since a file opened for writing too early would still exist
    // but be empty.
    EXPECT_EQ(kept.readAll(), "keep me");

    // A folder that is not there, or the program's own help folder, which every build puts back: the critical
    // box, nothing written or listed, template mode ended.
    const ::Test::CProgramFolder program;
    for (const QString& path : { folder + QStringLiteral("/no such folder/Rack Kit.cxd"),
             program.labs() + QStringLiteral("/Rack Kit.cxd") }) {
        // Names the path in a failure message, because both rounds run the same checks.
        SCOPED_TRACE(path.toStdString());
        // The seam gathers boxes over the whole test, so it is emptied before each path.
        seam->boxes.clear();
        seam->fileNames.push_back(path);
        save(pc, QStringLiteral("Rack Kit"));
        ASSERT_EQ(seam->boxes.size(), 1u);
        EXPECT_EQ(seam->boxes[0].icon, EMessageIcon::eCritical);
        EXPECT_EQ(seam->boxes[0].caption, "No Write Permission");
        EXPECT_EQ(seam->boxes[0].text, "Unable to write to file \n'" + path + "'");
        EXPECT_EQ(seam->boxes[0].buttons, (QList<int> { MessageButton::Ok }));
        EXPECT_FALSE(QFileInfo::exists(path));
        EXPECT_TRUE(window->componentBox()->getTemplateList().empty());
        EXPECT_EQ(view()->getState(), CLogicalWorkspace::eSelect);
    }
}

// Works on existing templates without picking a device: the manager is opened from its action,
// where Add renames the chosen template and Remove deletes it.
TEST_F(TemplateManagerTest, TemplatesAreRenamedAndRemovedInTheManager)
{
    writeFile(folder + QStringLiteral("/Desk.cxd"), templateText("Pc", "PC-CX", "Desk", "EMPTY", "A desk PC"));
    writeFile(folder + QStringLiteral("/Edge.cxd"), templateText("Pc", "PC-CX", "Edge", "EMPTY", "An edge PC"));
    startWindow();
    window->action(QStringLiteral("Custom Devices Box Action"))->trigger();
    CDeviceTemplateManager* dialog = manager();
    ASSERT_NE(dialog, nullptr);
    ASSERT_EQ(dialog->m_DeviceCombo->count(), 2);
    EXPECT_EQ(dialog->m_DeviceCombo->currentText(), "Desk");
    EXPECT_EQ(dialog->m_editDesc->text(), "A desk PC");
    EXPECT_TRUE(dialog->m_AddButton->isEnabled());
    EXPECT_TRUE(dialog->m_RemoveButton->isEnabled());
    // Choosing an entry shows its description.
    dialog->m_DeviceCombo->setCurrentIndex(1);
    dialog->device_activated(1);
    EXPECT_EQ(dialog->m_editDesc->text(), "An edge PC");

    // Renaming onto a used name asks; No hides the manager and renames nothing.
    name(dialog, QStringLiteral("Desk"));
    seam->boxAnswers = { MessageButton::No };
    QTest::mouseClick(dialog->m_AddButton, Qt::LeftButton);
    ASSERT_EQ(seam->boxes.size(), 1u);
    // Worded like the question asked when a device is saved, but with the quotes in other places,
    // so the two expected strings cannot be shared.
    EXPECT_EQ(seam->boxes[0].text, "\n Device name already exist'Desk. Do you want change Device Name'?");
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(window->componentBox()->getTemplateList()[1].first, "Edge");

    // A free name renames the chosen template in its file and the lists.
    window->action(QStringLiteral("Custom Devices Box Action"))->trigger();
    ASSERT_EQ(dialog->m_DeviceCombo->count(), 2);
    // The index has to be set before the name is typed, because choosing an entry replaces the
    // text in the edit field.
    dialog->m_DeviceCombo->setCurrentIndex(1);
    name(dialog, QStringLiteral("Border"));
    QTest::mouseClick(dialog->m_AddButton, Qt::LeftButton);
    EXPECT_EQ(window->componentBox()->getTemplateList()[1].first, "Border");
    // The file keeps the name Edge.cxd; only the NAME element inside it becomes "Border".
    EXPECT_EQ(readBack(folder + QStringLiteral("/Edge.cxd")).documentElement().firstChildElement(QStringLiteral("NETWORK"))
                  .firstChildElement().firstChildElement().firstChildElement().firstChildElement(QStringLiteral("NAME")).text(),
        "Border");

    // Remove deletes the file at once; a file gone already still leaves the lists; the last one disables both.
    window->action(QStringLiteral("Custom Devices Box Action"))->trigger();
    // Takes the file away behind the manager's back, so that Remove finds nothing to delete and
    // must still drop the entry.
    QFile::remove(folder + QStringLiteral("/Edge.cxd"));
    dialog->m_DeviceCombo->setCurrentIndex(1);
    QTest::mouseClick(dialog->m_RemoveButton, Qt::LeftButton);
    EXPECT_EQ(dialog->m_DeviceCombo->count(), 1);
    // The description follows to the entry that is left, which the second Remove then takes.
    EXPECT_EQ(dialog->m_editDesc->text(), "A desk PC");
    QTest::mouseClick(dialog->m_RemoveButton, Qt::LeftButton);
    EXPECT_FALSE(QFile::exists(folder + QStringLiteral("/Desk.cxd")));
    EXPECT_EQ(dialog->m_DeviceCombo->count(), 0);
    EXPECT_FALSE(dialog->m_AddButton->isEnabled());
    EXPECT_FALSE(dialog->m_RemoveButton->isEnabled());
    EXPECT_TRUE(window->componentBox()->getTemplateList().empty());
    EXPECT_TRUE(custom().entries.empty());

    // Cancel and closing the window end template mode.
    QTest::mouseClick(dialog->m_SelectButton, Qt::LeftButton);
    EXPECT_EQ(view()->getState(), CLogicalWorkspace::eTemplate);
    dialog->show();
    // The qualified call runs QWidget's own close, which sends the window its close event. The
    // dialog is shown again beforehand because Select had hidden it.
    dialog->QWidget::close();
    EXPECT_EQ(view()->getState(), CLogicalWorkspace::eSelect);
}

// Feeds the start-up reading with files that look right at the beginning and then fail, and checks
// that one sound file among them is still listed.
TEST_F(TemplateManagerTest, BrokenTemplateFilesAreSkippedAndARenameOfOneSaysSo)
{
    QByteArray deep;
    // 5000 nested elements, 15000 bytes in all, with no closing tag: it tries both deep nesting
    // and a document that never ends properly.
    for (int i = 0; i < 5000; ++i)
        deep += "<A>";
    writeFile(folder + QStringLiteral("/Deep.cxd"), deep);
    const QByteArray good = Documents::pack(Documents::terminated(templateText("Pc", "PC-CX", "Good", "EMPTY", QString())));
    // Half a packed file is spoiled from its first byte, because the XOR key counts down from the
    // length. If 100 bytes are cut to 50, byte 0 was stored with key 100 but is read with key 50.
    writeFile(folder + QStringLiteral("/Cut.cxd"), good.left(good.size() / 2));
    writeFile(folder + QStringLiteral("/Good.cxd"), good);
    startWindow();
    ASSERT_EQ(custom().entries.size(), 1u);
    EXPECT_EQ(custom().entries[0].label, "Good");

    // The file goes bad after start-up: the rename is refused with the box, and the name stays.
    writeFile(folder + QStringLiteral("/Good.cxd"), deep);
    window->action(QStringLiteral("Custom Devices Box Action"))->trigger();
    name(manager(), QStringLiteral("Better"));
    QTest::mouseClick(manager()->m_AddButton, Qt::LeftButton);
    ASSERT_EQ(seam->boxes.size(), 1u);
    EXPECT_EQ(seam->boxes[0].caption, "No Write Permission");
    EXPECT_EQ(window->componentBox()->getTemplateList()[0].first, "Good");
}

// Mutated templates of a router with modules, plain and packed: each is read or refused, and a record it makes
// makes a device.
TEST_F(DeviceTemplatesTest, MutatedTemplatesAreReadOrRefused)
{
    // Made straight from the catalogue; no window is opened in this test.
    std::unique_ptr<Device::CDevice> router(Device::createDevice(Device::eRouter, "5453QV"));
    ASSERT_NE(router, nullptr);
    QDomDocument built;
    DeviceTemplateFile::build(built, *router, QStringLiteral("Edge"), QStringLiteral("The edge"), QStringLiteral("EMPTY"));
    // This unharmed text is the starting point of each round's mutation.
    const QByteArray text = built.toByteArray(1);
    {
        CDeviceTemplates templates;
        // The unchanged template has to be readable. If it were refused, the rounds below could
        // pass without ever getting as far as making a device.
        ASSERT_NE(templates.readTemplate(built), nullptr) << text.toStdString();
    }
    {
        // Larger than any stored document may be: refused by its size, without reading it (the file is sparse).
        QFile huge(folder + QStringLiteral("/Huge.cxd"));
        ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
        huge.write(text);
        // One byte over the limit is the smallest size that must be refused. The cast widens the
        // limit before 1 is added to it.
        ASSERT_TRUE(huge.resize(qint64(Documents::kMaxUnpackedSize) + 1));
        // Closed before reading, so that the written text and the new size are both on disk.
        huge.close();
        QDomDocument doc;
        EXPECT_FALSE(CDeviceTemplates::readDocument(huge.fileName(), doc));
        QFile::remove(huge.fileName());
    }
    ::Test::CMutator random(::Test::fuzzSeed(71));
    const int rounds = ::Test::fuzzRounds(150);
    const QString path = folder + QStringLiteral("/Mutated.cxd");
    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE(round);
        const QByteArray mutated = random.text(text);
        // The text is mutated first and packed afterwards, so the packed form itself is sound and
        // the damage gets through to the XML and the template reader.
        writeFile(path, random.draw(3) == 0 ? Documents::pack(Documents::terminated(mutated)) : mutated);
        QDomDocument doc;
        // A refusal is a valid outcome, and so is a null record further down. The test asks only
        // that reading comes to an end without a crash.
        if (!CDeviceTemplates::readDocument(path, doc))
            continue;
        // Made anew in each round, so no record from an earlier mutation can affect this one.
        CDeviceTemplates templates;
        std::unique_ptr<CCustomDeviceTemplate> record = templates.readTemplate(doc);
        // A record may come without a descriptor, so both are checked. The device is created and
        // destroyed within the one statement; getting through that is the whole test.
        if (record && record->descriptor)
            std::unique_ptr<Device::CDevice>(record->descriptor->createDevice());
    }
}

// Mutated drag data of a catalogue model, as another process could offer it: decoded to a catalogue model or to
// nothing, never to a made-up one.
TEST_F(DeviceTemplatesTest, MutatedDragDataDecodesToACatalogueModelOrNothing)
{
    Device::CDeviceDescriptor* pc = Device::findDeviceDescriptor(Device::ePc, "PC-CX");
    ASSERT_NE(pc, nullptr);
    // Starts from genuine drag data, so that the mutations stay close to the real format.
    std::unique_ptr<QMimeData> valid(ComponentDrag::encode(*pc));
    const QByteArray bytes = valid->data(ComponentDrag::mimeType());
    // Shows that the unchanged data decodes, without which a decoder that refused everything would
    // pass the rounds below.
    ASSERT_EQ(ComponentDrag::decode(valid.get()), pc);
    ::Test::CMutator random(::Test::fuzzSeed(103));
    const int rounds = ::Test::fuzzRounds(400);
    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE(round);
        QMimeData data;
        data.setData(ComponentDrag::mimeType(), random.bytes(bytes));
        // Null means refused and needs no check.
        if (Device::CDeviceDescriptor* decoded = ComponentDrag::decode(&data)) {
            // Looks the result up again by its own type and model and expects the same pointer. A
            // template's copy would not pass this, but no window is open here and no template has
            // been read.
            EXPECT_EQ(Device::findDeviceDescriptor(decoded->getTypeCode(), decoded->getModel()), decoded);
        }
    }
}

} // namespace DeviceTemplateCases
