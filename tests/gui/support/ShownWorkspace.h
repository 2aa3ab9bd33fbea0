#pragma once

#include "engine/devices/Network.h"
#include "gui/workspace/LogicalWorkspace.h"
#include "gui/workspace/Workspace.h"
#include "tests/gui/support/GuiKit.h"
#include "tests/support/SimTime.h"

#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <memory>

namespace GuiKit {

// A shown 1000 x 800 workspace over an empty current network in simulated time, with its logical view, a
// recording prompt and seam, and mouse helpers.
class CShownWorkspaceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        startOnce();
        CNetwork::setCurrentNetwork(&network);
        workspace = std::make_unique<CWorkspace>();
        workspace->resize(1000, 800);
        workspace->show();
        view = workspace->logicalView();
    }
    void TearDown() override
    {
        workspace.reset();
        CNetwork::setCurrentNetwork(nullptr);
    }

    QPoint at(const QPointF& scene) const { return view->mapFromScene(scene); }
    void click(const QPointF& scene, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::mouseClick(view->viewport(), Qt::LeftButton, modifiers, at(scene));
    }

    // Declared before the network so that the clock, the prompt and the seam outlive it.
    ::Test::CSimTime sim;
    CRecordingPrompt prompt;
    CRecordingSeam seam;
    CNetwork network;
    std::unique_ptr<CWorkspace> workspace;
    CLogicalWorkspace* view = nullptr;
};

} // namespace GuiKit
