#pragma once
// The item data roles that the toolkit's views and the UI data controller's models share.

#include <QtCore/QMetaType>
#include <QtCore/Qt>

namespace OxelGUIToolkit
{
enum CItemDataRole
{
    DisplayRole = Qt::DisplayRole,
    CheckStateRole = Qt::CheckStateRole,
    HeaderCheckLimitRole = 365,
    // A string list: a table cell with one is edited by choosing one of the strings.
    StringListRole = Qt::UserRole + 110,
    HeaderCheckableRole = 386,
    // The two action icons drawn at the right of a tree row, and their tool tips.
    RightPixmapRole = 436,
    SecondRightPixmapRole = 437,
    RightPixmapToolTipRole = 466,
    SecondRightPixmapToolTipRole = 467,
    NodeTypeRole = 657,
    GroupIDRole = 666,
    GroupNameRole = 667,
    OtherMakersRole = 670,
    ElementIDRole = 676,
    DecodeOutputIDRole = 686,
    AlarmInputIDRole = 696,
    AlarmOutputIDRole = 701,
    DeviceIDRole = 706,
    DeviceNameRole = 707,
    DeviceCategoryRole = 709,
    DeviceGUIDRole = 715,
    ChannelIDRole = 716,
    FilterKeyRole = 719,
    CapturePathRole = 720,
    ChannelGUIDRole = 721,
    AlarmInputGUIDRole = 728,
    AlarmOutputGUIDRole = 733,
    StorageServerIDRole = 750,
    StorageServerGUIDRole = 751,
    ZoneNoRole = 816,
    ZoneGUIDRole = 818,
    RegionIDRole = 821,
    DoorIDRole = 824,
    ChannelControllerIDRole = 827,
    DoorGUIDRole = 849,
    ChannelControllerGUIDRole = 858,
};
} // namespace OxelGUIToolkit

Q_DECLARE_METATYPE(OxelGUIToolkit::CItemDataRole)
