/*
 * Declares one view class for each link-layer header format, seven in all, each over its own form.
 * A constructor takes the parent and a pointer to the engine's header or frame, reads the values
 * out and keeps no pointer to it, as the classes add no data members.
 */
#pragma once

#include "gui/simulation/PDUEthernet802_1qForm.h"
#include "gui/simulation/PDUEthernet802_3Form.h"
#include "gui/simulation/PDUEthernet802_3zForm.h"
#include "gui/simulation/PDUEthernetIIForm.h"
#include "gui/simulation/PDUFrameRelayForm.h"
#include "gui/simulation/PDUHDLCForm.h"
#include "gui/simulation/PDUPPPForm.h"

namespace Ethernet {
// Pointers are all these declarations need; the source file includes the full types.
class CEthernetIIHeader;
class CIEEE802Dot3Header;
class CIEEE802Dot3zHeader;
} // namespace Ethernet
namespace Switching {
class CDot1qHeader;
}
namespace FrameRelay {
class CFrameRelayHeader;
}
namespace Hdlc {
class CHdlcFrame;
}
namespace Ppp {
class CPppFrame;
}

// The link-layer header views. Their languageChange() sets only the caption and keeps the values.
class CPDUEthernetII : public CBasePDUEthernetII
{
    Q_OBJECT
public:
    CPDUEthernetII(QWidget* parent, const Ethernet::CEthernetIIHeader* header, const char* name = nullptr,
        Qt::WindowFlags flags = {});

protected slots:
    // Overrides the form's virtual; a call made while the form is still being constructed runs the
    // form's version instead.
    void languageChange() override;
};

class CPDUEthernet802_3 : public CBasePDUEthernet802_3
{
    Q_OBJECT
public:
    CPDUEthernet802_3(QWidget* parent, const Ethernet::CIEEE802Dot3Header* header, const char* name = nullptr,
        Qt::WindowFlags flags = {});

protected slots:
    void languageChange() override;
};

// Separate from CPDUEthernet802_3 and not derived from it, since each has its own form; the code
// they share is a template in the source file.
class CPDUEthernet802_3z : public CBasePDUEthernet802_3z
{
    Q_OBJECT
public:
    CPDUEthernet802_3z(QWidget* parent, const Ethernet::CIEEE802Dot3zHeader* header,
        const char* name = nullptr, Qt::WindowFlags flags = {});

protected slots:
    void languageChange() override;
};

// Takes its header from the Switching namespace, not Ethernet, and shows the tag as two fields,
// TPID and TCI.
class CPDUEthernet802_1q : public CBasePDUEthernet802_1q
{
    Q_OBJECT
public:
    CPDUEthernet802_1q(QWidget* parent, const Switching::CDot1qHeader* header, const char* name = nullptr,
        Qt::WindowFlags flags = {});

protected slots:
    void languageChange() override;
};

class CPDUFrameRelay : public CBasePDUFrameRelay
{
    Q_OBJECT
public:
    CPDUFrameRelay(QWidget* parent, const FrameRelay::CFrameRelayHeader* header, const char* name = nullptr,
        Qt::WindowFlags flags = {});

protected slots:
    void languageChange() override;
};

class CPDUHDLC : public CBasePDUHDLC
{
    Q_OBJECT
public:
    CPDUHDLC(QWidget* parent, const Hdlc::CHdlcFrame* frame, const char* name = nullptr,
        Qt::WindowFlags flags = {});

protected slots:
    void languageChange() override;
};

class CPDUPPP : public CBasePDUPPP
{
    Q_OBJECT
public:
    CPDUPPP(
        QWidget* parent, const Ppp::CPppFrame* frame, const char* name = nullptr, Qt::WindowFlags flags = {});

protected slots:
    void languageChange() override;
};
