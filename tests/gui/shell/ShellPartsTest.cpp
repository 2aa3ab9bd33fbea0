/*
 * Exercises the pieces of the program's desktop shell against real Qt widgets and files: sounds,
 * pictures, file dialogs, the device palette, message boxes, small dialogs and painting, and after
 * them the links of the help pages. Modal windows are answered by a zero-delay timer set before
 * the blocking call, so the answer runs inside the window's own event loop. Other tests put a
 * recording seam, prompt or drag runner in place of the real one and check what reached it. The
 * pixmap cache, the remembered dialog folder, the sound option and the drag runner outlive a
 * single test, so tests clear them first or set them back at the end.
 */
#include "documents/Options.h"
#include "engine/core/Random.h"
#include "engine/devices/Device.h"
#include "engine/devices/catalogue/DeviceDescriptor.h"
#include "engine/ports/PortType.h"
#include "gui/shell/ComponentDrag.h"
#include "gui/shell/CrashHandler.h"
#include "gui/shell/DevicePalette.h"
#include "gui/shell/FileDialogStart.h"
#include "gui/shell/GridDialog.h"
#include "gui/shell/GuiSeam.h"
#include "gui/shell/InfoDialog.h"
#include "gui/shell/PixmapStore.h"
#include "gui/shell/SoundBank.h"
#include "tests/gui/support/GuiKit.h"

#include <QtCore/QDataStream>
#include <QtCore/QDir>
#include <QtCore/QDirIterator>
#include <QtCore/QFile>
#include <QtCore/QIODevice>
#include <QtCore/QMimeData>
#include <QtCore/QRegularExpression>
#include <QtCore/QSet>
#include <QtCore/QStandardPaths>
#include <QtCore/QFileInfo>
#include <QtCore/QTimer>
#include <QtGui/QDrag>
#include <QtGui/QImage>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtMultimedia/QAudioDevice>
#include <QtMultimedia/QMediaDevices>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QStyle>
#include <QtWidgets/QTextEdit>
#include <QtTest/QTest>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace ShellPartsCases {

namespace {

// The GUI start is called before each test rather than once for the suite, so a test run alone
// through a filter still has its application.
class ShellPartsTest : public ::testing::Test
{
protected:
    void SetUp() override { GuiKit::startOnce(); }
};

// Hands the message box shown next to `answer`, from the box's own event loop.
void answerNextBox(const std::function<void(QMessageBox*)>& answer)
{
    // The timer must be set before the call that opens the box, because that call blocks until the
    // box is answered. A delay of 0 means the answer runs on the first turn of an event loop,
    // which is the box's own. It fires once, so each further box needs another call.
    QTimer::singleShot(0, [answer] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(widget);
            // Boxes that were closed but not yet deleted can still be among the top-level widgets,
            // so the visible one is taken.
            if (box && box->isVisible()) {
                answer(box);
                return;
            }
        }
    });
}

TEST_F(ShellPartsTest, TheProgramsOwnSoundsAreWavFilesOfTheirRecipesLength)
{
    // Reads a little-endian number of `bytes` bytes by starting at the highest byte and shifting
    // it up. The sample rate shows it: bytes 22 56 00 00 (hex) give 0x5622, which is 22050.
    auto word = [](const QByteArray& wav, int at, int bytes) {
        quint32 value = 0;
        // The cast to an unsigned byte matters where char is signed: a byte of 0x80 or more would
        // otherwise extend its sign and set the upper bits of the value.
        for (int i = bytes - 1; i >= 0; --i)
            value = (value << 8) | static_cast<quint8>(wav[at + i]);
        return value;
    };
    // Asked for here with a folder in front and further down by the bare file name; equal bytes
    // from both show that the folder part does not change the sound.
    const QByteArray error = Sound::synthesize(QStringLiteral("/../Sounds/errorMsg.wav"));
    // The header takes 44 bytes, and the reads below index into it, so a shorter result has to end
    // the test here.
    ASSERT_GT(error.size(), 44);
    EXPECT_EQ(error.left(4), QByteArray("RIFF"));
    EXPECT_EQ(error.mid(8, 8), QByteArray("WAVEfmt "));
    EXPECT_EQ(word(error, 20, 2), 1u); // PCM
    EXPECT_EQ(word(error, 22, 2), 1u); // mono
    EXPECT_EQ(word(error, 24, 4), 22050u);
    EXPECT_EQ(word(error, 34, 2), 16u);
    EXPECT_EQ(error.mid(36, 4), QByteArray("data"));
    // The data length leaves out the header, and the RIFF length leaves out its own first 8 bytes.
    // With 14552 bytes of samples the file has 14596 bytes, and the two fields hold 14552 and
    // 14588. The sample counts come from the rate: 22050 times 0.12 is 2646, times 0.05 is 1102.5,
    // cut to 1102, and times 0.16 is 3528.
    EXPECT_EQ(word(error, 40, 4), static_cast<quint32>(error.size() - 44));
    EXPECT_EQ(word(error, 4, 4), static_cast<quint32>(error.size() - 8));
    // 120 + 50 + 160 ms of samples, two bytes each.
    EXPECT_EQ(error.size() - 44, 2 * (2646 + 1102 + 3528));
    // The same name makes the same sound; each sound the program plays is its own.
    EXPECT_EQ(Sound::synthesize(QStringLiteral("errorMsg.wav")), error);
    // A set drops duplicates, so 13 names leave 13 entries only if no two sounds have the same
    // bytes.
    QSet<QByteArray> sounds;
    for (const char* name : { "pullDown", "popUp", "errorMsg", "devicePower", "connect1", "connect2", "removeLink",
             "removeDevice", "packetMove", "packetCrash", "topologyTab", "simulationTab", "addPacketButton" })
        sounds.insert(Sound::synthesize(QString::fromLatin1(name) + QStringLiteral(".wav")));
    EXPECT_EQ(sounds.size(), 13);
    // A name the program has no recipe for still sounds, as a click.
    EXPECT_GT(Sound::synthesize(QStringLiteral("unknown.wav")).size(), 44);
}

TEST_F(ShellPartsTest, ASoundFileBesideTheProgramIsPlayedAndAnyOtherNameIsMadeInsideItsOwnFolder)
{
    Sound::CSoundBank bank;
    // Sound names carry the "/../Sounds/" part themselves, so the file must lie at that path seen
    // from the application directory for the bank to find it.
    const QString folder = COptions::applicationDirectory() + QStringLiteral("/../Sounds");
    ASSERT_TRUE(QDir().mkpath(folder));
    QFile own(folder + QStringLiteral("/ownTest.wav"));
    ASSERT_TRUE(own.open(QIODevice::WriteOnly));
    own.write(Sound::synthesize(QStringLiteral("popUp.wav")));
    // Closed before the bank looks, so that the bytes are on the disk by then.
    own.close();
    // Both sides are made canonical because the bank's path may still hold "..". A path with no
    // file behind it becomes empty, so a wrong answer cannot match the existing file.
    EXPECT_EQ(QFileInfo(bank.fileFor(QStringLiteral("/../Sounds/ownTest.wav"))).canonicalFilePath(),
        QFileInfo(own.fileName()).canonicalFilePath());
    // Removed after the comparison, since a canonical path needs the file to be there.
    own.remove();

    // There is no such file beside the program here, so the bank has to write one; its content
    // must be byte for byte what the synthesis gives for that name.
    const QString made = bank.fileFor(QStringLiteral("/../Sounds/pullDown.wav"));
    ASSERT_FALSE(made.isEmpty());
    QFile file(made);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), Sound::synthesize(QStringLiteral("pullDown.wav")));
    // A name with folders in it is made from its base name, inside the same folder.
    const QString hostile = bank.fileFor(QStringLiteral("/../../../../tmp/evil/../x/pwn.wav"));
    // The absolute path leaves out the file name, so this compares the two folders: the steps up
    // and down in the requested name must have had no effect on where the file was made.
    EXPECT_EQ(QFileInfo(hostile).absolutePath(), QFileInfo(made).absolutePath());
    EXPECT_TRUE(bank.fileFor(QString()).isEmpty());

    // A machine without sound makes no effect, each of which would complain as it loads.
    const bool sound = !QMediaDevices::defaultAudioOutput().isNull();
    // Six plays, yet two effects are expected: repeats reuse the effect already loaded. The same
    // file played by name and played by path counts as two, one for each way.
    for (int i = 0; i < 3; ++i) {
        bank.play(QStringLiteral("/../Sounds/pullDown.wav"));
        bank.playFile(made, 1);
    }
    EXPECT_EQ(bank.effectCount(), sound ? 2 : 0);
}

