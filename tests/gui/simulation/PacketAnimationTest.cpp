#include "documents/Options.h"
#include "engine/catalogue/FlowChartNode.h"
#include "engine/core/FrameInstance.h"
#include "engine/core/UserTraffic.h"
#include "engine/devices/Device.h"
#include "gui/simulation/AnimationController.h"
#include "gui/simulation/PacketAnimation.h"
#include "gui/simulation/PduArt.h"
#include "gui/workspace/ComponentItem.h"
#include "tests/gui/support/ShownWorkspace.h"

#include <QtWidgets/QGraphicsScene>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace PacketAnimationCases {

namespace {

// A manager whose PDU has travelled as far as the test says.
class CTestManager : public CPacketAnimationManager
{
public:
    using CPacketAnimationManager::CPacketAnimationManager;
    std::uint64_t progress = 100;

protected:
    std::uint64_t currentProgress() const override { return progress; }
};

class PacketAnimationTest : public GuiKit::CShownWorkspaceTest
{
protected:
    void SetUp() override
    {
        CShownWorkspaceTest::SetUp();
        COptions::instance().setAnimationOn(true);
        CAnimationController::instance()->setAutoAdvance(false);
        pc0 = view->placeDevice(QPointF(100, 300), QPixmap(), GuiKit::firstModel(Device::ePc));
        pc1 = view->placeDevice(QPointF(400, 300), QPixmap(), GuiKit::firstModel(Device::ePc));
        ASSERT_TRUE(pc0 && pc1);
        traffic = std::make_unique<Traffic::CUserTraffic>(0x3366ccu, Traffic::eIcmpTraffic, pc0, pc1, QString(),
            nullptr, nullptr);
    }
    void TearDown() override
    {
        managers.clear();
        frames.clear();
        traffic.reset();
        COptions::instance().setAnimationOn(true);
        CShownWorkspaceTest::TearDown();
    }

    Traffic::CFrameInstance* frame(Device::CDevice* at, Device::CDevice* from)
    {
        frames.push_back(std::make_unique<Traffic::CFrameInstance>(traffic.get(), at, from, nullptr, nullptr,
            nullptr, 10));
        return frames.back().get();
    }
    CTestManager* manager(Traffic::CFrameInstance* shown, bool animated = true, double speed = 0.5, int index = 0,
        int count = 1)
    {
        managers.push_back(std::make_unique<CTestManager>(view, shown, index, count, animated, speed));
        return managers.back().get();
    }
    void advance(int times)
    {
        for (int i = 0; i < times; ++i)
            view->canvas()->advance();
    }
    QPoint centre(Device::CDevice* device) const { return view->findComponentItem(device)->centrePoint().toPoint(); }
    int count(const QString& sound) const
    {
        return static_cast<int>(std::count(seam.sounds.begin(), seam.sounds.end(), sound));
    }

