/*
 * Picks a translation file from the language directory and installs it as the application's
 * translator. loadTranslation first has the name checked by translationFileExists, then loads the
 * file, removes the old translator and installs the new one. The handler owns the translator and
 * takes it out of the application when destroyed.
 */
#include "documents/LanguageHandler.h"

#include "documents/Prompt.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QLoggingCategory>
#include <QtCore/QTranslator>

namespace {

Q_LOGGING_CATEGORY(lcLanguage, "cx.documents.language", QtWarningMsg)

const QString kDefaultLanguage = QStringLiteral("default.cxl");

// "default" is the short name of the source language.
QString fullName(const QString& fileName)
{
    return fileName == QLatin1String("default") ? kDefaultLanguage : fileName;
}

} // namespace

CLanguageHandler::CLanguageHandler(const QString& applicationDirectory)
    : m_directory(applicationDirectory + QStringLiteral("/../LANGUAGES/"))
{
}

CLanguageHandler::~CLanguageHandler()
{
    if (m_translator)
        QCoreApplication::removeTranslator(m_translator.get());
}

bool CLanguageHandler::isBareLanguageName(const QString& fileName)
{
    // The size test refuses ".cxl" with nothing before it, and the last test refuses names
    // starting with a dot. The suffix must be lower case.
    if (fileName.size() <= 4 || !fileName.endsWith(QLatin1String(".cxl")) || fileName.startsWith(QLatin1Char('.')))
        return false;
    // Separators, drive colons and control characters are refused, so a name such as "../x.cxl"
    // cannot point outside the directory.
    for (const QChar c : fileName) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':') || c.unicode() < 0x20)
            return false;
    }
    return true;
}

QStringList CLanguageHandler::languageFiles() const
{
    return QDir(m_directory).entryList({ QStringLiteral("*.cxl") }, QDir::Files, QDir::Name | QDir::IgnoreCase);
}

bool CLanguageHandler::translationFileExists(const QString& name) const
{
    const QString fileName = fullName(name);
    // The default passes without a look at the directory; another name must match a listed file
    // exactly, including its case.
    if (fileName == kDefaultLanguage || (isBareLanguageName(fileName) && languageFiles().contains(fileName)))
        return true;
    prompt()->warning(QStringLiteral("File error"),
        QStringLiteral("Cannot find translation file: ") + QDir(m_directory).absolutePath() + QLatin1Char('/')
            + fileName + QStringLiteral(". Reverting to default language."));
    return false;
}

bool CLanguageHandler::loadTranslation(const QString& name)
{
    const QString fileName = fullName(name);
    if (!translationFileExists(fileName))
        return false;
    auto translator = std::make_unique<QTranslator>();
    // This can be false only for "default.cxl", which is accepted without a file; then no
    // translator is loaded and the source texts show.
    const bool fromFile = languageFiles().contains(fileName);
    // A file that is there but cannot be read still becomes the language: its texts fall back to the source.
    if (fromFile && !translator->load(fileName, m_directory))
        qCWarning(lcLanguage).noquote() << "The translation file" << fileName << "cannot be loaded.";
    if (m_translator)
        QCoreApplication::removeTranslator(m_translator.get());
    m_translator.reset();
    // An empty translator is dropped, leaving m_translator null, yet m_installed below still takes
    // the requested name.
    if (fromFile && !translator->isEmpty()) {
        m_translator = std::move(translator);
        QCoreApplication::installTranslator(m_translator.get());
    }
    m_installed = fileName;
    return true;
}

std::unique_ptr<CLanguageHandler> initLanguage(const QString& fileName, const QString& applicationDirectory)
{
    qCDebug(lcLanguage).noquote() << " Initializing Language Handler ... ";
    auto handler = std::make_unique<CLanguageHandler>(applicationDirectory);
    // The result is not needed: if the file is missing, the user has been warned and the new
    // handler stays on "default.cxl" with no translator.
    handler->loadTranslation(fileName);
    return handler;
}
