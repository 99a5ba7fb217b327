/*
 * Leads the operator through a wizard that ends in one new attendance schedule. OnNext moves on
 * only when the check of the current step returns 0, and each check copies its fields into members
 * that later steps read: name and shift type first, then the working times, then the sign-in and
 * sign-out windows, from which BuildSchedule fills m_schedule. The schedule is stored only when
 * the link on the last page is clicked. Times are compared as whole minutes of one day, so a shift
 * cannot run past midnight.
 */
#include "ui/MainWindow/Title/Guide/AttendanceGuide.h"

#include "ui/MainWindow/Title/Guide/GuideLooks.h"
#include "ui_AttendanceGuide.h"

#include <OxelGUIToolkit/InformationDlg.h>
#include <OxelGUIToolkit/IntValidator.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/RegExpValidator.h>
#include <OxelGUIToolkit/ToolTip.h>
#include <Vistrel/OrgnizationExManager.h>
#include <Vistrel/PublicClientController.h>

#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionFrame>

#include <algorithm>

namespace Tessel
{
namespace
{
const int kNameLength = 64;
const int kFirstStepFieldWidth = 250;
// Upper limit for the late and early minutes: 24 * 60, one day.
const int kMinuteMax = 1440;
const int kWindow = 30;
// The values equal the positions in the shift type list, because CheckFirstSetp passes the current
// index on as the type. Entry 0 is the prompt, so NoType is never accepted.
enum Type
{
    NoType = 0,
    OneShift = 1,
    TwoShifts = 2
};

// SetDefaultWindows uses these two as limits, since adding minutes to a QTime wraps round at
// midnight.
const QTime kMidnight(0, 0);
const QTime kDayEnd(23, 59);

// Whether a has fewer minutes since midnight than b.
bool Earlier(const QTime& a, const QTime& b)
{
    // The later time goes first because GetSubtract takes the second from the first. Equal times
    // are not earlier: 8:30 against 8:30 gives 0 and so false.
    return CAttendanceGuide::GetSubtract(b, a) > 0;
}

QTime Plus(const QTime& time, int minutes)
{
    // addSecs wraps within the day, so 23:50 plus 30 minutes is 00:20 and 00:10 minus 30 is 23:40.
    // The tests against kMidnight and kDayEnd below are there for that.
    return time.addSecs(minutes * 60);
}

// The name field and the type list are 250 wide, or as wide as this platform's font needs for the name's
// placeholder and the longest type; both take one width, so that they stay in line.
void FitFirstStepFields(QLineEdit* name, QComboBox* type)
{
    name->ensurePolished();
    type->ensurePolished();
    // Measured by its items now that it has them, not by the hint kept from before.
    type->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    QStyleOptionFrame option;
    option.initFrom(name);
    option.lineWidth = name->hasFrame() ? name->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, name) : 0;
    const QMargins margins = name->textMargins();
    // Two pixels each side between the contents and the text, as the line edit paints it.
    const QSize placeholder(name->fontMetrics().horizontalAdvance(name->placeholderText()) + 4 + margins.left() +
                                margins.right(),
                            name->fontMetrics().height());
    // If the placeholder needs 310 and the list 280, both fields become 310; if both need less
    // than 250, they stay at 250.
    const int width = std::max({kFirstStepFieldWidth, type->sizeHint().width(),
                                name->style()->sizeFromContents(QStyle::CT_LineEdit, &option, placeholder, name).width()});
    name->setFixedWidth(width);
    type->setFixedWidth(width);
}

AttendanceTimeFrameStruct Frame(const QTime& start, const QTime& end, const QTime& inFrom, const QTime& inUntil,
                                const QTime& outFrom, const QTime& outUntil, const QString& name)
{
    // Turns clock times into minutes around the working time: start 8:30 with a window of 8:00 to
    // 9:10 gives 30 ahead and 40 delay.
    AttendanceTimeFrameStruct frame;
    frame.iSignInAheadTime = CAttendanceGuide::GetSubtract(start, inFrom);
    frame.iSignInDelayTime = CAttendanceGuide::GetSubtract(inUntil, start);
    frame.iSignOutAheadTime = CAttendanceGuide::GetSubtract(end, outFrom);
    frame.iSignOutDelayTime = CAttendanceGuide::GetSubtract(outUntil, end);
    frame.startTime = start;
    frame.endTime = end;
    frame.strName = name.toUtf8().toStdString();
    return frame;
}
} // namespace

