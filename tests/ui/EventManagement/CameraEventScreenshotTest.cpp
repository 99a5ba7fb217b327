// The camera event tab of the event management dialog on an X server, over the demo site: the fixed camera with
// "Face Detection" chosen, its linkage as the simulated device reports it, a save of "Enable", and a recorder's
// face page with its IP channels. Run under xvfb-run on the xcb platform; elsewhere it is skipped.

#include "tests/ui/AlarmEvent/AlarmSiteTest.h"

#include "logical/Common/DBSchema.h"
#include "logical/Common/SystemDBConn.h"
#include "logical/System/DatabaseSession/PlanTemplateSession.h"
#include "logical/System/SystemManager.h"
#include "logical/System/TemplateConfig.h"
#include "ui/AlarmEvent/AlarmModel/AlarmModel.h"
#include "ui/EventManagement/EventManagementDialog.h"
#include "ui/resources/GroupComboBox.h"
#include "ui/resources/TreeViewWidget.h"

#include "tests/fakes/FakeUserConfig.h"
#include "tests/fakes/FakeUsersSystemManager.h"
#include "tests/support/ScreenPixels.h"
#include "tests/support/Wait.h"

#include <DaxoSDK/DaxoConfig.h>
#include <DaxoSDK/Sim.h>
#include <OxelGUIToolkit/ComboBox.h>
#include <OxelGUIToolkit/Sim.h>
#include <OxelGUIToolkit/Slider.h>
#include <Tamber/Singleton.h>

#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractScrollArea>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QTableWidget>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

namespace tessel::test
{
namespace
{
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

constexpr const char* kOffice = "Open Office_Office Camera";
constexpr const char* kEntrance = "Entrance_Lobby NVR";
constexpr const char* kOfficeAddress = "192.0.2.21";
constexpr unsigned int kFaceRead = 3352;
constexpr int kFacePage = 6;

CTemplateConfig* Templates()
{
    return Tamber::CSingleton<CSystemManager>::Instance()->GetTemplateConfig();
}

QStringList RowTexts(const QTableWidget* table)
{
    QStringList texts;
    for (int row = 0; row < table->rowCount(); ++row)
    {
        texts << (table->item(row, 0) != nullptr ? table->item(row, 0)->text() : QString());
    }
    return texts;
}

QString HeaderText(const QTableWidget* table)
{
    return table->model()->headerData(0, Qt::Horizontal).toString();
}

QString ShotPath(const char* name)
{
    const char* dir = std::getenv("TESSEL_SHOT_DIR");
    return (dir != nullptr ? QString::fromLocal8Bit(dir) : QStringLiteral(".")) + QLatin1Char('/') +
           QLatin1String(name);
}

template <class Widget> Widget* Named(const QWidget& parent, const char* name)
{
    return parent.findChild<Widget*>(QLatin1String(name));
}

// The widget's rectangle in the coordinates of `ancestor`.
QRect RectIn(const QWidget* widget, const QWidget* ancestor)
{
    return QRect(widget->mapTo(ancestor, QPoint(0, 0)), widget->size());
}

class CameraEventScreenshotTest : public CAlarmSiteTest
{
protected:
    void SetUp() override
    {
        CAlarmSiteTest::SetUp();
        // The schedule templates the client starts with, so that the arming schedule names them.
        ASSERT_TRUE(
            DBSchema::CreateMissingTables(*Tamber::CSingleton<CSystemDBConn>::Instance(), DBSchema::Database::System));
        ASSERT_TRUE(PlanTemplateSession::InsertDefaultTemplates());
        Templates()->InitConfig();
    }

    void TearDown() override
    {
        Templates()->UninitConfig();
        CAlarmSiteTest::TearDown();
    }

    // Chooses the camera in the tab's tree and waits until the tab names it.
    void ChooseCamera(Tessel::CEventManagementDialog& dialog, const std::string& name)
    {
        const auto camera = CameraNamed(name);
        ASSERT_TRUE(camera);
        auto* tree = dialog.findChild<CTreeViewWidget*>(QStringLiteral("m_pCameraTreeViewWidget"));
        auto* label = dialog.findChild<QLabel*>(QStringLiteral("m_pLabelCameraEvent"));
        ASSERT_TRUE(tree && label);
        QModelIndex found;
        const QAbstractItemModel* model = tree->GetModel();
        for (int group = 0; group < model->rowCount() && !found.isValid(); ++group)
        {
            const QModelIndex parent = model->index(group, 0);
            for (int row = 0; row < model->rowCount(parent); ++row)
            {
                if (model->index(row, 0, parent).data(676).toUInt() == camera->GetID())
                {
                    found = model->index(row, 0, parent);
                }
            }
        }
        ASSERT_TRUE(found.isValid());
        // Where a user's click on the tree leaves the focus.
        tree->setFocus();
        tree->SetExpanded(found.parent(), true);
        tree->SetCurrentIndex(found);
        const QString title = QString::fromStdString(camera->GetCameraName()) + " Event Configuration";
        ASSERT_TRUE(WaitFor([&] { return label->text() == title; }));
    }

