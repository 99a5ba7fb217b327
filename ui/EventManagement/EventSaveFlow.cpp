#include "ui/EventManagement/EventSaveFlow.h"

#include "ui/EventManagement/BaseEventConfig.h"
#include "ui/EventManagement/EventLinkageTables.h"
#include "ui/EventManagement/EventParamCopy.h"
#include "ui/resources/CheckedEncodeGroupModel.h"

#include <PluginAPI/Plugin/ICamera.h>

#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/SecondarySortFilterModel.h>
#include <OxelGUIToolkit/SortFilterModel.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <Vistrel/InformationMgr.h>
#include <Vistrel/LogicModel.h>
#include <Vistrel/PublicClientController.h>
#include <Vistrel/ShowNoPrivilegeWay.h>

#include <QtCore/QCoreApplication>

#include <algorithm>
#include <memory>

namespace EventPage
{
namespace
{
constexpr int kEventConfigRight = 408;
constexpr int kCameraIDRole = 676;
// The header of a copy tree shows a check box.
constexpr int kHeaderCheckRole = 386;
// "1" on other makers' resources and cameras of transport devices.
constexpr int kOtherMakersRole = 670;
// 0 group and folder rows, 1 cameras.
constexpr int kFilterKeyRole = 719;
} // namespace

void SetCopyTreeHeader(QAbstractItemModel* model)
{
    model->setHeaderData(0, Qt::Horizontal, QCoreApplication::translate("CBaseEventConfig", "All"), Qt::DisplayRole);
    model->setHeaderData(0, Qt::Horizontal, 0, Qt::CheckStateRole);
    model->setHeaderData(0, Qt::Horizontal, true, kHeaderCheckRole);
    model->setHeaderData(0, Qt::Horizontal, int(Qt::AlignLeft | Qt::AlignVCenter), Qt::TextAlignmentRole);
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

bool ChooseCopyTargets(int copyType, const QString& cameraName, unsigned int cameraID, QWidget* parent,
                       bool (&choices)[9], std::vector<unsigned int>& targets, bool option, bool hideOtherMakers)
{
    CEventParamCopy dialog(static_cast<CEventParamCopy::Event_Type>(copyType), cameraName, parent, option);
    auto* cameras = new CCheckedEncodeGroupModel(&dialog);
    std::unique_ptr<QSortFilterProxyModel> proxy;
    if (hideOtherMakers)
    {
        auto secondary = std::make_unique<OxelGUIToolkit::CSecondarySortFilterModel>();
        secondary->setFilterRole(kOtherMakersRole);
        secondary->setFilterRegExp(QRegExp(QStringLiteral("0")));
        secondary->SetSecondaryFilterRole(kFilterKeyRole);
        secondary->SetSecondaryFilterRegExp(QStringLiteral("0|1"));
        proxy = std::move(secondary);
    }
    else
    {
        proxy = std::make_unique<OxelGUIToolkit::CSortFilterModel>();
        proxy->setFilterRole(kFilterKeyRole);
        proxy->setFilterRegExp(QRegExp(QStringLiteral("0|1")));
    }
    proxy->setDynamicSortFilter(true);
    proxy->setSourceModel(cameras);
    dialog.SetCopyTreeModel(proxy.get(), kCameraIDRole, QRegExp(QStringLiteral("^%1$").arg(cameraID)));
    const bool accepted = dialog.exec() == 1;
    if (accepted)
    {
        const CEventParamCopy::CopyItemStruct items = dialog.GetCopyItems();
        const bool chosen[9] = {items.bEnable,      items.bArmSchedule,  items.bArmRegions,
                                items.bSensitivity, items.bLocalLinkage, items.bLinkCamera,
                                items.bRegionType,  items.bLinkTrigger,  items.bLinkSiren};
        std::copy(std::begin(chosen), std::end(chosen), std::begin(choices));
        targets = cameras->GetCheckedCameras();
    }
    proxy->setSourceModel(nullptr);
    return accepted;
}

void CopyTargetParameters(const Vistrel::CLogicModel* cameras, const std::vector<unsigned int>& targets,
                          QList<ParameterStruct>& parameters, std::vector<unsigned int>& targetIDs)
{
    parameters.clear();
    targetIDs.clear();
    for (unsigned int targetID : targets)
    {
        tessel::ICamera* target = cameras != nullptr ? cameras->FindCameraByCameraID(targetID) : nullptr;
        if (target == nullptr)
        {
            continue;
        }
        ParameterStruct parameter;
        parameter.nLoginID = target->GetUserID();
        parameter.nNo = target->GetChannelNo();
        parameter.strName = QString::fromStdString(target->GetCameraName());
        parameters.append(parameter);
        targetIDs.push_back(targetID);
    }
}

void CopyClientLinkage(const std::vector<unsigned int>& targetIDs, int eventKind,
                       const tessel::TriggerActionStruct& source, bool clientActions, bool linkedCamera,
                       Vistrel::CLogicModel* cameras, CFailedCameras& failed)
{
    for (unsigned int targetID : targetIDs)
    {
        tessel::ICamera* target =
            failed.Contains(targetID) || cameras == nullptr ? nullptr : cameras->FindCameraByCameraID(targetID);
        if (target == nullptr)
        {
            continue;
        }
        const QString name = QString::fromStdString(target->GetCameraName());
        tessel::TriggerActionStruct action;
        if (!target->GetEvent(action, tessel::Event::EventType(eventKind)))
        {
            failed.Add(targetID, name);
            continue;
        }
        CopyTriggerAction(action, source, clientActions, linkedCamera);
        if (!target->SetEvent(tessel::Event::EventType(eventKind), action))
        {
            failed.Add(targetID, name);
        }
    }
}

bool RowsHoldCamera(const QAbstractItemModel* model, const QModelIndex& parent, int first, int last,
                    unsigned int cameraID)
{
    return RowsHoldValue(model, parent, first, last, kCameraIDRole, cameraID);
}

bool RowsHoldValue(const QAbstractItemModel* model, const QModelIndex& parent, int first, int last, int role,
                   unsigned int id)
{
    if (model == nullptr)
    {
        return false;
    }
    for (int row = first; row <= last; ++row)
    {
        const QModelIndex index = model->index(row, 0, parent);
        const QVariant value = index.data(role);
        if (value.isValid() && value.toUInt() == id)
        {
            return true;
        }
        const int children = model->rowCount(index);
        if (children > 0 && RowsHoldValue(model, index, 0, children - 1, role, id))
        {
            return true;
        }
    }
    return false;
}
} // namespace EventPage
