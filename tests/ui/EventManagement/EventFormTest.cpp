/*
 * Checks the event form's widget tree, sizes, texts, layouts, icons, focus order and first state
 * against tables of expected values. EventFormTest builds a fresh form on its frame for each test,
 * with a recording translator installed just for the construction; the test bodies then reach
 * widgets by name or through the form struct. Name lookups in the fixture pass over the inner
 * controls of ACC::CEventSourceWidget. Helper functions walk the focus ring, read grid cells and
 * collect a page's members for several of the tests. Two further tests work without the fixture:
 * one builds the form under an answering translator, the other drives a single link switch.
 */
#include "tests/ui/EventManagement/EventFormUi.h"
#include "ui/EventManagement/EventManagementImages.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QSet>
#include <QtCore/QTranslator>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStyle>

#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace
{
using ::testing::ElementsAreArray;

// Answers nothing; remembers every text asked for, with its context.
class CRecordingTranslator : public QTranslator
{
public:
    // A null QString tells QCoreApplication::translate that this translator has no answer, so Qt
    // asks the next one and in the end uses the source text. The form thus keeps its English
    // wording while the request is noted. A null context or text is skipped, because a std::string
    // cannot be built from a null pointer.
    QString translate(const char* context, const char* sourceText, const char* /*disambiguation*/,
                      int /*n*/) const override
    {
        if (context != nullptr && sourceText != nullptr)
        {
            // Repeats are kept and the order is that of the requests. A text such as "Save", which
            // several buttons carry, can therefore stand in the list more than once.
            m_asked.emplace_back(context, sourceText);
        }
        return QString();
    }
    // A QTranslator without a loaded file reports itself empty, and installTranslator returns
    // false for an empty one. This answer presents the class as a translator that has texts,
    // although it holds no file.
    bool isEmpty() const override { return false; }

    // Mutable because translate is const in QTranslator and still has to add to the list. The
    // context is the first half of each pair, the source text the second.
    mutable std::vector<std::pair<std::string, std::string>> m_asked;
};

// The form on its frame, built with the recording translator installed.
class EventFormTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The translator is in place only while the form is built. The list then holds what was
        // asked for during construction, and texts translated later, in a test body or when a
        // widget is shown, do not get into it.
        QCoreApplication::installTranslator(&m_translator);
        tessel::test::SetUpEventForm(m_ui, &m_frame);
        QCoreApplication::removeTranslator(&m_translator);
    }
    // Runs even when SetUp has failed half-way, so that the application does not keep a pointer to
    // a translator that dies with the fixture. After a normal SetUp the translator is already out,
    // and removeTranslator merely returns false.
    void TearDown() override { QCoreApplication::removeTranslator(&m_translator); }

    // A member of the form itself: the linkage source editor's inner controls have names of their own form.
    QWidget* Find(const char* name) const
    {
        // findChildren searches the whole tree below the frame, so a name used by the form and by
        // a source editor gives several hits. The first hit that has no source editor among its
        // ancestors wins.
        for (QWidget* widget : m_frame.findChildren<QWidget*>(name))
        {
            bool inner = false;
            // The climb starts at the parent, so the source editor itself does not count as being
            // inside one: Find("m_pEventSourceWidget") returns the editor, while the controls
            // within it are passed over.
            for (QWidget* up = widget->parentWidget(); up != nullptr && !inner; up = up->parentWidget())
            {
                inner = up->inherits("ACC::CEventSourceWidget");
            }
            if (!inner)
            {
                return widget;
            }
        }
        // The result is also null when the name exists only inside a source editor. Callers have
        // to assert on it before they use the widget.
        return nullptr;
    }

    // Members are destroyed in reverse order, so the translator outlives the frame. The widgets
    // are descendants of m_frame and are deleted with it; the pointers in m_ui are valid only as
    // long as the frame exists.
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
        // The tab index is streamed into the message because the texts are expected to be empty
        // and would not tell one tab from another.
        EXPECT_TRUE(m_ui.m_pTabWidget->tabText(tab).isEmpty()) << tab;
    }
    // ElementsAreArray compares position by position, so this fixes the index of each tab and not
    // only its presence. Other tests depend on that: index 3 is the region tab m_pTabWidgetPage4,
    // index 5 the card link tab, and 1 to 8 are the tabs beside the camera tab.
    EXPECT_THAT(seen, ElementsAreArray(tabs));
    EXPECT_EQ(m_ui.m_pTabWidget->currentIndex(), 0);

    const std::vector<std::string> pages = {
        "pageMotion",  "pageCover",     "pagePir",       "pageVILost",  "pageAudio",     "pageDefocus", "pageFace",
        "pageTPlane",  "pageIntrusion", "pageEntrance",  "pageExiting", "pageLoitering", "pageRapid",   "pageGroup",
        "pageParking", "pageBaggage",   "pageUnBaggage", "pageScene",   "pageVcaDete"};
    // The vector is used again for the camera pages. Without the clear the nine tab names would
    // stand in front of them and the comparison would fail.
    seen.clear();
    for (int index = 0; index < m_ui.m_pStackedWidgetCameraEvent->count(); ++index)
    {
        seen.push_back(m_ui.m_pStackedWidgetCameraEvent->widget(index)->objectName().toStdString());
    }
    EXPECT_THAT(seen, ElementsAreArray(pages));
    // Index 7 is pageTPlane when pageMotion is counted as 0. The ten rule pages run from there to
    // pageUnBaggage at 16, an order on which the layout test for those pages builds when it
    // computes 7 + index.
    EXPECT_EQ(m_ui.m_pStackedWidgetCameraEvent->currentIndex(), 7);
    EXPECT_EQ(m_ui.m_pStackedWidgetCameraEvent->currentWidget(), m_ui.pageTPlane);

    EXPECT_TRUE(m_ui.m_pLabelCameraEvent->text().isEmpty());
    // With Qt's default, AutoText, a label guesses from its content whether to read it as rich
    // text. PlainText makes it show angle brackets in a name as they are.
    EXPECT_EQ(m_ui.m_pLabelCameraEvent->textFormat(), Qt::PlainText);
    EXPECT_EQ(m_ui.widget_2->minimumWidth(), 228);
    EXPECT_EQ(m_ui.widget_2->maximumWidth(), 228);
    // The selector carries the object name, so the background applies to this pane alone. A rule
    // for plain QWidget would reach the widgets inside the pane as well.
    EXPECT_TRUE(m_ui.widget_2->styleSheet().startsWith("QWidget#widget_2"));
    EXPECT_TRUE(m_ui.widget_3->styleSheet().contains("34 5 16 5;\n\tborder-width:34 5 16 5;"));
}

// One expected widget, looked up by object name. Class and maximum are compared in each case; the
// minimum is skipped when its width is negative and the text when its pointer is null. An empty
// string is a real expectation: "" demands that no text is shown, while nullptr asks nothing.
struct MemberCase
{
    const char* name;
    // Compared through QObject::inherits, so a base class of the widget would match as well. The
    // name has to be spelled as the meta object reports it, with its namespace.
    const char* cls;
    QSize minimum; // (-1, -1): not checked
    QSize maximum;
    const char* text;
};

// QWIDGETSIZE_MAX is the maximum a QWidget has as long as none is set. It is compared like other
// numbers and is no wildcard: {kAny, 24} demands a width without limit and a height limit of
// exactly 24.
constexpr int kAny = QWIDGETSIZE_MAX;

TEST_F(EventFormTest, MembersHaveTheirClassSizeAndText)
{
    // Sizes are width before height, minimum before maximum. m_pLabelEventType with {130, 24},
    // {kAny, 24} is at least 130 wide, without an upper limit, and exactly 24 high. A minimum may
    // lie above the maximum, as with the heights 24 and 22 of m_pcheckBox_TPlane; both values are
    // compared as the widget stores them.
    const std::vector<MemberCase> cases = {
        {"m_pLabelEventType", "QLabel", {130, 24}, {kAny, 24}, "Select Event Type:"},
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
        {"m_plabelProportion", "QLabel", {0, 0}, {kAny, kAny}, "Proportion of Object on Area:"},
        {"m_pTableWidget_Motion_Record", "CCheckTableWidget", {150, 0}, {240, kAny}, nullptr},
        {"m_pTableWidget_Motion_Other", "CCheckTableWidgetEx", {150, 0}, {240, kAny}, nullptr},
        {"m_pCmb_Motion_TriggerCamera", "CGroupComboBox", {290, 24}, {290, 24}, nullptr},
        {"m_pLineEdit_Cover_Sensitivity", "OxelGUIToolkit::CLineEdit", {24, 24}, {24, 24}, nullptr},
        {"m_pTableWidget_Cover_Other", "CCheckTableWidgetEx", {150, 10}, {240, kAny}, nullptr},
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
        {"m_pCheckBox_DualVCA_TPlane", "OxelGUIToolkit::CCheckBox", {130, 24}, {kAny, 24}, "Enable Dual-VCA"},
        {"m_pCheckBox_DualVCA_Instrusion", "OxelGUIToolkit::CCheckBox", {0, 24}, {kAny, 24}, "Enable Dual-VCA"},
        {"m_pBtnLockPtz_plane", "OxelGUIToolkit::CPushButton", {-1, -1}, {kAny, kAny}, "Lock"},
        {"m_pBtnLockPtz_region", "OxelGUIToolkit::CPushButton", {0, 24}, {150, 24}, "Lock"},
        {"m_pBtnLockPtz_Loitering", "OxelGUIToolkit::CPushButton", {150, 24}, {150, 24}, "Lock"},
        {"m_pcomboBox_BaggageSchedule", "OxelGUIToolkit::CComboBox", {135, 24}, {150, 24}, nullptr},
        {"m_pBtnTemplate_Loitering", "OxelGUIToolkit::CPushButton", {0, 24}, {kAny, 24}, "Templates Edit"},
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
        {"label_33", "QLabel", {80, 24}, {kAny, 24}, "Sensitivity:"},
        {"m_pSlider_UnBaggage_Sensitivity", "OxelGUIToolkit::CSlider", {20, 0}, {kAny, 174}, nullptr},
        {"m_pLineEdit_TPlane_Sensitivity", "OxelGUIToolkit::CLineEdit", {29, 24}, {29, 24}, nullptr},
        {"m_pPreviewWnd_UnBaggage", "QFrame", {352, 288}, {352, 288}, nullptr},
        {"m_pTableWidget_Group_Other", "CCheckTableWidgetEx", {150, 0}, {240, kAny}, nullptr},
        {"m_pComboxIntrsionSound", "OxelGUIToolkit::CComboBox", {-1, -1}, {kAny, kAny}, nullptr},
        {"m_pComboxUnBagSound", "OxelGUIToolkit::CComboBox", {-1, -1}, {kAny, kAny}, nullptr},
        {"m_pComboxDefoucsSound", "OxelGUIToolkit::CComboBox", {-1, -1}, {kAny, kAny}, nullptr},
        {"m_pBtnLockPtz_UnBaggage", "OxelGUIToolkit::CPushButton", {150, 24}, {150, kAny}, "Lock"},
        {"m_pBtnPTZ_Exiting", "OxelGUIToolkit::CPushButton", {130, 24}, {130, 24}, "PTZ"},
        {"m_pcheckBox_VCADetection", "OxelGUIToolkit::CCheckBox", {-1, -1}, {kAny, kAny}, "Enable"},
    };
    for (const MemberCase& c : cases)
    {
        // The checks below are the same lines for the whole table, so the trace has to add the
        // name of the widget to a failure message.
        SCOPED_TRACE(c.name);
        QWidget* widget = Find(c.name);
        // The widget is dereferenced from here on, so a missing one ends the test. The cases after
        // it in the table are then not looked at.
        ASSERT_NE(widget, nullptr);
        EXPECT_TRUE(widget->inherits(c.cls)) << widget->metaObject()->className();
        // Only the width is asked. {-1, -1} switches the check off, while {0, 0} passes the
        // condition and demands a minimum of exactly zero in both directions.
        if (c.minimum.width() >= 0)
        {
            EXPECT_EQ(widget->minimumSize(), c.minimum);
        }
        EXPECT_EQ(widget->maximumSize(), c.maximum);
        if (c.text != nullptr)
        {
            // Reading the text as a property lets one line serve labels, buttons and check boxes,
            // whose text() methods come from different classes. A class without such a property
            // would give an invalid variant and so an empty string.
            EXPECT_EQ(widget->property("text").toString().toStdString(), c.text);
        }
        // isHidden asks whether the widget itself is hidden, not whether it can be seen. A child
        // of a window that has not been shown counts as not hidden, so the check works although
        // this test does not show the frame.
        EXPECT_FALSE(widget->isHidden());
        EXPECT_TRUE(widget->isEnabled());
    }
}

TEST_F(EventFormTest, OnlyTheTamperSliderGetsARangeAndEveryFieldStartsEmpty)
{
    // The slider runs from 0 to 99 and starts at 0. It is vertical and its appearance is not
    // inverted, and Qt draws the minimum of such a slider at the lower end, so sensitivity grows
    // upwards.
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
        // The three names follow the pattern of the other pages' sensitivity controls. The search
        // for sliders of whatever name after the loop closes the gap this leaves for one that is
        // named differently.
        EXPECT_EQ(m_ui.pageGroup->findChild<QWidget*>(name), nullptr) << name;
    }
    EXPECT_TRUE(m_ui.pageGroup->findChildren<QSlider*>().isEmpty());

    // The form's own controls; the source editor's inner controls are filled and shown by that editor.
    auto inSourceEditor = [](const QWidget* widget)
    {
        // True if an ancestor is a source editor. The search starts at the parent, so the editor
        // widget itself is still treated as a part of the form.
        for (const QWidget* parent = widget->parentWidget(); parent != nullptr; parent = parent->parentWidget())
        {
            if (parent->inherits("ACC::CEventSourceWidget"))
            {
                return true;
            }
        }
        return false;
    };
    for (QComboBox* combo : m_frame.findChildren<QComboBox*>())
    {
        if (inSourceEditor(combo))
        {
            continue;
        }
        EXPECT_EQ(combo->count(), 0) << combo->objectName().toStdString();
    }
    for (QLineEdit* edit : m_frame.findChildren<QLineEdit*>())
    {
        // A spin box holds a line edit of its own that displays its number, so that text is not
        // empty even at the start. Unlike the loop over the combo boxes, this one makes no
        // exception for the source editors: their line edits have to be empty too.
        if (qobject_cast<QAbstractSpinBox*>(edit->parentWidget()) != nullptr)
        {
            continue;
        }
        EXPECT_TRUE(edit->text().isEmpty()) << edit->objectName().toStdString();
    }
    for (QCheckBox* box : m_frame.findChildren<QCheckBox*>())
    {
        // This loop makes no exception for the source editors either, so their check boxes must
        // start unchecked like the form's own.
        EXPECT_FALSE(box->isChecked()) << box->objectName().toStdString();
    }
    // The form hides and disables nothing; only the tab and stack pages not shown are hidden by their owners.
    for (QWidget* widget : m_frame.findChildren<QWidget*>())
    {
        const QString name = widget->objectName();
        // Only names with the prefix m_p or label are examined. That leaves out Qt's helper
        // widgets, parts without a name and panes such as widget_2, along with the controls inside
        // the source editors.
        if ((!name.startsWith("m_p") && !name.startsWith("label")) || inSourceEditor(widget))
        {
            continue;
        }
        const QWidget* parent = widget->parentWidget();
        // A QTabWidget keeps its pages in a QStackedWidget of its own, so tab pages and camera
        // pages alike have one as their direct parent. Such a page may be hidden while it is not
        // the current one. A control deeper in the page has another parent, so it gets no such
        // allowance.
        const bool page = parent != nullptr && (qobject_cast<const QStackedWidget*>(parent) != nullptr);
        EXPECT_TRUE(page || !widget->isHidden()) << name.toStdString();
        EXPECT_TRUE(widget->isEnabled()) << name.toStdString();
    }
}

// Returns the nearest ancestor of type T, or null if there is none. The widget itself is not
// considered, so FindAncestor<QComboBox> on a combo box looks for another one around it. T needs a
// meta object, because qobject_cast works through it.
template <typename T> T* FindAncestor(QWidget* widget)
{
    for (QWidget* parent = widget->parentWidget(); parent != nullptr; parent = parent->parentWidget())
    {
        if (auto* found = qobject_cast<T*>(parent))
        {
            return found;
        }
    }
    return nullptr;
}

