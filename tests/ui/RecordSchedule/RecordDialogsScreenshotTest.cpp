// The advanced snapshot dialog and the storage device dialog as real windows on an X server: every shown
// control lies inside the dialog, the rank controls are drawn, and the plug-in's view fills the storage frame.
// Run under xvfb-run on the xcb platform; TESSEL_SHOT names a folder for the screenshots.

#include "ui/RecordSchedule/AdvancedSnapshotCfg.h"
#include "ui/RecordSchedule/DeviceManagementDialog.h"

#include "tests/support/ScopeGuard.h"
#include "tests/support/ScreenGrab.h"
#include "tests/support/ScreenPixels.h"
#include "tests/support/Wait.h"

#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/RankButton.h>
#include <OxelGUIToolkit/Sim.h>
#include <Vistrel/NorvDeviceManagerPluginAPI.h>
#include <Vistrel/PublicClientController.h>

#include <QtGui/QWindow>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>

#include <gmock/gmock.h>

namespace Tessel::test
{
namespace
{
// Returns false when the window is not exposed within 20 seconds, so callers assert on it before
// they measure or grab anything. The fixed position keeps the dialog away from the screen's edge.
bool ShowAndWait(QDialog& dialog)
{
    dialog.move(200, 150);
    dialog.show();
    // A widget has no window handle until its native window is created, so the null check must
    // come first. Exposure arrives later as an event, and only from then on is there something on
    // the screen to read.
    return tessel::test::WaitFor([&dialog]
                                 { return dialog.windowHandle() != nullptr && dialog.windowHandle()->isExposed(); },
                                 std::chrono::seconds(20));
}

// Does nothing without TESSEL_SHOT or with a null image. Both tests call it before they assert
// that the grab succeeded, so it has to accept a failed one.
void Save(const QImage& shot, const char* name)
{
    const QString folder = qEnvironmentVariable("TESSEL_SHOT");
    if (!folder.isEmpty() && !shot.isNull())
    {
        shot.save(folder + QLatin1Char('/') + QLatin1String(name));
    }
}

// The shown controls that do not lie wholly inside the dialog, or that overlap another shown control.
QStringList Misplaced(const QDialog& dialog, const QStringList& names)
{
    QStringList misplaced;
    std::vector<std::pair<QString, QRect>> placed;
    for (const QString& name : names)
    {
        const QWidget* widget = dialog.findChild<QWidget*>(name);
        if (widget == nullptr || !widget->isVisible())
        {
            // A name without a widget is skipped just like a hidden control. That lets a list name
            // both the interval combo box and the interval edit line of a section, whichever of
            // them is shown.
            continue;
        }
        // The controls may sit in different parents, so their corners are mapped to the dialog's
        // coordinates before any two are compared.
        const QRect rect(widget->mapTo(&dialog, QPoint(0, 0)), widget->size());
        // A control squeezed below 20 pixels counts as misplaced too, even if it lies inside the
        // dialog.
        if (!dialog.rect().contains(rect) || rect.height() < 20)
        {
            misplaced << name;
        }
        // Comparing only with the controls placed so far tests each pair once and puts the later
        // name first: label_2 lying over label gives "label_2/label". Rectangles that merely touch
        // do not intersect.
        for (const auto& [other, otherRect] : placed)
        {
            if (otherRect.intersects(rect))
            {
                misplaced << name + "/" + other;
            }
        }
        placed.emplace_back(name, rect);
    }
    return misplaced;
}

TEST(RecordDialogsScreenshotTest, TheSnapshotDialogShowsItsSectionsInARealWindow)
{
    // The test reads pixels back from the screen, which needs a real X server, so another platform
    // stops it here.
    ASSERT_EQ(QGuiApplication::platformName(), "xcb") << "run under xvfb-run with QT_QPA_PLATFORM=xcb";
    OxelGUIToolkitSim::Reset();
    CAdvancedSnapshotCfg dialog;
    Cravel::JpegCaptureAbility ability;
    ability.bValid = true;
    // The two sections get different forms of ability: a list of intervals for the continuous one,
    // a range with a unit and a count for the event one.
    ability.stContinuous.bSupport = true;
    ability.stContinuous.vecResolution = {{"CIF", 0}, {"4CIF", 2}, {"1080P", 27}};
    ability.stContinuous.bIntervalListPresent = true;
    ability.stContinuous.vecIntervalList = {0, 1, 2, 6, 9};
    ability.stEvent.vecResolution = ability.stContinuous.vecResolution;
    ability.stEvent.iIntervalMin = 100;
    ability.stEvent.iIntervalMax = 5000;
    ability.stEvent.strIntervalUnit = "ms";
    ability.stEvent.bCountSupport = true;
    ability.stEvent.iCountMin = 1;
    ability.stEvent.iCountMax = 5;
    dialog.m_jpegCaptureAbility = ability;
    // The values fit the ability above: 27 is the number paired with 1080P, 6 is in the interval
    // list, 500 lies within 100 to 5000 and 3 within 1 to 5.
    dialog.SetSnapshotParam(-1, 1, {27, 1, 6, 2, 0, 500, 3}, true, true);
    ASSERT_TRUE(ShowAndWait(dialog));

    const QStringList controls{"m_pCheckBoxContinuous",
                               "m_plabelContinuous",
                               "label",
                               "m_pTimeResolutionCmb",
                               "label_2",
                               "m_pTimeQualityRank",
                               "m_plabel_Interval_Combo",
                               "m_pTimeIntervalCmb",
                               "m_plabel_Interval_Editline",
                               "m_plineEditInterval_Continuous",
                               "m_label_Continuous_ms",
                               "m_pCheckBoxEvent",
                               "m_plabelEvent",
                               "label_4",
                               "m_pEventResolutionCmb",
                               "label_5",
                               "m_pEventQualityRank",
                               "m_plabel_EventInterval_Combo",
                               "m_pEventIntervalCmb",
                               "m_plabel_EventInterval_Lineedit",
                               "m_plineEditInterval_Event",
                               "m_plabel_Event_ms",
                               "m_plabelCount",
                               "m_plineEditCount"};
    // This must follow ShowAndWait: before the dialog is shown isVisible() is false for its
    // children, and the list would come back empty without testing anything.
    EXPECT_THAT(Misplaced(dialog, controls), ::testing::IsEmpty());
    // Both sections' columns line up.
    const auto left = [&dialog](const char* name)
    {
        // The result is used without a null check, so this helper is only for names that exist in
        // the dialog.
        const QWidget* widget = dialog.findChild<QWidget*>(name);
        return widget->mapTo(&dialog, QPoint(0, 0)).x();
    };
    EXPECT_EQ(left("label"), left("label_4"));
    EXPECT_EQ(left("m_pTimeResolutionCmb"), left("m_pEventResolutionCmb"));
    EXPECT_EQ(left("m_pTimeQualityRank"), left("m_pEventQualityRank"));
    // The unit stays readable beside its field.
    const QLabel* unit = dialog.findChild<QLabel*>("m_plabel_Event_ms");
    EXPECT_GE(unit->width(), unit->fontMetrics().horizontalAdvance("ms"));

    const auto* rank = dialog.findChild<OxelGUIToolkit::CRankButton*>("m_pTimeQualityRank");
    // The colour comes from the control's own palette, so the test follows a change of theme.
    const QColor filled = rank->palette().color(QPalette::Highlight);
    const QRect rankArea = tessel::test::OnScreen(rank);
    const QImage shot = tessel::test::GrabScreenWhen(
        [&](const QImage& image)
        {
            // The grab waits in this thread, so pending paint events are handled here; otherwise
            // the bars might not get drawn while it waits.
            QApplication::processEvents();
            // More than 100 matching pixels are needed, so a patch of 10 by 10 is just too small.
            return tessel::test::CountPixels(image, rankArea, tessel::test::NearColour(filled, 20)) > 100;
        });
    Save(shot, "advanced-snapshot.png");
    ASSERT_FALSE(shot.isNull()) << "the rank bars were never drawn";
    dialog.hide();
    OxelGUIToolkitSim::Reset();
}

// A plug-in view of one flat colour, so that the area it covers can be measured by counting
// pixels.
class CColouredView : public Vistrel::IDeviceManageView
{
public:
    CColouredView() : m_pWidget(new QLabel("Storage servers"))
    {
        // Without this a child label leaves its background to the parent, and the palette colour
        // set below would not be painted.
        m_pWidget->setAutoFillBackground(true);
        QPalette palette = m_pWidget->palette();
        palette.setColor(QPalette::Window, QColor(40, 120, 200));
        m_pWidget->setPalette(palette);
    }
    // The QPointer turns null if a parent widget has already deleted the label, and deleting null
    // does nothing, so the label is not deleted twice.
    ~CColouredView() override { delete m_pWidget.data(); }
    QWidget* GetWidget() override { return m_pWidget.data(); }
    void Start() override {}

