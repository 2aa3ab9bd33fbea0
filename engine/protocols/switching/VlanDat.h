#pragma once

#include "engine/protocols/files/FileContent.h"

#include <QtXml/QDomDocument>
#include <QtXml/QDomElement>

#include <cstdint>

namespace Switching {

// The content of "vlan.dat": the VLAN count, the VLAN manager's "VLANS" element and the VLAN trunking
// settings' "VTP" element. It writes and reads itself as a file content ("FILE_CONTENT" of class
// "CVlanDatFileContent").
class CVlanDatFileContent : public File::CFileContent
{
public:
    static constexpr const char* kClassName = "CVlanDatFileContent";

    CVlanDatFileContent() = default;
    CVlanDatFileContent(const CVlanDatFileContent& other);

    CVlanDatFileContent* clone() const override { return new CVlanDatFileContent(*this); }
    // Lets the file system make a saved vlan.dat again by its class name.
    static void registerFactory();
    // The size the file system shows: 60 bytes per VLAN and 256.
    int getSize() const override;
    // "FILE_CONTENT" (class), then VLAN_COUNT and, when set, VLANS and VTP.
    QDomElement serialize(QDomDocument& doc) const override;
    // Reads the count (0 when missing or not a number) and replaces each element that is there. True.
    bool deserialize(const QDomElement& element) override;

    // Null when not set. The content keeps its own copies.
    QDomElement getVlansElement() const { return m_vlans; }
    void setVlansElement(const QDomElement& element);
    QDomElement getVtpElement() const { return m_vtp; }
    void setVtpElement(const QDomElement& element);
    std::uint32_t getVlanCount() const { return m_vlanCount; }
    void setVlanCount(std::uint32_t count) { m_vlanCount = count; }

private:
    QDomElement copyIn(const QDomElement& element);

    QDomDocument m_doc; // holds the copies
    QDomElement m_vlans;
    QDomElement m_vtp;
    std::uint32_t m_vlanCount = 0;
};

} // namespace Switching
