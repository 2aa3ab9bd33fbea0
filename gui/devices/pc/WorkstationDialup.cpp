/*
 * Builds the PC's dial-up panel and turns its buttons into calls on the PPP signaling of the modem
 * at port 0. The base class lays out the widgets and sets their texts; the derived class connects
 * them and switches between a connected and a disconnected look. The port is looked up afresh for
 * each action, so a module swapped while the panel is open is noticed at the next click. PPP
 * objects are used only while an engine lock is held. Closing goes through the owning dialog,
 * which deletes the program.
 */
#include "gui/devices/pc/WorkstationDialup.h"

#include "documents/Prompt.h"
#include "engine/core/Scheduler.h"
#include "engine/devices/Device.h"
#include "engine/ports/Port.h"
#include "engine/ports/PortType.h"
#include "engine/protocols/ppp/Authentication.h"
#include "engine/protocols/ppp/PhoneSignaling.h"
#include "engine/protocols/ppp/PppProcess.h"
#include "gui/devices/pc/WorkstationApps.h"
#include "gui/devices/pc/WorkstationDialog.h"
#include "gui/shell/GuiSeam.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

namespace {

// Returns the pointer it was given, so a widget can be created, named and stored in one
// expression. T has to derive from QObject.
template <class T> T* namedInDialup(T* object, const char* name)
{
    object->setObjectName(QString::fromLatin1(name));
    return object;
}

QFrame* lineInDialup(QWidget* parent, const char* name)
{
    auto* line = namedInDialup(new QFrame(parent), name);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

} // namespace

CWorkstationDialupBase::CWorkstationDialupBase(QWidget* parent, const char* name, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
    // A null name falls back to the class name.
    setObjectName(QString::fromLatin1(name ? name : "CWorkstationDialupBase"));
    // Equal minimum and maximum heights fix the panel at 260 pixels, while the width may run from
    // 280 to 320.
    setMinimumSize(280, 260);
    setMaximumSize(320, 260);
    // A child widget does not paint its own Window colour by default; without this the palette set
    // below would not show.
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(248, 248, 248));
    setPalette(palette);
    auto* top = namedInDialup(new QVBoxLayout(this), "CWorkstationDialupBaseLayout");
    top->setContentsMargins(0, 0, 0, 0);
    top->setSpacing(0);
    m_titleBar = new CDesktopTitleBar(this, QString());
    // The title bar creates these two; the aliases let languageChange and the derived class reach
    // them directly.
    m_titleLabel = m_titleBar->m_titleLabel;
    m_closeButton = m_titleBar->m_closeButton;
    top->addWidget(m_titleBar);
    top->addSpacing(15);
    auto* body = new QVBoxLayout();
    body->setSpacing(6);
    body->setContentsMargins(8, 0, 8, 8);
    QFont verdana(QStringLiteral("Verdana"));
    verdana.setPointSize(10);
    // Labels are made without text here. Their captions come from languageChange.
    const auto label = [&](const char* objectName) {
        auto* made = namedInDialup(new QLabel(this), objectName);
        made->setFont(verdana);
        return made;
    };
    auto* user = new QHBoxLayout();
    auto* labels = new QVBoxLayout();
    auto* fields = new QVBoxLayout();
    m_unameLabel = label("m_unameLabel");
    m_passLabel = label("m_passLabel");
    m_unameInputEdit = namedInDialup(new QLineEdit(this), "m_unameInputEdit");
    m_passInputEdit = namedInDialup(new QLineEdit(this), "m_passInputEdit");
    m_passInputEdit->setEchoMode(QLineEdit::Password);
    labels->addWidget(m_unameLabel);
    labels->addWidget(m_passLabel);
    fields->addWidget(m_unameInputEdit);
    fields->addWidget(m_passInputEdit);
    user->addLayout(labels);
    user->addLayout(fields);
    body->addLayout(user);
    m_line1 = lineInDialup(this, "m_line1");
    body->addWidget(m_line1);
    auto* number = new QHBoxLayout();
    m_dialLabel = label("m_dialLabel");
    m_dialInputEdit = namedInDialup(new QLineEdit(this), "m_dialInputEdit");
    number->addWidget(m_dialLabel);
    number->addWidget(m_dialInputEdit);
    body->addLayout(number);
    m_dialNumberUnderline = lineInDialup(this, "m_dialNumberUnderline");
    body->addWidget(m_dialNumberUnderline);
    auto* buttons = new QHBoxLayout();
    m_cancelButton = namedInDialup(new QPushButton(this), "m_cancelButton");
    m_disconnectBtn = namedInDialup(new QPushButton(this), "m_disconnectBtn");
    m_dialButton = namedInDialup(new QPushButton(this), "m_dialButton");
    for (QPushButton* button : { m_cancelButton, m_disconnectBtn, m_dialButton }) {
        button->setMinimumHeight(25);
        button->setMaximumWidth(75);
    }
    buttons->addWidget(m_cancelButton);
    buttons->addSpacing(21);
    buttons->addWidget(m_disconnectBtn);
    buttons->addSpacing(21);
    buttons->addWidget(m_dialButton);
    body->addLayout(buttons);
    auto* status = new QHBoxLayout();
    textLabel1 = label("textLabel1");
    m_statusMessage = label("m_statusMessage");
    m_statusMessage->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    status->addWidget(textLabel1);
    // The stretch of 1 gives the message the width its caption leaves over.
    status->addWidget(m_statusMessage, 1);
    body->addLayout(status);
    top->addLayout(body);
    // Runs after every widget exists, because it dereferences them. The qualified call names the
    // base version, as the derived part is not constructed yet.
    CWorkstationDialupBase::languageChange();
    // The hint is raised to at least 320 by 260 and the maximum size caps it there, so the panel
    // opens at 320 by 260.
    resize(minimumSizeHint().expandedTo(QSize(320, 260)));
}

