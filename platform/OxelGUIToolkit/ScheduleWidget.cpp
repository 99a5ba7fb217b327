/*
 * Edits a week of timed segments, one day at a time, for a set of templates and one custom
 * schedule. m_shown is the working copy of the schedule that m_iCurrent names: ShowTemplate loads
 * it, ShowDay lists one of its days in the table, and an edit there runs OnSegmentsEdited, which
 * reads the table back and writes m_shown to its template through StoreShown. UpdateState then
 * checks the week and sets the buttons, the error text and the week view. m_bFilling is up while
 * code fills the controls, so that its changes are not taken for the operator's.
 */
#include <OxelGUIToolkit/ComboBox.h>
#include <OxelGUIToolkit/Label.h>
#include <OxelGUIToolkit/PushButton.h>
#include <OxelGUIToolkit/ScheduleWidget.h>
#include <OxelGUIToolkit/SimHooks.h>
#include <OxelGUIToolkit/TableWidget.h>
#include <OxelGUIToolkit/TimeEdit.h>
#include <OxelGUIToolkit/ValidateLineEdit.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QPointer>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>
#include <functional>

namespace OxelGUIToolkit
{
namespace
{
// Positions 0 to 10 count both ends, which makes eleven slots.
const int kTemplateSlots = kLastTemplate - kFirstTemplate + 1;
const int kMaxNameLength = 32;

// The week view and the legend both take their colours from here, so they agree. A type without a
// colour of its own is grey.
QColor TypeColour(int type)
{
    switch (type)
    {
    case 1:
        return QColor(72, 160, 88);
    case 2:
        return QColor(230, 140, 40);
    case 3:
        return QColor(60, 130, 210);
    default:
        return QColor(150, 150, 150);
    }
}

QString DayName(int day)
{
    // The names are only marked for translation here and looked up at each call, because a static
    // array is filled once and would keep the language of that moment.
    static const char* const kDays[] = {QT_TRANSLATE_NOOP("OxelGUIToolkit::ScheduleWidget", "Monday"),
                                        QT_TRANSLATE_NOOP("OxelGUIToolkit::ScheduleWidget", "Tuesday"),
                                        QT_TRANSLATE_NOOP("OxelGUIToolkit::ScheduleWidget", "Wednesday"),
                                        QT_TRANSLATE_NOOP("OxelGUIToolkit::ScheduleWidget", "Thursday"),
                                        QT_TRANSLATE_NOOP("OxelGUIToolkit::ScheduleWidget", "Friday"),
                                        QT_TRANSLATE_NOOP("OxelGUIToolkit::ScheduleWidget", "Saturday"),
                                        QT_TRANSLATE_NOOP("OxelGUIToolkit::ScheduleWidget", "Sunday"),
                                        QT_TRANSLATE_NOOP("OxelGUIToolkit::ScheduleWidget", "Holiday")};
    return day >= 0 && day < 8 ? QCoreApplication::translate("OxelGUIToolkit::ScheduleWidget", kDays[day]) : QString();
}

int SecondsOf(const QTime& time)
{
    // An invalid time counts as midnight, so that a segment with one can still be drawn.
    return time.isValid() ? QTime(0, 0).secsTo(time) : 0;
}

// A device record keeps eight slots a day, the unused ones as empty segments (start equal to end): they are no part
// of the schedule, and as rows they would fill the day and fail the check of the segments.
WeekSchedule WithoutEmptySegments(WeekSchedule week)
{
    for (auto it = week.begin(); it != week.end(); ++it)
    {
        std::vector<ScheduleData>& day = it.value();
        // The other segments keep their order, and a day that loses all of them stays in the map
        // with an empty list. Two invalid times are equal too, so a segment made of them also
        // goes. The week is a copy, and the caller's own is not touched.
        day.erase(std::remove_if(day.begin(), day.end(),
                                 [](const ScheduleData& segment) { return segment.startTime == segment.endTime; }),
                  day.end());
    }
    return week;
}
} // namespace

// The week at a glance: one row per day, the segments drawn along 24 hours; a click picks the day.
class ScheduleWidget::CWeekView : public QWidget
{
public:
    explicit CWeekView(QWidget* parent) : QWidget(parent)
    {
        setMinimumWidth(560);
        setFixedHeight(7 * kRowHeight + kHeader);
    }

