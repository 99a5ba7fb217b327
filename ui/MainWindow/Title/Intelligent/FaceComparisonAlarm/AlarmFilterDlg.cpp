#include "ui/MainWindow/Title/Intelligent/FaceComparisonAlarm/AlarmFilterDlg.h"

#include "controller/Plugin/PluginManager.h"
#include "ui/MainWindow/Title/Intelligent/AlarmHumanSnap/AlarmPreview.h"
#include "ui/MainWindow/Title/Intelligent/CheckBoxHeatMapGroupView.h"
#include "ui/MainWindow/Title/Intelligent/FaceComparisonAlarm/AlarmFilterCameraModel.h"

#include "ui_AlarmFilterDlg.h"

#include <OxelGUIToolkit/SecondarySortFilterModel.h>
#include <Tamber/Singleton.h>

#include <QtWidgets/QPushButton>

namespace Tessel
{
CAlarmFilterDlg::CAlarmFilterDlg(QWidget* parent, bool)
    : CBaseDialogWithBottom(parent), m_pUi(std::make_unique<Ui_AlarmFilterDlg>())
{
    m_pUi->setupUi(GetSetUpUiWidget());
    SetCloseBtnVisible(true);
    SetTitle(tr("Select Camera to Display"));
    setFixedSize(400, 450);
    ReConnect(GetConfirmBtn(), SIGNAL(clicked()), this, SLOT(OnOKBtnClicked()));
    ReConnect(GetCancelBtn(), SIGNAL(clicked()), this, SLOT(OnAbouttoClose()));
    ReConnect(GetCloseBtn(), SIGNAL(clicked()), this, SLOT(OnAbouttoClose()));
    m_pUi->m_pLocationViewWidget->SetView(m_pUi->m_pTreeView);

    m_pModel =
        new CAlarmFilterCameraModel(Tamber::CSingleton<tessel::CPluginManager>::Instance()->GetIGroupManager(), this);
    m_pProxy = NewCameraTreeProxy(m_pModel, this);
    m_pUi->m_pTreeView->setModel(m_pProxy);

    m_pModel->setHeaderData(0, Qt::Horizontal, static_cast<int>(Qt::Checked), Qt::CheckStateRole);
    CheckAll();
    m_pModel->GetCheckedCameraIDs(m_vecCheckedIDs);
}

CAlarmFilterDlg::~CAlarmFilterDlg() = default;

CCheckBoxHeatMapGroupView* CAlarmFilterDlg::GetTreeView() const
{
    return m_pUi->m_pTreeView;
}

void CAlarmFilterDlg::CheckAll()
{
    for (int row = 0; row < m_pModel->rowCount(); ++row)
    {
        m_pModel->setData(m_pModel->index(row, 0), static_cast<int>(Qt::Checked), Qt::CheckStateRole);
    }
}

void CAlarmFilterDlg::AboutToShow()
{
    m_snapshot.clear();
    if (m_pModel->rowCount() == 0)
    {
        return;
    }
    const QModelIndexList hits =
        m_pModel->match(m_pModel->index(0, 0), Qt::CheckStateRole, static_cast<int>(Qt::Checked), -1,
                        Qt::MatchExactly | Qt::MatchRecursive | Qt::MatchWrap);
    for (const QModelIndex& hit : hits)
    {
        m_snapshot.append(QPersistentModelIndex(hit));
    }
}

void CAlarmFilterDlg::SetFaceContrastCamAllDisplay()
{
    CheckAll();
    m_vecCheckedIDs.clear();
    m_pModel->GetCheckedCameraIDs(m_vecCheckedIDs);
}

void CAlarmFilterDlg::OnOKBtnClicked()
{
    m_vecCheckedIDs.clear();
    m_pModel->GetCheckedCameraIDs(m_vecCheckedIDs);
    m_bFailDisplay = m_pUi->m_pCheckBoxDisplay->isChecked();
    accept();
    OnAbouttoClose();
}

void CAlarmFilterDlg::OnAbouttoClose()
{
    m_pUi->m_pLocationViewWidget->ClearFilterText();
    const QObject* from = sender();
    if (from != nullptr && (from == GetCancelBtn() || from == GetCloseBtn()))
    {
        m_pModel->ResetCheckState();
        for (const QPersistentModelIndex& item : m_snapshot)
        {
            if (item.isValid())
            {
                m_pModel->setData(item, static_cast<int>(Qt::Checked), Qt::CheckStateRole);
            }
        }
        reject();
    }
    m_pUi->m_pCheckBoxDisplay->setChecked(m_bFailDisplay);
}
} // namespace Tessel
