#include "documents/Container.h"
#include "engine/devices/Device.h"
#include "engine/devices/Network.h"
#include "engine/devices/catalogue/DeviceDescriptor.h"
#include "engine/devices/catalogue/ModuleDescriptor.h"
#include "engine/devices/catalogue/ModuleType.h"
#include "gui/shell/ComponentDrag.h"
#include "gui/shell/DevicePalette.h"
#include "gui/shell/DeviceTemplateManagerForm.h"
#include "gui/workspace/LogicalWorkspace.h"
#include "gui/workspace/Workspace.h"
#include "tests/gui/support/GuiKit.h"
#include "tests/gui/support/ShownWindow.h"

#include <QtCore/QFile>
#include <QtCore/QMimeData>
#include <QtGui/QDrag>
#include <QtGui/QMouseEvent>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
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
    Device::CDeviceDescriptor* base = Device::findDeviceDescriptor(CNetworkComponentBox::deviceTypeFromName(type), model.toStdString());
    QString chassis = QStringLiteral("<MODULE><TYPE>eNonRemovableModule</TYPE><MODEL>none</MODEL>%1</MODULE>").arg(slotText);
    if (base && base->getChassisModel() && slotText.isEmpty())
        chassis = QStringLiteral("<MODULE><TYPE>%1</TYPE><MODEL>%2</MODEL></MODULE>")
                      .arg(QString::fromStdString(Port::moduleTypeToString(base->getChassisModel()->getType())),
                          QString::fromStdString(base->getChassisModel()->getModelName()));
    return QStringLiteral("<CORVALUMENIX><VERSION>%1</VERSION><NETWORK><DEVICES><DEVICE><ENGINE>"
                          "<TYPE model=\"%2\">%3</TYPE><NAME>%4</NAME><IMAGEPATH>%5</IMAGEPATH>"
                          "<DESCRIPTION>%6</DESCRIPTION>%7</ENGINE></DEVICE></DEVICES></NETWORK></CORVALUMENIX>")
        .arg(version, model, type, name, image, description, chassis)
        .toUtf8();
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QDomDocument readBack(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    QString error;
    const std::optional<QByteArray> text = Documents::unpack(file.readAll(), Documents::EContainer::eDocument, &error);
    QDomDocument doc;
    if (text)
        doc.setContent(Documents::textBeforeZero(*text));
    return doc;
}

} // namespace

class DeviceTemplatesTest : public GuiKit::CShownWindowTest
{
protected:
    void SetUp() override
    {
        GuiKit::startOnce();
        folder = GuiKit::scratchFolder();
        CNetworkComponentBox::setTemplateFolder(folder);
    }
    void TearDown() override
    {
        CShownWindowTest::TearDown();
        CNetworkComponentBox::setTemplateFolder(QString());
        ComponentDrag::setDragRunner({});
    }
    void startWindow() { CShownWindowTest::SetUp(); }
    int customCategory() const { return static_cast<int>(window->componentBox()->categories().size()) - 1; }
    const CNetworkComponentBox::CCategory& custom() const { return window->componentBox()->categories().back(); }

    QString folder;
};