int CAttendanceGuide::GetSubtract(const QTime& t1, const QTime& t2)
{
    // t1 minus t2 in minutes, negative when t1 is the earlier; seconds are dropped. 13:30 and
    // 12:00 give 1 * 60 + 30 - 0 = 90.
    return (t1.hour() - t2.hour()) * 60 + t1.minute() - t2.minute();
}

CAttendanceGuide::CAttendanceGuide(QWidget* parent)
    : OxelGUIToolkit::CBaseDialog(parent), m_pUi(std::make_unique<Ui_CAttendanceGuideClass>())
{
    m_pUi->setupUi(GetSetUpUiWidget());
    SetTitle(tr("Attendance Guide"));
    SetCloseBtnVisible(true);

    m_strListSteps << tr("Create shift schedule") << tr("Shift settings") << tr("Configure attendance parameters")
                   << tr("Finished");
    QStringList reached;
    QStringList pending;
    for (int i = 1; i <= m_strListSteps.size(); ++i)
    {
        reached << QStringLiteral("AlarmGuide/StepCurrent%1.png").arg(i);
        pending << QStringLiteral("AlarmGuide/StepBg%1.png").arg(i);
    }
    m_pUi->m_GuidSetp->SetSetps(m_strListSteps, reached, pending);
    m_iStepCount = m_strListSteps.size();

    for (QLabel* title : {m_pUi->m_pCreateScheduleTitle, m_pUi->m_pShiftSettingTitle, m_pUi->m_pConfigerTitle})
    {
        SetGuideText(title, 16, 102, 102, 102);
    }
    // Each shift type keeps its own times, so changing the type and back brings back what was
    // accepted before.
    m_morningStart = QTime(8, 30);
    m_morningEnd = QTime(12, 0);
    m_afternoonStart = QTime(13, 30);
    m_afternoonEnd = QTime(18, 0);
    m_shiftStart = QTime(8, 30);
    m_shiftEnd = QTime(18, 0);
    InitFirstSetpUI();
    InitSecondSetpUI();
    InitThirdSetpUI();

    m_pUi->m_HomeText->setText(tr("Welcome to use Attendance Guide"));
    m_pUi->m_HomeBtn->setText(tr("Enter Wizard"));
    SetGuideHome(m_pUi->m_HomeText, m_pUi->m_HomeIcon, m_pUi->m_HomeBtn, QStringLiteral("AttendanceGuide"));
    m_pUi->m_finishtext->setText(tr("Done."));
    m_pUi->m_looktext->setText(tr("Go and have a look at"));
    m_pUi->m_looktext_link->setText(tr("Attendance"));
    SetGuideFinish(m_pUi->m_finishicon, m_pUi->m_finishtext, m_pUi->m_looktext, m_pUi->m_looktext_link);
    m_pUi->m_PreviousBtn->setText(tr("Previous"));
    m_pUi->m_NextBtn->setText(tr("Next"));
    m_pUi->m_stackedWidget->setCurrentWidget(m_pUi->m_pHome);

    connect(m_pUi->m_PreviousBtn, &QPushButton::clicked, this, &CAttendanceGuide::OnPrevious);
    connect(m_pUi->m_NextBtn, &QPushButton::clicked, this, &CAttendanceGuide::OnNext);
    connect(m_pUi->m_HomeBtn, &QPushButton::clicked, this, &CAttendanceGuide::OnHome);
    connect(m_pUi->m_looktext_link, &OxelGUIToolkit::CLabel::SignalMouseClicked, this,
            &CAttendanceGuide::OnOpenAttendance);
    connect(m_pUi->checkBox_mustIn, &QCheckBox::stateChanged, this, &CAttendanceGuide::OnRefreshUI);
    connect(m_pUi->checkBox_mustIn_3, &QCheckBox::stateChanged, this, &CAttendanceGuide::OnRefreshUI);
    setFixedSize(1000, 732);

    // The guide also runs without a manager: the test for a name in use is skipped, and the last
    // page closes without storing.
    if (CPublicClientController* facade = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current())
    {
        m_pAttendanceMgr = facade->GetAttendanceManager();
    }
}

CAttendanceGuide::~CAttendanceGuide() = default;