// The real file dialogs open in a folder that exists and propose no folder's name as the file's: a missing
// start gives the folder last answered in, else the documents or home folder; a file name in it stays.
TEST_F(ShellPartsTest, FileDialogsStartInAFolderThatExistsWithNoFolderProposedAsTheName)
{
    // The first two rows expect that no folder has been answered yet, whatever dialogs ran earlier
    // in the process.
    FileDialogStart::forget();
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The documents folder may be named by the system without existing, for instance on a bare
    // build machine; the home folder is then the expected start.
    const QString home = QFileInfo(documents).isDir() ? documents : QDir::homePath();
    const QString chosenFolder = GuiKit::scratchFolder();
    // Two levels are missing, so the start has no existing parent either and the dialog has to
    // fall back.
    const QString missing = QDir(chosenFolder).filePath(QStringLiteral("missing/SAVES"));
    // One dialog to open: how it is asked for, what it should show, and how it is answered.
    struct CRow
    {
        bool save;
        QString start;
        QString folder; // where the dialog opens
        QString name; // the name it proposes
        QString answer; // typed and accepted; empty: cancelled
    };
    // The order of the rows matters. The first two run with nothing remembered and expect the
    // documents or home folder. The third accepts "lab.cxn" in the scratch folder, which makes
    // that the remembered folder, and the last three expect it for the same missing start. The
    // last row also shows that a file name behind a missing folder is kept as the proposal.
    const CRow rows[] = {
        { true, missing, home, QString(), QString() },
        { false, missing, home, QString(), QString() },
        { true, chosenFolder, chosenFolder, QString(), QStringLiteral("lab.cxn") },
        { true, missing, chosenFolder, QString(), QString() },
        { false, missing, chosenFolder, QString(), QString() },
        { true, missing + QStringLiteral("/R1_startup-config.txt"), chosenFolder, QStringLiteral("R1_startup-config.txt"),
            QString() },
    };
    CGuiSeam real;
    for (const CRow& row : rows) {
        SCOPED_TRACE((row.save ? "save " : "open ") + row.start.toStdString());
        QString folder;
        QString name;
        // Set before the blocking dialog call below. Capturing by reference works because the
        // lambda runs while that call is still on the stack, so `row`, `folder` and `name` are
        // alive.
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            folder = dialog->directory().absolutePath();
            // This is the object name of the name field in Qt's own file dialog; a native dialog
            // would have no such child.
            auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(edit, nullptr);
            name = edit->text();
            // A cancelled dialog returns an empty path, whose file name is empty too, so it
            // compares equal to the row's empty answer at the end of the loop.
            if (row.answer.isEmpty()) {
                dialog->reject();
                return;
            }
            edit->setText(row.answer);
            // QFileDialog declares its accept() protected while QDialog's is public. The call
            // through the base is virtual, so the file dialog's own version still runs.
            static_cast<QDialog*>(dialog)->accept();
        });
        const QString answer = row.save ? real.saveFileName(nullptr, QStringLiteral("Save"), row.start, QString())
                                        : real.openFileName(nullptr, QStringLiteral("Open"), row.start, QString());
        // Canonical paths make a temporary folder reached through a symbolic link equal to its
        // real location.
        EXPECT_EQ(QFileInfo(folder).canonicalFilePath(), QFileInfo(row.folder).canonicalFilePath());
        EXPECT_EQ(name, row.name);
        EXPECT_EQ(QFileInfo(answer).fileName(), row.answer);
    }
    // Three dialogs were cancelled after the accepted one, and the remembered folder is still the
    // accepted one's.
    EXPECT_EQ(QFileInfo(FileDialogStart::lastFolder()).canonicalFilePath(), QFileInfo(chosenFolder).canonicalFilePath());
    // The remembered folder would otherwise carry over into later tests, as the scratch folder of
    // this one.
    FileDialogStart::forget();
}

TEST_F(ShellPartsTest, EveryModelOfThePaletteHasAPictureOfItsOwn)
{
    // Pictures cached by an earlier test would answer in place of a fresh load.
    Art::clearPixmapCache();
    // The registry is nested, first by device type and then by model name, so a newly registered
    // model is covered here without a change to the test.
    for (const auto& [type, byModel] : Device::getDeviceDescriptorRegistry()) {
        for (const auto& [model, descriptor] : byModel) {
            const QString icon = QString::fromStdString(descriptor->getDeviceBoxIcon());
            // Checked before the lookup, because an empty name and a name without a picture are
            // different mistakes; the model is printed with either.
            EXPECT_FALSE(icon.isEmpty()) << model;
            EXPECT_FALSE(Art::isPlaceholder(Art::cachedPixmap(icon))) << model << " " << icon.toStdString();
            const QString workspace = QString::fromStdString(descriptor->getWorkspaceIcon());
            EXPECT_FALSE(Art::isPlaceholder(Art::cachedPixmap(workspace))) << model << " " << workspace.toStdString();
        }
    }
}

TEST_F(ShellPartsTest, PixmapStoreLoadsFilesOnceAndDrawsPlaceholdersForMissingArt)
{
    Art::clearPixmapCache();
    const QString folder = COptions::applicationDirectory();
    // Width and height differ so that a mix-up of the two would show in the sizes below.
    QImage red(8, 6, QImage::Format_RGB32);
    red.fill(Qt::red);
    // Picture names start with "../" and are taken from the application directory, so the file is
    // saved one level above it.
    ASSERT_TRUE(red.save(folder + QStringLiteral("/../art-test.png")));
    const QPixmap loaded = Art::cachedPixmap(QStringLiteral("../art-test.png"));
    EXPECT_EQ(loaded.size(), QSize(8, 6));
    EXPECT_FALSE(Art::isPlaceholder(loaded));
    // Copies of a QPixmap share their data and its cache key, while a second load would make new
    // data with a new key. Equal keys therefore show that the file was read once.
    EXPECT_EQ(Art::cachedPixmap(QStringLiteral("../art-test.png")).cacheKey(), loaded.cacheKey());
    // An explicit size stretches the 8 by 6 picture to 16 by 12, and a factor of 0.5 halves it to
    // 4 by 3.
    EXPECT_EQ(Art::loadPixmap(QStringLiteral("../art-test.png"), 16, 12).size(), QSize(16, 12));
    EXPECT_EQ(Art::loadScaledPixmap(QStringLiteral("../art-test.png"), 0.5).size(), QSize(4, 3));

    const QPixmap missing = Art::cachedPixmap(QStringLiteral("../art/Toolbar/iTBNothing.png"));
    // Callers get something they can draw even for missing art, so they have to ask
    // isPlaceholder() to learn that the art was not there.
    EXPECT_FALSE(missing.isNull());
    EXPECT_TRUE(Art::isPlaceholder(missing));
    // A device picture without its file is drawn by the program.
    const QPixmap router = Art::cachedPixmap(QStringLiteral("../art/Workspace/router.png"));
    EXPECT_FALSE(Art::isPlaceholder(router));
    EXPECT_FALSE(router.toImage().isNull());
}

TEST_F(ShellPartsTest, ArtThatDoesNotLoadIsTriedAgainAfterAFlushAndMissingArtTakesTheNotFoundPicture)
{
    Art::clearPixmapCache();
    const QString folder = COptions::applicationDirectory();
    QImage red(8, 6, QImage::Format_RGB32);
    red.fill(Qt::red);
    ASSERT_TRUE(red.save(folder + QStringLiteral("/../art-kept.png")));
    // Held for the whole test: its cache key is what later lookups are compared with, to see
    // whether the picture was loaded anew.
    const QPixmap kept = Art::cachedPixmap(QStringLiteral("../art-kept.png"));
    EXPECT_EQ(Art::cachedPixmap(QStringLiteral("../art-kept.png")).cacheKey(), kept.cacheKey());

    // A file that is there but does not decode: the cache is flushed, the load tried again, and in the end
    // the placeholder is shown.
    {
        // The inner scope closes the file, and so writes it out, before the store tries to read
        // it.
        QFile broken(folder + QStringLiteral("/../art-broken.png"));
        ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
        // The bytes begin like a PNG signature and then break off, so the file opens but its
        // decoding fails. That is a different path from a file that is absent.
        broken.write("\x89PNG but nothing after it");
    }
    // The two calls report the failure differently: the plain file load gives a null pixmap, and
    // the cached lookup turns that into the placeholder.
    EXPECT_TRUE(Art::loadPixmapFile(QStringLiteral("../art-broken.png")).isNull());
    const QPixmap broken = Art::cachedPixmap(QStringLiteral("../art-broken.png"));
    EXPECT_TRUE(Art::isPlaceholder(broken));
    // The key differs from the one held in `kept` because the failed load emptied the whole cache,
    // this picture included. The size checked next shows that it came back intact.
    EXPECT_NE(Art::cachedPixmap(QStringLiteral("../art-kept.png")).cacheKey(), kept.cacheKey()); // loaded again
    EXPECT_EQ(Art::cachedPixmap(QStringLiteral("../art-kept.png")).size(), QSize(8, 6));
    // A name that holds the application directory already is the path itself.
    EXPECT_EQ(Art::loadPixmapFile(folder + QStringLiteral("/../art-kept.png")).size(), QSize(8, 6));

    // With the art's "file not found" picture, missing art shows it (loaded once), also scaled.
    QDir().mkpath(folder + QStringLiteral("/../art/Misc"));
    // An unusual size, so the checks below can tell this picture from the placeholder the program
    // draws itself.
    QImage notFound(5, 5, QImage::Format_RGB32);
    notFound.fill(Qt::magenta);
    ASSERT_TRUE(notFound.save(folder + QStringLiteral("/../art/Misc/gFileNotFound.xpm"), "XPM"));
    // Placeholders given out before the picture existed would otherwise still be served from the
    // cache.
    Art::clearPixmapCache();
    const QPixmap missing = Art::cachedPixmap(QStringLiteral("../art/Toolbar/iTBNothing.png"));
    EXPECT_EQ(missing.size(), QSize(5, 5));
    // The picture from the file counts as a placeholder as well, so code that asks isPlaceholder()
    // behaves the same with or without that file.
    EXPECT_TRUE(Art::isPlaceholder(missing));
    // A different missing name gets the same cache key: both share one loaded picture instead of
    // each reading the file.
    EXPECT_EQ(Art::cachedPixmap(QStringLiteral("../art/Toolbar/iTBOther.png")).cacheKey(), missing.cacheKey());
    EXPECT_EQ(Art::loadPixmap(QStringLiteral("../art/Toolbar/iTBNothing.png"), 10, 10).size(), QSize(10, 10));
    // Device pictures without their art are still drawn.
    EXPECT_FALSE(Art::isPlaceholder(Art::cachedPixmap(QStringLiteral("../art/Workspace/router.png"))));

    // Files and cache are both cleared. Left behind, the 5 by 5 picture would stand in for missing
    // art in later tests, which expect the program's own placeholder.
    QFile::remove(folder + QStringLiteral("/../art/Misc/gFileNotFound.xpm"));
    QFile::remove(folder + QStringLiteral("/../art-kept.png"));
    QFile::remove(folder + QStringLiteral("/../art-broken.png"));
    Art::clearPixmapCache();
}

