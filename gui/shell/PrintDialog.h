#pragma once

#include <QtCore/QPointer>
#include <QtWidgets/QDialog>

#include <memory>

class QButtonGroup;
class QGroupBox;
class QGridLayout;
class QHBoxLayout;
class QListWidget;
class QPrinter;
class QPushButton;
class QRadioButton;
class QTextEdit;
class QVBoxLayout;

// The form of File > Print: what to print (the logical view, the active dock window, a device window's
// console history or its picture) and the two buttons. It connects nothing.
class PrintDlgBase : public QDialog
{
    Q_OBJECT
public:
    explicit PrintDlgBase(QWidget* parent = nullptr, const QString& name = QString(), bool modal = true,
        Qt::WindowFlags flags = {});

    QGroupBox* m_printOptionsBox;
    // The one choice of all four buttons, ids 0 to 3.
    QButtonGroup* m_printOptionsBtnGrp;
    QRadioButton* m_pPrntScrn;
    QRadioButton* m_pPrntActDlg;
    QGroupBox* groupBox1;
    QListWidget* m_dialogsList;
    QRadioButton* m_pPrntCmdLnOpHist;
    QRadioButton* m_dialogImage;
    QPushButton* m_pPrint;
    QPushButton* m_pPrintToFile;

protected:
    QVBoxLayout* PrintDlgBaseLayout;

protected slots:
    virtual void languageChange();
};

// Prints, or saves to a file, the visible logical topology, the active dock window, a router's or switch's
// console history (paginated with page numbers; saved as ".rtf") or the picture of a device window (".png").
class CPrintDlgCX4 : public PrintDlgBase
{
    Q_OBJECT
public:
    explicit CPrintDlgCX4(QWidget* parent = nullptr, const QString& name = QString(), bool modal = true,
        Qt::WindowFlags flags = {});
    ~CPrintDlgCX4() override;

    QPrinter* printer() const { return m_printer.get(); }
    const QString& lastFileName() const { return m_lastFileName; }
    // The device windows' names again, and which choices have something to print.
    void refreshList();
    // The name a console history is saved under: ".rtf" unless the file name has an ending of its own.
    static QString historyFileName(const QString& name);
    // The name a picture is saved under: ".png" appended unless it ends so.
    static QString pictureFileName(const QString& name);

public slots:
    virtual void print();
    virtual void printToFile();

protected:
    void changeEvent(QEvent* event) override;

private:
    QWidget* chosenWindow() const;
    QWidget* chosenWidget(int choice) const;
    QTextEdit* chosenCommandLine();
    void printPicture(QWidget* widget);
    void printCommandLine();
    void savePicture(QWidget* widget);
    void saveCommandLine();
    QString askFileName(bool history);

    QString m_lastFileName;
    std::unique_ptr<QPrinter> m_printer;
    QPointer<QTextEdit> m_commandLine;
};
