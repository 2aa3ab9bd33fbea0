/*
 * Keeps the one process-wide set of user settings and moves it between memory, an XML tree and a
 * packed settings file. The first call of instance() builds it: defaults are set, the file is laid
 * over them, the translation is chosen, and a new file is written when none could be loaded.
 * serialize() writes the settings as children in a fixed order, and deserialize() finds them again
 * by position and not by name, so the two must change together. Passwords are held in their crypt
 * form, and the two hooks kept here let other parts react to logging and label changes.
 */
#include "documents/Options.h"

#include "documents/Container.h"
#include "documents/FileWrite.h"
#include "documents/LanguageHandler.h"
#include "documents/XmlScan.h"
#include "engine/catalogue/Names.h"
#include "engine/catalogue/TranslationDB.h"
#include "engine/core/Md5.h"
#include "engine/core/Random.h"
#include "engine/ports/SavedElement.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtCore/QLoggingCategory>
#include <QtCore/QRegularExpression>
#include <QtXml/QDomDocument>

#include <climits>
#include <vector>

namespace {

// The threshold is warning, so the debug messages below stay silent unless the category is turned
// up by logging rules.
Q_LOGGING_CATEGORY(lcOptions, "cx.documents.options", QtWarningMsg)

QString g_applicationDirectory;
std::function<void(bool)> g_commandLogSwitch;
std::function<void()> g_logicalViewRepaint;

// One row per font slot, in slot order. The row number is the slot, and it is also the element's
// place inside FONT: TABSWITCH, row 5, is read back from position 6. Reordering rows makes
// existing files load into the wrong slots.
struct CFontDefault
{
    const char* element;
    const char* family;
    int pointSize;
};
constexpr CFontDefault kFontDefaults[COptions::eFontSlotCount] = {
    { "CLIFONT", "Courier New", 8 },
    { "HEADERFONT", "Verdana", 8 },
    { "WORKSPACEFONT", "Verdana", 8 },
    { "ACTIVITYFONT", "Verdana", 8 },
    { "FILEMENUFONT", "Tahoma", 8 },
    { "TABSWITCH", "Verdana", 10 },
    { "TOOLTIP", "Courier New", 8 },
    { "BUTTONLABELS", "Verdana", 8 },
};

// The level is a key that goes through the translation table before it is stored, so the
// background list holds the translated name and not the key.
struct CBackgroundDefault
{
    const char* level;
    const char* path;
};
constexpr CBackgroundDefault kBackgroundDefaults[] = {
    { Names::kLogical, "../backgrounds/logical/grid_10x10.png" },
    { Names::kLogical, "../backgrounds/logical/grid_25x25.png" },
    { Names::kLogical, "../backgrounds/logical/grid_50x50.png" },
    { Names::kLogical, "../backgrounds/logical/grid_100x100.png" },
    { Names::kIntercity, "../backgrounds/intercity/gGeoViewInterCity.png" },
    { Names::kCity, "../backgrounds/city/gGeoViewCity.png" },
    { Names::kCity, "../backgrounds/city/gHalvoCampus.jpg" },
    { Names::kBuilding, "../backgrounds/building/gGeoViewBuilding.png" },
};

// The children that count for the positional reader: every node but whitespace-only text.
std::vector<QDomNode> positionalChildren(const QDomNode& parent)
{
    std::vector<QDomNode> children;
    for (QDomNode child = parent.firstChild(); !child.isNull(); child = child.nextSibling()) {
        // Indentation between elements would otherwise shift each later position. Comments and
        // CDATA sections still count as positions.
        if (child.isText() && !child.isCDATASection() && child.toText().data().trimmed().isEmpty())
            continue;
        children.push_back(child);
    }
    return children;
}

// The element at the 1-based position, or null when there is none (or the node there is no element).
QDomElement elementAt(const std::vector<QDomNode>& children, std::size_t position)
{
    // Positions start at 1, so a caller must not pass 0. A position past the end gives a null
    // element, which the exists() test in deserialize() relies on.
    return position <= children.size() ? children[position - 1].toElement() : QDomElement();
}

// The leading decimal number of the text, as a C library reads it: blanks and a sign may lead, reading stops
// at the first other character, no number gives 0.
int leadingNumber(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size() && text[i].isSpace())
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-')))
        negative = text[i++] == QLatin1Char('-');
    long long value = 0;
    for (; i < text.size() && text[i] >= QLatin1Char('0') && text[i] <= QLatin1Char('9'); ++i) {
        value = value * 10 + (text[i].unicode() - '0');
        // Clamping after each digit keeps the value small enough that the next multiplication by
        // ten cannot overflow, however long the digit run. "99999999999" gives 2147483647, "8 "
        // gives 8 and "-5x" gives -5.
        if (value > INT_MAX)
            value = INT_MAX;
    }
    return static_cast<int>(negative ? -value : value);
}