void CAttendanceGuide::InitFirstSetpUI()
{
    // Keep this order: the index of an entry is used as its Type value.
    m_pUi->m_pScheduleComobx->addItem(tr("Please select the type of attendance"));
    m_pUi->m_pScheduleComobx->addItem(tr("Morning and evening attendance"));
    m_pUi->m_pScheduleComobx->addItem(tr("Attendance at the afternoon"));
    m_pUi->m_pScheduleComobx->setCurrentIndex(0);
    m_pUi->m_pScheduleName->setPlaceholderText(tr("Please enter the name of the shift"));
    m_pUi->m_pScheduleName->setToolTip(tr("The length range is %1 to %2 characters.").arg(1).arg(kNameLength));
    m_pUi->m_pScheduleName->SetValidator(new OxelGUIToolkit::CRegExpValidator(kNameLength, m_pUi->m_pScheduleName));
    FitFirstStepFields(m_pUi->m_pScheduleName, m_pUi->m_pScheduleComobx);
    m_iArrangeClass = NoType;
}

// Nothing to fill yet: the times depend on the shift type, so SetArrrangeClass sets them when step
// 1 is passed.
void CAttendanceGuide::InitSecondSetpUI() {}

void CAttendanceGuide::InitThirdSetpUI()
{
    for (QLineEdit* edit : {m_pUi->lineEdit_6, m_pUi->lineEdit_7})
    {
        edit->setToolTip(tr("range %1 to %2").arg(0).arg(kMinuteMax));
        edit->setValidator(new OxelGUIToolkit::CIntValidator(0, kMinuteMax, edit));
    }
    // The box for applying the schedule to all departments needs a named root organisation, so it
    // stays disabled without a manager or when the name comes back empty.
    bool organisation = false;
    CPublicClientController* facade = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
    if (COrgnizationExManager* manager = facade != nullptr ? facade->GetOrgnizationExManager() : nullptr)
    {
        OrgnizationExStruct root;
        root.iID = 0;
        root.iParentID = -1;
        manager->GetRootOrgnization(root);
        organisation = !root.strName.empty();
    }
    m_pUi->checkBox_mustIn_5->setEnabled(organisation);
}

void CAttendanceGuide::SetCurrentStep(int delta)
{
    const int step = m_iCurrentStep + delta;
    // Outside 1 to 4 the call changes nothing, so going back from step 1 has no effect.
    if (step < 1 || step > m_iStepCount)
    {
        return;
    }
    m_iCurrentStep = step;
    m_pUi->m_GuidSetp->SetCurrentSetp(step);
    // Hiding the bar also takes Previous away, so an operator who has reached the finish page
    // cannot step back to change the schedule.
    if (step == m_iStepCount)
    {
        m_pUi->m_bottonwidget->hide();
    }
    else
    {
        m_pUi->m_bottonwidget->show();
        m_pUi->m_NextBtn->show();
        m_pUi->m_PreviousBtn->setVisible(step != 1);
        m_pUi->m_NextBtn->setText(tr("Next"));
    }
    SetTab(step);
}

void CAttendanceGuide::SetTab(int step)
{
    if (step < 1 || step > m_iStepCount)
    {
        return;
    }
    // Two stacks are set: the outer one to the guide page, the inner one to the step. The inner
    // index counts from 0, so step 3 is page 2.
    m_pUi->m_stackedWidget->setCurrentWidget(m_pUi->m_pAccessGuide);
    m_pUi->m_pStackWidget->setCurrentIndex(step - 1);
}

int CAttendanceGuide::ShowTip(QWidget* field, const QString& text)
{
    OxelGUIToolkit::CToolTip::ShowText(field->mapToGlobal(QPoint(0, 0)), text, field);
    field->setFocus();
    // The fixed -1 lets a check show the message and fail in a single return.
    return -1;
}

int CAttendanceGuide::CheckUI()
{
    switch (m_iCurrentStep)
    {
    case 1:
        return CheckFirstSetp();
    case 2:
        return CheckSecondSetp();
    case 3:
        return CheckThirdSetp();
    default:
        return 0;
    }
}

