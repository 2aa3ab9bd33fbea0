/*
 * Turns the checked radio button into output: either a grabbed picture of a widget or the text of
 * a console, sent to a printer or to a file. The button's group id carries the choice: print() and
 * printToFile() read it, resolve it to a live widget and hand that to a print or save method. The
 * console goes through m_commandLine instead of a parameter, so chosenCommandLine() has to run
 * before printCommandLine() or saveCommandLine(). The list holds only names of device windows,
 * which are looked up again at the time of use.
 */
#include "gui/shell/PrintDialog.h"

#include "gui/shell/AppWindow.h"
#include "gui/shell/DeviceWindows.h"
#include "gui/shell/GuiSeam.h"
#include "gui/workspace/LogicalWorkspace.h"
#include "gui/workspace/Workspace.h"

#include <QtCore/QEvent>
#include <QtCore/QFileInfo>
#include <QtCore/QSaveFile>
#include <QtGui/QAbstractTextDocumentLayout>
#include <QtGui/QPainter>
#include <QtGui/QTextDocument>
#include <QtPrintSupport/QPrinter>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QVBoxLayout>

PrintDlgBase::PrintDlgBase(QWidget* parent, const QString& name, bool modal, Qt::WindowFlags flags)
    : QDialog(parent, flags)
{
    setObjectName(name.isEmpty() ? QStringLiteral("PrintDlgBase") : name);
    setModal(modal);
    QFont verdana = font();
    verdana.setFamily(QStringLiteral("Verdana"));
    setFont(verdana);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);

    PrintDlgBaseLayout = new QVBoxLayout(this);
    PrintDlgBaseLayout->setObjectName(QStringLiteral("PrintDlgBaseLayout"));
    PrintDlgBaseLayout->setContentsMargins(11, 11, 11, 11);
    PrintDlgBaseLayout->setSpacing(6);

    m_printOptionsBox = new QGroupBox(this);
    m_printOptionsBox->setObjectName(QStringLiteral("m_printOptionsBtnGrp"));
    m_printOptionsBox->setFocusPolicy(Qt::ClickFocus);
    auto* mainColumn = new QVBoxLayout(m_printOptionsBox);
    mainColumn->setContentsMargins(11, 11, 11, 11);
    mainColumn->setSpacing(6);
    auto* mainRow = new QHBoxLayout();
    // Radio buttons exclude each other by themselves only among siblings, and the four choices sit
    // in two boxes. This group makes them one choice.
    m_printOptionsBtnGrp = new QButtonGroup(this);
    m_printOptionsBtnGrp->setObjectName(QStringLiteral("m_printOptionsBtnGrpIds"));
    m_pPrntScrn = new QRadioButton(m_printOptionsBox);
    m_pPrntScrn->setObjectName(QStringLiteral("m_pPrntScrn"));
    m_pPrntScrn->setFocusPolicy(Qt::TabFocus);
    m_pPrntScrn->setChecked(true);
    m_pPrntActDlg = new QRadioButton(m_printOptionsBox);
    m_pPrntActDlg->setObjectName(QStringLiteral("m_pPrntActDlg"));
    m_pPrntActDlg->setFocusPolicy(Qt::NoFocus);
    m_printOptionsBtnGrp->addButton(m_pPrntScrn, 0);
    m_printOptionsBtnGrp->addButton(m_pPrntActDlg, 1);
    mainRow->addWidget(m_pPrntScrn);
    mainRow->addWidget(m_pPrntActDlg);
    mainColumn->addLayout(mainRow);
    mainColumn->setAlignment(mainRow, Qt::AlignTop);
    PrintDlgBaseLayout->addWidget(m_printOptionsBox);

    groupBox1 = new QGroupBox(this);
    groupBox1->setObjectName(QStringLiteral("groupBox1"));
    auto* dialogsColumn = new QVBoxLayout(groupBox1);
    dialogsColumn->setContentsMargins(11, 11, 11, 11);
    dialogsColumn->setSpacing(6);
    auto* grid = new QGridLayout();
    m_dialogsList = new QListWidget(groupBox1);
    m_dialogsList->setObjectName(QStringLiteral("m_dialogsList"));
    grid->addWidget(m_dialogsList, 0, 0, 3, 1);
    m_pPrntCmdLnOpHist = new QRadioButton(groupBox1);
    m_pPrntCmdLnOpHist->setObjectName(QStringLiteral("m_pPrntCmdLnOpHist"));
    m_pPrntCmdLnOpHist->setFocusPolicy(Qt::NoFocus);
    grid->addWidget(m_pPrntCmdLnOpHist, 0, 1);
    m_dialogImage = new QRadioButton(groupBox1);
    m_dialogImage->setObjectName(QStringLiteral("m_dialogImage"));
    m_dialogImage->setFocusPolicy(Qt::NoFocus);
    grid->addWidget(m_dialogImage, 1, 1);
    // Takes the spare height in the third row, so the two buttons stay at the top beside the list.
    grid->addItem(new QSpacerItem(20, 51, QSizePolicy::Minimum, QSizePolicy::Expanding), 2, 1);
    dialogsColumn->addLayout(grid);
    dialogsColumn->setAlignment(grid, Qt::AlignTop);
    PrintDlgBaseLayout->addWidget(groupBox1);

    auto* buttons = new QHBoxLayout();
    buttons->setSpacing(6);
    m_pPrint = new QPushButton(this);
    m_pPrint->setObjectName(QStringLiteral("m_pPrint"));
    m_pPrint->setFocusPolicy(Qt::StrongFocus);
    m_pPrintToFile = new QPushButton(this);
    m_pPrintToFile->setObjectName(QStringLiteral("m_pPrintToFile"));
    m_pPrintToFile->setFocusPolicy(Qt::StrongFocus);
    buttons->addWidget(m_pPrint);
    buttons->addWidget(m_pPrintToFile);
    PrintDlgBaseLayout->addLayout(buttons);

    // The texts go in before resize(), because minimumSizeHint() depends on them.
    PrintDlgBase::languageChange();
    resize(QSize(456, 271).expandedTo(minimumSizeHint()));
    setTabOrder(m_pPrntScrn, m_pPrint);
    setTabOrder(m_pPrint, m_pPrintToFile);
}