TEST_F(EventFormTest, DrawingButtonsShowOnlyTheirSharedIconWithATip)
{
    // The page names are built from these words: "page" + "TPlane" gives pageTPlane. They are the
    // ten rule pages in the order of the camera stack.
    const std::vector<std::string> words = {"TPlane", "Intrusion", "Entrance", "Exiting", "Loitering",
                                            "Rapid",  "Group",     "Parking",  "Baggage", "UnBaggage"};
    // Tool tip (the draw tip read as "Draw") -> the icon all pages share.
    std::map<std::string, qint64> keys;
    // Declared outside the loop on purpose: the key that the first page stores for a role is what
    // the buttons of the later pages are compared with. A map per page could not show that the
    // pages share their icons.
    for (const std::string& word : words)
    {
        SCOPED_TRACE(word);
        const QList<QToolButton*> buttons =
            m_frame.findChild<QWidget*>(QString::fromStdString("page" + word))->findChildren<QToolButton*>();
        // Collects the tips of one page in the order in which the buttons are found. It starts
        // empty on each page, since the comparison at the end of the loop expects the four tips of
        // that page only.
        std::vector<std::string> tips;
        for (QToolButton* button : buttons)
        {
            // The camera chooser's own search button is not one of the page's drawing buttons.
            if (FindAncestor<QComboBox>(button) != nullptr)
            {
                continue;
            }
            SCOPED_TRACE(button->objectName().toStdString());
            tips.push_back(button->toolTip().toStdString());
            EXPECT_TRUE(button->text().isEmpty());
            EXPECT_EQ(button->size(), QSize(20, 20));
            EXPECT_EQ(button->styleSheet(), "QToolButton{border:transparent;}");
            // The tip of the draw button is "Draw Line" on one page and "Draw Region" on the
            // others, but the picture is the same, so both are filed under "Draw". The remaining
            // tips serve as roles unchanged.
            const std::string role = button->toolTip().startsWith("Draw") ? "Draw" : tips.back();
            // emplace stores the key for a role that is new and leaves an existing entry as it is;
            // in both cases .first points to the entry in the map. So pageTPlane sets the four
            // reference keys and the other nine pages are measured against them.
            const auto key = keys.emplace(role, button->icon().cacheKey()).first;
            // cacheKey identifies the icon's shared data. Equal keys mean copies of one QIcon; two
            // icons loaded separately from the same picture file have different keys and would
            // fail here, even though they look alike.
            EXPECT_EQ(button->icon().cacheKey(), key->second);
        }
        // Only the line-crossing page draws a line. The other nine rule pages draw a region, and
        // their tip says so.
        const std::string draw = word == "TPlane" ? "Draw Line" : "Draw Region";
        // The order counts as well as the content: draw, drag, delete, delete all, as findChildren
        // returns the buttons. A fifth tool button on the page would also fail, unless it is part
        // of a combo box.
        EXPECT_THAT(tips, ElementsAreArray(
                              {draw, std::string("Click and Drag"), std::string("Delete"), std::string("Delete All")}));
    }
    // Ten pages with four buttons each give forty buttons but only four roles. A tip in another
    // wording would open a role of its own and raise the number.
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
    // The source texts exactly as the form asks for them, spelling included, because the lookup is
    // by whole string. "CEventManagement" is the window title. "Arm Schedule:" stands here twice,
    // which only repeats one lookup. "Arming Region Name:" and "Arming Region Type:" are left out,
    // since the form sets these two without a translation.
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
                                            "All Area",
                                            "Alarm Status:",
                                            "NO",
                                            "NC",
                                            "Arm Schedule:",
                                            "Link PTZ",
                                            "Channel No.:",
                                            "Preset",
                                            "Patrol",
                                            "Pattern",
                                            "Exception Type:",
                                            "Max Value:",
                                            "Min Value:",
                                            "Linkage",
                                            "Event Type:",
                                            "Linkage Details",
                                            "Linkage Target",
                                            "Buzzer",
                                            "Video",
                                            "Alarm Output",
                                            "Alarm Input",
                                            "Door",
                                            "Audio Play",
                                            "Host Buzzer",
                                            "Reader Buzzer",
                                            "Capture",
                                            "Audio Play Status",
                                            "Audio ID",
                                            "Play Mode",
                                            "ACS Cross Device Linkage Settings",
                                            "Host List",
                                            "Triger Alarm Output",
                                            "Add"};
    // Keeps only requests made under the form's own context. A text that a toolkit widget asks for
    // under its own class name does not count as asked for by the form.
    QSet<QString> asked;
    for (const auto& call : m_translator.m_asked)
    {
        if (call.first == "CEventManagement")
        {
            asked.insert(QString::fromStdString(call.second));
        }
    }
    // This direction proves that each listed text was asked for. A text that the form asks for and
    // the list does not contain goes unnoticed.
    for (const std::string& text : texts)
    {
        EXPECT_TRUE(asked.contains(QString::fromStdString(text))) << text;
    }
    // Filled by a lambda that is called on the spot, so that the set itself can be const. It gives
    // the loop below a fast lookup and merges the repeated entry.
    const QSet<QString> formTexts = [&]
    {
        QSet<QString> set;
        for (const std::string& text : texts)
        {
            set.insert(QString::fromStdString(text));
        }
        return set;
    }();
    // The opposite direction: a listed text must not turn up under a different context. A
    // translation is found by context and text together, so a control that asks under another
    // class name would miss the form's entry.
    for (const auto& call : m_translator.m_asked)
    {
        // The linkage source editor names some of the same things in its own contexts.
        if (call.first != "CEventManagement" && call.first != "CEventSourceWidget" &&
            call.first != "ACC::CEventSourceWidget")
        {
            EXPECT_FALSE(formTexts.contains(QString::fromStdString(call.second))) << call.first << ": " << call.second;
        }
    }
}

// The member that follows `from` in the focus chain, among the members of the chain.
QWidget* NextMember(QWidget* from, const QSet<QWidget*>& members)
{
    // Qt links the focus chain into a ring, so the walk ends when it is back at the start. Widgets
    // outside the set are stepped over: on a ring A, B, C with the members A and C, the call for A
    // gives C and the call for C gives A. The limit of 20000 steps ends the walk even if the start
    // is not met again.
    QWidget* widget = from->nextInFocusChain();
    for (int step = 0; step < 20000 && widget != from; ++step, widget = widget->nextInFocusChain())
    {
        if (members.contains(widget))
        {
            return widget;
        }
    }
    // Reached when `from` is the only member on the ring or when the step limit ran out. A test
    // that expects a successor then fails instead of hanging.
    return nullptr;
}

TEST_F(EventFormTest, TheFocusChainWalksThePagesInOrder)
{
    // Names instead of pointers, so that a failure can print both ends of a broken link. After the
    // tab widget and the event type come the nineteen camera pages in the order of the stack, then
    // the copy and save buttons, then the alarm input, device, region and access control tabs. The
    // remaining four tabs are not listed, and the walk would step over their controls.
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
                                            "m_pBtnCameraEventSave",
                                            "m_pcheckBox_AlarmIn",
                                            "m_pEdit_AlarmIn_Name",
                                            "m_pRadioButtonNO",
                                            "m_pRadioButtonNC",
                                            "m_pcomboBox_AlarmInSchedule",
                                            "m_pBtnTemplate_AlarmIn",
                                            "m_pComboBox_AlarmIn_TriggerCamera",
                                            "m_pComboxAlarmInputSound",
                                            "m_pTableWidget_AlarmIn_Alarmout",
                                            "m_pTableWidget_AlarmIn_Record",
                                            "m_pCheckLinkPTZ",
                                            "m_pcomboBox_PTZCamera",
                                            "m_pRadioBtn_Preset",
                                            "m_pspinBox_Preset",
                                            "m_pRadioBtn_Patrol",
                                            "m_pspinBox_Patrol",
                                            "m_pRadioBtn_Pattern",
                                            "m_pspinBox_Pattern",
                                            "m_pTableWidget_AlarmIn_Other",
                                            "m_pBtnCopyto_AlarmIn",
                                            "m_pBtnAlarmInSave",
                                            "m_pComboBoxType",
                                            "m_pcheckBox_Device",
                                            "m_pComboBoxDeviceArmSchedule",
                                            "m_pBtnDeviceArmSchedule",
                                            "m_pLineEditMaxValue",
                                            "m_pComboxExceptionSound",
                                            "m_pLineEditMinValue",
                                            "m_pTableWidget_Device_AlarmOutput",
                                            "m_pTableWidget_Device_Other",
                                            "m_pBtnCopyto_Device",
                                            "m_pBtnDeviceSave",
                                            "m_pEditRegionName",
                                            "m_pComboBoxRegionType",
                                            "m_pComboxRegionSound",
                                            "m_pTableWidgetRegionLinkTrigger",
                                            "m_pTableWidgetRegionLinkSiren",
                                            "m_pTableWidgetRegionLinkClient",
                                            "m_pTreeViewCameraLinkage",
                                            "m_pBtnCopytoRegion",
                                            "m_pBtnRegionSave",
                                            "m_pComboBoxACSMinorEventType",
                                            "m_pComboBox_TriggerCamera",
                                            "m_pComboxAlarmSound",
                                            "m_pTableWidgetACSLinks",
                                            "m_pBtnACSCopyto",
                                            "m_pBtnACSSave"};
    // The set has to be complete before the first walk. If it were filled along the way,
    // NextMember would step over a successor that is not in it yet and report a later control or
    // none.
    QSet<QWidget*> members;
    for (const char* name : chain)
    {
        // Find is used, and not findChild, because a control of the same name inside a source
        // editor would otherwise take the place of the form's own in the chain.
        QWidget* widget = Find(name);
        ASSERT_NE(widget, nullptr) << name;
        members.insert(widget);
    }
    // Stops one before the end, since the last entry has no successor in the list: three names
    // give two links. What follows the last button on the ring is not checked.
    for (size_t i = 0; i + 1 < chain.size(); ++i)
    {
        // The same names have already passed the assertion in the loop above, so neither call to
        // Find gives null here.
        EXPECT_EQ(NextMember(Find(chain[i]), members), Find(chain[i + 1])) << chain[i] << " -> " << chain[i + 1];
    }
    // Repeats a few links through the members of the form struct. This shows that m_ui points to
    // the same widgets that Find reached by name.
    EXPECT_EQ(NextMember(m_ui.m_pTabWidget, members), m_ui.m_pComboBoxCameraEventType);
    EXPECT_EQ(NextMember(m_ui.m_pComboxVCADSound, members), m_ui.m_pBtnCameraEventCopyto);
    EXPECT_EQ(NextMember(m_ui.m_pBtnCameraEventCopyto, members), m_ui.m_pBtnCameraEventSave);
    EXPECT_EQ(NextMember(m_ui.m_pTableWidget_TPlane_Other, members), m_ui.m_pcheckBox_Intrusion);
    // The chain goes on from the camera tab into the other tabs and ends in the access-control event tab.
    EXPECT_EQ(NextMember(m_ui.m_pBtnCameraEventSave, members), m_ui.m_pcheckBox_AlarmIn);
    EXPECT_EQ(NextMember(m_ui.m_pBtnAlarmInSave, members), m_ui.m_pComboBoxType);
    EXPECT_EQ(NextMember(m_ui.m_pBtnDeviceSave, members), m_ui.m_pEditRegionName);
    EXPECT_EQ(NextMember(m_ui.m_pBtnRegionSave, members), m_ui.m_pComboBoxACSMinorEventType);
    // Guards the list itself: it has to end with the access control save button for the statement
    // about the end of the chain to be tested at all. The macro compares the characters, not the
    // pointers.
    EXPECT_STREQ(chain.back(), "m_pBtnACSSave");
}