    // Takes a copy of the schedule, so the view does not follow later edits by itself; UpdateState
    // hands it over anew after each change. The height follows the number of days: 7 days need 7 *
    // 26 + 18 = 200 pixels, 8 need 226.
    void SetSchedule(const WeekSchedule& schedule, int days, int current)
    {
        m_schedule = schedule;
        m_iDays = days;
        m_iCurrent = current;
        setFixedHeight(days * kRowHeight + kHeader);
        update();
    }
    // Receives the day number of a clicked row; while it is empty, clicks do nothing.
    std::function<void(int)> m_onDayClicked;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), palette().color(QPalette::Base));
        const int iNameWidth = NameWidth();
        const int iBarWidth = std::max(1, width() - iNameWidth - 8);
        painter.setPen(palette().color(QPalette::Text));
        for (int hour = 0; hour <= 24; hour += 2)
        {
            // Multiplying before dividing keeps the marks spread over the whole bar: at a width of
            // 500, hour 24 lands on 500, whereas 500 / 24 cut to 20 first would end at 480. The
            // lines drawn in the rows below use the same formula and so stand under these numbers.
            const int x = iNameWidth + hour * iBarWidth / 24;
            painter.drawText(QRect(x - 12, 0, 24, kHeader - 2), Qt::AlignCenter, QString::number(hour));
        }
        for (int day = 0; day < m_iDays; ++day)
        {
            const QRect row(0, kHeader + day * kRowHeight, width(), kRowHeight);
            if (day == m_iCurrent)
            {
                painter.fillRect(row, palette().color(QPalette::AlternateBase));
            }
            painter.setPen(palette().color(QPalette::Text));
            painter.drawText(QRect(4, row.top(), iNameWidth - 8, row.height()), Qt::AlignVCenter | Qt::AlignLeft,
                             DayName(day));
            const QRect bar(iNameWidth, row.top() + 5, iBarWidth, row.height() - 10);
            painter.fillRect(bar, palette().color(QPalette::Window).darker(110));
            for (const ScheduleData& segment : m_schedule.value(day))
            {
                const int iLeft = bar.left() + SecondsOf(segment.startTime) * iBarWidth / 86400;
                // The end is the last second that belongs to the segment, so one second is added.
                // On a bar of 480 pixels a segment from 06:00:00 to 11:59:59 runs from 120 to 240
                // and meets one that starts at 12:00:00; an end of 23:59:59 reaches the full
                // width.
                const int iRight = bar.left() + (SecondsOf(segment.endTime) + 1) * iBarWidth / 86400;
                // At least one pixel is drawn, or a segment of a few seconds would vanish.
                painter.fillRect(QRect(iLeft, bar.top(), std::max(1, iRight - iLeft), bar.height()),
                                 TypeColour(segment.segmentType));
            }
            painter.setPen(palette().color(QPalette::Mid));
            for (int hour = 0; hour <= 24; hour += 2)
            {
                const int x = bar.left() + hour * iBarWidth / 24;
                painter.drawLine(x, bar.top(), x, bar.bottom());
            }
        }
    }

    void mouseReleaseEvent(QMouseEvent* event) override
    {
        const int iDay = (event->pos().y() - kHeader) / kRowHeight;
        // The header needs its own test, since integer division rounds towards zero: a click at y
        // 10 gives -8 / 26 = 0 and would otherwise pick the first day.
        if (event->pos().y() >= kHeader && iDay >= 0 && iDay < m_iDays && m_onDayClicked)
        {
            m_onDayClicked(iDay);
        }
    }

private:
    static const int kRowHeight = 26;
    static const int kHeader = 18;

    // Measures the translated names of the days shown, so the bars start right of the longest one
    // in whatever language is set.
    int NameWidth() const
    {
        int iWidest = 0;
        for (int day = 0; day < m_iDays; ++day)
        {
            iWidest = std::max(iWidest, fontMetrics().horizontalAdvance(DayName(day)));
        }
        return iWidest + 16;
    }

    WeekSchedule m_schedule;
    int m_iDays = 7;
    int m_iCurrent = 0;
};