int CAttendanceGuide::CheckFirstSetp()
{
    const QString name = m_pUi->m_pScheduleName->text().trimmed();
    if (name.isEmpty() || name == tr("Please enter the name of the shift"))
    {
        return ShowTip(m_pUi->m_pScheduleName, tr("Name cannot be empty."));
    }
    if (m_pAttendanceMgr != nullptr && m_pAttendanceMgr->IsScheduleNameExist(name.toUtf8().toStdString()))
    {
        return ShowTip(m_pUi->m_pScheduleName, tr("Name cannot be repetition."));
    }
    if (m_pUi->m_pScheduleComobx->currentIndex() == 0)
    {
        return ShowTip(m_pUi->m_pScheduleComobx, tr("Please select the type of attendance."));
    }
    // Reached only when the tests have passed, so a refused step leaves the accepted name and type
    // alone.
    m_strName = name;
    // Also reloads the time fields of step 2 from the members, so times typed there but not yet
    // accepted are replaced.
    SetArrrangeClass(m_pUi->m_pScheduleComobx->currentIndex());
    return 0;
}

void CAttendanceGuide::SetArrrangeClass(int type)
{
    Ui_CAttendanceGuideClass& ui = *m_pUi;
    if (type == OneShift)
    {
        for (QWidget* widget : {static_cast<QWidget*>(ui.m_pTimeWorkLabel2), static_cast<QWidget*>(ui.m_pTimeDuty3),
                                static_cast<QWidget*>(ui.m_pTimeDash2), static_cast<QWidget*>(ui.m_pTimeDuty4)})
        {
            widget->hide();
        }
        ui.m_pTimeWorkLabel1->setText(tr("Time to Work") + tr(":"));
        ui.widget->show();
        ui.widget_4->show();
        ui.widget_2->hide();
        ui.widget_5->hide();
        ui.m_pTimeDuty1->setTime(m_shiftStart);
        ui.m_pTimeDuty2->setTime(m_shiftEnd);
    }
    else if (type == TwoShifts)
    {
        for (QWidget* widget : {static_cast<QWidget*>(ui.m_pTimeWorkLabel2), static_cast<QWidget*>(ui.m_pTimeDuty3),
                                static_cast<QWidget*>(ui.m_pTimeDash2), static_cast<QWidget*>(ui.m_pTimeDuty4)})
        {
            widget->show();
        }
        ui.m_pTimeWorkLabel1->setText(tr("Morning commute time") + tr(":"));
        ui.m_pTimeWorkLabel2->setText(tr("Afternoon commute time") + tr(":"));
        ui.widget_2->show();
        ui.widget_5->show();
        ui.widget->hide();
        ui.widget_4->hide();
        ui.m_pTimeDuty1->setTime(m_morningStart);
        ui.m_pTimeDuty2->setTime(m_morningEnd);
        ui.m_pTimeDuty3->setTime(m_afternoonStart);
        ui.m_pTimeDuty4->setTime(m_afternoonEnd);
    }
    else
    {
        return;
    }
    m_iArrangeClass = type;
}

int CAttendanceGuide::CheckSecondSetp()
{
    Ui_CAttendanceGuideClass& ui = *m_pUi;
    // The working times must rise strictly, so an equal pair is refused too. With two shifts the
    // chain runs through all four: 8:30, 12:00, 13:30, 18:00.
    if (!Earlier(ui.m_pTimeDuty1->time(), ui.m_pTimeDuty2->time()))
    {
        return ShowTip(ui.m_pTimeDuty2, tr("Work time is not earlier than working hours"));
    }
    if (m_iArrangeClass == TwoShifts)
    {
        if (!Earlier(ui.m_pTimeDuty2->time(), ui.m_pTimeDuty3->time()))
        {
            return ShowTip(ui.m_pTimeDuty3,
                           tr("Working hours in the afternoon can not be earlier than the morning hours"));
        }
        if (!Earlier(ui.m_pTimeDuty3->time(), ui.m_pTimeDuty4->time()))
        {
            return ShowTip(ui.m_pTimeDuty4, tr("Afternoon work time can not be earlier than the afternoon time"));
        }
        m_morningStart = ui.m_pTimeDuty1->time();
        m_morningEnd = ui.m_pTimeDuty2->time();
        m_afternoonStart = ui.m_pTimeDuty3->time();
        m_afternoonEnd = ui.m_pTimeDuty4->time();
    }
    else
    {
        m_shiftStart = ui.m_pTimeDuty1->time();
        m_shiftEnd = ui.m_pTimeDuty2->time();
    }
    // Default windows are set only when the type differs from the one they were last made for, so
    // windows adjusted in step 3 survive going back. New working times of the same type keep the
    // old windows, which CheckThirdSetp then tests against them.
    if (m_iArrangeClass != m_iWindowType)
    {
        m_iWindowType = m_iArrangeClass;
        SetDefaultWindows();
    }
    return 0;
}

