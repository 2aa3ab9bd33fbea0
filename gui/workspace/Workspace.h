#pragma once

#include "engine/devices/NetworkWorkspace.h"

#include <QtCore/QPointF>
#include <QtWidgets/QWidget>

#include <memory>
#include <vector>

class CLogicalWorkspace;

// A place of the physical tree: the Intercity at the root, cities, buildings, wiring closets, and a Device
// node for each device placed in a closet.
class CPhysicalNode
{
public:
    enum EType { eIntercity = 0, eCity = 1, eBuilding = 2, eWiringCloset = 3, eRack = 4, eTable = 5, eDevice = 6 };

    CPhysicalNode(int type, const QString& name, CPhysicalNode* parent = nullptr);

    int type = eIntercity;
    QString name;
    QPointF position;
    double width = 0;
    double height = 0;
    QString backgroundPath;
    Device::CDevice* device = nullptr;
    CPhysicalNode* parent = nullptr;
    std::vector<std::unique_ptr<CPhysicalNode>> children;

    CPhysicalNode* addChild(int type, const QString& name);
    // Names from the root down, joined by ",".
    QString path() const;
    // The place at the path (the root's own name first); null when none.
    CPhysicalNode* findByPath(const QString& path);
    CPhysicalNode* findDevice(const Device::CDevice* device);
    CPhysicalNode* firstOfType(int type);
    void removeChild(CPhysicalNode* child);

    QDomElement serialize(QDomDocument& doc) const;
    void deserialize(const QDomElement& node);
};

// A document's workspace: the logical view and the physical tree. It writes and reads the workspace parts of
// the network file.
class CWorkspace : public QWidget, public CNetworkWorkspace
{
    Q_OBJECT
public:
    explicit CWorkspace(QWidget* parent = nullptr);
    ~CWorkspace() override;

    CLogicalWorkspace* logicalView() const { return m_logical; }
    CPhysicalNode* physicalRoot() const { return m_physicalRoot.get(); }
    CPhysicalNode* homeCloset() const { return m_homeCloset; }

    // CNetworkWorkspace
    QDomElement createWorkspaceElement(QDomDocument& doc, Device::CDevice* device) override;
    bool deserializeDeviceItem(const QDomElement& logical, Device::CDevice* device) override;
    bool placeDevice(const QString& path, Device::CDevice* device) override;
    void forgetDevice(Device::CDevice* device) override;
    void connection(Link::CCable* cable) override;
    int getSelectedItemCount() const override;
    QDomElement serialize(QDomDocument& doc) override;
    bool deserialize(const QDomElement& physicalWorkspace, QString* error) override;
    void stop() override;
    void start() override;

private:
    void buildDefaultTree();
    // A device placed by the user gets its Device node in the home closet.
    void attachToHomeCloset(Device::CDevice* device);
    void forgetPlace(Device::CDevice* device);

    CLogicalWorkspace* m_logical;
    std::unique_ptr<CPhysicalNode> m_physicalRoot;
    CPhysicalNode* m_homeCloset = nullptr;
    QString m_logicalBackgroundPath;
};
