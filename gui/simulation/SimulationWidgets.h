#pragma once

#include <QtCore/QString>
#include <QtGui/QColor>
#include <QtGui/QPalette>
#include <QtWidgets/QWidget>

class CNetworkFile;

// Small helpers the simulation windows share.
namespace SimulationWidgets {

// A colour of the widget's palette; a background colour also makes the widget fill its background.
inline void setColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
    if (role == QPalette::Window || role == QPalette::Button || role == QPalette::Base)
        widget->setAutoFillBackground(true);
}

// The installed document, or null.
CNetworkFile* currentDocument();
// The name of the installed document's current scenario; empty without one.
QString currentScenarioName();

} // namespace SimulationWidgets