// Eight characters is the longest salt that isStoredPasswordForm() accepts, so a longer one would
// make a saved password look like clear text on the next load.
QString freshSalt()
{
    QString salt;
    for (int i = 0; i < 8; ++i)
        salt += QLatin1Char(Util::kCryptAlphabet[Util::random() % 64]);
    return salt;
}

// The salt may be a bare one, for a new password, or a complete stored form. In the second case
// the salt inside it is used again, so the right password reproduces the stored text exactly.
QString cryptText(const QString& password, const QString& salt)
{
    return QString::fromStdString(Util::md5Crypt(password.toUtf8().constData(), salt.toUtf8().constData()));
}

} // namespace

// The argument matters on the first call only. Later calls return the same object and ignore it.
COptions& COptions::instance(const QString& fileToOpen)
{
    // Never destroyed: windows and documents may still read it while the process ends.
    static COptions* options = new COptions(fileToOpen, applicationDirectory());
    return *options;
}

// Has to run before the first instance() call, which takes the directory once to find the settings
// file and the translations.
void COptions::setApplicationDirectory(const QString& directory)
{
    g_applicationDirectory = directory;
}

QString COptions::applicationDirectory()
{
    if (!g_applicationDirectory.isEmpty())
        return g_applicationDirectory;
    // Qt can name the program's directory only while an application object exists. Without one the
    // current directory serves.
    return QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QStringLiteral(".");
}

// Installing the switch does not call it. To hear the logging flag read from the settings file, it
// must be installed before the first instance() call.
void COptions::setCommandLogSwitch(std::function<void(bool)> logSwitch)
{
    g_commandLogSwitch = std::move(logSwitch);
}

void COptions::setLogicalViewRepaint(std::function<void()> repaint)
{
    g_logicalViewRepaint = std::move(repaint);
}

QString COptions::optionsPath(const QString& applicationDirectory)
{
    return applicationDirectory + QStringLiteral("/CX4.conf");
}

COptions::COptions(const QString& fileToOpen, const QString& applicationDirectory)
{
    qCDebug(lcOptions).noquote() << " Initializing Options ... ";
    // Defaults come first because a failed load changes nothing, and a short file leaves several
    // settings as they are.
    setDefaults();
    const QString path = optionsPath(applicationDirectory);
    const bool loaded = load(path);
    // Follows the load, since the language name comes from the settings file when there is one.
    m_languageHandler = initLanguage(m_language, applicationDirectory);
    if (!fileToOpen.isEmpty()) {
        // The language of the file being opened wins over the settings, but the name is taken over
        // only once its translation exists and has loaded.
        const QString language = readLanguageSetting(fileToOpen);
        if (!language.isEmpty() && m_languageHandler->translationFileExists(language)
            && m_languageHandler->loadTranslation(language))
            m_language = language;
    }
    // Must come after the final choice of language and before the default backgrounds, whose level
    // names are taken from the translated texts.
    CTranslationDB::instance()->retranslate();
    // Reached when the file is missing and also when it cannot be read or parsed. In each case a
    // file with the present values is written in its place.
    if (!loaded) {
        CTranslationDB* texts = CTranslationDB::instance();
        for (const CBackgroundDefault& entry : kBackgroundDefaults)
            addBackground(texts->text(entry.level), QString::fromLatin1(entry.path));
        if (save(path))
            load(path);
    }
}

