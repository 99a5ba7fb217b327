#include <DaxoSDK/Private.h>

#include <iterator>

namespace
{
constexpr DaxoPrivate::ConfigCommand kDVRConfigs[] = {
    {0, 6008, 68},       {0, 6012, 276},      {100, 101, 132},      {128, 129, 68},      {134, 135, 108},
    {224, 225, 80},      {230, 231, 1156},    {305, 0, 1048},       {307, 306, 296},     {309, 308, 8},
    {1000, 1001, 1956},  {1002, 1003, 7752},  {1004, 1005, 508},   {1006, 1007, 25348},  {1008, 1009, 2620},  {1010, 1011, 1900},
    {1012, 1013, 564},   {1024, 1025, 1020},  {1026, 1027, 280},    {1028, 0, 1372},     {1036, 1037, 492},
    {1038, 1039, 5508},  {1050, 0, 2564},     {1052, 0, 1284},      {1054, 1055, 4760},  {1056, 6193, 33996},
    {1060, 1061, 10660}, {1062, 1063, 50792}, {1100, 1101, 180},    {1102, 1103, 48},    {1104, 1105, 288},
    {1114, 1115, 320},   {1130, 1131, 2364},  {1134, 1135, 48},     {1161, 1162, 3848},  {1183, 1182, 728},
    {1240, 0, 2340},     {1242, 1243, 276},   {1244, 1245, 276},    {1246, 1247, 276},   {1248, 1249, 276},
    {1250, 1251, 276},   {1252, 1253, 92},    {1254, 1255, 1000},   {1278, 0, 160},      {1280, 1281, 1840},
    {1282, 1283, 596},   {1290, 1291, 456},   {3209, 3210, 15332},  {3218, 3219, 36},    {3221, 0, 44},
    {3287, 3288, 128},   {5052, 5051, 31876}, {6001, 6002, 40},     {6005, 6006, 12},    {6009, 0, 52},
    {6013, 6014, 1028},  {6103, 6104, 108},   {6109, 6110, 68},     {6114, 6115, 272},   {6116, 6117, 812},
    {6118, 6119, 36},    {6120, 6121, 148},   {6177, 6178, 530824}, {6179, 6180, 77140}, {6181, 6182, 31920},
    {6183, 0, 164104},   {6185, 0, 164104},   {6187, 0, 536584},    {155649, 155650, 68}};

constexpr DaxoPrivate::ConfigCommand kChannelGroupConfigs[] = {
    {3352, 3353, 892}, {3356, 3357, 956}, {3360, 3361, 1440}, {3362, 3363, 1696}, {3364, 3365, 364}, {3366, 3367, 920}};

template <std::size_t N>
const DaxoPrivate::ConfigCommand* Find(const DaxoPrivate::ConfigCommand (&table)[N], unsigned int command, bool read)
{
    if (command == 0)
    {
        return nullptr;
    }
    for (const DaxoPrivate::ConfigCommand& entry : table)
    {
        if ((read ? entry.read : entry.write) == command)
        {
            return &entry;
        }
    }
    return nullptr;
}
} // namespace

namespace DaxoPrivate
{
const ConfigCommand* FindDVRConfigRead(unsigned int command)
{
    return Find(kDVRConfigs, command, true);
}

const ConfigCommand* FindDVRConfigWrite(unsigned int command)
{
    return Find(kDVRConfigs, command, false);
}

const ConfigCommand* FindChannelGroupRead(unsigned int command)
{
    return Find(kChannelGroupConfigs, command, true);
}

const ConfigCommand* FindChannelGroupWrite(unsigned int command)
{
    return Find(kChannelGroupConfigs, command, false);
}
} // namespace DaxoPrivate