// Touches only texts, so it can run again at any time once the constructor has made the widgets.
void PrintDlgBase::languageChange()
{
    setWindowTitle(tr("Print..."));
    m_printOptionsBox->setTitle(tr("Main Interface"));
    m_pPrntScrn->setText(tr("Viewable Logical Topology"));
    m_pPrntActDlg->setText(tr("Active Dockable Dialog"));
    groupBox1->setTitle(tr("Configuration Dialogs"));
    m_pPrntCmdLnOpHist->setText(tr("Command Line Interface History"));
    m_dialogImage->setText(tr("Image of Dialog"));
    m_pPrint->setText(tr("Print..."));
    m_pPrintToFile->setText(tr("Print to File..."));
}

// The printer object lives as long as the dialog, so what printSetup() sets on it is still there
// at the next print. The two print methods share it and each sets its own full-page mode first.
CPrintDlgCX4::CPrintDlgCX4(QWidget* parent, const QString& name, bool modal, Qt::WindowFlags flags)
    : PrintDlgBase(parent, name, modal, flags)
    , m_printer(std::make_unique<QPrinter>(QPrinter::HighResolution))
{
    m_printOptionsBtnGrp->button(0)->setChecked(true);
    connect(m_pPrint, &QPushButton::clicked, this, &CPrintDlgCX4::print);
    connect(m_pPrintToFile, &QPushButton::clicked, this, &CPrintDlgCX4::printToFile);
    // With these two in the group, checkedId() gives 2 for the console history and 3 for the
    // picture of a device window. print(), printToFile() and chosenWidget() test these numbers, so
    // they must change together.
    m_printOptionsBtnGrp->addButton(m_pPrntCmdLnOpHist, 2);
    m_printOptionsBtnGrp->addButton(m_dialogImage, 3);
    refreshList();
}

// Defined here, where QPrinter is a complete type: the header only declares it, and unique_ptr
// needs the full type to delete it.
CPrintDlgCX4::~CPrintDlgCX4() = default;

// Device windows can open or close while this dialog is inactive, so the list is rebuilt when it
// becomes active. The event also comes when activation is lost, hence the second test.
void CPrintDlgCX4::changeEvent(QEvent* event)
{
    PrintDlgBase::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        refreshList();
}

