#include "ui/EventManagement/EventManagement.h"

#include "controller/Plugin/PluginManager.h"
#include "ui/EventManagement/ACSEventConfig.h"
#include "ui/EventManagement/AlarmInEventConfig.h"
#include "ui/EventManagement/CameraEvent.h"
#include "ui/EventManagement/ChanCtrlEventConfig.h"
#include "ui/EventManagement/CrossDeviceEventWidget.h"
#include "ui/EventManagement/DeviceEventConfig.h"
#include "ui/EventManagement/EventCardLinkWidget.h"
#include "ui/EventManagement/EventManagementImages.h"
#include "ui/EventManagement/RegionEventConfig.h"

#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/TableWidget.h>
#include <OxelGUIToolkit/WarningDlg.h>
#include <Vistrel/PublicClientController.h>

#include <QtGui/QIcon>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QTabWidget>

namespace Tessel
{
namespace
{
constexpr int kPageCount = 8;
constexpr int kTabCount = 9;
constexpr int kRegionKey = 3;
constexpr int kACSKey = 4;
constexpr int kEmapRow = 2;

struct TabInfo
{
    const char* text;
    const char* icon;
    const char* selectedIcon;
};

const TabInfo kTabs[kTabCount] = {
    {QT_TRANSLATE_NOOP("Tessel::CEventManagement", "Camera Event"), "Camera.png", "CameraHover.png"},
    {QT_TRANSLATE_NOOP("Tessel::CEventManagement", "Alarm Input Event"), "AlarmImport.png", "AlarmInputHover.png"},
    {QT_TRANSLATE_NOOP("Tessel::CEventManagement", "Exception"), "Device.png", "DeviceHover.png"},
    {QT_TRANSLATE_NOOP("Tessel::CEventManagement", "Arming Region Event"), "Region.png", "RegionHover.png"},
    {QT_TRANSLATE_NOOP("Tessel::CEventManagement", "ACS Event"), "Door.png", "DoorHover.png"},
    {QT_TRANSLATE_NOOP("Tessel::CEventManagement", "Card Link"), "EventCardLink.png", "EventCardLinkHover.png"},
    {QT_TRANSLATE_NOOP("Tessel::CEventManagement", "Cross Device Link"), "CrossDevice.png", "CrossDeviceHover.png"},
    {QT_TRANSLATE_NOOP("Tessel::CEventManagement", "Channel Controller Event Link"), "ChannelControllerEventLink.png",
     "ChannelControllerEventLinkHover.png"},
    {QT_TRANSLATE_NOOP("Tessel::CEventManagement", "Calvor Control Panel Event"), "Calvor.png", "CalvorHover.png"},
};

QIcon TabIcon(const char* file)
{
    return QIcon(QStringLiteral(":/Tessel/EventManagement/Images/EventManagement/") + QLatin1String(file));
}

bool IsEmapPluginLoaded()
{
    return Tamber::CSingleton<tessel::CPluginManager>::Instance()->FindAppPlugin("EmapPlugin") != nullptr;
}
} // namespace

CEventManagement::CEventManagement(QWidget* parent) : CEventManagement(parent, &CEventManagement::CreateDefaultPage) {}

CEventManagement::CEventManagement(QWidget* parent, PageFactory factory) : QFrame(parent), m_factory(std::move(factory))
{
    InitEventManagementImages();
    m_ui.setupUi(this);

    m_ui.m_pLabelRegionType->setText(tr("Arming Region Type") + QStringLiteral(":"));
    m_ui.m_pLabelRegionName->setText(tr("Arming Region Name") + QStringLiteral(":"));

    for (int index = 0; index < kTabCount && index < m_ui.m_pTabWidget->count(); ++index)
    {
        const QString text = tr(kTabs[index].text);
        m_ui.m_pTabWidget->setTabText(index, text);
        m_ui.m_pTabWidget->setTabToolTip(index, text);
        m_ui.m_pTabWidget->setTabIcon(index, TabIcon(index == 0 ? kTabs[index].selectedIcon : kTabs[index].icon));
    }

    // Areas are drawn on the live view of these pages, not edited by buttons.
    for (QWidget* button :
         {static_cast<QWidget*>(m_ui.m_pBtnWhole_Cover),        static_cast<QWidget*>(m_ui.m_pBtnDeleteSelect_Cover),
          static_cast<QWidget*>(m_ui.m_pbtnDrawLine),           static_cast<QWidget*>(m_ui.m_pbtnSelectLine),
          static_cast<QWidget*>(m_ui.m_pBtnDeleteOneTPlane),    static_cast<QWidget*>(m_ui.m_pBtnDeleteAll_TPlane),
          static_cast<QWidget*>(m_ui.m_pbtnDrawRegion),         static_cast<QWidget*>(m_ui.m_pbtnSelectRegion),
          static_cast<QWidget*>(m_ui.m_pBtnDeleteOneRegion),    static_cast<QWidget*>(m_ui.m_pBtnDeleteAll_Intrusion),
          static_cast<QWidget*>(m_ui.m_pbtnDrawEntrance),       static_cast<QWidget*>(m_ui.m_pbtnSelectEntrance),
          static_cast<QWidget*>(m_ui.m_pBtnDeleteOneEntrance),  static_cast<QWidget*>(m_ui.m_pBtnDeleteAll_Entrance),
          static_cast<QWidget*>(m_ui.m_pbtnDrawExiting),        static_cast<QWidget*>(m_ui.m_pbtnSelectExiting),
          static_cast<QWidget*>(m_ui.m_pBtnDeleteOneExiting),   static_cast<QWidget*>(m_ui.m_pBtnDeleteAll_Exiting),
          static_cast<QWidget*>(m_ui.m_pbtnDrawLoitering),      static_cast<QWidget*>(m_ui.m_pbtnSelectLoitering),
          static_cast<QWidget*>(m_ui.m_pBtnDeleteOneLoitering), static_cast<QWidget*>(m_ui.m_pBtnDeleteAll_Loitering),
          static_cast<QWidget*>(m_ui.m_pbtnDrawRapid),          static_cast<QWidget*>(m_ui.m_pbtnSelectRapid),
          static_cast<QWidget*>(m_ui.m_pBtnDeleteOneRapid),     static_cast<QWidget*>(m_ui.m_pBtnDeleteAll_Rapid),
          static_cast<QWidget*>(m_ui.m_pbtnDrawGroup),          static_cast<QWidget*>(m_ui.m_pbtnSelectGroup),
          static_cast<QWidget*>(m_ui.m_pBtnDeleteOneGroup),     static_cast<QWidget*>(m_ui.m_pBtnDeleteAll_Group),
          static_cast<QWidget*>(m_ui.m_pbtnDrawParking),        static_cast<QWidget*>(m_ui.m_pbtnSelectParking),
          static_cast<QWidget*>(m_ui.m_pBtnDeleteOneParking),   static_cast<QWidget*>(m_ui.m_pBtnDeleteAll_Parking),
          static_cast<QWidget*>(m_ui.m_pbtnDrawBaggage),        static_cast<QWidget*>(m_ui.m_pbtnSelectBaggage),
          static_cast<QWidget*>(m_ui.m_pBtnDeleteOneBaggage),   static_cast<QWidget*>(m_ui.m_pBtnDeleteAll_Baggage),
          static_cast<QWidget*>(m_ui.m_pbtnDrawUnBaggage),      static_cast<QWidget*>(m_ui.m_pbtnSelectUnBaggage),
          static_cast<QWidget*>(m_ui.m_pBtnDeleteOneUnBaggage), static_cast<QWidget*>(m_ui.m_pBtnDeleteAll_UnBaggage)})
    {
        button->hide();
    }

    LoadConfigUI();

    CPublicClientController* facade = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
    if (facade != nullptr)
    {
        connect(facade, &CPublicClientController::SignalSupportDeviceTypeUpdated, this,
                &CEventManagement::OnSupportDeviceTypeUpdated);
    }
    connect(m_ui.m_pTabWidget, &QTabWidget::currentChanged, this, &CEventManagement::OnCurrentTabChanged);
    if (facade != nullptr)
    {
        connect(facade, &CPublicClientController::SignalACSDataChanged, this, &CEventManagement::OnACSDeviceChanged);
    }

    for (QWidget* tab : {m_ui.m_pTabWidgetChanCtrl, m_ui.m_pTabWidgetCrossDevice, m_ui.m_pTabWidgetPage4,
                         m_ui.m_pTabWidgetPage5, m_ui.m_pTabWidgetCardLink, m_ui.m_pTab_Calvor})
    {
        const int index = m_ui.m_pTabWidget->indexOf(tab);
        if (index >= 0)
        {
            m_ui.m_pTabWidget->removeTab(index);
        }
    }
    // The count announced before this frame existed: a module opened later shows the tab too.
    if (facade != nullptr)
    {
        OnACSDeviceChanged(facade->GetACSDeviceCount());
    }
}

CEventManagement::~CEventManagement()
{
    for (auto it = m_mapPages.begin(); it != m_mapPages.end(); ++it)
    {
        delete it.value();
        it.value() = nullptr;
    }
    m_mapPages.clear();
}

CBaseEventConfig* CEventManagement::CreateDefaultPage(int key, Ui::CEventManagement& form, QWidget* frame)
{
    switch (key)
    {
    case 0:
        return new CCameraEvent(form, frame);
    case 1:
        return new CAlarmInEventConfig(form, frame);
    case 2:
        return new CDeviceEventConfig(form, frame);
    case 3:
        return new CRegionEventConfig(form, frame);
    case 4:
        return new CACSEventConfig(form, frame);
    case 5:
        return new ACC::CEventCardLinkWidget(form, frame);
    case 6:
        return new ACC::CCrossDeviceEventWidget(form, frame);
    case 7:
        return new ACC::CChanCtrlEventConfig(form, frame);
    default:
        return nullptr;
    }
}

void CEventManagement::LoadConfigUI()
{
    for (int key = 0; key < kPageCount; ++key)
    {
        m_mapPages.insert(key, m_factory ? m_factory(key, m_ui, this) : nullptr);
    }

    m_ui.m_pTabWidget->removeTab(7);
    m_ui.m_pTabWidget->setCurrentWidget(m_ui.m_pTabWidgetPage1);

    auto* table = AlarmInClientActions();
    const char* rows[] = {QT_TR_NOOP("Audio Warning"), QT_TR_NOOP("Email Linkage"), QT_TR_NOOP("EMap Alarm"),
                          QT_TR_NOOP("Alarm AutoPreview")};
    for (const char* text : rows)
    {
        const int row = table->AddBottomLevelItem();
        table->SetText(row, 0, tr(text));
        table->SetCheckState(row, 0, false);
        if (row == 0)
        {
            table->SetItemWidget(row, 1, m_ui.m_pComboxAlarmInputSound);
        }
    }
    UpdateEmapRow();

    SetTvWallConfigItem();
}

void CEventManagement::UpdateEmapRow()
{
    auto* table = AlarmInClientActions();
    if (table->rowCount() > kEmapRow)
    {
        table->setRowHidden(kEmapRow, !IsEmapPluginLoaded());
    }
}

void CEventManagement::SetTvWallConfigItem()
{
    UpdateEmapRow();
    if (auto* acs = dynamic_cast<CACSEventConfig*>(Page(kACSKey)))
    {
        acs->SetConfigItem();
    }
    if (auto* region = dynamic_cast<CRegionEventConfig*>(Page(kRegionKey)))
    {
        region->SetConfigItem();
    }
    if (auto* camera = dynamic_cast<CCameraEvent*>(Page(0)))
    {
        camera->SetTvWallConfigItem();
    }
}

OxelGUIToolkit::CTableWidget* CEventManagement::AlarmInClientActions() const
{
    return m_ui.m_pTableWidget_AlarmIn_Other;
}

CBaseEventConfig* CEventManagement::Page(int key) const
{
    return static_cast<CBaseEventConfig*>(m_mapPages.value(key, nullptr));
}

QWidget* CEventManagement::TabPageOfKey(int key) const
{
    QWidget* const tabs[kTabCount] = {
        m_ui.m_pTabWidgetPage1,       m_ui.m_pTabWidgetPage2,    m_ui.m_pTabWidgetPage3,
        m_ui.m_pTabWidgetPage4,       m_ui.m_pTabWidgetPage5,    m_ui.m_pTabWidgetCardLink,
        m_ui.m_pTabWidgetCrossDevice, m_ui.m_pTabWidgetChanCtrl, m_ui.m_pTab_Calvor};
    return key >= 0 && key < kTabCount ? tabs[key] : nullptr;
}

int CEventManagement::KeyOfTab(int index) const
{
    QWidget* widget = m_ui.m_pTabWidget->widget(index);
    for (int key = 0; widget != nullptr && key < kTabCount; ++key)
    {
        if (TabPageOfKey(key) == widget)
        {
            return key;
        }
    }
    return -1;
}

void CEventManagement::OfferUnsavedChanges(int key, QWidget* parent) const
{
    CBaseEventConfig* page = Page(key);
    if (page == nullptr || !page->IsChanged())
    {
        return;
    }
    const int answer = OxelGUIToolkit::CWarningDlg::CheckMessageInfo(
        tr("Information"), tr("Event config parameters have been modified, do you want to save?"), parent, QPixmap());
    if (answer == 1)
    {
        page->OnBtnSave();
    }
    else
    {
        page->Restore();
    }
}

void CEventManagement::OnCurrentTabChanged(int index)
{
    QTabWidget* tabs = m_ui.m_pTabWidget;
    for (int i = 0; i < tabs->count(); ++i)
    {
        const int key = KeyOfTab(i);
        if (key >= 0)
        {
            tabs->setTabIcon(i, TabIcon(kTabs[key].icon));
        }
    }

    // The page is named by the tab's widget, not its index: the access-control tab can stand at index 3 before
    // the arming region tab is shown.
    const int newKey = KeyOfTab(index);
    if (newKey < 0)
    {
        return;
    }
    tabs->setTabIcon(index, TabIcon(kTabs[newKey].selectedIcon));
    if (newKey == m_nCurrentPageKey)
    {
        return;
    }
    OfferUnsavedChanges(m_nCurrentPageKey, this);
    m_nCurrentPageKey = newKey;
}

void CEventManagement::OnSupportDeviceTypeUpdated()
{
    QTabWidget* tabs = m_ui.m_pTabWidget;
    if (tabs->indexOf(m_ui.m_pTabWidgetPage4) < 0)
    {
        tabs->insertTab(3, m_ui.m_pTabWidgetPage4, TabIcon(kTabs[kRegionKey].icon), tr(kTabs[kRegionKey].text));
        tabs->setTabToolTip(3, tr(kTabs[kRegionKey].text));
        const int acsIndex = tabs->indexOf(m_ui.m_pTabWidgetPage5);
        if (acsIndex >= 0)
        {
            tabs->setTabIcon(acsIndex, TabIcon(tabs->currentIndex() == acsIndex ? kTabs[kACSKey].selectedIcon
                                                                                : kTabs[kACSKey].icon));
        }
    }
    SetTvWallConfigItem();
    UpdateAllPages();
}

void CEventManagement::OnACSDeviceChanged(const int count)
{
    QTabWidget* tabs = m_ui.m_pTabWidget;
    const int index = tabs->indexOf(m_ui.m_pTabWidgetPage5);
    if (count > 0 && index < 0)
    {
        const int added = tabs->addTab(m_ui.m_pTabWidgetPage5, TabIcon(kTabs[kACSKey].icon), tr(kTabs[kACSKey].text));
        tabs->setTabToolTip(added, tr(kTabs[kACSKey].text));
    }
    else if (count <= 0 && index >= 0)
    {
        if (tabs->currentIndex() == index)
        {
            tabs->setCurrentIndex(index - 1);
        }
        tabs->removeTab(tabs->indexOf(m_ui.m_pTabWidgetPage5));
    }
}

void CEventManagement::ShowView()
{
    if (CBaseEventConfig* camera = Page(0))
    {
        camera->RestorePreview();
    }
}

void CEventManagement::HideView()
{
    if (CBaseEventConfig* camera = Page(0))
    {
        camera->StopPreview();
    }
}

void CEventManagement::UpdateAllPages()
{
    for (int key = 0; key < kPageCount; ++key)
    {
        if (CBaseEventConfig* page = Page(key))
        {
            page->Update();
        }
    }
}

void CEventManagement::UpdateAfterSwitchUser()
{
    UpdateAllPages();
}

bool CEventManagement::IsWorking() const
{
    OfferUnsavedChanges(m_nCurrentPageKey, parentWidget());
    return false;
}
} // namespace Tessel
