#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <memory>

class QTranslator;

// Finds and installs the translation files (".cxl") of the language directory. Only a bare file name that
// is listed in that directory is ever loaded, whatever a network or options file names; "default.cxl" is the
// source language and needs no file.
class CLanguageHandler
{
public:
    // The directory is the application directory followed by "/../LANGUAGES/".
    explicit CLanguageHandler(const QString& applicationDirectory);
    ~CLanguageHandler();

    const QString& getDirectory() const { return m_directory; }
    // The file names matching "*.cxl" in the language directory, by name ignoring case.
    QStringList languageFiles() const;
    // True for "default.cxl" ("default" for short) and for a bare "*.cxl" name listed in the directory;
    // otherwise the "File error" warning and false.
    bool translationFileExists(const QString& fileName) const;
    // Replaces the installed translation; false (after the warning) when the file is not there. A file that
    // is there but cannot be loaded is still the installed language, with the source texts.
    bool loadTranslation(const QString& fileName);
    // The name last loaded ("default.cxl" until another one is).
    const QString& getInstalled() const { return m_installed; }

    // A name without any folder part that ends in ".cxl".
    static bool isBareLanguageName(const QString& fileName);

private:
    QString m_directory;
    QString m_installed = QStringLiteral("default.cxl");
    std::unique_ptr<QTranslator> m_translator;
};

// " Initializing Language Handler ... ": a handler for the application directory with the named language
// loaded ("default" stands for "default.cxl").
std::unique_ptr<CLanguageHandler> initLanguage(const QString& fileName, const QString& applicationDirectory);