TEST_F(EventFormTest, TheOtherTabsHoldTheirMembersWithClassSizeAndText)
{
    // Read like the table for the camera tab, with minimum and maximum compared exactly. The empty
    // texts belong to labels that the form leaves blank. The limit of 100000 on m_pLinkTagetWidget
    // is a maximum that was set and is smaller than kAny, so the two cannot be exchanged. The
    // numbered panes are listed by object name too, the same name by which their style rules
    // address them.
    const std::vector<MemberCase> cases = {
        {"m_pTabWidgetPage2", "QWidget", {-1, -1}, {kAny, kAny}, nullptr},
        {"widget", "QWidget", {228, 0}, {228, kAny}, nullptr},
        {"m_pAlarmInTreeViewWidget", "CTreeViewWidget", {0, 0}, {kAny, kAny}, nullptr},
        {"widget_6", "QWidget", {-1, -1}, {kAny, kAny}, nullptr},
        {"frame_5", "QFrame", {-1, -1}, {kAny, kAny}, nullptr},
        {"m_pLabelTitle_AlarmIn", "QLabel", {0, 24}, {kAny, 24}, ""},
        {"m_pBtnCopyto_AlarmIn", "OxelGUIToolkit::CPushButton", {110, 24}, {110, 24}, "Copy to..."},
        {"m_pBtnAlarmInSave", "OxelGUIToolkit::CPushButton", {110, 24}, {110, 24}, "Save"},
        {"m_pcheckBox_AlarmIn", "OxelGUIToolkit::CCheckBox", {0, 22}, {kAny, 22}, "Enable"},
        {"m_pFrameContainer_AlarmIn", "QFrame", {-1, -1}, {kAny, kAny}, nullptr},
        {"m_pLabelAlarmName_AlarmIn", "QLabel", {130, 24}, {kAny, kAny}, "Alarm Name:"},
        {"m_pEdit_AlarmIn_Name", "OxelGUIToolkit::CValidateLineEdit", {280, 24}, {280, 24}, nullptr},
        {"m_LabelAlarmStatus", "QLabel", {130, 24}, {kAny, kAny}, "Alarm Status:"},
        {"m_pFrameRadioBtn", "QFrame", {-1, -1}, {280, 26}, nullptr},
        {"m_pRadioButtonNO", "QRadioButton", {130, 22}, {130, 22}, "NO"},
        {"m_pRadioButtonNC", "QRadioButton", {130, 22}, {130, 22}, "NC"},
        {"m_pLabelSchedule_AlarmIn", "QLabel", {130, 24}, {kAny, kAny}, "Arm Schedule:"},
        {"m_pcomboBox_AlarmInSchedule", "OxelGUIToolkit::CComboBox", {150, 24}, {150, 24}, nullptr},
        {"m_pBtnTemplate_AlarmIn", "OxelGUIToolkit::CPushButton", {0, 24}, {kAny, 24}, "Templates Edit"},
        {"m_pLabelCameraLink_AlarmIn", "QLabel", {130, 24}, {kAny, kAny}, "Camera Linkage:"},
        {"m_pComboBox_AlarmIn_TriggerCamera", "CGroupComboBox", {280, 24}, {280, 24}, nullptr},
        {"m_pComboxAlarmInputSound", "OxelGUIToolkit::CComboBox", {-1, -1}, {kAny, kAny}, nullptr},
        {"m_pTableWidget_AlarmIn_Alarmout", "CCheckTableWidget", {150, 0}, {210, kAny}, nullptr},
        {"m_pTableWidget_AlarmIn_Record", "CCheckTableWidget", {150, 0}, {210, kAny}, nullptr},
        {"m_pWidgetPTZLink", "QWidget", {180, 0}, {kAny, kAny}, nullptr},
        {"m_pCheckLinkPTZ", "OxelGUIToolkit::CCheckBox", {0, 24}, {kAny, kAny}, "Link PTZ"},
        {"label_4", "QLabel", {130, 24}, {kAny, 22}, "Channel No.:"},
        {"m_pcomboBox_PTZCamera", "OxelGUIToolkit::CComboBox", {130, 22}, {kAny, 22}, nullptr},
        {"m_pRadioBtn_Preset", "OxelGUIToolkit::CRadioButton", {100, 22}, {100, 22}, "Preset"},
        {"m_pspinBox_Preset", "OxelGUIToolkit::CSpinBox", {60, 22}, {60, 22}, nullptr},
        {"m_pRadioBtn_Patrol", "OxelGUIToolkit::CRadioButton", {100, 22}, {100, 22}, "Patrol"},
        {"m_pspinBox_Patrol", "OxelGUIToolkit::CSpinBox", {60, 22}, {60, 22}, nullptr},
        {"m_pRadioBtn_Pattern", "OxelGUIToolkit::CRadioButton", {100, 22}, {100, 22}, "Pattern"},
        {"m_pspinBox_Pattern", "OxelGUIToolkit::CSpinBox", {60, 22}, {60, 22}, nullptr},
        {"m_pTableWidget_AlarmIn_Other", "CCheckTableWidgetEx", {150, 0}, {210, kAny}, nullptr},
        {"m_pTabWidgetPage3", "QWidget", {-1, -1}, {kAny, kAny}, nullptr},
        {"widget_9", "QWidget", {228, 0}, {228, kAny}, nullptr},
        {"m_pDeviceTreeViewWidget", "CTreeViewWidget", {0, 0}, {kAny, kAny}, nullptr},
        {"widget_12", "QWidget", {-1, -1}, {kAny, kAny}, nullptr},
        {"frame_6", "QFrame", {-1, -1}, {kAny, kAny}, nullptr},
        {"m_pLabelTitle_Device", "QLabel", {-1, -1}, {kAny, kAny}, ""},
        {"m_pBtnCopyto_Device", "OxelGUIToolkit::CPushButton", {110, 24}, {110, 24}, "Copy to..."},
        {"m_pBtnDeviceSave", "OxelGUIToolkit::CPushButton", {110, 24}, {110, 24}, "Save"},
        {"m_pLabelExceptionType", "QLabel", {130, 24}, {kAny, kAny}, "Exception Type:"},
        {"m_pComboBoxType", "OxelGUIToolkit::CComboBox", {200, 24}, {200, 24}, nullptr},
        {"m_pcheckBox_Device", "OxelGUIToolkit::CCheckBox", {0, 22}, {kAny, 22}, "Enable"},
        {"m_pFrameContainer_Device", "QFrame", {-1, -1}, {kAny, kAny}, nullptr},
        {"m_pLabelDeviceArmSchedule", "QLabel", {130, 24}, {kAny, 24}, "Arm Schedule:"},
        {"m_pComboBoxDeviceArmSchedule", "OxelGUIToolkit::CComboBox", {150, 24}, {150, 24}, nullptr},
        {"m_pBtnDeviceArmSchedule", "OxelGUIToolkit::CPushButton", {130, 24}, {kAny, 24}, "Templates Edit"},
        {"m_pLabelMaxValue", "QLabel", {0, 24}, {kAny, 24}, "Max Value:"},
        {"m_pLineEditMaxValue", "OxelGUIToolkit::CLineEdit", {150, 24}, {150, kAny}, nullptr},
        {"m_pLabelMinValue", "QLabel", {0, 24}, {kAny, 24}, "Min Value:"},
        {"m_pLineEditMinValue", "OxelGUIToolkit::CLineEdit", {150, 24}, {150, kAny}, nullptr},
        {"m_pComboxExceptionSound", "OxelGUIToolkit::CComboBox", {-1, -1}, {kAny, kAny}, nullptr},
        {"label_37", "QLabel", {0, 24}, {kAny, kAny}, "Linkage"},
        {"m_pTableWidget_Device_AlarmOutput", "CCheckTableWidget", {240, 0}, {240, kAny}, nullptr},
        {"m_pTableWidget_Device_Other", "CCheckTableWidgetEx", {240, 0}, {240, kAny}, nullptr},
        {"m_pTabWidgetPage4", "QWidget", {-1, -1}, {kAny, kAny}, nullptr},
        {"widget_4", "QWidget", {228, 0}, {228, kAny}, nullptr},
        {"m_pRegionTreeViewWidget", "CTreeViewWidget", {0, 0}, {kAny, kAny}, nullptr},
        {"widget_7", "QWidget", {-1, -1}, {kAny, kAny}, nullptr},
        {"frame_7", "QFrame", {-1, -1}, {kAny, kAny}, nullptr},
        {"m_pLabelRegion", "QLabel", {0, 24}, {kAny, 24}, ""},
        {"m_pBtnCopytoRegion", "OxelGUIToolkit::CPushButton", {110, 24}, {110, 24}, "Copy to..."},
        {"m_pBtnRegionSave", "OxelGUIToolkit::CPushButton", {110, 24}, {110, 24}, "Save"},
        {"m_pFrameContainerRegion", "QFrame", {-1, -1}, {kAny, kAny}, nullptr},
        {"m_pLabelRegionName", "QLabel", {0, 24}, {kAny, kAny}, "Arming Region Name:"},
        {"m_pEditRegionName", "OxelGUIToolkit::CLineEdit", {280, 24}, {280, 24}, nullptr},
        {"m_pLabelRegionType", "QLabel", {130, 24}, {kAny, kAny}, "Arming Region Type:"},
        {"m_pComboBoxRegionType", "OxelGUIToolkit::CComboBox", {280, 24}, {280, 24}, nullptr},
        {"m_pComboxRegionSound", "OxelGUIToolkit::CComboBox", {-1, -1}, {kAny, kAny}, nullptr},
        {"m_pTableWidgetRegionLinkTrigger", "CCheckTableWidget", {210, 0}, {180, kAny}, nullptr},
        {"m_pTableWidgetRegionLinkSiren", "CCheckTableWidget", {210, 0}, {kAny, kAny}, nullptr},
        {"m_pTableWidgetRegionLinkClient", "CCheckTableWidgetEx", {210, 0}, {kAny, kAny}, nullptr},
        {"m_pLabelRegionName_2", "QLabel", {180, 24}, {kAny, kAny}, "Camera Linkage:"},
        {"m_pLocationViewWidget", "OxelGUIToolkit::CLocationViewWidget", {0, 23}, {kAny, kAny}, nullptr},
        {"m_pTreeViewCameraLinkage", "Vistrel::CExpandTreeView", {210, 0}, {kAny, kAny}, nullptr},
        {"m_pTabWidgetPage5", "QWidget", {-1, -1}, {kAny, kAny}, nullptr},
        {"widget_17", "QWidget", {228, 0}, {228, kAny}, nullptr},
        {"m_pACSDeviceTreeViewWidget", "CTreeViewWidget", {0, 0}, {kAny, kAny}, nullptr},
        {"widget_5", "QWidget", {-1, -1}, {kAny, kAny}, nullptr},
        {"frame_2", "QFrame", {0, 0}, {kAny, kAny}, nullptr},
        {"m_pLableEventType", "QLabel", {130, 24}, {kAny, kAny}, "Select Event Type:"},
        {"m_pComboBoxACSMinorEventType", "OxelGUIToolkit::CComboBox", {150, 24}, {150, 24}, nullptr},
        {"m_pLabelACS", "QLabel", {0, 24}, {kAny, kAny}, ""},
        {"m_pBtnACSCopyto", "OxelGUIToolkit::CPushButton", {110, 24}, {110, 24}, "Copy to..."},
        {"m_pBtnACSSave", "OxelGUIToolkit::CPushButton", {110, 24}, {110, 24}, "Save"},
        {"m_pACSAlarmConotainer", "QFrame", {-1, -1}, {kAny, kAny}, nullptr},
        {"label_26", "QLabel", {-1, -1}, {kAny, kAny}, "Event Type:"},
        {"m_pLabelCameraLink_ACS", "QLabel", {80, 24}, {kAny, kAny}, "Camera Linkage:"},
        {"m_pComboBox_TriggerCamera", "CGroupComboBox", {0, 24}, {kAny, 24}, nullptr},
        {"m_pComboxAlarmSound", "OxelGUIToolkit::CComboBox", {-1, -1}, {kAny, kAny}, nullptr},
        {"m_pTableWidgetACSEventTypes", "CCheckTableWidgetEx", {-1, -1}, {kAny, kAny}, nullptr},
        {"m_pTableWidgetACSLinks", "CCheckTableWidgetEx", {0, 0}, {kAny, kAny}, nullptr},
        {"m_pTabWidgetCardLink", "QWidget", {-1, -1}, {kAny, kAny}, nullptr},
        {"widget_15", "QWidget", {228, 0}, {228, kAny}, nullptr},
        {"m_pDeviceTreeCardLink", "ACC::CACCTreeViewWidget", {200, 0}, {250, kAny}, nullptr},
        {"widget_13", "QWidget", {0, 0}, {kAny, kAny}, nullptr},
        {"m_pTitleBarWidget_3", "QWidget", {-1, -1}, {kAny, kAny}, nullptr},
        {"label_7", "QLabel", {-1, -1}, {kAny, kAny}, "Linkage Details"},
        {"m_pAddBtnCardLink", "OxelGUIToolkit::CPushButton", {110, 24}, {110, 24}, "Add"},
        {"m_pDelBtnCardLink", "OxelGUIToolkit::CPushButton", {110, 24}, {110, 24}, "Delete"},
        {"m_pSaveBtnCardLink", "OxelGUIToolkit::CPushButton", {110, 24}, {110, 24}, "Save"},
        {"m_pEventSourceCardLink", "ACC::CEventSourceWidget", {0, 0}, {kAny, kAny}, nullptr},
        {"m_pLinkTagetWidget", "QWidget", {0, 0}, {100000, 100000}, nullptr},
        {"groupBox", "QGroupBox", {-1, -1}, {kAny, kAny}, "Linkage Target"},
        {"m_pTabWidgetTarget", "OxelGUIToolkit::CTabWidget", {-1, -1}, {kAny, kAny}, nullptr},
        {"m_pTabWidgetBuzzer", "QWidget", {-1, -1}, {kAny, kAny}, nullptr},
        {"m_pTabWidgetVideo", "QWidget", {-1, -1}, {kAny, kAny}, nullptr},
        {"m_pTabWidgetAlarmOut", "QWidget", {-1, -1}, {kAny, kAny}, nullptr},
        {"m_pTabWidgetAlarmIn", "QWidget", {-1, -1}, {kAny, kAny}, nullptr},
        {"m_pTabWidgetDoor", "QWidget", {-1, -1}, {kAny, kAny}, nullptr},
        {"m_pTabWidgetAudio", "QWidget", {-1, -1}, {kAny, kAny}, nullptr},
        {"hostBuzzerWidget", "QWidget", {0, 50}, {kAny, 50}, nullptr},
        {"captureWidget", "QWidget", {0, 50}, {kAny, 50}, nullptr},
        {"videoWidget", "QWidget", {0, 50}, {kAny, 50}, nullptr},
        {"audioWidget", "QWidget", {0, 50}, {kAny, 50}, nullptr},
        {"readerBuzzerWidget", "QWidget", {-1, -1}, {kAny, kAny}, nullptr},
        {"alarmOutputWidget", "QWidget", {-1, -1}, {kAny, kAny}, nullptr},
        {"alarmInputWidget", "QWidget", {-1, -1}, {kAny, kAny}, nullptr},
        {"doorWidget", "QWidget", {-1, -1}, {kAny, kAny}, nullptr},
        {"audioCfgWidget", "QWidget", {-1, -1}, {kAny, kAny}, nullptr},
        {"label_8", "QLabel", {0, 0}, {kAny, 35}, "Host Buzzer"},
        {"m_pHostBeetBtn", "ACC::CAlarmLinkSwitchButton", {-1, -1}, {kAny, kAny}, nullptr},
        {"m_pHostBeetCloseBtn", "ACC::CAlarmLinkSwitchButton", {-1, -1}, {kAny, kAny}, nullptr},
        {"label_10", "QLabel", {-1, -1}, {kAny, 30}, "Reader Buzzer"},
        {"m_pCardReaderLinkWidget", "ACC::CCardReaderLinkCfgWidget", {0, 100}, {kAny, kAny}, nullptr},
        {"label_9", "QLabel", {0, 0}, {kAny, 35}, "Capture"},
        {"m_pPhotoSnapBtn", "ACC::CAlarmLinkSwitchButton", {-1, -1}, {kAny, kAny}, nullptr},
        {"label_28", "QLabel", {0, 0}, {kAny, 35}, "Video"},
        {"m_pVideoBtn", "ACC::CAlarmLinkSwitchButton", {-1, -1}, {kAny, kAny}, nullptr},
        {"label_11", "QLabel", {0, 0}, {kAny, 30}, "Alarm Output"},
        {"m_pAlarmOutLinkWidget", "ACC::CCardReaderLinkCfgWidget", {0, 100}, {kAny, kAny}, nullptr},
        {"label_27", "QLabel", {0, 0}, {kAny, 30}, "Alarm Input"},
        {"m_pAlarmInLinkWidget", "ACC::CCardReaderLinkCfgWidget", {0, 100}, {kAny, kAny}, nullptr},
        {"label_14", "QLabel", {-1, -1}, {kAny, 30}, "Door"},
        {"m_pDoorLinkWidget", "ACC::CDoorLinkCfgWidget", {0, 95}, {kAny, kAny}, nullptr},
        {"label_29", "QLabel", {0, 0}, {kAny, 35}, "Audio Play Status"},
        {"m_pAudioPlayBtn", "ACC::CAlarmLinkSwitchButton", {-1, -1}, {kAny, kAny}, nullptr},
        {"label_52", "QLabel", {-1, -1}, {kAny, kAny}, "Audio ID"},
        {"m_pAudioPlayIdEdit", "OxelGUIToolkit::CLineEdit", {-1, -1}, {160, kAny}, nullptr},
        {"label_53", "QLabel", {-1, -1}, {kAny, kAny}, "Play Mode"},
        {"m_pAudioPlayModeCmb", "OxelGUIToolkit::CComboBox", {-1, -1}, {kAny, kAny}, nullptr},
        {"m_pTabWidgetCrossDevice", "QWidget", {-1, -1}, {kAny, kAny}, nullptr},
        {"widget_14", "QWidget", {228, 0}, {228, kAny}, nullptr},
        {"m_pDevTreeWidget", "ACC::CACCTreeViewWidget", {-1, -1}, {kAny, kAny}, nullptr},
        {"widget_8", "QWidget", {-1, -1}, {kAny, kAny}, nullptr},
        {"m_pTitleBarWidget", "QWidget", {0, 0}, {kAny, kAny}, nullptr},
        {"label", "QLabel", {-1, -1}, {kAny, kAny}, "ACS Cross Device Linkage Settings"},
        {"m_pAddBtn", "OxelGUIToolkit::CPushButton", {110, 24}, {110, 24}, "Add"},
        {"m_pDelBtn", "OxelGUIToolkit::CPushButton", {110, 24}, {110, 24}, "Delete"},
        {"m_pSaveBtn", "OxelGUIToolkit::CPushButton", {110, 24}, {110, 24}, "Save"},
        {"m_pEventSourceWidget", "ACC::CEventSourceWidget", {0, 0}, {kAny, kAny}, nullptr},
        {"m_pTargetWidget", "QWidget", {-1, -1}, {kAny, kAny}, nullptr},
        {"m_pTagertGroupBox", "QGroupBox", {0, 310}, {kAny, kAny}, "Linkage Target"},
        {"m_pLabelHostList", "QLabel", {-1, -1}, {110, kAny}, "Host List"},
        {"m_pLinkHostListComboBox", "OxelGUIToolkit::CComboBox", {200, 0}, {kAny, kAny}, nullptr},
        {"m_pLabelAlarmOutput", "QLabel", {-1, -1}, {110, kAny}, "Alarm Output"},
        {"m_pLinkAlarmOutWidget", "ACC::CAlarmOutLinkCfgWidget", {350, 120}, {kAny, kAny}, nullptr},
        {"m_pLabelDoor", "QLabel", {-1, -1}, {110, kAny}, "Door"},
        {"m_pLinkDoorWidget", "ACC::CDoorLinkCfgWidget", {0, 120}, {kAny, kAny}, nullptr},
        {"m_pTabWidgetChanCtrl", "QWidget", {-1, -1}, {kAny, kAny}, nullptr},
        {"widget_22", "QWidget", {228, 0}, {228, kAny}, nullptr},
        {"m_pDeviceTreeChanCtrl", "ACC::CACCTreeViewWidget", {200, 0}, {250, kAny}, nullptr},
        {"widget_20", "QWidget", {0, 0}, {kAny, kAny}, nullptr},
        {"m_pTitleBarWidgetChanCtrl", "QWidget", {0, 35}, {kAny, 35}, nullptr},
        {"label_54", "QLabel", {-1, -1}, {kAny, kAny}, "Triger Alarm Output"},
        {"m_pSaveBtnChanCtrlEventLink", "OxelGUIToolkit::CPushButton", {110, 24}, {110, 24}, "Save"},
        {"widget_21", "QWidget", {-1, -1}, {kAny, kAny}, nullptr},
        {"m_pWidgetChanCtrlEventLink", "ACC::CChanCtrlEventLinkCfgWidget", {-1, -1}, {kAny, kAny}, nullptr},
        {"m_pTab_Calvor", "QWidget", {-1, -1}, {kAny, kAny}, nullptr},
        {"widget_18", "QWidget", {228, 0}, {228, kAny}, nullptr},
        {"m_pCalvorDeviceTreeViewWidget", "CTreeViewWidget", {0, 0}, {kAny, kAny}, nullptr},
        {"widget_19", "QWidget", {-1, -1}, {kAny, kAny}, nullptr},
        {"frame_3", "QFrame", {0, 0}, {kAny, kAny}, nullptr},
        {"m_pLableEventType_Calvor", "QLabel", {130, 24}, {kAny, kAny}, "Select Event Type:"},
        {"m_pComboBoxCalvorMinorEventType", "OxelGUIToolkit::CComboBox", {150, 24}, {150, 24}, nullptr},
        {"m_pLabelCalvor", "QLabel", {0, 24}, {kAny, kAny}, ""},
        {"m_pBtnCalvorCopyto", "OxelGUIToolkit::CPushButton", {110, 24}, {110, 24}, "Copy to..."},
        {"m_pBtnCalvorSave", "OxelGUIToolkit::CPushButton", {110, 24}, {110, 24}, "Save"},
        {"m_pCalvorAlarmConotainer", "QFrame", {-1, -1}, {kAny, kAny}, nullptr},
        {"m_pLabelCameraLink_Calvor", "QLabel", {80, 24}, {kAny, kAny}, "Camera Linkage:"},
        {"m_pComboBox_TriggerCamera_Calvor", "CGroupComboBox", {0, 24}, {kAny, 24}, nullptr},
        {"m_pComboxAlarmSound_Calvor", "OxelGUIToolkit::CComboBox", {-1, -1}, {kAny, kAny}, nullptr},
        {"m_pTableWidgetCalvorLinks", "CCheckTableWidgetEx", {0, 0}, {kAny, kAny}, nullptr},
    };
    for (const MemberCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        QWidget* widget = Find(c.name);
        ASSERT_NE(widget, nullptr);
        EXPECT_TRUE(widget->inherits(c.cls)) << widget->metaObject()->className();
        // As in the camera table, a negative width leaves the minimum unchecked. {0, 0} is still a
        // demand, and so is {0, 24}, which asks for no minimum width but a minimum height of 24.
        if (c.minimum.width() >= 0)
        {
            EXPECT_EQ(widget->minimumSize(), c.minimum);
        }
        EXPECT_EQ(widget->maximumSize(), c.maximum);
        if (c.text != nullptr)
        {
            // A QGroupBox has no text property; its caption is the title. Asking it for "text"
            // would give an invalid variant and an empty string, and the expected "Linkage Target"
            // would not be found.
            const char* property = widget->inherits("QGroupBox") ? "title" : "text";
            EXPECT_EQ(widget->property(property).toString().toStdString(), c.text);
        }
        // A tab widget hides the pages that are not current.
        const bool page = qobject_cast<QStackedWidget*>(widget->parentWidget()) != nullptr;
        // The exception is for direct children of a stack only, such as m_pTabWidgetPage2 or
        // m_pTabWidgetBuzzer. A control inside such a page has another parent and must not be
        // hidden itself, even while its page is.
        EXPECT_TRUE(page || !widget->isHidden());
        EXPECT_TRUE(widget->isEnabled());
    }
}

