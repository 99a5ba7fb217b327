#include "ui/MainWindow/BaseDragFrame/BaseDragFrame.h"

#include "ui/MainWindow/AbstractWidget.h"
#include "ui/MainWindow/ClientRestoreManager.h"
#include "ui/MainWindow/MainWindowManager.h"
#include "ui/MainWindow/Title/MainWindowTitle.h"
#include "ui/MainWindow/ViewElementManager.h"
#include "ui/MainWindow/ViewStoregeManager.h"
#include "ui/OxelApplication/Layout/IClientMainWindowAPI.h"
#include "ui/OxelApplication/Layout/IClientTabSceneAPI.h"
#include "ui/OxelApplication/Layout/LayoutManager.h"
#include "ui/Public/PublicWidget/CustomEvent.h"

#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/TabScene.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <OxelGUIToolkit/WarningDlg.h>
#include <Tamber/Log.h>
#include <Vistrel/PublicClientController.h>

#include <QtGui/QCloseEvent>
#include <QtGui/QResizeEvent>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QStackedWidget>

namespace Tessel
{
namespace
{
const char kGuideCategory[] = "[Guide]";
const char kMixedTargetDetectionAlarm[] = "MixedTargetDetectionAlarm";
const int kTitleHeight = 30;
const int kTabBarHeight = 45;
const int kTabBarWidth = 45;
const QSize kFrameSize(1024, 768);
const QSize kDragPictureSize(600, 400);

CViewStoregeManager* Registry()
{
    return OxelGUIToolkit::CUiSingleton<CViewStoregeManager>::Instance();
}

CClientRestoreManager* Restore()
{
    return OxelGUIToolkit::CUiSingleton<CClientRestoreManager>::Instance();
}

CViewElementManager* ViewElements()
{
    return OxelGUIToolkit::CUiSingleton<CViewElementManager>::Instance();
}

CPublicClientController* Controller()
{
    return OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
}

IClientMainWindowAPI* MainWindowLayout()
{
    return OxelGUIToolkit::CUiSingleton<CLayoutManager>::Instance()->GetClientMainWindowAPI();
}

// [frame ID, plug-in ID]; the plug-in ID stays as it was when the list has one item.
bool ReadData(const QVariant& data, QString& frameID, QString& pluginID)
{
    if (!data.isValid())
    {
        return false;
    }
    const QStringList ids = data.toStringList();
    if (ids.isEmpty())
    {
        return false;
    }
    frameID = ids.at(0);
    if (ids.size() > 1)
    {
        pluginID = ids.at(1);
    }
    return true;
}
} // namespace

int FindIndex(const QString& frameID, const QString& pluginID)
{
    QVector<TabSortElement> tabs;
    ViewElements()->GetOperationSortTabs(tabs);
    for (int n = 0; n < tabs.size(); ++n)
    {
        if (tabs.at(n).strFrameID == frameID && tabs.at(n).strPluginID == pluginID)
        {
            return n;
        }
    }
    return tabs.size();
}

CBaseDragFrame::CBaseDragFrame(CWindowTitle* title, QWidget* parent, Qt::WindowFlags flags)
    : QFrame(parent, flags), m_pTabScene(nullptr), m_pTopFrame(new QFrame(this)), m_pStackedWidget(nullptr),
      m_pWindowTitle(title)
{
    m_pWindowTitle->setParent(this);
    setAcceptDrops(true);
    resize(kFrameSize);
    setAttribute(Qt::WA_DeleteOnClose);
    connect(this, &CBaseDragFrame::SignalShowSize, m_pWindowTitle, &CWindowTitle::SignalShowSize);
    connect(m_pWindowTitle, &CWindowTitle::SignalChangeSystem, this, &CBaseDragFrame::OnSignalChangeSystem);

    m_pStackedWidget = new QStackedWidget(this);
    m_pTopFrame->setObjectName("pTopFrame");
    m_pTopFrame->setStyleSheet(
        "QGraphicsView,QFrame{border-image:url(:/Tessel/Tab/Images/Public/Control/Tab/TabBg.png);}");

    m_pTabScene = new OxelGUIToolkit::CTabScene(this, true);
    if (IClientTabSceneAPI* api = OxelGUIToolkit::CUiSingleton<CLayoutManager>::Instance()->GetClientTabSceneAPI())
    {
        const int style = api->GetTabStyle();
        if (style >= 0 && style <= 2)
        {
            m_pTabScene->SetTabStyle((style + 1) % 3);
        }
        const int position = api->GetTabOrientation();
        if (position == 0)
        {
            m_pTabScene->SetTabPosition(0);
            m_pTopFrame->setFixedHeight(kTabBarHeight);
        }
        else if (position == 2)
        {
            m_pTabScene->SetTabPosition(1);
            m_pTopFrame->setFixedWidth(kTabBarWidth);
        }
    }
    auto* layout = new QGridLayout(m_pTopFrame);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new OxelGUIToolkit::CTabView(m_pTabScene, m_pTopFrame), 0, 0);

