#include "ui/MainWindow/Title/AbstractPlayBack.h"
#include "ui_AbstractPlayBack.h"

#include "logical/InterfaceSet.h"
#include "ui/DeviceConfig/DeviceCfgBusiness.h"
#include "ui/resources/GroupMgr.h"
#include <PluginAPI/Device/AbstractDeviceStruct.h>
#include <PluginAPI/Device/AbstractNorvDeviceManager.h>
#include <PluginAPI/Plugin/ICamera.h>

#include <DaxoSDK/DaxoConfig.h>
#include <OxelGUIToolkit/SecondarySortFilterModel.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <Tamber/Singleton.h>
#include <Vistrel/InformationMgr.h>
#include <Vistrel/LogicModel.h>

#include <QtCore/QDateTime>
#include <QtGui/QCloseEvent>
#include <QtWidgets/QAbstractSpinBox>
#include <QtWidgets/QDialog>
#include <QtWidgets/QPushButton>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace
{
constexpr int kOtherMakerRole = 670;
constexpr int kFilterKeyRole = 719;
constexpr int kAlignLeftCentred = Qt::AlignLeft | Qt::AlignVCenter;
constexpr int kChannelsPerGroup = 64;

void Notify(const QString& text, QWidget* parent)
{
    OxelGUIToolkit::CUiSingleton<Vistrel::CInformationMgr>::Instance()->ShowInformationAtScreenRightBottom(
        text, parent, false, false, false);
}

// A zero-terminated text within a field of the given size.
std::string FieldText(const void* field, std::size_t size)
{
    const auto* bytes = static_cast<const char*>(field);
    return std::string(bytes, strnlen(bytes, size));
}
} // namespace

CAbstractPlayBack::CAbstractPlayBack(QWidget* parent)
    : OxelGUIToolkit::CBaseDialog(parent), m_pUi(new Ui_CAbstractPlayBack)
{
    QWidget* content = GetSetUpUiWidget();
    if (content->objectName().isEmpty())
    {
        content->setObjectName(QStringLiteral("CAbstractPlayBack"));
    }
    m_pUi->setupUi(content);
    resize(930, 615);
    SetCloseBtnVisible(true);
    SetTitle(tr("Abstract Video Player"));

    connect(m_pUi->m_pSearchBtn, &QPushButton::clicked, this, &CAbstractPlayBack::OnClickSearchBtn);
    connect(this, &CAbstractPlayBack::SignalErrorCode, this, &CAbstractPlayBack::OnGetErrorCode);

    m_pDeviceCfg = std::make_unique<Tessel::CDeviceCfgBusiness>();

    const QDate today = QDate::currentDate();
    m_pUi->m_pEditStartDateTime->setDateTime(QDateTime(today, QTime(0, 0, 0)));
    QDateTime stop = today.startOfDay();
    stop.setTime(QTime(23, 59, 59));
    m_pUi->m_pEditStopDateTime->setDateTime(stop);
    // The skin's font decides how wide a whole date and time is; the time column grows to it.
    for (QAbstractSpinBox* edit : {static_cast<QAbstractSpinBox*>(m_pUi->m_pEditStartDateTime),
                                   static_cast<QAbstractSpinBox*>(m_pUi->m_pEditStopDateTime)})
    {
        edit->ensurePolished();
        edit->setMinimumWidth(std::max(edit->minimumWidth(), edit->sizeHint().width()));
    }

    Vistrel::CLogicModel* groupModel = OxelGUIToolkit::CUiSingleton<CGroupMgr>::Instance()->GetEncodeGroupMgrModel();
    if (groupModel != nullptr)
    {
        m_pProxyModel = new OxelGUIToolkit::CSecondarySortFilterModel(this);
        m_pProxyModel->setDynamicSortFilter(true);
        m_pProxyModel->setFilterRole(kOtherMakerRole);
        m_pProxyModel->setFilterRegExp(QStringLiteral("0"));
        m_pProxyModel->SetSecondaryFilterRole(kFilterKeyRole);
        m_pProxyModel->SetSecondaryFilterRegExp(QStringLiteral("0|1"));
        m_pProxyModel->setSourceModel(groupModel);
        m_pUi->m_pGroupTreeViewWidget->SetModel(m_pProxyModel);
        m_pGroupModel = groupModel;
        groupModel->setHeaderData(0, Qt::Horizontal, kAlignLeftCentred, Qt::TextAlignmentRole);
    }
    m_pUi->m_pGroupTreeViewWidget->SetTitle(tr("Camera"));
    m_pUi->m_pSearchBtn->setDefault(true);
}

CAbstractPlayBack::~CAbstractPlayBack()
{
    delete m_pUi;
}

void CAbstractPlayBack::ErrorCodeCallback(void* user, int code)
{
    if (user == nullptr)
    {
        return;
    }
    emit static_cast<CAbstractPlayBack*>(user)->SignalErrorCode(code);
}

