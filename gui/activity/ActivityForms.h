/*
 * Declares two QWidget forms whose child widgets are public pointers, so other code can fill and
 * connect them directly, while the layouts stay protected. The constructors create the objects and
 * Qt's parent ownership frees them, so a pointer taken from a form must not outlive it.
 */
#pragma once

#include <QtWidgets/QWidget>

// The members are only pointers, so forward declarations are enough here. Code that uses a widget
// includes that widget's own header.
class QCheckBox;
class QFrame;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;
class QTextEdit;
class QTreeWidget;
class QVBoxLayout;

// The form under the activity results window: its widgets with their fixed properties and design texts.
class CBaseCheckAnswerPage : public QWidget
{
    Q_OBJECT
public:
    // A null name gives the form its class name as object name.
    explicit CBaseCheckAnswerPage(QWidget* parent = nullptr, const char* name = nullptr, Qt::WindowFlags flags = {});

    QLabel* m_checkAnswersTitle;
    QLabel* m_timeLbl;
    QLabel* m_txtFeedbackMsg;
    QTabWidget* m_resultsTab;
    QWidget* m_overallFeedbackTab;
    QLabel* m_feedbackLbl;
    QWidget* m_assessmentItemsTab;
    QTreeWidget* m_checkAnswerTree;
    QLabel* m_compCompText;
    QLabel* m_physicalText;
    QLabel* m_ipText;
    QLabel* m_aclText;
    QLabel* m_routingText;
    QLabel* m_switchingText;
    QLabel* m_reqCompText;
    QLabel* m_natText;
    QLabel* m_othersText;
    // The textLabel members are fixed captions; the counts they describe are in the m_ labels
    // above.
    QLabel* textLabel1_8;
    QLabel* textLabel1_8_2;
    QLabel* textLabel2;
    QLabel* textLabel1_8_2_2;
    QLabel* textLabel1_8_2_2_2;
    QLabel* textLabel1_8_2_2_3;
    QLabel* textLabel1_8_2_2_4;
    QLabel* textLabel1_8_2_2_5;
    QLabel* textLabel1_8_2_2_6;
    QLabel* textLabel1_8_2_2_7;
    QWidget* m_connectivityTestsTab;
    QLabel* m_feedbackLbl_2;
    QTableWidget* m_PDUTable;
    QPushButton* m_closeButton;

protected:
    QVBoxLayout* CBaseCheckAnswerPageLayout;
    QHBoxLayout* layout24;
    QVBoxLayout* m_overallFeedbackTabLayout;
    QHBoxLayout* m_assessmentItemsTabLayout;
    QGridLayout* layout8;
    QVBoxLayout* m_connectivityTestsTabLayout;
    QHBoxLayout* layout7;

protected slots:
    // Virtual so that a derived form can set its own texts, but the base constructor still runs
    // the base version.
    virtual void languageChange();
};

// The form under the activity instruction window.
class CBaseInstructionDialog : public QWidget
{
    Q_OBJECT
public:
    explicit CBaseInstructionDialog(QWidget* parent = nullptr, const char* name = nullptr, Qt::WindowFlags flags = {});

    QTextEdit* m_txtInfo;
    QLabel* m_timeLbl;
    QLabel* m_progressLbl;
    QCheckBox* m_topCB;
    QPushButton* m_checkAnswerButton;
    QPushButton* m_resetButton;
    QPushButton* m_prevBtn;
    QLineEdit* m_pageNum;
    QPushButton* m_nextBtn;

protected:
    QVBoxLayout* CBaseInstructionDialogLayout;
    QHBoxLayout* layout12;
    QHBoxLayout* layout41;

protected slots:
    virtual void languageChange();
};
