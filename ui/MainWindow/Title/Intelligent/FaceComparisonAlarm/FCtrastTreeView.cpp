#include "ui/MainWindow/Title/Intelligent/FaceComparisonAlarm/FCtrastTreeView.h"

#include <PluginAPI/Plugin/ICamera.h>

#include "ui_FCtrastTreeView.h"

#include <OxelGUIToolkit/Menu.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <Vistrel/InformationMgr.h>
#include <Vistrel/LogicModel.h>

#include <QtCore/QItemSelectionModel>
#include <QtGui/QCursor>
#include <QtGui/QIcon>
#include <QtWidgets/QAction>
#include <QtWidgets/QHeaderView>

namespace
{
constexpr int kRoleNodeType = 657;
constexpr unsigned int kNodeGroup = 1;
constexpr unsigned int kNodeCamera = 6;
const char kIconChecked[] = ":/OxelGUIToolkit/CheckBox/Images/CheckBox/CheckBoxChecked.png";
const char kIconUnchecked[] = ":/OxelGUIToolkit/CheckBox/Images/CheckBox/CheckBoxUncheck.png";
const char kIconModify[] = ":/images/button/Modify.png";
const char kIconRemove[] = ":/images/button/Remove.png";
const char kIconOldUnchecked[] = ":/images/public/CheckBox/uncheckbox.png";
const char kIconOldChecked[] = ":/images/public/CheckBox/checkbox.png";
} // namespace

CFCtrastTreeView::CFCtrastTreeView(QWidget* parent) : QWidget(parent), m_pUi(std::make_unique<Ui_CFCtrastTreeView>())
{
    m_pUi->setupUi(this);
    m_pUi->m_pLabelName->setTextFormat(Qt::PlainText);
    m_pUi->m_pGroupView->header()->hide();
    connect(m_pUi->m_pGroupView, &Vistrel::CFCExpandTreeView::SignalDoubleClicked, this,
            &CFCtrastTreeView::GroupDoubleClicked);
    connect(m_pUi->m_pGroupView, &Vistrel::CFCExpandTreeView::SignelModelIndexList, this,
            &CFCtrastTreeView::SignelModelIndexList);
    connect(m_pUi->m_pGroupView, &Vistrel::CFCExpandTreeView::SignalStreamShow, this,
            &CFCtrastTreeView::SignalGroupSet);
    connect(this, &QWidget::customContextMenuRequested, this, &CFCtrastTreeView::OnShowMenu);
    m_pUi->m_pLocationViewWidget->SetView(m_pUi->m_pGroupView);
}

CFCtrastTreeView::~CFCtrastTreeView() = default;

QWidget* CFCtrastTreeView::GroupView() const
{
    return m_pUi->m_pGroupView;
}

void CFCtrastTreeView::SetModel(QAbstractItemModel* model)
{
    if (m_pUi->m_pGroupView->model() != nullptr && m_pUi->m_pGroupView->selectionModel() != nullptr)
    {
        disconnect(m_pUi->m_pGroupView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
                   &CFCtrastTreeView::OnSlotSelectionChanged);
    }
    m_pModel = model;
    if (model == nullptr)
    {
        return;
    }
    m_pUi->m_pGroupView->setModel(model);
    connect(m_pUi->m_pGroupView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &CFCtrastTreeView::OnSlotSelectionChanged);
    m_pUi->m_pGroupView->setCurrentIndex(model->index(0, 0));
}

void CFCtrastTreeView::SetExpanded(const QModelIndex& index, bool expanded)
{
    m_pUi->m_pGroupView->setExpanded(index, expanded);
}

QModelIndex CFCtrastTreeView::CurrentGroupViewIndex() const
{
    return m_pUi->m_pGroupView->currentIndex();
}

QModelIndexList CFCtrastTreeView::SelectedIndexes() const
{
    const QItemSelectionModel* selection = m_pUi->m_pGroupView->selectionModel();
    return selection != nullptr ? selection->selectedIndexes() : QModelIndexList();
}

void CFCtrastTreeView::SetCurrentGroupViewIndex(const QModelIndex& index)
{
    m_pUi->m_pGroupView->setCurrentIndex(index);
}

void CFCtrastTreeView::SetCurrentIndex(const QModelIndex& index)
{
    if (index.isValid())
    {
        m_pUi->m_pGroupView->setCurrentIndex(index);
    }
}

void CFCtrastTreeView::SetTitle(const QString& title)
{
    m_pUi->m_pLabelName->setText(title);
}