void CPrintDlgCX4::refreshList()
{
    // clear() deletes the items, so the selected name is kept as a string and searched for
    // afterwards. If that window has gone, no row is selected on its account.
    const QString current = m_dialogsList->currentItem() ? m_dialogsList->currentItem()->text() : QString();
    m_dialogsList->clear();
    for (const auto& [name, window] : deviceWindows()->openDeviceDialogs())
        m_dialogsList->addItem(name);
    if (!current.isEmpty()) {
        const QList<QListWidgetItem*> again = m_dialogsList->findItems(current, Qt::MatchExactly);
        if (!again.isEmpty())
            m_dialogsList->setCurrentItem(again.front());
    }
    // Disabling a button does not uncheck it, so a choice can stay checked with nothing behind it.
    // The methods that use the choice therefore test for null themselves.
    const bool windows = m_dialogsList->count() > 0;
    m_pPrntCmdLnOpHist->setEnabled(windows);
    m_dialogImage->setEnabled(windows);
    m_pPrntActDlg->setEnabled(mainWindow() && mainWindow()->currentDockWindow());
}

// Searches the windows open now and keeps no pointer from the time the list was filled, so a
// window closed since then gives null. The first match wins.
QWidget* CPrintDlgCX4::chosenWindow() const
{
    const QListWidgetItem* current = m_dialogsList->currentItem();
    if (!current)
        return nullptr;
    for (const auto& [name, window] : deviceWindows()->openDeviceDialogs())
        if (name == current->text())
            return window;
    return nullptr;
}

// Null means that there is nothing to picture. That includes choice 2, which is printed as text,
// and -1, which checkedId() gives when no button is checked.
QWidget* CPrintDlgCX4::chosenWidget(int choice) const
{
    CAppWindow* window = mainWindow();
    switch (choice) {
    case 0: {
        CWorkspace* workspace = window ? window->currentWorkspace() : nullptr;
        // The viewport is taken and not the view itself, so the picture holds the visible part
        // without scroll bars.
        return workspace && workspace->logicalView() ? workspace->logicalView()->viewport() : nullptr;
    }
    case 1: return window && window->currentDockWindow() ? window->currentDockWindow()->widget() : nullptr;
    case 3: return chosenWindow();
    default: return nullptr;
    }
}

// The QPointer turns null if the console is destroyed, so the print and save methods test it after
// their setup or file name call has returned.
QTextEdit* CPrintDlgCX4::chosenCommandLine()
{
    m_commandLine = deviceWindows()->commandLineView(chosenWindow());
    return m_commandLine;
}

void CPrintDlgCX4::print()
{
    hide();
    const int choice = m_printOptionsBtnGrp->checkedId();
    if (choice == 2) {
        chosenCommandLine();
        printCommandLine();
    } else if (choice == 1 || choice == 0 || choice == 3) {
        QWidget* widget = chosenWidget(choice);
        // Choice 1 goes on even without a widget, so that printPicture() can say that no window is
        // active. Choices 0 and 3 then end without a message.
        if (widget || choice == 1)
            printPicture(widget);
    }
    close();
}

void CPrintDlgCX4::printToFile()
{
    hide();
    const int choice = m_printOptionsBtnGrp->checkedId();
    if (choice == 2) {
        chosenCommandLine();
        saveCommandLine();
    } else if (choice == 1 && !chosenWidget(1)) {
        showMessage(tr("Currently, no window is active."), 1, this);
    } else if (choice >= 0 && choice <= 3) {
        // A null widget is passed on as it is; savePicture() returns on it before asking for a
        // name.
        savePicture(chosenWidget(choice));
    }
    close();
}

void CPrintDlgCX4::printPicture(QWidget* widget)
{
    if (!widget) {
        showMessage(tr("Currently no window is active"), 1, this);
        return;
    }
    // Grabbed before printSetup(), so the widget pointer is not needed after that call, whatever
    // happens to the window meanwhile.
    const QImage image = widget->grab().toImage();
    m_printer->setFullPage(false);
    if (!guiSeam()->printSetup(m_printer.get(), this))
        return;
    QPainter painter;
    if (!painter.begin(m_printer.get()))
        return;
    const QRect viewport = painter.viewport();
    if (!image.size().isEmpty()) {
        // The largest size of the same proportions that fits the page: an 800 x 600 image on a
        // 4000 x 6000 viewport becomes 4000 x 3000. Setting the window to the image's own
        // rectangle then makes each image pixel 5 printer units wide and high.
        const QSize fitted = image.size().scaled(viewport.size(), Qt::KeepAspectRatio);
        painter.setViewport(viewport.x(), viewport.y(), fitted.width(), fitted.height());
        painter.setWindow(image.rect());
        painter.drawImage(0, 0, image);
    }
    painter.end();
}