// The pictures the workspaces, the tool box and the palette take from the store by name are the program's own
// drawings, never the placeholder: the places' icons and maps, the cluster icon, the picture of several devices
// dragged at once and the drawing tools.
TEST_F(ShellPartsTest, ThePicturesTheWorkspacesAndToolsNameAreDrawnNotThePlaceholder)
{
    // Starts from an empty cache so that each name below is resolved now and not answered by an
    // earlier test's lookup.
    Art::clearPixmapCache();
    // The list is kept by hand: a picture name that a workspace or tool newly asks for is covered
    // once it is added here.
    for (const char* name : { "../art/Background/gGeoViewBuilding.png", "../art/Background/gGeoViewCity.png",
             "../art/Background/gGeoViewInterCity.png", "../art/DrawingTools/ellipse.png",
             "../art/DrawingTools/line.png", "../art/DrawingTools/rectangle.png", "../art/PLToolbox/Custom.png",
             "../art/PLToolbox/iAddSimplePDU.png", "../art/PLToolbox/iDelete.png", "../art/PLToolbox/iHand.png",
             "../art/PLToolbox/iInspect.png", "../art/PLToolbox/iNote.png", "../art/PLToolbox/iSelect.png",
             "../art/Workspace/GeoIcons/building.png", "../art/Workspace/GeoIcons/city.png",
             "../art/Workspace/GeoIcons/rack.png", "../art/Workspace/Logical/iCluster.png",
             "../art/Workspace/Logical/iMultiDevices.png", "../art/userCreatedPDU/iAddComplexPacket.png" }) {
        const QPixmap picture = Art::cachedPixmap(QString::fromLatin1(name));
        EXPECT_FALSE(picture.isNull()) << name;
        EXPECT_FALSE(Art::isPlaceholder(picture)) << name;
    }
}

TEST_F(ShellPartsTest, ScaledArtPrefersItsDrawnVariantAndOtherwiseScalesOnce)
{
    Art::clearPixmapCache();
    const QString folder = COptions::applicationDirectory();
    // An odd side length makes the rounding visible: half of 25 is 12.5, which must be cut to 12
    // and not rounded up to 13.
    QImage icon(25, 25, QImage::Format_RGB32);
    icon.fill(Qt::blue);
    ASSERT_TRUE(icon.save(folder + QStringLiteral("/../art-icon.png")));
    const QString name = QStringLiteral("../art-icon.png");

    // Factors of 1, 0 or below give the picture itself.
    for (const double factor : { 1.0, 0.0, -2.0 })
        EXPECT_EQ(Art::loadScaledPixmap(name, factor).cacheKey(), Art::cachedPixmap(name).cacheKey()) << factor;
    // Without a variant: scaled, truncated, and the copy kept.
    const QPixmap half = Art::loadScaledPixmap(name, 0.5);
    EXPECT_EQ(half.size(), QSize(12, 12));
    // Equal cache keys show that the scaled copy is kept. The next check gets the same copy
    // through a plain size request, so copies are found by the size they have and not by the
    // factor that led to it.
    EXPECT_EQ(Art::loadScaledPixmap(name, 0.5).cacheKey(), half.cacheKey());
    EXPECT_EQ(Art::loadPixmap(name, 12, 12).cacheKey(), half.cacheKey());

    // The percentage goes between the base name and the extension, cut to a whole number: 0.5
    // gives _50, 1.25 gives _125, and 0.333, which is 33.3 percent, gives _33.
    EXPECT_EQ(Art::scaledVariantName(QStringLiteral("../art/RackView/gRealRack.png"), 0.5),
        QStringLiteral("../art/RackView/gRealRack_50.png"));
    EXPECT_EQ(Art::scaledVariantName(name, 1.25), QStringLiteral("../art-icon_125.png"));
    EXPECT_EQ(Art::scaledVariantName(name, 0.333), QStringLiteral("../art-icon_33.png"));

    // A drawn variant beside the art is taken as it is, not scaled.
    QImage drawn(9, 7, QImage::Format_RGB32);
    drawn.fill(Qt::green);
    // Saved before the factor 1.25 is first asked for, so no scaled copy in the cache can hide the
    // file.
    ASSERT_TRUE(drawn.save(folder + QStringLiteral("/../art-icon_125.png")));
    const QPixmap variant = Art::loadScaledPixmap(name, 1.25);
    // Scaling would have given 31 by 31, since 25 times 1.25 is 31.25. The size of 9 by 7 can come
    // only from the variant file, and its colour confirms it.
    EXPECT_EQ(variant.size(), QSize(9, 7));
    EXPECT_EQ(variant.toImage().pixelColor(0, 0), QColor(Qt::green));

    // Missing art scales its placeholder.
    const QPixmap missing = Art::loadScaledPixmap(QStringLiteral("../art/Misc/iNothingHere.png"), 0.5);
    EXPECT_FALSE(missing.isNull());
    // The placeholder goes through the same scaling as real art: a side of 32 at factor 0.5 gives
    // 16.
    EXPECT_EQ(missing.size(), QSize(16, 16));
    // The variant has to go as well as the icon, or a later lookup with the same name and factor
    // would take it.
    QFile::remove(folder + QStringLiteral("/../art-icon.png"));
    QFile::remove(folder + QStringLiteral("/../art-icon_125.png"));
}

TEST_F(ShellPartsTest, PortMenuPicturesByPortType)
{
    using namespace Port;
    // These are the port types that must each have a picture of their own; the types that share
    // one or have none are checked after the loop.
    const int pictured[] = { eConsole, eCopperEthernet, eCopperFastEthernet, eCopperGigabitEthernet,
        eFiberFastEthernet, eFiberGigabitEthernet, eSerial, eModem, eCopperCoaxial };
    // Each picture is compared with those before it, which covers each pair once: 36 comparisons
    // for the nine types.
    std::vector<QImage> seen;
    for (const int type : pictured) {
        const QPixmap picture = Art::portPicture(type);
        // Ends the test on a null picture, because its image would be put in the list and compared
        // with the later ones.
        ASSERT_FALSE(picture.isNull()) << type;
        EXPECT_EQ(picture.size(), QSize(16, 16));
        for (const QImage& other : seen)
            EXPECT_NE(picture.toImage(), other) << type;
        seen.push_back(picture.toImage());
    }
    // Compared as images rather than by cache key, so it does not matter whether the two types
    // share one pixmap or draw the same one twice.
    EXPECT_EQ(Art::portPicture(eSmartSerial).toImage(), Art::portPicture(eSerial).toImage());
    // The casts give the list a single element type. The numbers -1 and 99 stand below and above
    // the port types used here and must give a null picture like the types without one.
    for (const int type : { int(eAux), int(eHostWirelessG), int(eLoopback), int(eVlan), int(eRs232), -1, 99 })
        EXPECT_TRUE(Art::portPicture(type).isNull()) << type;
}

TEST_F(ShellPartsTest, PersistedStoreReadsRecordsUntilANullPictureAndWritesThemBack)
{
    const QString file = GuiKit::scratchFolder() + QStringLiteral("/pmStore.dat");
    QPixmap red(4, 4);
    red.fill(Qt::red);
    QPixmap blue(2, 3);
    blue.fill(Qt::blue);
    {
        // The scope ends before the store is made, which closes the file and puts its content on
        // the disk.
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        QDataStream stream(&out);
        // A record is a name followed by its picture, with no count in front. Four are written;
        // the third has a null picture and ends the reading, so c.png after it is not taken
        // although its picture is good. That leaves a count of 2.
        stream << QStringLiteral("../art/b.png") << blue << QStringLiteral("../art/a.png") << red
               << QStringLiteral("../art/none.png") << QPixmap() << QStringLiteral("../art/c.png") << red;
    }
    CPixmapStore store(file);
    EXPECT_EQ(store.count(), 2);
    EXPECT_EQ(store.find(QStringLiteral("../art/b.png")).size(), QSize(2, 3));
    EXPECT_TRUE(store.find(QStringLiteral("../art/c.png")).isNull());
    // A second store reading the same file shows that what save() writes is in the format the
    // constructor reads.
    ASSERT_TRUE(store.save());
    CPixmapStore again(file);
    EXPECT_EQ(again.count(), 2);
    EXPECT_EQ(again.find(QStringLiteral("../art/a.png")).toImage().pixelColor(0, 0), QColor(Qt::red));
    // A store without a file reads and writes nothing.
    CPixmapStore none { QString() };
    // An empty file name gives a store that works but has nowhere to write, so save() reports
    // false instead of success.
    EXPECT_EQ(none.count(), 0);
    EXPECT_FALSE(none.save());
}

