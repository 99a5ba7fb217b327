/*
 * Builds the server log filter by handing its form, title and condition boxes to the shared base
 * dialog.
 */
#include "ui/LocalLog/ServerMoreWidget.h"

#include "ui_ServerMoreWidgetUi.h"

namespace Tessel
{
CServerMoreWidget::CServerMoreWidget(QWidget* parent) : CLogMoreWidget(parent), m_pUi(new Ui_ServerMoreWidgetUi)
{
    m_pUi->setupUi(GetSetUpUiWidget());
    // Boxes are paired with the numbers 1 to 7; the last list repeats those from 3 on, without A
    // and B.
    SetUp(m_pUi, tr("Server Log Filter"), 400,
          {{m_pUi->pConditionA, 1},
           {m_pUi->pConditionB, 2},
           {m_pUi->pConditionD, 3},
           {m_pUi->pConditionE, 4},
           {m_pUi->pConditionF, 5},
           {m_pUi->pConditionG, 6},
           {m_pUi->pConditionH, 7}},
          {m_pUi->pConditionD, m_pUi->pConditionE, m_pUi->pConditionF, m_pUi->pConditionG, m_pUi->pConditionH});
}

CServerMoreWidget::~CServerMoreWidget()
{
    delete m_pUi;
}
} // namespace Tessel