// Sets the fixed captions only. The status message is left alone, so calling this again does not
// wipe the state of a call.
void CWorkstationDialupBase::languageChange()
{
    setWindowTitle(tr("Connect Hostname"));
    m_titleLabel->setText(tr("Dial Modem"));
    m_unameLabel->setText(tr("User Name:"));
    m_passLabel->setText(tr("Password:"));
    m_dialLabel->setText(tr("Dial Number:"));
    m_cancelButton->setText(tr("&Cancel"));
    m_disconnectBtn->setText(tr("D&isconnect"));
    m_dialButton->setText(tr("&Dial"));
    textLabel1->setText(tr("Status:"));
}

// Null when there is no window, port 0 is absent or not a modem, or its encapsulation is not PPP.
// The callers here take the engine lock first and drop the pointer before releasing it.
Ppp::CPppProcess* CWorkstationDialup::modemPpp(CWorkstationDialog* window)
{
    Port::CPort* port = window ? window->getDevice()->getPortAt(0) : nullptr;
    if (!port || port->getType() != Port::eModem)
        return nullptr;
    return dynamic_cast<Ppp::CPppProcess*>(port->getEncapsulationProcess());
}

CWorkstationDialup::CWorkstationDialup(CWorkstationDialog* window, const char* name, Qt::WindowFlags flags)
    : CWorkstationDialupBase(window, name, flags)
    , m_window(window)
{
    bool up = false;
    {
        Simulation::CEngineLock lock;
        Port::CPort* port = window->getDevice()->getPortAt(0);
        Ppp::CPppProcess* ppp = modemPpp(window);
        // A non-null ppp implies that port 0 exists, so the short circuit also guards the port
        // dereference.
        up = ppp && ppp->getSignaling() && port->isProtocolUp();
    }
    connect(m_closeButton, &QPushButton::clicked, this, &CWorkstationDialup::killWindow);
    connect(m_cancelButton, &QPushButton::clicked, this, &CWorkstationDialup::killWindow);
    connect(m_dialButton, &QPushButton::clicked, this, &CWorkstationDialup::dialOut);
    connect(m_disconnectBtn, &QPushButton::clicked, this, &CWorkstationDialup::m_disconnectBtn_clicked);
    if (up)
        showConnected();
    else
        showDisconnected();
}

