#pragma once

// For the tests that link the documents library.
#include "documents/Options.h"

#include <QtCore/QDir>
#include <QtCore/QString>
#include <QtCore/QTemporaryDir>

namespace Test {

// A program folder of the test's own while the object lives: the application directory is "bin" in a fresh
// temporary folder, with the help folder and its labs beside it, so that a test saving where the program keeps
// its own files never reaches the build's copy or the source tree, even when it fails. The application
// directory comes back after.
class CProgramFolder
{
public:
    CProgramFolder()
    {
        QDir().mkpath(bin());
        QDir().mkpath(labs());
        COptions::setApplicationDirectory(bin());
    }
    ~CProgramFolder() { COptions::setApplicationDirectory(m_before); }
    CProgramFolder(const CProgramFolder&) = delete;
    CProgramFolder& operator=(const CProgramFolder&) = delete;

    QString root() const { return m_root.path(); }
    QString bin() const { return root() + QStringLiteral("/bin"); }
    QString help() const { return root() + QStringLiteral("/help"); }
    QString labs() const { return help() + QStringLiteral("/default/labs"); }

private:
    QTemporaryDir m_root;
    const QString m_before = COptions::applicationDirectory();
};

} // namespace Test
