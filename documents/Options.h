#pragma once

#include <QtCore/QList>
#include <QtCore/QPair>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <array>
#include <functional>
#include <memory>

class CLanguageHandler;
class QDomDocument;
class QDomElement;

// The process-wide preferences: language, sound, animation, logging, workspace switches, the hidden tabs of
// device windows, eight fonts, background images per workspace level, the event list's buffer-full action and
// the password of the Options dialog's locked part, kept only as its MD5-crypt form. Read and written on the
// GUI thread only.
class COptions
{
public:
    // A font as the store keeps it; the GUI makes its font objects from these.
    struct CFont
    {
        QString family;
        int pointSize;
        bool operator==(const CFont&) const = default;
    };
    enum EFontSlot {
        eCliFont,
        eHeaderFont,
        eWorkspaceFont,
        eActivityFont,
        eFileMenuFont,
        eTabSwitchFont,
        eTooltipFont,
        eButtonLabelsFont,
        eFontSlotCount
    };
    using Background = QPair<QString, QString>; // level name, image path

    // The process-wide store; the first call builds it (the start-up sequence) with the file named on the
    // command line, later calls ignore the argument. Never destroyed.
    static COptions& instance(const QString& fileToOpen = QString());
    // Where the first instance() looks for "CX4.conf" and the languages: the application's directory unless
    // set before that call.
    static void setApplicationDirectory(const QString& directory);
    static QString applicationDirectory();
    // What the logging switch also switches: the command log, once it is there.
    static void setCommandLogSwitch(std::function<void(bool)> logSwitch);

    // The start-up sequence with the options file "<directory>/CX4.conf". Only instance() and tests build one.
    COptions(const QString& fileToOpen, const QString& applicationDirectory);
    ~COptions();
    COptions(const COptions&) = delete;
    COptions& operator=(const COptions&) = delete;

    bool isAnimationOn() const { return m_animation; }
    void setAnimationOn(bool on) { m_animation = on; }
    bool isSoundOn() const { return m_sound; }
    void setSoundOn(bool on) { m_sound = on; }
    bool isAutoDock() const { return m_dock; }
    void setAutoDock(bool on) { m_dock = on; }
    bool isLogging() const { return m_logging; }
    // Also switches the command log.
    void setLogging(bool on);
    bool isPortShown() const { return m_portShown; }
    void setPortShown(bool on) { m_portShown = on; }
    bool isChallengeMode() const { return m_challengeMode; }
    void setChallengeMode(bool on) { m_challengeMode = on; }
    bool isModelShown() const { return m_modelShown; }
    void setModelShown(bool on) { m_modelShown = on; }
    bool isLinkLightsShown() const { return m_linkLightsShown; }
    void setLinkLightsShown(bool on) { m_linkLightsShown = on; }
    bool isAccessible() const { return m_accessible; }
    void setAccessible(bool on) { m_accessible = on; }
    bool isPhysicalHidden() const { return m_hidePhysical; }
    void setPhysicalHidden(bool on) { m_hidePhysical = on; }
    bool isConfigHidden() const { return m_hideConfig; }
    void setConfigHidden(bool on) { m_hideConfig = on; }
    bool isCliHidden() const { return m_hideCli; }
    void setCliHidden(bool on) { m_hideCli = on; }
    bool isDesktopHidden() const { return m_hideDesktop; }
    void setDesktopHidden(bool on) { m_hideDesktop = on; }
    bool isGuiHidden() const { return m_hideGui; }
    void setGuiHidden(bool on) { m_hideGui = on; }
    bool isDeviceLabelHidden() const { return m_hideDeviceLabel; }
    // With repaint, the logical view of the shown workspace is drawn again at once.
    void setDeviceLabelHidden(bool hidden, bool repaint);
    // What repaints the shown logical view; the GUI installs it.
    static void setLogicalViewRepaint(std::function<void()> repaint);

