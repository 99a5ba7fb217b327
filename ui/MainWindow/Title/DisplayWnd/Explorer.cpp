#include "ui/MainWindow/Title/DisplayWnd/Explorer.h"

#include "ui/MainWindow/Title/DisplayWnd/BaseDisplayCtrl.h"
#include "ui/resources/GroupMgr.h"
#include "ui/resources/TreeViewWidget.h"
#include "ui_Explorer.h"

#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <Vistrel/LogicModel.h>
#include <Vistrel/PublicClientController.h>
#include <Vistrel/ShowNoPrivilegeWay.h>

#include <algorithm>

static void InitDisplayWndResource()
{
    Q_INIT_RESOURCE(DisplayWnd);
}

namespace
{
constexpr int kRightSendEmail = 200;
}

CExplorer::CExplorer(QWidget* parent) : OxelGUIToolkit::CBaseDialog(parent), m_pUi(new Ui::CExplorer)
{
    InitDisplayWndResource();
    m_pUi->setupUi(GetSetUpUiWidget());
    // The time fields show their whole date and time: the tree column grows past its 200 pixels where the
    // font asks for it.
    const int field =
        std::max(m_pUi->m_pEditStartDateTime->sizeHint().width(), m_pUi->m_pEditStopDateTime->sizeHint().width());
    const QMargins box = m_pUi->pCtrlBox->layout()->contentsMargins();
    m_pUi->widget_2->setFixedWidth(std::max(m_pUi->widget_2->minimumWidth(), field + box.left() + box.right() + 2));
    resize(930, 615);
    SetCloseBtnVisible(true);
    Vistrel::CLogicModel* model = OxelGUIToolkit::CUiSingleton<CGroupMgr>::Instance()->GetEncodeGroupMgrModel();
    if (model != nullptr)
    {
        model->setHeaderData(0, Qt::Horizontal, static_cast<int>(Qt::AlignLeft | Qt::AlignVCenter),
                             Qt::TextAlignmentRole);
    }
    m_pUi->m_pGroupTreeViewWidget->SetTitle(tr("Camera Group"));
    m_pUi->m_pGroupTreeViewWidget->SetModel(model);
    m_pUi->m_pSearchBtn->setDefault(true);
    connect(m_pUi->m_pBtnSave, &QPushButton::clicked, this, &CExplorer::OnSaveBtnClicked);
    connect(m_pUi->m_pBtnRemove, &QPushButton::clicked, this, &CExplorer::OnRemoveBtnClicked);
    connect(m_pUi->m_pBtnSendEmail, &QPushButton::clicked, this, &CExplorer::OnSendEmailBtnClicked);
    connect(m_pUi->m_pSearchBtn, &QPushButton::clicked, this, &CExplorer::OnSearch);
}

CExplorer::~CExplorer()
{
    delete m_pUi;
}

void CExplorer::SetPage(CBaseDisplayCtrl* page)
{
    m_pPage = page;
    m_pUi->m_pGridLayout->addWidget(page);
}

bool CExplorer::MaySendEmail()
{
    CPublicClientController* facade = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
    return facade != nullptr &&
           facade->CheckOtherOperRight(kRightSendEmail, this, static_cast<Vistrel::ShowNoPrivilegeWay>(1));
}
