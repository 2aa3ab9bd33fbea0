#include "gui/shell/SoundBank.h"

#include "documents/Options.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QLoggingCategory>
#include <QtCore/QSaveFile>
#include <QtCore/QTemporaryDir>
#include <QtCore/QUrl>
#include <QtCore/QtEndian>
#include <QtMultimedia/QAudioDevice>
#include <QtMultimedia/QMediaDevices>
#include <QtMultimedia/QSoundEffect>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace Sound {
namespace {

constexpr int kSampleRate = 22050;

// One sweep of a tone: from one pitch to another over its length, at a share of full loudness.
struct CTone
{
    double fromHz;
    double toHz;
    int milliseconds;
    double loudness;
    bool noise = false; // a burst of noise instead of a tone (a crash)
};

struct CRecipe
{
    const char* name;
    std::vector<CTone> tones;
};

// Each sound says what happened in a few notes: rising for something added or switched on, falling for
// something taken away, low and doubled for an error.
const std::vector<CRecipe>& recipes()
{
    static const std::vector<CRecipe> all = {
        { "pullDown", { { 900, 700, 45, 0.25 } } },
        { "popUp", { { 700, 1000, 45, 0.25 } } },
        { "rollOverIcon", { { 1500, 1500, 18, 0.12 } } },
        { "errorMsg", { { 220, 220, 120, 0.45 }, { 0, 0, 50, 0 }, { 196, 196, 160, 0.45 } } },
        { "devicePower", { { 330, 660, 150, 0.35 } } },
        { "devicePlacement", { { 520, 520, 40, 0.3 }, { 780, 780, 60, 0.3 } } },
        { "connect1", { { 600, 600, 40, 0.3 } } },
        { "connect2", { { 600, 600, 40, 0.3 }, { 0, 0, 25, 0 }, { 900, 900, 60, 0.3 } } },
        { "removeLink", { { 800, 500, 90, 0.3 } } },
        { "removeDevice", { { 700, 300, 140, 0.35 } } },
        { "topologyTab", { { 500, 650, 70, 0.25 } } },
        { "simulationTab", { { 650, 850, 70, 0.25 } } },
        { "packetMove", { { 1100, 1300, 30, 0.18 } } },
        { "packetCrash", { { 0, 0, 160, 0.4, true } } },
        { "newScenarioButton", { { 600, 900, 80, 0.3 } } },
        { "deleteScenarioButton", { { 900, 600, 80, 0.3 } } },
        { "movieControlButton", { { 1000, 1000, 30, 0.22 } } },
        { "addPacketButton", { { 750, 1050, 60, 0.28 } } },
        { "addPacketDevice", { { 1050, 1050, 35, 0.28 }, { 1400, 1400, 45, 0.28 } } },
        { "colorChangeButton", { { 880, 660, 50, 0.25 }, { 660, 880, 50, 0.25 } } },
    };
    return all;
}

const std::vector<CTone>& recipeFor(const QString& baseName)
{
    static const std::vector<CTone> click = { { 1200, 1200, 20, 0.15 } };
    for (const CRecipe& recipe : recipes())
        if (baseName == QLatin1String(recipe.name))
            return recipe.tones;
    return click;
}

void appendLittleEndian(QByteArray& out, quint32 value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.append(static_cast<char>((value >> (8 * i)) & 0xFF));
}

Q_LOGGING_CATEGORY(lcSound, "cx.gui.shell.sound", QtWarningMsg)

QStringList* g_probeMessages = nullptr;

void keepProbeMessage(QtMsgType, const QMessageLogContext&, const QString& text)
{
    if (g_probeMessages)
        g_probeMessages->push_back(text);
}

// Asked once: on a machine without sound every effect would complain on each play. What the audio back end
// says while it looks (no sound server, say) goes to the debug log, not the terminal.
bool hasAudioOutput()
{
    static const bool found = [] {
        QStringList said;
        g_probeMessages = &said;
        const QtMessageHandler previous = qInstallMessageHandler(keepProbeMessage);
        const bool any = !QMediaDevices::defaultAudioOutput().isNull();
        qInstallMessageHandler(previous);
        g_probeMessages = nullptr;
        for (const QString& line : said)
            qCDebug(lcSound).noquote() << line;
        if (!any)
            qCDebug(lcSound) << "No sound device: the program plays no sounds.";
        return any;
    }();
    return found;
}

} // namespace

