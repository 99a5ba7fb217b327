// The mixed-target page over a recorder of the demo site with simulated video: the layout for the screen, the
// settings applied to the page, live view in one and two windows, removed cameras, and the target lists the
// alarms of the played cameras fill.

#include "tests/fakes/FakeUserConfig.h"
#include "tests/fakes/FakeUsersSystemManager.h"
#include "tests/support/Layouts.h"
#include "tests/support/ScopeGuard.h"
#include "tests/support/ScreenPixels.h"
#include "tests/support/Wait.h"
#include "tests/ui/AlarmEvent/AlarmSiteTest.h"

#include "ui/AlarmEvent/AlarmModel/AlarmModel.h"

#include "ui/MainWindow/Title/Intelligent/MixedTargetDetection/AlarmMixedTargetDetectionInterface.h"
#include "ui/MainWindow/Title/Intelligent/MixedTargetDetection/FaceNoPropWid.h"
#include "ui/MainWindow/Title/Intelligent/MixedTargetDetection/FacePropertyWid.h"
#include "ui/MainWindow/Title/Intelligent/MixedTargetDetection/MixTargetCameraTreeWidget.h"
#include "ui/MainWindow/Title/Intelligent/MixedTargetDetection/MixTargetNoIconPropItem.h"
#include "ui/MainWindow/Title/Intelligent/MixedTargetDetection/MixTargetPropItem.h"
#include "ui/MainWindow/Title/Intelligent/MixedTargetDetection/MixTargetSetupWid.h"
#include "ui/MainWindow/Title/Intelligent/MixedTargetDetection/MixedTargetDetectionAlarmDlg.h"
#include "ui/MainWindow/Title/Intelligent/MixedTargetDetection/ObjNoPropWid.h"
#include "ui/MainWindow/Title/Intelligent/MixedTargetDetection/ObjectPropertyWid.h"
#include "ui/MainWindow/Title/Intelligent/MixedTargetDetection/VehiclePropertyWid.h"

#include "playwindow/controller/LiveView/LiveViewController.h"
#include "playwindow/ui/StreamPlayWindow.h"
#include <PluginAPI/Plugin/ICamera.h>

#include "ui_FaceNoPropWid.h"
#include "ui_FacePropertyWid.h"
#include "ui_MixTargetPropItem.h"
#include "ui_MixTargetSetupWid.h"
#include "ui_MixedTargetDetectionAlarmDlg.h"
#include "ui_ObjNoPropWid.h"
#include "ui_ObjectPropertyWid.h"
#include "ui_VehiclePropertyWid.h"

#include <OxelGUIToolkit/Sim.h>
#include <Pendra/PreviewICamera.h>
#include <Pendra/Sim.h>
#include <Vistrel/LogicModel.h>
#include <Vistrel/PublicClientController.h>
#include <Vistrel/Sim.h>

