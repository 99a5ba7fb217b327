#include "ui_EventManagement.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QSet>
#include <QtCore/QTranslator>
#include <QtWidgets/QFrame>

#include <gmock/gmock.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace
{
using ::testing::ElementsAreArray;

// Answers nothing; remembers every text asked for, with its context.
class CRecordingTranslator : public QTranslator
{
public:
    QString translate(const char* context, const char* sourceText, const char* /*disambiguation*/,
                      int /*n*/) const override
    {
        if (context != nullptr && sourceText != nullptr)
        {
            m_asked.emplace_back(context, sourceText);
        }
        return QString();
    }
    bool isEmpty() const override { return false; }

    mutable std::vector<std::pair<std::string, std::string>> m_asked;
};

// The form on its frame, built with the recording translator installed.
class EventFormTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QCoreApplication::installTranslator(&m_translator);
        m_ui.setupUi(&m_frame);
        QCoreApplication::removeTranslator(&m_translator);
    }
    void TearDown() override { QCoreApplication::removeTranslator(&m_translator); }

    QWidget* Find(const char* name) const { return m_frame.findChild<QWidget*>(name); }

    CRecordingTranslator m_translator;
    QFrame m_frame;
    Ui::CEventManagement m_ui;
};

TEST_F(EventFormTest, TheFrameCarriesNineUntitledTabsAndTheNineteenCameraPagesAtTheirIndexes)
{
    EXPECT_EQ(m_frame.objectName(), "CEventManagement");
    EXPECT_EQ(m_frame.size(), QSize(1155, 718));
    EXPECT_EQ(m_frame.windowTitle(), "CEventManagement");

    const std::vector<std::string> tabs = {"m_pTabWidgetPage1",       "m_pTabWidgetPage2",    "m_pTabWidgetPage3",
                                           "m_pTabWidgetPage4",       "m_pTabWidgetPage5",    "m_pTabWidgetCardLink",
                                           "m_pTabWidgetCrossDevice", "m_pTabWidgetChanCtrl", "m_pTab_Calvor"};
    std::vector<std::string> seen;
    for (int tab = 0; tab < m_ui.m_pTabWidget->count(); ++tab)
    {
        seen.push_back(m_ui.m_pTabWidget->widget(tab)->objectName().toStdString());
        EXPECT_TRUE(m_ui.m_pTabWidget->tabText(tab).isEmpty()) << tab;
    }
    EXPECT_THAT(seen, ElementsAreArray(tabs));
    EXPECT_EQ(m_ui.m_pTabWidget->currentIndex(), 0);

    const std::vector<std::string> pages = {
        "pageMotion",  "pageCover",     "pagePir",       "pageVILost",  "pageAudio",     "pageDefocus", "pageFace",
        "pageTPlane",  "pageIntrusion", "pageEntrance",  "pageExiting", "pageLoitering", "pageRapid",   "pageGroup",
        "pageParking", "pageBaggage",   "pageUnBaggage", "pageScene",   "pageVcaDete"};
    seen.clear();
    for (int index = 0; index < m_ui.m_pStackedWidgetCameraEvent->count(); ++index)
    {
        seen.push_back(m_ui.m_pStackedWidgetCameraEvent->widget(index)->objectName().toStdString());
    }
    EXPECT_THAT(seen, ElementsAreArray(pages));
    EXPECT_EQ(m_ui.m_pStackedWidgetCameraEvent->currentIndex(), 7);
    EXPECT_EQ(m_ui.m_pStackedWidgetCameraEvent->currentWidget(), m_ui.pageTPlane);

    EXPECT_TRUE(m_ui.m_pLabelCameraEvent->text().isEmpty());
    EXPECT_EQ(m_ui.m_pLabelCameraEvent->textFormat(), Qt::PlainText);
    EXPECT_EQ(m_ui.widget_2->minimumWidth(), 228);
    EXPECT_EQ(m_ui.widget_2->maximumWidth(), 228);
    EXPECT_TRUE(m_ui.widget_2->styleSheet().startsWith("QWidget#widget_2"));
    EXPECT_TRUE(m_ui.widget_3->styleSheet().contains("34 5 16 5;\n\tborder-width:34 5 16 5;"));
}

struct MemberCase
{
    const char* name;
    const char* cls;
    QSize minimum; // (-1, -1): not checked
    QSize maximum;
    const char* text;
};

constexpr int kAny = QWIDGETSIZE_MAX;

