#pragma once

#include "engine/ports/Port.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class QDomNode;

namespace Port {

class CCloudSerialPort;

// One Frame Relay sub-link of a cloud serial port: a name and a DLCI, each unique on the port. The cloud
// joins it to a sub-link of another serial port (its peer), always on both sides at once.
class CSubLink
{
public:
    CSubLink(CCloudSerialPort* port, const std::string& name, std::uint32_t dlci);

    const std::string& getName() const { return m_name; }
    void setName(const std::string& name) { m_name = name; }
    std::uint32_t getDlci() const { return m_dlci; }
    void setDlci(std::uint32_t dlci) { m_dlci = dlci; }
    CCloudSerialPort* getPort() const { return m_port; }
    CSubLink* getPeer() const { return m_peer; }
    void setPeer(CSubLink* peer) { m_peer = peer; }

    // SUBLINK with NAME and DLCI.
    QDomElement serialize(QDomDocument& doc) const;
    // Takes NAME and DLCI by position; a missing text, or a DLCI that is no unsigned number, leaves the value
    // as it was.
    bool deserialize(const QDomNode& node);

private:
    std::string m_name;
    std::uint32_t m_dlci;
    CCloudSerialPort* m_port; // owns this sub-link
    CSubLink* m_peer = nullptr; // a sub-link of another port, not owned
};

// The cloud's telephone port: a modem port with the number that modems dial to reach it.
class CCloudPotsPort : public CPort
{
public:
    explicit CCloudPotsPort(int type);

    const std::string& getPhoneNumber() const { return m_phoneNumber; }
    void setPhoneNumber(const std::string& number) { m_phoneNumber = number; }

    // The number stays.
    void setDefaultSettings() override;
    // The base element with PHONENUMBER last (empty for no number).
    QDomElement serialize(QDomDocument& doc) const override;
    // The base part, then the last child as PHONENUMBER; an empty text keeps the number.
    bool deserialize(const QDomElement& element, QString* error = nullptr) override;

    Activity::CTreeNode* compare() override;
    void compareWith(Activity::CTreeNode* node, Activity::CComparable* other) override;
    void populate(Activity::CTreeNode* node) override;

private:
    std::string m_phoneNumber;
};

// The cloud's Frame Relay serial port: an LMI type and the sub-links the cloud joins into connections. It
// supplies the clock (56000) and owns its sub-links.
class CCloudSerialPort : public CPort
{
public:
    enum ELmiType : int { eLmiAnsi = 0, eLmiHalvo = 1, eLmiQ933a = 2 };
    static constexpr std::uint32_t kClockRate = 56000;

    explicit CCloudSerialPort(int type);
    ~CCloudSerialPort() override;

    int getLmiType() const { return m_lmiType; }
    void setLmiType(int type) { m_lmiType = type; }

    // Takes the sub-link unless one of the port has its name or DLCI (then false, and the caller keeps it).
    bool addSubLink(CSubLink* subLink);
    // Deletes the port's sub-link of the same name; false when there is none.
    bool removeSubLink(const CSubLink* subLink);
    CSubLink* findSubLinkByName(const std::string& name) const;
    CSubLink* findSubLinkByDlci(std::uint32_t dlci) const;
    CSubLink* findSubLink(std::uint32_t dlci, const std::string& name) const;
    int getSubLinkCount() const { return static_cast<int>(m_subLinks.size()); }
    // std::out_of_range past the end.
    CSubLink* getSubLinkAt(int index) const { return m_subLinks.at(static_cast<std::size_t>(index)).get(); }

    // The base defaults with the clock at 56000; LMI type and sub-links stay.
    void setDefaultSettings() override;
    // The base element, then LMITYPE and SUBLINKS.
    QDomElement serialize(QDomDocument& doc) const override;
    // The base part, then the last child as SUBLINKS and the one before as LMITYPE; sub-links that repeat a
    // name or DLCI are dropped.
    bool deserialize(const QDomElement& element, QString* error = nullptr) override;

    Activity::CTreeNode* compare() override;
    void compareWith(Activity::CTreeNode* node, Activity::CComparable* other) override;
    void populate(Activity::CTreeNode* node) override;

    static QString lmiTypeText(int type);
    static int lmiTypeFromText(const QString& text);

private:
    int m_lmiType = eLmiHalvo;
    std::vector<std::unique_ptr<CSubLink>> m_subLinks;
};

} // namespace Port
