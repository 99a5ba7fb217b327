// The guide dialog with its delegates: the general guide's home page and steps over the borrowed device
// management page, the recorder edition's pages and the alarm-panel guide.

#include "ui/Kelva/CameraImportWidget.h"
#include "ui/Kelva/DiskConfigWidget.h"
#include "ui/MainWindow/Title/Guide/GuideDialog.h"

#include "tests/ui/MainWindow/Title/Guide/GuideWorld.h"
#include "ui_GuideDialog.h"

#include "logical/System/SystemConfig.h"
#include "logical/System/SystemManager.h"
#include "ui/MainWindow/Title/AlarmGuide/AlarmGuidePageWidget.h"
#include "ui/MainWindow/Title/AlarmGuide/AlarmHostHomePage.h"
#include "ui/MainWindow/Title/AlarmGuide/CurDealAlarm.h"
#include "ui/MainWindow/Title/AlarmGuide/DevConfigWidget.h"
#include "ui/MainWindow/Title/Guide/GuideDelegateKelva.h"
#include "ui/MainWindow/Title/Guide/GuidePageWidget.h"
#include "ui/MainWindow/Title/Guide/GuidePageWidgetKelva.h"
#include "ui/MainWindow/Title/Guide/GuideStepWidget.h"
#include "ui/MainWindow/Title/Guide/HomePageWidget.h"
#include "ui/Public/PublicWidget/DrawLabel.h"
#include "ui/Public/PublicWidget/GuideFrame.h"
#include "ui/Public/PublicWidget/PicLabel.h"
#include "ui/RecordSchedule/RecordSchedule.h"
#include "ui/resources/ResourceMgr.h"

#include <Journal/Journal.h>
#include <OxelGUIToolkit/DelayMouseEnterToolButton.h>
#include <OxelGUIToolkit/Label.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/Sim.h>
#include <Tamber/Singleton.h>
#include <Vistrel/PublicClientController.h>
#include <Vistrel/Sim.h>

#include "tests/support/Wait.h"

#include <QtGui/QImage>
#include <QtGui/QPixmap>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStackedWidget>

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

