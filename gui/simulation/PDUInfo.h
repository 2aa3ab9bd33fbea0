#pragma once

#include "gui/simulation/PDUInfoForm.h"

#include <QtCore/QStringList>

#include <map>
#include <memory>
#include <vector>

class QScrollArea;
class QVBoxLayout;
namespace Traffic {
class CFrameInstance;
class CSignal;
} // namespace Traffic

// What one device did with one PDU, layer by layer: the OSI Model page with the explanation steps on the In
// and Out layers, and the pages of the PDU as it arrived and as it left. Everything is copied from the event
// when the window is built, so the window outlives the event list it came from.
class CPDUInfo : public CBasePDUInfo
{
    Q_OBJECT
public:
    struct CLayerInfo
    {
        QLabel* label = nullptr;
        bool active = false;
        QString prefix;
        QStringList decisions;
        QStringList summaries;
        QStringList headerNames;
        // The label's text before it is shown as rich text.
        QString text;
    };

    CPDUInfo(QWidget* parent, Traffic::CFrameInstance* frame, const QString& name = QString(),
        Qt::WindowFlags flags = {});
    ~CPDUInfo() override;

    QLabel* currentLabel() const { return m_currentLabel; }
    const CLayerInfo* layerInfo(QLabel* label) const;
    // The fourteen labels, up the In Layers and down the Out Layers.
    const std::vector<QLabel*>& layerSequence() const { return m_sequence; }
    Traffic::CSignal* inboundCopy() const { return m_inboundCopy.get(); }
    Traffic::CSignal* outboundCopy() const { return m_outboundCopy.get(); }
    // The covers laid over locked pages.
    QList<QWidget*> pageCovers() const;
    // How much wider (for the longest word) and taller (over the layer rows) the shown layer boxes would have
    // to be to show their whole texts; nothing when every text shows.
    QSize layerTextShortfall() const;
    // The boxes of the details pages, which hold one view per header, outermost first.
    QWidget* inboundDetails() const { return m_inBox; }
    QWidget* outboundDetails() const { return m_outBox; }

public slots:
    virtual void nextLayer();
    virtual void prevLayer();
    virtual void gotoLayer(QLabel* label);
    void setChallengeMode(bool on);
    void m_hintBtn_toggled(bool on);
    void m_PDUInfoTabWidget_currentChanged(QWidget* page);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

protected slots:
    void languageChange() override;

private:
    struct CStep
    {
        int layer;
        bool inbound;
        QString text;
    };

    void writeHeading(Traffic::CFrameInstance* frame);
    // Walks one PDU chain into one details box, header by header, filing each header's name and summary on
    // its layer of the In or Out side.
    void buildDetails(const Traffic::CSignal* pdu, QWidget* box, int depth, bool inbound);
    void fileHeader(int layer, bool inbound, const QString& name, const QString& summary);
    void placeDecisions();
    void setLayerText(CLayerInfo& info);
    void arrangeArrows();
    void explain(QLabel* label);
    // The quiz: the answers offered on a label, the one it expects (-1 none), and the judging of the current one.
    void showChoices(QLabel* label);
    int expectedAnswer(QLabel* label) const;
    void judgeAnswer();
    QLabel* nextActive(QLabel* label) const;
    bool isInLabel(QLabel* label) const;
    void lightLabel(QLabel* label, bool lit);
    void highlight(QLabel* label);
    QScrollArea* detailsBox(QGroupBox* group, QTextEdit* placeHolder, QVBoxLayout* layout, QWidget** box);
    bool isPageLocked(QWidget* page, bool withMessage) const;
    void cover(QWidget* page);

    std::unique_ptr<Traffic::CSignal> m_inboundCopy;
    std::unique_ptr<Traffic::CSignal> m_outboundCopy;
    QLabel* m_currentLabel = nullptr;
    std::map<QLabel*, CLayerInfo> m_layers;
    std::vector<QLabel*> m_sequence;
    QScrollArea* m_inScroll = nullptr;
    QScrollArea* m_outScroll = nullptr;
    QWidget* m_inBox = nullptr;
    QWidget* m_outBox = nullptr;
    bool m_challengeMode = false;
    // Copies of the event's facts.
    QString m_portName;
    QStringList m_outgoingPortNames;
    std::vector<CStep> m_steps;
    bool m_transmitted = false;
    bool m_accepted = false;
    bool m_buffered = false;
    bool m_dropped = false;
    QString m_scenario;
};
