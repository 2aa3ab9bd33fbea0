#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>

namespace Documents {

// Writes the bytes as the whole file: the old file stays until every byte has reached the disk. False, with
// nothing written, when that fails or when the path lies in the program's own help folder (the "help" folder
// beside the application directory, its labs and every folder below included), wherever the path leads in
// by links, "..", a relative start or folders not made yet. Every build puts that folder back as shipped and
// the next student opens its labs, so nothing saved belongs there, whoever runs the program.
bool writeWhole(const QString& path, const QByteArray& bytes);

} // namespace Documents