TEST_F(EventFormTest, MembersHaveTheirClassSizeAndText)
{
    const std::vector<MemberCase> cases = {
        {"m_pLabelEventType", "QLabel", {130, 24}, {130, 24}, "Select Event Type:"},
        {"m_pComboBoxCameraEventType", "OxelGUIToolkit::CComboBox", {150, 24}, {150, 24}, nullptr},
        {"m_pBtnCameraEventCopyto", "OxelGUIToolkit::CPushButton", {110, 24}, {110, 24}, "Copy to..."},
        {"m_pBtnCameraEventSave", "OxelGUIToolkit::CPushButton", {110, 24}, {110, 24}, "Save"},
        {"m_pCameraTreeViewWidget", "CTreeViewWidget", {-1, -1}, {kAny, kAny}, nullptr},
        {"m_pTabWidget", "OxelGUIToolkit::CTabWidget", {-1, -1}, {kAny, kAny}, nullptr},
        {"m_pcheckBox_Motion", "OxelGUIToolkit::CCheckBox", {130, 0}, {kAny, kAny}, "Enable"},
        {"m_pCBEnableDisplay", "OxelGUIToolkit::CCheckBox", {0, 24}, {kAny, kAny}, "Enable Motion Dynamic Analysis"},
        {"m_pSlider_Motion_Sensitivity", "OxelGUIToolkit::CRankSlider", {20, 0}, {kAny, 174}, nullptr},
        {"m_pPreviewWnd_Motion", "QFrame", {352, 288}, {352, 288}, nullptr},
        {"m_ptimeEdit_Schedule_start", "OxelGUIToolkit::CTimeEdit", {130, 24}, {kAny, kAny}, nullptr},
        {"m_pBtnDelete", "OxelGUIToolkit::CPushButton", {110, 24}, {110, 24}, "Delete"},
        {"m_plabelProportion", "QLabel", {180, 0}, {kAny, kAny}, "Proportion of Object on Area:"},
        {"m_pTableWidget_Motion_Record", "CCheckTableWidget", {240, 0}, {240, kAny}, nullptr},
        {"m_pTableWidget_Motion_Other", "CCheckTableWidgetEx", {240, 0}, {240, kAny}, nullptr},
        {"m_pCmb_Motion_TriggerCamera", "CGroupComboBox", {290, 24}, {290, 24}, nullptr},
        {"m_pLineEdit_Cover_Sensitivity", "OxelGUIToolkit::CLineEdit", {24, 24}, {24, 24}, nullptr},
        {"m_pTableWidget_Cover_Other", "CCheckTableWidgetEx", {240, 10}, {240, kAny}, nullptr},
        {"m_pEdit_Pir_Name", "OxelGUIToolkit::CValidateLineEdit", {280, 24}, {kAny, 24}, nullptr},
        {"label_23", "QLabel", {130, 24}, {kAny, kAny}, "Alarm Name:"},
        {"m_pcheckBox_Audio", "OxelGUIToolkit::CCheckBox", {0, 24}, {kAny, kAny}, "Enable Audio Input Exception"},
        {"m_pcheckBoxAudioAbnDrop", "OxelGUIToolkit::CCheckBox", {0, 24}, {kAny, kAny}, "Sound intensity Steep Drop"},
        {"m_pHSliderAudioSen", "OxelGUIToolkit::CSlider", {150, 24}, {150, 24}, nullptr},
        {"m_plabelAudioThr", "QLabel", {130, 24}, {130, 24}, "Threshold:"},
        {"m_pWidgetAudioShow", "CAudioShowWidget", {480, 150}, {480, 150}, nullptr},
        {"m_pSliderDefoucsSen", "OxelGUIToolkit::CSlider", {150, 24}, {150, 24}, nullptr},
        {"m_plabelDefoucsSen", "QLabel", {130, 24}, {130, 24}, "Sensitivity:"},
        {"m_pcheckBoxFaceDis",
         "OxelGUIToolkit::CCheckBox",
         {0, 24},
         {kAny, 24},
         "Enable Dynamic Analysis for Face Detection"},
        {"m_pComboxFaceSound", "OxelGUIToolkit::CComboBox", {-1, -1}, {130, kAny}, nullptr},
        {"m_pCmb_VcaDete_TriggerCamera", "CGroupComboBox", {280, 24}, {kAny, 24}, nullptr},
        {"m_pcheckBox_TPlane", "OxelGUIToolkit::CCheckBox", {130, 24}, {kAny, 22}, "Enable"},
        {"m_pCheckBox_DualVCA_TPlane", "OxelGUIToolkit::CCheckBox", {130, 24}, {130, 24}, "Enable Dual-VCA"},
        {"m_pCheckBox_DualVCA_Instrusion", "OxelGUIToolkit::CCheckBox", {0, 24}, {kAny, 24}, "Enable Dual-VCA"},
        {"m_pBtnLockPtz_plane", "OxelGUIToolkit::CPushButton", {-1, -1}, {kAny, kAny}, "Lock"},
        {"m_pBtnLockPtz_region", "OxelGUIToolkit::CPushButton", {0, 24}, {150, 24}, "Lock"},
        {"m_pBtnLockPtz_Loitering", "OxelGUIToolkit::CPushButton", {150, 24}, {150, 24}, "Lock"},
        {"m_pcomboBox_BaggageSchedule", "OxelGUIToolkit::CComboBox", {135, 24}, {150, 24}, nullptr},
        {"m_pBtnTemplate_Loitering", "OxelGUIToolkit::CPushButton", {0, 24}, {130, 24}, "Templates Edit"},
        {"m_pCmb_Instruction_TriggerCamera", "CGroupComboBox", {280, 24}, {280, 24}, nullptr},
        {"m_pCmb_ExitingTriggerCamera", "CGroupComboBox", {290, 24}, {290, 24}, nullptr},
        {"m_pCmb_BagageTriggerCamera", "CGroupComboBox", {280, 24}, {280, 24}, nullptr},
        {"m_plabelTPlaneLID", "QLabel", {130, 24}, {130, 24}, "Line ID:"},
        {"m_pLabelRagionID", "QLabel", {180, 0}, {kAny, kAny}, "Region ID:"},
        {"m_pcomboBox_uBaRegionID", "OxelGUIToolkit::CComboBox", {135, 24}, {150, kAny}, nullptr},
        {"m_plabelTPDirection", "QLabel", {130, 24}, {130, kAny}, "Direction:"},
        {"m_plabelRPcent", "QLabel", {-1, -1}, {kAny, kAny}, "%"},
        {"label_2", "QLabel", {-1, -1}, {kAny, kAny}, "sec"},
        {"m_plabelDurationSec_Parking", "QLabel", {30, 24}, {80, 24}, "sec"},
        {"m_plabel_Duration_Group", "QLabel", {130, 24}, {kAny, kAny}, "Rate:"},
        {"m_plineEditGroupDur", "OxelGUIToolkit::CLineEdit", {150, 24}, {kAny, 24}, nullptr},
        {"label_33", "QLabel", {80, 24}, {80, 24}, "Sensitivity:"},
        {"m_pSlider_UnBaggage_Sensitivity", "OxelGUIToolkit::CSlider", {20, 0}, {kAny, 174}, nullptr},
        {"m_pLineEdit_TPlane_Sensitivity", "OxelGUIToolkit::CLineEdit", {29, 24}, {29, 24}, nullptr},
        {"m_pPreviewWnd_UnBaggage", "QFrame", {352, 288}, {352, 288}, nullptr},
        {"m_pTableWidget_Group_Other", "CCheckTableWidgetEx", {240, 0}, {240, kAny}, nullptr},
        {"m_pComboxIntrsionSound", "OxelGUIToolkit::CComboBox", {-1, -1}, {kAny, kAny}, nullptr},
        {"m_pComboxUnBagSound", "OxelGUIToolkit::CComboBox", {-1, -1}, {kAny, kAny}, nullptr},
        {"m_pComboxDefoucsSound", "OxelGUIToolkit::CComboBox", {-1, -1}, {kAny, kAny}, nullptr},
        {"m_pBtnLockPtz_UnBaggage", "OxelGUIToolkit::CPushButton", {150, 24}, {150, kAny}, "Lock"},
        {"m_pBtnPTZ_Exiting", "OxelGUIToolkit::CPushButton", {130, 24}, {130, 24}, "PTZ"},
        {"m_pcheckBox_VCADetection", "OxelGUIToolkit::CCheckBox", {-1, -1}, {kAny, kAny}, "Enable"},
    };
    for (const MemberCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        QWidget* widget = Find(c.name);
        ASSERT_NE(widget, nullptr);
        EXPECT_TRUE(widget->inherits(c.cls)) << widget->metaObject()->className();
        if (c.minimum.width() >= 0)
        {
            EXPECT_EQ(widget->minimumSize(), c.minimum);
        }
        EXPECT_EQ(widget->maximumSize(), c.maximum);
        if (c.text != nullptr)
        {
            EXPECT_EQ(widget->property("text").toString().toStdString(), c.text);
        }
        EXPECT_FALSE(widget->isHidden());
        EXPECT_TRUE(widget->isEnabled());
    }
}