void CAbstractPlayBack::OnClickSearchBtn()
{
    const QDateTime start = m_pUi->m_pEditStartDateTime->dateTime();
    const QDateTime stop = m_pUi->m_pEditStopDateTime->dateTime();
    if (start >= stop)
    {
        Notify(tr("The start time can't be later than or equal to end time."), this);
        return;
    }
    if (start.date() != stop.date())
    {
        Notify(tr("The start time and end time should be on the same day."), this);
        return;
    }
    const QModelIndex current = m_pUi->m_pGroupTreeViewWidget->CurrentGroupViewIndex();
    if (!current.isValid() || !current.parent().isValid())
    {
        Notify(tr("Please select a camera."), this);
        return;
    }
    if (m_pGroupModel == nullptr)
    {
        return;
    }
    // The tree shows the proxy; the group model knows its own rows only.
    const QModelIndex source =
        m_pProxyModel != nullptr && current.model() == m_pProxyModel ? m_pProxyModel->mapToSource(current) : current;
    const tessel::ICamera* camera = m_pGroupModel->FindCameraByCameraIndex(source);
    if (camera == nullptr)
    {
        return;
    }
    const std::string storageServerGUID = camera->GetStorageServerGUID();
    if (storageServerGUID.empty())
    {
        return;
    }
    tessel::IAbstractNorvDeviceManager* manager =
        Tamber::CSingleton<tessel::CInterfaceSet>::Instance()->GetIAbstractNorvDeviceManager();
    if (manager != nullptr)
    {
        tessel::AbstractNorvDeviceStruct record;
        manager->GetDeviceStructByGUID(record, storageServerGUID);
    }
    // The synopsis search itself belongs to the maker's synopsis library, which the client does not call.
}

void CAbstractPlayBack::OnGetErrorCode(int code)
{
    Notify(tr("Failed to seach abstract playback.") + tr("Error code is") + QStringLiteral(" Tarnix.dll[%1]").arg(code),
           this);
}

int CAbstractPlayBack::GetChannelNoInStorageServer(int loginID, const tessel::ICamera* camera)
{
    constexpr int kNoMatch = 1;
    auto first = std::make_unique<tagDAXO_IPPARACFG_V40>();
    std::memset(first.get(), 0, sizeof(tagDAXO_IPPARACFG_V40));
    if (camera == nullptr || m_pDeviceCfg->GetGroupIPParametersV40(loginID, 0, first.get()) != 0)
    {
        return kNoMatch;
    }
    std::vector<std::unique_ptr<tagDAXO_IPPARACFG_V40>> groups;
    const unsigned int groupCount = first->dwGroupNum;
    groups.push_back(std::move(first));
    for (unsigned int group = 1; group < groupCount && group < 256; ++group)
    {
        auto block = std::make_unique<tagDAXO_IPPARACFG_V40>();
        std::memset(block.get(), 0, sizeof(tagDAXO_IPPARACFG_V40));
        if (m_pDeviceCfg->GetGroupIPParametersV40(loginID, static_cast<int>(group), block.get()) != 0)
        {
            // An unreadable group matches nothing.
            std::memset(block.get(), 0, sizeof(tagDAXO_IPPARACFG_V40));
        }
        groups.push_back(std::move(block));
    }

    const int firstIPChannel = static_cast<int>(groups.front()->dwStartDChan);
    const int channelNo = camera->GetChannelNo();
    const std::string address = camera->GetLoginParam().strAddress;
    const unsigned short port = camera->GetPort();
    for (std::size_t g = 0; g < groups.size(); ++g)
    {
        const tagDAXO_IPPARACFG_V40& block = *groups[g];
        for (int i = 0; i < kChannelsPerGroup; ++i)
        {
            const tagDAXO_STREAM_MODE& channel = block.struStreamMode[i];
            const int deviceID = channel.uGetStream.struChanInfo.byDeviceID;
            if (deviceID == 0)
            {
                continue;
            }
            const int index = deviceID - kChannelsPerGroup * static_cast<int>(g) - 1;
            if (index < 0 || index >= kChannelsPerGroup)
            {
                continue;
            }
            const tagDAXO_IPDEVINFO_V31& device = block.struIPDevInfo[index];
            if (device.byEnable != 1)
            {
                break;
            }
            if (device.wDVRPort != port || channel.uGetStream.struChanInfo.byChannel != channelNo)
            {
                continue;
            }
            // The recorder may know the device by its IPv4 and IPv6 address and by name at once: any of them that
            // is the camera's address is the device.
            const std::string names[] = {FieldText(device.sIpV4, sizeof(device.sIpV4)),
                                         FieldText(device.sIpV6, sizeof(device.sIpV6)),
                                         FieldText(device.byDomain, sizeof(device.byDomain))};
            if (!address.empty() && std::find(std::begin(names), std::end(names), address) != std::end(names))
            {
                return kChannelsPerGroup * static_cast<int>(g) + firstIPChannel + i;
            }
        }
    }
    return kNoMatch;
}

void CAbstractPlayBack::closeEvent(QCloseEvent* event)
{
    QDialog::closeEvent(event);
}