// The form's widgets of one top tab; the linkage source editor fills its own inner controls.
template <typename T> QList<T*> InTabs(const Ui::CEventManagement& ui, int first, int last)
{
    QList<T*> widgets;
    // Both ends are included: InTabs(ui, 5, 5) covers just the card link tab, InTabs(ui, 1, 8) the
    // eight tabs beside the camera tab. The range has to stay within the tabs that exist, because
    // widget() gives null for another index and the result is used at once.
    for (int tab = first; tab <= last; ++tab)
    {
        // findChildren matches through the meta object, so classes derived from T are returned as
        // well. Asking for QAbstractButton, for example, brings check boxes, radio buttons and
        // push buttons.
        for (T* widget : ui.m_pTabWidget->widget(tab)->findChildren<T*>())
        {
            bool inner = false;
            for (QWidget* up = widget->parentWidget(); up != nullptr && !inner; up = up->parentWidget())
            {
                inner = up->inherits("ACC::CEventSourceWidget");
            }
            if (!inner)
            {
                // Widgets are added tab by tab and, within a tab, in the order in which
                // findChildren meets them, so the result has a stable order.
                widgets << widget;
            }
        }
    }
    return widgets;
}

TEST_F(EventFormTest, TheOtherTabsStartEmptyUncheckedAndSwitchedOff)
{
    for (QComboBox* combo : InTabs<QComboBox>(m_ui, 1, 8))
    {
        EXPECT_EQ(combo->count(), 0) << combo->objectName().toStdString();
    }
    for (QLineEdit* edit : InTabs<QLineEdit>(m_ui, 1, 8))
    {
        EXPECT_TRUE(edit->text().isEmpty()) << edit->objectName().toStdString();
    }
    for (QAbstractButton* button : InTabs<QAbstractButton>(m_ui, 1, 8))
    {
        // A button that cannot be checked also answers false. For an ordinary push button the line
        // therefore proves nothing; it is meant by its effect for check boxes, radio buttons and
        // checkable buttons.
        EXPECT_FALSE(button->isChecked()) << button->objectName().toStdString();
    }
    for (QTableWidget* table : InTabs<QTableWidget>(m_ui, 1, 8))
    {
        // No rows are expected because a fresh form has no device data yet. The search is for
        // QTableWidget, so a table class built directly on QTableView would not be among the
        // results.
        EXPECT_EQ(table->rowCount(), 0) << table->objectName().toStdString();
    }
    for (QLabel* title : {m_ui.m_pLabelTitle_AlarmIn, m_ui.m_pLabelTitle_Device, m_ui.m_pLabelRegion, m_ui.m_pLabelACS,
                          m_ui.m_pLabelCalvor})
    {
        SCOPED_TRACE(title->objectName().toStdString());
        EXPECT_TRUE(title->text().isEmpty());
        // Device names go into these labels; markup in a name stays text.
        EXPECT_EQ(title->textFormat(), Qt::PlainText);
    }
    const QList<ACC::CAlarmLinkSwitchButton*> switches = InTabs<ACC::CAlarmLinkSwitchButton>(m_ui, 5, 5);
    // The count protects the loop below: if no switch were found, the loop would run zero times
    // and pass without having checked anything.
    EXPECT_EQ(switches.size(), 5);
    for (ACC::CAlarmLinkSwitchButton* button : switches)
    {
        SCOPED_TRACE(button->objectName().toStdString());
        EXPECT_FALSE(button->GetOnorOff());
        QStringList labels;
        for (QLabel* label : button->findChildren<QLabel*>())
        {
            // The labels need not be visible, since the card link tab is not the current one. They
            // only must not have been hidden by the switch itself, which is what happens when it
            // is built without labels.
            EXPECT_FALSE(label->isHidden());
            labels << label->text();
        }
        // Comparing the whole list checks number, wording and order together. findChildren follows
        // the order of the children, so "Not Link" has to come before "Link" inside the switch.
        EXPECT_EQ(labels, QStringList({"Not Link", "Link"}));
    }
}

TEST_F(EventFormTest, TheTitleBarButtonsShareOneIconPerPicture)
{
    // Each inner list holds the buttons that must share one picture: copy, save, add and delete,
    // in this order. The first button of a list is the reference for the others, so no list may be
    // empty.
    const std::vector<std::vector<QAbstractButton*>> groups = {
        {m_ui.m_pBtnCameraEventCopyto, m_ui.m_pBtnCopyto_AlarmIn, m_ui.m_pBtnCopyto_Device, m_ui.m_pBtnCopytoRegion,
         m_ui.m_pBtnACSCopyto, m_ui.m_pBtnCalvorCopyto},
        {m_ui.m_pBtnCameraEventSave, m_ui.m_pBtnAlarmInSave, m_ui.m_pBtnDeviceSave, m_ui.m_pBtnRegionSave,
         m_ui.m_pBtnACSSave, m_ui.m_pSaveBtnCardLink, m_ui.m_pSaveBtn, m_ui.m_pSaveBtnChanCtrlEventLink,
         m_ui.m_pBtnCalvorSave},
        {m_ui.m_pAddBtnCardLink, m_ui.m_pAddBtn},
        {m_ui.m_pDelBtnCardLink, m_ui.m_pDelBtn}};
    QSet<qint64> keys;
    for (const auto& group : groups)
    {
        for (QAbstractButton* button : group)
        {
            SCOPED_TRACE(button->objectName().toStdString());
            EXPECT_FALSE(button->icon().isNull());
            // The keys are compared, not the pictures, so the buttons must hold copies of one
            // icon. The first button is compared with itself, which is trivially equal; its icon
            // is still tested for null above.
            EXPECT_EQ(button->icon().cacheKey(), group.front()->icon().cacheKey());
        }
        keys.insert(group.front()->icon().cacheKey());
    }
    // One key per group went into the set, so four entries mean that the groups also differ from
    // one another. If add and save used one icon, the set would shrink to three.
    EXPECT_EQ(keys.size(), 4);
}

TEST_F(EventFormTest, TheTargetTabsAreNamedInOrderAndOpenOnAudioPlay)
{
    const QStringList texts = {"Buzzer", "Video", "Alarm Output", "Alarm Input", "Door", "Audio Play"};
    // Runs parallel to the captions above: entry 2 of both lists describes the page at index 2,
    // "Alarm Output" on m_pTabWidgetAlarmOut.
    const std::vector<QWidget*> pages = {m_ui.m_pTabWidgetBuzzer,  m_ui.m_pTabWidgetVideo, m_ui.m_pTabWidgetAlarmOut,
                                         m_ui.m_pTabWidgetAlarmIn, m_ui.m_pTabWidgetDoor,  m_ui.m_pTabWidgetAudio};
    // The loop below runs to a fixed six and reads both lists by index. With another number of
    // tabs the comparison would make no sense, so the test ends here.
    ASSERT_EQ(m_ui.m_pTabWidgetTarget->count(), 6);
    for (int index = 0; index < 6; ++index)
    {
        EXPECT_EQ(m_ui.m_pTabWidgetTarget->widget(index), pages[index]) << index;
        EXPECT_EQ(m_ui.m_pTabWidgetTarget->tabText(index), texts[index]) << index;
    }
    // A QTabWidget makes its first page current by itself. Index 5 is the last page, so the form
    // has to choose it explicitly for this to hold.
    EXPECT_EQ(m_ui.m_pTabWidgetTarget->currentIndex(), 5);
    EXPECT_EQ(m_ui.m_pTabWidgetTarget->currentWidget(), m_ui.m_pTabWidgetAudio);
}

TEST_F(EventFormTest, TheContactPairExcludesItselfWhileThePtzChoicesAreIndependent)
{
    // The two buttons have fixed places in a frame without a layout. NO covers x from 0 to 129 and
    // NC starts at 136, which leaves six pixels between them. 136 + 130 = 266 stays within the
    // frame's maximum width of 280.
    EXPECT_EQ(m_ui.m_pRadioButtonNO->geometry(), QRect(0, 1, 130, 22));
    EXPECT_EQ(m_ui.m_pRadioButtonNC->geometry(), QRect(136, 1, 130, 22));
    m_ui.m_pRadioButtonNO->click();
    EXPECT_TRUE(m_ui.m_pRadioButtonNO->isChecked());
    // Going to NC and then back to NO shows that the exclusion works in both directions, and not
    // only for the button that is clicked second.
    m_ui.m_pRadioButtonNC->click();
    EXPECT_TRUE(m_ui.m_pRadioButtonNC->isChecked());
    EXPECT_FALSE(m_ui.m_pRadioButtonNO->isChecked());
    m_ui.m_pRadioButtonNO->click();
    EXPECT_FALSE(m_ui.m_pRadioButtonNC->isChecked());

    // Clicks Preset and then Patrol. In an exclusive group the second click would clear the first
    // choice; here both have to stay checked, while Pattern, which was not clicked, stays clear.
    m_ui.m_pRadioBtn_Preset->click();
    m_ui.m_pRadioBtn_Patrol->click();
    EXPECT_TRUE(m_ui.m_pRadioBtn_Preset->isChecked());
    EXPECT_TRUE(m_ui.m_pRadioBtn_Patrol->isChecked());
    EXPECT_FALSE(m_ui.m_pRadioBtn_Pattern->isChecked());
    // Clicking a checked radio button of an exclusive group leaves it checked. That this click
    // clears Preset proves that the buttons act as independent switches, and Patrol must not be
    // affected by it.
    m_ui.m_pRadioBtn_Preset->click();
    EXPECT_FALSE(m_ui.m_pRadioBtn_Preset->isChecked());
    EXPECT_TRUE(m_ui.m_pRadioBtn_Patrol->isChecked());
}

// One grid cell and what it has to hold, with row and column counted from 0. If the widget is
// null, the cell must have no item at all, so a spacer or a nested layout in it is a failure just
// as a control would be.
struct CellCase
{
    const char* layout;
    int row;
    int column;
    const char* widget; // nullptr: the cell stays empty
};

// Each case's grid holds the named widget in its cell, or nothing there.
void ExpectCells(const QWidget& frame, const std::vector<CellCase>& cases)
{
    // The assertions in this loop return from this function only. After one of them fails, the
    // remaining cases of the list are skipped, but the calling test goes on with its own checks.
    for (const CellCase& c : cases)
    {
        SCOPED_TRACE(std::string(c.layout) + " " + std::to_string(c.row) + "," + std::to_string(c.column));
        // Layout names the camera tab already used get a suffix from the form compiler; these are all unique.
        auto* grid = frame.findChild<QGridLayout*>(c.layout);
        // The search is by type and name together, so the result is also null if a layout of that
        // name exists but is not a grid.
        ASSERT_NE(grid, nullptr);
        // itemAtPosition returns an item for each cell that it covers. For a control that spans
        // several cells, a case may therefore name one of them that is not its top left cell. A
        // position outside the grid gives null, like an empty cell.
        QLayoutItem* item = grid->itemAtPosition(c.row, c.column);
        if (c.widget == nullptr)
        {
            EXPECT_EQ(item, nullptr);
            continue;
        }
        ASSERT_NE(item, nullptr);
        // An item can also stand for a nested layout or a spacer, and then it has no widget. The
        // case asks for a control, so this ends the check before the name is read.
        ASSERT_NE(item->widget(), nullptr);
        EXPECT_EQ(item->widget()->objectName().toStdString(), c.widget);
    }
}

TEST_F(EventFormTest, TheOtherTabsPlaceTheirPanesAndControlsInTheirCells)
{
    // The cells listed with nullptr matter as much as the others. gridLayout_118 keeps its column
    // 0 empty and has its panes in columns 1 and 2, so panes that move one column to the left
    // would be noticed twice: by the cell that should be empty and by the cell that lost its pane.
    const std::vector<CellCase> cases = {
        {"gridLayout_15", 0, 0, "widget"},
        {"gridLayout_15", 0, 1, "widget_6"},
        {"gridLayout_11", 0, 1, "m_pLabelExceptionType"},
        {"gridLayout_11", 1, 1, "m_pcheckBox_Device"},
        {"gridLayout_9", 1, 2, "m_pComboxExceptionSound"},
        {"gridLayout_103", 2, 0, "m_pTableWidgetRegionLinkTrigger"},
        {"gridLayout_103", 3, 2, "m_pTableWidgetRegionLinkClient"},
        {"gridLayout_108", 0, 0, nullptr},
        {"gridLayout_108", 3, 0, "m_pTableWidgetACSEventTypes"},
        {"gridLayout_126", 0, 1, "m_pTabWidgetTarget"},
        {"gridLayout_118", 0, 0, nullptr},
        {"gridLayout_118", 0, 1, "widget_14"},
        {"gridLayout_118", 0, 2, "widget_8"},
        {"gridLayout_111", 0, 0, nullptr},
        {"gridLayout_111", 1, 1, "m_pTitleBarWidget"},
        {"gridLayout_114", 1, 1, "m_pLinkAlarmOutWidget"},
        {"gridLayout_114", 3, 1, "m_pLinkDoorWidget"},
        {"gridLayout_137", 0, 0, nullptr},
        {"gridLayout_137", 2, 0, "m_pTableWidgetCalvorLinks"},
    };
    ExpectCells(m_frame, cases);
    // A minimum above the maximum wins: the trigger table is 210 wide.
    EXPECT_EQ(m_ui.m_pTableWidgetRegionLinkTrigger->minimumWidth(), 210);
    EXPECT_EQ(m_ui.m_pTableWidgetRegionLinkTrigger->maximumWidth(), 180);
    // The limits alone do not show which of them wins; an actual width is needed. The frame gets
    // the form's size, is shown, and the queued events are processed, so that pending layout work
    // is done before the width is read.
    m_frame.resize(1155, 718);
    m_frame.show();
    QCoreApplication::processEvents();
    // Index 3 is m_pTabWidgetPage4, which is not the current tab at this point. The expected width
    // is the minimum, 210, and not the maximum, 180.
    EXPECT_EQ(m_ui.m_pTabWidget->widget(3)->findChild<QWidget*>("m_pTableWidgetRegionLinkTrigger")->width(), 210);
}