TEST_F(DeviceTemplatesTest, PlainAndPackedTemplatesAreListedAndPlaceTheirDevice)
{
    writeFile(folder + QStringLiteral("/Desk.cxd"), templateText("Pc", "PC-CX", "Desk", "EMPTY", "A desk PC"));
    writeFile(folder + QStringLiteral("/Packed.cxd"),
        Documents::pack(Documents::terminated(templateText("Pc", "PC-CX", "Packed Desk", "EMPTY", QString()))));
    // Refused: another version, a foreign root, a model the catalogue lacks, not XML at all.
    writeFile(folder + QStringLiteral("/Old.cxd"), templateText("Pc", "PC-CX", "Old", "EMPTY", QString(), "3.2"));
    writeFile(folder + QStringLiteral("/Foreign.cxd"), "<OTHER><VERSION>4.1</VERSION></OTHER>");
    writeFile(folder + QStringLiteral("/Unknown.cxd"), templateText("Pc", "NoSuchModel", "Unknown", "EMPTY", QString()));
    writeFile(folder + QStringLiteral("/Garbage.cxd"), QByteArray("\x01\x02 not a template", 18));
    startWindow();

    CNetworkComponentBox* box = window->componentBox();
    EXPECT_EQ(custom().name, "Custom Made Devices");
    ASSERT_EQ(custom().entries.size(), 2u);
    EXPECT_EQ(custom().entries[0].label, "Desk");
    EXPECT_EQ(custom().entries[1].label, "Packed Desk");
    const auto list = box->getTemplateList();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].second, folder + QStringLiteral("/Desk.cxd"));
    EXPECT_EQ(box->getTemplateDescription(QStringLiteral("Desk")), "A desk PC");
    EXPECT_EQ(box->getTemplateDescription(QStringLiteral("Packed Desk")), "");
    EXPECT_EQ(box->getTemplateInfo(QStringLiteral("Desk")), (std::vector<std::pair<QString, QString>> { { "Pc", "EMPTY" } }));
    EXPECT_TRUE(box->getTemplateInfo(QStringLiteral("Nobody")).empty());

    // The entry is its own copy of the model; its drag carries a handle, and the drop places a PC.
    Device::CDeviceDescriptor* copy = custom().entries[0].descriptor;
    Device::CDeviceDescriptor* catalogue = Device::findDeviceDescriptor(Device::ePc, "PC-CX");
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, catalogue);
    std::unique_ptr<Device::CDevice> made(copy->createDevice());
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->getPortCount(), std::unique_ptr<Device::CDevice>(catalogue->createDevice())->getPortCount());
    made.reset();
    EXPECT_EQ(copy->getTypeCode(), Device::ePc);
    std::unique_ptr<QMimeData> data(ComponentDrag::encode(*copy));
    EXPECT_EQ(ComponentDrag::decode(data.get()), copy);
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
    box->updateCustomDeviceList(QStringLiteral("Desk"));
    EXPECT_EQ(box->modelButtons().size(), 1u);
    EXPECT_EQ(box->categoryButton(customCategory())->descriptor(), custom().entries[0].descriptor);
    box->updateCustomDeviceList(QStringLiteral("Packed Desk"));
    EXPECT_TRUE(custom().entries.empty());
    EXPECT_TRUE(box->getTemplateList().empty());
    EXPECT_EQ(box->categoryButton(customCategory())->descriptor(), nullptr);
    std::vector<QMimeData*> drags;
    ComponentDrag::setDragRunner([&](QDrag* drag) { drags.push_back(drag->mimeData()); });
    CDeviceButton* button = box->categoryButton(customCategory());
    QTest::mousePress(button, Qt::LeftButton, {}, QPoint(5, 5));
    QMouseEvent move(QEvent::MouseMove, QPointF(25, 25), button->mapToGlobal(QPointF(25, 25)), Qt::NoButton,
        Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(button, &move);
    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(25, 25));
    EXPECT_TRUE(drags.empty());
}

TEST_F(DeviceTemplatesTest, ARenameRewritesTheFilePackedAndOnlyThenTheLists)
{
    const QString path = folder + QStringLiteral("/Desk.cxd");
    writeFile(path, templateText("Pc", "PC-CX", "Desk", "EMPTY", "A desk PC"));
    startWindow();
    CNetworkComponentBox* box = window->componentBox();
    ASSERT_TRUE(box->renameDeviceTemplate(QStringLiteral("Desk"), QStringLiteral("Bench"), QStringLiteral("../art/bench.png")));
    EXPECT_EQ(box->getTemplateList().front().first, "Bench");
    EXPECT_EQ(box->getTemplateInfo(QStringLiteral("Bench")).front().second, "../art/bench.png");
    const QDomDocument doc = readBack(path);
    const QDomElement engine = doc.documentElement().firstChildElement(QStringLiteral("NETWORK")).firstChildElement().firstChildElement().firstChildElement();
    EXPECT_EQ(engine.firstChildElement(QStringLiteral("NAME")).text(), "Bench");
    EXPECT_EQ(engine.firstChildElement(QStringLiteral("IMAGEPATH")).text(), "../art/bench.png");
    EXPECT_EQ(engine.firstChildElement(QStringLiteral("DESCRIPTION")).text(), "A desk PC");

    // A file that went bad leaves the lists as they were.
    writeFile(path, "broken");
    EXPECT_FALSE(box->renameDeviceTemplate(QStringLiteral("Bench"), QStringLiteral("Stool"), QStringLiteral("EMPTY")));
    EXPECT_EQ(box->getTemplateList().front().first, "Bench");
    EXPECT_FALSE(box->renameDeviceTemplate(QStringLiteral("Nobody"), QStringLiteral("Stool"), QStringLiteral("EMPTY")));

    // A template added while the program runs joins the palette at once.
    const QString more = folder + QStringLiteral("/More.cxd");
    writeFile(more, templateText("Router", "1841", "Edge", "EMPTY", QString()));
    box->addDeviceTemplate(more);
    const bool known = Device::findDeviceDescriptor(Device::eRouter, "1841") != nullptr;
    EXPECT_EQ(box->getTemplateList().size(), known ? 2u : 1u);
}