COptions::~COptions() = default;

void COptions::setDefaults()
{
    m_language = QStringLiteral("default.cxl");
    m_configPath = QStringLiteral("./");
    for (int slot = 0; slot < eFontSlotCount; ++slot)
        m_fonts[slot] = CFont { QString::fromLatin1(kFontDefaults[slot].family), kFontDefaults[slot].pointSize };
}

void COptions::setLogging(bool on)
{
    m_logging = on;
    if (g_commandLogSwitch)
        g_commandLogSwitch(on);
}

void COptions::setDeviceLabelHidden(bool hidden, bool repaint)
{
    m_hideDeviceLabel = hidden;
    if (repaint && g_logicalViewRepaint)
        g_logicalViewRepaint();
}

void COptions::setFont(EFontSlot slot, int pointSize, const QString& family)
{
    if (slot < 0 || slot >= eFontSlotCount)
        return;
    // A size below 1, such as the 0 that leadingNumber() gives for text without a number, keeps
    // the present size. The family is replaced either way.
    if (pointSize >= 1)
        m_fonts[slot].pointSize = pointSize;
    m_fonts[slot].family = family;
}

// Records the name only. No translation is loaded here, so the texts on show do not change.
bool COptions::setLanguage(const QString& fileName)
{
    m_language = fileName;
    return true;
}

QStringList COptions::getLanguageFiles() const
{
    return m_languageHandler ? m_languageHandler->languageFiles() : QStringList();
}

bool COptions::addBackground(const QString& level, const QString& path)
{
    const Background entry(level, path);
    // Level and path together identify an entry. The same image may stand under two levels, and
    // loading a file again adds no duplicates.
    if (!m_backgrounds.contains(entry))
        m_backgrounds.append(entry);
    return true;
}

// Compares the path alone and removes the first match, whatever its level. False means that no
// entry had the path.
bool COptions::removeBackground(const QString& path)
{
    for (qsizetype i = 0; i < m_backgrounds.size(); ++i) {
        if (m_backgrounds[i].second == path) {
            m_backgrounds.removeAt(i);
            return true;
        }
    }
    return false;
}

// An empty password removes the protection. Any other gets a fresh salt, so setting the same
// password twice normally gives different stored texts.
void COptions::setPassword(const QString& password)
{
    m_password = password.isEmpty() ? QString() : cryptText(password, freshSalt());
}

bool COptions::checkPassword(const QString& password) const
{
    // Without a password set the answer is false, even for an empty input.
    return hasPassword() && cryptText(password, m_password) == m_password;
}

// Makes the same form as setPassword() but leaves the settings untouched, for a caller that keeps
// the text itself.
QString COptions::storedPasswordForm(const QString& password)
{
    return password.isEmpty() ? QString() : cryptText(password, freshSalt());
}

bool COptions::matchesStoredPassword(const QString& typed, const QString& stored)
{
    return !stored.isEmpty() && cryptText(typed, stored) == stored;
}

// Matches the MD5 crypt layout: the "$1$" mark, a salt of one to eight characters, "$", and 22
// characters that carry the 128-bit digest at six bits each. deserialize() uses it to tell a
// stored password from a clear one.
bool COptions::isStoredPasswordForm(const QString& text)
{
    static const QRegularExpression form(QStringLiteral("^\\$1\\$[^$]{1,8}\\$[./0-9A-Za-z]{22}$"));
    return form.match(text).hasMatch();
}