void CWorkstationDialup::showConnected()
{
    // The casts give the list one element type, which the range loop needs to deduce it. The
    // status row is not listed and stays visible in both looks.
    for (QWidget* widget : { static_cast<QWidget*>(m_cancelButton), static_cast<QWidget*>(m_dialButton),
             static_cast<QWidget*>(m_unameLabel), static_cast<QWidget*>(m_unameInputEdit),
             static_cast<QWidget*>(m_passLabel), static_cast<QWidget*>(m_passInputEdit),
             static_cast<QWidget*>(m_line1), static_cast<QWidget*>(m_dialLabel),
             static_cast<QWidget*>(m_dialInputEdit) })
        widget->hide();
    m_disconnectBtn->show();
    update();
}

void CWorkstationDialup::showDisconnected()
{
    for (QWidget* widget : { static_cast<QWidget*>(m_dialButton), static_cast<QWidget*>(m_unameLabel),
             static_cast<QWidget*>(m_unameInputEdit), static_cast<QWidget*>(m_passLabel),
             static_cast<QWidget*>(m_passInputEdit), static_cast<QWidget*>(m_line1),
             static_cast<QWidget*>(m_dialLabel), static_cast<QWidget*>(m_dialInputEdit) })
        widget->show();
    m_cancelButton->hide();
    m_disconnectBtn->hide();
    update();
}

void CWorkstationDialup::dialOut()
{
    Port::CPort* port = m_window->getDevice()->getPortAt(0);
    if (!port || port->getType() != Port::eModem) {
        prompt()->warning(tr("No Modem"), tr("A modem interface is required to dial out."));
        return;
    }
    // Both refusals come before the event list is cleared, so a refused attempt leaves the
    // simulation as it was.
    if (m_unameInputEdit->text().isEmpty() || m_passInputEdit->text().isEmpty() || m_dialInputEdit->text().isEmpty()) {
        prompt()->warning(tr("Incomplete fields"), tr("All fields are required to establish a connection."));
        return;
    }
    m_window->clearSimulationEvents();
    Simulation::CEngineLock lock;
    Ppp::CPppProcess* ppp = modemPpp(m_window);
    if (!ppp || !ppp->getSignaling())
        return;
    // The dialog, not this panel, is handed over with the number. It outlives the panel and drops
    // a dial-up status when no Dial-up program is open to show it.
    ppp->getSignaling()->dial(m_dialInputEdit->text().toStdString(), m_window);
    // CHAP may be absent, in which case the name and password go unused. They are set under the
    // same lock as the dial.
    if (Ppp::CChapProcess* chap = ppp->getChap()) {
        chap->setUsername(m_unameInputEdit->text().toStdString());
        chap->setPassword(m_passInputEdit->text().toStdString());
    }
}

void CWorkstationDialup::m_disconnectBtn_clicked()
{
    // Always the modem the call was made on, port 0, whichever page the window shows.
    bool hungUp = false;
    {
        Simulation::CEngineLock lock;
        if (Ppp::CPppProcess* ppp = modemPpp(m_window); ppp && ppp->getSignaling()) {
            ppp->getSignaling()->hangUp(std::string());
            hungUp = true;
        }
    }
    // Tested outside the block, so the engine lock is already released when the message is shown.
    if (!hungUp)
        showMessage(tr("Error: Can't dial out without a modem attached."), 1, nullptr);
}

void CWorkstationDialup::killWindow()
{
    // This deletes the open program, which is this widget, so nothing after the call may touch its
    // members.
    m_window->closeApplication();
}
