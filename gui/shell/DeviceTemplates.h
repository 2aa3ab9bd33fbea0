#pragma once

#include <QtCore/QString>

#include <memory>
#include <utility>
#include <vector>

class QDomDocument;
class QDomElement;
namespace Device {
class CDeviceDescriptor;
}
namespace Port {
class CModuleDescriptor;
}

// A device model the user made: a catalogue model with its own name, icon, description and modules, read from
// its template file. The palette keeps one per template for as long as it lives.
struct CCustomDeviceTemplate {
    std::unique_ptr<Device::CDeviceDescriptor> descriptor;
    QString name;
    QString typeName;
    QString imagePath;
    QString description;
    ~CCustomDeviceTemplate();
};

// What the palette knows of the template files: the records, the (name, file) list in reading order and the
// working lists of one read.
class CDeviceTemplates
{
public:
    ~CDeviceTemplates();

    // The template document of a file, plain or packed; false, with nothing read, when it is none.
    static bool readDocument(const QString& path, QDomDocument& doc);
    // The template's record from a read document; null when the file is not a template of a known model.
    std::unique_ptr<CCustomDeviceTemplate> readTemplate(const QDomDocument& doc);

    std::vector<std::unique_ptr<CCustomDeviceTemplate>> records;
    std::vector<std::pair<QString, QString>> files;
    std::vector<std::pair<int, QString>> slotList;
    std::vector<std::pair<int, QString>> bayList;

private:
    bool readTemplateModules(const QDomElement& module, bool topLevel);
    void applyModules(CCustomDeviceTemplate& record, const std::string& model);
};
