#include "ui/EventManagement/EventSaveFlow.h"

#include "controller/Plugin/ICamera.h"

#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <Vistrel/InformationMgr.h>
#include <Vistrel/LogicModel.h>
#include <Vistrel/PublicClientController.h>
#include <Vistrel/ShowNoPrivilegeWay.h>

#include <QtCore/QCoreApplication>

#include <algorithm>

namespace EventPage
{
namespace
{
constexpr int kEventConfigRight = 408;
}

bool MayConfigureEvents(QWidget* parent)
{
    CPublicClientController* facade = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
    return facade != nullptr && facade->CheckOtherOperRight(kEventConfigRight, parent, Vistrel::NO_PRIVILEGE_TELL);
}

QString SaveFailureText(const QString& title, const QStringList& names)
{
    QString text =
        title + QLatin1Char(' ') + QCoreApplication::translate("CBaseEventConfig", "Save failed! Error item:");
    for (const QString& name : names)
    {
        text += QLatin1Char('\n') + name;
    }
    return text;
}

void CFailedCameras::Clear()
{
    m_ids.clear();
    m_names.clear();
}

void CFailedCameras::Add(unsigned int cameraID, const QString& name)
{
    if (!Contains(cameraID))
    {
        m_ids.push_back(cameraID);
        m_names.append(name);
    }
}

void CFailedCameras::AddFirst(unsigned int cameraID, const QString& name)
{
    if (!Contains(cameraID))
    {
        m_ids.insert(m_ids.begin(), cameraID);
        m_names.prepend(name);
    }
}

bool CFailedCameras::Contains(unsigned int cameraID) const
{
    return std::find(m_ids.begin(), m_ids.end(), cameraID) != m_ids.end();
}

void ReportSave(const QString& title, const CFailedCameras& failed, QWidget* parent)
{
    auto* notices = OxelGUIToolkit::CUiSingleton<Vistrel::CInformationMgr>::Instance();
    if (failed.IsEmpty())
    {
        notices->ShowInformationAtScreenRightBottom(QCoreApplication::translate("CBaseEventConfig", "Save successful."),
                                                    parent, false, false, false);
        return;
    }
    notices->ShowInfoAtRightBottomANDAddEvent(SaveFailureText(title, failed.Names()), parent);
}

void WriteEventConfigLogs(const std::vector<unsigned int>& cameraIDs, const CFailedCameras& failed,
                          Vistrel::CLogicModel* cameras)
{
    CPublicClientController* facade = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
    if (facade == nullptr || cameras == nullptr)
    {
        return;
    }
    for (unsigned int cameraID : cameraIDs)
    {
        tessel::ICamera* camera = failed.Contains(cameraID) ? nullptr : cameras->FindCameraByCameraID(cameraID);
        if (camera != nullptr)
        {
            facade->WriteCameraEventConfigLog(camera->ToStruct());
        }
    }
}
} // namespace EventPage