    static void ChooseFace(Tessel::CEventManagementDialog& dialog)
    {
        auto* types = dialog.findChild<OxelGUIToolkit::CComboBox*>(QStringLiteral("m_pComboBoxCameraEventType"));
        auto* pages = dialog.findChild<QStackedWidget*>(QStringLiteral("m_pStackedWidgetCameraEvent"));
        ASSERT_TRUE(types && pages);
        const int face = types->findData(kFacePage);
        ASSERT_GE(face, 0) << "the camera offers face detection";
        types->setCurrentIndex(face);
        EXPECT_EQ(types->currentText(), QStringLiteral("Face Detection"));
        EXPECT_EQ(pages->currentIndex(), kFacePage);
    }

    // The screen once the first row of each table is drawn (rows added by a load are laid out a few events
    // later): text darker than the panel, greyed or not.
    static QImage Shot(Tessel::CEventManagementDialog& dialog, std::initializer_list<const QTableWidget*> tables,
                       const char* name)
    {
        QImage shot;
        auto drawn = [&shot](const QTableWidget* table)
        {
            const QRect row =
                table->visualItemRect(table->item(0, 0)).translated(OnScreen(table->viewport()).topLeft());
            return CountPixels(shot, row, [](QColor c) { return c.lightness() < 200; }) > 20;
        };
        EXPECT_TRUE(WaitFor(
            [&]
            {
                shot = dialog.screen()->grabWindow(0).toImage();
                return std::all_of(tables.begin(), tables.end(), drawn);
            }))
            << "the tables' first rows are not drawn";
        shot.save(ShotPath(name));
        return shot;
    }

