#pragma once

#include <QtCore/QString>

#include <string>
#include <utility>
#include <vector>

namespace Traffic {

class CDecision;

// An explanation step: a process-wide constant that an engine records in a
// frame instance when it takes that step. Steps are identified by their
// object, never by their name (names repeat).
class CFlowChartNode
{
public:
    static constexpr bool kIn = true;   // inbound column
    static constexpr bool kOut = false; // outbound column

    CFlowChartNode(std::string name, const QString* text, bool direction, int layer);
    // Takes the text-table entry of the source text.
    CFlowChartNode(std::string name, const char* sourceText, bool direction, int layer);
    virtual ~CFlowChartNode() = default;

    CFlowChartNode(const CFlowChartNode&) = delete;
    CFlowChartNode& operator=(const CFlowChartNode&) = delete;

    const std::string& getName() const { return m_name; }
    const QString* getText() const { return m_text; }
    bool getDirection() const { return m_direction; }
    int getLayer() const { return m_layer; }

    // A new record of this step, without replacements; the caller owns it.
    CDecision* createDecision() const;

private:
    std::string m_name;
    const QString* m_text;
    bool m_direction;
    int m_layer;
};

// One step taken in one frame instance: the step and what its placeholders
// stand for in this event. The text is built only when it is shown.
class CDecision
{
public:
    using Replacement = std::pair<QString, QString>;

    explicit CDecision(const CFlowChartNode* node);

    CDecision& addReplacement(const QString& placeholder, const QString& value);
    const Replacement& getReplacementAt(std::size_t index) const; // std::out_of_range past the end
    std::size_t getReplacementCount() const { return m_replacements.size(); }

    const CFlowChartNode* getNode() const { return m_node; }
    QString getText() const;

private:
    const CFlowChartNode* m_node;
    std::vector<Replacement> m_replacements;
};

} // namespace Traffic
