#include "ui/LocalLog/CalvorSearchObject.h"

#include <PluginAPI/Device/AbstractCalvorDevice.h>

#include <OxelGUIToolkit/TreeViewItem.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <OxelGUIToolkit/WaitWatcher.h>

#include <QtCore/QDateTime>
#include <QtCore/QStringList>
#include <QtCore/QThread>
#include <QtWidgets/QWidget>

namespace Tessel
{
namespace
{
constexpr int kEventLogNotice = 16;
constexpr int kLoginWaitSeconds = 30;
const char kLoading[] = ":/Tessel/Dialog/Images/Public/Control/Dialog/Loading.gif";
} // namespace

CCalvorSearchObject::CCalvorSearchObject(QObject* parent) : CLogSearchObject(parent)
{
    qRegisterMetaType<Vistrel::CCalvorDeviceEvent>("Vistrel::CCalvorDeviceEvent");
    connect(this, &CCalvorSearchObject::SignalCalvorDeviceEvent, this, &CCalvorSearchObject::OnCalvorDeviceEvent);
}

CCalvorSearchObject::~CCalvorSearchObject()
{
    if (m_pDevice != nullptr)
    {
        m_pDevice->UnregisterObserver(this);
    }
    m_listItems.clear();
}

bool CCalvorSearchObject::StartSearchLog(tessel::IAbstractCalvorDevice* device, long start, long end)
{
    if (device == nullptr)
    {
        return false;
    }
    // A search left running is ended first: its panel would otherwise keep notifying this object after it is
    // gone, since only the last device is unregistered.
    if (m_pDevice != nullptr)
    {
        m_pDevice->UnregisterObserver(this);
    }
    m_pDevice = device;
    if (!device->IsLogin())
    {
        device->Login();
        QWidget* parentWidget = qobject_cast<QWidget*>(parent());
        OxelGUIToolkit::CUiSingleton<OxelGUIToolkit::CWaitWatcher>::Instance()->Run(
            this, &CCalvorSearchObject::LoginDevice, parentWidget, kLoading, tr("Processing..."));
    }
    m_listItems.clear();
    m_bFoundAny = false;
    m_iStartTime = start;
    m_iEndTime = end;
    m_pDevice = device;
    device->RegisterObserver(this);
    if (!device->SearchEventLog())
    {
        emit SignalSearchError();
        return false;
    }
    return true;
}

void CCalvorSearchObject::LoginDevice()
{
    for (int second = 0; second < kLoginWaitSeconds && !m_pDevice->IsLogin(); ++second)
    {
        QThread::sleep(1);
    }
}

void CCalvorSearchObject::StopSearchLog()
{
    if (m_pDevice != nullptr)
    {
        m_pDevice->UnregisterObserver(this);
        m_pDevice = nullptr;
    }
}

void CCalvorSearchObject::GetLogSearchData(QList<OxelGUIToolkit::CTreeViewItem*>& list)
{
    list = m_listItems;
    m_listItems.clear();
}

void CCalvorSearchObject::UpdateCalvorDeviceState(const tessel::IAbstractCalvorDeviceObserver::Param& param)
{
    if (param.iState != kEventLogNotice)
    {
        return;
    }
    emit SignalCalvorDeviceEvent(
        Vistrel::CCalvorDeviceEvent(param.iState, param.uiDeviceID, param.strInfo, param.strLogInfo));
}

void CCalvorSearchObject::OnCalvorDeviceEvent(const Vistrel::CCalvorDeviceEvent& event)
{
    // A notice still queued when the search was stopped belongs to no search: its end signal would reach the
    // page while it waits for another search, and hand that search's rows over early.
    if (m_pDevice == nullptr)
    {
        return;
    }
    const QStringList entries = QString::fromUtf8(event.GetLogInfo().c_str()).split("@@", Qt::KeepEmptyParts);
    for (const QString& entry : entries)
    {
        const QStringList pieces = entry.split("##", Qt::KeepEmptyParts);
        if (pieces.size() < 2)
        {
            continue;
        }
        const uint time = QDateTime::fromString(pieces[0], "yyyy-MM-dd hh:mm:ss").toTime_t();
        if (m_iStartTime <= time && time <= m_iEndTime)
        {
            auto* row = new OxelGUIToolkit::CTreeViewItem();
            for (int column = 0; column < 7; ++column)
            {
                row->SetData(column, QString());
            }
            row->SetData(0, pieces[0]);
            row->SetData(7, pieces[1]);
            row->SetData(7, pieces[1], Qt::ToolTipRole);
            m_listItems.append(row);
            m_bFoundAny = true;
        }
    }
    if (!m_bFoundAny)
    {
        emit SignalSearchError();
    }
    emit SignalOver(false);
}
} // namespace Tessel