#include <QtCore/QBuffer>
#include <QtCore/QPointer>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QScreen>
#include <QtGui/QWindow>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace tessel::test
{
namespace
{
using Tessel::CMixedTargetDetectionAlarmDlg;
using Tessel::MixedTargetDetectionAlarmInfo;
using Face = tessel::IntelAlarmInfoStruct::IntelAlarmFaceInfo;
using Human = tessel::IntelAlarmInfoStruct::IntelAlarmHumanInfo;
using Vehicle = tessel::IntelAlarmInfoStruct::IntelAlarmVehicleInfo;
// The answer of Previewed for a window that shows no camera. WindowCamera of the page marks an
// idle window with -1 instead, so the two are compared with different values.
constexpr unsigned int kNone = 0xFFFFFFFF;

// Each case starts with a page that is laid out, shown and started in one window, and with the IDs
// of the three cameras at hand. The cases mostly drive the page by emitting the signals of its
// children and by calling its alarm slot, so each step takes effect in a known order.
class MixedTargetPageTest : public CAlarmSiteTest
{
protected:
    void SetUp() override
    {
        CAlarmSiteTest::SetUp();
        // DemoAlarms is virtual, and the call reaches the override of a derived fixture because
        // SetUp runs on the complete object. The same call from a constructor would give the empty
        // string of this class.
        WriteFile("SimSite.xml",
                  std::string("<SimSite><Device Kind=\"NetworkRecorder\" Name=\"Mix NVR\" Address=\"192.0.2.11\" "
                              "Port=\"8000\" User=\"admin\" Password=\"Mix.Nvr-2031\" Serial=\"M1\" Added=\"1\">"
                              "<Channel No=\"1\" Name=\"Gate\"/><Channel No=\"2\" Name=\"Hall\"/>"
                              "<Channel No=\"3\" Name=\"Yard\"/>") +
                      DemoAlarms() + "</Device></SimSite>");
        VistrelSim::Reset();
        OxelGUIToolkitSim::Reset();
        OxelGUIToolkitSim::AnswerAllWith(OxelGUIToolkitSim::Answer::Confirm);
        StartRoad(1, &m_system);
        // A failed ASSERT in a called function only leaves that function. Without this check the
        // loop below would go on to look up cameras of a site that did not start.
        if (HasFatalFailure())
        {
            return;
        }
        // The order fixes the indexes used by all cases: m_cameras[0] is Gate, m_cameras[1] is
        // Hall and m_cameras[2] is Yard.
        for (const char* name : {"Gate_Mix NVR", "Hall_Mix NVR", "Yard_Mix NVR"})
        {
            const auto camera = CameraNamed(name);
            ASSERT_NE(camera, nullptr) << name;
            m_cameras.push_back(camera->GetID());
        }
        m_page = std::make_unique<CMixedTargetDetectionAlarmDlg>();
        // Starts with one window, all three target types shown and their attributes on. Cases that
        // call no Apply of their own rely on exactly these settings and on the 1280 by 1024
        // screen.
        ShowAll(false);
    }

    // Periodic alarms of the demo site's recorder; none unless a case asks for them.
    virtual std::string DemoAlarms() const { return std::string(); }

    // Runs even when SetUp failed half way, so the page may not exist yet; resetting an empty
    // pointer does nothing.
    void TearDown() override
    {
        // Many cases end with a camera still playing. The page therefore goes first, while the
        // site and the controller its live view came from are still up.
        m_page.reset();
        CAlarmSiteTest::TearDown();
        VistrelSim::Reset();
        OxelGUIToolkitSim::Reset();
    }

    // The basic settings as the settings dialog saves them; attribute switches of all four types alike.
    void Apply(bool human, bool vehicle, bool face, bool dual, bool attributes = true)
    {
        // The values go straight into the fields of the dialog, so no case depends on the dialog's
        // check boxes or on it being open.
        Tessel::CMixTargetSetupWid* setup = m_page->SetupDialog();
        setup->m_struBasic.bShowHuman = human;
        setup->m_struBasic.bShowVehicle = vehicle;
        setup->m_struBasic.bShowFace = face;
        setup->m_struBasic.bDualView = dual;
        setup->m_bShowFaceProp = setup->m_bShowHumanProp = setup->m_bShowCarProp = setup->m_bShowTwoWheelProp =
            attributes;
        // The fields must be complete before this point, since the page reads them while it
        // handles the signal. The signal goes out with both values of its flag, so that no case
        // has to know which part of the settings a value covers.
        emit setup->SignalSaved(false);
        emit setup->SignalSaved(true);
    }

    void ShowAll(bool dual)
    {
        // Screen and work area are the same here. The layout cases pass different rectangles when
        // the difference matters.
        m_page->SetGeometry(QRect(0, 0, 1280, 1024), QRect(0, 0, 1280, 1024));
        Apply(true, true, true, dual);
        m_page->show();
        // Showing alone is not enough: until Start the page drops every alarm given to it.
        m_page->Start();
        QCoreApplication::processEvents();
    }

    // Stands for a double click on a camera in the list. The camera goes to the selected window,
    // and a camera that already plays there is stopped by a second call. The preview may begin
    // later than this returns, so cases wait on Previewed before they rely on the video.
    void Play(unsigned int camera)
    {
        emit m_page->CameraList()->SignalCameraDClicked(m_controller->GetICameraByID(camera));
    }

    // Asks the play window's own live view controller, not the page's record. The two can differ:
    // after a failed start WindowCamera still names the camera while this returns kNone.
    unsigned int Previewed(int window) const
    {
        const CStreamPlayWindow* playWindow = m_page->PlayWindows()[window];
        const Pendra::CPreviewICamera* preview = playWindow->m_pLiveViewController != nullptr
                                                     ? playWindow->m_pLiveViewController->m_pPreview
                                                     : nullptr;
        // A preview object may exist without running, and a running one is asked for its camera
        // only after the null check, so each of the three conditions has to come in this order.
        if (preview == nullptr || !preview->IsPreview() || preview->GetPreviewCamera() == nullptr)
        {
            return kNone;
        }
        return preview->GetPreviewCamera()->GetCameraID();
    }

    // Stands for a click on a play window; the next Play goes to the window selected here.
    void Select(int window)
    {
        emit m_page->PlayWindows()[window]->SignalPlayWindowSelected();
    }

    // Two windows: the first camera in the left one, the second in the right one, which stays selected.
    bool PlayInBoth()
    {
        // The left window has to be the selected one on entry, because the first Play names no
        // window. The dual view comes first so that the right window is there to be selected.
        Apply(true, true, true, true);
        Play(m_cameras[0]);
        Select(1);
        Play(m_cameras[1]);
        // False means that one of the previews did not come up in time. Callers wrap the call in
        // ASSERT_TRUE, since nothing after it would mean anything.
        return WaitFor([&] { return Previewed(0) == m_cameras[0] && Previewed(1) == m_cameras[1]; });
    }

    // Panels of a list, oldest first (item 0 is the spacer).
    static std::vector<QWidget*> Panels(QBoxLayout* layout)
    {
        std::vector<QWidget*> panels;
        // Starts at 1 to step over the spacer: a layout with count 3 gives the widgets of items 1
        // and 2, and an empty list with count 1 gives an empty vector. The pointers are good only
        // until the page drops a panel.
        for (int i = 1; i < layout->count(); ++i)
        {
            panels.push_back(layout->itemAt(i)->widget());
        }
        return panels;
    }

    QString Count(const char* label) const
    {
        // The label is found by its object name in the form. A name that the form does not have
        // gives a null pointer, so a label renamed there must be renamed in the cases too.
        return m_page->findChild<QLabel*>(QLatin1String(label))->text();
    }

    void Alarm(unsigned int camera, const tessel::IntelAlarmInfoStruct& alarm)
    {
        // The camera name below is the same for every camera, so only the ID can tell the page
        // whose alarm this is.
        MixedTargetDetectionAlarmInfo info;
        info.nCameraID = static_cast<int>(camera);
        info.strLinkCameraName = QStringLiteral("Gate_Mix NVR");
        info.struIntelAlarmInfo = alarm;
        m_page->OnNewAlarmComing(info);
    }

    // One valid alarm with two faces, two humans, two non-motor riders and a vehicle. With
    // everything shown it makes two panels in the face list, three in the human list and one in
    // the vehicle list; the cases below count on these numbers.
    static tessel::IntelAlarmInfoStruct Every()
    {
        tessel::IntelAlarmInfoStruct alarm;
        alarm.bValid = true;
        Face face;
        alarm.vecFaceInfo.push_back(face);
        Face tied;
        // This face belongs to a human of the same alarm. It is counted as a face but gets no
        // panel of its own, because the human's panel stands for it.
        tied.bWithHuman = true;
        alarm.vecFaceInfo.push_back(tied);
        Human withFace;
        // A human with a face is placed in the face list, the plain one below in the human list.
        withFace.bWithFace = 1;
        Human plain;
        alarm.vecHumanInfo = {withFace, plain};
        Human bicycle;
        Human tricycle;
        tricycle.bThreeWheel = 1;
        alarm.vecNonMotorInfo = {bicycle, tricycle};
        alarm.vecVehicleInfo.push_back(Vehicle());
        return alarm;
    }

    // Declared before m_system, which keeps a pointer to it: members are built in this order and
    // destroyed in the reverse one.
    CFakeUserConfig m_users{1, "admin", UserRole::ADMINISTRATOR, true};
    CUsersSystemManager m_system{&m_users};
    std::unique_ptr<CMixedTargetDetectionAlarmDlg> m_page;
    std::vector<unsigned int> m_cameras;
};

TEST_F(MixedTargetPageTest, TheLayoutFollowsTheWorkAreaAndTheScreenWidth)
{
    struct Row
    {
        QRect screen, available;
        QSize list;
        QPoint collapsed, expanded;
        QSize dialog;
        int title, spacing;
    };
    // In both rows 24 pixels of the collapsed list stay to the right of the left edge: 347 - 323
    // and 231 - 207. The list also ends one pixel above the bottom of the work area: 77 + 972 is
    // 1049 of 1050, and 75 + 948 is 1023 of 1024.
    const Row rows[] = {
        {{0, 0, 1920, 1080}, {0, 0, 1920, 1050}, {347, 972}, {-323, 77}, {1, 77}, {1103, 807}, 38, 9},
        {{0, 0, 1280, 1024}, {0, 0, 1280, 1024}, {231, 948}, {-207, 75}, {1, 75}, {836, 846}, 37, 9},
    };
    Ui_MixedTargetDetectionAlarmDlg* form = m_page->Form();
    for (const Row& row : rows)
    {
        // The first row differs from the geometry SetUp gave, and the second from the first, so
        // each call really lays the page out.
        m_page->SetGeometry(row.screen, row.available);
        QCoreApplication::processEvents();
        // Both positions below are read relative to this state. It holds for the second row
        // because the first one ends with two presses of the handle, which cancel each other.
        ASSERT_TRUE(m_page->IsCameraListCollapsed());
        EXPECT_EQ(m_page->CameraList()->size(), row.list);
        EXPECT_EQ(m_page->CameraList()->pos(), row.collapsed);
        EXPECT_EQ(m_page->SetupDialog()->size(), row.dialog);
        EXPECT_EQ(form->btnClose->size(), QSize(row.title, row.title));
        EXPECT_EQ(form->btnFace->size(), QSize(row.title, row.title));
        EXPECT_EQ(form->labelFace->height(), row.title);
        EXPECT_EQ(m_page->FaceLayout()->spacing(), row.spacing);
        EXPECT_EQ(m_page->HumanLayout()->spacing(), row.spacing);
        emit m_page->CameraList()->SignalBtnShrink();
        EXPECT_EQ(m_page->CameraList()->pos(), row.expanded);
        emit m_page->CameraList()->SignalBtnShrink();
        EXPECT_EQ(m_page->CameraList()->pos(), row.collapsed);
    }
    struct Width
    {
        int width;
        ::E_MixTargetScreenGeometry geometry;
        int points;
    };
    // The widths lie on both sides of the limits, which belong to the class below them: 1366 is
    // still in the first class with 12 points, 1367 is in the next with 18, and 4096 is the first
    // width above the last limit.
    const Width widths[] = {{1366, ::E_Screen_Upto1366, 12}, {1367, ::E_Screen_Upto1600, 18},
                            {1600, ::E_Screen_Upto1600, 18}, {1920, ::E_Screen_Upto1920, 26},
                            {4095, ::E_Screen_Upto4095, 36}, {4096, ::E_Screen_Above4095, 44}};
    for (const Width& width : widths)
    {
        m_page->SetGeometry(QRect(0, 0, width.width, 1080), QRect(0, 0, width.width, 1040));
        EXPECT_EQ(m_page->ScreenClass(), width.geometry) << width.width;
        // The settings dialog keeps its own copy of the class, so it has to follow each change of
        // the page.
        EXPECT_EQ(m_page->SetupDialog()->m_eScreenGeometry, width.geometry) << width.width;
        for (QLabel* label : {form->labelFace, form->labelHuman, form->labelTwoWheel, form->labelVehicle})
        {
            EXPECT_EQ(label->font().pointSize(), width.points) << width.width;
        }
    }
    // An equal work area lays nothing out again: the moved list stays where it was put.
    m_page->CameraList()->move(5, 5);
    // These are the rectangles of the last round of the loop, width 4096, so the page takes the
    // call as no change. A new layout would move the list away from (5, 5).
    m_page->SetGeometry(QRect(0, 0, 4096, 1080), QRect(0, 0, 4096, 1040));
    EXPECT_EQ(m_page->CameraList()->pos(), QPoint(5, 5));
}

TEST_F(MixedTargetPageTest, EveryCaptionOfTheSettingsDialogReadsWholeOnSmallScreens)
{
    Tessel::CMixTargetSetupWid* setup = m_page->SetupDialog();
    Ui_MixTargetSetupWid& form = setup->Form();
    // Goes back to the first tab and hides the dialog however the case ends.
    const CScopeGuard restore([&] {
        form.tabWidget->setCurrentIndex(0);
        setup->hide();
    });
    const QRect screens[] = {{0, 0, 1280, 1024}, {0, 0, 1024, 768}};
    for (const QRect& screen : screens)
    {
        // The geometry comes before the dialog is shown, so that the dialog opens in the size
        // meant for this screen.
        m_page->SetGeometry(screen, screen);
        setup->show();
        EXPECT_LE(setup->width(), screen.width()) << screen.width();
        EXPECT_LE(setup->height(), screen.height()) << screen.width();
        for (QWidget* tab : {form.tabBasic, form.tabProp})
        {
            form.tabWidget->setCurrentWidget(tab);
            // One pass can leave layout requests for the next: the height of the preview follows
            // its width, so the rows under it settle only after the width is known. Hence the
            // second call.
            QCoreApplication::processEvents();
            QCoreApplication::processEvents();
            if (tab == form.tabBasic)
            {
                // The layout preview, whose height follows its width, keeps clear of the rows under it.
                const auto placed = [tab](const QWidget* widget)
                { return QRect(widget->mapTo(tab, QPoint()), widget->size()); };
                // The preview and the rows may sit in different parents, so all rectangles are
                // mapped to the tab before they are compared.
                const QRect preview = placed(form.widgetLayoutPreview);
                const QWidget* const rows[] = {form.labelSavePicture, form.checkBoxSavePic, form.lineEditPath,
                                               form.btnSaveBasic};
                for (const QWidget* below : rows)
                {
                    EXPECT_FALSE(preview.intersects(placed(below)))
                        << screen.width() << " " << below->objectName().toStdString();
                    // Clear of the preview is not enough: a row pushed down by it could still be
                    // cut off by the lower edge of the tab.
                    EXPECT_TRUE(tab->rect().contains(placed(below)))
                        << screen.width() << " " << below->objectName().toStdString();
                }
            }
            for (QAbstractButton* button : tab->findChildren<QAbstractButton*>())
            {
                // Visibility is asked relative to the dialog, which leaves out buttons hidden on
                // purpose. A button without text has no caption to cut.
                if (!button->isVisibleTo(setup) || button->text().isEmpty())
                {
                    continue;
                }
                // A push button's caption needs its width inside the border; a radio button also its indicator.
                const int need = qobject_cast<QRadioButton*>(button) != nullptr
                                     ? button->sizeHint().width()
                                     : button->fontMetrics().horizontalAdvance(button->text()) + 2;
                // A push button with a caption 40 pixels wide needs at least 42 pixels, one for
                // the border on each side.
                EXPECT_GE(button->width(), need)
                    << screen.width() << "x" << screen.height() << " " << button->objectName().toStdString();
            }
        }
    }
}

TEST_F(MixedTargetPageTest, TheShownListsSetTheHeadingTheHiddenPartsAndTheStretch)
{
    struct Row
    {
        bool vehicle, human;
        const char* heading;
        float share;
    };
    // The share is the part of the page's height that the lower lists take. A null heading marks
    // the row where neither list is shown.
    const Row rows[] = {{true, true, "Human Body/Non-Motor Vehicle/Motor Vehicle", 0.375F},
                        {true, false, "Motor Vehicle", 0.21759259F},
                        {false, true, "Human Body/Non-Motor Vehicle", 0.16666667F},
                        {false, false, nullptr, 0.0F}};
    Ui_MixedTargetDetectionAlarmDlg* form = m_page->Form();
    for (const Row& row : rows)
    {
        // Apply takes the human switch first while the rows name the vehicle first. Faces are off
        // in every row, so the face column and its heading stay hidden throughout.
        Apply(row.human, row.vehicle, false, false);
        EXPECT_TRUE(form->scrollArea->isHidden());
        EXPECT_TRUE(form->labelFaceConst->isHidden());
        EXPECT_TRUE(form->iconFace->isHidden());
        EXPECT_EQ(form->scrollAreaBottom->isHidden(), row.heading == nullptr);
        EXPECT_EQ(form->iconHumanCar->isHidden(), row.heading == nullptr);
        if (row.heading == nullptr)
        {
            // With the whole lower part hidden there is no heading text and no stretch to compare.
            continue;
        }
        EXPECT_EQ(form->labelHumanCarConst->text(), QLatin1String(row.heading));
        EXPECT_EQ(form->listCar->isHidden(), !row.vehicle);
        EXPECT_EQ(form->listHuman->isHidden(), !row.human);
        const int h = m_page->height();
        const float f = static_cast<float>(h);
        // The product is cut to a whole number before it is used again. For a page 1024 high with
        // both lists, 0.375 gives 384 for the lists, and the live view gets 640 - 75.85, cut to
        // 564. The sums stay in float so that the cut falls on the same number as in the page.
        const int rowsHeight = static_cast<int>(row.share * f);
        EXPECT_EQ(form->vLayoutPreview->stretch(3), rowsHeight);
        EXPECT_EQ(form->vLayoutPreview->stretch(1), static_cast<int>(f * -0.074074075F + float(h - rowsHeight)));
    }
}

TEST_F(MixedTargetPageTest, LiveViewStartsStopsAndReplacesAndTheListsFollowTheWindows)
{
    Ui_MixedTargetDetectionAlarmDlg* form = m_page->Form();
    // A double click can carry no camera; the page must then leave the window idle.
    emit m_page->CameraList()->SignalCameraDClicked(nullptr);
    EXPECT_EQ(m_page->WindowCamera(0), -1);
    Play(m_cameras[0]);
    ASSERT_TRUE(WaitFor([&] { return Previewed(0) == m_cameras[0]; }));
    EXPECT_EQ(m_page->WindowCamera(0), static_cast<int>(m_cameras[0]));
    EXPECT_TRUE(form->widgetPreview1->styleSheet().contains(QStringLiteral("background-color:black")));
    EXPECT_TRUE(m_page->IsWorking());
    // The lists need some content here, or the check after the next camera could not tell cleared
    // lists from lists that were empty all along.
    Alarm(m_cameras[0], Every());
    EXPECT_FALSE(Panels(m_page->FaceLayout()).empty());
    // One window: another camera replaces the first and clears the lists.
    Play(m_cameras[1]);
    ASSERT_TRUE(WaitFor([&] { return Previewed(0) == m_cameras[1]; }));
    EXPECT_TRUE(Panels(m_page->FaceLayout()).empty());
    // The counts restart together with the panels, and the notice for an empty list comes back.
    EXPECT_EQ(Count("labelFace"), QStringLiteral("0"));
    EXPECT_FALSE(m_page->FaceNoData()->isHidden());
    // The same camera again stops it.
    Play(m_cameras[1]);
    ASSERT_TRUE(WaitFor([&] { return Previewed(0) == kNone; }));
    EXPECT_EQ(m_page->WindowCamera(0), -1);
    EXPECT_TRUE(form->widgetPreview1->styleSheet().contains(QStringLiteral("background_rect_default.png")));
    EXPECT_FALSE(m_page->IsWorking());

    // Two windows: the lists stay when a camera starts; the selected window takes it.
    Apply(true, true, true, true);
    Play(m_cameras[0]);
    // Nothing waits for the preview here: the page takes alarms for the camera from the moment it
    // has recorded it for the window.
    Alarm(m_cameras[0], Every());
    Select(1);
    EXPECT_EQ(m_page->SelectedWindow(), m_page->PlayWindows()[1]);
    EXPECT_TRUE(form->framePreviewRight->styleSheet().contains(QStringLiteral("border: 2px")));
    EXPECT_TRUE(form->framePreviewLeft->styleSheet().contains(QStringLiteral("border: 1px")));
    Play(m_cameras[1]);
    ASSERT_TRUE(WaitFor([&] { return Previewed(0) == m_cameras[0] && Previewed(1) == m_cameras[1]; }));
    EXPECT_FALSE(Panels(m_page->FaceLayout()).empty());
    // The window's own stop button on one of two keeps the lists; on both it clears them.
    emit m_page->PlayWindows()[0]->SignalPlayClosedByBtn();
    EXPECT_EQ(m_page->WindowCamera(0), -1);
    EXPECT_FALSE(Panels(m_page->FaceLayout()).empty());
    m_page->PlayWindows()[1]->StopLiveView();
    emit m_page->PlayWindows()[1]->SignalPlayClosedByBtn();
    EXPECT_TRUE(Panels(m_page->FaceLayout()).empty());

    // From two windows to one: the right window stops even while selected.
    Play(m_cameras[2]);
    ASSERT_TRUE(WaitFor([&] { return Previewed(1) == m_cameras[2]; }));
    Apply(true, true, true, false);
    EXPECT_TRUE(WaitFor([&] { return Previewed(1) == kNone; }));
    EXPECT_EQ(m_page->WindowCamera(1), -1);
    EXPECT_TRUE(form->framePreviewRight->isHidden());
}

// Guards against a selection left on the hidden right window: a camera started then would play
// where nobody can see it.
TEST_F(MixedTargetPageTest, AfterTheSwitchToOneWindowTheNextCameraPlaysInTheVisibleWindow)
{
    Ui_MixedTargetDetectionAlarmDlg* form = m_page->Form();
    ASSERT_TRUE(PlayInBoth());
    // The panels come from the camera of the right window, so the empty lists at the end show that
    // the new start cleared them.
    Alarm(m_cameras[1], Every());
    ASSERT_FALSE(Panels(m_page->FaceLayout()).empty());

    // The right window was selected when it went: the left one is selected now, and its frame says so.
    Apply(true, true, true, false);
    EXPECT_EQ(m_page->SelectedWindow(), m_page->PlayWindows()[0]);
    EXPECT_TRUE(form->framePreviewLeft->styleSheet().contains(QStringLiteral("border: 2px")));
    EXPECT_TRUE(form->framePreviewRight->styleSheet().contains(QStringLiteral("border: 1px")));
    // The next camera replaces the visible window's, and the lists start again for it.
    Play(m_cameras[2]);
    // The left window was showing the first camera, so this is a replacement and not a start in an
    // idle window.
    ASSERT_TRUE(WaitFor([&] { return Previewed(0) == m_cameras[2]; }));
    EXPECT_EQ(Previewed(1), kNone);
    EXPECT_EQ(m_page->WindowCamera(0), static_cast<int>(m_cameras[2]));
    EXPECT_EQ(m_page->WindowCamera(1), -1);
    EXPECT_TRUE(Panels(m_page->FaceLayout()).empty());
    EXPECT_TRUE(m_page->IsWorking());
}

TEST_F(MixedTargetPageTest, EveryRemovedCameraStopsItsWindowAndOthersChangeNothing)
{
    ASSERT_TRUE(PlayInBoth());
    Alarm(m_cameras[0], Every());
    std::vector<unsigned int> reported;
    // This slot only records what the list reports; the page keeps its own connection and reacts
    // to the same signal.
    QObject::connect(m_page->CameraList(), &Tessel::CMixTargetCameraTreeWidget::SignalCameraRemoved, m_page.get(),
                     [&](unsigned int id) { reported.push_back(id); });
    // The third camera plays in neither window, so both previews must go on.
    emit m_page->CameraList()->SignalCameraRemoved(m_cameras[2]);
    EXPECT_EQ(Previewed(0), m_cameras[0]);
    EXPECT_EQ(Previewed(1), m_cameras[1]);
    // The signal emitted above was recorded as well and would spoil the comparison below.
    reported.clear();
    // A range of the model reports each of its cameras.
    Vistrel::CLogicModel* groups = m_controller->GetEncodeGroupMgrModel();
    ASSERT_NE(groups, nullptr);
    const QModelIndex first = groups->GetCameraIndexByCameraID(m_cameras[0]);
    const QModelIndex second = groups->GetCameraIndexByCameraID(m_cameras[1]);
    // A removal is announced as one range of rows under one parent, so both cameras must be in the
    // same group.
    ASSERT_EQ(first.parent(), second.parent());
    // The slot is called directly, as the model would announce the removal, and nothing leaves the
    // model. Both ends of the range are included, and min and max put the lower row first.
    m_page->CameraList()->OnGroupRowsAboutToBeRemoved(first.parent(), std::min(first.row(), second.row()),
                                                      std::max(first.row(), second.row()));
    // Both cameras must be reported, once each and in the order of their rows.
    EXPECT_EQ(reported, (std::vector<unsigned int>{m_cameras[0], m_cameras[1]}));
    EXPECT_EQ(Previewed(0), kNone);
    EXPECT_EQ(Previewed(1), kNone);
    EXPECT_EQ(m_page->WindowCamera(0), -1);
    EXPECT_EQ(m_page->WindowCamera(1), -1);
    EXPECT_FALSE(Panels(m_page->FaceLayout()).empty()) << "the lists stay";
    // The whole group under the root reports every camera once.
    reported.clear();
    // Now the removed row is the group itself, under the group's own parent, so first and last row
    // are the same. The list has to go down to the children to name the three cameras, and it does
    // so although none of them plays any more.
    m_page->CameraList()->OnGroupRowsAboutToBeRemoved(first.parent().parent(), first.parent().row(),
                                                      first.parent().row());
    EXPECT_EQ(reported.size(), 3U);
}

// A camera whose start failed in the left window and that then plays in the right one: its removal stops the
// right window and makes that window idle, whatever the left window recorded.
TEST_F(MixedTargetPageTest, ARemovedCameraMakesIdleTheWindowThatShowedIt)
{
    Ui_MixedTargetDetectionAlarmDlg* form = m_page->Form();
    Apply(true, true, true, true);
    PendraSim::SetFailure(PendraSim::Operation::StartPreview, PendraSim::kErrorConnect);
    // The failure is a setting of the simulator, not of this page. The guard takes it back even if
    // an ASSERT ends the case early, so that later cases can start their previews.
    const CScopeGuard failure([] { PendraSim::SetFailure(PendraSim::Operation::StartPreview, 0); });
    Play(m_cameras[0]);
    ASSERT_EQ(m_page->WindowCamera(0), static_cast<int>(m_cameras[0])) << "a failed start is still recorded";
    PendraSim::SetFailure(PendraSim::Operation::StartPreview, 0);
    // With the right window selected, the second Play of the same camera is a start there and not
    // a stop in the left window.
    Select(1);
    Play(m_cameras[0]);
    ASSERT_TRUE(WaitFor([&] { return Previewed(1) == m_cameras[0]; }));
    ASSERT_EQ(Previewed(0), kNone);

    // Both windows now have this camera on record, but only the right one shows it. A search that
    // ended at the first match would clear the left window and leave the right one marked as busy.
    emit m_page->CameraList()->SignalCameraRemoved(m_cameras[0]);
    EXPECT_EQ(Previewed(1), kNone);
    EXPECT_EQ(m_page->WindowCamera(1), -1);
    EXPECT_TRUE(form->widgetPreview2->styleSheet().contains(QStringLiteral("background_rect_default.png")));
}

TEST_F(MixedTargetPageTest, AlarmsOfThePlayedCamerasFillTheListsByTheSwitches)
{
    Play(m_cameras[0]);
    // Not a played camera, not valid, not started: nothing.
    Alarm(m_cameras[1], Every());
    tessel::IntelAlarmInfoStruct invalid = Every();
    invalid.bValid = false;
    Alarm(m_cameras[0], invalid);
    // The sum of the three counts is 3 when each layout holds nothing but its spacer.
    const auto empty = [&]
    { return m_page->FaceLayout()->count() + m_page->HumanLayout()->count() + m_page->VehicleLayout()->count() == 3; };
    EXPECT_TRUE(empty());
    EXPECT_EQ(Count("labelFace"), QStringLiteral("0"));
    // Stops the page so that it can be shown with a playing camera but without Start, which leaves
    // the missing Start as the only reason to drop the alarm.
    m_page->StopWorking();
    m_page->SetGeometry(QRect(0, 0, 1280, 1024), QRect(0, 0, 1280, 1024));
    Apply(true, true, true, false);
    m_page->show();
    Play(m_cameras[0]);
    Alarm(m_cameras[0], Every());
    EXPECT_TRUE(empty()) << "the page takes alarms only once started";
    // The alarm dropped before this call is not made up for: the counts below are those of a
    // single alarm.
    m_page->Start();

    // Every kind: a face, a human with a face, a human without, a bicycle, a tricycle, a car.
    Alarm(m_cameras[0], Every());
    const std::vector<QWidget*> faces = Panels(m_page->FaceLayout());
    // One panel is the face without a human, the other the human with a face.
    ASSERT_EQ(faces.size(), 2U) << "the face tied to a human gets no panel";
    for (QWidget* face : faces)
    {
        EXPECT_NE(qobject_cast<Tessel::CFacePropertyWid*>(face), nullptr);
        // 1024 * 0.28703704 is 293.9, cut to 293.
        EXPECT_EQ(face->height(), static_cast<int>(1024 * 0.28703704F));
    }
    const std::vector<QWidget*> humans = Panels(m_page->HumanLayout());
    // The plain human and both riders share this list.
    ASSERT_EQ(humans.size(), 3U);
    for (QWidget* human : humans)
    {
        EXPECT_NE(qobject_cast<Tessel::CObjectPropertyWid*>(human), nullptr);
        // 1280 * 0.22395833 is 286.7, cut to 286.
        EXPECT_EQ(human->width(), static_cast<int>(1280 * 0.22395833F));
    }
    ASSERT_EQ(Panels(m_page->VehicleLayout()).size(), 1U);
    EXPECT_NE(qobject_cast<Tessel::CVehiclePropertyWid*>(Panels(m_page->VehicleLayout())[0]), nullptr);
    // The labels count targets by type, not panels by list. The face tied to a human counts here,
    // so the number is 2 by another way than the two panels above: two faces against one face and
    // one human.
    EXPECT_EQ(Count("labelFace"), QStringLiteral("2"));
    EXPECT_EQ(Count("labelHuman"), QStringLiteral("2"));
    EXPECT_EQ(Count("labelTwoWheel"), QStringLiteral("2"));
    EXPECT_EQ(Count("labelVehicle"), QStringLiteral("1"));
    EXPECT_TRUE(m_page->FaceNoData()->isHidden());
    EXPECT_TRUE(m_page->BottomNoData()->isHidden());

    // Attributes off: compact panels; faces hidden: a face-bearing human adds nothing; humans hidden: no riders.
    Apply(false, true, false, false, false);
    // Switching a type off empties its list at once, before any new alarm arrives.
    EXPECT_TRUE(Panels(m_page->FaceLayout()).empty());
    EXPECT_TRUE(Panels(m_page->HumanLayout()).empty());
    // The vehicle type stayed on, so its list may still hold the panel with attributes. After the
    // reset, the single panel found below can only come from the new alarm.
    m_page->ResetAlarmShow();
    Alarm(m_cameras[0], Every());
    EXPECT_TRUE(Panels(m_page->FaceLayout()).empty());
    EXPECT_TRUE(Panels(m_page->HumanLayout()).empty());
    ASSERT_EQ(Panels(m_page->VehicleLayout()).size(), 1U);
    EXPECT_NE(qobject_cast<Tessel::CObjNoPropWid*>(Panels(m_page->VehicleLayout())[0]), nullptr);
    // A type that is switched off is not counted either, although the alarm carried two of each.
    EXPECT_EQ(Count("labelHuman"), QStringLiteral("0"));
    EXPECT_EQ(Count("labelFace"), QStringLiteral("0"));

    // Sixty faces keep the last fifty and count sixty.
    Apply(true, true, true, false, false);
    m_page->ResetAlarmShow();
    tessel::IntelAlarmInfoStruct many;
    many.bValid = true;
    // Default faces are not tied to a human, so each of the sixty asks for a panel of its own.
    many.vecFaceInfo.resize(60);
    Alarm(m_cameras[0], many);
    const std::vector<QWidget*> fifty = Panels(m_page->FaceLayout());
    // The limit applies to the panels only: ten of the sixty are dropped again, while the count
    // below keeps all of them.
    ASSERT_EQ(fifty.size(), 50U);
    EXPECT_NE(qobject_cast<Tessel::CFaceNoPropWid*>(fifty[0]), nullptr);
    EXPECT_EQ(Count("labelFace"), QStringLiteral("60"));

    // Closing empties the lists and the counts.
    m_page->StopWorking();
    EXPECT_TRUE(Panels(m_page->FaceLayout()).empty());
    EXPECT_EQ(Count("labelFace"), QStringLiteral("0"));
    EXPECT_FALSE(m_page->IsAccepting());
}

// A full list gives up its oldest panel, the one beside the spacer, and keeps the rest in arrival order.
TEST_F(MixedTargetPageTest, AFullListDropsItsOldestPanelAndKeepsTheOthersInArrivalOrder)
{
    ShowAll(false);
    Apply(true, true, true, false, false);
    Play(m_cameras[0]);
    tessel::IntelAlarmInfoStruct first;
    first.bValid = true;
    // Fills both lists exactly to the limit, so that each further target has to push one panel
    // out.
    first.vecFaceInfo.resize(50);
    first.vecVehicleInfo.resize(50);
    Alarm(m_cameras[0], first);
    // A QPointer turns null when its widget is deleted, which a plain pointer would not show. The
    // order is that of arrival, oldest first.
    std::vector<QPointer<QWidget>> faces;
    std::vector<QPointer<QWidget>> vehicles;
    for (QWidget* panel : Panels(m_page->FaceLayout()))
    {
        faces.emplace_back(panel);
    }
    for (QWidget* panel : Panels(m_page->VehicleLayout()))
    {
        vehicles.emplace_back(panel);
    }
    ASSERT_EQ(faces.size(), 50U);
    ASSERT_EQ(vehicles.size(), 50U);

    tessel::IntelAlarmInfoStruct next;
    next.bValid = true;
    // Different numbers for the two lists, so that a list dropping a fixed number of panels for
    // each alarm would be noticed.
    next.vecFaceInfo.resize(2);
    next.vecVehicleInfo.resize(1);
    Alarm(m_cameras[0], next);
    // Each tuple holds the panels before the second alarm, the layout to read now and how many of
    // the oldest must be gone.
    for (const auto& [kept, layout, dropped] :
         {std::tuple{&faces, m_page->FaceLayout(), 2U}, std::tuple{&vehicles, m_page->VehicleLayout(), 1U}})
    {
        const std::vector<QWidget*> now = Panels(layout);
        ASSERT_EQ(now.size(), 50U);
        for (std::size_t i = 0; i < dropped; ++i)
        {
            // The case runs no event loop between the alarm and this check, so the panel has to be
            // deleted by now and not merely taken out of the layout.
            EXPECT_TRUE((*kept)[i].isNull()) << "panel " << i << " is among the oldest";
        }
        for (std::size_t i = dropped; i < kept->size(); ++i)
        {
            // With two faces dropped, the old panel 2 is now at place 0 and the old panel 49 at
            // place 47; places 48 and 49 belong to the new faces.
            EXPECT_EQ(now[i - dropped], (*kept)[i].data()) << "panel " << i << " keeps its place";
        }
    }
    EXPECT_EQ(Count("labelFace"), QStringLiteral("52"));
    EXPECT_EQ(Count("labelVehicle"), QStringLiteral("51"));
}

TEST_F(MixedTargetPageTest, TheModuleEntryOpensRestoresAndClosesItsPage)
{
    // The entry makes a page of its own; the page of the fixture takes no part in this case.
    Tessel::CAlarmMixedTargetDetectionInterface entry;
    EXPECT_EQ(entry.GetFrameID(), QStringLiteral("MixedTargetDetectionAlarm"));
    EXPECT_EQ(entry.GetPanelName(), QStringLiteral("Multi-Target-Type Alarm"));
    EXPECT_EQ(entry.GetPanelDescription(), QStringLiteral("Display Multi-Target-Type Alarm Info."));
    EXPECT_EQ(entry.GetWorkInfomation(), QStringLiteral("The live view is in process."));
    for (const QPixmap& icon : {entry.GetPanelIcon(), entry.GetTabIcon(), entry.GetMenuIcon()})
    {
        EXPECT_FALSE(icon.isNull());
    }
    // Before the page exists the entry still has to hand out a widget.
    QWidget* before = entry.GetOperatorView();
    EXPECT_NE(before, nullptr);
    EXPECT_FALSE(entry.IsWorking());
    // Stopping and hiding before the first opening must be harmless, since there is no page to act
    // on yet.
    entry.StopWorking();
    entry.HideView();
    ASSERT_TRUE(entry.ShowView());
    CMixedTargetDetectionAlarmDlg* page = entry.GetPage();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(entry.GetOperatorView(), page);
    EXPECT_TRUE(page->isVisible());
    EXPECT_TRUE(page->IsAccepting());
    EXPECT_EQ(page->geometry(), QGuiApplication::primaryScreen()->availableGeometry());
    emit page->CameraList()->SignalCameraDClicked(m_controller->GetICameraByID(m_cameras[0]));
    ASSERT_TRUE(WaitFor([&] { return entry.IsWorking(); }));
    // Open again while open: the page keeps its geometry and its work.
    page->move(3, 4);
    const QRect moved = page->geometry();
    ASSERT_TRUE(entry.ShowView());
    EXPECT_EQ(page->geometry(), moved);
    EXPECT_TRUE(entry.IsWorking());
    entry.StopWorking();
    EXPECT_FALSE(entry.IsWorking());
    EXPECT_FALSE(page->isVisible());
    EXPECT_FALSE(page->IsAccepting());
    EXPECT_EQ(page->WindowCamera(0), -1);
    // After a close it opens laid out again.
    ASSERT_TRUE(entry.ShowView());
    // A close only ends the work: the same page object is opened again, now with its first
    // geometry instead of the moved one.
    EXPECT_EQ(entry.GetPage(), page);
    EXPECT_TRUE(page->IsAccepting());
    EXPECT_EQ(page->geometry(), QGuiApplication::primaryScreen()->availableGeometry());
}

// The minimised page stays an application window of its own, which the desktop's task bar and window list offer
// beside its tile: a dialog would stand transient for the client, and desktops list no minimised transient.
TEST_F(MixedTargetPageTest, TheMinimisedPageIsAWindowOfItsOwnAndItsTileStillRestoresIt)
{
    Tessel::CAlarmMixedTargetDetectionInterface entry;
    ASSERT_TRUE(entry.ShowView());
    CMixedTargetDetectionAlarmDlg* page = entry.GetPage();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->windowType(), Qt::Window);
    EXPECT_TRUE(page->windowFlags().testFlag(Qt::FramelessWindowHint));
    // The native window exists only once the page has been shown; its transient parent cannot be
    // asked before that.
    ASSERT_NE(page->windowHandle(), nullptr);
    EXPECT_EQ(page->windowHandle()->transientParent(), nullptr);
    EXPECT_EQ(page->windowTitle(), QStringLiteral("Multi-Target-Type Alarm"));
    EXPECT_FALSE(page->windowIcon().isNull());
    page->Form()->btnMin->click();
    EXPECT_TRUE(page->isMinimized());
    // The second ShowView stands for a click on the tile. It has to restore the page that is
    // already open.
    ASSERT_TRUE(entry.ShowView());
    EXPECT_FALSE(page->isMinimized());
    EXPECT_TRUE(page->isVisible());
}

// Escape and the window manager's close hide a dialog by rejecting it; the page then ends its work as its own
// close button does, instead of playing and taking alarms unseen.
TEST_F(MixedTargetPageTest, EscapeAndTheWindowManagersCloseEndTheWorkAsTheCloseButtonDoes)
{
    struct Case
    {
        const char* name;
        std::function<void(CMixedTargetDetectionAlarmDlg&)> close;
    };
    const Case cases[] = {
        {"Escape", [](CMixedTargetDetectionAlarmDlg& page) { QTest::keyClick(&page, Qt::Key_Escape); }},
        {"window manager", [](CMixedTargetDetectionAlarmDlg& page) { page.close(); }},
        {"close button", [](CMixedTargetDetectionAlarmDlg& page) { page.Form()->btnClose->click(); }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The round before closed the page, so each way of closing needs it shown and started
        // again.
        m_page->show();
        m_page->Start();
        // Opens the settings dialog over the page; the last check of the round expects it to go
        // away with the page.
        m_page->Form()->btnSetup->click();
        Play(m_cameras[0]);
        ASSERT_TRUE(WaitFor([&] { return Previewed(0) == m_cameras[0]; }));
        Alarm(m_cameras[0], Every());
        // Proves that there was work to end: without panels and counts the zeros after the close
        // would show nothing.
        ASSERT_EQ(Count("labelFace"), QStringLiteral("2"));

        c.close(*m_page);
        EXPECT_FALSE(m_page->isVisible());
        EXPECT_FALSE(m_page->IsWorking());
        EXPECT_EQ(Previewed(0), kNone);
        EXPECT_FALSE(m_page->IsAccepting());
        EXPECT_EQ(m_page->WindowCamera(0), -1);
        EXPECT_EQ(Count("labelFace"), QStringLiteral("0"));
        EXPECT_TRUE(Panels(m_page->FaceLayout()).empty());
        EXPECT_FALSE(m_page->SetupDialog()->isVisible());
    }
}

// A page closed while minimised opens again through its tile as a normal window, not as an icon only.
TEST_F(MixedTargetPageTest, ThePageClosedWhileMinimisedOpensAgainNormal)
{
    Tessel::CAlarmMixedTargetDetectionInterface entry;
    ASSERT_TRUE(entry.ShowView());
    CMixedTargetDetectionAlarmDlg* page = entry.GetPage();
    ASSERT_NE(page, nullptr);
    page->Form()->btnMin->click();
    ASSERT_TRUE(page->isMinimized());
    // Qt keeps the minimised state of a window while it is hidden, so a plain show afterwards
    // would bring back only the icon. The page has to clear that state when it opens again.
    entry.StopWorking();
    ASSERT_FALSE(page->isVisible());
    ASSERT_TRUE(entry.ShowView());
    EXPECT_TRUE(page->isVisible());
    EXPECT_FALSE(page->isMinimized());
    EXPECT_TRUE(page->IsAccepting());
    EXPECT_EQ(page->geometry(), QGuiApplication::primaryScreen()->availableGeometry());
}

TEST_F(MixedTargetPageTest, TheCameraListActsOnCameraRowsSelectsByIDAndReportsItsHandle)
{
    Tessel::CMixTargetCameraTreeWidget* list = m_page->CameraList();
    QAbstractItemModel* view = list->ViewModel();
    ASSERT_NE(view, nullptr);
    // The signal carries the camera as an untyped pointer, so the case compares only its presence
    // and the number of reports.
    std::vector<void*> clicked;
    QObject::connect(list, &Tessel::CMixTargetCameraTreeWidget::SignalCameraDClicked, m_page.get(),
                     [&](void* camera) { clicked.push_back(camera); });
    // The recorder's group row has children: nothing; its first camera row: the camera, once.
    QModelIndex group;
    // Stops at the first top row that has a child, which is the group. The row number is not fixed
    // here, so the list may have other rows before it.
    for (int row = 0; row < view->rowCount() && !group.isValid(); ++row)
    {
        if (view->index(0, 0, view->index(row, 0)).isValid())
        {
            group = view->index(row, 0);
        }
    }
    ASSERT_TRUE(group.isValid());
    list->OnCameraItemDClicked(group);
    // An invalid index, as for a double click beside the rows, must be ignored just like the
    // group.
    list->OnCameraItemDClicked(QModelIndex());
    EXPECT_TRUE(clicked.empty());
    list->OnCameraItemDClicked(view->index(0, 0, group));
    ASSERT_EQ(clicked.size(), 1U);
    EXPECT_NE(clicked.front(), nullptr);

    list->SetCurIdxByCameraID(m_cameras[1]);
    Vistrel::CLogicModel* groups = m_controller->GetEncodeGroupMgrModel();
    // The list shows a model of its own, so its current row is compared as an index of the source
    // model, where the cameras are looked up by ID.
    EXPECT_EQ(list->CurrentSourceIndex(), groups->GetCameraIndexByCameraID(m_cameras[1]));
    // An ID that no camera of the site has must clear the choice, not leave the camera chosen
    // before.
    list->SetCurIdxByCameraID(987654);
    EXPECT_FALSE(list->CurrentSourceIndex().isValid());

    // The handle's button toggles its picture and reports each press; two presses bring the list back.
    auto* button = list->findChild<QPushButton*>(QStringLiteral("btnShrink"));
    ASSERT_NE(button, nullptr);
    int presses = 0;
    QObject::connect(list, &Tessel::CMixTargetCameraTreeWidget::SignalBtnShrink, m_page.get(), [&] { ++presses; });
    const QPoint collapsed = list->pos();
    // A real click this time: it has to go through the button to the signal and on to the page,
    // which moves the list.
    button->click();
    EXPECT_TRUE(button->isChecked());
    EXPECT_FALSE(m_page->IsCameraListCollapsed());
    button->click();
    EXPECT_FALSE(button->isChecked());
    EXPECT_EQ(presses, 2);
    EXPECT_EQ(list->pos(), collapsed);
}

// The page's ground, the idle live view and the title bar as the operator sees them: one plain dark colour where
// nothing is drawn, no tiled frames, and title buttons and headings that stand out from it.
TEST_F(MixedTargetPageTest, TheGroundIsPlainAndTheTitleAndHeadingsStandOutOfIt)
{
    m_page->SetGeometry(QRect(0, 0, 1024, 768), QRect(0, 0, 1024, 768));
    QCoreApplication::processEvents();
    // The picture is taken only after the layouts have settled; an earlier one could show widgets
    // at places they are about to leave.
    SettleLayouts();
    const QImage shot = m_page->grab().toImage().convertToFormat(QImage::Format_RGB32);
    Ui_MixedTargetDetectionAlarmDlg* form = m_page->Form();
    // Gives a widget's rectangle in the coordinates of the page, which are those of the picture,
    // however deep the widget is nested.
    const auto area = [&](const QWidget* widget)
    { return QRect(widget->mapTo(m_page.get(), QPoint(0, 0)), widget->size()); };
    const auto spread = [&](const QRect& rect)
    {
        // The limits start the wrong way round so that the first pixel sets both of them. The
        // loops include right and bottom, because QRect counts these as the last pixels inside.
        int lowest = 255;
        int highest = 0;
        for (int y = rect.top(); y <= rect.bottom(); ++y)
        {
            for (int x = rect.left(); x <= rect.right(); ++x)
            {
                const int grey = qGray(shot.pixel(x, y));
                lowest = std::min(lowest, grey);
                highest = std::max(highest, grey);
            }
        }
        return std::make_pair(lowest, highest);
    };
    const QColor ground(0x10, 0x12, 0x34);
    const QRect above = area(form->widget_5);
    // An empty area would match zero pixels against zero and pass without having looked at
    // anything.
    ASSERT_FALSE(above.isEmpty());
    EXPECT_EQ(CountPixels(shot, above, NearColour(ground, 6)), above.width() * above.height())
        << "the ground above the title row is not plain";
    // The idle live view: one dark colour, whatever it is.
    const QRect idle = area(form->widgetPreview1).adjusted(4, 4, -4, -4);
    // Four pixels are cut off at each side so that the edge of the live view does not count as a
    // pattern.
    const auto [idleLow, idleHigh] = spread(idle);
    EXPECT_LE(idleHigh - idleLow, 40) << "the idle live view shows a pattern";
    EXPECT_LE(idleHigh, 90) << "the idle live view is a light patch on the dark page";
    // The ground colour has the grey value 22 by qGray, (16 * 11 + 18 * 16 + 52 * 5) / 32, so the
    // brightest pixel of each widget below must reach at least 122.
    const int groundGrey = qGray(ground.rgb());
    for (const QWidget* shown :
         {static_cast<const QWidget*>(form->btnSetup), static_cast<const QWidget*>(form->btnMin),
          static_cast<const QWidget*>(form->btnClose), static_cast<const QWidget*>(form->btnFace),
          static_cast<const QWidget*>(form->btnHuman), static_cast<const QWidget*>(form->iconLiveView),
          static_cast<const QWidget*>(form->label_4)})
    {
        EXPECT_GE(spread(area(shown)).second - groundGrey, 100)
            << shown->objectName().toStdString() << " fades into the page";
    }
}

// Every picture cell of every panel keeps a share of its panel that shows the target, at the smallest screen and in
// full screen, with every attribute of every type chosen, so that the item captions ask for the most room.
TEST_F(MixedTargetPageTest, EveryPanelKeepsAUsableWidthForItsPictures)
{
    // The chosen attributes are static members, shared by every settings dialog of the process.
    // Without the guard they would stay changed for the cases that run after this one.
    const ::_TARGET_ATTR_TYPE_ saved[] = {
        Tessel::CMixTargetSetupWid::m_struFace, Tessel::CMixTargetSetupWid::m_struHuman,
        Tessel::CMixTargetSetupWid::m_struCar, Tessel::CMixTargetSetupWid::m_struTwoWheel};
    const CScopeGuard restore(
        [&]
        {
            Tessel::CMixTargetSetupWid::m_struFace = saved[0];
            Tessel::CMixTargetSetupWid::m_struHuman = saved[1];
            Tessel::CMixTargetSetupWid::m_struCar = saved[2];
            Tessel::CMixTargetSetupWid::m_struTwoWheel = saved[3];
        });
    Tessel::CMixTargetSetupWid::m_struFace.dwPersonAttr = ::ATTR_AGE | ::ATTR_GENDER | ::ATTR_GLASSES;
    const std::uint32_t person = ::ATTR_TOPS | ::ATTR_BOTTOMS | ::ATTR_GENDER | ::ATTR_GLASSES | ::ATTR_BACKPACK |
                                 ::ATTR_CARRY | ::ATTR_NON_MOTOR_TYPE | ::ATTR_EXTRA_PASSENGER;
    Tessel::CMixTargetSetupWid::m_struHuman.dwPersonAttr = person;
    Tessel::CMixTargetSetupWid::m_struTwoWheel.dwPersonAttr = person;
    Tessel::CMixTargetSetupWid::m_struCar.dwVehicleAttr =
        ::ATTR_PLATE_NO | ::ATTR_VEHICLE_TYPE | ::ATTR_VEHICLE_COLOR | ::ATTR_VEHICLE_BRAND;

    // A small upright picture, 60 by 80, which must be scaled for the cells and has a shape of its
    // own to keep.
    QImage image(60, 80, QImage::Format_RGB32);
    image.fill(QColor(200, 120, 40));
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG");
    Vistrel::AlarmPictureBufferInfo picture;
    // Only a pointer into the array goes into the alarm. The array must stay alive and unchanged
    // until the last alarm of this case has been taken.
    picture.pPicData = reinterpret_cast<unsigned char*>(jpeg.data());
    picture.uiPicLen = static_cast<unsigned int>(jpeg.size());
    tessel::IntelAlarmInfoStruct alarm = Every();
    for (Face& face : alarm.vecFaceInfo)
    {
        face.struSubPic = picture;
    }
    for (std::vector<Human>* list : {&alarm.vecHumanInfo, &alarm.vecNonMotorInfo})
    {
        for (Human& human : *list)
        {
            human.struSubPic = picture;
            human.eTopsColor = tessel::IAPD_COLOR_RED;
            human.eBottomsColor = tessel::IAPD_COLOR_BLUE;
        }
    }
    alarm.vecVehicleInfo[0].struSubPic = picture;
    alarm.vecVehicleInfo[0].strPlate = "A12345";
    alarm.vecVehicleInfo[0].nVehicleType = 10;

    struct Cell
    {
        const QWidget* panel;
        const QLabel* picture;
    };
    // Reads the panels anew for every round, as the reset before each alarm removes the earlier
    // ones. A panel of an unknown class keeps a null picture and fails the check in the loop
    // below.
    const auto cells = [&]
    {
        std::vector<Cell> found;
        for (QBoxLayout* list : {m_page->FaceLayout(), m_page->HumanLayout(), m_page->VehicleLayout()})
        {
            for (QWidget* panel : Panels(list))
            {
                const QLabel* shown = nullptr;
                if (auto* face = qobject_cast<Tessel::CFacePropertyWid*>(panel))
                {
                    shown = face->Form().imgFace;
                }
                else if (auto* object = qobject_cast<Tessel::CObjectPropertyWid*>(panel))
                {
                    shown = object->Form().m_pLabelImage;
                }
                else if (auto* vehicle = qobject_cast<Tessel::CVehiclePropertyWid*>(panel))
                {
                    shown = vehicle->Form().m_pLabelImage;
                }
                else if (auto* compactFace = qobject_cast<Tessel::CFaceNoPropWid*>(panel))
                {
                    shown = compactFace->Form().imgFace;
                }
                else if (auto* compact = qobject_cast<Tessel::CObjNoPropWid*>(panel))
                {
                    shown = compact->Form().m_pLabelImage;
                }
                found.push_back(Cell{panel, shown});
            }
        }
        return found;
    };
    Play(m_cameras[0]);
    for (const QSize screen : {QSize(1024, 768), QSize(1920, 1080)})
    {
        for (const bool attributes : {true, false})
        {
            const std::string name =
                std::to_string(screen.width()) + (attributes ? " with" : " without") + " attributes: ";
            // Geometry and settings come before the reset and the alarm, so that the new panels
            // are built for this screen and this kind of panel.
            m_page->SetGeometry(QRect(QPoint(0, 0), screen), QRect(QPoint(0, 0), screen));
            Apply(true, true, true, false, attributes);
            SettleLayouts();
            m_page->ResetAlarmShow();
            Alarm(m_cameras[0], alarm);
            QCoreApplication::processEvents();
            SettleLayouts();
            const std::vector<Cell> shown = cells();
            // Two panels in the face list, three in the human list and one in the vehicle list.
            ASSERT_EQ(shown.size(), 6U) << name;
            // The width check multiplies instead of dividing, so nothing is lost to rounding: a
            // panel 286 pixels wide needs a picture of at least 86 pixels, since 860 is not less
            // than 858 while 850 would be.
            for (const Cell& cell : shown)
            {
                const std::string panel = name + cell.panel->metaObject()->className();
                ASSERT_NE(cell.picture, nullptr) << panel;
                // A third of the tile at least, or the target is a sliver beside its captions.
                EXPECT_GE(cell.picture->width() * 10, cell.panel->width() * 3)
                    << panel << ": " << cell.picture->width() << " of " << cell.panel->width();
                // The picture keeps its shape, so it may touch only two sides of the cell: in a
                // cell of 100 by 100 it becomes 75 by 100 and fills the height. One pixel less is
                // allowed for rounding.
                const QPixmap pixmap = cell.picture->pixmap(Qt::ReturnByValue);
                ASSERT_FALSE(pixmap.isNull()) << panel;
                // Scaled to the cell it has, not to one it had on the way: it fills the cell's width or height.
                EXPECT_TRUE(pixmap.width() >= cell.picture->width() - 1 ||
                            pixmap.height() >= cell.picture->height() - 1)
                    << panel << ": " << pixmap.width() << "x" << pixmap.height() << " in " << cell.picture->width()
                    << "x" << cell.picture->height();
            }
        }
    }
}

// A caption of an attribute item has the item's whole width but its colour swatch: on the 1280 and 1600 pixel wide
// screens the words that fit there read whole where they ended in an ellipsis ("Botto…").
TEST_F(MixedTargetPageTest, AnAttributeCaptionHasItsItemsWidthButTheSwatch)
{
    const ::_TARGET_ATTR_TYPE_ saved[] = {Tessel::CMixTargetSetupWid::m_struFace,
                                          Tessel::CMixTargetSetupWid::m_struHuman};
    const CScopeGuard restore(
        [&]
        {
            Tessel::CMixTargetSetupWid::m_struFace = saved[0];
            Tessel::CMixTargetSetupWid::m_struHuman = saved[1];
        });
    Tessel::CMixTargetSetupWid::m_struFace.dwPersonAttr = 0;
    // Six attributes are chosen, and the captions that read whole are fewer, so the case sees both
    // kinds on each screen.
    Tessel::CMixTargetSetupWid::m_struHuman.dwPersonAttr =
        ::ATTR_TOPS | ::ATTR_BOTTOMS | ::ATTR_GENDER | ::ATTR_GLASSES | ::ATTR_BACKPACK | ::ATTR_CARRY;
    struct Case
    {
        QSize screen;
        std::vector<std::string> whole; // captions of the human panels that read whole
    };
    // The wider screen adds "Bottoms" to the captions that fit. Both lists are exact: a change of
    // font, margins or panel width that makes one caption more or less fit needs a new expectation
    // here.
    const Case cases[] = {
        {QSize(1280, 1024), {"Tops", "Gender", "Carry"}},
        {QSize(1600, 1000), {"Tops", "Bottoms", "Gender", "Carry"}},
    };
    Play(m_cameras[0]);
    for (const Case& c : cases)
    {
        const std::string where = std::to_string(c.screen.width()) + " px screen";
        m_page->SetGeometry(QRect(QPoint(0, 0), c.screen), QRect(QPoint(0, 0), c.screen));
        Apply(true, true, true, false, true);
        SettleLayouts();
        m_page->ResetAlarmShow();
        tessel::IntelAlarmInfoStruct alarm;
        alarm.bValid = true;
        // A human without a face goes to the human list, so exactly one panel is expected there.
        alarm.vecHumanInfo.push_back(Human());
        Alarm(m_cameras[0], alarm);
        QCoreApplication::processEvents();
        SettleLayouts();
        const std::vector<QWidget*> panels = Panels(m_page->HumanLayout());
        ASSERT_EQ(panels.size(), 1U) << where;
        std::vector<std::string> whole;
        for (auto* item : panels[0]->findChildren<Tessel::CMixTargetPropItem*>())
        {
            const Ui_MixTargetPropItem& form = item->Form();
            // An item that stands for no chosen attribute stays hidden and has no laid out width
            // to check.
            if (form.widget->isHidden())
            {
                continue;
            }
            EXPECT_EQ(form.m_pLabelTitle->width(), form.widget->width() - form.m_pLabelColor->width())
                << where << " \"" << form.m_pLabelTitle->text().toStdString() << "\"";
            // The label keeps its full text and draws a shortened one when the width is too small;
            // equal texts mean that nothing was cut.
            if (form.m_pLabelTitle->ShownText() == form.m_pLabelTitle->text())
            {
                whole.push_back(form.m_pLabelTitle->text().toStdString());
            }
        }
        // Both lists are sorted, so the comparison does not depend on the order in which the items
        // are found in the panel.
        std::sort(whole.begin(), whole.end());
        std::vector<std::string> expected = c.whole;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(whole, expected) << where;
    }
}

// Adds periodic alarms to the site, so that they reach the page through the recorder and not
// through Alarm. The text is asked for in SetUp, before the site starts.
class MixedTargetDemoTest : public MixedTargetPageTest
{
protected:
    std::string DemoAlarms() const override { return "<Alarm Type=\"MultiTargetType\" Channel=\"1\" Every=\"1\"/>"; }
};

TEST_F(MixedTargetDemoTest, TheDemoRecorderBringsEveryTargetKindToThePlayedCamera)
{
    Play(m_cameras[0]);
    ASSERT_TRUE(WaitFor([&] { return Previewed(0) == m_cameras[0]; }));
    // The alarm comes in the recorder's own time and only counts while the camera plays, hence the
    // longer wait. The vehicle list is the sign that an alarm has been taken.
    ASSERT_TRUE(WaitFor([&] { return !Panels(m_page->VehicleLayout()).empty(); }, std::chrono::seconds(30)));
    // One alarm: the face and the face-bearing human in the column, the other human and both riders in the row.
    EXPECT_GE(Panels(m_page->FaceLayout()).size(), 2U);
    // Lower bounds, because the alarm repeats and a second one may have arrived before these lines
    // run.
    EXPECT_GE(Panels(m_page->HumanLayout()).size(), 3U);
    EXPECT_GE(Count("labelTwoWheel").toInt(), 2);
    EXPECT_GE(Count("labelVehicle").toInt(), 1);
    EXPECT_TRUE(m_page->FaceNoData()->isHidden());
}
} // namespace
} // namespace tessel::test