TEST_F(EventFormTest, OnlyTheTamperSliderGetsARangeAndEveryFieldStartsEmpty)
{
    EXPECT_EQ(m_ui.m_pSlider_Cover_Sensitivity->minimum(), 0);
    EXPECT_EQ(m_ui.m_pSlider_Cover_Sensitivity->maximum(), 99);
    EXPECT_EQ(m_ui.m_pSlider_Cover_Sensitivity->value(), 0);
    EXPECT_FALSE(m_ui.m_pSlider_Cover_Sensitivity->invertedAppearance());
    EXPECT_EQ(m_ui.m_pSlider_Cover_Sensitivity->orientation(), Qt::Vertical);
    EXPECT_EQ(m_ui.m_pSlider_TPlane_Sensitivity->orientation(), Qt::Vertical);
    EXPECT_EQ(m_ui.m_pHSliderAudioSen->orientation(), Qt::Horizontal);

    EXPECT_EQ(m_ui.m_pWidgetAudioShow->size(), QSize(480, 150));

    // The people-gathering page has no sensitivity controls under any of the other pages' names.
    for (const char* name :
         {"m_pLabel_Group_Sensitivity", "m_pSlider_Group_Sensitivity", "m_pLineEdit_Group_Sensitivity"})
    {
        EXPECT_EQ(m_ui.pageGroup->findChild<QWidget*>(name), nullptr) << name;
    }
    EXPECT_TRUE(m_ui.pageGroup->findChildren<QSlider*>().isEmpty());

    for (QComboBox* combo : m_frame.findChildren<QComboBox*>())
    {
        EXPECT_EQ(combo->count(), 0) << combo->objectName().toStdString();
    }
    for (QLineEdit* edit : m_frame.findChildren<QLineEdit*>())
    {
        if (qobject_cast<QAbstractSpinBox*>(edit->parentWidget()) != nullptr)
        {
            continue;
        }
        EXPECT_TRUE(edit->text().isEmpty()) << edit->objectName().toStdString();
    }
    for (QCheckBox* box : m_frame.findChildren<QCheckBox*>())
    {
        EXPECT_FALSE(box->isChecked()) << box->objectName().toStdString();
    }
    // The form hides and disables nothing; only the tab and stack pages not shown are hidden by their owners.
    for (QWidget* widget : m_frame.findChildren<QWidget*>())
    {
        const QString name = widget->objectName();
        if (!name.startsWith("m_p") && !name.startsWith("label"))
        {
            continue;
        }
        const QWidget* parent = widget->parentWidget();
        const bool page = parent != nullptr && (qobject_cast<const QStackedWidget*>(parent) != nullptr);
        EXPECT_TRUE(page || !widget->isHidden()) << name.toStdString();
        EXPECT_TRUE(widget->isEnabled()) << name.toStdString();
    }
}