    using OxelGUIToolkit::CTabScene;
    connect(m_pTabScene, &CTabScene::SignalTabAboutToClose, this, &CBaseDragFrame::OnTabClosed);
    connect(m_pTabScene, &CTabScene::SignalCurrentChanged, this, &CBaseDragFrame::OnTabChanged);
    connect(m_pTabScene, &CTabScene::SignalTabDuplicateSelected, this, &CBaseDragFrame::OnTabDuplicateSelected);
    connect(m_pTabScene, &CTabScene::SignalTabMoved, this, &CBaseDragFrame::OnTabMoved);
    connect(m_pTabScene, &CTabScene::SignalTabDragAdded, this, &CBaseDragFrame::OnDragEnterTabBar);
    connect(m_pTabScene, &CTabScene::SignalDragLeaveTabBar, this, &CBaseDragFrame::OnDragLeaveTabBar);
    connect(m_pTabScene, &CTabScene::SignalDragOutTabBar, this, &CBaseDragFrame::OnDragOutTabBar);
    connect(m_pTabScene, &CTabScene::SignalTabDragFinished, this, &CBaseDragFrame::OnTabDragFinished);
}

CBaseDragFrame::~CBaseDragFrame()
{
    // The pages belong to their module entries: they leave before the frame's children are deleted.
    while (m_pStackedWidget->count() > 0)
    {
        QWidget* widget = m_pStackedWidget->widget(0);
        m_pStackedWidget->removeWidget(widget);
        if (widget != m_pCaptureLabel)
        {
            DetachPage(widget);
        }
    }
    Restore()->RemoveWnd(this);
}

QMap<int, QWidget*> CBaseDragFrame::Parts() const
{
    return {{1, m_pWindowTitle}, {2, m_pTopFrame}, {3, m_pStackedWidget}};
}

void CBaseDragFrame::InsertTab(const QString& frameID, const QString& pluginID)
{
    const int existing = GetTabIndex(frameID, pluginID);
    if (existing >= 0)
    {
        m_pTabScene->SetCurrentIndex(existing);
        return;
    }
    tessel::IAbstractWidget* entry = Registry()->GetAbstractWidget(frameID, pluginID);
    if (entry == nullptr || entry->GetOperatorView() == nullptr)
    {
        return;
    }
    if (!entry->ShowView())
    {
        return;
    }
    if (frameID == kMixedTargetDetectionAlarm)
    {
        return;
    }
    const bool fixed = ViewElements()->IsFixed(frameID, pluginID);
    const int sortIndex = FindIndex(frameID, pluginID);
    int position = m_pTabScene->GetCount();
    for (int n = 0; n < m_pTabScene->GetCount(); ++n)
    {
        QString tabFrameID;
        QString tabPluginID;
        GetTabData(n, tabFrameID, tabPluginID);
        const bool tabFixed = ViewElements()->IsFixed(tabFrameID, tabPluginID);
        const int tabSortIndex = FindIndex(tabFrameID, tabPluginID);
        // Fixed tabs are passed over by the others; among equal sort indexes the newer tab goes left.
        if (fixed ? tabSortIndex > sortIndex : (!tabFixed && tabSortIndex >= sortIndex))
        {
            position = n;
            break;
        }
    }
    const QString name = entry->GetTabName();
    position =
        m_pTabScene->InsertTab(position, QIcon(entry->GetTabIcon()), name, QStringList{frameID, pluginID}, fixed);
    m_pTabScene->SetTabToolTip(position, name);
    Restore()->InsertValue(this, position, frameID, pluginID);
    m_pTabScene->SetCurrentIndex(position);
    UpdateTabDragEnable();
}