void CFCtrastTreeView::SetTitleVisible(bool visible)
{
    m_pUi->m_pLabelName->setVisible(visible);
}

void CFCtrastTreeView::SetShowTpye(bool sameType, tessel::Stream::StreamType type)
{
    m_pUi->m_pGroupView->SetStreamType(sameType, type);
}

tessel::Stream::StreamType CFCtrastTreeView::GetCameraStreamType(const QModelIndex& index) const
{
    const auto* model = dynamic_cast<const Vistrel::CLogicModel*>(m_pModel);
    tessel::ICamera* camera = model != nullptr ? model->FindCameraByCameraIndex(index) : nullptr;
    return camera != nullptr ? camera->GetStreamType() : tessel::Stream::MAIN_STREAM;
}

bool CFCtrastTreeView::SetCameraStreamType(const QModelIndex& index, tessel::Stream::StreamType type)
{
    const auto* model = dynamic_cast<const Vistrel::CLogicModel*>(m_pModel);
    tessel::ICamera* camera = index.isValid() && model != nullptr ? model->FindCameraByCameraIndex(index) : nullptr;
    return camera != nullptr && camera->SetStreamType(type);
}

void CFCtrastTreeView::OnUpdate(bool)
{
    Q_EMIT SignalCurrentIndexChanged(m_pUi->m_pGroupView->currentIndex());
}

void CFCtrastTreeView::GetGroupExpandState(bool& expanded, bool& shrunk) const
{
    expanded = true;
    shrunk = true;
}

QAction* CFCtrastTreeView::NewAction(const QString& text, const char* icon, bool toMenuSlot)
{
    auto* action = new QAction(text, this);
    if (icon != nullptr)
    {
        action->setIcon(QIcon(QString::fromLatin1(icon)));
    }
    if (toMenuSlot)
    {
        connect(action, &QAction::triggered, this, &CFCtrastTreeView::OnMenuTriggered);
    }
    return action;
}

void CFCtrastTreeView::CreateMenu()
{
    if (m_pCameraMenu == nullptr)
    {
        m_pCameraMenu = new OxelGUIToolkit::CMenu(this);
        m_pActModify = NewAction(tr("Modify"), kIconModify, false);
        m_pActDelete = NewAction(tr("Delete"), kIconRemove, false);
        m_pActUpdateName = NewAction(tr("Update Camera Name"), nullptr, true);
        m_pCameraMenu->addActions({m_pActModify, m_pActDelete, m_pActUpdateName});
    }
    if (m_pGroupMenu == nullptr)
    {
        m_pGroupMenu = new OxelGUIToolkit::CMenu(this);
        m_pActAllExpand = NewAction(tr("All Expand"), kIconOldUnchecked, true);
        m_pActAllShrink = NewAction(tr("All Shrink"), kIconOldUnchecked, true);
        m_pActGroupModify = NewAction(tr("Modify"), kIconModify, false);
        m_pActGroupDelete = NewAction(tr("Delete"), kIconRemove, false);
        m_pActGroupUpdateName = NewAction(tr("Update Camera Name"), nullptr, true);
        m_pGroupMenu->addActions({m_pActAllExpand, m_pActAllShrink});
        m_pGroupMenu->addSeparator();
        m_pGroupMenu->addActions({m_pActGroupModify, m_pActGroupDelete, m_pActGroupUpdateName});
    }
}

void CFCtrastTreeView::CreateMenuNew()
{
    if (m_pCameraMenu != nullptr)
    {
        return;
    }
    m_pCameraMenu = new OxelGUIToolkit::CMenu(this);
    m_pActMainStream = NewAction(tr("Main Stream"), kIconUnchecked, true);
    m_pActSubStream = NewAction(tr("Sub Stream"), kIconUnchecked, true);
    m_pCameraMenu->addActions({m_pActMainStream, m_pActSubStream});
    if (m_pGroupMenu == nullptr)
    {
        m_pGroupMenu = new OxelGUIToolkit::CMenu(this);
        m_pActAllExpand = NewAction(tr("All Expand"), kIconUnchecked, true);
        m_pActAllShrink = NewAction(tr("All Shrink"), kIconUnchecked, true);
        m_pActAllMainStream = NewAction(tr("All Main Stream"), kIconUnchecked, true);
        m_pActAllSubStream = NewAction(tr("All Sub Stream"), kIconUnchecked, true);
        m_pGroupMenu->addActions({m_pActAllExpand, m_pActAllShrink});
        m_pGroupMenu->addSeparator();
        m_pGroupMenu->addActions({m_pActAllMainStream, m_pActAllSubStream});
    }
}

