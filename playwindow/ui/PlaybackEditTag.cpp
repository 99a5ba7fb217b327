#include "playwindow/ui/PlaybackEditTag.h"

#include "playwindow/controller/Playback/SearchLabelFileController.h"
#include "playwindow/ui/EditTagFileModel.h"

#include "ui_PlaybackEditTag.h"

#include <PluginAPI/Plugin/ICamera.h>

#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/TagEditDialog.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <Vistrel/InformationMgr.h>
#include <Vistrel/PublicClientController.h>

#include <QtCore/QPointer>
#include <QtWidgets/QHeaderView>

static void InitPlaybackEditTagResources()
{
    Q_INIT_RESOURCE(PlaybackEditTag);
}

namespace OxelPlayWindow
{
CPlaybackEditTag::CPlaybackEditTag(CSearchLabelFileController* tags, QWidget* parent)
    : OxelGUIToolkit::CBaseDialogWithBottom(parent), m_pTagController(tags), m_pUi(new Ui_CPlaybackEditTagClass)
{
    InitPlaybackEditTagResources();
    m_pUi->setupUi(GetSetUpUiWidget());
    SetTitle(tr("Edit Tag"));
    SetCloseBtnVisible(true);
    SetConfirmBtnVisible(false);
    // Nothing waits to be confirmed here: the one button left only closes the list.
    SetCancelBtnText(tr("Close"));
    m_pUi->m_pViewLog->setModel(new CEditTagFileModel(tags, m_pUi->m_pViewLog));
    // The names take the room left, so the picture cells keep their widths at the right.
    m_pUi->m_pViewLog->header()->setStretchLastSection(false);
    m_pUi->m_pViewLog->header()->setSectionResizeMode(CEditTagFileModel::kNameColumn, QHeaderView::Stretch);
    resize(650, 600);
    OnUpdateTitle();
    connect(m_pUi->m_pViewLog, &OxelGUIToolkit::CTableView::SignalClicked, this, &CPlaybackEditTag::OnClickAction);
    if (tags != nullptr)
    {
        connect(tags, &CAbstractSearchFileController::SignalSearchFileStart, this, &CPlaybackEditTag::OnUpdateTitle);
        connect(tags, &CAbstractSearchFileController::SignalClearSearch, this, &CPlaybackEditTag::OnUpdateTitle);
    }
}

CPlaybackEditTag::~CPlaybackEditTag()
{
    delete m_pUi;
}

void CPlaybackEditTag::OnUpdateTitle()
{
    QString name;
    if (!m_pTagController.isNull())
    {
        if (const tessel::ICamera* camera = m_pTagController->GetCamera())
        {
            name = OxelGUIToolkit::ConvertToUnicode(camera->GetCameraName().c_str());
            m_strCameraName = name;
        }
    }
    SetTitle(name.isEmpty() ? tr("Edit Tag") : tr("Edit Tag") + QLatin1Char('(') + name + QLatin1Char(')'));
}

void CPlaybackEditTag::OnClickAction(const QModelIndex& index)
{
    const QAbstractItemModel* model = m_pUi->m_pViewLog->model();
    if (model == nullptr || !index.isValid())
    {
        return;
    }
    switch (model->headerData(index.column(), Qt::Horizontal, CBaseFileModel::ColumnTypeRole).toInt())
    {
    case CBaseFileModel::EDIT_COLUMN:
    {
        // On the heap and watched: closing the list while the dialog runs deletes the dialog with it.
        QPointer<OxelGUIToolkit::CTagEditDialog> dialog = new OxelGUIToolkit::CTagEditDialog(this);
        dialog->SetTagTime(model->index(index.row(), CEditTagFileModel::kTimeColumn).data().toString());
        dialog->SetInputText(model->index(index.row(), CEditTagFileModel::kNameColumn).data().toString());
        connect(dialog.data(), &OxelGUIToolkit::CTagEditDialog::SignalSaveInput, this, &CPlaybackEditTag::OnModifyName);
        dialog->exec();
        delete dialog.data();
        break;
    }
    case CBaseFileModel::DELETE_COLUMN:
    {
        auto* tags = qobject_cast<CEditTagFileModel*>(m_pUi->m_pViewLog->model());
        if (tags != nullptr)
        {
            ShowResult(tags->DeleteLabel(static_cast<unsigned int>(index.row())), tr("delete label successful."),
                       tr("delete label failed!"));
        }
        break;
    }
    case CBaseFileModel::LOCATING_COLUMN:
        emit SignalSetPlaybackTime(static_cast<time_t>(index.data(CBaseTagFileModel::StartTimeRole).toUInt()));
        break;
    default:
        break;
    }
}

void CPlaybackEditTag::OnModifyName(const QString&, const QString& name)
{
    auto* tags = qobject_cast<CEditTagFileModel*>(m_pUi->m_pViewLog->model());
    if (tags == nullptr)
    {
        return;
    }
    const int row = m_pUi->m_pViewLog->currentIndex().row();
    const bool done =
        row >= 0 && tags->ModifyLabelName(static_cast<unsigned int>(row), OxelGUIToolkit::ConvertFromUnicode(name));
    ShowResult(done, tr("modify label successful."), tr("modify label failed!"));
}

void CPlaybackEditTag::ShowResult(bool done, const QString& success, const QString& failure)
{
    Vistrel::CInformationMgr* information = OxelGUIToolkit::CUiSingleton<Vistrel::CInformationMgr>::Instance();
    if (done)
    {
        information->ShowInformationAtScreenRightBottom(m_strCameraName + QLatin1Char(' ') + success, this, false,
                                                        false, false);
        return;
    }
    CPublicClientController* facade = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
    information->ShowLastErrorInfo(facade != nullptr ? facade->GetErrorInfo() : QString(), m_strCameraName, failure,
                                   this);
}
} // namespace OxelPlayWindow