int CBaseDragFrame::GetTabIndex(const QString& frameID, const QString& pluginID) const
{
    if (frameID.isEmpty() && pluginID.isEmpty())
    {
        return -1;
    }
    for (int n = 0; n < m_pTabScene->GetCount(); ++n)
    {
        const QVariant data = m_pTabScene->TabData(n);
        if (!data.isValid())
        {
            return -1;
        }
        const QStringList ids = data.toStringList();
        if (!ids.isEmpty() && ids.at(0) == frameID && ids.value(1) == pluginID)
        {
            return n;
        }
    }
    return -1;
}

bool CBaseDragFrame::GetTabData(int index, QString& frameID, QString& pluginID) const
{
    return ReadData(m_pTabScene->TabData(index), frameID, pluginID);
}

void CBaseDragFrame::Close()
{
    const int count = m_pTabScene->GetCount();
    for (int n = 0; n < count && m_pTabScene->GetCount() > 0 && CanCloseTab(0); ++n)
    {
        CloseTab(0);
    }
}

void CBaseDragFrame::ShowSize(int iWidth, int iHeight)
{
    emit SignalShowSize(iWidth, iHeight);
}

void CBaseDragFrame::CaptureFillPage(const QString& frameID, const QString& pluginID)
{
    TLOG_INFO(kGuideCategory, "[Begin Capture.]");
    QString currentFrameID;
    QString currentPluginID;
    tessel::IAbstractWidget* entry = TabEntry(m_pTabScene->GetCurrentIndex(), &currentFrameID, &currentPluginID);
    QWidget* page = entry != nullptr ? entry->GetOperatorView() : nullptr;
    if (page != nullptr && currentFrameID == frameID && currentPluginID == pluginID)
    {
        // The page paints itself into the picture: a grab of the screen would also take the window's title and
        // tab rows and whatever lies over the page then, such as the menu that started the guide.
        const QPixmap picture = page->grab();
        delete m_pCaptureLabel;
        m_pCaptureLabel = new QLabel(this);
        m_pCaptureLabel->setPixmap(picture);
        page->hide();
        m_pStackedWidget->addWidget(m_pCaptureLabel);
        m_pStackedWidget->setCurrentWidget(m_pCaptureLabel);
    }
    TLOG_INFO(kGuideCategory, "[End Capture.]");
}

void CBaseDragFrame::RemoveCaptureFillPage()
{
    OnTabChanged(m_pTabScene->GetCurrentIndex());
}

void CBaseDragFrame::SetAuxiliaryDragFrameVisible(bool visible)
{
    for (int n = 1; QWidget* window = Restore()->GetWndByIndex(n); ++n)
    {
        window->setVisible(visible);
    }
}

tessel::IAbstractWidget* CBaseDragFrame::TabEntry(int index, QString* frameID, QString* pluginID) const
{
    QString tabFrameID;
    QString tabPluginID;
    if (!GetTabData(index, tabFrameID, tabPluginID))
    {
        return nullptr;
    }
    if (frameID != nullptr)
    {
        *frameID = tabFrameID;
    }
    if (pluginID != nullptr)
    {
        *pluginID = tabPluginID;
    }
    return Registry()->GetAbstractWidget(tabFrameID, tabPluginID);
}

bool CBaseDragFrame::AskStopWorking(tessel::IAbstractWidget* entry) const
{
    if (!entry->IsWorking())
    {
        return true;
    }
    auto* self = const_cast<CBaseDragFrame*>(this);
    if (OxelGUIToolkit::CWarningDlg::CheckMessageInfo(tr("Information"),
                                                      entry->GetWorkInfomation() + tr("Stop it now?"), self) != 1)
    {
        return false;
    }
    entry->StopWorking();
    return true;
}