void CAttendanceGuide::SetDefaultWindows()
{
    Ui_CAttendanceGuideClass& ui = *m_pUi;
    if (m_iWindowType == OneShift)
    {
        const QTime& s = m_shiftStart;
        const QTime& e = m_shiftEnd;
        // A start of 8:30 gives 8:00; a start of 0:10 has only 10 minutes before it and gives
        // 0:00.
        ui.timeEdit_onDuty_1->setTime(GetSubtract(s, kMidnight) >= kWindow ? Plus(s, -kWindow) : kMidnight);
        ui.timeEdit_onDuty_2->setTime(Plus(s, kWindow));
        ui.timeEdit_onDuty_9->setTime(Plus(e, -kWindow));
        ui.timeEdit_onDuty_10->setTime(GetSubtract(kDayEnd, e) < kWindow + 1 ? kDayEnd : Plus(e, kWindow));
        return;
    }
    const QTime& a = m_morningStart;
    const QTime& b = m_morningEnd;
    const QTime& c = m_afternoonStart;
    const QTime& d = m_afternoonEnd;
    // Shares the midday break between the morning sign-out and the afternoon sign-in, at most 30
    // minutes each. Taking 1 off first keeps the two windows at least a minute apart. For 12:00 to
    // 13:30, (90 - 1) / 2 is 44, cut to 30, so one window ends at 12:30 and the other begins at
    // 13:00. For 12:00 to 12:20, (20 - 1) / 2 is 9, giving 12:09 and 12:11. CheckSecondSetp
    // ensures a break of at least one minute, so h is not negative.
    const int h = std::min((GetSubtract(c, b) - 1) / 2, kWindow);
    ui.timeEdit_onDuty_3->setTime(GetSubtract(a, kMidnight) >= kWindow ? Plus(a, -kWindow) : kMidnight);
    // Sign-in must not stay open longer than the morning sign-out. With a morning of 11:50 to
    // 12:00 and h = 9, 10 + 9 is below 30, so it closes at 12:09 instead of 12:20.
    ui.timeEdit_onDuty_4->setTime(GetSubtract(b, a) + h < kWindow ? Plus(b, h) : Plus(a, kWindow));
    ui.timeEdit_onDuty_11->setTime(GetSubtract(b, kMidnight) >= kWindow + 1 ? Plus(b, -kWindow) : kMidnight);
    ui.timeEdit_onDuty_12->setTime(Plus(b, h));
    ui.timeEdit_onDuty_7->setTime(Plus(c, -h));
    ui.timeEdit_onDuty_8->setTime(GetSubtract(kDayEnd, c) < kWindow ? kDayEnd : Plus(c, kWindow));
    // The mirror case: sign-out must not open before the afternoon sign-in does. For 13:30 to
    // 13:40 with h = 9 it opens at 13:31, as 13:10 would come before 13:21.
    ui.timeEdit_onDuty_13->setTime(GetSubtract(d, c) + h < kWindow ? Plus(d, -h) : Plus(d, -kWindow));
    ui.timeEdit_onDuty_14->setTime(GetSubtract(kDayEnd, d) < kWindow + 1 ? kDayEnd : Plus(d, kWindow));
}

