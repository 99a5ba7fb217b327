#pragma once
// The four kinds of the smart picture search.

namespace Tessel
{
enum SmartPictureType : int
{
    SmartPictureFace = 0,
    SmartPictureBehavior = 1,
    SmartPictureVehicle = 2,
    SmartPictureHuman = 3,
};
} // namespace Tessel