TEST_F(EventFormTest, TheOtherTabsPanesPaintTheTreeBackgroundOnThemselvesOnly)
{
    // %1 takes the object name of the pane, so the rule for widget_6 has to start with
    // QWidget#widget_6. The four border numbers run top, right, bottom, left as in CSS: 34 above,
    // 16 below and 5 at each side. The whole string is compared, tabs and line breaks included, so
    // a rule with the same effect in another notation fails.
    const QString rule = "QWidget#%1\n{\n\tborder-image:url(:/Tessel/Tree/Images/Public/Control/Tree/TreeBgExA.png) "
                         "34 5 16 5;\n\tborder-width:34 5 16 5;\n}";
    // Sixteen panes, two for each of the eight tabs beside the camera tab. In the table of sizes,
    // one pane of each pair has the fixed width of 228 and the other is free to take the rest.
    for (const char* pane :
         {"widget", "widget_6", "widget_9", "widget_12", "widget_4", "widget_7", "widget_17", "widget_5", "widget_15",
          "widget_13", "widget_14", "widget_8", "widget_22", "widget_20", "widget_18", "widget_19"})
    {
        SCOPED_TRACE(pane);
        QWidget* widget = Find(pane);
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget->styleSheet(), rule.arg(pane));
    }
    // The casts give the three entries one common type. A braced list in a range-based for needs
    // that, and these members are declared with different classes. The three widgets must not
    // carry a style rule of their own.
    for (QWidget* widget : {static_cast<QWidget*>(m_ui.m_pEventSourceCardLink), m_ui.m_pLinkTagetWidget,
                            static_cast<QWidget*>(m_ui.m_pCalvorDeviceTreeViewWidget)})
    {
        EXPECT_TRUE(widget->styleSheet().isEmpty()) << widget->objectName().toStdString();
    }
}

// The expected size policy of one control, found by object name. Only the two directions are
// compared; stretch factors are not part of the case.
struct PolicyCase
{
    const char* name;
    QSizePolicy::Policy horizontal;
    QSizePolicy::Policy vertical;
};

TEST_F(EventFormTest, TheOtherTabsControlsGrowAsTheirPoliciesSayAndTheirFramesKeepTheirShape)
{
    using P = QSizePolicy;
    // In Qt, Preferred treats the size hint as best but can grow and shrink, Expanding claims
    // spare room, and Fixed keeps to the hint. So m_pTableWidgetACSLinks takes the height that is
    // left over in its tab, while m_pEdit_AlarmIn_Name keeps its height however tall the window
    // becomes.
    const std::vector<PolicyCase> policies = {
        {"m_pAlarmInTreeViewWidget", P::Preferred, P::Expanding},
        {"m_pLabelTitle_AlarmIn", P::Expanding, P::Preferred},
        {"m_pcheckBox_AlarmIn", P::Preferred, P::Fixed},
        {"m_pFrameContainer_AlarmIn", P::Preferred, P::Expanding},
        {"m_pEdit_AlarmIn_Name", P::Preferred, P::Fixed},
        {"m_pBtnTemplate_AlarmIn", P::Preferred, P::Fixed},
        {"m_pComboBox_AlarmIn_TriggerCamera", P::Preferred, P::Fixed},
        {"m_pTableWidget_Device_AlarmOutput", P::Expanding, P::Expanding},
        {"m_pTableWidget_Device_Other", P::Expanding, P::Expanding},
        {"m_pRegionTreeViewWidget", P::Preferred, P::Expanding},
        {"m_pLabelRegion", P::Expanding, P::Preferred},
        {"m_pFrameContainerRegion", P::Preferred, P::Expanding},
        {"m_pEditRegionName", P::Preferred, P::Fixed},
        {"m_pComboBoxRegionType", P::Preferred, P::Fixed},
        {"m_pTableWidgetRegionLinkTrigger", P::Preferred, P::Expanding},
        {"m_pTableWidgetRegionLinkSiren", P::Preferred, P::Expanding},
        {"m_pTableWidgetRegionLinkClient", P::Preferred, P::Expanding},
        {"m_pLocationViewWidget", P::Preferred, P::Preferred},
        {"m_pACSDeviceTreeViewWidget", P::Preferred, P::Expanding},
        {"m_pComboBox_TriggerCamera", P::Preferred, P::Preferred},
        {"m_pTableWidgetACSLinks", P::Preferred, P::Expanding},
        {"m_pEventSourceCardLink", P::Preferred, P::Expanding},
        {"m_pEventSourceWidget", P::Expanding, P::Preferred},
        {"m_pLinkAlarmOutWidget", P::Expanding, P::Expanding},
        {"m_pLinkDoorWidget", P::Expanding, P::Expanding},
        {"m_pDeviceTreeChanCtrl", P::Preferred, P::Preferred},
        {"m_pCalvorDeviceTreeViewWidget", P::Preferred, P::Expanding},
        {"m_pComboBox_TriggerCamera_Calvor", P::Preferred, P::Preferred},
        {"m_pTableWidgetCalvorLinks", P::Preferred, P::Expanding},
    };
    for (const PolicyCase& c : policies)
    {
        SCOPED_TRACE(c.name);
        QWidget* widget = Find(c.name);
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget->sizePolicy().horizontalPolicy(), c.horizontal);
        EXPECT_EQ(widget->sizePolicy().verticalPolicy(), c.vertical);
    }
    // Shape and shadow are stored apart, and with NoFrame the shadow has no visible effect.
    // frame_5 and frame_6 differ only in such a value, Raised against Plain, which a picture of
    // the form could not show.
    const std::vector<std::tuple<QFrame*, QFrame::Shape, QFrame::Shadow>> frames = {
        {m_ui.frame_5, QFrame::NoFrame, QFrame::Raised},
        {m_ui.m_pFrameContainer_AlarmIn, QFrame::NoFrame, QFrame::Raised},
        {m_ui.m_pFrameRadioBtn, QFrame::NoFrame, QFrame::Plain},
        {m_ui.frame_6, QFrame::NoFrame, QFrame::Plain},
        {m_ui.m_pFrameContainer_Device, QFrame::NoFrame, QFrame::Plain},
        {m_ui.frame_7, QFrame::NoFrame, QFrame::Plain},
        {m_ui.m_pFrameContainerRegion, QFrame::NoFrame, QFrame::Plain},
        {m_ui.frame_2, QFrame::StyledPanel, QFrame::Raised},
        {m_ui.m_pACSAlarmConotainer, QFrame::StyledPanel, QFrame::Raised},
        {m_ui.frame_3, QFrame::StyledPanel, QFrame::Raised},
        {m_ui.m_pCalvorAlarmConotainer, QFrame::StyledPanel, QFrame::Raised},
    };
    for (const auto& [frame, shape, shadow] : frames)
    {
        SCOPED_TRACE(frame->objectName().toStdString());
        EXPECT_EQ(frame->frameShape(), shape);
        EXPECT_EQ(frame->frameShadow(), shadow);
    }
    // Without a layout, NO and NC keep the coordinates that the form gives them, which the test of
    // the contact pair compares. A layout on this frame would move and resize them.
    EXPECT_EQ(m_ui.m_pFrameRadioBtn->layout(), nullptr);
    EXPECT_EQ(m_ui.m_pTreeViewCameraLinkage->selectionMode(), QAbstractItemView::NoSelection);
    EXPECT_FALSE(m_ui.m_pTagertGroupBox->isFlat());
    EXPECT_FALSE(m_ui.m_pTagertGroupBox->isCheckable());
    for (QLabel* label : {m_ui.m_pLabelHostList, m_ui.m_pLabelAlarmOutput, m_ui.m_pLabelDoor})
    {
        // Both flags have to be set and no other, because the combined value is compared. The text
        // starts at the left edge and is centred vertically.
        EXPECT_EQ(label->alignment(), Qt::AlignLeft | Qt::AlignVCenter) << label->objectName().toStdString();
    }
    for (QLabel* label : {m_ui.label_10, m_ui.label_11, m_ui.label_27})
    {
        EXPECT_FALSE(label->autoFillBackground()) << label->objectName().toStdString();
    }
    for (QPushButton* button : {m_ui.m_pBtnCopyto_AlarmIn, m_ui.m_pBtnCopyto_Device, m_ui.m_pBtnCopytoRegion,
                                m_ui.m_pBtnACSCopyto, m_ui.m_pBtnCalvorCopyto})
    {
        EXPECT_FALSE(button->isFlat()) << button->objectName().toStdString();
    }
}

TEST_F(EventFormTest, TheLinkageAndAlarmPanelTabsKeepTheFocusInTheOrderOfTheirControls)
{
    // These four tabs are missing from the long list of the focus test above. Here the expected
    // order is not written down but computed from the widget tree, so a control that is added in
    // its proper place needs no change in this test.
    for (QWidget* tab :
         {m_ui.m_pTabWidgetCardLink, m_ui.m_pTabWidgetCrossDevice, m_ui.m_pTabWidgetChanCtrl, m_ui.m_pTab_Calvor})
    {
        SCOPED_TRACE(tab->objectName().toStdString());
        // The form's controls, depth first as the form creates them; the editors and trees order their own.
        const QSet<QString> containers = {"QWidget", "QFrame", "QGroupBox", "QStackedWidget",
                                          "OxelGUIToolkit::CTabWidget"};
        // controls keeps the order in which the widgets are found; members holds the same widgets
        // for the lookups of NextMember. The two have to be filled together.
        QList<QWidget*> controls;
        QSet<QWidget*> members;
        // findChildren goes depth first: a parent comes before its children, and siblings follow
        // in the order of the child list. That sequence is what the focus chain is compared with.
        for (QWidget* widget : tab->findChildren<QWidget*>())
        {
            bool inner = false;
            // The widget was found below the tab, so the climb is bound to meet the tab, and no
            // check for null is needed. For a widget directly on the tab the loop does not run at
            // all, and the widget counts as the form's own.
            for (QWidget* up = widget->parentWidget(); up != tab && !inner; up = up->parentWidget())
            {
                // Compares the exact class name and not inherits, since a composite widget also
                // derives from QWidget and would pass for a container. The push button inside an
                // ACC::CAlarmLinkSwitchButton has that class above it, which is not in the set, so
                // the button is left out.
                inner = !containers.contains(QString::fromLatin1(up->metaObject()->className()));
            }
            // The tab widget's own bar is no control of the form.
            if (!inner && !widget->objectName().startsWith("qt_") && (widget->focusPolicy() & Qt::TabFocus) != 0)
            {
                // Only widgets that the Tab key can reach get this far. Qt::TabFocus has to be
                // part of the focus policy, which rules out those that take the focus by click
                // only or not at all.
                controls << widget;
                members.insert(widget);
            }
        }
        // With no controls both string lists would stay empty and be equal, and the comparison at
        // the end would pass without having tested anything.
        ASSERT_FALSE(controls.isEmpty());
        QStringList walked;
        QStringList expected;
        // Writes one line of the form "a -> b" per pair of neighbours into both lists, so three
        // controls give two lines. The link from the last control onwards is not compared.
        for (int i = 0; i + 1 < controls.size(); ++i)
        {
            QWidget* next = NextMember(controls[i], members);
            // NextMember can return null, so the name is read only if there is a widget. The right
            // side of the line then stays blank and differs from the expected one.
            walked << controls[i]->objectName() + " -> " + (next != nullptr ? next->objectName() : QString());
            expected << controls[i]->objectName() + " -> " + controls[i + 1]->objectName();
        }
        // Comparing the joined text shows the whole order in a single failure. One control that
        // moved breaks up to three links, which would be harder to read as separate messages.
        EXPECT_EQ(walked.join('\n').toStdString(), expected.join('\n').toStdString());
    }
}

constexpr int kStyle = -1; // the side the style gives a layout set on a widget

// One layout with its margins and spacings. The four sides are independent, so kStyle can stand
// for some of them beside fixed numbers. A box layout has only one spacing, and for it
// verticalSpacing is not read.
struct MarginCase
{
    // A pointer to a member and not to a widget, so that the table can be written in terms of the
    // form class. The widget itself is taken from m_ui when the case is run.
    QWidget* Ui::CEventManagement::*tab;
    const char* layout;
    QMargins margins; // left, top, right, bottom; kStyle: the style's default
    int horizontalSpacing;
    int verticalSpacing;
};