    const CFont& getFont(EFontSlot slot) const { return m_fonts[slot]; }
    // A size below 1 keeps the slot's size; the family is taken as it is, also empty.
    void setFont(EFontSlot slot, int pointSize, const QString& family);
    const CFont& getCliFont() const { return m_fonts[eCliFont]; }
    const CFont& getHeaderFont() const { return m_fonts[eHeaderFont]; }
    const CFont& getWorkspaceFont() const { return m_fonts[eWorkspaceFont]; }
    const CFont& getActivityFont() const { return m_fonts[eActivityFont]; }
    const CFont& getFileMenuFont() const { return m_fonts[eFileMenuFont]; }
    const CFont& getTabSwitchFont() const { return m_fonts[eTabSwitchFont]; }
    const CFont& getTooltipFont() const { return m_fonts[eTooltipFont]; }
    const CFont& getButtonLabelsFont() const { return m_fonts[eButtonLabelsFont]; }
    void setCliFont(int size, const QString& family) { setFont(eCliFont, size, family); }
    void setHeaderFont(int size, const QString& family) { setFont(eHeaderFont, size, family); }
    void setWorkspaceFont(int size, const QString& family) { setFont(eWorkspaceFont, size, family); }
    void setActivityFont(int size, const QString& family) { setFont(eActivityFont, size, family); }
    void setFileMenuFont(int size, const QString& family) { setFont(eFileMenuFont, size, family); }
    void setTabSwitchFont(int size, const QString& family) { setFont(eTabSwitchFont, size, family); }
    void setTooltipFont(int size, const QString& family) { setFont(eTooltipFont, size, family); }
    void setButtonLabelsFont(int size, const QString& family) { setFont(eButtonLabelsFont, size, family); }

    const QString& getLanguage() const { return m_language; }
    // Applied at the next start.
    bool setLanguage(const QString& fileName);
    QStringList getLanguageFiles() const;
    CLanguageHandler* getLanguageHandler() const { return m_languageHandler.get(); }

    QList<Background> getBackgrounds() const { return m_backgrounds; }
    // Appends the pair unless it is there; true either way.
    bool addBackground(const QString& level, const QString& path);
    // Removes the first entry with that path; false when there is none.
    bool removeBackground(const QString& path);

    // An empty text removes the password; any other is kept as its MD5-crypt form with a fresh salt.
    void setPassword(const QString& password);
    bool hasPassword() const { return !m_password.isEmpty(); }
    bool checkPassword(const QString& password) const;
    // The stored form ("$1$" ...), empty without a password.
    const QString& getStoredPassword() const { return m_password; }
    // "$1$", a salt of 1 to 8 characters other than "$", "$" and 22 characters of the crypt alphabet.
    static bool isStoredPasswordForm(const QString& text);
    // The stored form of a password with a fresh salt (empty for an empty one), and whether a typed password
    // gives the stored form again with its salt.
    static QString storedPasswordForm(const QString& password);
    static bool matchesStoredPassword(const QString& typed, const QString& stored);

    int getBufferFullAction() const { return m_bufferFullAction; }
    void setBufferFullAction(int action) { m_bufferFullAction = action; }

    const QString& getConfigPath() const { return m_configPath; }

    // The OPTIONS element. The options file carries the password's stored form; a network or activity file
    // (withPassword false) leaves PASS empty, since no reader takes it from there.
    QDomElement serialize(QDomDocument& doc, bool withPassword = true) const;
    // Reads the children by position; always true.
    bool deserialize(const QDomElement& options);
    // The options file's form at the path; false ("Saving failed") when it cannot be written. The bytes are
    // built before the file is touched, so a failed save leaves the old file whole.
    bool save(const QString& path) const;
    // False ("Open failed", "Corrupted Configuration File") when the file cannot be read, unpacked or parsed;
    // nothing changes then.
    bool load(const QString& path);

    // "<directory>/CX4.conf".
    static QString optionsPath(const QString& applicationDirectory);

private:
    void setDefaults();

    std::unique_ptr<CLanguageHandler> m_languageHandler;
    QString m_language;
    bool m_animation = true;
    bool m_sound = true;
    bool m_dock = true;
    bool m_logging = true;
    bool m_portShown = false;
    bool m_challengeMode = false;
    bool m_modelShown = false;
    bool m_linkLightsShown = true;
    bool m_accessible = false;
    QString m_password;
    QString m_configPath;
    QList<Background> m_backgrounds;
    bool m_hidePhysical = false;
    bool m_hideConfig = false;
    bool m_hideCli = false;
    bool m_hideDesktop = false;
    bool m_hideGui = false;
    bool m_hideDeviceLabel = false;
    std::array<CFont, eFontSlotCount> m_fonts;
    int m_bufferFullAction = 0;
};

// The language a network or activity file names (its first LANGUAGE element), read as plain XML or from the
// file container; empty when there is none or the file cannot be read.
QString readLanguageSetting(const QString& path);
