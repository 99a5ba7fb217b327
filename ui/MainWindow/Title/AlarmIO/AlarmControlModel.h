#pragma once
// The alarm output control table: Index, Device I/O, IP Address (with the filter key) and the Operation cell,
// whose picture, tool tip and action follow the output's state.

#include "ui/MainWindow/Title/AlarmIO/DeviceInfo.h"

#include <QtGui/QStandardItemModel>

class QTreeView;

class CAlarmControlModel : public QStandardItemModel
{
    Q_OBJECT

public:
    static constexpr int kActionRole = 256; // 1 a click switches on, 0 off
    static constexpr int kOutputNoRole = 732;
    static constexpr int kDeviceGUIDRole = 715;
    static constexpr int kPictureRole = 436;
    static constexpr int kClickableRole = 476;
    static constexpr int kFilterRole = 1355;
    static constexpr const char* kOffPicture = ":/Tessel/Status/Images/System/Status/IOOff.png";
    static constexpr const char* kOnPicture = ":/Tessel/Status/Images/System/Status/IOOn.png";

    explicit CAlarmControlModel(QTreeView* parent);
    ~CAlarmControlModel() override;

    void InitModel();
    void AddItem(const DeviceInfo& info);
    void Clear();

    // Gives the Operation cell the state a switch left: picture, tool tip and the next click's action.
    static void ShowSwitched(QStandardItem& cell, int output, bool on);
};
