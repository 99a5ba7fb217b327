#include "ui/LocalLog/ClientMoreWidget.h"

#include "ui_ClientMoreWidgetUi.h"

#include "ui/LocalLog/LogFilterCore.h"

namespace Tessel
{
CClientMoreWidget::CClientMoreWidget(QWidget* parent)
    : OxelGUIToolkit::CBaseDialogWithBottom(parent), m_pUi(new Ui_ClientMoreWidgetUi)
{
    m_pUi->setupUi(GetSetUpUiWidget());
    SetTitle(tr("Client Log Filter"));
    setFixedSize(500, 450);
    SetCloseBtnVisible(true);
    SetConfirmBtnVisible(true);
    SetCancelBtnVisible(true);
    m_pCore = std::make_unique<CLogFilterCore>(
        this, CLogFilterCore::Form{m_pUi->pKeywordBtn,
                                   m_pUi->pKeywordEdt,
                                   m_pUi->pConditionBtn,
                                   m_pUi->pConditionFrame,
                                   m_pUi->pStartTime,
                                   m_pUi->pEndTime,
                                   m_pUi->pConditionA,
                                   m_pUi->pConditionB,
                                   {{m_pUi->pConditionD, 1},
                                    {m_pUi->pConditionA, 2},
                                    {m_pUi->pConditionB, 3},
                                    {m_pUi->pConditionE, 4},
                                    {m_pUi->pConditionF, 5},
                                    {m_pUi->pConditionG, 7},
                                    {m_pUi->pConditionH, 8},
                                    {m_pUi->pConditionI, 9},
                                    {m_pUi->pConditionJ, 6}},
                                   {m_pUi->pConditionD, m_pUi->pConditionE, m_pUi->pConditionF, m_pUi->pConditionJ,
                                    m_pUi->pConditionG, m_pUi->pConditionH, m_pUi->pConditionI}});
    m_pUi->pLblJ->hide();
    m_pUi->pConditionJ->hide();
}

CClientMoreWidget::~CClientMoreWidget()
{
    delete m_pUi;
}

void CClientMoreWidget::SetModel(OxelGUIToolkit::CTreeViewModel* model)
{
    m_pCore->SetModel(model);
}

void CClientMoreWidget::UpdateData()
{
    m_pCore->UpdateData();
}

void CClientMoreWidget::RestoreData()
{
    m_pCore->UpdateData();
}

void CClientMoreWidget::ClearAllItems()
{
    m_pCore->ClearAllItems();
}

QString CClientMoreWidget::GetKeyWord() const
{
    return m_pCore->GetKeyWord();
}

void CClientMoreWidget::SetKeyWord(const QString& text)
{
    m_pCore->SetKeyWord(text);
}

std::vector<QStringList> CClientMoreWidget::GetKeyWords() const
{
    return m_pCore->GetKeyWords();
}

QStringList CClientMoreWidget::GetSelectedMainType() const
{
    return m_pCore->GetSelectedMainType();
}

QStringList CClientMoreWidget::GetSelectedSubType() const
{
    return m_pCore->GetSelectedSubType();
}

void CClientMoreWidget::SetSelectedMainType(const QStringList& items)
{
    m_pCore->SetSelectedMainType(items);
}

void CClientMoreWidget::SetSelectedSubType(const QStringList& items)
{
    m_pCore->SetSelectedSubType(items);
}

void CClientMoreWidget::SetTimes(const QDateTime& start, const QDateTime& end)
{
    m_pCore->SetTimes(start, end);
}

void CClientMoreWidget::SetTimes(const QString& start, const QString& end)
{
    m_pCore->SetTimes(start, end);
}
} // namespace Tessel