void CFCtrastTreeView::GroupDoubleClicked(const QModelIndex& index)
{
    const QItemSelectionModel* selection = m_pUi->m_pGroupView->selectionModel();
    const int rows = selection != nullptr ? selection->selectedRows().size() : 0;
    if (rows == 1 && index.parent().isValid())
    {
        Q_EMIT SignalItemDoubleClicked(index);
    }
}

void CFCtrastTreeView::OnSlotSelectionChanged(const QItemSelection&, const QItemSelection&)
{
    Q_EMIT SignalCurrentIndexChanged(m_pUi->m_pGroupView->currentIndex());
}

void CFCtrastTreeView::ItemRightClicked(QModelIndex& index)
{
    if (!index.isValid() || m_pCameraMenu == nullptr || m_pGroupMenu == nullptr)
    {
        return;
    }
    const bool one = m_pUi->m_pGroupView->selectionModel()->selectedRows().size() == 1;
    if (index.parent().isValid())
    {
        for (QAction* action : {m_pActModify, m_pActDelete, m_pActUpdateName})
        {
            if (action != nullptr)
            {
                action->setEnabled(action != m_pActModify || one);
            }
        }
        m_pCameraMenu->exec(QCursor::pos());
        return;
    }
    if (m_pActAllExpand != nullptr && m_pActAllShrink != nullptr)
    {
        m_pActAllExpand->setIcon(QIcon(QString::fromLatin1(kIconOldChecked)));
        m_pActAllShrink->setIcon(QIcon(QString::fromLatin1(kIconOldUnchecked)));
    }
    for (QAction* action : {m_pActGroupModify, m_pActGroupDelete, m_pActGroupUpdateName})
    {
        if (action != nullptr)
        {
            action->setEnabled(action != m_pActGroupModify || one);
        }
    }
    m_pGroupMenu->exec(QCursor::pos());
}

void CFCtrastTreeView::OnShowMenu(const QPoint& /*pos*/)
{
    const QModelIndexList selected = SelectedIndexes();
    if (selected.isEmpty() || !selected.first().isValid())
    {
        return;
    }
    bool ok = false;
    const unsigned int kind = selected.first().data(kRoleNodeType).toUInt(&ok);
    if (!ok)
    {
        return;
    }
    if (kind == kNodeGroup && m_pGroupMenu != nullptr)
    {
        Q_EMIT SignalGroupSet(selected);
        if (m_bExpand && m_pActAllExpand != nullptr && m_pActAllShrink != nullptr)
        {
            m_pActAllExpand->setIcon(QIcon(QString::fromLatin1(kIconChecked)));
            m_pActAllShrink->setIcon(QIcon(QString::fromLatin1(kIconUnchecked)));
        }
        m_pGroupMenu->exec(QCursor::pos());
    }
    else if (kind == kNodeCamera && m_pCameraMenu != nullptr)
    {
        if (m_pActMainStream != nullptr && m_pActSubStream != nullptr)
        {
            const bool sub = m_eStreamType == tessel::Stream::SUB_STREAM;
            m_pActMainStream->setIcon(QIcon(QString::fromLatin1(sub ? kIconUnchecked : kIconChecked)));
            m_pActSubStream->setIcon(QIcon(QString::fromLatin1(sub ? kIconChecked : kIconUnchecked)));
        }
        m_pCameraMenu->exec(QCursor::pos());
    }
}

void CFCtrastTreeView::OnMenuTriggered()
{
    const QObject* source = sender();
    if (source == nullptr || (source != m_pActMainStream && source != m_pActSubStream))
    {
        return;
    }
    const QModelIndexList selected = SelectedIndexes();
    if (selected.size() != 1 || !selected.first().isValid() ||
        selected.first().data(kRoleNodeType).toUInt() != kNodeCamera)
    {
        return;
    }
    const auto wanted = source == m_pActSubStream ? tessel::Stream::SUB_STREAM : tessel::Stream::MAIN_STREAM;
    if (wanted == GetCameraStreamType(selected.first()))
    {
        return;
    }
    if (SetCameraStreamType(selected.first(), wanted))
    {
        OxelGUIToolkit::CUiSingleton<Vistrel::CInformationMgr>::Instance()->ShowInformationAtScreenRightBottom(
            tr("Save successful. It will take effect after reconnecting."), this, false, false, false);
    }
}
