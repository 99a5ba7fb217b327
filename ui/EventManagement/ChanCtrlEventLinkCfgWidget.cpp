#include "ui/EventManagement/ChanCtrlEventLinkCfgWidget.h"

#include "ui/EventManagement/ChanCtrlAlarmOutWidget.h"
#include "ui/EventManagement/LinkCfgRows.h"
#include "ui_LinkCfgWidget.h"

#include <Gantrel/ChanCtrlEventLinkParameters.h>
#include <OxelGUIToolkit/TreeViewItem.h>
#include <OxelGUIToolkit/TreeViewModel.h>

namespace ACC
{
namespace
{
constexpr int kEventTypeRole = 1456;
// Each unit of a channel controller has two alarm outputs.
constexpr int kAlarmOutsPerUnit = 2;
} // namespace

CChanCtrlEventLinkCfgWidget::CChanCtrlEventLinkCfgWidget(QWidget* parent)
    : QWidget(parent), m_pUi(new Ui_CLinkCfgWidget), m_pModel(new OxelGUIToolkit::CTreeViewModel(this))
{
    m_pUi->setupUi(this);
}

CChanCtrlEventLinkCfgWidget::~CChanCtrlEventLinkCfgWidget() = default;

void CChanCtrlEventLinkCfgWidget::Init()
{
    SetLinkHeaders(m_pModel,
                   {tr("Event"), tr("Master Channel Controller Alarm Out"), tr("Slave Channel Controller Alarm Out")},
                   {0, 200, 200});
    m_pUi->m_pTreeView->setModel(m_pModel);
}

void CChanCtrlEventLinkCfgWidget::SetCfg(gnt::ChanCtrlEventLinkParameters& params)
{
    Clear();
    m_iRowCount = static_cast<int>(params.links.size());
    int row = 0;
    for (const gnt::ChanCtrlEventLink& entry : params.links)
    {
        auto* item = new OxelGUIToolkit::CTreeViewItem();
        item->SetData(0, GetEventName(entry.eventType), Qt::DisplayRole);
        item->SetData(0, entry.eventType, kEventTypeRole);
        m_pModel->InsertTopLevelItems(m_pModel->rowCount(), {item});

        const std::pair<const std::string*, QList<CChanCtrlAlarmOutWidget*>*> cells[] = {
            {&entry.masterAlarmOut, &m_masterList}, {&entry.slaveAlarmOut, &m_slaveList}};
        int column = 1;
        for (const auto& cell : cells)
        {
            auto* editor = new CChanCtrlAlarmOutWidget(this);
            editor->Init(kAlarmOutsPerUnit);
            editor->SetIndex(row);
            cell.second->append(editor);
            editor->SetAlarmOutInfo(*cell.first);
            m_pUi->m_pTreeView->setIndexWidget(m_pModel->index(row, column), editor);
            editor->show();
            ++column;
        }
        ++row;
    }
}

bool CChanCtrlEventLinkCfgWidget::GetCfg(gnt::ChanCtrlEventLinkParameters& params)
{
    params.links.clear();
    for (int row = 0; row < m_pModel->rowCount(); ++row)
    {
        gnt::ChanCtrlEventLink entry;
        entry.eventType = m_pModel->index(row, 0).data(kEventTypeRole).toInt();
        if (row < m_masterList.size())
        {
            entry.masterAlarmOut = m_masterList.at(row)->GetAlarmOutInfo();
        }
        if (row < m_slaveList.size())
        {
            entry.slaveAlarmOut = m_slaveList.at(row)->GetAlarmOutInfo();
        }
        params.links.push_back(entry);
    }
    return true;
}

void CChanCtrlEventLinkCfgWidget::Clear()
{
    qDeleteAll(m_masterList);
    qDeleteAll(m_slaveList);
    m_pModel->removeRows(0, m_pModel->rowCount());
    m_masterList.clear();
    m_slaveList.clear();
}

QString CChanCtrlEventLinkCfgWidget::GetEventName(int type) const
{
    switch (type)
    {
    case 1:
        return tr("Trailing");
    case 2:
        return tr("Reverse access");
    case 3:
        return tr("Force access");
    case 4:
        return tr("Climbing over gate");
    case 5:
        return tr("Passing timeout");
    case 6:
        return tr("Intrusion alarm");
    default:
        return tr("Invalid");
    }
}

void CChanCtrlEventLinkCfgWidget::SetTreeEditable(bool editable)
{
    for (int row = 0; row < m_pModel->rowCount(); ++row)
    {
        if (row < m_masterList.size())
        {
            m_masterList.at(row)->setEnabled(editable);
        }
        if (row < m_slaveList.size())
        {
            m_slaveList.at(row)->setEnabled(editable);
        }
    }
}

} // namespace ACC
