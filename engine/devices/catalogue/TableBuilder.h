#pragma once

#include "engine/devices/catalogue/ModuleDescriptor.h"
#include "engine/devices/catalogue/ModuleType.h"

#include <QtCore/QString>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Device {
class CDeviceDescriptor;
class CHalvoDeviceDescriptor;
} // namespace Device

// Helpers shared by the built-in model tables: one call per table cell, so
// that each table reads as data.
namespace Port::Table {

// A rectangle in the coordinates of the double-size art; the picture records
// store it halved.
struct CRect
{
    int left;
    int right;
    int top;
    int bottom;
};

// One port of a model: its template and its picture.
struct CPortRow
{
    int portType;
    const char* portClass;
    CRect connector;
    std::optional<CRect> light; // none: the port shows no link light
    int lightKind = 0;
    int cableDirection = 0;
};

// A model's description: the text table's current text with the model's name
// in place of every "[[MODULE_NAME]]".
QString description(const char* sourceText, const std::string& modelName);
// The text table's current text as it stands.
QString text(const char* sourceText);

// Hands the model to the registry; the table keeps nothing. A model the registry refuses is deleted.
void registerModel(std::unique_ptr<CModuleDescriptor> model);

// Adds the port's template and, at the same index, its view.
void addPort(CModuleDescriptor* model, const CPortRow& row);

void addBay(CModuleDescriptor* model, int slot, CRect rect, bool hidden = false);
void addPowerSwitch(CModuleDescriptor* model, CRect rect, bool horizontal);
// The connector of a port that the device class makes itself (console, RS-232).
void addFixedPortView(CModuleDescriptor* model, int portType, CRect rect);

// Adds a slot of the type and fits the registered model as its default.
void addSlotWithDefault(CModuleDescriptor* model, MODULE_TYPE type, const char* defaultModel);
// Adds a slot of eNonRemovableModule holding the fixed board.
void addBoardSlot(CModuleDescriptor* model, CModuleDescriptor* board);

} // namespace Port::Table

namespace Device::Table {

// The fields every device model sets.
struct CDeviceRow
{
    int typeCode;
    const char* model;
    const char* deviceBoxIcon;
    const char* workspaceIcon;
    const char* physicalPicture;
    int placement;
    int rackHeight;
    std::vector<Port::MODULE_TYPE> moduleTypes;
    std::vector<const char*> withheldModules; // a non-inclusive filter
    const char* rackPicture = nullptr;
};

// The texts of a model that runs the maker's operating system.
struct CHalvoTexts
{
    const char* bootRomText;
    const char* platform;
    const char* processorText;
    const char* boardIdText;
    const char* processorLine;
    const char* imageId;
    const char* imageFile;
};

// Hands the descriptor to the registry; one the registry refuses is deleted.
void registerModel(std::unique_ptr<CDeviceDescriptor> descriptor);

void fill(CDeviceDescriptor* descriptor, const CDeviceRow& row);
void setTexts(CHalvoDeviceDescriptor* descriptor, const CHalvoTexts& texts);

// A chassis model, made the descriptor's chassis: eNonRemovableModule with an empty name.
Port::CModuleDescriptor* newChassis(CDeviceDescriptor* descriptor);
// A fixed board, unregistered like the chassis that owns it.
Port::CModuleDescriptor* newBoard();

} // namespace Device::Table
