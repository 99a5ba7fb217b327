#include "ui/EventManagement/AlarmOutLinkCfgWidget.h"

#include "logical/Common/ConvertUtil.h"
#include "ui/EventManagement/AlarmLinkSwitchButton.h"
#include "ui/EventManagement/LinkCfgRows.h"
#include "ui_LinkCfgWidget.h"

#include <OxelGUIToolkit/TreeViewModel.h>

#include <vector>

namespace ACC
{
namespace
{
constexpr int kItemNumberRole = 2256;
}

CAlarmOutLinkCfgWidget::CAlarmOutLinkCfgWidget(QWidget* parent)
    : QWidget(parent), m_pUi(new Ui_CLinkCfgWidget), m_pModel(new OxelGUIToolkit::CTreeViewModel(this))
{
    m_pUi->setupUi(this);
    SetLinkHeaders(m_pModel, {tr("Name"), tr("Property")}, {120});
    m_pUi->m_pTreeView->setModel(m_pModel);
}

CAlarmOutLinkCfgWidget::~CAlarmOutLinkCfgWidget() = default;

CAlarmLinkSwitchButton* CAlarmOutLinkCfgWidget::NewIdleSwitch()
{
    // Parented to the editor (not left without a parent) so that idle switches go with it.
    auto* button = new CAlarmLinkSwitchButton(this, true);
    button->SetInitOnorOff(false);
    button->hide();
    return button;
}

void CAlarmOutLinkCfgWidget::SetNamesAndInitCfg(const std::map<int, std::string>& names, const std::string& linked)
{
    Clear();
    m_iRowCount = static_cast<int>(names.size());
    while (m_switchList.size() < m_iRowCount)
    {
        m_switchList.append(NewIdleSwitch());
    }
    for (const auto& name : names)
    {
        const int row = AppendLinkNameRow(m_pModel, name.second, name.first, kItemNumberRole);
        m_pUi->m_pTreeView->setIndexWidget(m_pModel->index(row, 1), m_switchList.at(row));
        m_switchList.at(row)->show();
    }
    std::vector<int> numbers;
    tessel::SplitIntVector(numbers, linked, ',');
    for (const int number : numbers)
    {
        for (int row = 0; row < m_pModel->rowCount(); ++row)
        {
            if (m_pModel->index(row, 0).data(kItemNumberRole).toInt() == number)
            {
                m_switchList.at(row)->SetInitOnorOff(true);
            }
        }
    }
}

std::string CAlarmOutLinkCfgWidget::GetCfg() const
{
    QList<int> numbers;
    for (int row = 0; row < m_pModel->rowCount() && row < m_switchList.size(); ++row)
    {
        if (m_switchList.at(row)->GetOnorOff())
        {
            numbers << m_pModel->index(row, 0).data(kItemNumberRole).toInt();
        }
    }
    return JoinLinkNumbers(numbers, true);
}

void CAlarmOutLinkCfgWidget::Clear()
{
    for (int row = qMin(m_iRowCount, m_pModel->rowCount()) - 1; row >= 0; --row)
    {
        // The view disposes of the switch the cell held.
        m_pUi->m_pTreeView->setIndexWidget(m_pModel->index(row, 1), nullptr);
        if (row < m_switchList.size())
        {
            m_switchList[row] = NewIdleSwitch();
        }
        m_pModel->removeRow(row);
    }
}

void CAlarmOutLinkCfgWidget::SetTreeEditalbe(bool editable)
{
    for (int row = 0; row < m_iRowCount && row < m_switchList.size(); ++row)
    {
        m_switchList.at(row)->setEnabled(editable);
    }
}

void CAlarmOutLinkCfgWidget::SetAllLinkOff()
{
    for (CAlarmLinkSwitchButton* button : m_switchList)
    {
        button->SetInitOnorOff(false);
    }
}

} // namespace ACC