TEST_F(DeviceTemplatesTest, SlotContentsOfATemplateChangeOnlyItsOwnModel)
{
    Device::CDeviceDescriptor* pc = Device::findDeviceDescriptor(Device::ePc, "PC-CX");
    ASSERT_NE(pc, nullptr);
    Port::CModuleDescriptor* chassis = pc->getChassisModel();
    ASSERT_NE(chassis, nullptr);
    ASSERT_GT(chassis->getSlotCount(), 0);
    Port::CModuleDescriptor* fitted = chassis->getDefaultModule(0);
    ASSERT_NE(fitted, nullptr);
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
    EXPECT_EQ(bare->getChassisModel()->getDefaultModule(0), nullptr);
    EXPECT_EQ(chassis->getDefaultModule(0), fitted);
    ASSERT_NE(odd->getChassisModel()->getDefaultModule(0), nullptr);
    EXPECT_EQ(odd->getChassisModel()->getDefaultModule(0)->getModelName(), fitted->getModelName());
    EXPECT_NE(odd->getChassisModel(), chassis);
}

TEST_F(DeviceTemplatesTest, TypeNamesReadAsTheirCodes)
{
    const std::pair<const char*, int> rows[] = { { "Router", 0 }, { "Switch", 1 }, { "Hub", 4 }, { "Pc", 7 },
        { "IPPhone", 11 }, { "IpPhone", 11 }, { "CableModem", 13 }, { "pc", 0 }, { "", 0 } };
    for (const auto& [name, code] : rows)
        EXPECT_EQ(CNetworkComponentBox::deviceTypeFromName(QString::fromLatin1(name)), code) << name;
}

TEST_F(DeviceTemplatesTest, TheTemplateManagerFormHasItsWidgetsAndTexts)
{
    CBaseDeviceTemplateManager form;
    EXPECT_EQ(form.objectName(), "CBaseDeviceTemplateManager");
    EXPECT_EQ(form.windowTitle(), "Device Template Manager");
    EXPECT_GE(form.width(), 427);
    EXPECT_GE(form.height(), 269);
    EXPECT_EQ(form.minimumSize(), QSize(400, 200));
    EXPECT_EQ(form.SelectBox->title(), "Select");
    EXPECT_EQ(form.Edit->title(), "Edit");
    EXPECT_EQ(form.textLabel1->text(),
        "To create a Template Device, press the \"Select\" button and then select a device from the workspace.");
    EXPECT_EQ(form.m_OkButton->text(), "Cancel");
    EXPECT_EQ(form.m_AddButton->text(), "Add");
    EXPECT_EQ(form.m_RemoveButton->text(), "Remove");
    EXPECT_EQ(form.lblDescription->text(), "Description:");
    EXPECT_FALSE(form.m_DeviceCombo->isEditable());
    EXPECT_EQ(form.m_DeviceCombo->insertPolicy(), QComboBox::InsertAtCurrent);
    CBaseDeviceTemplateManager named(nullptr, "Mine", true);
    EXPECT_EQ(named.objectName(), "Mine");
    EXPECT_TRUE(named.isModal());
}

} // namespace DeviceTemplateCases