    QPointer<QLabel> m_pWidget;
};

class CColouredAPI : public Vistrel::INorvDeviceManagerPluginAPI
{
public:
    // Every call makes a new view, which lives until it is handed back to ReleaseDeviceManageView.
    Vistrel::IDeviceManageView* CreateDeviceManageView(const QList<int>&, int) override { return new CColouredView; }
    void ReleaseDeviceManageView(Vistrel::IDeviceManageView* view) override
    {
        delete static_cast<CColouredView*>(view);
    }
};

TEST(RecordDialogsScreenshotTest, TheStorageDeviceDialogIsFilledByThePluginsView)
{
    ASSERT_EQ(QGuiApplication::platformName(), "xcb") << "run under xvfb-run with QT_QPA_PLATFORM=xcb";
    OxelGUIToolkitSim::Reset();
    CPublicClientController* facade = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Instance(nullptr);
    CColouredAPI api;
    CPublicClientController::SetNorvDeviceManagerPluginAPI(&api);
    // Declared after the API and before the dialog, so on any exit, a failed assertion included,
    // the dialog is destroyed first, then this runs, and the API goes last.
    tessel::test::CScopeGuard undo(
        [facade]
        {
            // The controller keeps this pointer statically, and it would dangle once the local API
            // is gone.
            CPublicClientController::SetNorvDeviceManagerPluginAPI(nullptr);
            delete facade;
        });
    CDeviceManagementDialog dialog;
    dialog.SetTitle(QStringLiteral("Storage Server Management"));
    dialog.SetCloseBtnVisible(true);
    dialog.Init();
    dialog.setFixedSize(800, 600);
    ASSERT_TRUE(ShowAndWait(dialog));
    const QRect area = tessel::test::OnScreen(&dialog);
    const auto blue = tessel::test::NearColour(QColor(40, 120, 200), 10);
    const QImage shot = tessel::test::GrabScreenWhen(
        [&](const QImage& image)
        {
            QApplication::processEvents();
            // The dialog has 800 x 600 = 480000 pixels, so the view must cover more than five
            // eighths of it. The remainder leaves room for the title and the border.
            return tessel::test::CountPixels(image, area, blue) > 300000;
        });
    Save(shot, "storage-device-dialog.png");
    ASSERT_FALSE(shot.isNull()) << "the view does not fill the frame";
    dialog.hide();
    OxelGUIToolkitSim::Reset();
}
} // namespace
} // namespace Tessel::test
