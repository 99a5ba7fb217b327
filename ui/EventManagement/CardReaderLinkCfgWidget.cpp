#include "ui/EventManagement/CardReaderLinkCfgWidget.h"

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

CCardReaderLinkCfgWidget::CCardReaderLinkCfgWidget(QWidget* parent)
    : QWidget(parent), m_pUi(new Ui_CLinkCfgWidget), m_pModel(new OxelGUIToolkit::CTreeViewModel(this))
{
    m_pUi->setupUi(this);
    SetLinkHeaders(m_pModel, {tr("Name"), tr("Property"), tr("Property")}, {100, 53});
    m_pUi->m_pTreeView->setModel(m_pModel);
}

CCardReaderLinkCfgWidget::~CCardReaderLinkCfgWidget() = default;

void CCardReaderLinkCfgWidget::SetNamesAndInitCfg(const std::map<int, std::string>& names, const std::string& first,
                                                  const std::string& second)
{
    Clear();
    m_iRowCount = static_cast<int>(names.size());
    while (m_firstList.size() < m_iRowCount)
    {
        const int index = m_firstList.size();
        for (QList<CAlarmLinkSwitchButton*>* list : {&m_firstList, &m_secondList})
        {
            auto* button = new CAlarmLinkSwitchButton(this, false);
            button->SetIndex(index);
            connect(button, &CAlarmLinkSwitchButton::SignalClicked, this,
                    &CCardReaderLinkCfgWidget::OnSwitchBtnClicked);
            list->append(button);
            button->SetInitOnorOff(false);
            button->hide();
        }
    }
    for (const auto& name : names)
    {
        const int row = AppendLinkNameRow(m_pModel, name.second, name.first, kItemNumberRole);
        m_pUi->m_pTreeView->setIndexWidget(m_pModel->index(row, 1), m_firstList.at(row));
        m_pUi->m_pTreeView->setIndexWidget(m_pModel->index(row, 2), m_secondList.at(row));
        m_firstList.at(row)->show();
        m_secondList.at(row)->show();
    }
    const std::pair<const std::string*, QList<CAlarmLinkSwitchButton*>*> columns[] = {{&first, &m_firstList},
                                                                                     {&second, &m_secondList}};
    for (const auto& column : columns)
    {
        std::vector<int> numbers;
        tessel::SplitIntVector(numbers, *column.first, ',');
        for (const int number : numbers)
        {
            for (int row = 0; row < m_pModel->rowCount(); ++row)
            {
                if (m_pModel->index(row, 0).data(kItemNumberRole).toInt() == number)
                {
                    column.second->at(row)->SetInitOnorOff(true);
                }
            }
        }
    }
}

std::string CCardReaderLinkCfgWidget::ReadBack(const QList<CAlarmLinkSwitchButton*>& list) const
{
    QList<int> numbers;
    for (int row = 0; row < m_pModel->rowCount() && row < list.size(); ++row)
    {
        if (list.at(row)->GetOnorOff())
        {
            numbers << m_pModel->index(row, 0).data(kItemNumberRole).toInt();
        }
    }
    return JoinLinkNumbers(numbers, false);
}

std::string CCardReaderLinkCfgWidget::GetFirstCfg() const
{
    return ReadBack(m_firstList);
}

std::string CCardReaderLinkCfgWidget::GetSecondCfg() const
{
    return ReadBack(m_secondList);
}

void CCardReaderLinkCfgWidget::Clear()
{
    for (const QList<CAlarmLinkSwitchButton*>* list : {&m_firstList, &m_secondList})
    {
        for (CAlarmLinkSwitchButton* button : *list)
        {
            disconnect(button, &CAlarmLinkSwitchButton::SignalClicked, nullptr, nullptr);
        }
    }
    // The view disposes of the switches of each removed row.
    for (int row = m_pModel->rowCount() - 1; row >= 0; --row)
    {
        m_pModel->removeRow(row);
    }
    m_firstList.clear();
    m_secondList.clear();
}

void CCardReaderLinkCfgWidget::SetTreeEditalbe(bool editable)
{
    for (int row = 0; row < m_iRowCount; ++row)
    {
        for (const QList<CAlarmLinkSwitchButton*>* list : {&m_firstList, &m_secondList})
        {
            if (row < list->size())
            {
                list->at(row)->setEnabled(editable);
            }
        }
    }
}

void CCardReaderLinkCfgWidget::SetAllLinkOff()
{
    for (const QList<CAlarmLinkSwitchButton*>* list : {&m_firstList, &m_secondList})
    {
        for (CAlarmLinkSwitchButton* button : *list)
        {
            button->SetInitOnorOff(false);
        }
    }
}

void CCardReaderLinkCfgWidget::SetHeaderData(const QStringList& texts)
{
    if (texts.size() != 3)
    {
        return;
    }
    for (int column = 0; column < 3; ++column)
    {
        m_pModel->setHeaderData(column, Qt::Horizontal, texts.at(column), Qt::DisplayRole);
    }
}

void CCardReaderLinkCfgWidget::setColumnHidden(int column, bool hide)
{
    if (column > 0 && column < m_pModel->columnCount())
    {
        m_pUi->m_pTreeView->setColumnHidden(column, hide);
    }
}

void CCardReaderLinkCfgWidget::OnSwitchBtnClicked()
{
    auto* sender = qobject_cast<CAlarmLinkSwitchButton*>(QObject::sender());
    if (sender == nullptr || !sender->GetOnorOff())
    {
        return;
    }
    const int index = sender->GetIndex();
    for (const QList<CAlarmLinkSwitchButton*>* list : {&m_firstList, &m_secondList})
    {
        if (index >= 0 && index < list->size() && list->at(index) != sender && list->at(index)->GetOnorOff())
        {
            list->at(index)->SetInitOnorOff(false);
        }
    }
}

} // namespace ACC
