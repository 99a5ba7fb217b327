#pragma once
// The item data roles of the UI data controller's tables: fixed numbers with one meaning everywhere.

namespace Vistrel
{
enum CUiDataRole
{
    UserIDRole = 356,
    ElementIDRole = 676,
    DeviceIDRole = 706,
    DeviceNameRole = 707,
    DeviceCategoryRole = 709,
    DeviceGUIDRole = 715,
    StorageServerIDRole = 750,
    StorageServerGUIDRole = 751,
    VideoFileIDRole = 786,
    PictureFileIDRole = 789,
    ActionIconRole = 792,
    PictureUrlRole = 793,
    OccurTimeRole = 1157,
    DetailInfoRole = 1158,
    AlarmTypeTextRole = 1159,
    PictureUrl1Role = 1160,
    PictureUrl2Role = 1161,
    PictureUrl3Role = 1162,
    MainTypeRole = 1357,
    MajorTypeRole = 1358,
};
} // namespace Vistrel
