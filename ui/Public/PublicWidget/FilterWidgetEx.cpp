#include "ui/Public/PublicWidget/FilterWidgetEx.h"

#include "ui/Public/PublicWidget/ComboBoxEx.h"
#include "ui/Public/PublicWidget/DrawButton.h"
#include "ui/Public/PublicWidget/PageWidgetResources.h"
#include "ui_FilterWidgetUi.h"

#include <OxelGUIToolkit/TreeViewModel.h>

#include <QtGui/QPixmap>

namespace Tessel
{
namespace
{
const char* const kFilterPicture = ":/Tessel/Icon/Images/Public/Icon/IconFilter.png";
} // namespace

CFilterWidgetEx::CFilterWidgetEx(QWidget* parent) : QFrame(parent), m_pUi(new Ui::FilterWidgetUi)
{
    InitPageWidgetResources();
    m_pUi->setupUi(this);
    m_pUi->pKeywordEdt->setEnabled(false);
    m_pUi->pFilterBtn->SetItemText(tr("Filter"));
    m_pUi->pFilterBtn->SetItemPixmap(QPixmap(QString::fromLatin1(kFilterPicture)));
    connect(m_pUi->pComboMainType, &QComboBox::editTextChanged, m_pUi->pComboSubType, &CComboBoxEx::OnFilterByMainType);
    connect(m_pUi->pKeywordEdt, &QLineEdit::returnPressed, this, &CFilterWidgetEx::OnFilterBtnClicked);
    connect(m_pUi->pFilterBtn, &QAbstractButton::clicked, this, &CFilterWidgetEx::OnFilterBtnClicked);
    connect(m_pUi->pFilterClearBtn, &QAbstractButton::clicked, this, &CFilterWidgetEx::OnClearFilter);
    connect(m_pUi->pMoreBtn, &QAbstractButton::clicked, this, &CFilterWidgetEx::SignalMoreBtnClicked);
}

CFilterWidgetEx::~CFilterWidgetEx() = default;

CComboBoxEx* CFilterWidgetEx::GetMainTypeComboBox() const
{
    return m_pUi->pComboMainType;
}

CComboBoxEx* CFilterWidgetEx::GetSubTypeComboBox() const
{
    return m_pUi->pComboSubType;
}

void CFilterWidgetEx::SetModel(OxelGUIToolkit::CTreeViewModel* model)
{
    m_pUi->pComboMainType->SetModel(model);
    m_pUi->pComboSubType->SetModel(model);
    if (model == nullptr)
    {
        return;
    }
    m_pUi->pLblA->setText(model->headerData(m_iMainTypeColumn, Qt::Horizontal).toString() + QLatin1Char(':'));
    m_pUi->pLblB->setText(model->headerData(m_iSubTypeColumn, Qt::Horizontal).toString() + QLatin1Char(':'));
}

void CFilterWidgetEx::RebuildComboBoxes()
{
    m_pUi->pComboMainType->UpdateData(m_iMainTypeColumn, false, true);
    m_pUi->pComboSubType->UpdateData(m_iSubTypeColumn, false, true);
}

void CFilterWidgetEx::AddTopLevelItems()
{
    RebuildComboBoxes();
    // The main type first: through the chain it filters the sub-types again.
    if (!m_strMainTypeText.isEmpty())
    {
        m_pUi->pComboMainType->setEditText(m_strMainTypeText);
    }
    if (!m_strSubTypeText.isEmpty())
    {
        m_pUi->pComboSubType->setEditText(m_strSubTypeText);
    }
}

void CFilterWidgetEx::ClearAllItems()
{
    m_strMainTypeText = m_pUi->pComboMainType->currentText();
    m_strSubTypeText = m_pUi->pComboSubType->currentText();
    m_pUi->pComboMainType->ClearAllItems();
    m_pUi->pComboSubType->ClearAllItems();
}

void CFilterWidgetEx::RestoreData()
{
    RebuildComboBoxes();
}

void CFilterWidgetEx::SetKeyWord(const QString& keyword)
{
    m_pUi->pKeywordBtn->setChecked(true);
    m_pUi->pKeywordEdt->setText(keyword);
}

void CFilterWidgetEx::SetSelectedMainType(const QStringList& items)
{
    m_pUi->pComboMainType->SetSelectedStringItems(items);
    m_pUi->pConditionBtn->setChecked(true);
}

void CFilterWidgetEx::SetSelectedSubType(const QStringList& items)
{
    m_pUi->pComboSubType->SetSelectedStringItems(items);
    m_pUi->pConditionBtn->setChecked(true);
}

void CFilterWidgetEx::FilterWithKeyWord()
{
    emit SignalFilterWithKeyWord(m_pUi->pKeywordEdt->text().trimmed());
}

void CFilterWidgetEx::FilterWithKeyWords()
{
    emit SignalFilterWithKeyWords();
}

void CFilterWidgetEx::OnFilterBtnClicked()
{
    if (m_pUi->pKeywordBtn->isChecked())
    {
        FilterWithKeyWord();
    }
    else
    {
        FilterWithKeyWords();
    }
}

void CFilterWidgetEx::OnClearFilter()
{
    m_pUi->pKeywordEdt->clear();
    // The type choices are conditions too: left narrowed, the filter that follows would keep them.
    RebuildComboBoxes();
    emit SignalClearFilter();
    OnFilterBtnClicked();
}
} // namespace Tessel