QByteArray synthesize(const QString& name)
{
    std::vector<qint16> samples;
    // A fixed noise source, so that every run makes the same file.
    quint32 noise = 0x2545F491u;
    double phase = 0;
    for (const CTone& tone : recipeFor(QFileInfo(name).completeBaseName())) {
        const int count = kSampleRate * tone.milliseconds / 1000;
        for (int i = 0; i < count; ++i) {
            const double t = count > 1 ? static_cast<double>(i) / (count - 1) : 0;
            // A short rise and a longer fall keep the sound from clicking at its ends.
            const double envelope = std::min(1.0, t * 20) * std::min(1.0, (1 - t) * 6);
            double value = 0;
            if (tone.noise) {
                noise ^= noise << 13;
                noise ^= noise >> 17;
                noise ^= noise << 5;
                value = (static_cast<double>(noise & 0xFFFF) / 32768.0 - 1.0) * (1 - t);
            } else if (tone.fromHz > 0) {
                const double hz = tone.fromHz + (tone.toHz - tone.fromHz) * t;
                phase += 2 * std::numbers::pi * hz / kSampleRate;
                value = std::sin(phase);
            }
            samples.push_back(static_cast<qint16>(std::lround(value * envelope * tone.loudness * 32767)));
        }
    }
    const auto dataBytes = static_cast<quint32>(samples.size() * sizeof(qint16));
    QByteArray wav;
    wav.reserve(static_cast<qsizetype>(44 + dataBytes));
    wav.append("RIFF");
    appendLittleEndian(wav, 36 + dataBytes, 4);
    wav.append("WAVEfmt ");
    appendLittleEndian(wav, 16, 4); // the format chunk's size
    appendLittleEndian(wav, 1, 2); // PCM
    appendLittleEndian(wav, 1, 2); // mono
    appendLittleEndian(wav, kSampleRate, 4);
    appendLittleEndian(wav, kSampleRate * 2, 4); // bytes a second
    appendLittleEndian(wav, 2, 2); // bytes a frame
    appendLittleEndian(wav, 16, 2); // bits a sample
    wav.append("data");
    appendLittleEndian(wav, dataBytes, 4);
    for (qint16 sample : samples)
        appendLittleEndian(wav, static_cast<quint16>(sample), 2);
    return wav;
}

CSoundBank::CSoundBank() = default;
CSoundBank::~CSoundBank() = default;

QString CSoundBank::fileFor(const QString& name)
{
    if (name.isEmpty())
        return QString();
    if (const auto found = m_files.find(name); found != m_files.end())
        return found->second;
    QString file = QDir::cleanPath(COptions::applicationDirectory() + name);
    if (!QFileInfo(file).isFile()) {
        file.clear();
        if (!m_made)
            m_made = std::make_unique<QTemporaryDir>();
        // Only the base name is used, so a name with folders in it cannot write outside the folder.
        const QString baseName = QFileInfo(name).completeBaseName();
        if (m_made->isValid() && !baseName.isEmpty()) {
            QSaveFile out(m_made->filePath(baseName + QStringLiteral(".wav")));
            if (out.open(QIODevice::WriteOnly) && out.write(synthesize(baseName)) >= 0 && out.commit())
                file = out.fileName();
        }
    }
    m_files.emplace(name, file);
    return file;
}

void CSoundBank::play(const QString& name)
{
    if (!hasAudioOutput())
        return;
    const QString file = fileFor(name);
    if (file.isEmpty())
        return;
    std::unique_ptr<QSoundEffect>& effect = m_effects[file];
    if (!effect) {
        effect = std::make_unique<QSoundEffect>();
        effect->setSource(QUrl::fromLocalFile(file));
    }
    effect->stop();
    effect->play();
}

void CSoundBank::playFile(const QString& path, int loops)
{
    if (!hasAudioOutput() || !QFileInfo(path).isFile())
        return;
    std::unique_ptr<QSoundEffect>& effect = m_effects[QStringLiteral("file:") + path];
    if (!effect) {
        effect = std::make_unique<QSoundEffect>();
        effect->setSource(QUrl::fromLocalFile(path));
    }
    effect->stop();
    effect->setLoopCount(std::max(1, loops));
    effect->play();
}

} // namespace Sound