TEST_F(ShellPartsTest, DragDataCarriesTypeCodeAndModelNameNotAnAddress)
{
    Device::CDeviceDescriptor* model = GuiKit::firstModel(Device::eSwitch);
    ASSERT_NE(model, nullptr);
    // The caller owns the returned data, as a QDrag normally would; here the unique_ptr frees it.
    std::unique_ptr<QMimeData> data(ComponentDrag::encode(*model));
    EXPECT_EQ(ComponentDrag::decode(data.get()), model);
    EXPECT_EQ(ComponentDrag::mimeType(), QStringLiteral("corvalumenix4/component-new"));
    // Read by hand in the order image, type, name, so the layout itself is fixed here and not
    // merely that encode() and decode() agree with each other.
    QDataStream in(data->data(ComponentDrag::mimeType()));
    QImage image;
    qint32 type = -1;
    QString name;
    in >> image >> type >> name;
    EXPECT_FALSE(image.isNull());
    // The type is written as a 32-bit number, so it has to be read as qint32; another width would
    // shift the name that follows.
    EXPECT_EQ(type, Device::eSwitch);
    EXPECT_EQ(name, QString::fromStdString(model->getModel()));

    struct Row {
        const char* what;
        QByteArray bytes;
    };
    // Built in the right layout with a mismatch between its values: the name is a switch's, the
    // type a router's. decode() must look the model up by both together.
    QByteArray wrongType;
    {
        QDataStream out(&wrongType, QIODevice::WriteOnly);
        out << image << qint32(Device::eRouter) << name; // a switch model asked for as a router
    }
    // A correct record with one byte too many. decode() has to find the data used up after the
    // name, so a valid beginning is not enough.
    QByteArray trailing = data->data(ComponentDrag::mimeType()) + QByteArray("x");
    const Row rows[] = { { "empty", QByteArray() }, { "eight address bytes", QByteArray(8, '\x7f') },
        { "wrong type", wrongType }, { "trailing bytes", trailing } };
    // In each case the format name is right and the content is wrong, so the refusal has to come
    // from reading the bytes and not from the format check.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        QMimeData forged;
        forged.setData(ComponentDrag::mimeType(), row.bytes);
        EXPECT_EQ(ComponentDrag::decode(&forged), nullptr);
    }
    QMimeData text;
    text.setText(name);
    // Plain text that holds a valid model name is not accepted either, because it lacks the
    // palette's own format.
    EXPECT_FALSE(ComponentDrag::canDecode(&text));
    EXPECT_EQ(ComponentDrag::decode(nullptr), nullptr);
}

TEST_F(ShellPartsTest, PaletteListsTheCategoriesAndSendsModelsAndCables)
{
    CNetworkComponentBox box;
    QStringList names;
    for (const auto& category : box.categories())
        names << category.name;
    EXPECT_EQ(names, (QStringList { "Routers", "Switches", "Hubs", "Wireless Devices", "Connections", "End Devices",
                         "WAN Emulation", "Custom Made Devices" }));
    EXPECT_EQ(box.currentCategory(), 0);
    // The Routers category is shown first, and it must offer each router model registered, no more
    // and no fewer.
    EXPECT_EQ(box.modelButtons().size(), static_cast<size_t>(Device::getDeviceDescriptorCountOfType(Device::eRouter)));
    // The categories stand in a fixed block beside the models.
    QWidget* types = box.findChild<QWidget*>(QStringLiteral("CDeviceTypesBox"));
    ASSERT_NE(types, nullptr);
    // Equal minimum and maximum sizes pin the block, so resizing the box gives its extra room to
    // the models.
    EXPECT_EQ(types->minimumSize(), QSize(175, 90));
    EXPECT_EQ(types->maximumSize(), QSize(175, 90));

    // A copy of what one signal carried. For a device the model is set; for a cable it is null and
    // the code tells which cable.
    struct CChoice {
        QString code;
        Device::CDeviceDescriptor* model;
        bool keep;
    };
    std::vector<CChoice> chosen;
    QObject::connect(&box, &CNetworkComponentBox::signalDevSel, [&](const QString& code, Device::CDeviceDescriptor* model,
                                                                    bool keep) { chosen.push_back({ code, model, keep }); });
    ASSERT_FALSE(box.modelButtons().empty());
    QTest::mouseClick(box.modelButtons().front(), Qt::LeftButton);
    ASSERT_EQ(chosen.size(), 1u);
    EXPECT_EQ(chosen[0].model, GuiKit::firstModel(Device::eRouter));
    // A plain click reports keep as false.
    EXPECT_FALSE(chosen[0].keep);
    // The category button now carries (and drags) the model last picked in it; the others carry none.
    EXPECT_EQ(box.categoryButton(0)->descriptor(), GuiKit::firstModel(Device::eRouter));
    // Until a model is picked in it, a category button carries the category's first model.
    EXPECT_EQ(box.categoryButton(1)->descriptor(), box.categories()[1].entries.front().descriptor);

    // Showing another category replaces the model buttons, so button pointers taken earlier must
    // not be used after this; the list is fetched again below.
    QTest::mouseClick(box.categoryButton(4), Qt::LeftButton);
    EXPECT_EQ(box.currentCategory(), 4);
    QStringList cables;
    for (CDeviceButton* button : box.modelButtons())
        cables << button->code();
    // The order counts as well as the codes: the automatic choice has to be first, and the checks
    // below rely on front() being it.
    EXPECT_EQ(cables, (QStringList { "Auto", "R", "S", "X", "F", "P", "Y", "C", "T" }));
    EXPECT_EQ(box.modelButtons().front()->label(), QStringLiteral("Automatically Choose Connection Type"));
    QTest::mouseClick(box.modelButtons().front(), Qt::LeftButton);
    ASSERT_EQ(chosen.size(), 2u);
    EXPECT_EQ(chosen[1].code, QStringLiteral("Auto"));
    // A cable has no device descriptor, so a receiver has to test the model for null and go by the
    // code.
    EXPECT_EQ(chosen[1].model, nullptr);
    EXPECT_EQ(box.hint(), QStringLiteral("Automatically Choose Connection Type"));
    EXPECT_EQ(box.categoryButton(4)->descriptor(), nullptr); // a cable is no model to drag

    // The last category holds the device templates: none yet, and it has its own picture.
    CDeviceButton* custom = box.categoryButton(7);
    ASSERT_NE(custom, nullptr);
    EXPECT_EQ(custom->objectName(), QStringLiteral("Custom Made Devices"));
    EXPECT_FALSE(custom->icon().isNull());
    QTest::mouseClick(custom, Qt::LeftButton);
    EXPECT_EQ(box.currentCategory(), 7);
    EXPECT_EQ(box.title(), QStringLiteral("Custom Made Devices"));
    EXPECT_TRUE(box.modelButtons().empty());
    // With no templates there is no first model to fall back on, unlike the Switches button above.
    EXPECT_EQ(custom->descriptor(), nullptr);
    // Still two: opening a category emits nothing; the signal comes from picking a model or a
    // cable.
    EXPECT_EQ(chosen.size(), 2u);
}

// Each category button has its accelerator, shown as its tool tip; the custom devices' only with templates.
TEST_F(ShellPartsTest, PaletteCategoriesHaveTheirAcceleratorsAsToolTips)
{
    CNetworkComponentBox box;
    // The position in the list is the category's index, so a key and its category have to be kept
    // in the same order: Alt+U is index 2, Hubs, and Alt+D is index 5, End Devices.
    const char* const keys[] = { "Alt+R", "Alt+S", "Alt+U", "Alt+W", "Alt+C", "Alt+D", "Alt+A" };
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(keys[i]);
        ASSERT_NE(box.categoryButton(i), nullptr);
        EXPECT_EQ(box.categoryButton(i)->shortcut(), QKeySequence(QString::fromLatin1(keys[i])));
        EXPECT_EQ(box.categoryButton(i)->toolTip(), QString::fromLatin1(keys[i]));
    }
    EXPECT_TRUE(box.categoryButton(7)->shortcut().isEmpty());
    box.show();
    // Qt delivers shortcuts in the active window, so the box has to be shown and active before the
    // keys are sent.
    QApplication::setActiveWindow(&box);
    QTest::keyClick(&box, Qt::Key_U, Qt::AltModifier);
    EXPECT_EQ(box.currentCategory(), 2);
    QTest::keyClick(&box, Qt::Key_D, Qt::AltModifier);
    EXPECT_EQ(box.currentCategory(), 5);
}

