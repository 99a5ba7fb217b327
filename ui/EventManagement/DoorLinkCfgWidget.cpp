#include "ui/EventManagement/DoorLinkCfgWidget.h"

#include "ui/EventManagement/AlarmLinkSwitchButton.h"
#include "ui/EventManagement/LinkCfgRows.h"
#include "ui_LinkCfgWidget.h"

#include <OxelGUIToolkit/TreeViewModel.h>

#include <sstream>

namespace ACC
{
namespace
{
constexpr int kDoorNumberRole = 1456;

bool IsOn(const QList<CAlarmLinkSwitchButton*>& list, int row)
{
    return row < list.size() && list.at(row)->GetOnorOff();
}
} // namespace

CDoorLinkCfgWidget::CDoorLinkCfgWidget(QWidget* parent)
    : QWidget(parent), m_pUi(new Ui_CLinkCfgWidget), m_pModel(new OxelGUIToolkit::CTreeViewModel(this))
{
    m_pUi->setupUi(this);
}

CDoorLinkCfgWidget::~CDoorLinkCfgWidget() = default;

void CDoorLinkCfgWidget::SetAlwaysOption(bool always)
{
    m_bAlwaysOption = always;
    QStringList texts{tr("Name"), tr("Open"), tr("Close")};
    QList<int> widths{0, 120, 120};
    if (always)
    {
        texts << tr("Normally Open") << tr("Normally Close");
        widths << 120 << 120;
    }
    const int columns = m_pModel->columnCount();
    if (columns > texts.size())
    {
        // Back to two actions: the normally columns go, and their switches with them, so no list keeps a switch
        // the view has disposed of.
        for (QList<CAlarmLinkSwitchButton*>* list : {&m_normalOpenList, &m_normalCloseList})
        {
            for (CAlarmLinkSwitchButton* button : *list)
            {
                disconnect(button, &CAlarmLinkSwitchButton::SignalClicked, nullptr, nullptr);
            }
            list->clear();
        }
        for (int row = 0; row < m_pModel->rowCount(); ++row)
        {
            for (int column = texts.size(); column < columns; ++column)
            {
                m_pUi->m_pTreeView->setIndexWidget(m_pModel->index(row, column), nullptr);
            }
        }
        m_pModel->removeColumns(texts.size(), columns - texts.size());
    }
    SetLinkHeaders(m_pModel, texts, widths);
    m_pUi->m_pTreeView->setModel(m_pModel);
}

void CDoorLinkCfgWidget::SetLadderHeader()
{
    const QStringList texts{tr("Open"), tr("Controlled"), tr("Freedom"), tr("Disable")};
    for (int i = 0; i < texts.size(); ++i)
    {
        m_pModel->setHeaderData(i + 1, Qt::Horizontal, texts.at(i), Qt::DisplayRole);
    }
}

void CDoorLinkCfgWidget::AddSwitches(int row, int column, QList<CAlarmLinkSwitchButton*>& list)
{
    // A switch without its cell would stay loose on the editor, shown and never disposed of.
    if (column >= m_pModel->columnCount())
    {
        return;
    }
    auto* button = new CAlarmLinkSwitchButton(this, false);
    button->SetIndex(row);
    connect(button, &CAlarmLinkSwitchButton::SignalClicked, this, &CDoorLinkCfgWidget::OnSwitchBtnClicked);
    list.append(button);
    m_pUi->m_pTreeView->setIndexWidget(m_pModel->index(row, column), button);
    button->show();
}

void CDoorLinkCfgWidget::SwitchOnListed(const std::string& text, QList<CAlarmLinkSwitchButton*>& list)
{
    // Each number is followed by one separator of any kind; the first unreadable number ends the text.
    std::istringstream in(text);
    int number = 0;
    char separator = 0;
    while (in >> number)
    {
        for (int row = 0; row < m_pModel->rowCount() && row < list.size(); ++row)
        {
            if (m_pModel->index(row, 0).data(kDoorNumberRole).toInt() == number)
            {
                list.at(row)->SetInitOnorOff(true);
            }
        }
        if (!(in >> separator))
        {
            break;
        }
    }
}

void CDoorLinkCfgWidget::SetNamesAndInitCfg(const std::map<int, std::string>& names, const std::string& open,
                                            const std::string& close)
{
    Clear();
    m_uRowCount = names.size();
    for (const auto& name : names)
    {
        const int row = AppendLinkNameRow(m_pModel, name.second, name.first, kDoorNumberRole);
        AddSwitches(row, 1, m_openList);
        AddSwitches(row, 2, m_closeList);
    }
    SwitchOnListed(open, m_openList);
    SwitchOnListed(close, m_closeList);
}

void CDoorLinkCfgWidget::SetNamesAndInitCfg(const std::map<int, std::string>& names, const std::string& open,
                                            const std::string& close, const std::string& normalOpen,
                                            const std::string& normalClose)
{
    SetNamesAndInitCfg(names, open, close);
    for (int row = 0; row < m_pModel->rowCount(); ++row)
    {
        AddSwitches(row, 3, m_normalOpenList);
        AddSwitches(row, 4, m_normalCloseList);
    }
    SwitchOnListed(normalOpen, m_normalOpenList);
    SwitchOnListed(normalClose, m_normalCloseList);
}

bool CDoorLinkCfgWidget::GetCfg(std::string& open, std::string& close)
{
    QList<int> opens;
    QList<int> closes;
    for (int row = 0; row < m_pModel->rowCount(); ++row)
    {
        const int number = m_pModel->index(row, 0).data(kDoorNumberRole).toInt();
        if (IsOn(m_openList, row))
        {
            opens << number;
        }
        if (IsOn(m_closeList, row))
        {
            closes << number;
        }
    }
    open = JoinLinkNumbers(opens, false);
    close = JoinLinkNumbers(closes, false);
    return CheckValid();
}

bool CDoorLinkCfgWidget::GetCfg(std::string& open, std::string& close, std::string& normalOpen,
                                std::string& normalClose)
{
    QList<int> normalOpens;
    QList<int> normalCloses;
    for (int row = 0; row < m_pModel->rowCount(); ++row)
    {
        const int number = m_pModel->index(row, 0).data(kDoorNumberRole).toInt();
        if (IsOn(m_normalOpenList, row))
        {
            normalOpens << number;
        }
        if (IsOn(m_normalCloseList, row))
        {
            normalCloses << number;
        }
    }
    normalOpen = JoinLinkNumbers(normalOpens, false);
    normalClose = JoinLinkNumbers(normalCloses, false);
    return GetCfg(open, close);
}

bool CDoorLinkCfgWidget::CheckValid()
{
    for (int row = 0; row < m_pModel->rowCount(); ++row)
    {
        int on = (IsOn(m_openList, row) ? 1 : 0) + (IsOn(m_closeList, row) ? 1 : 0);
        if (m_bAlwaysOption)
        {
            on += (IsOn(m_normalOpenList, row) ? 1 : 0) + (IsOn(m_normalCloseList, row) ? 1 : 0);
        }
        if (on > 1)
        {
            return false;
        }
    }
    return true;
}

QList<QList<CAlarmLinkSwitchButton*>*> CDoorLinkCfgWidget::AllLists()
{
    return {&m_openList, &m_normalOpenList, &m_closeList, &m_normalCloseList};
}

void CDoorLinkCfgWidget::Clear()
{
    for (QList<CAlarmLinkSwitchButton*>* list : AllLists())
    {
        for (CAlarmLinkSwitchButton* button : *list)
        {
            disconnect(button, &CAlarmLinkSwitchButton::SignalClicked, nullptr, nullptr);
        }
    }
    // The view deletes the index widgets of each removed row.
    for (int row = m_pModel->rowCount() - 1; row >= 0; --row)
    {
        m_pModel->removeRow(row);
    }
    for (QList<CAlarmLinkSwitchButton*>* list : AllLists())
    {
        list->clear();
    }
}

void CDoorLinkCfgWidget::SetTreeEditable(bool editable)
{
    for (QList<CAlarmLinkSwitchButton*>* list : AllLists())
    {
        if (!m_bAlwaysOption && (list == &m_normalOpenList || list == &m_normalCloseList))
        {
            continue;
        }
        for (CAlarmLinkSwitchButton* button : *list)
        {
            button->setEnabled(editable);
        }
    }
}

void CDoorLinkCfgWidget::SetAllLinkageOff()
{
    for (QList<CAlarmLinkSwitchButton*>* list : AllLists())
    {
        for (CAlarmLinkSwitchButton* button : *list)
        {
            button->SetInitOnorOff(false);
        }
    }
}

void CDoorLinkCfgWidget::OnSwitchBtnClicked()
{
    auto* sender = qobject_cast<CAlarmLinkSwitchButton*>(QObject::sender());
    if (sender == nullptr || !sender->GetOnorOff())
    {
        return;
    }
    const int index = sender->GetIndex();
    for (QList<CAlarmLinkSwitchButton*>* list : AllLists())
    {
        if (index >= 0 && index < list->size())
        {
            CAlarmLinkSwitchButton* other = list->at(index);
            if (other != sender && other->GetOnorOff())
            {
                other->SetInitOnorOff(false);
            }
        }
    }
}

} // namespace ACC