int CAttendanceGuide::CheckThirdSetp()
{
    Ui_CAttendanceGuideClass& ui = *m_pUi;
    const bool mustIn = ui.checkBox_mustIn->isChecked();
    const bool mustOut = ui.checkBox_mustIn_3->isChecked();
    const QString lateText = ui.lineEdit_6->text().trimmed();
    const QString earlyText = ui.lineEdit_7->text().trimmed();
    // An empty limit is refused only while its box is ticked; otherwise toInt() below turns it
    // into 0.
    if (mustIn && lateText.isEmpty())
    {
        return ShowTip(ui.lineEdit_6, tr("Input cannot be empty."));
    }
    if (mustOut && earlyText.isEmpty())
    {
        return ShowTip(ui.lineEdit_7, tr("Input cannot be empty."));
    }
    const int late = lateText.toInt();
    const int early = earlyText.toInt();
    const QString outOfRange = tr("value is out of range");
    const QString tooSmall = tr("value too small");
    auto time = [](OxelGUIToolkit::CTimeEdit* edit) { return edit->time(); };
    if (m_iArrangeClass == OneShift)
    {
        const QTime& s = m_shiftStart;
        const QTime& e = m_shiftEnd;
        // The window must include the working time, with equality allowed on both sides. These
        // four tests apply only to the side that is ticked.
        if (mustIn && Earlier(s, time(ui.timeEdit_onDuty_1)))
            return ShowTip(ui.timeEdit_onDuty_1, outOfRange);
        if (mustIn && Earlier(time(ui.timeEdit_onDuty_2), s))
            return ShowTip(ui.timeEdit_onDuty_2, tooSmall);
        if (mustOut && Earlier(e, time(ui.timeEdit_onDuty_9)))
            return ShowTip(ui.timeEdit_onDuty_9, outOfRange);
        if (mustOut && Earlier(time(ui.timeEdit_onDuty_10), e))
            return ShowTip(ui.timeEdit_onDuty_10, tooSmall);
        // Sign-out may neither close nor open before sign-in does, whether the boxes are ticked or
        // not.
        if (Earlier(time(ui.timeEdit_onDuty_10), time(ui.timeEdit_onDuty_2)))
            return ShowTip(ui.timeEdit_onDuty_2, outOfRange);
        if (Earlier(time(ui.timeEdit_onDuty_9), time(ui.timeEdit_onDuty_1)))
            return ShowTip(ui.timeEdit_onDuty_9, tooSmall);
        if (mustIn && GetSubtract(s, time(ui.timeEdit_onDuty_1)) < late)
            return ShowTip(ui.lineEdit_6, outOfRange);
        if (mustOut && GetSubtract(time(ui.timeEdit_onDuty_10), e) < early)
            return ShowTip(ui.lineEdit_7, outOfRange);
    }
    else
    {
        struct Check
        {
            QTime time;
            OxelGUIToolkit::CTimeEdit* from;
            OxelGUIToolkit::CTimeEdit* until;
            bool ticked;
        };
        // One row for each working time, so the loop tests the four windows alike: sign-in rows
        // follow mustIn, sign-out rows mustOut.
        const Check checks[] = {{m_morningStart, ui.timeEdit_onDuty_3, ui.timeEdit_onDuty_4, mustIn},
                                {m_morningEnd, ui.timeEdit_onDuty_11, ui.timeEdit_onDuty_12, mustOut},
                                {m_afternoonStart, ui.timeEdit_onDuty_7, ui.timeEdit_onDuty_8, mustIn},
                                {m_afternoonEnd, ui.timeEdit_onDuty_13, ui.timeEdit_onDuty_14, mustOut}};
        for (const Check& check : checks)
        {
            if (!check.ticked)
                continue;
            if (Earlier(check.time, time(check.from)))
                return ShowTip(check.from, outOfRange);
            if (Earlier(time(check.until), check.time))
                return ShowTip(check.until, tooSmall);
        }
        // The midday windows may touch but not overlap; the default 12:30 and 13:00 pass.
        if (Earlier(time(ui.timeEdit_onDuty_7), time(ui.timeEdit_onDuty_12)))
            return ShowTip(ui.timeEdit_onDuty_7, tooSmall);
        // Within each half day, sign-in may neither close after sign-out closes nor open after it
        // opens.
        if (Earlier(time(ui.timeEdit_onDuty_12), time(ui.timeEdit_onDuty_4)))
            return ShowTip(ui.timeEdit_onDuty_4, outOfRange);
        if (Earlier(time(ui.timeEdit_onDuty_14), time(ui.timeEdit_onDuty_8)))
            return ShowTip(ui.timeEdit_onDuty_8, outOfRange);
        if (Earlier(time(ui.timeEdit_onDuty_11), time(ui.timeEdit_onDuty_3)))
            return ShowTip(ui.timeEdit_onDuty_11, tooSmall);
        if (Earlier(time(ui.timeEdit_onDuty_13), time(ui.timeEdit_onDuty_7)))
            return ShowTip(ui.timeEdit_onDuty_13, tooSmall);
        // The late limit must fit between the start and the close of sign-in, in both halves of
        // the day. With 8:30 and 9:00 there are 30 minutes, so 30 is accepted and 31 refused.
        if (mustIn && (GetSubtract(time(ui.timeEdit_onDuty_4), m_morningStart) < late ||
                       GetSubtract(time(ui.timeEdit_onDuty_8), m_afternoonStart) < late))
            return ShowTip(ui.lineEdit_6, outOfRange);
        if (mustOut && (GetSubtract(m_morningEnd, time(ui.timeEdit_onDuty_11)) < early ||
                        GetSubtract(m_afternoonEnd, time(ui.timeEdit_onDuty_13)) < early))
            return ShowTip(ui.lineEdit_7, outOfRange);
    }
    BuildSchedule(mustIn, mustOut, late, early);
    return 0;
}