TEST_F(ShellPartsTest, DraggingAPaletteButtonCarriesItsModelPastEightPixels)
{
    // Holds values copied from a drag while it runs, so that nothing below depends on the QDrag
    // still being there.
    struct CSeen
    {
        Device::CDeviceDescriptor* model;
        QSize pixmap;
        QPoint hotSpot;
        QObject* source;
    };
    std::vector<CSeen> drags;
    // Stands in for the system's drag loop, which would block waiting for a real mouse. It decodes
    // the data at once, as a drop target would.
    ComponentDrag::setDragRunner([&](QDrag* drag) {
        drags.push_back({ ComponentDrag::decode(drag->mimeData()), drag->pixmap().size(), drag->hotSpot(),
            drag->source() });
    });
    CNetworkComponentBox box;
    box.resize(700, 104);
    box.show();
    // A press, one move and a release on the same button; the drag has to begin during the move.
    const auto dragBy = [](CDeviceButton* button, QPoint offset) {
        const QPoint from(10, 10);
        QTest::mousePress(button, Qt::LeftButton, {}, from);
        // Built by hand to carry the state of a real drag: no button changes in this event, yet
        // the left one is held down. The held button is what tells a drag from a passing mouse.
        QMouseEvent move(QEvent::MouseMove, QPointF(from + offset),
            button->mapToGlobal(QPointF(from + offset)), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(button, &move);
        QTest::mouseRelease(button, Qt::LeftButton, {}, from + offset);
    };
    // A category button not yet picked in drags the category's first model; 8 pixels are not a drag, 9 are.
    CDeviceButton* switches = box.categoryButton(1);
    Device::CDeviceDescriptor* firstSwitch = box.categories()[1].entries.front().descriptor;
    // The distance is the sum of both directions: 5 and 3 make 8, which is not yet a drag, while 5
    // and 4 make 9, which is.
    dragBy(switches, QPoint(5, 3));
    EXPECT_TRUE(drags.empty());
    dragBy(switches, QPoint(5, 4));
    ASSERT_EQ(drags.size(), 1u);
    EXPECT_EQ(drags[0].model, firstSwitch);
    const QSize art = Art::cachedPixmap(QString::fromStdString(firstSwitch->getWorkspaceIcon())).size();
    // The picture is enlarged by 100/85 in whole numbers with the multiplication first: a side of
    // 64 would give 6400 / 85, cut to 75. Dividing first would give a factor of 1 and no
    // enlargement.
    const QSize enlarged(art.width() * 100 / 85, art.height() * 100 / 85);
    EXPECT_EQ(drags[0].pixmap, enlarged);
    // The pointer holds the picture at its middle, so a dropped device is centred where the mouse
    // was.
    EXPECT_EQ(drags[0].hotSpot, QPoint(enlarged.width() / 2, enlarged.height() / 2));
    EXPECT_EQ(drags[0].source, switches);
    // The drag takes over the mouse in the middle of a press, and the button must not stay drawn
    // as pressed.
    EXPECT_FALSE(switches->isDown());

    // A cable cannot be dragged.
    QTest::mouseClick(box.categoryButton(4), Qt::LeftButton);
    // Well past the limit, so the distance cannot be the reason that nothing starts. Both the
    // cable's button and its category's button lack a model.
    dragBy(box.modelButtons().front(), QPoint(20, 0));
    dragBy(box.categoryButton(4), QPoint(20, 0));
    EXPECT_EQ(drags.size(), 1u);

    // Dragging a model picks it: the category button carries it from then on, and an armed model is restored.
    QTest::mouseClick(box.categoryButton(0), Qt::LeftButton);
    ASSERT_GE(box.modelButtons().size(), 2u);
    CDeviceButton* armed = box.modelButtons()[0];
    CDeviceButton* dragged = box.modelButtons()[1];
    // Arms one model so that the drag of another has something to undo.
    QTest::mouseClick(armed, Qt::LeftButton);
    ASSERT_TRUE(armed->isArmed());
    dragBy(dragged, QPoint(0, 12));
    ASSERT_EQ(drags.size(), 2u);
    EXPECT_EQ(drags[1].model, dragged->descriptor());
    // Neither is armed afterwards: the drag ends the pending choice and does not arm the dragged
    // model in its place.
    EXPECT_FALSE(armed->isArmed());
    EXPECT_FALSE(dragged->isArmed());
    EXPECT_EQ(box.categoryButton(0)->descriptor(), dragged->descriptor());
    // Dragged from the category button this time, to show that it now gives the second model and
    // no longer the category's first.
    dragBy(box.categoryButton(0), QPoint(12, 0));
    ASSERT_EQ(drags.size(), 3u);
    EXPECT_EQ(drags[2].model, dragged->descriptor());
    // The runner refers to the local `drags`, so it must be taken out before this test returns.
    ComponentDrag::setDragRunner({});
}

TEST_F(ShellPartsTest, PaletteLabelsNameWhatTheMouseRestsOnWithTheRollOverSoundOnce)
{
    // Records the names of the sounds asked for, so the test can count them without playing
    // anything.
    GuiKit::CRecordingSeam seam;
    CNetworkComponentBox box;
    box.resize(700, 104);
    box.show();
    ASSERT_GE(box.modelButtons().size(), 2u);
    CDeviceButton* first = box.modelButtons()[0];
    CDeviceButton* second = box.modelButtons()[1];
    const auto rollOvers = [&] {
        return std::count(seam.sounds.begin(), seam.sounds.end(), QStringLiteral("/../Sounds/rollOverIcon.wav"));
    };
    QTest::mouseMove(first, QPoint(10, 10));
    // The first move onto a button changes the hint and sounds once. A move inside the same button
    // leaves the text as it is and must stay silent, while moving to a neighbour sounds again.
    EXPECT_EQ(box.hint(), first->label());
    EXPECT_EQ(rollOvers(), 1);
    QTest::mouseMove(first, QPoint(12, 12));
    EXPECT_EQ(rollOvers(), 1); // the same text: no sound again
    QTest::mouseMove(second, QPoint(10, 10));
    EXPECT_EQ(box.hint(), second->label());
    EXPECT_EQ(rollOvers(), 2);
    // After a pick, leaving the models shows the picked one again.
    QTest::mouseClick(first, Qt::LeftButton);
    QTest::mouseMove(second, QPoint(10, 10));
    QEvent leave(QEvent::Leave);
    // The leave event goes straight to the box around the models, since that is where the hint
    // falls back to the picked model. It is sent by hand because moving the test's mouse off a
    // widget need not produce one.
    QApplication::sendEvent(box.findChild<QWidget*>(QStringLiteral("CDeviceSpecificBox")), &leave);
    EXPECT_EQ(box.hint(), first->label());
    // A second click on an armed button disarms it, so the checks below start without a pick.
    QTest::mouseClick(first, Qt::LeftButton); // disarm

    // The category under the mouse names itself in the title; leaving the categories names the shown one.
    QTest::mouseMove(box.categoryButton(5), QPoint(5, 5));
    EXPECT_EQ(box.title(), QStringLiteral("End Devices"));
    // The mouse rested on End Devices without a click, so Routers is still the shown category and
    // its name returns.
    QApplication::sendEvent(box.findChild<QWidget*>(QStringLiteral("CDeviceTypesBox")), &leave);
    EXPECT_EQ(box.title(), QStringLiteral("Routers"));

    // Without sound the labels still change, silently.
    COptions::instance().setSoundOn(false);
    // The hint must change although the count stays at 2: the option silences the sound and does
    // not skip the update.
    QTest::mouseMove(second, QPoint(10, 10));
    EXPECT_EQ(box.hint(), second->label());
    EXPECT_EQ(rollOvers(), 2);
    // The option belongs to the whole program, so it is switched back on for the tests that
    // follow.
    COptions::instance().setSoundOn(true);
}

TEST_F(ShellPartsTest, TheMessageBoxPromptShowsEachQuestionWithTheIconOfItsKind)
{
    CMessageBoxPrompt boxes;
    struct Row
    {
        CPrompt::EBoxKind kind;
        QMessageBox::Icon icon;
    };
    // One row for each kind of question, all with the same caption, text and buttons, so the icon
    // is the one thing that should differ.
    for (const Row& row : { Row { CPrompt::EBoxKind::eWarning, QMessageBox::Warning },
             Row { CPrompt::EBoxKind::eQuestion, QMessageBox::Question },
             Row { CPrompt::EBoxKind::eInformation, QMessageBox::Information } }) {
        SCOPED_TRACE(static_cast<int>(row.kind));
        QMessageBox::Icon seen = QMessageBox::NoIcon;
        QString caption;
        // Answered from the event loop of the box itself, with its No button.
        answerNextBox([&](QMessageBox* box) {
            seen = box->icon();
            caption = box->windowTitle();
            for (QAbstractButton* button : box->buttons()) {
                // Found by its text with the shortcut mark in it, because the order of a box's
                // buttons depends on the platform's style.
                if (button->text() == QStringLiteral("&No")) {
                    button->click();
                    return;
                }
            }
            // Closes a box that has no such button, so the test fails on the answer instead of
            // waiting for ever.
            box->reject();
        });
        // The warning row goes through question(), which takes no kind, and so shows that the
        // plain question is a warning box. The other two name their kind.
        const int answer = row.kind == CPrompt::EBoxKind::eWarning
            ? boxes.question(QStringLiteral("Exit"), QStringLiteral("Save?"), { "&Yes", "&No" }, 0, 0)
            : boxes.questionBox(row.kind, QStringLiteral("Exit"), QStringLiteral("Save?"), { "&Yes", "&No" }, 0, 0);
        EXPECT_EQ(seen, row.icon);
        EXPECT_EQ(caption, QStringLiteral("Exit -- Corvalumenix 4.11"));
        // The answer is a button's position in the list. Default and Escape are both 0, so 1 can
        // come only from the click on No.
        EXPECT_EQ(answer, 1);
    }
}

TEST_F(ShellPartsTest, MessagesGoThroughThePromptAndOnlyErrorsPlayTheErrorSound)
{
    GuiKit::CRecordingPrompt prompt;
    GuiKit::CRecordingSeam seam;
    // The recording prompt answers with a button position, 1 for Cancel, and showMessage() returns
    // one more than that, so 2 stands for Cancel.
    prompt.answers = { 1 };
    EXPECT_EQ(showMessage(QStringLiteral("Sure?"), 0), 2);
    EXPECT_EQ(prompt.calls.back().caption, QStringLiteral("Question"));
    EXPECT_EQ(prompt.calls.back().buttons, (QStringList { "OK", "Cancel" }));
    EXPECT_EQ(prompt.calls.back().box, "question");
    EXPECT_TRUE(seam.sounds.empty());
    EXPECT_EQ(showMessage(QStringLiteral("Broken"), 1), 1);
    // Type 1 is an error, shown as a critical message with the error sound, and returns 1. The
    // question before it left the list of sounds empty.
    EXPECT_EQ(prompt.calls.back().kind, "critical");
    EXPECT_EQ(prompt.calls.back().caption, QStringLiteral("Error"));
    ASSERT_EQ(seam.sounds.size(), 1u);
    EXPECT_EQ(seam.sounds[0], QStringLiteral("/../Sounds/errorMsg.wav"));
    EXPECT_EQ(showMessage(QStringLiteral("Done"), 2), 1);
    // Type 2 goes to the seam's information box and not to the prompt, which is why it is looked
    // up in the seam's record.
    EXPECT_EQ(seam.informations.back(), QStringLiteral("Information: Done"));
    // A type outside 0 to 2 gives 0, a value the other types do not return in this test.
    EXPECT_EQ(showMessage(QStringLiteral("Nothing"), 7), 0);
    // With the sound option off an error plays nothing.
    COptions::instance().setSoundOn(false);
    showMessage(QStringLiteral("Broken again"), 1);
    COptions::instance().setSoundOn(true);
    // The count is unchanged from before the option was switched off.
    EXPECT_EQ(seam.sounds.size(), 1u);
    EXPECT_EQ(applicationBanner(), QStringLiteral("Corvalumenix 4.11 by Halvo"));
    EXPECT_EQ(messageSuppressionToken(), QStringLiteral("!@#SurpressMessage!@#"));
}

TEST_F(ShellPartsTest, BoxesTakeTheCallersCaptionAndButtonsAndOnlyTheErrorBoxSounds)
{
    GuiKit::CRecordingSeam seam;
    using namespace MessageButton;
    // The answer is a bare button code. The call below passes codes with Default and Escape marks
    // joined on, and the caller gets No back without a mark.
    seam.boxAnswers = { No };
    EXPECT_EQ(showQuestionBox(QStringLiteral("Delete it?"), nullptr, QStringLiteral("Delete"), Yes | Default,
                  No | Escape),
        No);
    ASSERT_EQ(seam.boxes.size(), 1u);
    EXPECT_EQ(seam.boxes[0].icon, EMessageIcon::eQuestion);
    EXPECT_EQ(seam.boxes[0].caption, QStringLiteral("Delete"));
    EXPECT_EQ(seam.boxes[0].text, QStringLiteral("Delete it?"));
    // The marks are still in the codes when they reach the seam; taking them apart is left to the
    // box that is finally shown.
    EXPECT_EQ(seam.boxes[0].buttons, (QList<int> { Yes | Default, No | Escape }));
    EXPECT_TRUE(seam.sounds.empty());

    EXPECT_EQ(showInformationBox(QStringLiteral("Saved"), nullptr, QStringLiteral("Save")), Ok);
    EXPECT_EQ(seam.boxes.back().icon, EMessageIcon::eInformation);
    // No buttons were given, so the box gets OK alone.
    EXPECT_EQ(seam.boxes.back().buttons, (QList<int> { Ok }));
    EXPECT_TRUE(seam.sounds.empty());

    seam.boxAnswers = { Retry };
    // The error box differs from the two above by its sound, played once and before any change of
    // the sound option.
    EXPECT_EQ(showErrorBox(QStringLiteral("No link"), nullptr, QStringLiteral("Connect"), Retry, Cancel), Retry);
    EXPECT_EQ(seam.boxes.back().icon, EMessageIcon::eCritical);
    EXPECT_EQ(seam.boxes.back().caption, QStringLiteral("Connect"));
    ASSERT_EQ(seam.sounds.size(), 1u);
    EXPECT_EQ(seam.sounds[0], QStringLiteral("/../Sounds/errorMsg.wav"));
    COptions::instance().setSoundOn(false);
    showErrorBox(QStringLiteral("Still no link"), nullptr, QStringLiteral("Connect"));
    // Set back on before the count is checked; the count of 1 still shows that the second error
    // was silent.
    COptions::instance().setSoundOn(true);
    EXPECT_EQ(seam.sounds.size(), 1u);

    // Unknown codes and repeats are dropped; with nothing left the box has OK alone.
    showQuestionBox(QStringLiteral("?"), nullptr, QStringLiteral("Odd"), 99, NoButton, NoButton);
    EXPECT_EQ(seam.boxes.back().buttons, (QList<int> { Ok }));
    showQuestionBox(QStringLiteral("?"), nullptr, QStringLiteral("Odd"), Yes, Yes, Cancel);
    // The second Yes is dropped and the first keeps its place, so the order of the rest is the
    // caller's.
    EXPECT_EQ(seam.boxes.back().buttons, (QList<int> { Yes, Cancel }));
}

// The real seam's box: the marks choose the default and the Escape button and are no buttons themselves.
TEST_F(ShellPartsTest, TheRealBoxTakesTheDefaultAndEscapeMarksOfItsButtons)
{
    using namespace MessageButton;
    // What goes into one box, the key pressed in it, and what the box should have looked like and
    // answered.
    struct Row
    {
        const char* name;
        QList<int> buttons;
        Qt::Key key;
        QStringList texts;
        QString defaultText;
        QString escapeText;
        int answer;
    };
    // The first two rows mark No as both default and Escape, so either key answers No although Yes
    // is first. The third has no marks: its first button becomes the default, and the empty text
    // means that no Escape button is set. The fourth marks a default that is neither first nor
    // last.
    const Row rows[] = {
        { "escape answers the marked No", { Yes, No | Default | Escape }, Qt::Key_Escape, { "&Yes", "&No" },
            "&No", "&No", No },
        { "enter answers the marked No", { Yes, No | Default | Escape }, Qt::Key_Return, { "&Yes", "&No" },
            "&No", "&No", No },
        { "unmarked: the first is the default", { Ok, Cancel }, Qt::Key_Return, { "OK", "Cancel" }, "OK", "",
            Ok },
        { "a marked default further on", { Retry, Ignore | Default, Abort | Escape }, Qt::Key_Return,
            { "Retry", "Ignore", "Abort" }, "Ignore", "Abort", Ignore },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QStringList texts;
        QString defaultText;
        QString escapeText;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        // The box is inspected before the key is sent, because the key closes it and its buttons
        // may then be gone.
        answerNextBox([&](QMessageBox* box) {
            icon = box->icon();
            const QList<QAbstractButton*> buttons = box->buttons();
            for (QAbstractButton* button : buttons)
                texts.push_back(button->text());
            defaultText = box->defaultButton() ? box->defaultButton()->text() : QString();
            escapeText = box->escapeButton() ? box->escapeButton()->text() : QString();
            QTest::keyClick(box, row.key);
        });
        const int answer = guiSeam()->messageBox(nullptr, EMessageIcon::eWarning, QStringLiteral("Erase?"),
            QStringLiteral("Erase?"), row.buttons);
        EXPECT_EQ(icon, QMessageBox::Warning);
        // Both lists are sorted because each platform arranges a box's buttons in its own order;
        // the test is about which buttons there are.
        QStringList sorted = texts;
        QStringList wanted = row.texts;
        sorted.sort();
        wanted.sort();
        EXPECT_EQ(sorted, wanted);
        EXPECT_EQ(defaultText, row.defaultText);
        EXPECT_EQ(escapeText, row.escapeText);
        EXPECT_EQ(answer, row.answer);
    }
}

// Every box and dialog hands the keyboard to the main window when it goes, as a window manager does after one
// over a tool window; the desktop's viewer, started, takes it.
class CBoxesToMain : public CGuiSeam, public CPrompt
{
public:
    // Puts itself in as seam and prompt at once, since some of the calls under test use one and
    // some the other. The main window is borrowed and has to outlive this object.
    explicit CBoxesToMain(QWidget* main)
        : m_main(main)
    {
        setGuiSeam(this);
        setPrompt(this);
    }
    // Takes itself out of both places, so neither is left pointing at an object that is gone.
    ~CBoxesToMain() override
    {
        setGuiSeam(nullptr);
        setPrompt(nullptr);
    }
    QString openFileName(QWidget*, const QString&, const QString&, const QString&, const QList<QUrl>&) override
    {
        return leave(QString());
    }
    QString saveFileName(QWidget*, const QString&, const QString&, const QString&) override { return leave(QString()); }
    // No window change here, nor in the two sound methods: a menu that was dismissed and a sound
    // do not move the keyboard in this test.
    int popupMenu(const QStringList&, const QPoint&, const QList<QPixmap>&, const QString&) override { return -1; }
    void playSound(const QString&) override { }
    void information(QWidget*, const QString&, const QString&) override { leave(0); }
    void warning(QWidget*, const QString&, const QString&) override { leave(0); }
    int messageBox(QWidget*, EMessageIcon, const QString&, const QString&, const QList<int>&) override
    {
        return leave(MessageButton::Ok);
    }
    // Answers as if cancelled: `ok` is set to false and the text is empty.
    QString textInput(QWidget*, const QString&, const QString&, bool, bool* ok) override
    {
        *ok = false;
        return leave(QString());
    }
    bool printSetup(QPrinter*, QWidget*) override { return leave(false); }
    QColor chooseColour(const QColor&) override { return leave(QColor()); }
    void playSoundFile(const QString&, int) override { }
    // Claims success and activates the main window, which plays the part of the started viewer.
    // Here, unlike with the boxes, the move is meant to last.
    bool openUrl(const QUrl&) override { return leave(true); }
    // Answers with whatever position the caller gave for Escape, so it fits any list of buttons,
    // even an empty one.
    int question(const QString&, const QString&, const QStringList&, int, int escapeButton) override
    {
        return leave(escapeButton);
    }
    void warning(const QString&, const QString&) override { leave(0); }
    void critical(const QString&, const QString&) override { leave(0); }

private:
    // Moves the keyboard to the main window and passes the answer through unchanged, so that one
    // helper serves each return type. The methods that return nothing hand in a 0 that is dropped.
    template <typename T>
    T leave(T answer)
    {
        m_main->activateWindow();
        // Lets the activation take effect before the caller goes on; otherwise it could arrive
        // after the caller has restored the window and undo that.
        QCoreApplication::processEvents();
        return answer;
    }
    QWidget* m_main;
};

TEST_F(ShellPartsTest, AfterABoxTheWindowThatHadTheKeyboardHasItAgainWhereItWas)
{
    QWidget main;
    // A tool window belonging to the main one, which is the arrangement where closing a box sends
    // the keyboard to the wrong window. Declared after its parent, it is destroyed first and
    // leaves the parent's list of children.
    QWidget tool(&main, Qt::Tool);
    auto* field = new QLineEdit(&tool);
    // A second field gives the keyboard another place to land, so finding it in `field` again
    // means that the exact widget was restored.
    new QLineEdit(&tool);
    main.show();
    tool.show();
    // Declared after the main window it points to, so it is destroyed before that window.
    CBoxesToMain boxes(&main);
    // Each row opens one kind of window through the function the program would use. `isBox` tells
    // whether the keyboard should come back afterwards.
    const struct {
        const char* name;
        std::function<void()> show;
        bool isBox;
    } rows[] = {
        { "error message", [] { showMessage(QStringLiteral("Broken"), 1); }, true },
        { "question message", [] { showMessage(QStringLiteral("Sure?"), 0); }, true },
        { "information message", [] { showMessage(QStringLiteral("Done"), 2); }, true },
        { "question box",
            [] { showQuestionBox(QStringLiteral("?"), nullptr, QStringLiteral("Q"), MessageButton::Yes); }, true },
        { "seam warning", [] { guiSeam()->warning(nullptr, QStringLiteral("W"), QStringLiteral("w")); }, true },
        { "prompt warning", [] { prompt()->warning(QStringLiteral("W"), QStringLiteral("w")); }, true },
        { "prompt question box",
            [] {
                prompt()->questionBox(
                    CPrompt::EBoxKind::eInformation, QStringLiteral("Q"), QStringLiteral("q"), {}, 0, 0);
            },
            true },
        { "text question",
            [] {
                bool ok = true;
                guiSeam()->textInput(nullptr, QStringLiteral("T"), QStringLiteral("t"), false, &ok);
            },
            true },
        { "file to open", [] { guiSeam()->openFileName(nullptr, QString(), QString(), QString(), {}); }, true },
        { "file to save", [] { guiSeam()->saveFileName(nullptr, QString(), QString(), QString()); }, true },
        { "print dialog", [] { guiSeam()->printSetup(nullptr, nullptr); }, true },
        { "colour dialog", [] { guiSeam()->chooseColour(Qt::red); }, true },
        // The viewer started keeps the keyboard.
        { "desktop viewer", [] { openWithShell(QStringLiteral("help/index.htm")); }, false },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Done again for each row, because the row before may have left the main window active.
        tool.activateWindow();
        QCoreApplication::processEvents();
        // Without an active tool window there would be nothing to restore and the checks below
        // would mean nothing, so the test stops here.
        ASSERT_EQ(QApplication::activeWindow(), &tool);
        field->setFocus(Qt::OtherFocusReason);
        row.show();
        // Gives queued window changes a last chance to arrive, so the check sees the settled
        // state.
        QCoreApplication::processEvents();
        if (row.isBox) {
            EXPECT_EQ(QApplication::activeWindow(), &tool);
            EXPECT_EQ(QApplication::focusWidget(), field);
        } else {
            EXPECT_EQ(QApplication::activeWindow(), &main);
        }
    }
    // A box over the main window leaves it the main window's.
    main.activateWindow();
    // The counterpart to the rows: with the main window active beforehand, the keyboard must stay
    // there and not go to the tool window that had it earlier.
    QCoreApplication::processEvents();
    showMessage(QStringLiteral("Broken"), 1);
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), &main);
}

