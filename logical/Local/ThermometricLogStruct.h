#pragma once
// One temperature reading of a thermal camera: one preset and region.

#include <ctime>
#include <string>

namespace tessel
{
struct ThermometricLogStruct
{
    ThermometricLogStruct() = default;
    ThermometricLogStruct(int id, int preset, int region, time_t time, const std::string& curTemperature,
                          const std::string& ipAdress)
        : ID(id), Preset(preset), Region(region), Time(time), CurTemperature(curTemperature), IPAdress(ipAdress)
    {
    }

    int ID = 0; // chosen by the writer and stored as given
    int Preset = 0;
    int Region = 0;
    time_t Time = 0;
    std::string CurTemperature;
    std::string IPAdress;
};
} // namespace tessel