void CPrintDlgCX4::printCommandLine()
{
    // Coordinates start at the paper's edge in this mode, and the margin below is taken off by
    // hand.
    m_printer->setFullPage(true);
    if (!guiSeam()->printSetup(m_printer.get(), this))
        return;
    QPainter painter;
    if (!painter.begin(m_printer.get()))
        return;
    if (m_commandLine) {
        // In printer units, cut to a whole number: 472 at 600 dpi. A page of 4960 x 7016 then
        // leaves a body of 4016 x 6072.
        const int margin = static_cast<int>(m_printer->logicalDpiY() * 0.7874015748031495);
        const QRect page = painter.viewport();
        const QRect body(margin, margin, page.width() - 2 * margin, page.height() - 2 * margin);
        // A copy of the console's document: the live view is not touched.
        std::unique_ptr<QTextDocument> text(m_commandLine->document()->clone());
        // Set before the text is measured, so that fonts and the height below are in printer units
        // and not in those of the screen.
        text->documentLayout()->setPaintDevice(m_printer.get());
        text->setPageSize(QSizeF(body.width(), body.height()));
        text->setTextWidth(body.width());
        const qreal height = text->size().height();
        const int ascent = painter.fontMetrics().ascent();
        // Each page shows the next band of one long column. With a body height of 6000 and a text
        // height of 13000 the bands start at 0, 6000 and 12000, and the loop ends after page 3.
        // The test comes after drawing, so an empty text still gives one numbered page and no
        // blank page follows the last.
        for (int pageNumber = 1;; ++pageNumber) {
            const qreal top = qreal(pageNumber - 1) * body.height();
            painter.save();
            // Moves the band's top to the body's top: on page 2, with a margin of 472, the shift
            // is 472 - 6000 = -5528. restore() undoes it, since the page number is placed in page
            // coordinates.
            painter.translate(body.left(), body.top() - top);
            text->drawContents(&painter, QRectF(0, top, body.width(), body.height()));
            painter.restore();
            const QString number = QString::number(pageNumber);
            // Right-aligned by taking off the number's own width. The y value is the baseline, so
            // adding the ascent puts the digits below the body.
            painter.drawText(body.right() - painter.fontMetrics().horizontalAdvance(number),
                body.bottom() + ascent + 5, number);
            if (top + body.height() >= height)
                break;
            m_printer->newPage();
        }
    }
    painter.end();
}

// An empty result means that no name was chosen, and the last name is then kept. The name is
// remembered as chosen, before an ending is added.
QString CPrintDlgCX4::askFileName(bool history)
{
    const QString name = guiSeam()->saveFileName(this, QString(), QString(),
        history ? tr("Files (*.rtf)") : tr("Files (*.png)"));
    if (!name.isEmpty())
        m_lastFileName = name;
    return name;
}

QString CPrintDlgCX4::historyFileName(const QString& name)
{
    // The ending is looked for in the file's own name, not in the folders above it.
    const QString file = QFileInfo(name).fileName();
    // The search starts at the second character, so a leading dot is no ending: ".cfg" becomes
    // ".cfg.rtf", "log.txt" stays, and "/a.b/log" becomes "/a.b/log.rtf".
    return file.indexOf(QLatin1Char('.'), 1) < 0 ? name + QStringLiteral(".rtf") : name;
}

QString CPrintDlgCX4::pictureFileName(const QString& name)
{
    // savePicture() writes PNG whatever the name says, so another ending is kept and added to:
    // "net.jpg" becomes "net.jpg.png".
    return name.endsWith(QLatin1String(".png")) ? name : name + QStringLiteral(".png");
}

void CPrintDlgCX4::savePicture(QWidget* widget)
{
    if (!widget)
        return;
    const QString name = askFileName(false);
    if (name.isEmpty())
        return;
    widget->grab().toImage().save(pictureFileName(name), "PNG");
}

// Writes plain text in the local 8-bit encoding, with white space at both ends removed, whatever
// the file's ending.
void CPrintDlgCX4::saveCommandLine()
{
    QString name = askFileName(true);
    if (name.isEmpty())
        return;
    name = historyFileName(name);
    if (!m_commandLine) {
        showMessage(tr("Please open a command line interface to print."), 1, this);
        return;
    }
    // Only the text is taken: the console keeps showing what it showed.
    const QByteArray text = m_commandLine->toPlainText().trimmed().toLocal8Bit();
    // QSaveFile writes to a temporary file and replaces the target only in commit(), so a failed
    // write leaves an existing file as it was.
    QSaveFile file(name);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit()) {
        showMessage(tr("Error Writing to File"), 1, this);
        return;
    }
    m_commandLine->document()->setModified(false);
    setWindowTitle(name);
}