void CBaseDragFrame::RemoveTabOf(int index, tessel::IAbstractWidget* entry, const QString& frameID,
                                 const QString& pluginID)
{
    DetachPage(entry->GetOperatorView());
    Restore()->RemoveValue(this, frameID, pluginID);
    m_pTabScene->RemoveTab(index);
    entry->HideView();
    UpdateTabDragEnable();
}

void CBaseDragFrame::DetachPage(QWidget* page)
{
    if (page == nullptr || !isAncestorOf(page))
    {
        return;
    }
    m_pStackedWidget->removeWidget(page);
    page->hide();
    page->setParent(nullptr);
}

void CBaseDragFrame::OnTabClosed(int index)
{
    if (index >= 0 && CanCloseTab(static_cast<unsigned int>(index)))
    {
        CloseTab(static_cast<unsigned int>(index));
    }
}

void CBaseDragFrame::OnTabChanged(int index)
{
    if (index == -1)
    {
        return;
    }
    QString frameID;
    QString pluginID;
    tessel::IAbstractWidget* entry = TabEntry(index, &frameID, &pluginID);
    QWidget* page = entry != nullptr ? entry->GetOperatorView() : nullptr;
    if (page == nullptr)
    {
        return;
    }
    Restore()->SetCurrentValue(this, frameID, pluginID);
    m_strCurrentFrameID = frameID;
    m_strCurrentPluginID = pluginID;
    if (CPublicClientController* controller = Controller())
    {
        controller->SetCurrentFrame(frameID, pluginID);
    }
    // The stack shows one page at a time; the one it showed leaves the frame, a still picture is dropped.
    while (m_pStackedWidget->count() > 0)
    {
        QWidget* widget = m_pStackedWidget->widget(0);
        m_pStackedWidget->removeWidget(widget);
        if (widget == m_pCaptureLabel)
        {
            m_pCaptureLabel->deleteLater();
            m_pCaptureLabel = nullptr;
        }
        else if (widget != page)
        {
            DetachPage(widget);
        }
    }
    m_pStackedWidget->addWidget(page);
    m_pStackedWidget->setCurrentWidget(page);
    page->show();
    m_pStackedWidget->update();
}

void CBaseDragFrame::OnTabMoved(int from, int to)
{
    Restore()->MoveValue(this, from, to);
}

void CBaseDragFrame::OnDragEnterTabBar(int index)
{
    QString frameID;
    QString pluginID;
    if (GetTabData(index, frameID, pluginID))
    {
        Restore()->InsertValue(this, index, frameID, pluginID);
    }
    UpdateTabDragEnable();
}