// The order of the children is the file format. A new setting belongs at the end, after position
// 20, because one inserted earlier would move all that follow it away from the positions
// deserialize() reads.
QDomElement COptions::serialize(QDomDocument& doc, bool withPassword) const
{
    QDomElement options = doc.createElement(QStringLiteral("OPTIONS"));
    auto flag = [&](const char* name, bool value) { Util::appendTextChild(doc, options, name, Util::boolText(value)); };
    Util::appendTextChild(doc, options, QStringLiteral("LANGUAGE"), m_language);
    flag("ANIMATION", m_animation);
    flag("SOUND", m_sound);
    flag("DOCK", m_dock);
    flag("LOGGING", m_logging);
    // The element is written even when the password is withheld, as leaving it out would move each
    // later setting up by one.
    Util::appendTextChild(doc, options, QStringLiteral("PASS"), withPassword ? m_password : QString());
    Util::appendTextChild(doc, options, QStringLiteral("CONFIGPATH"), m_configPath);
    flag("MODELSHOWN", m_modelShown);
    flag("LINKLIGHTSSHOWN", m_linkLightsShown);
    flag("PORTSHOWN", m_portShown);
    QDomElement backgrounds = doc.createElement(QStringLiteral("BACKGROUNDS"));
    for (const Background& entry : m_backgrounds) {
        QDomElement image = doc.createElement(QStringLiteral("IMAGE"));
        image.setAttribute(QStringLiteral("first"), entry.first);
        image.setAttribute(QStringLiteral("second"), entry.second);
        backgrounds.appendChild(image);
    }
    options.appendChild(backgrounds);
    flag("HIDEPHYSICAL", m_hidePhysical);
    flag("HIDECONFIG", m_hideConfig);
    flag("HIDECLI", m_hideCli);
    flag("HIDEDESKTOP", m_hideDesktop);
    flag("HIDEGUI", m_hideGui);
    flag("HIDEDEVICELABEL", m_hideDeviceLabel);
    flag("ACCESSIBLE", m_accessible);
    QDomElement fonts = doc.createElement(QStringLiteral("FONT"));
    for (int slot = 0; slot < eFontSlotCount; ++slot) {
        QDomElement font = doc.createElement(QString::fromLatin1(kFontDefaults[slot].element));
        font.setAttribute(QStringLiteral("pointsize"), QString::number(m_fonts[slot].pointSize) + QLatin1Char(' '));
        font.setAttribute(QStringLiteral("family"), m_fonts[slot].family);
        fonts.appendChild(font);
    }
    options.appendChild(fonts);
    Util::appendTextChild(doc, options, QStringLiteral("BUFFER_FULL_ACTION"), QString::number(m_bufferFullAction));
    return options;
}

