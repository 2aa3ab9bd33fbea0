/*
 * Sends catalogue messages to Qt's categorised log, unquoted so that names appear as written.
 */
#include "engine/devices/catalogue/Diagnostics.h"

#include <QtCore/QDebug>
#include <QtCore/QLoggingCategory>

Q_LOGGING_CATEGORY(lcCatalogue, "cx.catalogue", QtWarningMsg)

namespace Port {

void writeDiagnosticLine(const std::string& text)
{
    qCWarning(lcCatalogue).noquote() << QString::fromStdString(text);
}

} // namespace Port
