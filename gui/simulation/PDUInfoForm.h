/*
 * Declares the widget skeleton of the PDU information window: one tab widget, its pages and the
 * controls and layouts placed on them. The data members are public raw pointers, so derived
 * classes and outside code reach the controls directly and not through accessors.
 */
#pragma once

#include <QtWidgets/QWidget>

class QButtonGroup;
class QFrame;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTextBrowser;
class QTextEdit;
class QVBoxLayout;

// The PDU information window's widgets: the OSI Model page with its two columns of layers, arrows,
// explanation, challenge question and navigation, and the two pages for the inbound and outbound headers.
class CBasePDUInfo : public QWidget
{
    Q_OBJECT
public:
    explicit CBasePDUInfo(QWidget* parent = nullptr, const QString& name = QString(), Qt::WindowFlags flags = {});

    // None of these pointers has an initialiser, so each is indeterminate until the constructor
    // assigns it.
    QTabWidget* m_PDUInfoTabWidget;
    QWidget* m_osiModelPage;
    QLabel* m_headerInfo;
    QLabel* m_outArrowLabel;
    QLabel* m_outLayer3;
    QLabel* textLabel1_2;
    QLabel* m_inLayer3;
    QLabel* m_inLayer1;
    QLabel* m_acrossArrowLabel;
    QLabel* m_outLayer2;
    QLabel* m_outLayer1;
    QLabel* m_inLayer2;
    QLabel* textLabel1;
    QLabel* m_outLayer7;
    QLabel* m_outLayer6;
    QLabel* m_outLayer5;
    QLabel* m_inArrowLabel;
    QLabel* m_inLayer7;
    QLabel* m_inLayer5;
    QLabel* m_inLayer6;
    QLabel* m_inLayer4;
    QLabel* m_outLayer4;
    QFrame* m_challengeWS;
    // The question box; the ids of its answers are kept by m_challengeButtons.
    QGroupBox* m_challengeBtnGroup;
    // A QButtonGroup is no widget and draws nothing: the QGroupBox is the visible frame, while
    // this object ties the radio buttons together and by default lets one be checked at a time.
    QButtonGroup* m_challengeButtons;
    QLabel* m_questionLbl;
    QRadioButton* m_deencapRB;
    QRadioButton* m_encapRB;
    QRadioButton* m_processRB;
    QRadioButton* m_acceptRB;
    QRadioButton* m_queueRB;
    QRadioButton* m_dropRB;
    QRadioButton* m_forwardRB;
    QTextBrowser* m_OSIExplanationText;
    QFrame* m_navigationFrame;
    QPushButton* m_challengeBtn;
    QPushButton* m_hintBtn;
    QPushButton* m_backButton;
    QPushButton* m_nextButton;
    QWidget* m_InPDUDetailsPage;
    QGroupBox* m_InPDUGroupBox;
    QTextEdit* m_PDUPlaceHolder;
    QWidget* m_OutPDUDetailsPage;
    QGroupBox* m_OutPDUGroupBox;
    QTextEdit* m_outPDUPlaceHolder;

    QVBoxLayout* CBasePDUInfoLayout;
    QVBoxLayout* m_osiModelPageLayout;
    QGridLayout* m_layersLayout;
    QHBoxLayout* layout5;
    QHBoxLayout* layout4;
    QHBoxLayout* m_explanationLayout;
    QVBoxLayout* m_challengeWSLayout;
    QHBoxLayout* m_navigationFrameLayout;
    QVBoxLayout* m_InPDUDetailsPageLayout;
    QVBoxLayout* m_inGroupLayout;
    QHBoxLayout* m_OutPDUDetailsPageLayout;
    QVBoxLayout* m_outGroupLayout;

protected slots:
    // Virtual so that a derived window can replace it; a call made from this class's constructor
    // still runs this version, since the derived part does not exist yet.
    virtual void languageChange();
};
