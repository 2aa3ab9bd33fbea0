#include "engine/devices/catalogue/TableBuilder.h"

#include "engine/catalogue/TranslationDB.h"
#include "engine/devices/catalogue/DeviceDescriptor.h"
#include "engine/devices/catalogue/Diagnostics.h"
#include "engine/devices/catalogue/HalvoDeviceDescriptor.h"
#include "engine/devices/catalogue/PhysicalView.h"
#include "engine/devices/catalogue/PortDescriptor.h"

namespace Port::Table {

QString text(const char* sourceText)
{
    return CTranslationDB::instance()->text(sourceText);
}

QString description(const char* sourceText, const std::string& modelName)
{
    return text(sourceText).replace(QStringLiteral("[[MODULE_NAME]]"), QString::fromStdString(modelName));
}

void registerModel(std::unique_ptr<CModuleDescriptor> model)
{
    registerModuleDescriptor(model.get());
    model.release();
}

namespace {

void addPortView(CModuleDescriptor* model, const CPortRow& row)
{
    const CRect& c = row.connector;
    auto* view = new CPortView(c.left, c.right, c.top, c.bottom);
    view->setPortType(row.portType)->setCableDirection(row.cableDirection);
    if (row.light) {
        const CRect& l = *row.light;
        view->setLinkLight((new CLightView(l.left, l.right, l.top, l.bottom))->setKind(row.lightKind));
    }
    model->addPortView(view);
}

} // namespace

void addPort(CModuleDescriptor* model, const CPortRow& row)
{
    model->addPortDescriptor(new CPortDescriptor(row.portType, row.portClass));
    addPortView(model, row);
}

void addBay(CModuleDescriptor* model, int slot, CRect rect, bool hidden)
{
    auto* bay = new CPhysicalView(rect.left, rect.right, rect.top, rect.bottom);
    bay->setSlotIndex(slot);
    bay->setHidden(hidden);
    model->addBay(bay);
}

void addPowerSwitch(CModuleDescriptor* model, CRect rect, bool horizontal)
{
    auto* power = new CPhysicalView(rect.left, rect.right, rect.top, rect.bottom);
    power->setPowerSwitch(horizontal);
    model->addBay(power);
}

void addFixedPortView(CModuleDescriptor* model, int portType, CRect rect)
{
    auto* view = new CPortView(rect.left, rect.right, rect.top, rect.bottom);
    view->setPortType(portType);
    model->addFixedPortView(view);
}

void addSlotWithDefault(CModuleDescriptor* model, MODULE_TYPE type, const char* defaultModel)
{
    model->addSlot(type);
    if (!defaultModel)
        return;
    // The module families are registered before any device model; a missing one leaves the slot empty.
    CModuleDescriptor* fitted = findModuleDescriptor(type, defaultModel);
    if (!fitted || !model->setDefaultModule(fitted, model->getSlotCount() - 1))
        writeDiagnosticLine("No default module " + moduleTypeToString(type) + " " + defaultModel);
}

void addBoardSlot(CModuleDescriptor* model, CModuleDescriptor* board)
{
    model->addSlot(eNonRemovableModule);
    if (!model->setDefaultModule(board, model->getSlotCount() - 1))
        delete board;
}

} // namespace Port::Table

namespace Device::Table {

void registerModel(std::unique_ptr<CDeviceDescriptor> descriptor)
{
    registerDeviceDescriptor(descriptor.get());
    descriptor.release();
}

void fill(CDeviceDescriptor* descriptor, const CDeviceRow& row)
{
    for (Port::MODULE_TYPE type : row.moduleTypes)
        descriptor->addSupportedModuleType(type);
    descriptor->setModuleFilterInclusive(false);
    for (const char* name : row.withheldModules)
        descriptor->addModuleFilter(name);
    descriptor->setDeviceBoxIcon(row.deviceBoxIcon);
    descriptor->setWorkspaceIcon(row.workspaceIcon);
    descriptor->setPhysicalPicture(row.physicalPicture);
    if (row.rackPicture)
        descriptor->setRackPicture(row.rackPicture);
    descriptor->setPlacement(row.placement, row.rackHeight);
}

void setTexts(CHalvoDeviceDescriptor* descriptor, const CHalvoTexts& texts)
{
    descriptor->setBootRomText(texts.bootRomText);
    descriptor->setPlatform(texts.platform);
    descriptor->setProcessorText(texts.processorText);
    descriptor->setBoardIdText(texts.boardIdText);
    descriptor->setProcessorLine(texts.processorLine);
    descriptor->setImageId(texts.imageId);
    descriptor->setImageFile(texts.imageFile);
}

Port::CModuleDescriptor* newChassis(CDeviceDescriptor* descriptor)
{
    auto* chassis = new Port::CModuleDescriptor(Port::eNonRemovableModule, std::string());
    descriptor->setChassisModel(chassis);
    return chassis;
}

Port::CModuleDescriptor* newBoard()
{
    return new Port::CModuleDescriptor(Port::eNonRemovableModule, std::string());
}

} // namespace Device::Table
