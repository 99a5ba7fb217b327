#include "ui/AlarmEvent/AlarmMWController.h"

#include "logical/Entity/DatabaseSession/CustomSplitSession.h"
#include "logical/System/SystemConfig.h"
#include "logical/System/SystemManager.h"
#include "playwindow/controller/LiveView/LiveViewController.h"
#include "playwindow/ui/StreamPlayWindow.h"
#include <PluginAPI/Plugin/ICamera.h>

#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/LayoutElementConfig.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <OxelGUIToolkit/WidgetLayoutMgr.h>
#include <Pendra/PreviewICamera.h>
#include <Tamber/Singleton.h>
#include <Vistrel/InformationMgr.h>

#include <QtCore/QList>
#include <QtCore/QStringList>

#include <algorithm>

namespace Tessel
{
namespace
{
constexpr unsigned int kNoCamera = 0xFFFFFFFF;
const char kLayoutFile[] = "WidgetLayout/WidgetLayout.xml";
const char kCustomLayoutFile[] = "WidgetLayout/CustomWidgetLayout.xml";

bool IsDisconnectMultiStreams()
{
    const tessel::CSystemConfig* config = Tamber::CSingleton<tessel::CSystemManager>::Instance()->GetSystemConfig();
    return config != nullptr && config->IsEnableDisconnectMultiStreams();
}
} // namespace

CAlarmMWController::CAlarmMWController(QWidget* owner, QWidget* playArea, OxelGUIToolkit::CWidgetLayoutMgr* layoutMgr,
                                       QVector<SplitType>& splitTypes)
    : QObject(owner), m_pOwner(owner), m_pPlayArea(playArea), m_pLayoutMgr(layoutMgr),
      m_vecSupportSplitTypes(splitTypes)
{
}

CAlarmMWController::~CAlarmMWController() = default;

void CAlarmMWController::SetPlayWindows(const QVector<CStreamPlayWindow*>& windows)
{
    ClearSelectWindow();
    for (CStreamPlayWindow* window : qAsConst(m_vecPlayWindows))
    {
        if (window != nullptr && !windows.contains(window))
        {
            disconnect(window, nullptr, this, nullptr);
        }
    }
    m_vecPlayWindows.clear();
    if (windows.isEmpty())
    {
        return;
    }
    QList<QWidget*> widgets;
    for (CStreamPlayWindow* window : windows)
    {
        // Unique: a window kept from the previous list is still connected.
        if (window != nullptr)
        {
            connect(window, &CStreamPlayWindow::SignalPlayWindowSelected, this,
                    &CAlarmMWController::OnPlayWindowSelected, Qt::UniqueConnection);
            connect(window, &CStreamPlayWindow::SignalPlayTypeChanged, this, &CAlarmMWController::OnPlayTypeChange,
                    Qt::UniqueConnection);
            connect(window, &CStreamPlayWindow::SignalUpdateLiveViewState, this,
                    &CAlarmMWController::SignalUpdateLiveViewState, Qt::UniqueConnection);
            connect(window, &CStreamPlayWindow::SignalUpdatePlaybackSoundState, this,
                    &CAlarmMWController::SignalUpdateSoundState, Qt::UniqueConnection);
            connect(window, &CStreamPlayWindow::SignalLiveViewPlayWindowDoubleClick, this,
                    &CAlarmMWController::OnDoubleClickedPlayWnd, Qt::UniqueConnection);
        }
        m_vecPlayWindows.append(window);
        widgets.append(window);
    }
    if (m_pLayoutMgr != nullptr)
    {
        const SplitType current = m_pLayoutMgr->GetSplitType();
        const int count = m_pLayoutMgr->GetWndCountByType(current);
        SplitType first = current;
        if (count == 0)
        {
            first = m_iPlayWndCount == 2 ? OxelGUIToolkit::struSplitTypeData::SPLIT_2
                                         : OxelGUIToolkit::struSplitTypeData::SPLIT_4;
        }
        else if (current == OxelGUIToolkit::struSplitTypeData::SPLIT_NONE || count > m_vecPlayWindows.size())
        {
            first = OxelGUIToolkit::struSplitTypeData::SPLIT_4;
        }
        m_pLayoutMgr->Init(QStringList{OxelGUIToolkit::GetTargetPathFile(QString::fromLatin1(kLayoutFile)),
                                       OxelGUIToolkit::GetTargetPathFile(QString::fromLatin1(kCustomLayoutFile))},
                           m_pPlayArea, widgets, first);
    }
    SelectPlayWindow(m_vecPlayWindows.first());
}

void CAlarmMWController::ClearSelectWindow()
{
    for (CStreamPlayWindow* window : qAsConst(m_vecPlayWindows))
    {
        window->SetPlayWindowSelected(false);
    }
    m_pSelectedWindow = nullptr;
}

void CAlarmMWController::SelectPlayWindow(CStreamPlayWindow* window)
{
    if (window == nullptr || !m_vecPlayWindows.contains(window))
    {
        return;
    }
    CStreamPlayWindow* previous = m_pSelectedWindow;
    if (previous != nullptr && previous != window && m_vecPlayWindows.contains(previous))
    {
        previous->SetPlayWindowSelected(false);
    }
    m_pSelectedWindow = window;
    if (previous != window)
    {
        // Emits the window's selection signal at once, which comes back here for the same window.
        window->SetPlayWindowSelected(true);
    }
    emit SignalUpdateSoundState();
    ID cameraID = kNoCamera;
    if (IsPlaying(window, &cameraID) && cameraID != kNoCamera)
    {
        emit SignalUpdateGroupSelectState(cameraID);
    }
    emit SignalUpdateAlarmInfo();
}

void CAlarmMWController::GetPlayWindows(QVector<CStreamPlayWindow*>& windows) const
{
    windows = m_vecPlayWindows;
}

bool CAlarmMWController::GetPlayWindowsByType(QVector<CStreamPlayWindow*>& windows, SplitType split) const
{
    windows.clear();
    const int count = GetWndCountByType(split);
    if (m_vecPlayWindows.size() < count)
    {
        return false;
    }
    if (count >= 1)
    {
        windows = m_vecPlayWindows.mid(0, count);
    }
    return true;
}

int CAlarmMWController::GetWndCountByType(SplitType split) const
{
    return m_pLayoutMgr != nullptr ? m_pLayoutMgr->GetWndCountByType(split) : 0;
}

CAlarmMWController::SplitType CAlarmMWController::GetCurrentSplitType() const
{
    return m_pLayoutMgr != nullptr ? m_pLayoutMgr->GetSplitType() : OxelGUIToolkit::struSplitTypeData::SPLIT_NONE;
}

OxelGUIToolkit::CWidgetLayoutMgr* CAlarmMWController::GetWidgetLayoutMgr() const
{
    return m_pLayoutMgr;
}

void CAlarmMWController::SetPlayWndCount(int count)
{
    m_iPlayWndCount = count;
}

CStreamPlayWindow* CAlarmMWController::GetSelectedPlayWindow() const
{
    return m_vecPlayWindows.contains(m_pSelectedWindow) ? m_pSelectedWindow : nullptr;
}

bool CAlarmMWController::IsContainPlayWindow(CStreamPlayWindow* window) const
{
    return m_vecPlayWindows.contains(window);
}

int CAlarmMWController::GetPlayWindowLocationIndex(CStreamPlayWindow* window) const
{
    return window != nullptr ? m_vecPlayWindows.indexOf(window) : -1;
}

CStreamPlayWindow* CAlarmMWController::GetPlayWindowByIndex(int index) const
{
    for (CStreamPlayWindow* window : m_vecPlayWindows)
    {
        if (window != nullptr && window->m_iWindowIndex == index)
        {
            return window;
        }
    }
    return nullptr;
}

int CAlarmMWController::GetMaxPlayingWindowNumber() const
{
    for (int i = m_vecPlayWindows.size() - 1; i >= 0; --i)
    {
        if (IsPlaying(m_vecPlayWindows.at(i), nullptr))
        {
            return i + 1;
        }
    }
    return 0;
}

CAlarmMWController::SplitType CAlarmMWController::GetSuitableSplitType(int wanted) const
{
    const int available = m_vecPlayWindows.size();
    if (m_pLayoutMgr == nullptr)
    {
        return OxelGUIToolkit::struSplitTypeData::SPLIT_NONE;
    }
    const QVector<SplitType> supported = m_vecSupportSplitTypes;
    return m_pLayoutMgr->GetSuitableLayoutType(std::min(wanted, available), available, supported);
}

void CAlarmMWController::SetPlayWindowNormal(CStreamPlayWindow* window)
{
    if (window != nullptr && IsMaximized(window))
    {
        m_pLayoutMgr->ShowNormal();
        emit SignalUpdatePlayWindowStreamType(window->m_iWindowIndex);
    }
}

void CAlarmMWController::SetPlayWindowMaximize(CStreamPlayWindow* window)
{
    if (window != nullptr && m_pLayoutMgr != nullptr && !IsMaximized(window))
    {
        m_pLayoutMgr->ShowMaximized(window);
        emit SignalUpdatePlayWindowStreamType(window->m_iWindowIndex);
    }
}

bool CAlarmMWController::LayoutPlayWindow(SplitType split)
{
    if (m_pLayoutMgr == nullptr || split == OxelGUIToolkit::struSplitTypeData::SPLIT_NONE ||
        (!OxelGUIToolkit::IsCustomSplitType(split) && !m_vecSupportSplitTypes.contains(split)))
    {
        return false;
    }
    NormalBeforeLayout();
    const int count = m_pLayoutMgr->GetWndCountByType(split);
    const bool shown = m_pLayoutMgr->ReDisplay(split);
    AfterLayout(count);
    return shown;
}

void CAlarmMWController::LayoutPlayWindow(const tessel::CustomSplitStruct& split)
{
    if (m_pLayoutMgr == nullptr)
    {
        return;
    }
    NormalBeforeLayout();
    // The free-form division is shown as given and saved as the save type only, beside the operator's divisions.
    OxelGUIToolkit::CLayoutElementConfig config;
    config.SetGrid(split.iRowStretch, split.iColumnStretch);
    for (const tessel::GridPosition& position : split.vecGridPositions)
    {
        config.AddElement(position[0], position[1], position[2], position[3]);
    }
    config.SetGridNum(split.iGridNum);
    m_pLayoutMgr->ReDisplay(config);
    m_pLayoutMgr->CustomLayoutConfigSaveAs(OxelGUIToolkit::struSplitTypeData::SPLIT_CUSTOM_SAVE,
                                           OxelGUIToolkit::struSplitTypeData::SPLIT_CUSTOM_SAVE,
                                           OxelGUIToolkit::GetTargetPathFile(QString::fromLatin1(kCustomLayoutFile)));
    AfterLayout(split.iGridNum);
}

void CAlarmMWController::OnCustomLayoutConfigChanged(OxelGUIToolkit::CCustomLayoutEdit::ConfigChangedType type,
                                                     SplitType split, bool redisplay)
{
    if (m_pLayoutMgr == nullptr)
    {
        return;
    }
    const SplitType current = m_pLayoutMgr->GetSplitType();
    const QString path = OxelGUIToolkit::GetTargetPathFile(QString::fromLatin1(kCustomLayoutFile));
    switch (type)
    {
    case OxelGUIToolkit::CCustomLayoutEdit::ConfigAdded:
        m_pLayoutMgr->ReLoadCustomLayout(path);
        RefreshSupportCustomSplit();
        break;
    case OxelGUIToolkit::CCustomLayoutEdit::ConfigChanged:
        m_pLayoutMgr->ReLoadCustomLayout(path);
        if (split == current && redisplay)
        {
            if (m_vecPlayWindows.size() < m_pLayoutMgr->GetWndCountByType(split))
            {
                OxelGUIToolkit::CUiSingleton<Vistrel::CInformationMgr>::Instance()->ShowInformationAtScreenRightBottom(
                    m_strCaption + QStringLiteral(" : ") +
                        tr("Play window count is not enough for this custom window division."),
                    m_pOwner, false, false, false);
            }
            else
            {
                m_pLayoutMgr->ReDisplay(split);
            }
        }
        break;
    case OxelGUIToolkit::CCustomLayoutEdit::ConfigDeleted:
        m_pLayoutMgr->ReLoadCustomLayout(path);
        RefreshSupportCustomSplit();
        if (split == current && redisplay)
        {
            const int playing = GetMaxPlayingWindowNumber();
            m_pLayoutMgr->ReDisplay(GetSuitableSplitType(std::max(playing, 4)));
        }
        break;
    default:
        break;
    }
}

void CAlarmMWController::RefreshSupportCustomSplit()
{
    m_vecSupportSplitTypes.erase(std::remove_if(m_vecSupportSplitTypes.begin(), m_vecSupportSplitTypes.end(),
                                                [](SplitType split)
                                                { return OxelGUIToolkit::IsConfigurableCustomSplitType(split); }),
                                 m_vecSupportSplitTypes.end());
    if (m_pLayoutMgr == nullptr)
    {
        return;
    }
    QVector<SplitType> custom;
    m_pLayoutMgr->GetCustomLayoutType(custom);
    m_vecSupportSplitTypes += custom;
}

void CAlarmMWController::OnDoubleClickedPlayWnd(int /*iClickX*/, int /*iClickY*/, bool /*bZeroChannel*/)
{
    auto* window = qobject_cast<CStreamPlayWindow*>(sender());
    if (window == nullptr || m_pLayoutMgr == nullptr ||
        m_pLayoutMgr->GetWndCountByType(m_pLayoutMgr->GetSplitType()) <= 1)
    {
        return;
    }
    if (IsMaximized(window))
    {
        m_pLayoutMgr->ShowNormal();
    }
    else
    {
        m_pLayoutMgr->ShowMaximized(window);
    }
    emit SignalUpdatePlayWindowStreamType(window->m_iWindowIndex);
}

void CAlarmMWController::OnPlayTypeChange(bool /*bPlayback*/)
{
    auto* window = qobject_cast<CStreamPlayWindow*>(sender());
    if (window != nullptr && m_vecPlayWindows.contains(window) && window == m_pSelectedWindow)
    {
        emit SignalUpdateSoundState();
    }
}

void CAlarmMWController::OnPlayWindowSelected()
{
    auto* window = qobject_cast<CStreamPlayWindow*>(sender());
    if (window != nullptr && m_vecPlayWindows.contains(window))
    {
        SelectPlayWindow(window);
    }
}

void CAlarmMWController::NormalBeforeLayout()
{
    if (m_pSelectedWindow != nullptr && IsMaximized(m_pSelectedWindow))
    {
        m_pLayoutMgr->ShowNormal();
        emit SignalUpdatePlayWindowStreamType(m_pSelectedWindow->m_iWindowIndex);
    }
}

void CAlarmMWController::AfterLayout(int count)
{
    for (int i = 0; i < m_vecPlayWindows.size(); ++i)
    {
        CStreamPlayWindow* window = m_vecPlayWindows.at(i);
        emit SignalUpdatePlayWindowStreamType(window->m_iWindowIndex);
        window->setVisible(i < count);
    }
    if (m_vecPlayWindows.isEmpty())
    {
        return;
    }
    if (m_pSelectedWindow == nullptr)
    {
        SelectPlayWindow(m_vecPlayWindows.first());
        return;
    }
    if (m_vecPlayWindows.indexOf(m_pSelectedWindow) >= count)
    {
        SelectPlayWindow(m_vecPlayWindows.first());
    }
    if (IsDisconnectMultiStreams() && m_pSelectedWindow != nullptr)
    {
        emit SignalUpdateHideWnd(m_pSelectedWindow->m_iWindowIndex);
    }
}

bool CAlarmMWController::IsMaximized(const CStreamPlayWindow* window) const
{
    return m_pLayoutMgr != nullptr && m_pLayoutMgr->Maximized() && m_pLayoutMgr->GetMaximizedWidget() == window;
}

bool CAlarmMWController::IsPlaying(const CStreamPlayWindow* window, ID* cameraID)
{
    const Pendra::CPreviewICamera* preview = window != nullptr && window->m_pLiveViewController != nullptr
                                                 ? window->m_pLiveViewController->m_pPreview
                                                 : nullptr;
    if (preview == nullptr || !preview->IsPreview())
    {
        return false;
    }
    const tessel::ICamera* camera = preview->GetPreviewCamera();
    if (camera == nullptr)
    {
        return false;
    }
    if (cameraID != nullptr)
    {
        *cameraID = camera->GetCameraID();
    }
    return true;
}
} // namespace Tessel