TEST_F(EventFormTest, TheOtherTabsLayOutWithTheirMarginsAndSpacings)
{
    using Form = Ui::CEventManagement;
    // QMargins takes left, top, right, bottom, so {9, 0, 9, 9} has no margin at the top only. The
    // sides marked kStyle depend on the style in use and are therefore not given as numbers; the
    // loop below asks the style for them.
    const std::vector<MarginCase> cases = {
        {&Form::m_pTabWidgetPage2, "gridLayout_15", {kStyle, 5, kStyle, kStyle}, 6, 6},
        {&Form::m_pTabWidgetPage2, "gridLayout_3", {9, 0, 9, 9}, 0, 0},
        {&Form::m_pTabWidgetPage2, "gridLayout_16", {0, 0, 0, 0}, 6, 6},
        {&Form::m_pTabWidgetPage2, "horizontalLayout_7", {6, 6, 6, 6}, 6, 6},
        {&Form::m_pTabWidgetPage2, "horizontalLayout_10", {0, 0, 0, 0}, 6, 6},
        {&Form::m_pTabWidgetPage2, "gridLayout_2", {12, 0, 0, 12}, 6, 6},
        {&Form::m_pTabWidgetPage2, "horizontalLayout_8", {0, 0, 0, 0}, 6, 6},
        {&Form::m_pTabWidgetPage2, "verticalLayout_6", {6, 3, 6, 3}, 6, 6},
        {&Form::m_pTabWidgetPage2, "gridLayout_47", {0, 0, 0, 0}, 6, 6},
        {&Form::m_pTabWidgetPage3, "gridLayout_25", {kStyle, 5, kStyle, kStyle}, 6, 6},
        {&Form::m_pTabWidgetPage3, "gridLayout_22", {9, 0, 9, 9}, 6, 6},
        {&Form::m_pTabWidgetPage3, "gridLayout_13", {0, 0, 0, 0}, 6, 6},
        {&Form::m_pTabWidgetPage3, "horizontalLayout_9", {6, 6, 6, 6}, 6, 6},
        {&Form::m_pTabWidgetPage3, "gridLayout_12", {0, 0, 0, 0}, 6, 6},
        {&Form::m_pTabWidgetPage3, "gridLayout_11", {0, 6, 0, 0}, 6, 6},
        {&Form::m_pTabWidgetPage3, "gridLayout_10", {12, 0, 0, 12}, 6, 6},
        {&Form::m_pTabWidgetPage3, "gridLayout_9", {0, 0, 0, 0}, 6, 6},
        {&Form::m_pTabWidgetPage3, "horizontalLayout_2", {0, 0, 0, 0}, 6, 6},
        {&Form::m_pTabWidgetPage4, "gridLayout_105", {kStyle, 5, kStyle, kStyle}, 6, 6},
        {&Form::m_pTabWidgetPage4, "gridLayout_100", {9, 0, 9, 9}, 0, 0},
        {&Form::m_pTabWidgetPage4, "gridLayout_101", {0, 0, 0, 0}, 6, 6},
        {&Form::m_pTabWidgetPage4, "horizontalLayout_29", {6, 6, 6, 6}, 6, 6},
        {&Form::m_pTabWidgetPage4, "gridLayout_103", {11, 11, 11, 11}, 6, 6},
        {&Form::m_pTabWidgetPage4, "verticalLayout_5", {0, 0, 0, 0}, 6, 6},
        {&Form::m_pTabWidgetPage5, "gridLayout_109", {kStyle, 5, kStyle, kStyle}, 6, 6},
        {&Form::m_pTabWidgetPage5, "gridLayout_214", {9, 0, 9, 9}, 0, 0},
        {&Form::m_pTabWidgetPage5, "verticalLayout_14", {0, 0, 0, 0}, 6, 6},
        {&Form::m_pTabWidgetPage5, "horizontalLayout_30", {6, 6, 6, 6}, 6, 6},
        {&Form::m_pTabWidgetPage5, "gridLayout_110", {0, 0, 0, 0}, 6, 6},
        {&Form::m_pTabWidgetPage5, "gridLayout_108", {9, 9, 9, 9}, 6, 6},
        {&Form::m_pTabWidgetCardLink, "gridLayout_131", {kStyle, 5, kStyle, kStyle}, 6, 6},
        {&Form::m_pTabWidgetCardLink, "gridLayout_133", {kStyle, 0, kStyle, kStyle}, 0, 0},
        {&Form::m_pTabWidgetCardLink, "gridLayout_51", {0, 0, 9, kStyle}, 6, 6},
        {&Form::m_pTabWidgetCardLink, "m_pTitleBarWidgetHLayout_2", {kStyle, 6, kStyle, 6}, 6, 6},
        {&Form::m_pTabWidgetCardLink, "gridLayout_139", {kStyle, 0, 0, 0}, 6, 6},
        {&Form::m_pTabWidgetCardLink, "gridLayout_126", {9, kStyle, kStyle, kStyle}, 12, 10},
        {&Form::m_pTabWidgetCardLink, "gridLayout_125", {11, 11, 11, 11}, 6, 6},
        {&Form::m_pTabWidgetCardLink, "horizontalLayout_36", {0, 0, 0, 0}, 6, 6},
        {&Form::m_pTabWidgetCardLink, "verticalLayout_18", {0, 0, 0, 0}, 6, 6},
        {&Form::m_pTabWidgetCardLink, "gridLayout_140", {11, 11, 11, 11}, 6, 6},
        {&Form::m_pTabWidgetCardLink, "horizontalLayout_37", {0, 0, 0, 0}, 6, 6},
        {&Form::m_pTabWidgetCardLink, "horizontalLayout_38", {0, 0, 0, 0}, 6, 6},
        {&Form::m_pTabWidgetCardLink, "gridLayout_141", {11, 11, 11, 11}, 6, 6},
        {&Form::m_pTabWidgetCardLink, "verticalLayout_19", {0, 0, 0, 0}, 6, 6},
        {&Form::m_pTabWidgetCardLink, "gridLayout_142", {11, 11, 11, 11}, 6, 6},
        {&Form::m_pTabWidgetCardLink, "verticalLayout_21", {0, 0, 0, 0}, 6, 6},
        {&Form::m_pTabWidgetCardLink, "gridLayout_143", {11, 11, 11, 11}, 6, 6},
        {&Form::m_pTabWidgetCardLink, "verticalLayout_20", {0, 0, 0, 0}, 6, 6},
        {&Form::m_pTabWidgetCardLink, "gridLayout_144", {11, 11, 11, 11}, 6, 6},
        {&Form::m_pTabWidgetCardLink, "horizontalLayout_39", {0, 0, 0, 0}, 6, 6},
        {&Form::m_pTabWidgetCardLink, "horizontalLayout_40", {11, 11, 11, 11}, 6, 6},
        {&Form::m_pTabWidgetCrossDevice, "gridLayout_118", {kStyle, 5, kStyle, kStyle}, 6, 6},
        {&Form::m_pTabWidgetCrossDevice, "gridLayout_132", {kStyle, 0, kStyle, kStyle}, 0, 0},
        {&Form::m_pTabWidgetCrossDevice, "gridLayout_111", {0, 0, 0, 9}, 6, 6},
        {&Form::m_pTabWidgetCrossDevice, "m_pTitleBarWidgetHLayout", {kStyle, 6, kStyle, 6}, 6, 6},
        {&Form::m_pTabWidgetCrossDevice, "gridLayout_113", {kStyle, 0, kStyle, 0}, 6, 6},
        {&Form::m_pTabWidgetCrossDevice, "gridLayout_114", {11, 11, 11, 11}, 6, 6},
        {&Form::m_pTabWidgetCrossDevice, "verticalLayout_16", {0, 3, 0, 0}, 6, 6},
        {&Form::m_pTabWidgetCrossDevice, "verticalLayout_17", {0, 3, 0, 0}, 6, 6},
        {&Form::m_pTabWidgetChanCtrl, "gridLayout_150", {kStyle, 5, kStyle, kStyle}, 6, 6},
        {&Form::m_pTabWidgetChanCtrl, "gridLayout_147", {kStyle, 0, kStyle, kStyle}, 0, 0},
        {&Form::m_pTabWidgetChanCtrl, "gridLayout_145", {0, 0, 0, kStyle}, 6, 6},
        {&Form::m_pTabWidgetChanCtrl, "horizontalLayout_41", {9, 6, 9, 6}, 6, 6},
        {&Form::m_pTabWidgetChanCtrl, "gridLayout_146", {11, 11, 11, 11}, 6, 6},
        {&Form::m_pTab_Calvor, "gridLayout_138", {11, 11, 11, 11}, 6, 6},
        {&Form::m_pTab_Calvor, "gridLayout_215", {9, 0, 9, 9}, 0, 0},
        {&Form::m_pTab_Calvor, "verticalLayout_22", {0, 0, 0, 0}, 6, 6},
        {&Form::m_pTab_Calvor, "horizontalLayout_31", {6, 6, 6, 6}, 6, 6},
        {&Form::m_pTab_Calvor, "gridLayout_136", {0, 0, 0, 0}, 6, 6},
        {&Form::m_pTab_Calvor, "gridLayout_137", {9, 9, 9, 9}, 6, 6},
    };
    for (const MarginCase& c : cases)
    {
        SCOPED_TRACE(c.layout);
        // The member access in c.tab binds tighter than .*, so this reads the pointer to member
        // from the case first and then applies it to m_ui. The search is limited to that tab and
        // does not see layouts of the same name elsewhere in the form.
        const auto layouts = (m_ui.*c.tab)->findChildren<QLayout*>(c.layout);
        // The name must occur exactly once in the tab, or the numbers could be held against the
        // wrong layout. ADD_FAILURE with continue records the problem and goes on with the next
        // case, where an assertion would end the test.
        if (layouts.size() != 1)
        {
            ADD_FAILURE() << layouts.size() << " layouts of that name in the tab";
            continue;
        }
        QLayout* layout = layouts.front();
        // A layout set on a widget takes the style's margin for a side the form leaves open.
        QWidget* owner = layout->parentWidget();
        ASSERT_NE(owner, nullptr);
        // parentWidget() also answers for a nested layout, by climbing through the enclosing
        // layouts to the widget. Only if that widget's own layout is this one was the layout set
        // directly on it.
        const bool onWidget = owner->layout() == layout;
        // Turns kStyle into a number by asking the owner's style, and only for a layout set on a
        // widget; a nested layout keeps the value from the table. With {kStyle, 5, kStyle, kStyle}
        // on a widget, the top stays 5 and the other three sides come from the style.
        const auto side = [owner, onWidget](int given, QStyle::PixelMetric metric)
        { return given == kStyle && onWidget ? owner->style()->pixelMetric(metric, nullptr, owner) : given; };
        const QMargins expected(side(c.margins.left(), QStyle::PM_LayoutLeftMargin),
                                side(c.margins.top(), QStyle::PM_LayoutTopMargin),
                                side(c.margins.right(), QStyle::PM_LayoutRightMargin),
                                side(c.margins.bottom(), QStyle::PM_LayoutBottomMargin));
        EXPECT_EQ(layout->contentsMargins(), expected);
        if (auto* grid = qobject_cast<QGridLayout*>(layout))
        {
            EXPECT_EQ(grid->horizontalSpacing(), c.horizontalSpacing);
            EXPECT_EQ(grid->verticalSpacing(), c.verticalSpacing);
        }
        else
        {
            // Horizontal and vertical box layouts are both reached through QBoxLayout. They have
            // one spacing, which the table gives as the horizontal number.
            EXPECT_EQ(qobject_cast<QBoxLayout*>(layout)->spacing(), c.horizontalSpacing);
        }
    }
}

// One cell of a rule page's parameter grid. A null widget says that no control stands there, and
// the span is then not read. m_pCmb_TPlane_TriggerCamera at row 2, column 1 with three columns
// covers columns 1 to 3.
struct RuleCell
{
    const char* widget;
    int row;
    int column;
    int columns;
};

// Holds what differs from one rule page to the next; the nesting they have in common is spelled
// out once in the test. The layout names are used by position, so their order is part of the
// meaning, and a name in the wrong place would be cast or compared as a different level.
struct RulePageCase
{
    const char* page;
    const char* enable;
    const char* frame;
    // Page grid, inner grid (or null), enable row, container grid, parameter grid, preview grid, slider and tool
    // box, linkage grid.
    std::array<const char*, 8> layouts;
    // The parameter grid's cells that differ between the pages.
    std::vector<RuleCell> cells;
};

