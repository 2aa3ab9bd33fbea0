/*
 * Turns a recorded step into display text: createDecision ties a record to its node,
 * addReplacement collects values, and getText fills them into a copy of the node's text. A record
 * keeps only a bare pointer, so the node must outlive it.
 */
#include "engine/catalogue/FlowChartNode.h"

#include "engine/catalogue/TranslationDB.h"

#include <stdexcept>

namespace Traffic {

CFlowChartNode::CFlowChartNode(std::string name, const QString* text, bool direction, int layer)
    : m_name(std::move(name))
    , m_text(text)
    , m_direction(direction)
    , m_layer(layer)
{
}

CFlowChartNode::CFlowChartNode(std::string name, const char* sourceText, bool direction, int layer)
    : CFlowChartNode(std::move(name), CTranslationDB::instance()->entry(sourceText), direction, layer)
{
}

CDecision* CFlowChartNode::createDecision() const
{
    return new CDecision(this);
}

CDecision::CDecision(const CFlowChartNode* node)
    : m_node(node)
{
}

CDecision& CDecision::addReplacement(const QString& placeholder, const QString& value)
{
    m_replacements.emplace_back(placeholder, value);
    return *this;
}

const CDecision::Replacement& CDecision::getReplacementAt(std::size_t index) const
{
    return m_replacements.at(index);
}

QString CDecision::getText() const
{
    if (!m_node || !m_node->getText())
        return QString();
    QString text = *m_node->getText();
    // Replacements run in the order added, each over the previous result. With "%1" to "%2", then
    // "%2" to "B", the text "%1 %2" becomes "B B".
    for (const auto& [placeholder, value] : m_replacements) {
        // An empty placeholder occurs nowhere; QString would put the value between every character.
        if (!placeholder.isEmpty())
            text.replace(placeholder, value, Qt::CaseSensitive);
    }
    return text;
}

} // namespace Traffic
