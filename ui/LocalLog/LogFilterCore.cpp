#include "ui/LocalLog/LogFilterCore.h"

#include "ui/Public/PublicWidget/ComboBoxEx.h"

#include <OxelGUIToolkit/DateTimeEdit.h>
#include <OxelGUIToolkit/FilterLineEdit.h>

#include <QtCore/QDateTime>
#include <QtWidgets/QFrame>
#include <QtWidgets/QRadioButton>

#include <algorithm>

namespace Tessel
{
namespace
{
const char kTimeFormat[] = "yyyy-MM-dd hh:mm:ss";
}

CLogFilterCore::CLogFilterCore(QWidget* dialog, const Form& form) : m_form(form), m_pTimeList(new CComboBoxEx(dialog))
{
    m_pTimeList->hide();
    QObject::connect(m_form.mainType, &QComboBox::editTextChanged, m_form.subType, &CComboBoxEx::OnFilterByMainType);
}

void CLogFilterCore::SetModel(OxelGUIToolkit::CTreeViewModel* model)
{
    m_pTimeList->SetModel(model);
    for (const List& list : m_form.refillOrder)
    {
        list.combo->SetModel(model);
    }
}

void CLogFilterCore::UpdateData()
{
    m_pTimeList->UpdateData(0, true, true);
    QStringList times = m_pTimeList->GetSelectedStringItems();
    std::sort(times.begin(), times.end());
    if (!times.isEmpty())
    {
        SetTimes(times.first(), times.last());
    }
    for (const List& list : m_form.refillOrder)
    {
        list.combo->UpdateData(list.column, false, true);
    }
}

void CLogFilterCore::ClearAllItems()
{
    m_pTimeList->ClearAllItems();
    for (const List& list : m_form.refillOrder)
    {
        list.combo->ClearAllItems();
    }
}

QString CLogFilterCore::GetKeyWord() const
{
    return m_form.keywordEdt->text();
}

void CLogFilterCore::SetKeyWord(const QString& text)
{
    m_form.keywordBtn->setChecked(true);
    m_form.keywordEdt->setText(text);
    m_form.conditionFrame->setDisabled(true);
}

std::vector<QStringList> CLogFilterCore::GetKeyWords() const
{
    std::vector<QStringList> keywords;
    keywords.push_back(
        {m_form.startTime->dateTime().toString(kTimeFormat), m_form.endTime->dateTime().toString(kTimeFormat)});
    for (CComboBoxEx* combo : m_form.keyWords)
    {
        keywords.push_back(combo->GetSelectedStringItems());
    }
    return keywords;
}

QStringList CLogFilterCore::GetSelectedMainType() const
{
    return m_form.mainType->GetSelectedStringItems();
}

QStringList CLogFilterCore::GetSelectedSubType() const
{
    return m_form.subType->GetSelectedStringItems();
}

void CLogFilterCore::ChooseCondition()
{
    m_form.conditionBtn->setChecked(true);
    m_form.keywordEdt->setDisabled(true);
}

void CLogFilterCore::SetSelectedMainType(const QStringList& items)
{
    ChooseCondition();
    m_form.mainType->SetSelectedStringItems(items);
}

void CLogFilterCore::SetSelectedSubType(const QStringList& items)
{
    ChooseCondition();
    m_form.subType->SetSelectedStringItems(items);
}

void CLogFilterCore::SetTimes(const QDateTime& start, const QDateTime& end)
{
    m_form.startTime->setDateTime(start);
    m_form.endTime->setDateTime(end);
}

void CLogFilterCore::SetTimes(const QString& start, const QString& end)
{
    SetTimes(QDateTime::fromString(start, kTimeFormat), QDateTime::fromString(end, kTimeFormat));
}
} // namespace Tessel