TEST_F(ShellPartsTest, GridDialogStartsUncheckedAtItsDefaultsAndKeepsSpacingsInRange)
{
    CBaseGridDlg dialog(nullptr, QString(), false);
    EXPECT_EQ(dialog.objectName(), QStringLiteral("CBaseGridDlg"));
    EXPECT_TRUE(dialog.isModal());
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Grid Preferences"));
    EXPECT_EQ(dialog.groupBox1->title(), QStringLiteral("Grid Scale"));
    EXPECT_EQ(dialog.groupBox1_2->title(), QStringLiteral("Grid Line Color"));
    EXPECT_EQ(dialog.m_gridColorBtn->text(), QStringLiteral("Select Grid Color"));
    EXPECT_EQ(dialog.textLabel3_2_2->text(), QStringLiteral("Wiring closets do not have a scale."));
    // Lower limits and not exact sizes, since fonts and styles can make the layout larger.
    EXPECT_GE(dialog.width(), 318);
    EXPECT_GE(dialog.height(), 314);
    for (QCheckBox* box : { dialog.m_interCB, dialog.m_cityCB, dialog.m_buildCB })
        EXPECT_FALSE(box->isChecked());
    EXPECT_EQ(dialog.m_interCB->text(), QStringLiteral("Intercity"));
    // The spacings shrink tenfold from level to level: 2000 for intercity, 200 for city and 20 for
    // building.
    const std::vector<std::pair<QSpinBox*, int>> defaults = { { dialog.m_interXSpin, 2000 },
        { dialog.m_interYSpin, 2000 }, { dialog.m_cityXSpin, 200 }, { dialog.m_cityYSpin, 200 },
        { dialog.m_buildXSpin, 20 }, { dialog.m_buildYSpin, 20 } };
    for (const auto& [spin, value] : defaults)
        EXPECT_EQ(spin->value(), value) << spin->objectName().toStdString();
    // A spin box pulls a value outside its range to the nearer end, so these calls read out the
    // limits: 10 becomes the city's minimum of 20, 500 the building's maximum of 200 and 30000 the
    // intercity's maximum of 20000.
    dialog.m_cityXSpin->setValue(10);
    EXPECT_EQ(dialog.m_cityXSpin->value(), 20);
    dialog.m_buildYSpin->setValue(500);
    EXPECT_EQ(dialog.m_buildYSpin->value(), 200);
    dialog.m_interXSpin->setValue(30000);
    EXPECT_EQ(dialog.m_interXSpin->value(), 20000);
    EXPECT_EQ(dialog.m_cityYSpin->singleStep(), 20);
    EXPECT_EQ(dialog.m_buildXSpin->singleStep(), 5);

    // One default button; the colour swatch is a framed box with no text.
    int defaults_ = 0;
    // Counts over all push buttons of the dialog, because a second default would leave it unclear
    // which one Enter presses.
    for (QPushButton* button : dialog.findChildren<QPushButton*>())
        defaults_ += button->isDefault() ? 1 : 0;
    EXPECT_EQ(defaults_, 1);
    EXPECT_TRUE(dialog.m_okBtn->isDefault());
    EXPECT_TRUE(dialog.m_gridColorLbl->text().isEmpty());
    EXPECT_EQ(dialog.m_gridColorLbl->frameShape(), QFrame::Box);
    EXPECT_EQ(dialog.m_gridColorLbl->palette().color(QPalette::Window), QColor(248, 0, 0));
    // Tab runs through the levels in order and ends on OK (a spin box's own editor is part of it).
    auto next = [](QWidget* widget) {
        QWidget* after = widget->nextInFocusChain();
        while (after && widget->isAncestorOf(after))
            after = after->nextInFocusChain();
        return after;
    };
    // Samples three places in the order: from a check box to its own spacings, from one level to
    // the next, and from the last spacing to OK.
    EXPECT_EQ(next(dialog.m_interCB), dialog.m_interXSpin);
    EXPECT_EQ(next(dialog.m_cityYSpin), dialog.m_buildCB);
    EXPECT_EQ(next(dialog.m_buildYSpin), dialog.m_okBtn);
}