TEST_F(EventFormTest, DrawingButtonsShowOnlyTheirSharedIconWithATip)
{
    const std::vector<std::string> words = {"TPlane", "Intrusion", "Entrance", "Exiting", "Loitering",
                                            "Rapid",  "Group",     "Parking",  "Baggage", "UnBaggage"};
    // Tool tip (the draw tip read as "Draw") -> the icon all pages share.
    std::map<std::string, qint64> keys;
    for (const std::string& word : words)
    {
        SCOPED_TRACE(word);
        const QList<QToolButton*> buttons =
            m_frame.findChild<QWidget*>(QString::fromStdString("page" + word))->findChildren<QToolButton*>();
        std::vector<std::string> tips;
        for (QToolButton* button : buttons)
        {
            SCOPED_TRACE(button->objectName().toStdString());
            tips.push_back(button->toolTip().toStdString());
            EXPECT_TRUE(button->text().isEmpty());
            EXPECT_EQ(button->size(), QSize(20, 20));
            EXPECT_EQ(button->styleSheet(), "QToolButton{border:transparent;}");
            const std::string role = button->toolTip().startsWith("Draw") ? "Draw" : tips.back();
            const auto key = keys.emplace(role, button->icon().cacheKey()).first;
            EXPECT_EQ(button->icon().cacheKey(), key->second);
        }
        const std::string draw = word == "TPlane" ? "Draw Line" : "Draw Region";
        EXPECT_THAT(tips, ElementsAreArray(
                              {draw, std::string("Click and Drag"), std::string("Delete"), std::string("Delete All")}));
    }
    EXPECT_EQ(keys.size(), 4U);
    EXPECT_NE(m_ui.m_pbtnDrawLine, nullptr);
    EXPECT_EQ(m_ui.m_pbtnDrawLine->toolTip(), "Draw Line");
    EXPECT_EQ(m_ui.m_pBtnDeleteOneRegion->toolTip(), "Delete");
    EXPECT_EQ(m_ui.m_pBtnDeleteAll_UnBaggage->toolTip(), "Delete All");
    // The motion page's delete-all button shows the same picture as the rule pages'.
    EXPECT_EQ(m_ui.m_pBtnDeleteAll_Motion->icon().cacheKey(), keys["Delete All"]);
    EXPECT_EQ(m_ui.m_pBtnDeleteAll_Motion->toolTip(), "Delete All");
    EXPECT_EQ(m_ui.m_pBtnWhole_Cover->toolTip(), "All Area");
    EXPECT_EQ(m_ui.m_pBtnDeleteSelect_Cover->toolTip(), "Delete");
    EXPECT_TRUE(m_ui.m_pBtnWhole_Motion->text().isEmpty());
}

