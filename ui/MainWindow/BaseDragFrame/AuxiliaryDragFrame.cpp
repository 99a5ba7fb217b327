#include "ui/MainWindow/BaseDragFrame/AuxiliaryDragFrame.h"

#include "ui/MainWindow/AbstractWidget.h"
#include "ui/MainWindow/ClientRestoreManager.h"
#include "ui/MainWindow/Title/AuxiliaryWindowTitle.h"
#include "ui/OxelApplication/Layout/IClientMainWindowAPI.h"
#include "ui/OxelApplication/Layout/LayoutManager.h"

#include <OxelGUIToolkit/File.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/TabScene.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <Vistrel/PublicClientController.h>

#include <QtCore/QDir>

namespace Tessel
{
namespace
{
const char kStyleFolder[] = ":/Tessel/Qss/Qss/Tessel/";
}

CAuxiliaryDragFrame::CAuxiliaryDragFrame(QWidget* parent, Qt::WindowFlags flags)
    : CBaseDragFrame(new CAuxiliaryWindowTitle(parent), parent, flags),
      m_pAuxiliaryWindowTitle(static_cast<CAuxiliaryWindowTitle*>(m_pWindowTitle))
{
    setStyleSheet(
        OxelGUIToolkit::CFile::ReadAll(QDir(kStyleFolder).entryList(QDir::Files, QDir::Unsorted), kStyleFolder));
    OxelGUIToolkit::CUiSingleton<CClientRestoreManager>::Instance()->RecordWnd(this, this);
    if (IClientMainWindowAPI* layout =
            OxelGUIToolkit::CUiSingleton<CLayoutManager>::Instance()->GetClientMainWindowAPI())
    {
        layout->LayoutAuxiliaryFrame(this, Parts());
    }
    connect(m_pAuxiliaryWindowTitle, &CWindowTitle::SignalClicked, this, &CAuxiliaryDragFrame::OnWindowTitleClicked);
}

CAuxiliaryDragFrame::~CAuxiliaryDragFrame() = default;

bool CAuxiliaryDragFrame::CanCloseTab(unsigned int index) const
{
    tessel::IAbstractWidget* entry = TabEntry(static_cast<int>(index));
    return entry != nullptr && AskStopWorking(entry);
}

void CAuxiliaryDragFrame::CloseTab(unsigned int index)
{
    QString frameID;
    QString pluginID;
    tessel::IAbstractWidget* entry = TabEntry(static_cast<int>(index), &frameID, &pluginID);
    if (entry == nullptr)
    {
        return;
    }
    RemoveTabOf(static_cast<int>(index), entry, frameID, pluginID);
    if (m_pTabScene->GetCount() == 0)
    {
        close();
    }
}

void CAuxiliaryDragFrame::UpdateTabDragEnable() {}

void CAuxiliaryDragFrame::OnWindowTitleClicked()
{
    if (CPublicClientController* controller = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current())
    {
        controller->SetCurrentFrame(m_strCurrentFrameID, m_strCurrentPluginID);
    }
}
} // namespace Tessel
