#pragma once
// The four kinds of the smart picture search.

namespace Tessel
{
enum SmartPictureType : int
{
    SMART_PICTURE_FACE = 0,
    SMART_PICTURE_BEHAVIOR = 1,
    SMART_PICTURE_VEHICLE = 2,
    SMART_PICTURE_HUMAN = 3,
    // Short names that earlier callers use.
    SmartPictureFace = SMART_PICTURE_FACE,
    SmartPictureBehavior = SMART_PICTURE_BEHAVIOR,
    SmartPictureVehicle = SMART_PICTURE_VEHICLE,
    SmartPictureHuman = SMART_PICTURE_HUMAN,
};
} // namespace Tessel