bool COptions::deserialize(const QDomElement& options)
{
    // Nothing up to position 6 is checked for presence, whereas the settings from 8 on keep their
    // value when their position is missing.
    const std::vector<QDomNode> children = positionalChildren(options);
    auto text = [&](std::size_t position) { return Util::elementText(elementAt(children, position)); };
    auto isTrue = [&](std::size_t position) { return text(position) == QLatin1String("true"); };
    auto exists = [&](std::size_t position) { return !elementAt(children, position).isNull(); };

    m_language = text(1);
    m_animation = isTrue(2);
    m_sound = isTrue(3);
    m_dock = isTrue(4);
    // Goes through the setter so that an installed command log switch follows the loaded value.
    setLogging(isTrue(5));
    const QString pass = text(6);
    if (pass.isEmpty())
        m_password.clear();
    else if (isStoredPasswordForm(pass))
        m_password = pass;
    else
        setPassword(pass); // a clear password of an older file is kept only in its stored form
    // Position 7, CONFIGPATH, is not read.
    bool* const flags[] = { &m_modelShown, &m_linkLightsShown, &m_portShown, nullptr, &m_hidePhysical,
        &m_hideConfig, &m_hideCli, &m_hideDesktop, &m_hideGui, &m_hideDeviceLabel, &m_accessible };
    // Entry i stands for position 8 + i: m_modelShown is 8 and m_accessible is 18. The null entry
    // holds the place of position 11, the backgrounds, which are read separately.
    for (std::size_t i = 0; i < std::size(flags); ++i) {
        if (flags[i] && exists(8 + i))
            *flags[i] = isTrue(8 + i);
    }
    if (exists(11)) {
        for (const QDomNode& child : positionalChildren(elementAt(children, 11))) {
            // The first node that is not an element, a comment for instance, ends the list, and
            // images after it are not read.
            if (!child.isElement())
                break;
            const QDomElement image = child.toElement();
            addBackground(image.attribute(QStringLiteral("first")), image.attribute(QStringLiteral("second")));
        }
    }
    if (exists(19)) {
        const std::vector<QDomNode> fonts = positionalChildren(elementAt(children, 19));
        for (int slot = 0; slot < eFontSlotCount; ++slot) {
            const QDomElement font = elementAt(fonts, static_cast<std::size_t>(slot) + 1);
            setFont(static_cast<EFontSlot>(slot), leadingNumber(font.attribute(QStringLiteral("pointsize"))),
                font.attribute(QStringLiteral("family")));
        }
    }
    if (exists(20)) {
        const std::optional<std::uint32_t> action = Util::readUnsigned(text(20).trimmed());
        // Text that is no unsigned number, or a number too large for an int such as 4294967295,
        // becomes 0.
        m_bufferFullAction = action && *action <= INT_MAX ? static_cast<int>(*action) : 0;
    }
    return true;
}

bool COptions::save(const QString& path) const
{
    QDomDocument doc;
    doc.appendChild(serialize(doc, true));
    // The container kind must be the one load() unpacks with.
    const QByteArray stored = Documents::pack(Documents::documentText(doc), Documents::EContainer::eOptions);
    if (!Documents::writeWhole(path, stored)) {
        qCWarning(lcOptions).noquote() << "Saving failed";
        return false;
    }
    return true;
}

// The settings are touched only after the file has been opened, unpacked and parsed, so a false
// result leaves them as they were.
bool COptions::load(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        // The first start has no file yet: that is no fault.
        if (file.exists())
            qCWarning(lcOptions).noquote() << "Open failed";
        else
            qCDebug(lcOptions).noquote() << "Open failed";
        qCDebug(lcOptions).noquote() << path;
        return false;
    }
    QString why;
    QDomDocument doc;
    // The size is tested before reading, so an oversized file is never brought into memory. It is
    // then reported like a damaged one, with no reason text.
    const std::optional<QByteArray> text = file.size() > Documents::kMaxUnpackedSize
        ? std::nullopt
        : Documents::unpack(file.readAll(), Documents::EContainer::eOptions, &why);
    if (!text || !Documents::parseDocument(Documents::textBeforeZero(*text), doc, &why)) {
        qCWarning(lcOptions).noquote() << "Corrupted Configuration File";
        qCDebug(lcOptions).noquote() << why;
        return false;
    }
    return deserialize(doc.documentElement());
}

// Gives the language named in a document file without building the document. An empty result means
// the file could not be opened, was too large or did not parse in either form.
QString readLanguageSetting(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > Documents::kMaxUnpackedSize)
        return QString();
    const QByteArray bytes = file.readAll();
    QDomDocument doc;
    // Plain XML is tried first, and only bytes that fail to parse are unpacked as a stored
    // document.
    if (!Documents::parseDocument(bytes, doc, nullptr)) {
        const std::optional<QByteArray> text = Documents::unpack(bytes, Documents::EContainer::eDocument, nullptr);
        if (!text || !Documents::parseDocument(Documents::textBeforeZero(*text), doc, nullptr))
            return QString();
    }
    // Looks the element up by name and takes the first in document order, at any depth, unlike the
    // positional reading of the settings file.
    return Util::elementText(doc.elementsByTagName(QStringLiteral("LANGUAGE")).item(0).toElement());
}