    Device::CDevice* pc0 = nullptr;
    Device::CDevice* pc1 = nullptr;
    std::unique_ptr<Traffic::CUserTraffic> traffic;
    // Declared after the frames so that the managers, which read them, go first.
    std::vector<std::unique_ptr<Traffic::CFrameInstance>> frames;
    std::vector<std::unique_ptr<CTestManager>> managers;
};

TEST(PacketAnimationParts, SpeedsGiveTheHopsPartsAndNoSpeedGivesZero)
{
    struct Row {
        double speed;
        unsigned a, b, c;
    };
    // 0.7 x 90 is just below 63 in double precision; the slowest speeds keep one advance per part.
    const Row rows[] = { { 0.1, 3, 9, 4 }, { 0.25, 7, 22, 10 }, { 0.5, 15, 45, 20 }, { 0.7, 21, 62, 28 },
        { 1.0, 30, 90, 40 }, { 0.01, 1, 1, 1 }, { 0.0, 1, 1, 1 } };
    for (const Row& row : rows) {
        unsigned b = 0;
        unsigned c = 0;
        EXPECT_EQ(CPacketAnimationManager::partsFor(row.speed, &b, &c), row.a) << row.speed;
        EXPECT_EQ(b, row.b) << row.speed;
        EXPECT_EQ(c, row.c) << row.speed;
    }
}

TEST(PacketAnimationParts, PdusAtOneDeviceShareAFiftyPixelSquare)
{
    EXPECT_EQ(CPacketAnimationManager::gridOffset(0, 1), QPoint(0, 0));
    EXPECT_EQ(CPacketAnimationManager::gridOffset(4, 5), QPoint(16, 16));
    EXPECT_EQ(CPacketAnimationManager::gridOffset(2, 5), QPoint(32, 0));
    EXPECT_EQ(CPacketAnimationManager::gridOffset(3, 4), QPoint(25, 25));
    EXPECT_EQ(CPacketAnimationManager::gridOffset(-1, 4), QPoint(0, 0));
}

TEST_F(PacketAnimationTest, StatusMarksChooseThePictureInTheirOrder)
{
    struct Row {
        const char* name;
        void (*mark)(Traffic::CFrameInstance*);
        int status;
    };
    const Row rows[] = {
        { "none", [](Traffic::CFrameInstance*) { }, -1 },
        { "accepted with a collision", [](Traffic::CFrameInstance* f) { f->setCollision(true); f->setAccepted(true); },
            PduArt::eAccepted },
        { "dropped with a collision", [](Traffic::CFrameInstance* f) { f->setCollision(true); f->setDropped(true); },
            PduArt::eCollided },
        { "collided", [](Traffic::CFrameInstance* f) { f->setCollided(true); }, PduArt::eCollided },
        { "buffered", [](Traffic::CFrameInstance* f) { f->setBuffered(true); }, PduArt::eBuffered },
        { "unexpected", [](Traffic::CFrameInstance* f) { f->setUnexpected(true); }, PduArt::eUnexpected },
        { "dropped", [](Traffic::CFrameInstance* f) { f->setDropped(true); }, PduArt::eDropped },
        { "not forwarded", [](Traffic::CFrameInstance* f) { f->setNotForwarded(true); }, PduArt::eNotForwarded },
    };
    for (const Row& row : rows) {
        Traffic::CFrameInstance* shown = frame(pc1, nullptr);
        row.mark(shown);
        EXPECT_EQ(CPacketAnimationManager::statusOf(shown), row.status) << row.name;
        CTestManager* made = manager(shown);
        if (row.status < 0) {
            EXPECT_EQ(made->statusPicture(), nullptr) << row.name;
            continue;
        }
        ASSERT_NE(made->statusPicture(), nullptr) << row.name;
        EXPECT_EQ(made->statusPicture()->frameCount(), PduArt::statusFrameCount(row.status)) << row.name;
    }
}

TEST_F(PacketAnimationTest, AHopAtHalfSpeedEmptiesStreamsAndFillsInSixtyAdvances)
{
    Traffic::CFrameInstance* hop = frame(pc1, pc0);
    hop->setAccepted(true);
    CTestManager* made = manager(hop);
    EXPECT_EQ(made->hop(), 60u);
    EXPECT_EQ(made->total(), 80u);
    EXPECT_EQ(made->endPoint(), centre(pc1));
    EXPECT_EQ(made->startPoint(), centre(pc0));
    const double top = view->getTopZ();
    for (QGraphicsItem* item : { static_cast<QGraphicsItem*>(made->leavingPicture()),
             static_cast<QGraphicsItem*>(made->arrivingPicture()), static_cast<QGraphicsItem*>(made->emptyPicture()) }) {
        EXPECT_EQ(item->type(), 1103);
        EXPECT_EQ(item->zValue(), top + 1);
    }
    EXPECT_EQ(made->arrivingPicture()->frameInstance(), hop);
    EXPECT_EQ(made->emptyPicture()->frameInstance(), nullptr);
    EXPECT_FALSE(made->arrivingPicture()->isVisible());
    EXPECT_TRUE(made->emptyPicture()->isVisible());

    advance(15);
    // The first dot stands on the far device's centre after 15 advances, and goes at the next.
    ASSERT_FALSE(made->trail().empty());
    CSignalItem* first = made->trail().front();
    EXPECT_EQ(first->pos().toPoint(), centre(pc1));
    EXPECT_EQ(first->type(), 1103);
    EXPECT_EQ(count(QStringLiteral("/../Sounds/packetMove.wav")), 1);
    EXPECT_EQ(made->trail().size(), 15u);
    advance(1);
    EXPECT_NE(made->trail().front(), first);
    EXPECT_EQ(made->trail().size(), 15u);
    EXPECT_FALSE(made->emptyPicture()->isVisible());
    // The leaving picture empties from the top as the dots leave, and is gone at tick 45.
    EXPECT_LT(made->leavingPicture()->shownRows(), 20);
    advance(45 - 16);
    EXPECT_TRUE(made->leavingPicture()->isVisible());
    advance(1);
    EXPECT_FALSE(made->leavingPicture()->isVisible());
    EXPECT_TRUE(made->arrivingPicture()->isVisible());
    EXPECT_LT(made->arrivingPicture()->shownRows(), 20);
    // Tick 59 shows the whole envelope with its status picture above everything.
    advance(59 - 46);
    EXPECT_EQ(made->tick(), 59u);
    EXPECT_EQ(made->statusPicture(), nullptr);
    advance(1);
    ASSERT_NE(made->statusPicture(), nullptr);
    EXPECT_TRUE(made->statusPicture()->isVisible());
    EXPECT_EQ(made->statusPicture()->zValue(), top + 100);
    EXPECT_EQ(made->statusPicture()->pos(), made->arrivingPicture()->pos());
    EXPECT_EQ(made->arrivingPicture()->pos().toPoint(), centre(pc1));
    EXPECT_EQ(made->tick(), 62u);
    // The status turns one frame per advance from then on; the move sound never plays again.
    const int frameNow = made->statusPicture()->frame();
    advance(1);
    EXPECT_EQ(made->statusPicture()->frame(), (frameNow + 1) % 5);
    EXPECT_EQ(count(QStringLiteral("/../Sounds/packetMove.wav")), 1);
    EXPECT_EQ(count(QStringLiteral("/../Sounds/packetCrash.wav")), 0);
}

TEST_F(PacketAnimationTest, APduInTransitStopsAtItsProgressAndGoesOnWhenResumed)
{
    CTestManager* made = manager(frame(pc1, pc0));
    made->progress = 40;
    advance(40);
    EXPECT_TRUE(made->isPaused());
    EXPECT_EQ(made->tick(), 24u);
    std::vector<QPointF> frozen;
    for (CSignalItem* dot : made->trail())
        frozen.push_back(dot->pos());
    advance(10);
    ASSERT_EQ(made->trail().size(), frozen.size());
    for (std::size_t i = 0; i < frozen.size(); ++i)
        EXPECT_EQ(made->trail()[i]->pos(), frozen[i]);
    CSignalItem* last = made->trail().back();
    made->progress = 100;
    made->resume();
    advance(1);
    EXPECT_EQ(made->tick(), 25u);
    EXPECT_NE(last->pos(), frozen.back());
}

TEST_F(PacketAnimationTest, StillAndUnanimatedPdusShowTheirFinalStateAtOnce)
{
    Traffic::CFrameInstance* hop = frame(pc1, pc0);
    hop->setDropped(true);
    CTestManager* still = manager(hop, false);
    EXPECT_TRUE(still->arrivingPicture()->isVisible());
    EXPECT_EQ(still->arrivingPicture()->pos().toPoint(), centre(pc1));
    ASSERT_NE(still->statusPicture(), nullptr);
    EXPECT_TRUE(still->statusPicture()->isVisible());
    EXPECT_FALSE(still->emptyPicture()->isVisible());
    EXPECT_FALSE(still->leavingPicture()->isVisible());

    COptions::instance().setAnimationOn(false);
    CTestManager* off = manager(frame(pc1, pc0), true);
    advance(5);
    EXPECT_TRUE(off->trail().empty());
    EXPECT_TRUE(off->arrivingPicture()->isVisible());
    EXPECT_GE(off->tick(), off->hop());
}

TEST_F(PacketAnimationTest, AHiddenPduMadeAtADeviceReappearsAfterItsStatusTime)
{
    CTestManager* made = manager(frame(pc0, nullptr));
    EXPECT_EQ(made->arrivingPicture()->pos().toPoint(), centre(pc0));
    made->setHidden(true);
    EXPECT_FALSE(made->arrivingPicture()->isVisible());
    advance(22);
    EXPECT_FALSE(made->arrivingPicture()->isVisible());
    advance(1);
    EXPECT_TRUE(made->arrivingPicture()->isVisible());
}

TEST_F(PacketAnimationTest, TheArrivingPictureFollowsADraggedDeviceAndTheDotsKeepTheirShare)
{
    CTestManager* made = manager(frame(pc1, pc0));
    advance(10);
    const QPointF oldStart = made->startPoint();
    const double oldLength = QLineF(made->startPoint(), made->endPoint()).length();
    std::vector<double> shares;
    for (CSignalItem* dot : made->trail())
        shares.push_back(QLineF(oldStart, dot->pos()).length() / oldLength);
    view->findComponentItem(pc1)->moveBy(0, 200);
    made->pause();
    advance(1);
    EXPECT_EQ(made->endPoint(), centre(pc1));
    EXPECT_EQ(made->arrivingPicture()->pos().toPoint(), centre(pc1));
    const QLineF line(made->startPoint(), made->endPoint());
    ASSERT_EQ(made->trail().size(), shares.size());
    for (std::size_t i = 0; i < shares.size(); ++i)
        EXPECT_NEAR(QLineF(line.p1(), made->trail()[i]->pos()).length() / line.length(), shares[i], 0.01);
}

TEST_F(PacketAnimationTest, APortCollisionPlaysTheCrashSoundAndALinkCollisionDoesNot)
{
    Traffic::CFrameInstance* link = frame(pc1, pc0);
    link->setCollision(true);
    manager(link, true, 0.1);
    advance(12);
    EXPECT_EQ(count(QStringLiteral("/../Sounds/packetCrash.wav")), 0);
    Traffic::CFrameInstance* port = frame(pc1, pc0);
    port->setCollided(true);
    CTestManager* made = manager(port, true, 0.1);
    advance(12);
    EXPECT_EQ(count(QStringLiteral("/../Sounds/packetCrash.wav")), 1);
    ASSERT_NE(made->statusPicture(), nullptr);
    EXPECT_EQ(made->statusPicture()->status(), PduArt::eCollided);
}

TEST_F(PacketAnimationTest, TheSlowestSpeedStillPlaysAHop)
{
    CTestManager* made = manager(frame(pc1, pc0), true, 0.01);
    EXPECT_EQ(made->hop(), 2u);
    advance(3);
    EXPECT_TRUE(made->arrivingPicture()->isVisible());
    EXPECT_EQ(made->arrivingPicture()->pos().toPoint(), centre(pc1));
}

TEST_F(PacketAnimationTest, APduWithoutStepsSaysItIsOnItsLinkAndTheOutlineOpensNothing)
{
    std::vector<Traffic::CFrameInstance*> asked;
    QObject::connect(view, &CLogicalWorkspace::pduInfoRequested, view,
        [&asked](Traffic::CFrameInstance* frame) { asked.push_back(frame); });
    CTestManager* moving = manager(frame(pc1, pc0));
    advance(3);
    click(moving->emptyPicture()->pos() + QPointF(4, 4));
    EXPECT_TRUE(seam.informations.empty());
    CTestManager* still = manager(frame(pc1, pc0), false);
    click(still->arrivingPicture()->pos() + QPointF(4, 4));
    ASSERT_EQ(seam.informations.size(), 1u);
    EXPECT_EQ(seam.informations[0],
        QStringLiteral("No PDU Info -- Corvalumenix 4.11: This PDU is on transit.\n No information is known at this point."));
    EXPECT_TRUE(asked.empty());
    // The inspect tool opens it too; with a step the window is asked for.
    Traffic::CFrameInstance* explained = frame(pc0, nullptr);
    static const Traffic::CFlowChartNode step("test_step", "A step.", true, 3);
    explained->addNodeDecision(&step);
    CTestManager* shown = manager(explained, false);
    view->doInspect();
    click(shown->arrivingPicture()->pos() + QPointF(4, 4));
    EXPECT_EQ(asked, std::vector<Traffic::CFrameInstance*> { explained });
}

TEST_F(PacketAnimationTest, FillShowsABandOfRowsAndIgnoresFractionsOutsideZeroToOne)
{
    CPacketItem top(PduArt::solidPacket(), view->canvas(), 1, nullptr, Qt::red, true);
    CPacketItem bottom(PduArt::solidPacket(), view->canvas(), 1, nullptr, Qt::red, false);
    const int height = PduArt::solidPacket().height();
    top.setFill(0.5);
    EXPECT_EQ(top.shownRows(), height / 2);
    EXPECT_EQ(qAlpha(top.picture().toImage().pixel(5, height - 2)), 0);
    EXPECT_NE(qAlpha(top.picture().toImage().pixel(5, 2)), 0);
    top.setFill(1.5);
    EXPECT_EQ(top.shownRows(), height / 2);
    bottom.setFill(0.25);
    EXPECT_EQ(bottom.shownRows(), 15);
    EXPECT_EQ(qAlpha(bottom.picture().toImage().pixel(5, 2)), 0);
    // The colour shows where the envelope's outline is transparent.
    EXPECT_EQ(QColor(bottom.picture().toImage().pixel(5, height - 4)), QColor(Qt::red));
}

} // namespace

} // namespace PacketAnimationCases