void CBaseDragFrame::OnDragLeaveTabBar()
{
    QString frameID;
    QString pluginID;
    if (!ReadData(m_pTabScene->GetDragOutTabData(), frameID, pluginID))
    {
        return;
    }
    tessel::IAbstractWidget* entry = Registry()->GetAbstractWidget(frameID, pluginID);
    QWidget* page = entry != nullptr ? entry->GetOperatorView() : nullptr;
    if (page == nullptr)
    {
        return;
    }
    const QPixmap picture = page->grab();
    if (!picture.isNull())
    {
        m_pTabScene->SetDragPixmap(picture.scaled(kDragPictureSize, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    }
    DetachPage(page);
    Restore()->RemoveValue(this, frameID, pluginID);
    UpdateTabDragEnable();
    if (m_pTabScene->GetCount() == 0)
    {
        m_bCloseAfterDrag = true;
    }
}

void CBaseDragFrame::OnTabDragFinished()
{
    // The tab may have been dropped back onto this very bar.
    if (m_bCloseAfterDrag)
    {
        m_bCloseAfterDrag = false;
        if (m_pTabScene->GetCount() == 0)
        {
            close();
        }
    }
}

void CBaseDragFrame::OnDragOutTabBar()
{
    QString frameID;
    QString pluginID;
    if (ReadData(m_pTabScene->GetDragOutTabData(), frameID, pluginID))
    {
        OxelGUIToolkit::CUiSingleton<CMainWindowManager>::Instance()->ShowAuxiliaryFrame(frameID, pluginID, false);
    }
}

void CBaseDragFrame::OnTabDuplicateSelected(int index)
{
    QString frameID;
    QString pluginID;
    if (index != -1 && GetTabData(index, frameID, pluginID))
    {
        if (CPublicClientController* controller = Controller())
        {
            controller->SetCurrentFrame(frameID, pluginID);
        }
    }
}

void CBaseDragFrame::OnSignalChangeSystem(int iSystemType)
{
    emit SignalChangeSystem(iSystemType);
    const QMap<int, QWidget*> parts = Parts();
    auto* mainTitle = qobject_cast<CMainWindowTitle*>(m_pWindowTitle);
    const bool known =
        iSystemType == IClientMainWindowAPI::ClientSystem || iSystemType == IClientMainWindowAPI::ACSClientSystem;
    if (mainTitle != nullptr && known)
    {
        mainTitle->ChangeToSystem(static_cast<IClientMainWindowAPI::SystemType>(iSystemType));
    }
    m_pStackedWidget->hide();
    m_pTopFrame->hide();
    CPublicClientController* controller = Controller();
    if (controller != nullptr)
    {
        controller->ShowACSClientSystemWindow(0);
    }
    SetAuxiliaryDragFrameVisible(false);
    IClientMainWindowAPI* layout = MainWindowLayout();
    if (iSystemType == IClientMainWindowAPI::ACSClientSystem)
    {
        if (layout != nullptr)
        {
            layout->LayoutMainFrame(this, parts, IClientMainWindowAPI::ACSClientSystem);
        }
        if (controller != nullptr)
        {
            controller->ShowACSClientSystemWindow(1);
        }
    }
    else if (iSystemType == IClientMainWindowAPI::ClientSystem)
    {
        m_pStackedWidget->show();
        m_pTopFrame->show();
        SetAuxiliaryDragFrameVisible(true);
        if (layout != nullptr)
        {
            layout->LayoutMainFrame(this, parts, IClientMainWindowAPI::ClientSystem);
        }
    }
}

bool CBaseDragFrame::event(QEvent* event)
{
    if (event->type() == static_cast<QEvent::Type>(CCustomEvent::SHOW_FRAME))
    {
        auto* open = dynamic_cast<CCustomEvent*>(event);
        const QString frameID =
            open != nullptr ? open->GetPairData(static_cast<int>(CCustomEvent::KEY_FRAME_ID)).toString() : QString();
        const QString pluginID =
            open != nullptr ? open->GetPairData(static_cast<int>(CCustomEvent::KEY_PLUGIN_ID)).toString() : QString();
        InsertTab(frameID, pluginID);
        return true;
    }
    if (event->type() == static_cast<QEvent::Type>(CCustomEvent::RESTORE_WORK_STATE))
    {
        Registry()->RestoreAllFrameWorkState();
        return true;
    }
    return QFrame::event(event);
}

void CBaseDragFrame::customEvent(QEvent* event)
{
    if (event->type() == static_cast<QEvent::Type>(CCustomEvent::SET_CURRENT_TAB))
    {
        if (auto* select = dynamic_cast<CCustomEvent*>(event))
        {
            m_pTabScene->SetCurrentIndex(select->GetPairData(static_cast<int>(CCustomEvent::KEY_TAB_INDEX)).toInt());
        }
        return;
    }
    QFrame::customEvent(event);
}

void CBaseDragFrame::closeEvent(QCloseEvent* event)
{
    Close();
    if (m_pTabScene->GetCount() == 0)
    {
        event->accept();
    }
    else
    {
        event->ignore();
    }
}

void CBaseDragFrame::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    const int width = event->size().width();
    const int height = event->size().height();
    m_pWindowTitle->setGeometry(1, 0, width - 2, kTitleHeight);
    m_pTopFrame->setGeometry(1, kTitleHeight, width - 2, kTabBarHeight);
    m_pStackedWidget->setGeometry(1, kTitleHeight + kTabBarHeight, width - 2,
                                  height - (kTitleHeight + kTabBarHeight + 1));
    if (CPublicClientController* controller = Controller())
    {
        controller->MoveACSClientSystemWindow(QRect(1, kTitleHeight, width - 2, height + 6));
    }
}
} // namespace Tessel