void CAttendanceGuide::BuildSchedule(bool mustIn, bool mustOut, int late, int early)
{
    Ui_CAttendanceGuideClass& ui = *m_pUi;
    m_schedule.bMustSignIn = mustIn;
    m_schedule.bMustSignOut = mustOut;
    m_schedule.bDefaultForAllDepartments = ui.checkBox_mustIn_5->isChecked();
    m_schedule.iLateTime = late;
    m_schedule.iEarlyTime = early;
    m_schedule.strName = m_strName.toUtf8().toStdString();
    // Cleared first, so the schedule ends with one frame for one shift and two for two shifts
    // however often this runs.
    m_schedule.vecTimeFrames.clear();
    if (m_iArrangeClass == OneShift)
    {
        m_schedule.vecTimeFrames.push_back(
            Frame(m_shiftStart, m_shiftEnd, ui.timeEdit_onDuty_1->time(), ui.timeEdit_onDuty_2->time(),
                  ui.timeEdit_onDuty_9->time(), ui.timeEdit_onDuty_10->time(), tr("Morning and evening commute time")));
        return;
    }
    m_schedule.vecTimeFrames.push_back(Frame(m_morningStart, m_morningEnd, ui.timeEdit_onDuty_3->time(),
                                             ui.timeEdit_onDuty_4->time(), ui.timeEdit_onDuty_11->time(),
                                             ui.timeEdit_onDuty_12->time(), tr("Morning commute time")));
    m_schedule.vecTimeFrames.push_back(Frame(m_afternoonStart, m_afternoonEnd, ui.timeEdit_onDuty_7->time(),
                                             ui.timeEdit_onDuty_8->time(), ui.timeEdit_onDuty_13->time(),
                                             ui.timeEdit_onDuty_14->time(), tr("Afternoon commute time")));
}

void CAttendanceGuide::OnPrevious()
{
    SetCurrentStep(-1);
}

void CAttendanceGuide::OnNext()
{
    if (CheckUI() == 0)
    {
        SetCurrentStep(+1);
    }
}

void CAttendanceGuide::OnHome()
{
    SetCurrentStep(+1);
}

void CAttendanceGuide::OnRefreshUI()
{
    // A disabled field keeps its text, and CheckThirdSetp still reads it.
    m_pUi->lineEdit_6->setEnabled(m_pUi->checkBox_mustIn->isChecked());
    m_pUi->lineEdit_7->setEnabled(m_pUi->checkBox_mustIn_3->isChecked());
}

void CAttendanceGuide::OnOpenAttendance()
{
    if (m_pAttendanceMgr == nullptr)
    {
        accept();
        return;
    }
    // This is where the schedule is stored. 0 accepts the dialog; 1 and 2 tell of a limit reached,
    // other codes show no message, and each of those closes the dialog through reject().
    switch (m_pAttendanceMgr->AddAttendanceSchedule(m_schedule))
    {
    case 0:
        accept();
        return;
    case 1:
        OxelGUIToolkit::CInformationDlg::ShowInformationAtScreenRightBottom(
            tr("Up to %1 numbers of time frame can be added.").arg(CAttendanceManager::kMaxTimeFrames));
        break;
    case 2:
        OxelGUIToolkit::CInformationDlg::ShowInformationAtScreenRightBottom(
            tr("Up to %1 numbers of shift can be added.").arg(CAttendanceManager::kMaxSchedules));
        break;
    default:
        break;
    }
    reject();
}
} // namespace Tessel
