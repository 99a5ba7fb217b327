#include "ui/AlarmEvent/EventModel.h"

#include "ui/AlarmEvent/ErrorEvent.h"

#include <OxelGUIToolkit/UiSingleton.h>
#include <Vistrel/InformationMgr.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QDateTime>
#include <QtGui/QBrush>
#include <QtGui/QColor>

namespace Tessel
{
namespace
{
QStandardItem* EventCell(const QString& text)
{
    auto* item = new QStandardItem(text);
    item->setEditable(false);
    item->setForeground(QBrush(QColor(255, 0, 0, 255)));
    return item;
}
} // namespace

CEventModel::CEventModel(QObject* parent) : QStandardItemModel(parent)
{
    insertColumns(0, 2);
    const QVariant alignment(static_cast<int>(Qt::AlignLeft | Qt::AlignVCenter));
    setHeaderData(0, Qt::Horizontal, tr("Time"));
    setHeaderData(1, Qt::Horizontal, tr("Description"));
    setHeaderData(0, Qt::Horizontal, alignment, Qt::TextAlignmentRole);
    setHeaderData(1, Qt::Horizontal, alignment, Qt::TextAlignmentRole);
    connect(OxelGUIToolkit::CUiSingleton<Vistrel::CInformationMgr>::Instance(),
            &Vistrel::CInformationMgr::SignalShowEventInfo, this, &CEventModel::OnAddEvent);
}

CEventModel::~CEventModel() = default;

void CEventModel::AddEvent(const QString& text, const QDateTime& time)
{
    QCoreApplication::postEvent(this, new CErrorEvent(time, text));
}

void CEventModel::OnAddEvent(const QString& text)
{
    AddEvent(text, QDateTime::currentDateTime());
}

void CEventModel::customEvent(QEvent* event)
{
    // Only this model posts events of its own type to itself.
    if (event == nullptr || event->type() != CErrorEvent::kType)
    {
        QStandardItemModel::customEvent(event);
        return;
    }
    const auto* entry = static_cast<const CErrorEvent*>(event);
    const QString time = entry->GetTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    if (rowCount() == kMaxRows)
    {
        removeRow(kMaxRows - 1);
    }
    QStandardItem* description = EventCell(entry->GetText().simplified());
    description->setToolTip(entry->GetText());
    insertRow(0, QList<QStandardItem*>{EventCell(time), description});
}
} // namespace Tessel
