#include "ui/EventManagement/EventLinkageTables.h"

#include "ui/DeviceConfig/DeviceCfgBusiness.h"
#include "ui/EventManagement/CheckTableWidget.h"
#include "ui/EventManagement/IPAlarmName.h"
#include "ui/resources/GroupComboBox.h"

#include <QtCore/QAbstractItemModel>
#include <QtCore/QCoreApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QTableWidget>

#include <cstring>
#include <memory>

namespace EventPage
{
namespace
{
constexpr int kRowDataRole = 256;
constexpr int kCameraIDRole = 676;
// A device of the PC-based recorder edition names its IP outputs after the channel.
constexpr int kKelvaDeviceType = 2301;
constexpr int kClientActionRows = 5;

void AddRow(CCheckTableWidget* table, const QString& text, int data)
{
    const int row = table->AddBottomLevelItem();
    table->SetText(row, 0, text);
    table->SetUserDefineData(row, 0, data, kRowDataRole);
    table->SetCheckState(row, 0, false);
}

void CheckRows(CCheckTableWidget* table, const std::vector<bool>& flags)
{
    for (int row = 0; row < table->rowCount(); ++row)
    {
        const QTableWidgetItem* cell = table->item(row, 0);
        const int data = cell != nullptr ? cell->data(kRowDataRole).toInt() : -1;
        table->SetCheckState(row, 0, data >= 0 && data < int(flags.size()) && flags[std::size_t(data)]);
    }
}

tagDAXO_IPALARMOUTINFO_V40 IPOutputEntry(const tagDAXO_IPALARMOUTCFG_V40& outputs, int entry)
{
    tagDAXO_IPALARMOUTINFO_V40 info;
    std::memcpy(&info,
                outputs.byData + tagDAXO_IPALARMOUTCFG_V40::kEntryOffset +
                    std::size_t(entry) * tagDAXO_IPALARMOUTCFG_V40::kEntrySize,
                sizeof(info));
    return info;
}

QString IPOutputName(const DeviceLinkage& device, const tagDAXO_IPALARMOUTINFO_V40& info)
{
    // The recorder edition names an output by its device ID alone, whether or not its channel groups were read.
    if (device.pDevice != nullptr && device.pDevice->DevType() == kKelvaDeviceType)
    {
        tagDAXO_IPPARACFG_V40* unread = nullptr;
        return QString::fromStdString(Tessel::GetKelvaIPAlarmOutName(unread, info));
    }
    if (device.pIPGroups == nullptr)
    {
        return QString();
    }
    for (std::size_t group = 0; group < device.pIPGroups->size(); ++group)
    {
        const std::string name = Tessel::GetIPAlarmOutName((*device.pIPGroups)[group], info, int(group));
        if (!name.empty())
        {
            return QString::fromStdString(name);
        }
    }
    return QString();
}
} // namespace

bool ReadDeviceLinkage(Tessel::CDeviceCfgBusiness& config, int loginID, DAXO_DEVICECFG_V40& device,
                       std::vector<tagDAXO_IPPARACFG_V40>& ipGroups, DAXO_ALARMOUTCFG_V30* localOutputs,
                       tagDAXO_IPALARMOUTCFG_V40* ipOutputs, unsigned int& error, std::vector<unsigned int>* failures)
{
    const auto failed = [failures]
    {
        if (failures != nullptr)
        {
            failures->push_back(DAXO_GetLastError());
        }
    };
    bool read = true;
    std::memset(static_cast<void*>(&device), 0, sizeof(device));
    if (config.GetDeviceV40Parameters(loginID, &device) < 0)
    {
        failed();
    }
    ipGroups.clear();
    if (device.byData[131] != 0 || device.byData[170] != 0)
    {
        auto group = std::make_unique<tagDAXO_IPPARACFG_V40>();
        std::memset(static_cast<void*>(group.get()), 0, sizeof(*group));
        if (config.GetGroupIPParametersV40(loginID, 0, group.get()) != 0)
        {
            error = DAXO_GetLastError();
            read = false;
            failed();
        }
        else
        {
            ipGroups.push_back(*group);
            const int groups = IPGroupCount(group->GroupNum());
            for (int index = 1; index < groups; ++index)
            {
                // Every group keeps its place, since the tables number channels and outputs by it: one that
                // cannot be read stays empty and offers no channel.
                std::memset(static_cast<void*>(group.get()), 0, sizeof(*group));
                if (config.GetGroupIPParametersV40(loginID, index, group.get()) != 0)
                {
                    std::memset(static_cast<void*>(group.get()), 0, sizeof(*group));
                }
                ipGroups.push_back(*group);
            }
        }
    }
    std::memset(static_cast<void*>(localOutputs), 0, sizeof(DAXO_ALARMOUTCFG_V30) * kLocalOutputRecords);
    std::memset(static_cast<void*>(ipOutputs), 0, sizeof(*ipOutputs));
    if (config.GetAlarmOutputV40Settings(loginID, localOutputs, ipOutputs, nullptr) < 0)
    {
        failed();
    }
    return read;
}

void MarkLinked(std::vector<bool>& flags, const std::uint32_t* entries)
{
    for (int index = 0; index < kGroupSize; ++index)
    {
        const std::uint32_t entry = entries[index];
        if (entry != kFreeEntry && entry != 0 && entry <= flags.size())
        {
            flags[entry - 1] = true;
        }
    }
}

void FillAlarmOutTable(CCheckTableWidget* table, const DeviceLinkage& device, const std::vector<bool>& linked,
                       bool checkRows)
{
    table->setRowCount(0);
    if (device.pLocalOutputs != nullptr)
    {
        for (int output = 0; output < kLocalOutputs; ++output)
        {
            // The device filled only the records of outputs it has.
            if (DaxoRecord::Word(device.pLocalOutputs[output].byData, 0) != 0)
            {
                AddRow(table, QString::asprintf("A->%d", output + 1), output);
            }
        }
    }
    if (device.pIPOutputs != nullptr)
    {
        const int count = int(std::min<std::uint32_t>(device.pIPOutputs->AlarmOutNum(),
                                                      std::uint32_t(tagDAXO_IPALARMOUTCFG_V40::kEntries)));
        for (int entry = 0; entry < count && kLocalOutputs + entry < kOutputFlags; ++entry)
        {
            const tagDAXO_IPALARMOUTINFO_V40 info = IPOutputEntry(*device.pIPOutputs, entry);
            if (int(info.dwIPID) > 0)
            {
                AddRow(table, IPOutputName(device, info), kLocalOutputs + entry);
            }
        }
    }
    if (checkRows)
    {
        CheckRows(table, linked);
    }
}

void FillRecordTable(CCheckTableWidget* table, const DeviceLinkage& device, const std::vector<bool>& linked)
{
    table->setRowCount(0);
    if (device.pDevice != nullptr)
    {
        for (int channel = 0; channel < device.pDevice->ChanNum(); ++channel)
        {
            AddRow(table,
                   QCoreApplication::translate("CBaseEventConfig", "Camera") + QString::asprintf("%02d", channel + 1),
                   device.pDevice->StartChan() - 1 + channel);
        }
    }
    if (device.pIPGroups != nullptr && !device.pIPGroups->empty())
    {
        const tagDAXO_IPPARACFG_V40& first = device.pIPGroups->front();
        const int groups = std::min<int>(IPGroupCount(first.GroupNum()), int(device.pIPGroups->size()));
        for (int group = 0; group < groups; ++group)
        {
            const tagDAXO_IPPARACFG_V40& record = (*device.pIPGroups)[std::size_t(group)];
            for (int slot = 0; slot < kGroupSize; ++slot)
            {
                const auto& chan = record.struStreamMode[slot].uGetStream.struChanInfo;
                if (chan.byDeviceID != 0 || chan.byDeviceIDHigh != 0)
                {
                    const int number = kGroupSize * group + slot;
                    AddRow(table,
                           QCoreApplication::translate("CBaseEventConfig", "IP Camera ") +
                               QString::asprintf("%02d", number + 1),
                           int(first.dwStartDChan) - 1 + number);
                }
            }
        }
    }
    CheckRows(table, linked);
}

std::vector<GroupList> CheckedLists(const QTableWidget* table, int groups)
{
    std::vector<GroupList> lists(std::size_t(std::max(groups, 0)));
    if (table == nullptr)
    {
        return lists;
    }
    for (int row = 0; row < table->rowCount(); ++row)
    {
        const QTableWidgetItem* cell = table->item(row, 0);
        if (cell == nullptr || cell->data(Qt::CheckStateRole).toInt() != Qt::Checked)
        {
            continue;
        }
        const int data = cell->data(kRowDataRole).toInt();
        const int group = data / kGroupSize;
        if (data < 0 || group >= groups)
        {
            continue;
        }
        GroupList& list = lists[std::size_t(group)];
        if (list.dwCount < kGroupSize)
        {
            list.entries[list.dwCount++] = std::uint32_t(data) + 1;
        }
    }
    return lists;
}

bool TakeAlarmOutBit(bool anyChecked, std::uint32_t& handle, std::uint32_t readHandle, std::uint32_t readCount)
{
    const bool readLinked = (readHandle & kHandleAlarmOut) != 0;
    if (anyChecked)
    {
        handle |= kHandleAlarmOut;
    }
    else if (readLinked && readCount != 0)
    {
        handle &= ~kHandleAlarmOut;
    }
    else
    {
        handle = (handle & ~kHandleAlarmOut) | (readHandle & kHandleAlarmOut);
    }
    return !anyChecked && !readLinked;
}

void MarkListed(std::vector<bool>& flags, const std::uint32_t* entries, int count, std::uint32_t base)
{
    for (int index = 0; index < count && entries[index] != kFreeEntry; ++index)
    {
        const std::uint32_t entry = entries[index];
        if (entry >= base && entry - base < flags.size())
        {
            flags[entry - base] = true;
        }
    }
}

std::vector<std::uint32_t> CheckedRowData(const QTableWidget* table)
{
    std::vector<std::uint32_t> data;
    for (int row = 0; table != nullptr && row < table->rowCount(); ++row)
    {
        const QTableWidgetItem* cell = table->item(row, 0);
        if (cell != nullptr && cell->data(Qt::CheckStateRole).toInt() == Qt::Checked &&
            cell->data(kRowDataRole).isValid() && cell->data(kRowDataRole).toInt() >= 0)
        {
            data.push_back(std::uint32_t(cell->data(kRowDataRole).toInt()));
        }
    }
    return data;
}

void ShowClientActions(QTableWidget* table, QComboBox* sound, const tessel::TriggerActionStruct& action)
{
    const bool checks[kClientActionRows] = {action.TriggerAlarmSound, action.TriggerSendEmail, action.TriggerVideo,
                                            action.TriggerEMap, action.TriggerTVWall};
    for (int row = 0; row < kClientActionRows && row < table->rowCount(); ++row)
    {
        if (QTableWidgetItem* cell = table->item(row, 0))
        {
            cell->setData(Qt::CheckStateRole, checks[row] ? Qt::Checked : Qt::Unchecked);
        }
    }
    SelectSound(sound, action.TriggerSoundID);
}

void ReadClientActions(const QTableWidget* table, const QComboBox* sound, const CGroupComboBox* camera,
                       tessel::TriggerActionStruct& action)
{
    auto checked = [table](int row)
    {
        const QTableWidgetItem* cell = row < table->rowCount() ? table->item(row, 0) : nullptr;
        return cell != nullptr && cell->data(Qt::CheckStateRole).toInt() == Qt::Checked;
    };
    action.TriggerAlarmSound = checked(0);
    action.TriggerSendEmail = checked(1);
    action.TriggerVideo = checked(2);
    action.TriggerEMap = checked(3);
    if (table->rowCount() == kClientActionRows)
    {
        action.TriggerTVWall = checked(4);
    }
    action.TriggerSoundID = sound->currentIndex() >= 0 ? sound->currentData().toUInt() : 0xFFFFFFFF;
    action.TriggerCameraID = ShownLinkedCamera(camera, action.TriggerCameraID);
}

void SelectSound(QComboBox* sound, unsigned int soundID)
{
    sound->setCurrentIndex(sound->findData(soundID));
}

namespace
{
QModelIndex FindCamera(const QAbstractItemModel* model, const QModelIndex& parent, unsigned int cameraID)
{
    for (int row = 0; row < model->rowCount(parent); ++row)
    {
        const QModelIndex index = model->index(row, 0, parent);
        const QVariant id = index.data(kCameraIDRole);
        if (id.isValid() && id.toUInt() == cameraID)
        {
            return index;
        }
        const QModelIndex found = FindCamera(model, index, cameraID);
        if (found.isValid())
        {
            return found;
        }
    }
    return QModelIndex();
}
} // namespace

void SelectLinkedCamera(CGroupComboBox* camera, unsigned int cameraID)
{
    const QAbstractItemModel* model = camera->LocationModel();
    if (cameraID == 0xFFFFFFFF || model == nullptr)
    {
        return;
    }
    const QModelIndex found = FindCamera(model, QModelIndex(), cameraID);
    if (found.isValid())
    {
        camera->SetCurrentIndex(found);
    }
}

unsigned int ShownLinkedCamera(const CGroupComboBox* camera, unsigned int linked)
{
    const QModelIndex current = camera->GetCurrentIndex();
    if (current.isValid())
    {
        const QVariant id = current.data(kCameraIDRole);
        return id.isValid() ? id.toUInt() : 0xFFFFFFFF;
    }
    // The linkage of a channel is shared by its nodes in every group: it can name the node of a group since
    // deleted, which the combo cannot show. Shown as nothing, it was not taken away by the operator.
    const QAbstractItemModel* model = camera->LocationModel();
    const bool unlisted =
        linked != 0xFFFFFFFF && model != nullptr && !FindCamera(model, QModelIndex(), linked).isValid();
    return unlisted ? linked : 0xFFFFFFFF;
}

bool SameTriggerAction(const tessel::TriggerActionStruct& left, const tessel::TriggerActionStruct& right)
{
    return left.TriggerAlarmSound == right.TriggerAlarmSound && left.TriggerSoundID == right.TriggerSoundID &&
           left.TriggerSendEmail == right.TriggerSendEmail && left.TriggerEMap == right.TriggerEMap &&
           left.TriggerVideo == right.TriggerVideo && left.TriggerTVWall == right.TriggerTVWall &&
           left.TriggerCameraID == right.TriggerCameraID && left.TriggerEnable == right.TriggerEnable;
}

void CopyTriggerAction(tessel::TriggerActionStruct& target, const tessel::TriggerActionStruct& source,
                       bool clientActions, bool linkedCamera)
{
    if (linkedCamera)
    {
        target.TriggerCameraID = source.TriggerCameraID;
    }
    if (clientActions)
    {
        target.TriggerAlarmSound = source.TriggerAlarmSound;
        target.TriggerSoundID = source.TriggerSoundID;
        target.TriggerSendEmail = source.TriggerSendEmail;
        target.TriggerEMap = source.TriggerEMap;
        target.TriggerVideo = source.TriggerVideo;
        target.TriggerTVWall = source.TriggerTVWall;
        target.TriggerEnable = false;
    }
}
} // namespace EventPage
