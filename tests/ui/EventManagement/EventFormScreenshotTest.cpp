// The event form as a real window on an X server: the camera tree, the header row and the line-crossing page
// with its check tables, and an operator's clicks on a limited table; the alarm input and card link tabs. Run under
// xvfb-run on the xcb platform.
#include "ui/EventManagement/EventManagementImages.h"
#include "tests/ui/EventManagement/EventFormUi.h"

#include "tests/support/ScreenPixels.h"

#include <Vistrel/Sim.h>

#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtGui/QStandardItemModel>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QFrame>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionViewItem>
#include <QtWidgets/QTreeView>

#include <gmock/gmock.h>

namespace tessel::test
{
namespace
{
using ::testing::ElementsAre;

bool Dark(QColor colour)
{
    return colour.lightness() < 110;
}

QImage Screen()
{
    // Window id 0 makes Qt grab the whole screen instead of one widget, so the shot holds what the
    // X server shows, including anything that covers the form. The conversion fixes one 32-bit
    // pixel format, whatever depth the screen has.
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
}

// Titles column 0 and adds one row per text, writing through the row index that AddBottomLevelItem
// returns. The user data is that index plus one, so the row at index 2 carries 3.
void Fill(CCheckTableWidget& table, const QString& title, const QStringList& rows)
{
    table.SetHeaderLabel(0, title);
    for (const QString& text : rows)
    {
        const int row = table.AddBottomLevelItem();
        table.SetText(row, 0, text);
        table.SetUserDefineData(row, 0, row + 1, Qt::UserRole);
    }
}

// Where the table draws the check box of a row, in its viewport.
QRect CheckBoxOf(const QTableView& view, const QModelIndex& index)
{
    // The style can place the indicator only if the option describes the cell as the view would:
    // the rectangle from visualRect, which is in viewport coordinates, and HasCheckIndicator,
    // which says that there is a box to place. The result is a position that a click sent to the
    // viewport can use directly.
    QStyleOptionViewItem option;
    option.initFrom(view.viewport());
    option.rect = view.visualRect(index);
    option.features |= QStyleOptionViewItem::HasCheckIndicator;
    option.state |= QStyle::State_Enabled;
    return view.style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, &view);
}

// Reads column 0 from top to bottom, so that a matcher can compare the whole table at once: true,
// true, false stands for three rows of which the first two are checked.
std::vector<bool> Rows(const CCheckTableWidget& table)
{
    std::vector<bool> rows;
    for (int row = 0; row < table.TopLevelItemCount(); ++row)
    {
        rows.push_back(table.GetCheckState(row, 0));
    }
    return rows;
}

// Counts only entries of kind Notice, so other kinds in the simulator's list do not disturb the
// checks for no notice and then exactly one.
int NoticeCount()
{
    int count = 0;
    for (const VistrelSim::Notice& notice : VistrelSim::Notices())
    {
        count += notice.kind == VistrelSim::NoticeKind::Notice ? 1 : 0;
    }
    return count;
}

TEST(EventFormScreenshotTest, TheLineCrossingPageShowsItsControlsAndALimitedTableTakesBackAThirdCheck)
{
    // The notice list belongs to the simulator, not to the test, so it is cleared before the form
    // is used and again at the end. A notice left over from earlier would break the count of zero
    // below.
    VistrelSim::Reset();
    Tessel::InitEventManagementImages();
    QFrame frame;
    Ui::CEventManagement ui;
    tessel::test::SetUpEventForm(ui, &frame);

    QStandardItemModel cameras;
    auto* group = new QStandardItem("Gate");
    for (const char* name : {"Gate Camera 1", "Gate Camera 2", "Yard Camera"})
    {
        group->appendRow(new QStandardItem(name));
    }
    cameras.appendRow(group);
    ui.m_pCameraTreeViewWidget->SetTitle("Camera");
    ui.m_pCameraTreeViewWidget->SetModel(&cameras);
    QTreeView* tree = ui.m_pCameraTreeViewWidget->findChild<QTreeView*>();
    ASSERT_NE(tree, nullptr);
    // Must come after the rows are in the model: a folded group would hide the camera names, and
    // their text would be missing from the dark pixels counted for the tree.
    tree->expandAll();
    ui.m_pComboBoxCameraEventType->AddItem("Traverse Plane", "Traverse Plane", 7);
    ui.m_pLabelCameraEvent->setText("Gate Camera 1");

    CCheckTableWidget& outputs = *ui.m_pTableWidget_TPlane_Alarmout;
    Fill(outputs, "Alarm Output Linkage", {"Output 1", "Output 2", "Output 3"});
    Fill(*ui.m_pTableWidget_TPlane_Record, "Channel Record Linkage", {"Gate Camera 1", "Gate Camera 2"});
    Fill(*ui.m_pTableWidget_TPlane_Other, "Client Action Linkage",
         {"Audio Warning", "Email Linkage", "Alarm AutoPreview", "EMap Alarm"});
    ui.m_pTableWidget_TPlane_Other->SetItemWidget(0, 1, ui.m_pComboxTPlaneSound);
    // Three rows against a limit of two allow both ways of going over it: the header box, which
    // asks for three checks at once, and a click on the third row while two are set.
    outputs.SetMaxCheckedNum(2);
    // The page lays its play window into the preview frame.
    auto* video = new QWidget(ui.m_pPreviewWnd_TPlane);
    // Covers the whole preview with a colour that Dark accepts; the pixel count on the preview
    // further down relies on it. The widget is a child of the preview frame and is deleted with
    // it.
    video->setGeometry(ui.m_pPreviewWnd_TPlane->rect());
    video->setStyleSheet("background-color: rgb(24, 26, 30);");

    // As large as the main window leaves the module on this screen, so the camera page needs no scrolling.
    frame.setGeometry(0, 0, 1280, 913);
    frame.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));

    // The header box checks only as many rows as the limit allows.
    QHeaderView* header = outputs.horizontalHeader();
    // The section position and the click both use the coordinates of the header's viewport. The
    // click lands ten pixels into the first section, half-way down the header.
    const QPoint headerBox(header->sectionViewportPosition(0) + 10, header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, headerBox);
    EXPECT_THAT(Rows(outputs), ElementsAre(true, true, false));
    EXPECT_EQ(NoticeCount(), 0);

    // A third check is taken back at once, with the notice.
    QTest::mouseClick(outputs.viewport(), Qt::LeftButton, {}, CheckBoxOf(outputs, outputs.GetIndex(2, 0)).center());
    EXPECT_THAT(Rows(outputs), ElementsAre(true, true, false));
    ASSERT_EQ(NoticeCount(), 1);
    // back() is the last entry of any kind. It may be called only because the assertion above has
    // shown that the list is not empty.
    EXPECT_EQ(VistrelSim::Notices().back().text, "Reach maximum number 2.");

    // repaint draws at once and processEvents works through what is still queued, so the grab
    // shows the tables after the clicks and not before them.
    frame.repaint();
    QApplication::processEvents();
    const QImage shot = Screen();
    if (qEnvironmentVariableIsSet("TESSEL_SHOT"))
    {
        shot.save(qEnvironmentVariable("TESSEL_SHOT"));
    }

    // The tree panel, the header row and the line-crossing page are all on screen.
    EXPECT_TRUE(ui.m_pCameraTreeViewWidget->isVisible());
    EXPECT_GT(CountPixels(shot, OnScreen(tree), Dark), 40);
    for (QWidget* widget : std::initializer_list<QWidget*>{
             ui.m_pLabelEventType, ui.m_pBtnCameraEventCopyto, ui.m_pBtnCameraEventSave, ui.m_pcheckBox_TPlane,
             ui.m_pCheckBox_DualVCA_TPlane, ui.m_pBtnLockPtz_plane, ui.m_plabelTPlaneSchedule, ui.m_pBtnTemplate_TPlane,
             ui.label_40, ui.m_plabelTPlaneRegion, ui.m_plabelTPlaneLID, ui.m_pBtnPTZ_Plane, ui.m_plabelTPDirection,
             ui.m_plabelTPlaneSens})
    {
        SCOPED_TRACE(widget->objectName().toStdString());
        EXPECT_TRUE(widget->isVisible());
        // Tests the bottom right corner only, which is the corner that leaves the frame when a
        // widget is pushed out to the right or below.
        EXPECT_TRUE(frame.rect().contains(widget->mapTo(&frame, widget->rect().bottomRight())));
        EXPECT_GT(CountPixels(shot, OnScreen(widget), Dark), 10);
    }
    EXPECT_EQ(ui.m_pPreviewWnd_TPlane->size(), QSize(352, 288));
    // In integers 352 * 288 * 9 / 10 is 91238, so more than 91238 of the 101376 pixels must be
    // dark. The last tenth tolerates pixels of another colour.
    EXPECT_GT(CountPixels(shot, OnScreen(ui.m_pPreviewWnd_TPlane), Dark), 352 * 288 * 9 / 10);
    EXPECT_TRUE(ui.m_pSlider_TPlane_Sensitivity->isVisible());
    EXPECT_TRUE(ui.m_pLineEdit_TPlane_Sensitivity->isVisible());
    // Each drawing button shows its picture.
    const std::pair<QToolButton*, const char*> drawing[] = {
        {ui.m_pbtnDrawLine, ":/Tessel/EventManagement/Images/EventManagement/Draw.png"},
        {ui.m_pbtnSelectLine, ":/Tessel/EventManagement/Images/EventManagement/Select.png"},
        {ui.m_pBtnDeleteOneTPlane, ":/Tessel/EventManagement/Images/EventManagement/Delete.png"},
        {ui.m_pBtnDeleteAll_TPlane, ":/Tessel/Icon/Images/Public/Icon/Remove.png"}};
    for (const auto& [button, picture] : drawing)
    {
        SCOPED_TRACE(button->toolTip().toStdString());
        EXPECT_FALSE(button->icon().isNull());
        EXPECT_GT(PictureShare(shot, OnScreen(button), picture, button->iconSize()), 0.9);
    }
    // The tables stand side by side below the preview, fully inside the frame.
    EXPECT_LT(ui.m_pTableWidget_TPlane_Alarmout->mapTo(&frame, QPoint()).x(),
              ui.m_pTableWidget_TPlane_Record->mapTo(&frame, QPoint()).x());
    // The preview is 288 high, so 287 is its last row, and the table's top edge must lie lower
    // than that.
    EXPECT_GT(ui.m_pTableWidget_TPlane_Other->mapTo(&frame, QPoint()).y(),
              ui.m_pPreviewWnd_TPlane->mapTo(&frame, QPoint(0, 287)).y());
    EXPECT_GT(ui.m_pTableWidget_TPlane_Other->height(), 60);
    VistrelSim::Reset();
}
TEST(EventFormScreenshotTest, TheAlarmInputAndCardLinkTabsShowTheirControlsAndSwitches)
{
    VistrelSim::Reset();
    Tessel::InitEventManagementImages();
    QFrame frame;
    Ui::CEventManagement ui;
    tessel::test::SetUpEventForm(ui, &frame);
    // The frame titles the tabs; the form leaves them empty.
    ui.m_pTabWidget->setTabText(1, "Alarm Input Event");
    ui.m_pTabWidget->setTabText(5, "Card Link");
    ui.m_pTabWidget->setCurrentIndex(1);
    ui.m_pLabelTitle_AlarmIn->setText("Door Sensor <b>1</b>");
    Fill(*ui.m_pTableWidget_AlarmIn_Alarmout, "Alarm Output Linkage", {"Output 1", "Output 2"});
    Fill(*ui.m_pTableWidget_AlarmIn_Record, "Channel Record Linkage", {"Gate Camera 1"});
    Fill(*ui.m_pTableWidget_AlarmIn_Other, "Client Action Linkage",
         {"Audio Warning", "Email Linkage", "Alarm AutoPreview"});
    ui.m_pTableWidget_AlarmIn_Other->SetItemWidget(0, 1, ui.m_pComboxAlarmInputSound);

    frame.move(0, 0);
    frame.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
    frame.repaint();
    QApplication::processEvents();
    QImage shot = Screen();
    if (qEnvironmentVariableIsSet("TESSEL_SHOT"))
    {
        // The suffix gives each grab of this test a file of its own, so it does not overwrite the
        // picture the other test saves under the bare value of TESSEL_SHOT.
        shot.save(qEnvironmentVariable("TESSEL_SHOT") + ".alarmin.png");
    }

    // NO stands left of NC, and the PTZ block sits between the record and client-action tables.
    EXPECT_LT(ui.m_pRadioButtonNO->mapTo(&frame, QPoint()).x(), ui.m_pRadioButtonNC->mapTo(&frame, QPoint()).x());
    EXPECT_LT(ui.m_pTableWidget_AlarmIn_Record->mapTo(&frame, QPoint()).x(),
              ui.m_pWidgetPTZLink->mapTo(&frame, QPoint()).x());
    EXPECT_LT(ui.m_pWidgetPTZLink->mapTo(&frame, QPoint()).x(),
              ui.m_pTableWidget_AlarmIn_Other->mapTo(&frame, QPoint()).x());
    // The name is shown as it is, markup included.
    EXPECT_EQ(ui.m_pLabelTitle_AlarmIn->textFormat(), Qt::PlainText);
    for (QWidget* widget : std::initializer_list<QWidget*>{
             ui.m_pcheckBox_AlarmIn, ui.m_pLabelAlarmName_AlarmIn, ui.m_LabelAlarmStatus, ui.m_pRadioButtonNO,
             ui.m_pRadioButtonNC, ui.m_pLabelSchedule_AlarmIn, ui.m_pBtnTemplate_AlarmIn, ui.m_pLabelCameraLink_AlarmIn,
             ui.m_pCheckLinkPTZ, ui.label_4, ui.m_pRadioBtn_Preset, ui.m_pRadioBtn_Patrol, ui.m_pRadioBtn_Pattern,
             ui.m_pBtnCopyto_AlarmIn, ui.m_pBtnAlarmInSave, ui.m_pLabelTitle_AlarmIn})
    {
        SCOPED_TRACE(widget->objectName().toStdString());
        EXPECT_TRUE(widget->isVisible());
        EXPECT_TRUE(frame.rect().contains(widget->mapTo(&frame, widget->rect().bottomRight())));
        EXPECT_GT(CountPixels(shot, OnScreen(widget), Dark), 10);
    }
    EXPECT_GT(ui.m_pTableWidget_AlarmIn_Other->height(), 60);

    // The card link tab opens its targets on "Audio Play", whose switch shows both labels and its picture.
    ui.m_pTabWidget->setCurrentIndex(5);
    frame.repaint();
    QApplication::processEvents();
    shot = Screen();
    if (qEnvironmentVariableIsSet("TESSEL_SHOT"))
    {
        shot.save(qEnvironmentVariable("TESSEL_SHOT") + ".cardlink.png");
    }
    EXPECT_TRUE(ui.m_pTabWidgetAudio->isVisible());
    EXPECT_TRUE(ui.m_pAudioPlayBtn->isVisible());
    const QList<QLabel*> labels = ui.m_pAudioPlayBtn->findChildren<QLabel*>();
    // The list is indexed at 0 and 1 below, so the count has to hold before that.
    ASSERT_EQ(labels.size(), 2);
    for (QLabel* label : labels)
    {
        SCOPED_TRACE(label->text().toStdString());
        EXPECT_TRUE(label->isVisible());
        EXPECT_GT(CountPixels(shot, OnScreen(label), Dark), 10);
    }
    EXPECT_LT(labels[0]->mapTo(&frame, QPoint()).x(), labels[1]->mapTo(&frame, QPoint()).x());
    auto* picture = ui.m_pAudioPlayBtn->findChild<QPushButton*>();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->size(), QSize(30, 17));
    // The off picture is recognised by light and nearly grey pixels, with a lightness above 150
    // and a saturation below 40. More than 60 of its 30 * 17 = 510 pixels must be of that kind.
    EXPECT_GT(CountPixels(shot, OnScreen(picture), [](QColor c) { return c.lightness() > 150 && c.saturation() < 40; }),
              60);
    // A click switches it on, with the other picture, and is reported.
    int clicks = 0;
    // The lambda counts through a reference to a local, which is alive for the one click made
    // below.
    QObject::connect(ui.m_pAudioPlayBtn, &ACC::CAlarmLinkSwitchButton::SignalClicked, [&clicks]() { ++clicks; });
    QTest::mouseClick(picture, Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(ui.m_pAudioPlayBtn->GetOnorOff());
    picture->repaint();
    QApplication::processEvents();
    shot = Screen();
    // A grey pixel has equal channels and a difference of 0, so it cannot count here; green must
    // exceed red by more than 60. The grab has to be a new one, since the earlier shot still holds
    // the off picture.
    EXPECT_GT(CountPixels(shot, OnScreen(picture), [](QColor c) { return c.green() > c.red() + 60; }), 60);
    for (QWidget* widget :
         std::initializer_list<QWidget*>{ui.label_7, ui.m_pAddBtnCardLink, ui.m_pDelBtnCardLink, ui.m_pSaveBtnCardLink,
                                         ui.label_29, ui.label_52, ui.label_53})
    {
        SCOPED_TRACE(widget->objectName().toStdString());
        EXPECT_TRUE(widget->isVisible());
        EXPECT_GT(CountPixels(shot, OnScreen(widget), Dark), 10);
    }
    VistrelSim::Reset();
}
} // namespace
} // namespace tessel::test
