#pragma once

class CLostFocusLineEdit;
class QCheckBox;
class QFrame;
class QHBoxLayout;
class QLabel;
class QVBoxLayout;
class QWidget;

// Rows the routed Ethernet pages share, built the same way on each.
namespace EthernetRows {

// The heading, line4, the port status row and line3.
void addHead(QWidget* form, QVBoxLayout* top, QLabel*& heading, QFrame*& line4, QHBoxLayout*& layout2,
    QLabel*& statusLabel, QCheckBox*& statusBox, QFrame*& line3);

// The MAC address, IP address and subnet mask rows (layout9, layout14, layout13).
void addAddressRows(QWidget* form, QVBoxLayout* top, QHBoxLayout*& layout9, QLabel*& macLabel,
    CLostFocusLineEdit*& macEdit, QHBoxLayout*& layout14, QLabel*& ipLabel, CLostFocusLineEdit*& ipEdit,
    QHBoxLayout*& layout13, QLabel*& subnetLabel, CLostFocusLineEdit*& subnetEdit);

} // namespace EthernetRows
