#include "ui/LocalLog/ServerMoreWidget.h"

#include "ui_ServerMoreWidgetUi.h"

#include "ui/LocalLog/LogFilterCore.h"

namespace Tessel
{
CServerMoreWidget::CServerMoreWidget(QWidget* parent)
    : OxelGUIToolkit::CBaseDialogWithBottom(parent), m_pUi(new Ui_ServerMoreWidgetUi)
{
    m_pUi->setupUi(GetSetUpUiWidget());
    SetTitle(tr("Server Log Filter"));
    setFixedSize(500, 400);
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
                                   {{m_pUi->pConditionA, 1},
                                    {m_pUi->pConditionB, 2},
                                    {m_pUi->pConditionD, 3},
                                    {m_pUi->pConditionE, 4},
                                    {m_pUi->pConditionF, 5},
                                    {m_pUi->pConditionG, 6},
                                    {m_pUi->pConditionH, 7}},
                                   {m_pUi->pConditionD, m_pUi->pConditionE, m_pUi->pConditionF, m_pUi->pConditionG,
                                    m_pUi->pConditionH}});
}

CServerMoreWidget::~CServerMoreWidget()
{
    delete m_pUi;
}

void CServerMoreWidget::SetModel(OxelGUIToolkit::CTreeViewModel* model)
{
    m_pCore->SetModel(model);
}

void CServerMoreWidget::UpdateData()
{
    m_pCore->UpdateData();
}

void CServerMoreWidget::RestoreData()
{
    m_pCore->UpdateData();
}

void CServerMoreWidget::ClearAllItems()
{
    m_pCore->ClearAllItems();
}

QString CServerMoreWidget::GetKeyWord() const
{
    return m_pCore->GetKeyWord();
}

void CServerMoreWidget::SetKeyWord(const QString& text)
{
    m_pCore->SetKeyWord(text);
}

std::vector<QStringList> CServerMoreWidget::GetKeyWords() const
{
    return m_pCore->GetKeyWords();
}

QStringList CServerMoreWidget::GetSelectedMainType() const
{
    return m_pCore->GetSelectedMainType();
}

QStringList CServerMoreWidget::GetSelectedSubType() const
{
    return m_pCore->GetSelectedSubType();
}

void CServerMoreWidget::SetSelectedMainType(const QStringList& items)
{
    m_pCore->SetSelectedMainType(items);
}

void CServerMoreWidget::SetSelectedSubType(const QStringList& items)
{
    m_pCore->SetSelectedSubType(items);
}

void CServerMoreWidget::SetTimes(const QDateTime& start, const QDateTime& end)
{
    m_pCore->SetTimes(start, end);
}

void CServerMoreWidget::SetTimes(const QString& start, const QString& end)
{
    m_pCore->SetTimes(start, end);
}
} // namespace Tessel