TEST_F(EventFormTest, EveryTextGoesThroughTheFormsContext)
{
    const std::vector<std::string> texts = {"CEventManagement",
                                            "Select Event Type:",
                                            "Copy to...",
                                            "Save",
                                            "Enable",
                                            "Enable Dual-VCA",
                                            "Lock",
                                            "Arm Schedule:",
                                            "Templates Edit",
                                            "Camera Linkage:",
                                            "Arm Regions",
                                            "Line ID:",
                                            "Region ID:",
                                            "PTZ",
                                            "Direction:",
                                            "Duration:",
                                            "sec",
                                            "Rate:",
                                            "%",
                                            "Sensitivity:",
                                            "Enable Motion Dynamic Analysis",
                                            "Configuration:",
                                            "Switch Day and Night Settings:",
                                            "Start Time:",
                                            "End Time:",
                                            "Switch Day and Night:",
                                            "Proportion of Object on Area:",
                                            "Delete",
                                            "Delete All",
                                            "Enable Audio Input Exception",
                                            "Sound Intensity Steep Rise",
                                            "Sound intensity Steep Drop",
                                            "Threshold:",
                                            "Enable Dynamic Analysis for Face Detection",
                                            "Alarm Name:",
                                            "Draw Line",
                                            "Draw Region",
                                            "Click and Drag",
                                            "All Area"};
    QSet<QString> asked;
    for (const auto& call : m_translator.m_asked)
    {
        if (call.first == "CEventManagement")
        {
            asked.insert(QString::fromStdString(call.second));
        }
    }
    for (const std::string& text : texts)
    {
        EXPECT_TRUE(asked.contains(QString::fromStdString(text))) << text;
    }
    const QSet<QString> formTexts = [&]
    {
        QSet<QString> set;
        for (const std::string& text : texts)
        {
            set.insert(QString::fromStdString(text));
        }
        return set;
    }();
    for (const auto& call : m_translator.m_asked)
    {
        if (call.first != "CEventManagement")
        {
            EXPECT_FALSE(formTexts.contains(QString::fromStdString(call.second))) << call.first << ": " << call.second;
        }
    }
}

// The member that follows `from` in the focus chain, among the members of the chain.
QWidget* NextMember(QWidget* from, const QSet<QWidget*>& members)
{
    QWidget* widget = from->nextInFocusChain();
    for (int step = 0; step < 20000 && widget != from; ++step, widget = widget->nextInFocusChain())
    {
        if (members.contains(widget))
        {
            return widget;
        }
    }
    return nullptr;
}