    CFakeUserConfig m_users{1, "admin", UserRole::SUPER_USER, true};
    CUsersSystemManager m_system{&m_users};
};

TEST_F(CameraEventScreenshotTest, TheFixedCamerasFacePageShowsTheDevicesLinkageAndSavesItsEnable)
{
    if (QGuiApplication::platformName() != QStringLiteral("xcb"))
    {
        GTEST_SKIP() << "a real-window test";
    }
    StartRoad(kSiteGroups, &m_system);
    Tessel::CEventManagementDialog dialog;
    dialog.move(0, 0);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    ASSERT_NO_FATAL_FAILURE(ChooseCamera(dialog, kOffice));
    ASSERT_NO_FATAL_FAILURE(ChooseFace(dialog));

    auto* enable = Named<QCheckBox>(dialog, "m_pcheckBox_Face");
    auto* outputs = Named<QTableWidget>(dialog, "m_pTableWidgetFaceAOut");
    auto* records = Named<QTableWidget>(dialog, "m_pTableWidgetFaceRecord");
    auto* actions = Named<QTableWidget>(dialog, "m_pTableWidgetFaceOther");
    auto* schedule = Named<QComboBox>(dialog, "m_pcomboBox_FaceSchedule");
    auto* templates = Named<QPushButton>(dialog, "m_pBtnTemplate_Face");
    auto* linkage = Named<CGroupComboBox>(dialog, "m_pCmb_Face_TriggerCamera");
    auto* slider = Named<OxelGUIToolkit::CSlider>(dialog, "m_pHSliderFaceSen");
    auto* dynamic = Named<QCheckBox>(dialog, "m_pcheckBoxFaceDis");
    auto* save = Named<QPushButton>(dialog, "m_pBtnCameraEventSave");
    auto* label = Named<QLabel>(dialog, "m_pLabelCameraEvent");
    ASSERT_TRUE(enable && outputs && records && actions && schedule && templates && linkage && slider && dynamic &&
                save && label);

    // The fixed camera's one alarm output and one channel, as its device reports them; its record links output 1.
    ASSERT_TRUE(WaitFor([&] { return outputs->rowCount() > 0; }));
    EXPECT_THAT(RowTexts(outputs), ElementsAre(QStringLiteral("A->1")));
    EXPECT_EQ(outputs->item(0, 0)->checkState(), Qt::Checked);
    EXPECT_THAT(RowTexts(records), ElementsAre(QStringLiteral("Camera01")));
    EXPECT_TRUE(RowTexts(actions).startsWith(QStringLiteral("Audio Warning")));
    EXPECT_EQ(HeaderText(outputs), QStringLiteral("Alarm Output Linkage"));
    EXPECT_EQ(HeaderText(records), QStringLiteral("Channel Record Linkage"));
    EXPECT_EQ(HeaderText(actions), QStringLiteral("Client Action Linkage"));
    EXPECT_EQ(dynamic->text(), QStringLiteral("Enable Dynamic Analysis for Face Detection"));
    // The capability's range and the device's value.
    EXPECT_EQ(slider->minimum(), 1);
    EXPECT_EQ(slider->maximum(), 100);
    EXPECT_EQ(slider->value(), 50);
    // A week of whole days is the first template; "Custom" closes the list.
    EXPECT_EQ(schedule->currentIndex(), 0);
    EXPECT_EQ(schedule->itemData(schedule->count() - 1).toInt(), 1000);
    EXPECT_EQ(schedule->itemText(schedule->count() - 1), QStringLiteral("Custom"));
    const QAbstractItemModel* cameras = linkage->LocationModel();
    ASSERT_NE(cameras, nullptr);
    EXPECT_EQ(cameras->index(0, 0).data(257).toString(), QStringLiteral("Clear"));
    EXPECT_GT(cameras->rowCount(), 1);

    // "Templates Edit" is a button of its text's width just right of the schedule, on its line, all in view.
    QWidget* page = templates->parentWidget();
    const QRect button = RectIn(templates, page);
    const QRect combo = RectIn(schedule, page);
    EXPECT_GT(button.left(), combo.right());
    EXPECT_LE(button.left() - combo.right(), 12);
    EXPECT_EQ(button.center().y(), combo.center().y());
    EXPECT_GE(templates->width(), templates->fontMetrics().horizontalAdvance(templates->text()));
    EXPECT_LE(templates->width(), templates->sizeHint().width());
    QWidget* view = templates;
    while (view != nullptr && qobject_cast<QAbstractScrollArea*>(view->parentWidget()) == nullptr)
    {
        view = view->parentWidget();
    }
    if (view != nullptr)
    {
        EXPECT_TRUE(view->rect().contains(RectIn(templates, view))) << "the button is scrolled out of view";
    }

    EXPECT_FALSE(templates->isEnabled());
    QTest::mouseClick(enable, Qt::LeftButton, Qt::NoModifier, QPoint(8, enable->height() / 2));
    ASSERT_TRUE(enable->isChecked());
    EXPECT_TRUE(templates->isEnabled());
    EXPECT_TRUE(outputs->isEnabled());
    const QImage shot = Shot(dialog, {outputs, records}, "face-page.png");
    // The label is drawn: dark text on the light panel.
    EXPECT_GT(CountPixels(shot, OnScreen(label), [](QColor c) { return c.lightness() < 110; }), 20);

    OxelGUIToolkitSim::Reset();
    ASSERT_TRUE(save->isEnabled());
    QTest::mouseClick(save, Qt::LeftButton);
    ASSERT_TRUE(WaitFor([] { return !OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Notice).empty(); }));
    const auto notices = OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Notice);
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices.front().text, QStringLiteral("Save successful."));
    const auto kept = DaxoSim::GroupConfig(kOfficeAddress, kPort, kFaceRead, CameraNamed(kOffice)->GetChannelNo(), 0);
    ASSERT_TRUE(kept.has_value());
    ASSERT_EQ(kept->size(), sizeof(tagDAXO_DETECT_FACE));
    tagDAXO_DETECT_FACE face;
    std::memcpy(&face, kept->data(), sizeof(face));
    EXPECT_EQ(face.byEnable, 1);
    EXPECT_EQ(face.dwHandleType, 0x04u | 0x08u);
    EXPECT_EQ(face.bySensitivity, 50);
    EXPECT_EQ(face.dwRelAlarmOutChanNum, 1u);
    EXPECT_EQ(face.dwRelAlarmOut[0], 1u);

    // A recorder whose channels are IP channels: its own output, those of its IP device 1, and its IP cameras.
    ASSERT_NO_FATAL_FAILURE(ChooseCamera(dialog, kEntrance));
    ASSERT_NO_FATAL_FAILURE(ChooseFace(dialog));
    ASSERT_TRUE(WaitFor([&] { return outputs->rowCount() == 3; }));
    EXPECT_THAT(RowTexts(outputs),
                ElementsAre(QStringLiteral("A->1"), QStringLiteral("D1->1"), QStringLiteral("D1->2")));
    EXPECT_THAT(RowTexts(records), ElementsAreArray({QStringLiteral("IP Camera 01"), QStringLiteral("IP Camera 02"),
                                                     QStringLiteral("IP Camera 03"), QStringLiteral("IP Camera 04")}));
    Shot(dialog, {outputs, records}, "face-page-recorder.png");
}
} // namespace
} // namespace tessel::test
