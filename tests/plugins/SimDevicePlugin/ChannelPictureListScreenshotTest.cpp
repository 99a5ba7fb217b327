// The channel picture list over the demo site as a real window on an X server: every demo device's group fills
// with the captured test patterns of its channels (the placeholder for an offline one). Run under xvfb-run on
// the xcb platform.
#include "tests/plugins/SimDevicePlugin/SimSiteFacadeTest.h"

#include "ui/resources/ChannelCaptureList.h"
#include "ui/resources/EncodeDeviceCombinationModel.h"

#include "tests/support/ScopeGuard.h"
#include "tests/support/ScreenPixels.h"
#include "tests/support/Wait.h"

#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/PicBaseLabel.h>
#include <OxelGUIToolkit/PictureGroup.h>
#include <Vistrel/PublicClientController.h>

#include <QtCore/QFileInfo>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>

#include <gmock/gmock.h>

namespace tessel::test
{
namespace
{
// The demo's test patterns are colour bars; the placeholder and the empty label are grey.
bool Coloured(QColor colour)
{
    return colour.saturation() > 120 && colour.value() > 60;
}

using ChannelPictureListScreenshotTest = CSimSiteFacadeTest;

TEST_F(ChannelPictureListScreenshotTest, EveryDemoDeviceShowsTheCapturedPicturesOfItsChannels)
{
    CEncodeDeviceCombinationModel::EncodeDeviceCombinationModelParam param;
    param.bNorv = true;
    CEncodeDeviceCombinationModel model(nullptr, param);
    auto list = std::make_unique<CChannelCaptureList>();
    const CScopeGuard closeList([&list] { list.reset(); });
    list->SetDeviceModel(&model);
    list->UpdateStatus();
    list->resize(900, 700);
    list->move(20, 20);
    list->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(list.get()));

    auto* pictures = list->findChild<OxelGUIToolkit::CPictureGroup*>();
    ASSERT_FALSE(pictures->GetGroups().isEmpty());
    // Done when no label waits and each shows a file: a capture of its channel or the placeholder.
    const auto loaded = [pictures]
    {
        for (unsigned int group : pictures->GetGroups())
        {
            for (const OxelGUIToolkit::CPicBaseLabel* label : pictures->GetPicLabels(group))
            {
                if (label->GetWaitingCount() != 0 || !QFileInfo(label->GetPicturePath()).isFile())
                {
                    return false;
                }
            }
        }
        return true;
    };
    ASSERT_TRUE(WaitFor(loaded));
    int captured = 0;
    for (unsigned int group : pictures->GetGroups())
    {
        for (const OxelGUIToolkit::CPicBaseLabel* label : pictures->GetPicLabels(group))
        {
            captured += label->GetPicturePath().contains("ChannelCapture/Captures/") ? 1 : 0;
        }
    }
    EXPECT_GT(captured, 0) << "the online channels were captured";
    list->repaint();
    QApplication::processEvents();
    const QImage shot = QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
    if (qEnvironmentVariableIsSet("TESSEL_SHOT"))
    {
        shot.save(qEnvironmentVariable("TESSEL_SHOT") + "-capturelist.png");
    }
    const OxelGUIToolkit::CPicBaseLabel* first = pictures->GetPicLabels(pictures->GetGroups().first()).first();
    EXPECT_GT(CountPixels(shot, QRect(first->mapToGlobal(QPoint(0, 0)), first->size()), Coloured), 500)
        << "the first channel shows its test pattern";
}
} // namespace
} // namespace tessel::test