TEST_F(EventFormTest, TheRulePagesNestTheirLayoutsAndKeepTheirControlsInTheContainerFrame)
{
    // The rows follow the order of the camera stack, because the test derives the stack index from
    // the position in this table. The second layout name is null for pageTPlane, pageIntrusion and
    // pageLoitering, whose page grid holds the enable row and the frame directly.
    const std::vector<RulePageCase> cases = {
        {"pageTPlane",
         "m_pcheckBox_TPlane",
         "m_pFrameContainer_TPlane",
         {"gridLayout_37", nullptr, "horizontalLayout_6", "gridLayout_41", "gridLayout_39", "gridLayout_32",
          "verticalLayout_4", "gridLayout_40"},
         {{"m_pBtnTemplate_TPlane", 1, 2, 2},
          {"m_pCmb_TPlane_TriggerCamera", 2, 1, 3},
          {"m_pComboxTPlaneSound", 3, 1, 1},
          {"m_plabelTPlaneLID", 4, 0, 1},
          {"m_pcomboBoxTPlaneLID", 4, 1, 1},
          {"m_pBtnPTZ_Plane", 4, 2, 1},
          {"m_plabelTPDirection", 4, 4, 1},
          {"m_pcomboBoxTPDirection", 4, 5, 1}}},
        {"pageIntrusion",
         "m_pcheckBox_Intrusion",
         "m_pFrameContainer_Intrusion",
         {"gridLayout_45", nullptr, "horizontalLayout_13", "gridLayout_43", "gridLayout_38", "gridLayout_44",
          "verticalLayout_3", "gridLayout_42"},
         {{"m_pBtnTemplate_Intrusion", 1, 2, 1},
          {"m_pCmb_Instruction_TriggerCamera", 2, 1, 2},
          {"m_pcomboBox_InRegionID", 4, 1, 1},
          {"m_pBtnPTZ_Region", 4, 2, 1},
          {"m_plabelIntrusionDur", 4, 3, 1},
          {"m_plineEditIntrusionDur", 4, 4, 1},
          {"label_2", 4, 5, 1},
          {"m_plabelRPercent", 5, 0, 1},
          {"m_plineEditRPercent", 5, 1, 1},
          {"m_plabelRPcent", 5, 2, 1},
          {"m_pComboxIntrsionSound", 5, 3, 1}}},
        {"pageEntrance",
         "m_pcheckBox_Entrance",
         "m_pFrameContainer_Entrance",
         {"gridLayout_57", "gridLayout_53", "horizontalLayout_18", "gridLayout_55", "gridLayout_49", "gridLayout_56",
          "verticalLayout_7", "gridLayout_54"},
         {{"m_pCmb_Entrance_TriggerCamera", 2, 1, 2},
          {"m_pComboxEntranceSound", 3, 1, 1},
          {"m_pcomboBox_EnRegionID", 4, 1, 1},
          {"m_pBtnPTZ_Entrance", 4, 2, 1}}},
        {"pageExiting",
         "m_pcheckBox_Exiting",
         "m_pFrameContainer_Exiting",
         {"gridLayout_63", "gridLayout_58", "horizontalLayout_20", "gridLayout_61", "gridLayout_59", "gridLayout_62",
          "verticalLayout_8", "gridLayout_60"},
         {{"m_pCmb_ExitingTriggerCamera", 2, 1, 2},
          {"m_pComboxExitingSound", 3, 1, 1},
          {"m_pcomboBox_ExRegionID", 4, 1, 1},
          {"m_pBtnPTZ_Exiting", 4, 2, 1}}},
        {"pageLoitering",
         "m_pcheckBox_Loitering",
         "m_pFrameContainer_Loitering",
         {"gridLayout_65", nullptr, "horizontalLayout_23", "gridLayout_67", "gridLayout_64", "gridLayout_68",
          "verticalLayout_9", "gridLayout_66"},
         {{"m_pComboxLoiteringSound", 0, 2, 1},
          {"m_pCmb_Loitering_TriggerCamera", 2, 1, 2},
          {"m_pcomboBox_LoRegionID", 4, 1, 1},
          {"m_pBtnPTZ_Loitering", 4, 2, 1},
          {"m_plabel_Duration_Loitering", 4, 4, 1},
          {"m_plineEditLoiteringDur", 4, 5, 1},
          {"m_plabelDurationSec_Loitering", 4, 6, 1}}},
        {"pageRapid",
         "m_pcheckBox_Rapid",
         "m_pFrameContainer_Rapid",
         {"gridLayout_79", "gridLayout_70", "horizontalLayout_24", "gridLayout_77", "gridLayout_75", "gridLayout_78",
          "verticalLayout_10", "gridLayout_76"},
         {{"m_pCmb_Rapid_TriggerCamera", 2, 1, 2},
          {"m_pComboxRapidSound", 3, 2, 1},
          {"m_pcomboBox_RaRegionID", 4, 1, 1},
          {"m_pBtnPTZ_Rapid", 4, 2, 1}}},
        {"pageGroup",
         "m_pcheckBox_Group",
         "m_pFrameContainer_Group",
         {"gridLayout_85", "gridLayout_80", "horizontalLayout_25", "gridLayout_81", "gridLayout_69", "gridLayout_84",
          "verticalLayout_11", "gridLayout_82"},
         {{"m_pComboxGroupSound", 0, 2, 1},
          {"m_pCmb_Group_TriggerCamera", 2, 1, 2},
          {"m_pcomboBox_GrRegionID", 4, 1, 1},
          {"m_pBtnPTZ_Group", 4, 2, 1},
          {"m_plabel_Duration_Group", 4, 4, 1},
          {"m_plineEditGroupDur", 4, 5, 1},
          {nullptr, 4, 6, 1}}},
        {"pageParking",
         "m_pcheckBox_Parking",
         "m_pFrameContainer_Parking",
         {"gridLayout_91", "gridLayout_86", "horizontalLayout_26", "gridLayout_87", "gridLayout_83", "gridLayout_90",
          "verticalLayout_12", "gridLayout_88"},
         {{"m_pComboxParkingSound", 0, 2, 1},
          {"m_pCmb_Parking_TriggerCamera", 2, 1, 2},
          {"m_pcomboBox_PrRegionID", 4, 1, 1},
          {"m_pBtnPTZ_Parking", 4, 2, 1},
          {"m_plabel_Duration_Parking", 4, 4, 1},
          {"m_plineEditParkingDur", 4, 5, 1},
          {"m_plabelDurationSec_Parking", 4, 6, 1}}},
        {"pageBaggage",
         "m_pcheckBox_Baggage",
         "m_pFrameContainer_Baggage",
         {"gridLayout_97", "gridLayout_92", "horizontalLayout_27", "gridLayout_93", "gridLayout_89", "gridLayout_96",
          "verticalLayout_13", "gridLayout_94"},
         {{"m_pCmb_BagageTriggerCamera", 2, 1, 2},
          {"m_pcomboBox_BaRegionID", 4, 1, 1},
          {"m_pBtnPTZ_Baggage", 4, 2, 1},
          {"m_pComboxBaggageSound", 4, 3, 1},
          {"m_plabel_Duration_Baggage", 4, 4, 1},
          {"m_plineEditBaggageDur", 4, 5, 1},
          {"m_plabelDurationSec_Baggage", 4, 6, 1}}},
        {"pageUnBaggage",
         "m_pcheckBox_UnBaggage",
         "m_pFrameContainer_UnBaggage",
         {"gridLayout_107", "gridLayout_102", "horizontalLayout_28", "gridLayout_98", "gridLayout_95", "gridLayout_106",
          "verticalLayout_15", "gridLayout_104"},
         {{"m_pCmb_UnBaggage_TriggerCamera", 2, 1, 2},
          {"m_pcomboBox_uBaRegionID", 4, 1, 1},
          {"m_pBtnPTZ_UnBaggage", 4, 2, 1},
          {"m_pComboxUnBagSound", 4, 3, 1},
          {"m_plabel_Duration_UnBaggage", 4, 4, 1},
          {"m_plineEditUnBaggageDur", 4, 5, 1},
          {"m_plabelDurationSec_UnBaggage", 4, 6, 1}}},
    };
    // Gives null for an empty cell and also for a cell with a nested layout or a spacer, since
    // such items have no widget.
    const auto cellWidget = [](QGridLayout* grid, int row, int column) -> QWidget*
    {
        QLayoutItem* item = grid->itemAtPosition(row, column);
        return item != nullptr ? item->widget() : nullptr;
    };
    // The counterpart for nested layouts: a cell with a control gives null here, so a layout that
    // was replaced by a widget does not pass.
    const auto cellLayout = [](QGridLayout* grid, int row, int column) -> QLayout*
    {
        QLayoutItem* item = grid->itemAtPosition(row, column);
        return item != nullptr ? item->layout() : nullptr;
    };
    // Ten rows stand for the stack indexes 7 to 16. With one row more, 7 + index would reach
    // pageScene at 17; with one row less, a rule page would go untested.
    ASSERT_EQ(cases.size(), 10u);
    for (std::size_t index = 0; index < cases.size(); ++index)
    {
        const RulePageCase& c = cases[index];
        SCOPED_TRACE(c.page);
        QWidget* page = m_ui.m_pStackedWidgetCameraEvent->widget(int(7 + index));
        ASSERT_NE(page, nullptr);
        // Ties the table row to the stack position before anything else is compared. A changed
        // page order fails here, with both names in the message, and not in a long series of
        // layout failures.
        ASSERT_EQ(page->objectName().toStdString(), c.page);
        QWidget* enable = Find(c.enable);
        QWidget* frame = Find(c.frame);
        ASSERT_NE(enable, nullptr);
        ASSERT_NE(frame, nullptr);
        // The empty braces set the eight pointers to null. Entry 1 stays null on pages without an
        // inner grid, and the code below tests for exactly that.
        std::array<QLayout*, 8> layouts{};
        for (std::size_t k = 0; k < layouts.size(); ++k)
        {
            if (c.layouts[k] != nullptr)
            {
                // Searched from the frame and not from the page. That the layout belongs to this
                // page follows only from the checks below, which go down from page->layout() cell
                // by cell.
                layouts[k] = m_frame.findChild<QLayout*>(c.layouts[k]);
                ASSERT_NE(layouts[k], nullptr) << c.layouts[k];
            }
        }
        auto* pageGrid = qobject_cast<QGridLayout*>(layouts[0]);
        // The grid with the enable row and the container frame is the inner grid where there is
        // one and the page grid otherwise. From here on both kinds of page are checked by the same
        // lines.
        auto* holder = qobject_cast<QGridLayout*>(layouts[1] != nullptr ? layouts[1] : layouts[0]);
        auto* container = qobject_cast<QGridLayout*>(layouts[3]);
        auto* parameters = qobject_cast<QGridLayout*>(layouts[4]);
        auto* preview = qobject_cast<QGridLayout*>(layouts[5]);
        auto* linkage = qobject_cast<QGridLayout*>(layouts[7]);
        // A layout that has the right name but is no grid gives null in the cast, so the six
        // pointers are tested before their first use. Entries 2 and 6 are box layouts in the table
        // and stay plain QLayout pointers, because the methods of the base class are enough for
        // them.
        ASSERT_TRUE(pageGrid && holder && container && parameters && preview && linkage);

        // Only the enable box lies outside the frame that the box governs.
        QList<QWidget*> outside = page->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
        // Compared as sets, so the order of the two does not matter. A third widget directly on
        // the page fails, and so does a missing enable box or frame.
        EXPECT_EQ(QSet<QWidget*>(outside.begin(), outside.end()), (QSet<QWidget*>{enable, frame}));
        EXPECT_EQ(page->layout(), pageGrid);
        EXPECT_EQ(frame->layout(), container);
        // On these pages the page grid is just a shell: its first cell holds the inner grid, and
        // the enable row and the frame are found one level deeper.
        if (layouts[1] != nullptr)
        {
            EXPECT_EQ(cellLayout(pageGrid, 0, 0), layouts[1]);
        }
        EXPECT_EQ(cellLayout(holder, 0, 0), layouts[2]);
        // indexOf gives -1 for a widget that the layout does not hold itself. Zero or more means
        // that the enable box sits directly in the row, at whatever place beside its neighbours.
        EXPECT_GE(layouts[2]->indexOf(enable), 0);
        EXPECT_EQ(cellWidget(holder, 1, 0), frame);
        // The container stacks three blocks: parameters in row 0, the preview in row 1 and the
        // linkage tables in row 2.
        EXPECT_EQ(cellLayout(container, 0, 0), parameters);
        EXPECT_EQ(cellLayout(container, 1, 0), preview);
        EXPECT_EQ(cellLayout(container, 2, 0), linkage);

        // The preview over two rows, the slider and tool box beside it, the three tables side by side.
        QWidget* live = cellWidget(preview, 0, 0);
        ASSERT_NE(live, nullptr);
        EXPECT_EQ(live->size(), QSize(352, 288));
        int row = -1, column = -1, rows = 0, columns = 0;
        // getItemPosition wants the index of the item and fills all four numbers. Only the row
        // span is of interest here; the same variables are filled again for the parameter cells.
        preview->getItemPosition(preview->indexOf(live), &row, &column, &rows, &columns);
        EXPECT_EQ(rows, 2);
        // Row 1 is the second of the two rows that the preview covers, so the slider and the tool
        // buttons stand beside its lower part.
        EXPECT_EQ(cellLayout(preview, 1, 1), layouts[6]);
        const char* classes[] = {"CCheckTableWidget", "CCheckTableWidget", "CCheckTableWidgetEx"};
        for (int table = 0; table < 3; ++table)
        {
            QWidget* widget = cellWidget(linkage, 0, table);
            ASSERT_NE(widget, nullptr) << table;
            // className is the exact class, while inherits would also accept a derived one. The
            // client action table must be the Ex class and the other two must not be.
            EXPECT_STREQ(widget->metaObject()->className(), classes[table]);
            EXPECT_EQ(widget->parentWidget(), frame);
        }
        // Writes down the box item by item, by class name. An item that holds no widget is entered
        // as "spacer", so gaps are compared along with the controls.
        std::vector<std::string> box;
        for (int item = 0; item < layouts[6]->count(); ++item)
        {
            QWidget* widget = layouts[6]->itemAt(item)->widget();
            box.push_back(widget != nullptr ? widget->metaObject()->className() : "spacer");
        }
        const std::vector<std::string> tools(4, "QToolButton");
        // Index 6 is pageGroup, the page without a sensitivity. Two spacers stand where the other
        // pages have the slider and its edit, so the box has six items on all ten pages, with the
        // four tool buttons at the end.
        std::vector<std::string> expected =
            index == 6 ? std::vector<std::string>{"spacer", "spacer"}
                       : std::vector<std::string>{"OxelGUIToolkit::CSlider", "OxelGUIToolkit::CLineEdit"};
        expected.insert(expected.end(), tools.begin(), tools.end());
        EXPECT_THAT(box, ElementsAreArray(expected));

        for (const RuleCell& cell : c.cells)
        {
            SCOPED_TRACE(std::to_string(cell.row) + "," + std::to_string(cell.column));
            QWidget* widget = cellWidget(parameters, cell.row, cell.column);
            // The only such row is row 4, column 6 of pageGroup. The loitering, parking and
            // baggage pages have the label for the seconds in that cell; the rate of the gathering
            // page has no unit label beside it.
            if (cell.widget == nullptr)
            {
                EXPECT_EQ(widget, nullptr);
                continue;
            }
            ASSERT_NE(widget, nullptr);
            EXPECT_EQ(widget->objectName().toStdString(), cell.widget);
            // The parent is the frame although the control lies in a grid within a grid. Layouts
            // are not widgets, so what they hold belongs to the nearest widget above, and
            // disabling or hiding the frame takes these controls along.
            EXPECT_EQ(widget->parentWidget(), frame);
            parameters->getItemPosition(parameters->indexOf(widget), &row, &column, &rows, &columns);
            // The name alone would not show a wrong span: a control that should cover columns 1 to
            // 3 is found at column 1 even if it ends there. So the number of columns is compared
            // as well.
            EXPECT_EQ(columns, cell.columns);
        }
    }
}

// Answers every text with a marked form of it.
class CAnsweringTranslator : public QTranslator
{
public:
    // The "~" in front makes a caption that went through the translator differ from one that was
    // set directly. With a null context or text the answer is a null string, which Qt takes as no
    // translation.
    QString translate(const char* context, const char* sourceText, const char*, int) const override
    {
        return context != nullptr && sourceText != nullptr ? QStringLiteral("~") + QString::fromUtf8(sourceText)
                                                           : QString();
    }
    bool isEmpty() const override { return false; }
};

TEST(EventFormTranslationTest, TheTwoRegionLabelsKeepTheirEnglishTextInEveryLanguage)
{
    CAnsweringTranslator translator;
    // Has to happen before the form is set up, because the texts are fetched while it is built. A
    // translator installed later would not change labels that already have their text.
    QCoreApplication::installTranslator(&translator);
    // The deleter does not delete; it takes the translator out of the application. That also
    // happens when the test ends early. The guard is declared after the translator and before the
    // frame, so on leaving, the frame goes first, then the translator is removed, and only then
    // does the object itself end.
    const auto guard = std::unique_ptr<QTranslator, void (*)(QTranslator*)>(&translator, [](QTranslator* t)
                                                                            { QCoreApplication::removeTranslator(t); });
    QFrame frame;
    Ui::CEventManagement ui;
    tessel::test::SetUpEventForm(ui, &frame);
    // No "~" appears here, so these two texts were set without asking for a translation. The lines
    // below are the contrast: two other labels, a tab caption and a group box title all come back
    // marked, which shows that the translator was in use.
    EXPECT_EQ(ui.m_pLabelRegionName->text(), "Arming Region Name:");
    EXPECT_EQ(ui.m_pLabelRegionType->text(), "Arming Region Type:");
    EXPECT_EQ(ui.m_pLabelRegionName_2->text(), "~Camera Linkage:");
    EXPECT_EQ(ui.m_LabelAlarmStatus->text(), "~Alarm Status:");
    EXPECT_EQ(ui.m_pTabWidgetTarget->tabText(5), "~Audio Play");
    EXPECT_EQ(ui.m_pTagertGroupBox->title(), "~Linkage Target");
}
} // namespace

namespace
{
TEST(AlarmLinkSwitchButtonTest, TheSwitchStartsOffReportsEachClickAndShowsItsLabelsOnlyWhenAsked)
{
    Tessel::InitEventManagementImages();
    // Runs the same steps for both ways of building the switch. Each round has a switch of its
    // own, so the state, the reference picture and the click count start afresh.
    for (const bool showLabels : {true, false})
    {
        SCOPED_TRACE(showLabels);
        ACC::CAlarmLinkSwitchButton button(nullptr, showLabels);
        const QList<QLabel*> labels = button.findChildren<QLabel*>();
        // Both labels are created in either mode and are just hidden when none are wanted, so the
        // count is two in both rounds. It must hold before the list is indexed below.
        ASSERT_EQ(labels.size(), 2);
        for (QLabel* label : labels)
        {
            EXPECT_EQ(label->isHidden(), !showLabels);
        }
        auto* picture = button.findChild<QPushButton*>();
        ASSERT_NE(picture, nullptr);
        if (showLabels)
        {
            // "Not Link" on the switch's left, "Link" on its right.
            button.resize(button.sizeHint());
            // activate makes the layout place its children at once, without the switch being
            // shown. Before that, the x positions would say nothing about which label stands on
            // which side.
            button.layout()->activate();
            // The labels are sorted by position and not by creation, so the check is about what
            // the user sees. The second line picks the one that is left over.
            QLabel* left = labels[0]->x() < labels[1]->x() ? labels[0] : labels[1];
            QLabel* right = left == labels[0] ? labels[1] : labels[0];
            EXPECT_EQ(left->text(), "Not Link");
            EXPECT_EQ(right->text(), "Link");
            // right() is x + width - 1, the last pixel inside the label. The strict comparison
            // lets label and picture touch but not overlap.
            EXPECT_LT(left->geometry().right(), picture->x());
            EXPECT_GT(right->x(), picture->geometry().right());
        }
        EXPECT_EQ(picture->size(), QSize(30, 17));
        EXPECT_FALSE(button.GetOnorOff());
        // Taken before the first click as the reference for the off state. The images are compared
        // by their pixels later, so a new icon that happened to look the same would not pass as a
        // change.
        const QImage offPicture = picture->icon().pixmap(30, 17).toImage();
        EXPECT_FALSE(offPicture.isNull());

        int clicks = 0;
        QObject::connect(&button, &ACC::CAlarmLinkSwitchButton::SignalClicked, [&clicks]() { ++clicks; });
        // The click goes to the inner picture button, while count and state are read from the
        // switch around it. That both follow shows that the switch passes the click on.
        picture->click();
        EXPECT_EQ(clicks, 1);
        EXPECT_TRUE(button.GetOnorOff());
        EXPECT_NE(picture->icon().pixmap(30, 17).toImage(), offPicture);
        // The second click leads back to off and is reported as well, so the signal stands for
        // each click and not just for switching on.
        picture->click();
        EXPECT_EQ(clicks, 2);
        EXPECT_FALSE(button.GetOnorOff());

        // Setting the state is no click.
        button.SetInitOnorOff(true);
        EXPECT_TRUE(button.GetOnorOff());
        // The count stays at 2 although the state has changed, so SetInitOnorOff does not emit
        // SignalClicked. Code that loads stored settings into the switch can rely on that and will
        // not be taken for a user's click.
        EXPECT_EQ(clicks, 2);
    }
}
} // namespace

namespace
{
// The members have to be listed in the byte order that std::sort gives, because they are compared
// with a sorted list. Capitals come before the underscore and the underscore before small letters:
// m_pWidget_Expert stands before m_pcheckBox_Motion, and m_plabelProportion before
// m_plabel_Configuration.
struct PlainPageCase
{
    const char* page;
    std::vector<std::string> members;
};

// The members of a plain camera page: what the form puts on the page, its container frame or the expert panel,
// leaving out the inner parts of the composite widgets.
std::vector<std::string> PlainPageMembers(QWidget* page)
{
    std::vector<std::string> names;
    for (QWidget* widget : page->findChildren<QWidget*>())
    {
        // The widgets are descendants of the page, so each has a parent and the pointer can be
        // used without a check.
        QWidget* parent = widget->parentWidget();
        // A widget counts if its direct parent is the page, a container frame or the expert panel.
        // A label inside a composite control has that control as its parent and is dropped, while
        // the composite itself is kept.
        const bool onForm = parent == page || parent->objectName().startsWith(QLatin1String("m_pFrameContainer_")) ||
                            parent->objectName() == QLatin1String("m_pWidget_Expert");
        // Helper widgets without a name could not be listed in a table of names, so they are
        // passed over.
        if (onForm && !widget->objectName().isEmpty())
        {
            names.push_back(widget->objectName().toStdString());
        }
    }
    // findChildren returns the order of the widget tree. Sorting makes the result depend only on
    // which members there are, and a name that occurs twice still shows up twice.
    std::sort(names.begin(), names.end());
    return names;
}
} // namespace

