/*
 * Hosts the window of one help call in a cell and moves a call from the list into it. A drag is
 * checked by DroppableItem on entry and again on drop; an accepted drop marks the call ringing and
 * hands it to StartPreview, which creates the window and registers it with the owning preview
 * dialog. DestroyAlarmForHelpDlg, called directly or through StopPreview, unregisters the window,
 * deletes it and frees the cell. m_pAlarmForHelpDlg says whether a window is hosted, m_bAvailable
 * whether a call may be dropped; the two differ in an empty cell that ClosePreviewOnSplit has
 * closed.
 */
#include "ui/AlarmEvent/SplitWidget.h"

#include "ui/AlarmEvent/AlarmForHelpDlg.h"
#include "ui/AlarmEvent/AlarmForHelpPreviewDlg.h"
#include "ui/AlarmEvent/CallListModel.h"

#include "ui_SplitWidget.h"

#include <OxelGUIToolkit/StandardItem.h>

#include <QtCore/QMimeData>
#include <QtGui/QDragEnterEvent>
#include <QtGui/QDropEvent>
#include <QtGui/QPainter>

namespace
{
const char kRingingIcon[] = ":/Tessel/Images/AlarmForHelp/icon-alarmwait.png";
const QColor kCellColour(49, 49, 49);
} // namespace

namespace Tessel
{
SplitWidget::SplitWidget(CAlarmModel* alarmModel, CCallListModel* callListModel, QWidget* parent)
    : QWidget(parent), m_pOwner(qobject_cast<AlarmForHelpPreviewDlg*>(parent)), m_pAlarmModel(alarmModel),
      m_pCallListModel(callListModel)
{
    // The cast yields null for a missing parent or one of another type. Such a cell has no layout,
    // takes no drops and registers its window nowhere, so later uses of m_pUi and m_pOwner test
    // for null.
    if (m_pOwner != nullptr)
    {
        m_pUi = new Ui::SplitWidget;
        m_pUi->setupUi(this);
        m_pUi->m_pLayout->setContentsMargins(2, 2, 2, 2);
        setAcceptDrops(true);
    }
}

SplitWidget::~SplitWidget()
{
    // The window reaches back to this cell while it goes.
    DestroyAlarmForHelpDlg();
    delete m_pUi;
}

void SplitWidget::SetAvailableOnSplit()
{
    m_bAvailable = (m_pAlarmForHelpDlg == nullptr);
}

void SplitWidget::ClosePreviewOnSplit()
{
    m_bAvailable = false;
}

void SplitWidget::SetBorderVisible(bool visible)
{
    m_bBorderVisible = visible;
    update();
}

void SplitWidget::StartPreview(OxelGUIToolkit::CStandardItem* callItem)
{
    // An occupied cell keeps its call: a second one is dropped silently here, so a caller that
    // must know looks at GetAlarmForHelpDlg() or Available() first.
    if (callItem == nullptr || m_pAlarmForHelpDlg != nullptr)
    {
        return;
    }
    m_pAlarmForHelpDlg = new AlarmForHelpDlg(callItem, m_pAlarmModel, this);
    if (m_pUi != nullptr)
    {
        m_pUi->m_pLayout->addWidget(m_pAlarmForHelpDlg);
    }
    m_bAvailable = false;
    InsertIntoAlarmForHelpDlgSet(m_pAlarmForHelpDlg);
}

void SplitWidget::StopPreview()
{
    if (m_pAlarmForHelpDlg == nullptr)
    {
        return;
    }
    if (m_pAlarmForHelpDlg->IsManualRecord())
    {
        // The cell stays occupied and unavailable after this return; only a later
        // DestroyAlarmForHelpDlg frees it.
        m_pAlarmForHelpDlg->StopPreview();
        return;
    }
    DestroyAlarmForHelpDlg();
}

void SplitWidget::DestroyAlarmForHelpDlg()
{
    AlarmForHelpDlg* dlg = m_pAlarmForHelpDlg;
    // Emptied first: the window's destructor unregisters through this cell. Leaving the set here too keeps the
    // status reports from reaching a window that is going.
    m_pAlarmForHelpDlg = nullptr;
    if (dlg != nullptr)
    {
        RemoveFromAlarmForHelpDlgSet(dlg);
    }
    delete dlg;
    // Also reached with no window hosted, so calling this on an empty cell that
    // ClosePreviewOnSplit closed opens it for drops again.
    m_bAvailable = true;
}

void SplitWidget::StopVoiceTalk() const
{
    if (m_pAlarmForHelpDlg != nullptr)
    {
        m_pAlarmForHelpDlg->StopVoiceTalk();
    }
}

bool SplitWidget::IsManualRecord() const
{
    return m_pAlarmForHelpDlg != nullptr && m_pAlarmForHelpDlg->IsManualRecord();
}

void SplitWidget::InsertIntoAlarmForHelpDlgSet(AlarmForHelpDlg* dlg)
{
    if (dlg != nullptr && m_pOwner != nullptr)
    {
        m_pOwner->InsertIntoAlarmForHelpDlgSet(dlg);
    }
}

void SplitWidget::RemoveFromAlarmForHelpDlgSet(AlarmForHelpDlg* dlg)
{
    if (m_pOwner != nullptr)
    {
        m_pOwner->RemoveFromAlarmForHelpDlgSet(dlg);
    }
}

void SplitWidget::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QBrush(kCellColour));
    // Without the border the frame is still drawn, in the fill's own colour, so the filled area is
    // the same in both states.
    painter.setPen(QPen(m_bBorderVisible ? QColor(Qt::red) : kCellColour, 1));
    // Inset by half the pen: antialiased on whole pixels, the frame would blur into two dim lines and lose its
    // right edge outside the widget.
    painter.drawRect(QRectF(0.5, 0.5, width() - 1, height() - 1));
}