TEST_F(ShellPartsTest, InfoDialogPassesEveryChangeOnAndNeverANullText)
{
    CInfoDialog dialog;
    EXPECT_EQ(dialog.objectName(), QStringLiteral("CInfoDialog"));
    std::vector<QString> texts;
    // Records each text passed on, so that the first and the last can be looked at separately.
    QObject::connect(&dialog, &CInfoDialog::updateText, [&](const QString& text) { texts.push_back(text); });
    dialog.m_txtInfo->setPlainText(QStringLiteral("Lab 1"));
    dialog.m_txtInfo->clear();
    // At least two and not exactly two, because the text field may report more than one change for
    // a single call.
    ASSERT_GE(texts.size(), 2u);
    EXPECT_EQ(texts.front(), QStringLiteral("Lab 1"));
    // Qt tells a null string from an empty one. Clearing the field has to send an empty string
    // that is not null.
    EXPECT_FALSE(texts.back().isNull());
    EXPECT_TRUE(texts.back().isEmpty());
}

TEST_F(ShellPartsTest, GradientRunsInHsvFromTheFirstColourToTheSecond)
{
    // Hue and saturation are 0 in both colours, so they differ in brightness alone and the middle
    // is simply 150.
    const QColor a = QColor::fromHsv(0, 0, 100);
    const QColor b = QColor::fromHsv(0, 0, 200);
    // Paints on black, so a pixel the gradient did not touch can be told from one it did.
    auto paint = [&](int w, int h, bool sunken, bool horizontal, bool flat) {
        QImage image(12, 12, QImage::Format_RGB32);
        image.fill(Qt::black);
        QPainter painter(&image);
        MetalStyle::drawGradient(painter, 0, 0, w, h, sunken, horizontal, flat, a, b);
        return image;
    };
    // The first painted line is at 2, not 0. With a height of 1 there is no room for both ends,
    // and the single line takes the middle of 100 and 200.
    EXPECT_EQ(paint(10, 1, false, true, false).pixel(5, 2), QColor::fromHsv(0, 0, 150).rgb());
    const QImage two = paint(10, 2, false, true, false);
    // With two lines each gets one end: the first colour at 2, the second at 3. Sunken swaps them,
    // which puts the second colour at 2.
    EXPECT_EQ(two.pixel(5, 2), a.rgb());
    EXPECT_EQ(two.pixel(5, 3), b.rgb());
    const QImage sunken = paint(10, 2, true, true, false);
    EXPECT_EQ(sunken.pixel(5, 2), b.rgb());
    const QImage flat = paint(10, 10, false, true, true);
    // Flat uses the first colour throughout. A size of 10 leaves two pixels free on each side, so
    // 2 and 7 are filled while 1 and 8 are still black.
    EXPECT_EQ(flat.pixel(2, 2), a.rgb());
    EXPECT_EQ(flat.pixel(7, 7), a.rgb());
    EXPECT_EQ(flat.pixel(8, 8), QColor(Qt::black).rgb());
    EXPECT_EQ(flat.pixel(1, 1), QColor(Qt::black).rgb());
}