// Compares complete lists, so a control too many fails just like one that is missing. The nine
// pages here and the ten rule pages, which have a layout test of their own, together make up the
// nineteen of the camera stack.
TEST_F(EventFormTest, ThePlainCameraPagesHoldTheirOwnControlsAndNoOthers)
{
    // The tamper, video loss and defocus pages have no recording table, the defocus page no schedule, the PIR page
    // no preview and no sensitivity.
    const std::vector<PlainPageCase> cases = {
        {"pageMotion",
         {"label_17", "label_20", "label_21", "label_32", "m_pBtnDelete", "m_pBtnDeleteAll", "m_pBtnDeleteAll_Motion", "m_pBtnTemplate_Motion", "m_pBtnWhole_Motion", "m_pCBEnableDisplay", "m_pCmb_Motion_TriggerCamera", "m_pComboxMotionSound", "m_pFrameContainer_Motion", "m_pLabelRagionID", "m_pLineEdit_Motion_Sensitivity", "m_pPreviewWnd_Motion", "m_pProportionLineEdit", "m_pSensitivityLineEdit", "m_pSlider_Motion_Sensitivity", "m_pSlider_Proportion", "m_pSlider_Sensitivity_Expert", "m_pTableWidget_Motion_Alarmout", "m_pTableWidget_Motion_Other", "m_pTableWidget_Motion_Record", "m_pWidget_Expert", "m_pcheckBox_Motion", "m_pcomboBox_Configuration", "m_pcomboBox_DayAndNight", "m_pcomboBox_MotionSchedule", "m_pcomboBox_RegionID", "m_pcomboBox_SwitchDayNight", "m_plabelProportion", "m_plabel_Configuration", "m_plabel_DayandNight", "m_plabel_ScheduleEnd", "m_plabel_ScheduleStart", "m_plabel_Sensitivity_Expert", "m_plabel_SwitchDayNight", "m_ptimeEdit_Schedule_end", "m_ptimeEdit_Schedule_start"}},
        {"pageCover",
         {"label_12", "label_13", "label_15", "label_16", "m_pBtnDeleteSelect_Cover", "m_pBtnTemplate_Cover", "m_pBtnWhole_Cover", "m_pCmb_Tamper_TriggerCamera", "m_pComboxTamperSound", "m_pFrameContainer_Cover", "m_pLineEdit_Cover_Sensitivity", "m_pPreviewWnd_Cover", "m_pSlider_Cover_Sensitivity", "m_pTableWidget_Cover_Alarmout", "m_pTableWidget_Cover_Other", "m_pcheckBox_Cover", "m_pcomboBox_CoverSchedule"}},
        {"pagePir",
         {"label_23", "label_35", "m_pBtnTemplate_PIR", "m_pCmb_Pir_TriggerCamera", "m_pComboxPirSound", "m_pEdit_Pir_Name", "m_pFrameContainer_Pir", "m_pLabelSchedule_PIR", "m_pTableWidget_Pir_Alarmout", "m_pTableWidget_Pir_Other", "m_pTableWidget_Pir_Record", "m_pcheckBox_PIRAlarm", "m_pcomboBox_PIRSchedule"}},
        {"pageVILost",
         {"label_30", "label_31", "m_pBtnTemplate_VILost", "m_pCmb_VILost_TriggerCamera", "m_pComboxVLostSound", "m_pFrameContainer_VILost", "m_pTableWidget_VILost_Alarmout", "m_pTableWidget_VILost_Other", "m_pcheckBox_VideoLoss", "m_pcomboBox_VILostSchedule"}},
        {"pageAudio",
         {"label_38", "m_pBtnTemplate_Audio", "m_pCmb_Audio_TriggerCamera", "m_pComboxAudioSound", "m_pFrameContainer_Audio", "m_pHSliderAudioSen", "m_pHSliderAudioSenDrop", "m_pHSliderAudioThr", "m_pTableWidgetAudioAOut", "m_pTableWidgetAudioOther", "m_pTableWidgetAudioRecord", "m_pWidgetAudioShow", "m_pcheckBoxAudioAbn", "m_pcheckBoxAudioAbnDrop", "m_pcheckBox_Audio", "m_pcomboBox_AudioSchedule", "m_plabelAudioSchedule", "m_plabelAudioSen", "m_plabelAudioThr", "m_plabelDropSen"}},
        {"pageDefocus",
         {"label_5", "m_pCmb_Defocus_TriggerCamera", "m_pComboxDefoucsSound", "m_pFrameContainer_Defocus", "m_pSliderDefoucsSen", "m_pTableWidgetDefocusAOut", "m_pTableWidgetDefocusOther", "m_pcheckBox_Defocus", "m_plabelDefoucsSen"}},
        {"pageFace",
         {"label_39", "m_pBtnTemplate_Face", "m_pCmb_Face_TriggerCamera", "m_pComboxFaceSound", "m_pFrameContainer_Face", "m_pHSliderFaceSen", "m_pTableWidgetFaceAOut", "m_pTableWidgetFaceOther", "m_pTableWidgetFaceRecord", "m_pcheckBoxFaceDis", "m_pcheckBox_Face", "m_pcomboBox_FaceSchedule", "m_plabelArmSched", "m_plabelFaceSen"}},
        {"pageScene",
         {"label_49", "m_pBtnTemplate_Scene", "m_pCmb_Scene_TriggerCamera", "m_pComboxSceneSound", "m_pFrameContainer_Scene", "m_pHSliderSceneSen", "m_pTableWidgetSceneAOut", "m_pTableWidgetSceneOther", "m_pTableWidgetSceneRecord", "m_pcheckBox_Scene", "m_pcomboBox_SceneSchedule", "m_plabelSceneSchedule", "m_plabelSceneSen"}},
        {"pageVcaDete",
         {"label_3", "label_50", "m_pBtnTemplate_VCADetection", "m_pCmb_VcaDete_TriggerCamera", "m_pComboxVCADSound", "m_pFrameContainer_VCAD", "m_pTableWidget_VCAD_Alarmout", "m_pTableWidget_VCAD_Other", "m_pTableWidget_VCAD_Record", "m_pcheckBox_VCADetection", "m_pcomboBox_VCADSchedule"}},    };
    for (const PlainPageCase& c : cases)
    {
        SCOPED_TRACE(c.page);
        auto* page = m_frame.findChild<QWidget*>(c.page);
        // PlainPageMembers uses the page without a check, so a page that is missing has to end the
        // test here.
        ASSERT_NE(page, nullptr);
        EXPECT_THAT(PlainPageMembers(page), ElementsAreArray(c.members));
    }
}

TEST_F(EventFormTest, ThePlainCameraPagesPlaceTheirControlsInTheirCells)
{
    // Picks out cells and is no full map: what stands in a cell that is not listed is not looked
    // at. The member test above covers such controls by name, though not their place. Layouts are
    // found by object name within the whole frame, so a renamed grid fails even if the page looks
    // the same.
    const std::vector<CellCase> cases = {
        // Motion: the enable grid, the settings, the area grid and the expert panel.
        {"gridLayout_205", 0, 1, "m_pcheckBox_Motion"},
        {"gridLayout_205", 1, 1, "m_pCBEnableDisplay"},
        {"gridLayout_206", 1, 0, "m_pFrameContainer_Motion"},
        {"gridLayout_203", 0, 0, "label_17"},
        {"gridLayout_203", 0, 1, "m_pcomboBox_MotionSchedule"},
        {"gridLayout_203", 0, 2, "m_pBtnTemplate_Motion"},
        {"gridLayout_203", 1, 0, "m_plabel_Configuration"},
        {"gridLayout_203", 1, 1, "m_pcomboBox_Configuration"},
        {"gridLayout_203", 2, 0, "label_32"},
        {"gridLayout_203", 2, 1, "m_pCmb_Motion_TriggerCamera"},
        {"gridLayout_203", 3, 0, "label_20"},
        {"gridLayout_203", 3, 1, "m_pComboxMotionSound"},
        {"gridLayout_202", 0, 0, "m_pPreviewWnd_Motion"},
        {"gridLayout_202", 0, 1, "label_21"},
        {"gridLayout_202", 0, 3, "m_pWidget_Expert"},
        {"gridLayout_201", 1, 0, "m_plabel_SwitchDayNight"},
        {"gridLayout_201", 1, 1, "m_pcomboBox_SwitchDayNight"},
        {"gridLayout_201", 2, 1, "m_ptimeEdit_Schedule_start"},
        {"gridLayout_201", 3, 1, "m_ptimeEdit_Schedule_end"},
        {"gridLayout_201", 4, 1, "m_pcomboBox_RegionID"},
        {"gridLayout_201", 5, 1, "m_pcomboBox_DayAndNight"},
        {"gridLayout_201", 6, 1, "m_pSlider_Proportion"},
        {"gridLayout_201", 6, 2, "m_pProportionLineEdit"},
        {"gridLayout_201", 7, 1, "m_pSlider_Sensitivity_Expert"},
        {"gridLayout_201", 7, 2, "m_pSensitivityLineEdit"},
        // Tamper.
        {"gridLayout_210", 1, 0, "m_pFrameContainer_Cover"},
        {"gridLayout_208", 0, 1, "m_pcomboBox_CoverSchedule"},
        {"gridLayout_208", 0, 2, "m_pBtnTemplate_Cover"},
        {"gridLayout_208", 1, 1, "m_pCmb_Tamper_TriggerCamera"},
        {"gridLayout_208", 2, 0, "label_15"},
        {"gridLayout_208", 2, 1, "m_pComboxTamperSound"},
        {"gridLayout_207", 0, 0, "m_pPreviewWnd_Cover"},
        {"gridLayout_207", 0, 1, "label_16"},
        // PIR: one grid, the tables in its last row.
        {"gridLayout_211", 0, 1, "m_pEdit_Pir_Name"},
        {"gridLayout_211", 1, 1, "m_pcomboBox_PIRSchedule"},
        {"gridLayout_211", 1, 3, "m_pBtnTemplate_PIR"},
        {"gridLayout_211", 1, 5, "m_pComboxPirSound"},
        {"gridLayout_211", 2, 1, "m_pCmb_Pir_TriggerCamera"},
        {"gridLayout_211", 3, 0, "m_pTableWidget_Pir_Alarmout"},
        {"gridLayout_211", 3, 2, "m_pTableWidget_Pir_Record"},
        {"gridLayout_211", 3, 4, "m_pTableWidget_Pir_Other"},
        // Video loss.
        {"gridLayout_231", 1, 0, "m_pFrameContainer_VILost"},
        {"gridLayout_213", 0, 1, "m_pcomboBox_VILostSchedule"},
        {"gridLayout_213", 0, 2, "m_pBtnTemplate_VILost"},
        {"gridLayout_213", 1, 1, "m_pCmb_VILost_TriggerCamera"},
        {"gridLayout_213", 1, 3, "m_pComboxVLostSound"},
        // Audio exception.
        {"gridLayout_217", 1, 0, "m_pFrameContainer_Audio"},
        {"gridLayout_232", 0, 0, "m_pcheckBoxAudioAbn"},
        {"gridLayout_232", 1, 1, "m_pHSliderAudioSen"},
        {"gridLayout_232", 2, 1, "m_pHSliderAudioThr"},
        {"gridLayout_232", 3, 0, "m_pcheckBoxAudioAbnDrop"},
        {"gridLayout_232", 4, 1, "m_pHSliderAudioSenDrop"},
        {"gridLayout_232", 5, 0, "m_pWidgetAudioShow"},
        {"gridLayout_232", 6, 1, "m_pcomboBox_AudioSchedule"},
        {"gridLayout_232", 6, 2, "m_pBtnTemplate_Audio"},
        {"gridLayout_232", 7, 1, "m_pCmb_Audio_TriggerCamera"},
        {"gridLayout_232", 7, 3, "m_pComboxAudioSound"},
        // Defocus: the container in row 3, rows 1 and 2 empty.
        {"gridLayout_219", 1, 0, nullptr},
        {"gridLayout_219", 2, 0, nullptr},
        {"gridLayout_219", 3, 0, "m_pFrameContainer_Defocus"},
        {"gridLayout_218", 2, 0, "label_5"},
        {"gridLayout_218", 2, 1, "m_pCmb_Defocus_TriggerCamera"},
        {"gridLayout_218", 3, 2, "m_pComboxDefoucsSound"},
        // Face.
        {"gridLayout_222", 0, 1, "m_pcheckBox_Face"},
        {"gridLayout_222", 1, 0, "m_pFrameContainer_Face"},
        {"gridLayout_220", 0, 1, "m_pcomboBox_FaceSchedule"},
        {"gridLayout_220", 0, 2, "m_pBtnTemplate_Face"},
        {"gridLayout_220", 1, 1, "m_pCmb_Face_TriggerCamera"},
        {"gridLayout_220", 2, 1, "m_pHSliderFaceSen"},
        {"gridLayout_220", 3, 0, "m_pcheckBoxFaceDis"},
        // Scene change: sensitivity first.
        {"gridLayout_225", 1, 0, "m_pFrameContainer_Scene"},
        {"gridLayout_223", 0, 1, "m_pHSliderSceneSen"},
        {"gridLayout_223", 1, 1, "m_pcomboBox_SceneSchedule"},
        {"gridLayout_223", 1, 2, "m_pBtnTemplate_Scene"},
        {"gridLayout_223", 2, 1, "m_pCmb_Scene_TriggerCamera"},
        {"gridLayout_223", 2, 3, "m_pComboxSceneSound"},
        // VCA exception: the sound combo beside the tables.
        {"gridLayout_228", 1, 0, "m_pFrameContainer_VCAD"},
        {"gridLayout_226", 0, 1, "m_pcomboBox_VCADSchedule"},
        {"gridLayout_226", 0, 2, "m_pBtnTemplate_VCADetection"},
        {"gridLayout_226", 1, 1, "m_pCmb_VcaDete_TriggerCamera"},
        {"gridLayout_227", 1, 1, "m_pComboxVCADSound"},
    };
    ExpectCells(m_frame, cases);

    // The linkage tables side by side: alarm outputs, recordings, client actions.
    const std::vector<std::pair<const char*, std::vector<std::string>>> rows = {
        {"horizontalLayout_102",
         {"m_pTableWidget_Motion_Alarmout", "m_pTableWidget_Motion_Record", "m_pTableWidget_Motion_Other"}},
        {"horizontalLayout_103", {"m_pTableWidget_Cover_Alarmout", "m_pTableWidget_Cover_Other"}},
        {"horizontalLayout_106", {"m_pTableWidget_VILost_Alarmout", "m_pTableWidget_VILost_Other"}},
        {"horizontalLayout_108", {"m_pTableWidgetAudioAOut", "m_pTableWidgetAudioRecord", "m_pTableWidgetAudioOther"}},
        {"horizontalLayout_110", {"m_pTableWidgetDefocusAOut", "m_pTableWidgetDefocusOther"}},
        {"horizontalLayout_113", {"m_pTableWidgetFaceAOut", "m_pTableWidgetFaceRecord", "m_pTableWidgetFaceOther"}},
        {"horizontalLayout_114", {"m_pTableWidgetSceneAOut", "m_pTableWidgetSceneRecord", "m_pTableWidgetSceneOther"}},
        {"horizontalLayout_116",
         {"m_pTableWidget_VCAD_Alarmout", "m_pTableWidget_VCAD_Record", "m_pTableWidget_VCAD_Other"}},
    };
    for (const auto& [name, tables] : rows)
    {
        SCOPED_TRACE(name);
        // Searched as a QHBoxLayout, so a layout of that name that stacks its tables vertically is
        // not found and ends the test. In a horizontal box, item order is also the order of the
        // tables across the page.
        auto* row = m_frame.findChild<QHBoxLayout*>(name);
        ASSERT_NE(row, nullptr);
        std::vector<std::string> found;
        for (int index = 0; index < row->count(); ++index)
        {
            // Items without a widget, such as spacers, are passed over. What counts is the order
            // of the tables among themselves, not their index in the row.
            if (QWidget* widget = row->itemAt(index)->widget())
            {
                found.push_back(widget->objectName().toStdString());
            }
        }
        // Compared position by position, so two tables that changed places fail, and so does a
        // recording table on the tamper, video loss or defocus page, whose rows have two entries.
        EXPECT_THAT(found, ElementsAreArray(tables));
    }
}
