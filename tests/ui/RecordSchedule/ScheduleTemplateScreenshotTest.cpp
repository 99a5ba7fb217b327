// The schedule template dialog as a real window on an X server, opened by the template controller over the
// seed templates: the recording templates' names in its chooser and the all-day continuous week drawn. Run
// under xvfb-run on the xcb platform; TESSEL_SHOT names a folder for the screenshot.

#include "ui/RecordSchedule/ScheduleTemplate.h"

#include "tests/support/ScreenGrab.h"
#include "tests/support/ScreenPixels.h"
#include "tests/support/Wait.h"
#include "tests/ui/RecordSchedule/ScheduleStoreTest.h"

#include <OxelGUIToolkit/ComboBox.h>
#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/ScheduleWidget.h>
#include <OxelGUIToolkit/Sim.h>

#include <QtGui/QScreen>
#include <QtGui/QWindow>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>

#include <memory>

namespace Tessel::test
{
namespace
{
using ScheduleTemplateScreenshotTest = CScheduleStoreTest;

// The week view's colour of a continuous segment.
const QColor kContinuous(72, 160, 88);

TEST_F(ScheduleTemplateScreenshotTest, TheRecordingTemplatesAreShownInARealWindow)
{
    ASSERT_EQ(QGuiApplication::platformName(), "xcb") << "run under xvfb-run with QT_QPA_PLATFORM=xcb";
    OxelGUIToolkitSim::Reset();
    auto page = std::make_unique<QWidget>();
    auto* controller = new CScheduleTemplate(page.get());

    QStringList names;
    int continuousPixels = 0;
    bool exposed = false;
    OxelGUIToolkitSim::PushAction(
        [&](QDialog& dialog)
        {
            dialog.resize(760, 620);
            dialog.move(200, 150);
            dialog.show();
            exposed = tessel::test::WaitFor(
                [&dialog] { return dialog.windowHandle() != nullptr && dialog.windowHandle()->isExposed(); },
                std::chrono::seconds(20));
            auto* combo = dialog.findChild<QComboBox*>(QStringLiteral("m_pTemplateCombo"));
            for (int i = 0; combo != nullptr && i < combo->count(); ++i)
            {
                names.append(combo->itemText(i));
            }
            const QRect area = tessel::test::OnScreen(&dialog);
            const QImage shot = tessel::test::GrabScreenWhen(
                [&](const QImage& image)
                {
                    QApplication::processEvents();
                    return tessel::test::CountPixels(image, area, tessel::test::NearColour(kContinuous, 10)) > 5000;
                });
            if (!shot.isNull())
            {
                continuousPixels = tessel::test::CountPixels(shot, area, tessel::test::NearColour(kContinuous, 10));
                const QString folder = qEnvironmentVariable("TESSEL_SHOT");
                if (!folder.isEmpty())
                {
                    shot.save(folder + QStringLiteral("/schedule-template.png"));
                }
            }
        });
    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Cancel);
    controller->ShowScheduleTemplateDlg(CScheduleDbMgr::RecordSchedule, 0, false, 8);

    EXPECT_TRUE(exposed);
    EXPECT_EQ(names,
              (QStringList{"Day Template", "Business Day", "Event Template", "Template01", "Template02", "Template03",
                           "Template04", "Template05", "Template06", "Template07", "Template08", "Custom"}));
    // Seven days of all-day continuous recording.
    EXPECT_GT(continuousPixels, 5000);
    OxelGUIToolkitSim::Reset();
}
} // namespace
} // namespace Tessel::test