OxelGUIToolkit::CStandardItem* SplitWidget::DroppableItem(const QString& mimeText) const
{
    // Split at the first "|" only: a terminal's name may hold one.
    const int bar = mimeText.indexOf(QLatin1Char('|'));
    // With "12|Gate|A" the bar is at 2: the left part gives sequence 12 and the rest, "Gate|A", is
    // the name. Text without a bar gives -1 and is no call.
    if (bar < 0 || m_pOwner == nullptr || m_pCallListModel == nullptr)
    {
        return nullptr;
    }
    bool ok = false;
    const unsigned int sequence = mimeText.left(bar).toUInt(&ok);
    if (!ok)
    {
        return nullptr;
    }
    OxelGUIToolkit::CStandardItem* item = m_pCallListModel->GetItem(sequence, mimeText.mid(bar + 1));
    if (item == nullptr)
    {
        return nullptr;
    }
    bool indexOk = false;
    const unsigned int alarmIndex = item->data(CCallListModel::AlarmIndexRole).toUInt(&indexOk);
    bool stateOk = false;
    const int state = item->data(CCallListModel::CallStateRole).toInt(&stateOk);
    // Only a call still waiting, with a readable index and a source, may be taken. The cast turns
    // -1 into the largest unsigned value, which is refused as an index just like an unreadable
    // one.
    if (!indexOk || alarmIndex == static_cast<unsigned int>(-1) || !stateOk || state != CCallListModel::CallWaiting ||
        item->data(CCallListModel::AlarmSourceRole).toString().isEmpty() || !m_bAvailable)
    {
        return nullptr;
    }
    return item;
}

void SplitWidget::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData() != nullptr && DroppableItem(event->mimeData()->text()) != nullptr)
    {
        event->setDropAction(Qt::CopyAction);
        event->accept();
        return;
    }
    // An ignored enter keeps Qt from delivering the drop to this cell.
    event->ignore();
}

void SplitWidget::dropEvent(QDropEvent* event)
{
    if (!m_bAvailable || event->mimeData() == nullptr)
    {
        return;
    }
    // Looked up again rather than remembered from the drag's entry: the call may have left the
    // list or the waiting state in the meantime.
    OxelGUIToolkit::CStandardItem* item = DroppableItem(event->mimeData()->text());
    if (item == nullptr)
    {
        return;
    }
    event->setDropAction(Qt::CopyAction);
    event->accept();
    // Set before the preview starts. From here on DroppableItem refuses this call, so it cannot be
    // dropped into a second cell as well.
    item->setData(CCallListModel::CallRinging, CCallListModel::CallStateRole);
    item->setIcon(QIcon(QString::fromLatin1(kRingingIcon)));
    StartPreview(item);
}
} // namespace Tessel