ScheduleWidget::ScheduleWidget(Options option, bool holiday, QWidget* parent)
    : QDialog(parent), m_eOption(option), m_bHoliday(holiday)
{
    for (int i = 0; i < kTemplateSlots; ++i)
    {
        // The default names count from 1 with two digits, "Template01" to "Template11" in the
        // untranslated text, while the positions count from 0.
        m_names.append(tr("Template%1").arg(i + 1, 2, 10, QLatin1Char('0')));
        m_nameModified.append(false);
    }
    // ShowTemplate writes into the widgets and reads the names, so it comes after both have been
    // made.
    BuildUi();
    ShowTemplate(kCustomTemplate);
}

ScheduleWidget::~ScheduleWidget() = default;

void ScheduleWidget::BuildUi()
{
    setWindowTitle(tr("Schedule Template"));
    setModal(true);

    m_pTemplateCombo = new CComboBox(this);
    m_pTemplateCombo->setObjectName(QStringLiteral("m_pTemplateCombo"));
    m_pScheduleName = new CValidateLineEdit(this);
    m_pScheduleName->setObjectName(QStringLiteral("m_pScheduleName"));
    m_pScheduleName->setMaxLength(kMaxNameLength);
    m_pBtnSaveTemplate = new CPushButton(this);
    m_pBtnSaveTemplate->setText(tr("Save Template"));
    m_pWeekView = new CWeekView(this);
    // A click only moves the day combo, whose index change then runs ShowDay, so both ways of
    // picking a day share one path. This relies on the combo's index being equal to the day
    // number.
    m_pWeekView->m_onDayClicked = [this](int day) { m_pDayCombo->setCurrentIndex(day); };
    m_pDayCombo = new CComboBox(this);
    m_pSegmentTable = new CTableWidget(this);
    m_pSegmentTable->setColumnCount(3);
    m_pSegmentTable->setHorizontalHeaderLabels({tr("Start Time"), tr("End Time"), tr("Type")});
    m_pSegmentTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pSegmentTable->setMinimumHeight(150);
    m_pBtnAdd = new CPushButton(this);
    m_pBtnAdd->setText(tr("Add"));
    m_pBtnDelete = new CPushButton(this);
    m_pBtnDelete->setText(tr("Delete"));
    m_pErrorLabel = new CLabel(this);
    m_pErrorLabel->setStyleSheet(QStringLiteral("color: #d03030;"));
    m_pBtnConfirm = new CPushButton(this);
    m_pBtnConfirm->setText(tr("OK"));
    m_pBtnConfirm->setDefault(true);
    m_pBtnCancel = new CPushButton(this);
    m_pBtnCancel->setText(tr("Cancel"));

    auto* pTop = new QHBoxLayout();
    pTop->addWidget(new CLabel(tr("Template"), this));
    pTop->addWidget(m_pTemplateCombo, 1);
    pTop->addWidget(new CLabel(tr("Name"), this));
    pTop->addWidget(m_pScheduleName, 1);
    pTop->addWidget(m_pBtnSaveTemplate);

    // What the colours of the week view stand for.
    auto* pLegend = new QHBoxLayout();
    // Only the types offered for this kind of schedule get a legend entry.
    for (int type : OfferedTypes())
    {
        auto* pSwatch = new CLabel(this);
        pSwatch->setFixedSize(14, 14);
        pSwatch->setStyleSheet(QStringLiteral("background-color: %1;").arg(TypeColour(type).name()));
        pLegend->addWidget(pSwatch);
        pLegend->addWidget(new CLabel(TypeName(type), this));
        pLegend->addSpacing(12);
    }
    pLegend->addStretch(1);

    auto* pDay = new QHBoxLayout();
    pDay->addWidget(new CLabel(tr("Day"), this));
    pDay->addWidget(m_pDayCombo, 1);
    pDay->addStretch(1);
    pDay->addWidget(m_pBtnAdd);
    pDay->addWidget(m_pBtnDelete);

    auto* pBottom = new QHBoxLayout();
    pBottom->addWidget(m_pErrorLabel, 1);
    pBottom->addWidget(m_pBtnConfirm);
    pBottom->addWidget(m_pBtnCancel);

    auto* pLayout = new QVBoxLayout(this);
    pLayout->addLayout(pTop);
    pLayout->addWidget(m_pWeekView);
    pLayout->addLayout(pLegend);
    pLayout->addLayout(pDay);
    pLayout->addWidget(m_pSegmentTable, 1);
    pLayout->addLayout(pBottom);

    // The days go in before the signals are connected: the first item makes itself current and
    // would call ShowDay before the constructor's own first display.
    for (int day = 0; day < DayCount(); ++day)
    {
        m_pDayCombo->addItem(DayName(day), day);
    }

    // The activated signal comes only from the operator's choice, so ShowTemplate can refill this
    // combo without being called again by it. The day combo uses currentIndexChanged instead,
    // because a click in the week view moves it from code.
    connect(m_pTemplateCombo, QOverload<int>::of(&QComboBox::activated), this, &ScheduleWidget::OnTemplateChosen);
    connect(m_pDayCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &ScheduleWidget::ShowDay);
    connect(m_pBtnAdd, &QPushButton::clicked, this, &ScheduleWidget::OnAddSegment);
    connect(m_pBtnDelete, &QPushButton::clicked, this, &ScheduleWidget::OnDeleteSegment);
    connect(m_pBtnSaveTemplate, &QPushButton::clicked, this, &ScheduleWidget::OnSaveTemplate);
    connect(m_pBtnConfirm, &QPushButton::clicked, this, &ScheduleWidget::OnConfirm);
    connect(m_pBtnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

int ScheduleWidget::DayCount() const
{
    return m_bHoliday ? 8 : 7;
}

// The types the operator may choose for this kind of schedule. The first one is what a new segment
// gets, so the list must not be empty.
QList<int> ScheduleWidget::OfferedTypes() const
{
    switch (m_eOption)
    {
    case RecordSchedule:
        return {1, 2, 3};
    case SnapshotSchedule:
        return {1, 2};
    default:
        return {2};
    }
}

QString ScheduleWidget::TypeName(int type) const
{
    switch (type)
    {
    case 1:
        return tr("Continuous");
    case 2:
        return tr("Event");
    case 3:
        return tr("Command");
    default:
        return tr("Type %1").arg(type);
    }
}

void ScheduleWidget::SetMaxItemNum(int count)
{
    // A limit below 1 would make it impossible to add a segment. The state is updated at once,
    // since a lower limit can turn the schedule now shown invalid.
    m_iMaxItemNum = std::max(1, count);
    UpdateState();
}

int ScheduleWidget::GetMaxItemNum() const
{
    return m_iMaxItemNum;
}

// Replaces all the templates, including edits made to them, and drops those beyond the eleventh.
// The list of flags is built anew with them and must keep the same length, as StoreShown uses one
// index for both. If the current template no longer exists, the custom schedule is shown.
void ScheduleWidget::AddScheduleTemplate(const QList<WeekSchedule>& templates)
{
    m_templates.clear();
    for (const WeekSchedule& week : templates.mid(0, kTemplateSlots))
    {
        m_templates.append(WithoutEmptySegments(week));
    }
    m_templateModified = QList<bool>();
    for (int i = 0; i < m_templates.size(); ++i)
    {
        m_templateModified.append(false);
    }
    ShowTemplate(m_iCurrent < m_templates.size() ? m_iCurrent : kCustomTemplate);
}

void ScheduleWidget::SetTemplateName(const QStringList& names)
{
    // A list shorter than the slots leaves the remaining names as they were; extra names are
    // ignored.
    for (int i = 0; i < kTemplateSlots && i < names.size(); ++i)
    {
        m_names[i] = names.at(i);
        m_nameModified[i] = false;
    }
    ShowTemplate(m_iCurrent);
}

bool ScheduleWidget::SetRecordParameters(const WeekSchedule& schedule, TemplateType type)
{
    // Replaces one schedule and shows it. This sets no modified flag, as only the operator's edits
    // do so in StoreShown. A template must already have been added: with 3 templates, types 0 to 2
    // are taken and 3 returns false with nothing changed.
    if (type == kCustomTemplate)
    {
        m_custom = WithoutEmptySegments(schedule);
    }
    else if (type >= 0 && type < m_templates.size())
    {
        m_templates[type] = WithoutEmptySegments(schedule);
    }
    else
    {
        return false;
    }
    ShowTemplate(type);
    return true;
}

bool ScheduleWidget::SetCurrentTemplate(TemplateType type)
{
    if (type != kCustomTemplate && (type < 0 || type >= m_templates.size()))
    {
        return false;
    }
    ShowTemplate(type);
    return true;
}

TemplateType ScheduleWidget::GetCurrentTemplate() const
{
    return m_iCurrent;
}

WeekSchedule ScheduleWidget::GetRecordParameters() const
{
    // Returns the working copy with the operator's edits so far, which may be invalid while the
    // dialog is still open.
    return m_shown;
}

void ScheduleWidget::GetModifiedTempData(QList<WeekSchedule>& templates, QList<bool>& modified) const
{
    templates = m_templates;
    modified = m_templateModified;
    // The custom schedule goes last and is never flagged, so with 3 templates both lists have 4
    // entries, and the last one is no template position.
    templates.append(m_custom);
    modified.append(false);
}

void ScheduleWidget::GetModifiedTempName(QList<QString>& names, QList<bool>& modified) const
{
    names = m_names;
    modified = m_nameModified;
}

// Makes a schedule the current one and refills every control from it. Callers check the type
// first. Text typed into the name field but not saved is lost here, because the field is set from
// m_names again.
void ScheduleWidget::ShowTemplate(TemplateType type)
{
    m_iCurrent = type;
    m_shown = type == kCustomTemplate ? m_custom : m_templates.value(type);

    m_bFilling = true;
    m_pTemplateCombo->clear();
    for (int i = 0; i < m_templates.size(); ++i)
    {
        m_pTemplateCombo->AddItem(m_names.value(i), m_names.value(i), i);
    }
    m_pTemplateCombo->AddItem(tr("Custom"), tr("Custom"), int(kCustomTemplate));
    // The row is found by its stored type and not by position, because the custom schedule has
    // type 1000 but stands right after the last template.
    m_pTemplateCombo->setCurrentIndex(m_pTemplateCombo->findData(int(type)));
    m_pScheduleName->setText(type == kCustomTemplate ? tr("Custom") : m_names.value(type));
    m_pScheduleName->setEnabled(type != kCustomTemplate);
    m_bFilling = false;
    // The chosen day is kept across templates, so the same day of two templates can be compared.
    ShowDay(m_pDayCombo->currentIndex() < 0 ? 0 : m_pDayCombo->currentIndex());
}

void ScheduleWidget::ShowDay(int day)
{
    // The combo reports -1 when it has no current item, and no day belongs to that.
    if (day < 0)
    {
        return;
    }
    m_iDay = day;
    m_bFilling = true;
    m_pSegmentTable->setRowCount(0);
    // A day without an entry gives an empty list, and looking it up this way adds nothing to the
    // map.
    for (const ScheduleData& segment : m_shown.value(day))
    {
        AddSegmentRow(segment);
    }
    m_bFilling = false;
    UpdateState();
}

void ScheduleWidget::AddSegmentRow(const ScheduleData& segment)
{
    const int iRow = m_pSegmentTable->rowCount();
    m_pSegmentTable->insertRow(iRow);
    // The fourth value rides on the row, so an edited day keeps it for the segments it had.
    auto* pKeep = new QTableWidgetItem();
    pKeep->setData(Qt::UserRole, segment.reserved);
    // The item lies under the start time's editor in the same cell and is only there to carry the
    // value; OnSegmentsEdited reads it back from column 0.
    m_pSegmentTable->setItem(iRow, 0, pKeep);

    auto* pStart = new CTimeEdit(m_pSegmentTable);
    pStart->setTime(segment.startTime);
    auto* pEnd = new CTimeEdit(m_pSegmentTable);
    pEnd->setTime(segment.endTime);
    auto* pType = new CComboBox(m_pSegmentTable);
    for (int type : OfferedTypes())
    {
        pType->addItem(TypeName(type), type);
    }
    // A type this kind of schedule does not offer, such as 3 in a snapshot schedule, is added to
    // this row's list alone. Without it the combo would have no matching entry, and the next edit
    // of the day would overwrite the stored type.
    if (pType->findData(segment.segmentType) < 0)
    {
        pType->addItem(TypeName(segment.segmentType), segment.segmentType);
    }
    pType->setCurrentIndex(pType->findData(segment.segmentType));
    m_pSegmentTable->setCellWidget(iRow, 0, pStart);
    m_pSegmentTable->setCellWidget(iRow, 1, pEnd);
    m_pSegmentTable->setCellWidget(iRow, 2, pType);
    // Connected after the values are set, so that filling the row is not reported as an edit.
    connect(pStart, &QTimeEdit::timeChanged, this, &ScheduleWidget::OnSegmentsEdited);
    connect(pEnd, &QTimeEdit::timeChanged, this, &ScheduleWidget::OnSegmentsEdited);
    connect(pType, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &ScheduleWidget::OnSegmentsEdited);
}

void ScheduleWidget::OnTemplateChosen(int comboIndex)
{
    if (!m_bFilling && comboIndex >= 0)
    {
        ShowTemplate(m_pTemplateCombo->itemData(comboIndex).toInt());
    }
}

void ScheduleWidget::OnSegmentsEdited()
{
    if (m_bFilling)
    {
        return;
    }
    // The whole day is rebuilt from the table whichever cell changed, so the table's rows and the
    // day's segments keep the same order and number.
    std::vector<ScheduleData> segments;
    for (int row = 0; row < m_pSegmentTable->rowCount(); ++row)
    {
        ScheduleData segment;
        segment.startTime = static_cast<CTimeEdit*>(m_pSegmentTable->cellWidget(row, 0))->time();
        segment.endTime = static_cast<CTimeEdit*>(m_pSegmentTable->cellWidget(row, 1))->time();
        segment.segmentType = static_cast<CComboBox*>(m_pSegmentTable->cellWidget(row, 2))->currentData().toInt();
        segment.reserved = m_pSegmentTable->item(row, 0)->data(Qt::UserRole).toInt();
        segments.push_back(segment);
    }
    m_shown[m_iDay] = segments;
    // Stored even when the segments are invalid: the check only disables the buttons, so a
    // half-finished change is not lost when the operator looks at another day or template.
    StoreShown();
    UpdateState();
}

void ScheduleWidget::StoreShown()
{
    if (m_iCurrent == kCustomTemplate)
    {
        m_custom = m_shown;
    }
    else if (m_iCurrent >= 0 && m_iCurrent < m_templates.size())
    {
        m_templates[m_iCurrent] = m_shown;
        // The flag means an edit since the last save or load, and stays up even if the operator
        // changes the value back.
        m_templateModified[m_iCurrent] = true;
    }
}

void ScheduleWidget::OnAddSegment()
{
    const std::vector<ScheduleData> day = m_shown.value(m_iDay);
    // The button is already disabled at the limit; this test holds it for other callers too.
    if (int(day.size()) >= m_iMaxItemNum)
    {
        return;
    }
    // The new segment takes the rest of the day after the last one.
    ScheduleData segment;
    segment.segmentType = OfferedTypes().first();
    // After a last segment of 08:00:00 to 12:00:00 the new one runs from 12:00:00 to 23:59:59; on
    // an empty day it covers the whole day.
    segment.startTime = day.empty() ? QTime(0, 0) : day.back().endTime;
    segment.endTime = QTime(23, 59, 59);
    m_bFilling = true;
    AddSegmentRow(segment);
    m_bFilling = false;
    // The flag is down again before this call, which would otherwise return at once and leave the
    // new row out of m_shown.
    OnSegmentsEdited();
}

void ScheduleWidget::OnDeleteSegment()
{
    // With no row selected the last one is removed.
    const int iRow =
        m_pSegmentTable->currentRow() >= 0 ? m_pSegmentTable->currentRow() : m_pSegmentTable->rowCount() - 1;
    if (iRow < 0)
    {
        return;
    }
    m_pSegmentTable->removeRow(iRow);
    OnSegmentsEdited();
}

void ScheduleWidget::OnSaveTemplate()
{
    // The custom schedule has no slot or name to save to, and an invalid schedule must not reach
    // the receivers.
    if (m_iCurrent == kCustomTemplate || !IsScheduleValid())
    {
        return;
    }
    const QString strName = m_pScheduleName->text().trimmed();
    // A name of blanks only is not taken, and the old one stays.
    const bool bRenamed = !strName.isEmpty() && strName != m_names.value(m_iCurrent);
    if (bRenamed)
    {
        m_names[m_iCurrent] = strName;
        m_nameModified[m_iCurrent] = true;
    }
    if (m_templateModified.contains(true))
    {
        // Flags are cleared only after the signal, so that a directly connected receiver can ask
        // GetModifiedTempData which templates changed. The signal covers edits to any template,
        // not just the current one. The names below follow the same order.
        emit SignalSaveTemplateModified();
        m_templateModified = QList<bool>();
        for (int i = 0; i < m_templates.size(); ++i)
        {
            m_templateModified.append(false);
        }
    }
    if (bRenamed)
    {
        emit SignalSaveTempNameModified();
        for (bool& bModified : m_nameModified)
        {
            bModified = false;
        }
        // The combo still lists the old name, so the controls are filled again.
        ShowTemplate(m_iCurrent);
    }
}

void ScheduleWidget::OnConfirm()
{
    if (IsScheduleValid())
    {
        accept();
    }
}

int ScheduleWidget::exec()
{
    OxelGUIToolkitSim::Hooks::Record(OxelGUIToolkitSim::Kind::Dialog, windowTitle(), QString());
    // Reset on each run, so that the dialog can be executed again after it was closed.
    m_bFinished = false;
    // The dialog may go with its parent while a scripted answer waits.
    QPointer<ScheduleWidget> guard(this);
    const bool scripted = OxelGUIToolkitSim::Hooks::AnswerScripted(
        *this, [this, guard] { return guard.isNull() || m_bFinished; },
        [this, guard](OxelGUIToolkitSim::Answer answer)
        {
            if (guard.isNull())
            {
                return;
            }
            switch (answer)
            {
            case OxelGUIToolkitSim::Answer::Confirm:
                // Clicking the button instead of calling accept keeps its rules: a disabled button
                // ignores the click, so an invalid schedule is not confirmed.
                m_pBtnConfirm->click();
                break;
            case OxelGUIToolkitSim::Answer::Cancel:
                m_pBtnCancel->click();
                break;
            case OxelGUIToolkitSim::Answer::Close:
                reject();
                break;
            case OxelGUIToolkitSim::Answer::Left:
                break;
            }
        });
    if (scripted)
    {
        // A dialog that is gone has no result to read, so its end counts as a rejection.
        return guard.isNull() ? QDialog::Rejected : result();
    }
    return QDialog::exec();
}

// Accepting and rejecting both pass through here, which makes it the one place to note that the
// dialog has finished, for the wait in exec.
void ScheduleWidget::done(int result)
{
    m_bFinished = true;
    QDialog::done(result);
}

// Checks every day of the working copy, not just the one in the table, so an error on another day
// also blocks confirming and saving.
bool ScheduleWidget::IsScheduleValid() const
{
    for (auto it = m_shown.constBegin(); it != m_shown.constEnd(); ++it)
    {
        // Sorted as a copy, because the operator may enter segments in any order and the table
        // must keep it. Once sorted by start, comparing neighbours is enough to find an overlap.
        std::vector<ScheduleData> segments = it.value();
        if (int(segments.size()) > m_iMaxItemNum)
        {
            return false;
        }
        std::sort(segments.begin(), segments.end(),
                  [](const ScheduleData& a, const ScheduleData& b) { return a.startTime < b.startTime; });
        for (size_t i = 0; i < segments.size(); ++i)
        {
            if (!segments[i].startTime.isValid() || !segments[i].endTime.isValid() ||
                segments[i].endTime <= segments[i].startTime)
            {
                return false;
            }
            // Segments may touch: 08:00 to 12:00 and 12:00 to 14:00 pass, while a second start of
            // 11:59 fails.
            if (i > 0 && segments[i].startTime < segments[i - 1].endTime)
            {
                return false;
            }
        }
    }
    return true;
}

// Brings everything that depends on the schedule up to date, so it has to run after each change of
// m_shown, m_iDay or the limit.
void ScheduleWidget::UpdateState()
{
    const bool bValid = IsScheduleValid();
    m_pErrorLabel->setText(bValid ? QString()
                                  : tr("Time periods must not overlap, must end after they start, and a "
                                       "day holds at most %1.")
                                        .arg(m_iMaxItemNum));
    m_pBtnConfirm->setEnabled(bValid);
    m_pBtnSaveTemplate->setEnabled(bValid && m_iCurrent != kCustomTemplate);
    // Adding depends on the chosen day alone and stays possible while the schedule is invalid.
    m_pBtnAdd->setEnabled(int(m_shown.value(m_iDay).size()) < m_iMaxItemNum);
    m_pBtnDelete->setEnabled(m_pSegmentTable->rowCount() > 0);
    m_pWeekView->SetSchedule(m_shown, DayCount(), m_iDay);
}
} // namespace OxelGUIToolkit
