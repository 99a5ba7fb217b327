#pragma once
// The display settings of the mixed-target page: the screen's width class, the attribute selection of one
// target type and the basic settings.

#include <QtCore/QString>

#include <cstdint>

// The width class of the page's screen; the attribute items size their fonts by it.
enum E_MixTargetScreenGeometry : int
{
    E_Screen_Upto1366 = 0,
    E_Screen_Upto1600 = 1,
    E_Screen_Upto1920 = 2,
    E_Screen_Upto4095 = 3,
    E_Screen_Above4095 = 4,
};

// A set bit shows the attribute. Bits without attribute are stored and loaded as they are.
struct _TARGET_ATTR_TYPE_
{
    std::uint32_t dwReserved = 0;
    std::uint32_t dwPersonAttr = 0;  // faces, human bodies, riders
    std::uint32_t dwVehicleAttr = 0; // motor vehicles
};

// Bits of dwPersonAttr.
constexpr std::uint32_t ATTR_TOPS = 0x1;
constexpr std::uint32_t ATTR_BOTTOMS = 0x2;
constexpr std::uint32_t ATTR_GLASSES = 0x4;
constexpr std::uint32_t ATTR_AGE_GROUP = 0x8;
constexpr std::uint32_t ATTR_GENDER = 0x20;
constexpr std::uint32_t ATTR_BACKPACK = 0x40;
constexpr std::uint32_t ATTR_CARRY = 0x80;
constexpr std::uint32_t ATTR_HAT = 0x100;
constexpr std::uint32_t ATTR_NATION = 0x800;
constexpr std::uint32_t ATTR_MASK = 0x4000;
constexpr std::uint32_t ATTR_HAIR = 0x8000;
constexpr std::uint32_t ATTR_EXTRA_PASSENGER = 0x100000;
constexpr std::uint32_t ATTR_NON_MOTOR_TYPE = 0x200000;
constexpr std::uint32_t ATTR_AGE = 0x400000;
// Bits of dwVehicleAttr.
constexpr std::uint32_t ATTR_VEHICLE_COLOR = 0x1;
constexpr std::uint32_t ATTR_VEHICLE_BRAND = 0x2;
constexpr std::uint32_t ATTR_VEHICLE_TYPE = 0x8;
constexpr std::uint32_t ATTR_PLATE_NO = 0x200000;

namespace Tessel
{
struct MixTargetBasicSetupStruct
{
    bool bShowHuman = false;
    bool bShowVehicle = false;
    bool bShowFace = false;
    bool bDualView = false;
    bool bSavePic = false;
    QString strPicPath;
};
} // namespace Tessel