TEST_F(EventFormTest, TheFocusChainWalksThePagesInOrder)
{
    const std::vector<const char*> chain = {"m_pTabWidget",
                                            "m_pComboBoxCameraEventType",
                                            "m_pcheckBox_Motion",
                                            "m_pCBEnableDisplay",
                                            "m_pcomboBox_MotionSchedule",
                                            "m_pBtnTemplate_Motion",
                                            "m_pcomboBox_Configuration",
                                            "m_pCmb_Motion_TriggerCamera",
                                            "m_pComboxMotionSound",
                                            "m_pSlider_Motion_Sensitivity",
                                            "m_pLineEdit_Motion_Sensitivity",
                                            "m_pBtnWhole_Motion",
                                            "m_pBtnDeleteAll_Motion",
                                            "m_pBtnDelete",
                                            "m_pBtnDeleteAll",
                                            "m_pcomboBox_SwitchDayNight",
                                            "m_ptimeEdit_Schedule_start",
                                            "m_ptimeEdit_Schedule_end",
                                            "m_pcomboBox_RegionID",
                                            "m_pcomboBox_DayAndNight",
                                            "m_pSlider_Proportion",
                                            "m_pSlider_Sensitivity_Expert",
                                            "m_pProportionLineEdit",
                                            "m_pSensitivityLineEdit",
                                            "m_pTableWidget_Motion_Alarmout",
                                            "m_pTableWidget_Motion_Record",
                                            "m_pTableWidget_Motion_Other",
                                            "m_pcheckBox_Cover",
                                            "m_pcomboBox_CoverSchedule",
                                            "m_pBtnTemplate_Cover",
                                            "m_pCmb_Tamper_TriggerCamera",
                                            "m_pComboxTamperSound",
                                            "m_pSlider_Cover_Sensitivity",
                                            "m_pLineEdit_Cover_Sensitivity",
                                            "m_pBtnWhole_Cover",
                                            "m_pBtnDeleteSelect_Cover",
                                            "m_pTableWidget_Cover_Alarmout",
                                            "m_pTableWidget_Cover_Other",
                                            "m_pcheckBox_PIRAlarm",
                                            "m_pEdit_Pir_Name",
                                            "m_pcomboBox_PIRSchedule",
                                            "m_pBtnTemplate_PIR",
                                            "m_pCmb_Pir_TriggerCamera",
                                            "m_pTableWidget_Pir_Alarmout",
                                            "m_pTableWidget_Pir_Record",
                                            "m_pTableWidget_Pir_Other",
                                            "m_pComboxPirSound",
                                            "m_pcheckBox_VideoLoss",
                                            "m_pcomboBox_VILostSchedule",
                                            "m_pBtnTemplate_VILost",
                                            "m_pCmb_VILost_TriggerCamera",
                                            "m_pComboxVLostSound",
                                            "m_pTableWidget_VILost_Alarmout",
                                            "m_pTableWidget_VILost_Other",
                                            "m_pcheckBox_Audio",
                                            "m_pcheckBoxAudioAbn",
                                            "m_pHSliderAudioSen",
                                            "m_pHSliderAudioThr",
                                            "m_pcheckBoxAudioAbnDrop",
                                            "m_pHSliderAudioSenDrop",
                                            "m_pcomboBox_AudioSchedule",
                                            "m_pBtnTemplate_Audio",
                                            "m_pCmb_Audio_TriggerCamera",
                                            "m_pComboxAudioSound",
                                            "m_pTableWidgetAudioAOut",
                                            "m_pTableWidgetAudioRecord",
                                            "m_pTableWidgetAudioOther",
                                            "m_pcheckBox_Defocus",
                                            "m_pSliderDefoucsSen",
                                            "m_pCmb_Defocus_TriggerCamera",
                                            "m_pTableWidgetDefocusAOut",
                                            "m_pTableWidgetDefocusOther",
                                            "m_pComboxDefoucsSound",
                                            "m_pcheckBox_Face",
                                            "m_pcomboBox_FaceSchedule",
                                            "m_pBtnTemplate_Face",
                                            "m_pCmb_Face_TriggerCamera",
                                            "m_pHSliderFaceSen",
                                            "m_pcheckBoxFaceDis",
                                            "m_pComboxFaceSound",
                                            "m_pTableWidgetFaceAOut",
                                            "m_pTableWidgetFaceRecord",
                                            "m_pTableWidgetFaceOther",
                                            "m_pcheckBox_TPlane",
                                            "m_pCheckBox_DualVCA_TPlane",
                                            "m_pBtnLockPtz_plane",
                                            "m_pcomboBox_TPlaneSchedule",
                                            "m_pBtnTemplate_TPlane",
                                            "m_pCmb_TPlane_TriggerCamera",
                                            "m_pComboxTPlaneSound",
                                            "m_pcomboBoxTPlaneLID",
                                            "m_pBtnPTZ_Plane",
                                            "m_pcomboBoxTPDirection",
                                            "m_pSlider_TPlane_Sensitivity",
                                            "m_pLineEdit_TPlane_Sensitivity",
                                            "m_pbtnDrawLine",
                                            "m_pbtnSelectLine",
                                            "m_pBtnDeleteOneTPlane",
                                            "m_pBtnDeleteAll_TPlane",
                                            "m_pTableWidget_TPlane_Alarmout",
                                            "m_pTableWidget_TPlane_Record",
                                            "m_pTableWidget_TPlane_Other",
                                            "m_pcheckBox_Intrusion",
                                            "m_pCheckBox_DualVCA_Instrusion",
                                            "m_pBtnLockPtz_region",
                                            "m_pcomboBox_IntrusionSchedule",
                                            "m_pBtnTemplate_Intrusion",
                                            "m_pCmb_Instruction_TriggerCamera",
                                            "m_pcomboBox_InRegionID",
                                            "m_pBtnPTZ_Region",
                                            "m_plineEditIntrusionDur",
                                            "m_plineEditRPercent",
                                            "m_pComboxIntrsionSound",
                                            "m_pSlider_Intrusion_Sensitivity",
                                            "m_pLineEdit_Intrusion_Sensitivity",
                                            "m_pbtnDrawRegion",
                                            "m_pbtnSelectRegion",
                                            "m_pBtnDeleteOneRegion",
                                            "m_pBtnDeleteAll_Intrusion",
                                            "m_pTableWidget_Intrusion_Alarmout",
                                            "m_pTableWidget_Intrusion_Record",
                                            "m_pTableWidget_Intrusion_Other",
                                            "m_pcheckBox_Entrance",
                                            "m_pCheckBox_DualVCA_Entrance",
                                            "m_pBtnLockPtz_Entrance",
                                            "m_pcomboBox_EntranceSchedule",
                                            "m_pBtnTemplate_Entrance",
                                            "m_pCmb_Entrance_TriggerCamera",
                                            "m_pComboxEntranceSound",
                                            "m_pcomboBox_EnRegionID",
                                            "m_pBtnPTZ_Entrance",
                                            "m_pSlider_Entrance_Sensitivity",
                                            "m_pLineEdit_Entrance_Sensitivity",
                                            "m_pbtnDrawEntrance",
                                            "m_pbtnSelectEntrance",
                                            "m_pBtnDeleteOneEntrance",
                                            "m_pBtnDeleteAll_Entrance",
                                            "m_pTableWidget_Entrance_Alarmout",
                                            "m_pTableWidget_Entrance_Record",
                                            "m_pTableWidget_Entrance_Other",
                                            "m_pcheckBox_Exiting",
                                            "m_pCheckBox_DualVCA_Exiting",
                                            "m_pBtnLockPtz_Exiting",
                                            "m_pcomboBox_ExitingSchedule",
                                            "m_pBtnTemplate_Exiting",
                                            "m_pCmb_ExitingTriggerCamera",
                                            "m_pComboxExitingSound",
                                            "m_pcomboBox_ExRegionID",
                                            "m_pBtnPTZ_Exiting",
                                            "m_pSlider_Exiting_Sensitivity",
                                            "m_pLineEdit_Exiting_Sensitivity",
                                            "m_pbtnDrawExiting",
                                            "m_pbtnSelectExiting",
                                            "m_pBtnDeleteOneExiting",
                                            "m_pBtnDeleteAll_Exiting",
                                            "m_pTableWidget_Exiting_Alarmout",
                                            "m_pTableWidget_Exiting_Record",
                                            "m_pTableWidget_Exiting_Other",
                                            "m_pcheckBox_Loitering",
                                            "m_pCheckBox_DualVCA_Loitering",
                                            "m_pBtnLockPtz_Loitering",
                                            "m_pComboxLoiteringSound",
                                            "m_pcomboBox_LoiteringSchedule",
                                            "m_pBtnTemplate_Loitering",
                                            "m_pCmb_Loitering_TriggerCamera",
                                            "m_pcomboBox_LoRegionID",
                                            "m_pBtnPTZ_Loitering",
                                            "m_plineEditLoiteringDur",
                                            "m_pSlider_Loitering_Sensitivity",
                                            "m_pLineEdit_Loitering_Sensitivity",
                                            "m_pbtnDrawLoitering",
                                            "m_pbtnSelectLoitering",
                                            "m_pBtnDeleteOneLoitering",
                                            "m_pBtnDeleteAll_Loitering",
                                            "m_pTableWidget_Loitering_Alarmout",
                                            "m_pTableWidget_Loitering_Record",
                                            "m_pTableWidget_Loitering_Other",
                                            "m_pcheckBox_Rapid",
                                            "m_pCheckBox_DualVCA_Rapid",
                                            "m_pBtnLockPtz_Rapid",
                                            "m_pcomboBox_RapidSchedule",
                                            "m_pBtnTemplate_Rapid",
                                            "m_pCmb_Rapid_TriggerCamera",
                                            "m_pComboxRapidSound",
                                            "m_pcomboBox_RaRegionID",
                                            "m_pBtnPTZ_Rapid",
                                            "m_pSlider_Rapid_Sensitivity",
                                            "m_pLineEdit_Rapid_Sensitivity",
                                            "m_pbtnDrawRapid",
                                            "m_pbtnSelectRapid",
                                            "m_pBtnDeleteOneRapid",
                                            "m_pBtnDeleteAll_Rapid",
                                            "m_pTableWidget_Rapid_Alarmout",
                                            "m_pTableWidget_Rapid_Record",
                                            "m_pTableWidget_Rapid_Other",
                                            "m_pcheckBox_Group",
                                            "m_pCheckBox_DualVCA_Group",
                                            "m_pBtnLockPtz_Group",
                                            "m_pComboxGroupSound",
                                            "m_pcomboBox_GroupSchedule",
                                            "m_pBtnTemplate_Group",
                                            "m_pCmb_Group_TriggerCamera",
                                            "m_pcomboBox_GrRegionID",
                                            "m_pBtnPTZ_Group",
                                            "m_plineEditGroupDur",
                                            "m_pbtnDrawGroup",
                                            "m_pbtnSelectGroup",
                                            "m_pBtnDeleteOneGroup",
                                            "m_pBtnDeleteAll_Group",
                                            "m_pTableWidget_Group_Alarmout",
                                            "m_pTableWidget_Group_Record",
                                            "m_pTableWidget_Group_Other",
                                            "m_pcheckBox_Parking",
                                            "m_pCheckBox_DualVCA_Parking",
                                            "m_pBtnLockPtz_Parking",
                                            "m_pComboxParkingSound",
                                            "m_pcomboBox_ParkingSchedule",
                                            "m_pBtnTemplate_Parking",
                                            "m_pCmb_Parking_TriggerCamera",
                                            "m_pcomboBox_PrRegionID",
                                            "m_pBtnPTZ_Parking",
                                            "m_plineEditParkingDur",
                                            "m_pSlider_Parking_Sensitivity",
                                            "m_pLineEdit_Parking_Sensitivity",
                                            "m_pbtnDrawParking",
                                            "m_pbtnSelectParking",
                                            "m_pBtnDeleteOneParking",
                                            "m_pBtnDeleteAll_Parking",
                                            "m_pTableWidget_Parking_Alarmout",
                                            "m_pTableWidget_Parking_Record",
                                            "m_pTableWidget_Parking_Other",
                                            "m_pcheckBox_Baggage",
                                            "m_pCheckBox_DualVCA_Baggage",
                                            "m_pBtnLockPtz_Baggage",
                                            "m_pcomboBox_BaggageSchedule",
                                            "m_pBtnTemplate_Baggage",
                                            "m_pCmb_BagageTriggerCamera",
                                            "m_pcomboBox_BaRegionID",
                                            "m_pBtnPTZ_Baggage",
                                            "m_pComboxBaggageSound",
                                            "m_plineEditBaggageDur",
                                            "m_pSlider_Baggage_Sensitivity",
                                            "m_pLineEdit_Baggage_Sensitivity",
                                            "m_pbtnDrawBaggage",
                                            "m_pbtnSelectBaggage",
                                            "m_pBtnDeleteOneBaggage",
                                            "m_pBtnDeleteAll_Baggage",
                                            "m_pTableWidget_Baggage_Alarmout",
                                            "m_pTableWidget_Baggage_Record",
                                            "m_pTableWidget_Baggage_Other",
                                            "m_pcheckBox_UnBaggage",
                                            "m_pCheckBox_DualVCA_UnBaggage",
                                            "m_pBtnLockPtz_UnBaggage",
                                            "m_pcomboBox_UnBaggageSchedule",
                                            "m_pBtnTemplate_UnBaggage",
                                            "m_pCmb_UnBaggage_TriggerCamera",
                                            "m_pcomboBox_uBaRegionID",
                                            "m_pBtnPTZ_UnBaggage",
                                            "m_pComboxUnBagSound",
                                            "m_plineEditUnBaggageDur",
                                            "m_pSlider_UnBaggage_Sensitivity",
                                            "m_pLineEdit_UnBaggage_Sensitivity",
                                            "m_pbtnDrawUnBaggage",
                                            "m_pbtnSelectUnBaggage",
                                            "m_pBtnDeleteOneUnBaggage",
                                            "m_pBtnDeleteAll_UnBaggage",
                                            "m_pTableWidget_UnBaggage_Alarmout",
                                            "m_pTableWidget_UnBaggage_Record",
                                            "m_pTableWidget_UnBaggage_Other",
                                            "m_pcheckBox_Scene",
                                            "m_pHSliderSceneSen",
                                            "m_pcomboBox_SceneSchedule",
                                            "m_pBtnTemplate_Scene",
                                            "m_pCmb_Scene_TriggerCamera",
                                            "m_pComboxSceneSound",
                                            "m_pTableWidgetSceneAOut",
                                            "m_pTableWidgetSceneRecord",
                                            "m_pTableWidgetSceneOther",
                                            "m_pcheckBox_VCADetection",
                                            "m_pcomboBox_VCADSchedule",
                                            "m_pBtnTemplate_VCADetection",
                                            "m_pCmb_VcaDete_TriggerCamera",
                                            "m_pTableWidget_VCAD_Alarmout",
                                            "m_pTableWidget_VCAD_Record",
                                            "m_pTableWidget_VCAD_Other",
                                            "m_pComboxVCADSound",
                                            "m_pBtnCameraEventCopyto",
                                            "m_pBtnCameraEventSave"};
    QSet<QWidget*> members;
    for (const char* name : chain)
    {
        QWidget* widget = Find(name);
        ASSERT_NE(widget, nullptr) << name;
        members.insert(widget);
    }
    for (size_t i = 0; i + 1 < chain.size(); ++i)
    {
        EXPECT_EQ(NextMember(Find(chain[i]), members), Find(chain[i + 1])) << chain[i] << " -> " << chain[i + 1];
    }
    EXPECT_EQ(NextMember(m_ui.m_pTabWidget, members), m_ui.m_pComboBoxCameraEventType);
    EXPECT_EQ(NextMember(m_ui.m_pComboxVCADSound, members), m_ui.m_pBtnCameraEventCopyto);
    EXPECT_EQ(NextMember(m_ui.m_pBtnCameraEventCopyto, members), m_ui.m_pBtnCameraEventSave);
    EXPECT_EQ(NextMember(m_ui.m_pTableWidget_TPlane_Other, members), m_ui.m_pcheckBox_Intrusion);
}
} // namespace

namespace
{
TEST(AudioShowWidgetTest, TheChartFixesItsOwnSizeAndFillsItsBackground)
{
    CAudioShowWidget chart;
    EXPECT_EQ(chart.minimumSize(), QSize(480, 200));
    EXPECT_EQ(chart.maximumSize(), QSize(480, 200));
    const QImage picture = chart.grab().toImage();
    ASSERT_EQ(picture.size(), QSize(480, 200));
    for (const QPoint& point : {QPoint(0, 0), QPoint(240, 100), QPoint(479, 199)})
    {
        EXPECT_EQ(picture.pixelColor(point), QColor(104, 110, 122));
    }
}
} // namespace