TEST_F(ShellPartsTest, ToolTipsWakeUpAfterTheStartUpDelay)
{
    // Made before the delay is changed and held to the end of the test, because the change is to
    // the application's style, which later tests use too.
    const GuiKit::CKeptProgramState kept;
    setToolTipWakeUpDelay(500);
    EXPECT_EQ(QApplication::style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay), 500);
    // Everything else is the platform style's.
    EXPECT_GT(QApplication::style()->pixelMetric(QStyle::PM_ButtonMargin), -1);
}

// Jitter, back-off and made addresses come from the one random source: a test draws the same numbers
// whichever tests ran before it and whenever the process started, so that its network behaves the same.
// Two tests, in whichever order they run: the second draws what the first drew.
std::optional<std::vector<int>> g_firstDraws;

// Whichever test calls this first stores its draws, and the other compares its own with them. If a
// filter runs just one of the two, that one only stores. The two can agree only if the random
// source is back at the same starting point when each test begins.
void expectTheDrawsOfTheFirst()
{
    std::vector<int> draws;
    // Eight draws, so that an agreement by chance is not to be expected.
    for (int i = 0; i < 8; ++i)
        draws.push_back(Util::random());
    if (!g_firstDraws)
        g_firstDraws = draws;
    else
        EXPECT_EQ(draws, *g_firstDraws);
}

TEST_F(ShellPartsTest, ATestDrawsTheSameRandomNumbersAsAnother)
{
    // The body is the same as the next test's on purpose: the order of running decides which of
    // them stores and which compares.
    expectTheDrawsOfTheFirst();
}

TEST_F(ShellPartsTest, AnotherTestDrawsTheSameRandomNumbersAsTheFirst)
{
    expectTheDrawsOfTheFirst();
}

TEST_F(ShellPartsTest, CrashHandlerKeepsItsTitle)
{
    // Without a title the handler falls back to a name of its own, checked first, before a title
    // is given. The titles are C strings, so their characters are compared and not their
    // addresses.
    Shell::installCrashHandler(nullptr);
    EXPECT_STREQ(Shell::crashTitle(), "Corvalumenix");
    Shell::installCrashHandler("Corvalumenix 4.11");
    EXPECT_STREQ(Shell::crashTitle(), "Corvalumenix 4.11");
    EXPECT_NE(std::string(Shell::crashText()).find("stopped working unexpectedly"), std::string::npos);
}

} // namespace

} // namespace ShellPartsCases

namespace HelpPageCases {

// The pages F1, F11 and F12 open are there, and no link of theirs leads out of the folder or to a missing page.
TEST(HelpPages, ThePagesTheProgramOpensExistAndTheirLinksLeadToPagesOfTheFolder)
{
    // The folder is a string fixed when the tests are built, so the result does not depend on the
    // directory they are started from.
    const QDir folder(QStringLiteral(CX_HELP_DIR));
    // The first group takes the target up to a quote or a "#", the second the place within the
    // page. A link to a.htm#top gives "a.htm", and one to #top gives an empty target.
    const QRegularExpression link(QStringLiteral("(?:href|src)=\"([^\"#]*)(#[^\"]*)?\""));
    for (const char* page : { "index.htm", "tutorials.htm", "about.htm" }) {
        SCOPED_TRACE(page);
        QFile file(folder.filePath(QLatin1String(page)));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        EXPECT_TRUE(text.contains(QLatin1String("<title>")));
        for (auto match = link.globalMatch(text); match.hasNext();) {
            const QString target = match.next().captured(1);
            // An empty target points into the same page, so there is no file to look for.
            if (target.isEmpty())
                continue;
            // A colon would mean a scheme such as http: or mailto:, and ".." a step out of the
            // folder. These pages lie at the top of the folder, so they have no need of "..".
            EXPECT_FALSE(target.contains(QLatin1Char(':')) || target.contains(QLatin1String(".."))) << target.toStdString();
            EXPECT_TRUE(QFileInfo(folder.filePath(target)).isFile()) << target.toStdString();
        }
    }
}

// Every page of the guide, in every folder, has its title and leads only to pages and pictures of the folder
// that are there.
TEST(HelpPages, EveryPageOfTheGuideLeadsOnlyToPagesAndPicturesOfTheFolder)
{
    const QDir folder(QStringLiteral(CX_HELP_DIR));
    const QRegularExpression link(QStringLiteral("(?:href|src)=\"([^\"#]*)(#[^\"]*)?\""));
    // Counted so that the end of the test can tell whether the walk found anything.
    int pages = 0;
    QDirIterator walk(folder.path(), { QStringLiteral("*.htm") }, QDir::Files, QDirIterator::Subdirectories);
    while (walk.hasNext()) {
        const QString path = walk.next();
        SCOPED_TRACE(path.toStdString());
        ++pages;
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        EXPECT_TRUE(text.contains(QLatin1String("<title>")));
        // In a subfolder a link counts from the page that holds it, not from the top of the guide.
        const QDir here = QFileInfo(path).dir();
        for (auto match = link.globalMatch(text); match.hasNext();) {
            const QString target = match.next().captured(1);
            if (target.isEmpty())
                continue;
            // Unlike in the test above, ".." is allowed here, because a page in a subfolder has to
            // step up to reach the others; whether it stays inside is decided after resolving.
            EXPECT_FALSE(target.contains(QLatin1Char(':'))) << target.toStdString();
            // Working out the ".." steps first is what makes the prefix check below meaningful.
            // From sub/page.htm, "../index.htm" resolves to index.htm at the top, while
            // "../../x.htm" resolves to a path that no longer starts with the folder.
            const QString resolved = QDir::cleanPath(here.filePath(target));
            EXPECT_TRUE(resolved.startsWith(folder.path())) << target.toStdString();
            EXPECT_TRUE(QFileInfo(resolved).isFile()) << target.toStdString();
        }
    }
    // If the walk found no pages, the loop would not run and no check would fail, so a wrong or
    // empty folder has to be caught here.
    EXPECT_GT(pages, 20);
}

} // namespace HelpPageCases