namespace tessel::test
{
namespace
{
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The contrast ratio of two colours (1 to 21), by their relative luminance.
double Contrast(const QColor& a, const QColor& b)
{
    // Relative luminance as the WCAG formula defines it: each channel is made linear, then
    // weighted. Green weighs most and blue least, and the weights add up to 1.
    const auto luminance = [](const QColor& c)
    {
        const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    // The offset keeps the divisor above zero for black. White on black gives 1.05 / 0.05 = 21,
    // and two equal colours give 1.
    const double la = luminance(a) + 0.05;
    const double lb = luminance(b) + 0.05;
    // The lighter colour is divided by the darker one, so the order of the arguments does not
    // matter and the result is never below 1.
    return la > lb ? la / lb : lb / la;
}

// The mean colour of a picture.
QColor MeanOf(const QString& picture)
{
    // One fixed pixel format lets the loop read every picture the same way. A picture that cannot
    // be loaded gives an empty image, and the loops below then do not run.
    const QImage image = QImage(picture).convertToFormat(QImage::Format_RGB32);
    double red = 0;
    double green = 0;
    double blue = 0;
    for (int y = 0; y < image.height(); ++y)
    {
        for (int x = 0; x < image.width(); ++x)
        {
            const QRgb pixel = image.pixel(x, y);
            red += qRed(pixel);
            green += qGreen(pixel);
            blue += qBlue(pixel);
        }
    }
    // At least 1, so an empty image gives black instead of a division by zero.
    const double count = std::max(1, image.width() * image.height());
    return QColor(qRound(red / count), qRound(green / count), qRound(blue / count));
}

// The settings object belongs to a process-wide singleton, so a change made in one test is seen by
// the next unless it is put back.
tessel::CSystemConfig* Config()
{
    return Tamber::CSingleton<tessel::CSystemManager>::Instance()->GetSystemConfig();
}

// Fixture that owns the dialog under test and records how it finished. Its helpers look widgets up
// by object name, so they work for both kinds of guide and need an open dialog.
class GuideDialogTest : public CGuideWorld
{
protected:
    // Creates the client controller once the base world is ready. The completion link of the
    // alarm-panel guide is observed through that controller.
    void SetUp() override
    {
        CGuideWorld::SetUp();
        OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Instance();
    }

    // Takes things down in reverse: the dialog first, as it may hold pages of the main frame, then
    // the shared setting and the controller, and last the base world.
    void TearDown() override
    {
        m_pDialog.reset();
        Config()->SetEnableWebService(false);
        // The singleton is deleted by hand, so that the connections made by one test end here and
        // the next SetUp starts with a new controller.
        delete OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
        CGuideWorld::TearDown();
    }

    // Builds and shows a dialog of the given kind and records its result. Opening again does not
    // set m_iResult back to -1, so a test with two dialogs sees the earlier value until the second
    // one finishes.
    void Open(int kind)
    {
        m_pDialog = std::make_unique<Tessel::CGuideDialog>(nullptr, kind);
        m_pDialog->show();
        QObject::connect(m_pDialog.get(), &QDialog::finished, [this](int r) { m_iResult = r; });
    }
    // Searches the whole dialog, including pages that are not current, and gives null when nothing
    // matches. Names used on several pages must be searched from the page itself.
    template <class T = QWidget> T* Child(const char* name) const
    {
        return m_pDialog->findChild<T*>(QString::fromLatin1(name));
    }
    QWidget* Current() const { return Child<QStackedWidget>("pSwitchWidget")->currentWidget(); }
    // click() also works on a hidden button, but does nothing on a disabled one.
    void Click(const char* button) const { Child<QPushButton>(button)->click(); }
    // The dialog's bar as "Home Previous Next Link Close" visibility, 1 or 0.
    std::string Bar() const
    {
        // One digit per button in the fixed order below, so "10101" means that Home, Next and
        // Close are visible while Previous and Link are not. The dialog must be shown, since a
        // child of a hidden window is never visible.
        std::string bar;
        for (const char* name : {"pHomeBtn", "pPreviousBtn", "pNextBtn", "pLinkBtn", "pCloseBtn"})
        {
            bar += Child(name)->isVisible() ? '1' : '0';
        }
        return bar;
    }
    // The texts of the questions the toolkit simulation has shown so far, in their order. An empty
    // list means that the guide asked nothing.
    std::vector<std::string> Questions() const
    {
        std::vector<std::string> texts;
        for (const auto& shown : OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Question))
        {
            texts.push_back(shown.text.toStdString());
        }
        return texts;
    }

    std::unique_ptr<Tessel::CGuideDialog> m_pDialog;
    // -1 means not finished yet. QDialog uses 0 for Rejected and 1 for Accepted.
    int m_iResult = -1;
};

TEST_F(GuideDialogTest, KindOneIsTheAlarmPanelGuideAndEveryOtherKindTheGeneralGuide)
{
    // 1 is the one special value. 2 and 7 show that an unknown kind falls back to the general
    // guide instead of failing.
    for (int kind : {0, 1, 2, 7})
    {
        SCOPED_TRACE(kind);
        Open(kind);
        EXPECT_EQ(m_pDialog->size(), QSize(1000, 732));
        auto* stack = Child<QStackedWidget>("pSwitchWidget");
        ASSERT_EQ(stack->count(), 2);
        if (kind == 1)
        {
            EXPECT_NE(dynamic_cast<Tessel::CAlarmHostHomePage*>(stack->widget(0)), nullptr);
            EXPECT_NE(dynamic_cast<Tessel::CAlarmGuidePageWidget*>(stack->widget(1)), nullptr);
            EXPECT_FALSE(Child("m_pCtrlFrame")->isVisible());
        }
        else
        {
            EXPECT_NE(dynamic_cast<Tessel::CHomePageWidget*>(stack->widget(0)), nullptr);
            EXPECT_NE(dynamic_cast<Tessel::CGuidePageWidget*>(stack->widget(1)), nullptr);
            // On the home page there is no step to move between, so Link and Close are the visible
            // buttons.
            EXPECT_EQ(Bar(), "00011");
            EXPECT_EQ(Child<QPushButton>("pLinkBtn")->text(), "Config Device and Record Schedule");
            EXPECT_EQ(Child<QPushButton>("pCloseBtn")->text(), "Close");
            // The width follows the text, with 20 pixels added, so that a longer translation still
            // fits the button.
            EXPECT_EQ(Child("pLinkBtn")->width(), Child("pLinkBtn")->sizeHint().width() + 20);
        }
        EXPECT_EQ(Current(), stack->widget(0));
        // The next round opens another kind. Resetting here destroys the old dialog before the new
        // one is built.
        m_pDialog.reset();
    }
}

TEST_F(GuideDialogTest, TheHomePageShowsTileAAndTileCOnlyWithTheWebService)
{
    for (bool web : {false, true})
    {
        SCOPED_TRACE(web);
        // Has to come before Open, because the dialog built next is expected to follow the
        // setting.
        Config()->SetEnableWebService(web);
        Open(0);
        EXPECT_TRUE(Child("pLblPicA")->isVisible());
        EXPECT_TRUE(Child("pLblPicB")->isVisible());
        EXPECT_EQ(Child("pLblPicC")->isVisible(), web);
        EXPECT_TRUE(Child<Tessel::CPicLabel>("pLblPicA")->IsSelected());
        EXPECT_FALSE(Child<Tessel::CPicLabel>("pLblPicB")->IsSelected());
        EXPECT_EQ(Child<QLabel>("pLblPicA")->pixmap(Qt::ReturnByValue).size(), QSize(150, 106));
        EXPECT_EQ(Child("pDescriptionLabel")->font().family(), "Arial");
        // Selection is exclusive: choosing tile B must also clear tile A, which was selected at
        // the start.
        emit Child<Tessel::CPicLabel>("pLblPicB")->SignalMouseClicked();
        EXPECT_TRUE(Child<Tessel::CPicLabel>("pLblPicB")->IsSelected());
        EXPECT_FALSE(Child<Tessel::CPicLabel>("pLblPicA")->IsSelected());
        m_pDialog.reset();
    }
}

TEST_F(GuideDialogTest, TheLanguageChoosesEachPagesPicturesAndFamily)
{
    const QString pictures = QStringLiteral(":/Tessel/Guide/Images/Guide/");
    const struct
    {
        int language;
        const char* tiles;
        // Language 3 stands for one without its own pictures and must give the same result as 0,
        // the English set.
        const char* family;
        const char* welcome;
    } cases[] = {{1, "GuideC", "幼圆", "AlarmGuide/Guidebg_zh"},
                 {0, "GuideE", "Arial", "AlarmGuide/Guidebg_en.png"},
                 {3, "GuideE", "Arial", "AlarmGuide/Guidebg_en.png"}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.language);
        SetLanguage(c.language);
        Open(0);
        auto* frame = Child<Tessel::CGuideFrame>("pHomePageFrame");
        // Before any click the frame already shows the picture of tile A, the tile selected at the
        // start.
        EXPECT_EQ(frame->GetDrawPixmap(), pictures + c.tiles + "A.png");
        const std::pair<const char*, const char*> tiles[] = {{"pLblPicA", "A.png"}, {"pLblPicB", "B.png"},
                                                             {"pLblPicC", "C.png"}};
        for (const auto& [tile, end] : tiles)
        {
            SCOPED_TRACE(tile);
            // The signal is emitted directly, so tile C answers here whether or not it is visible.
            emit Child<Tessel::CPicLabel>(tile)->SignalMouseClicked();
            EXPECT_EQ(frame->GetDrawPixmap(), pictures + c.tiles + end);
            // Compares the pixels, so the expected picture has to be scaled with the same size and
            // the same flags. Another transformation mode would give different pixels.
            EXPECT_EQ(Child<QLabel>(tile)->pixmap(Qt::ReturnByValue).toImage(),
                      QPixmap(pictures + c.tiles + end)
                          .scaled(150, 106, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                          .toImage());
        }
        EXPECT_EQ(Child("pDescriptionLabel")->font().family().toStdString(), c.family);
        m_pDialog.reset();

        Open(1);
        // The search starts at the current page and not at the dialog, so the frame found is sure
        // to belong to the welcome page.
        auto* welcome = Current()->findChild<Tessel::CGuideFrame*>("pHomePageFrame");
        EXPECT_EQ(welcome->GetDrawPixmap(), pictures + c.welcome);
        EXPECT_EQ(Current()->findChild<QLabel*>("m_pDescriptionLabel")->font().family().toStdString(), c.family);
        EXPECT_EQ(Child("m_pBtnEnter")->font().family().toStdString(), c.family);
        EXPECT_EQ(Child("m_pBtnEnter")->font().pixelSize(), 14);
        // The settings page is not current yet, but it already exists in the dialog and can be
        // found by name.
        auto* config = Child<Tessel::CDevConfigWidget>("CDevConfigClass");
        EXPECT_EQ(config->findChild<Tessel::CGuideFrame*>("pPageFrame")->GetDrawPixmap(),
                  pictures + "AlarmGuide/Config_bg.png");
        for (const char* label : {"m_lableInput", "m_lableOutput", "m_lableUpload"})
        {
            SCOPED_TRACE(label);
            EXPECT_EQ(config->findChild<QLabel*>(label)->font().family().toStdString(), c.family);
            EXPECT_EQ(config->findChild<QLabel*>(label)->font().pixelSize(), 18);
        }
        auto* done = Child<Tessel::CCurDealAlarm>("CCurDealAlarmClass");
        // Both inner pages name their frame pPageFrame, so the lookup starts from the page in
        // question.
        EXPECT_EQ(done->findChild<Tessel::CGuideFrame*>("pPageFrame")->GetDrawPixmap(),
                  pictures + "AlarmGuide/Config_bg.png");
        EXPECT_EQ(done->findChild<QLabel*>("m_labelDone")->font().family().toStdString(), c.family);
        EXPECT_EQ(done->findChild<QLabel*>("m_labelDone")->font().pixelSize(), 18);
        m_pDialog.reset();
    }
}

TEST_F(GuideDialogTest, TheTextsOverTheGuidesPicturesStandOutFromThem)
{
    // The home page's title in the description label's own colour (none set: black) over the tile's picture.
    Open(0);
    auto* description = Child<Tessel::CDrawLabel>("pDescriptionLabel");
    // An invalid colour means that none was set, and the text is then taken as black.
    const QColor title = description->GetColor().isValid() ? description->GetColor() : QColor(Qt::black);
    // For black text the ratio is (L + 0.05) / 0.05, so 3.0 needs a mean luminance of at least
    // 0.10. A missing picture counts as black, gives 1 and fails.
    EXPECT_GE(Contrast(title, MeanOf(Child<Tessel::CGuideFrame>("pHomePageFrame")->GetDrawPixmap())), 3.0);
    m_pDialog.reset();

    // The alarm-panel guide's texts in their colours over the picture their page paints.
    Open(1);
    const struct
    {
        const char* page;
        const char* label;
        QColor colour;
    } texts[] = {{"CAlarmHostHomeClass", "m_pDescriptionLabel", QColor(102, 102, 102)},
                 {"CDevConfigClass", "m_lableInput", QColor(51, 51, 51)},
                 {"CDevConfigClass", "m_lableOutput", QColor(51, 51, 51)},
                 {"CDevConfigClass", "m_lableUpload", QColor(51, 51, 51)},
                 {"CCurDealAlarmClass", "m_labelDone", QColor(51, 51, 51)},
                 {"CCurDealAlarmClass", "m_labelTip", QColor(85, 85, 85)},
                 {"CCurDealAlarmClass", "m_label_Look", QColor(54, 113, 234)}};
    for (const auto& text : texts)
    {
        SCOPED_TRACE(text.label);
        auto* page = Child(text.page);
        ASSERT_NE(page, nullptr);
        auto* label = page->findChild<QLabel*>(text.label);
        // Ties the table to the real style sheet. Without this check the contrast below could be
        // computed for a colour that the label does not use.
        EXPECT_THAT(label->styleSheet().toStdString(),
                    ::testing::HasSubstr(QStringLiteral("color: rgb(%1, %2, %3);")
                                             .arg(text.colour.red())
                                             .arg(text.colour.green())
                                             .arg(text.colour.blue())
                                             .toStdString()));
        // The picture comes from the frame of the label's own page, so each text is measured
        // against the background it is drawn on.
        const QString picture = page->findChild<Tessel::CGuideFrame*>()->GetDrawPixmap();
        EXPECT_GE(Contrast(text.colour, MeanOf(picture)), 3.0) << picture.toStdString();
    }
}

TEST_F(GuideDialogTest, CloseOnTheHomePageRejectsAndFinishedOnAStepAccepts)
{
    LoadPlugins({});
    OpenMainFrame(false);
    Open(0);
    Click("pCloseBtn");
    EXPECT_EQ(m_iResult, QDialog::Rejected);
    m_pDialog.reset();
    Open(0);
    // Link leaves the home page. The same close button then reads Finished and ends the dialog
    // with Accepted instead of Rejected.
    Click("pLinkBtn");
    EXPECT_EQ(Child<QPushButton>("pCloseBtn")->text(), "Finished");
    Click("pCloseBtn");
    EXPECT_EQ(m_iResult, QDialog::Accepted);
}

TEST_F(GuideDialogTest, TheGeneralGuideLeadsThroughTheDeviceGroupAndScheduleSteps)
{
    LoadPlugins({});
    OpenMainFrame(false);
    // The guide moves between tabs 0 and 1 and ends on tab 0 in this test. Tab 1 at the end
    // therefore proves that the old tab was remembered.
    ResourcePage()->SetCurrentTabIndex(1);
    Open(0);
    EXPECT_NE(qobject_cast<QLabel*>(StackPage()), nullptr) << "the main window shows a still picture";
    auto* page = dynamic_cast<Tessel::CGuidePageWidget*>(Child<QStackedWidget>("pSwitchWidget")->widget(1));
    auto* guideStack = page->findChild<QStackedWidget*>("pGuideWidget");
    auto* bar = page->findChild<Tessel::CGuideStepWidget*>("m_pStepFrame");
    auto* schedule = page->findChild<Tessel::CRecordSchedule*>();
    ASSERT_NE(schedule, nullptr);
    EXPECT_EQ(guideStack->widget(0), ResourcePage());
    // The borrowed page hides its tab header and its add node, since the guide itself chooses the
    // tab.
    EXPECT_TRUE(TabHeaderHidden());
    EXPECT_FALSE(AddNodeShown());
    EXPECT_EQ(page->findChild<QLabel*>("m_pStep3Info")->text(), "Record Schedule");

    // Each row is one click and the state expected after it, so the rows depend on their order.
    // Step -1 stands for the home page. Steps 0 and 1 share the device page and differ by its tab;
    // step 2 shows the schedule and leaves the tab at 1.
    const struct
    {
        const char* button;
        int step;
        QWidget* shown;
        int tab;
        const char* bar;
    } table[] = {
        {"pLinkBtn", 0, ResourcePage(), 0, "10101"},     {"pNextBtn", 1, ResourcePage(), 1, "11101"},
        {"pNextBtn", 2, schedule, 1, "11001"},           {"pNextBtn", 2, schedule, 1, "11001"}, // the bar stays
        {"pPreviousBtn", 1, ResourcePage(), 1, "11101"}, {"pPreviousBtn", 0, ResourcePage(), 0, "10101"},
        {"pNextBtn", 1, ResourcePage(), 1, "11101"},     {"pHomeBtn", -1, nullptr, 0, "00011"},
        {"pLinkBtn", 0, ResourcePage(), 0, "10101"},
    };
    for (const auto& row : table)
    {
        SCOPED_TRACE(std::string(row.button) + " to " + std::to_string(row.step));
        Click(row.button);
        // On the home page there is no step page to compare, but the tab and the button bar are
        // still checked below.
        if (row.step < 0)
        {
            EXPECT_NE(dynamic_cast<Tessel::CHomePageWidget*>(Current()), nullptr);
        }
        else
        {
            EXPECT_EQ(Current(), page);
            EXPECT_EQ(page->GetCurrentStep(), row.step);
            // The page and the step bar keep their own step numbers, so both are checked to catch
            // one moving without the other.
            EXPECT_EQ(bar->GetCurrentStep(), row.step);
            EXPECT_EQ(guideStack->currentWidget(), row.shown);
        }
        EXPECT_EQ(ResourcePage()->GetCurrentTabIndex(), row.tab);
        EXPECT_EQ(Bar(), row.bar);
    }
    // Next from the home page starts at the first step even when the guide was left later on.
    Click("pNextBtn");
    // From step 0 the two clicks reach step 2. After Home and Link the guide must stand on step 0
    // again and not on the step it was left on.
    Click("pNextBtn");
    Click("pHomeBtn");
    Click("pLinkBtn");
    EXPECT_EQ(page->GetCurrentStep(), 0);
    // An unchanged schedule asks nothing when it is left.
    EXPECT_THAT(Questions(), IsEmpty());

    // Destroying the dialog gives the page back. The checks that follow cover each thing the guide
    // changed: the frame's page, the tab, the visibility, the header and the add node.
    m_pDialog.reset();
    EXPECT_EQ(StackPage(), ResourcePage());
    EXPECT_EQ(ResourcePage()->GetCurrentTabIndex(), 1);
    EXPECT_TRUE(ResourcePage()->isVisible());
    EXPECT_FALSE(TabHeaderHidden());
    EXPECT_TRUE(AddNodeShown());
}

TEST_F(GuideDialogTest, WithoutTheDevicePageTheScheduleIsTheOnlyStepPage)
{
    Open(0);
    auto* page = dynamic_cast<Tessel::CGuidePageWidget*>(Child<QStackedWidget>("pSwitchWidget")->widget(1));
    auto* guideStack = page->findChild<QStackedWidget*>("pGuideWidget");
    // No main frame was opened, so there is no device page to borrow and the schedule is the
    // single page in the stack.
    ASSERT_EQ(guideStack->count(), 1);
    Click("pLinkBtn");
    EXPECT_NE(qobject_cast<Tessel::CRecordSchedule*>(guideStack->currentWidget()), nullptr);
    Click("pNextBtn");
    Click("pNextBtn");
    // The step still counts from 0 to 2 although the shown page does not change, so step numbers
    // and stack indexes are separate things here.
    EXPECT_EQ(page->GetCurrentStep(), 2);
    EXPECT_NE(qobject_cast<Tessel::CRecordSchedule*>(guideStack->currentWidget()), nullptr);
}

TEST_F(GuideDialogTest, TheRecorderEditionDelegateRunsItsThreePages)
{
    // The delegate is tested on a bare form without the dialog class, so the test plays the part
    // of the dialog and calls the delegate itself.
    QWidget host;
    Ui::CGuideDialogClass form;
    form.setupUi(&host);
    {
        // Lives in its own scope, so it is destroyed while the form and the host widget that it
        // works on still exist.
        Tessel::CGuideDelegateKelva delegate(&form);
        // Without a shown host every isVisible() below would be false and the checks for hidden
        // buttons would prove nothing.
        host.show();
        delegate.Home();
        // Index 0 is already the step page: this edition has no home page in front, which fits its
        // hidden Home and Link buttons.
        auto* page = dynamic_cast<Tessel::CGuidePageWidgetKelva*>(form.pSwitchWidget->widget(0));
        ASSERT_NE(page, nullptr);
        auto* stack = page->findChild<QStackedWidget*>("pGuideWidget");
        ASSERT_EQ(stack->count(), 3);
        EXPECT_EQ(page->findChild<QLabel*>("m_pStep1Info")->text(), "Disk Management");
        EXPECT_EQ(page->findChild<QLabel*>("m_pStep2Info")->text(), "Import Camera");
        EXPECT_EQ(page->findChild<QLabel*>("m_pStep3Info")->text(), "Record Schedule");
        EXPECT_FALSE(form.pHomeBtn->isVisible());
        EXPECT_FALSE(form.pLinkBtn->isVisible());
        EXPECT_FALSE(form.pPreviousBtn->isVisible());
        // Forward goes through the page and back goes through the delegate. Both ways must update
        // the buttons of the form: Next disappears on the last page and returns one page earlier.
        page->Next();
        page->Next();
        EXPECT_EQ(stack->currentIndex(), 2);
        EXPECT_FALSE(form.pNextBtn->isVisible());
        EXPECT_TRUE(form.pPreviousBtn->isVisible());
        delegate.Previous();
        EXPECT_EQ(stack->currentIndex(), 1);
        EXPECT_TRUE(form.pNextBtn->isVisible());
        EXPECT_FALSE(form.pHomeBtn->isVisible());
        EXPECT_TRUE(delegate.Finished());
        // The first two steps are the recorder's disk page and channel panel themselves.
        EXPECT_NE(qobject_cast<Tessel::CDiskConfigWidget*>(stack->widget(0)), nullptr);
        EXPECT_NE(qobject_cast<Tessel::CCameraImportWidget*>(stack->widget(1)), nullptr);
    }
}

TEST_F(GuideDialogTest, TheAlarmPanelGuideWelcomesThenKeepsStepZeroWithoutAnAlarmHost)
{
    LoadPlugins({});
    OpenMainFrame(false);
    Open(1);
    auto* welcome = Current()->findChild<QLabel*>("m_pDescriptionLabel");
    EXPECT_EQ(welcome->text(), "Security Control Panel Wizard");
    EXPECT_EQ(welcome->font().pixelSize(), 24);
    Child<QPushButton>("m_pBtnEnter")->click();
    auto* page = dynamic_cast<Tessel::CAlarmGuidePageWidget*>(Current());
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(Child("m_pCtrlFrame")->isVisible());
    // On the first step of this guide Next is the one visible button of the bar, unlike the
    // general guide, which also shows Home and Close there.
    EXPECT_EQ(Bar(), "00100");
    EXPECT_EQ(page->findChild<QStackedWidget*>("pGuideWidget")->currentWidget(), ResourcePage());
    EXPECT_NE(qobject_cast<QLabel*>(StackPage()), nullptr) << "the main window shows a still picture";
    EXPECT_TRUE(TabHeaderHidden());
    EXPECT_FALSE(AddNodeShown());
    // Clears earlier notices, so the single one counted below comes from the refused Next.
    VistrelSim::Reset();
    Click("pNextBtn");
    // Nothing is selected, so Next is refused. Neither the page nor the step bar may move, or the
    // two would show different steps.
    EXPECT_EQ(page->GetCurrentStep(), 0);
    EXPECT_EQ(page->findChild<Tessel::CGuideStepWidget*>("m_pStepFrame")->GetCurrentStep(), 0);
    ASSERT_EQ(VistrelSim::Notices().size(), 1u);
    EXPECT_EQ(VistrelSim::Notices()[0].kind, VistrelSim::NoticeKind::NoticeAndEvent);
    EXPECT_EQ(VistrelSim::Notices()[0].text, "Select one device and click Next.");
    // Closed, the guide gives the page back as it found it.
    m_pDialog.reset();
    EXPECT_EQ(StackPage(), ResourcePage());
    EXPECT_FALSE(TabHeaderHidden());
    EXPECT_TRUE(AddNodeShown());
}

TEST_F(GuideDialogTest, TheDeviceCheckNamesEachReason)
{
    const struct
    {
        int reason;
        const char* notice;
    } cases[] = {{1, "Select one device and click Next."},
                 {2, "The device is offline. Select online device for configuration."},
                 {3, "Device not supported. Select the security control panel."},
                 {4, ""},
                 {9, "Select one device and click Next."}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.reason);
        EXPECT_EQ(Tessel::CAlarmGuidePageWidget::NoticeOf(c.reason).toStdString(), c.notice);
    }
}

TEST_F(GuideDialogTest, TheDeviceSettingsOpenTheRemoteConfigurationOnTheirSections)
{
    Open(1);
    auto* config = Child<Tessel::CDevConfigWidget>("CDevConfigClass");
    ASSERT_NE(config, nullptr);
    // Must be set before the buttons are clicked: this id is the one passed on to the remote
    // configuration call checked below.
    config->SetGuiID("host-guid");
    auto* description = config->findChild<QLabel*>("m_pDescriptionLabel");
    EXPECT_EQ(description->text(), "Input Settings: Configuring Partition and Zone");
    // The signal is emitted directly to skip the hover delay. The real pointer event is tried at
    // the end of the test.
    emit config->findChild<OxelGUIToolkit::CDelayMouseEnterToolButton*>("m_pTBtnOutput")->SignalMouseEnter();
    EXPECT_EQ(description->text(), "Output Settings: Configuring Siren, Relay, Printer, etc.");
    emit config->findChild<OxelGUIToolkit::CDelayMouseEnterToolButton*>("m_pTBtnUpload")->SignalMouseEnter();
    EXPECT_EQ(description->text(), "Report Settings: Configuring Uploading Method and Test Report");
    // Drops earlier entries, so the lists below hold what the three clicks caused and nothing
    // else.
    Journal::Clear();
    for (const char* button : {"m_pTBtnInput", "m_pTBtnOutput", "m_pTBtnUpload"})
    {
        config->findChild<QAbstractButton*>(button)->click();
    }
    // The three buttons ask for the neighbouring nodes 25, 26 and 27 in click order, while the
    // configuration call itself is the same each time.
    EXPECT_THAT(
        Calls("SetRemoteLocateToNode"),
        ElementsAre("SetRemoteLocateToNode(-1, 25)", "SetRemoteLocateToNode(-1, 26)", "SetRemoteLocateToNode(-1, 27)"));
    EXPECT_EQ(Calls("ShowRemoteConfig"), std::vector<std::string>(3, "ShowRemoteConfig(host-guid, 0, 0, 0)"));
    // Resting the pointer on an entry describes it.
    auto* input = config->findChild<OxelGUIToolkit::CDelayMouseEnterToolButton*>("m_pTBtnInput");
    // A real enter event goes through the button's delay, so the text changes later and the test
    // has to wait for it. The hover text last checked was the report one, so the input text shows
    // a change.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(input, &enter);
    EXPECT_TRUE(WaitFor([&] { return description->text().startsWith("Input Settings:"); }));
}

TEST_F(GuideDialogTest, TheCompletionLinkShowsTheAlarmViewAndAccepts)
{
    Open(1);
    Child<QPushButton>("m_pBtnEnter")->click();
    // The completion page is found by name and its link used directly. The steps before it need a
    // selected device, which this test does not have.
    auto* done = Child<Tessel::CCurDealAlarm>("CCurDealAlarmClass");
    ASSERT_NE(done, nullptr);
    EXPECT_EQ(done->findChild<QLabel*>("m_labelDone")->text(), "Configuration completed.");
    EXPECT_EQ(done->findChild<QLabel*>("m_labelTip")->text(), "Go to ");
    auto* link = done->findChild<OxelGUIToolkit::CLabel*>("m_label_Look");
    EXPECT_EQ(link->GetStrText(), "Real-time Alarm");
    int shown = 0;
    QObject::connect(OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current(),
                     &CPublicClientController::SignalShowDealAlarmFrame, [&shown] { ++shown; });
    emit link->SignalMouseClicked();
    // Exactly one signal: the alarm view must not be opened twice by one click. The same click
    // also has to close the dialog with Accepted.
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(m_iResult, QDialog::Accepted);
}
} // namespace
} // namespace tessel::test
