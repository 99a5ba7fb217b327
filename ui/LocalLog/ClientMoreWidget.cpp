/*
 * Fills the base dialog with this form and hands its condition widgets, each with a number, to the
 * base class.
 */
#include "ui/LocalLog/ClientMoreWidget.h"

#include "ui_ClientMoreWidgetUi.h"

namespace Tessel
{
CClientMoreWidget::CClientMoreWidget(QWidget* parent) : CLogMoreWidget(parent), m_pUi(new Ui_ClientMoreWidgetUi)
{
    // Must run before SetUp, because it creates the widgets passed there.
    m_pUi->setupUi(GetSetUpUiWidget());
    SetUp(m_pUi, tr("Client Log Filter"), 450,
          {{m_pUi->pConditionD, 1},
           {m_pUi->pConditionA, 2},
           {m_pUi->pConditionB, 3},
           {m_pUi->pConditionE, 4},
           {m_pUi->pConditionF, 5},
           {m_pUi->pConditionG, 7},
           {m_pUi->pConditionH, 8},
           {m_pUi->pConditionI, 9},
           {m_pUi->pConditionJ, 6}},
          {m_pUi->pConditionD, m_pUi->pConditionE, m_pUi->pConditionF, m_pUi->pConditionJ, m_pUi->pConditionG,
           m_pUi->pConditionH, m_pUi->pConditionI});
    m_pUi->pLblJ->hide();
    m_pUi->pConditionJ->hide();
}

CClientMoreWidget::~CClientMoreWidget()
{
    // Deletes the form object only; the widgets belong to their Qt parents.
    delete m_pUi;
}
} // namespace Tessel
