#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <map>
#include <memory>

class QSoundEffect;
class QTemporaryDir;

// The program's sounds. A sound is named as its file beside the application ("/../Sounds/pullDown.wav"); a
// file that exists there is played as it is, and every other name is played as the program's own short sound,
// made once from its recipe (a named one for each sound the program plays, a soft click for the rest).
namespace Sound {

// The program's own sound for the file's base name, as a 16-bit mono PCM WAV file of 22,050 samples a second.
QByteArray synthesize(const QString& name);

// Plays sounds without waiting for them. One effect per file is kept, so a sound played again restarts.
class CSoundBank
{
public:
    CSoundBank();
    ~CSoundBank();
    CSoundBank(const CSoundBank&) = delete;
    CSoundBank& operator=(const CSoundBank&) = delete;

    // The file that plays for the name: the file beside the application when it exists, else the program's
    // own sound written once into a folder of this process; empty when neither can be had.
    QString fileFor(const QString& name);
    void play(const QString& name);
    // A wave file at an absolute path, played as it is `loops` times (at least once); nothing when it is missing.
    void playFile(const QString& path, int loops);
    // The effects made so far: none on a machine without sound, which is asked once.
    int effectCount() const { return static_cast<int>(m_effects.size()); }

private:
    std::unique_ptr<QTemporaryDir> m_made;
    std::map<QString, QString> m_files;
    std::map<QString, std::unique_ptr<QSoundEffect>> m_effects;
};

} // namespace Sound
