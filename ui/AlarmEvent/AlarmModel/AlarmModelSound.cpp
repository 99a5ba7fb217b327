// The alarm categories with their filter tags and default sounds, and the alarm sound player of CAlarmModel.

#include "ui/AlarmEvent/AlarmModel/AlarmModel.h"
#include "ui/AlarmEvent/AlarmModel/AlarmSound.h"

#include "logical/System/SelfAlarmSound.h"
#include "logical/System/SystemConfig.h"
#include "logical/System/SystemManager.h"

#include <OxelGUIToolkit/GUIToolkit.h>
#include <Tamber/Singleton.h>

#include <string>

namespace Tessel
{
namespace
{
// An inclusive range of alarm type values and the category they share; a single type has first
// equal to last.
struct TypeRange
{
    long first;
    long last;
    int category;
};

// Every alarm type not listed is category 0.
const TypeRange kCategories[] = {
    {3, 3, 1},           {15, 15, 1},         {801, 801, 1},       {901, 901, 1},       {904, 904, 1},
    {1001, 1001, 1},     {1103, 1110, 1},     {100102, 100102, 1}, {205000, 205000, 1}, {205003, 205005, 1},
    {205009, 205017, 1},

    {2, 2, 2},           {6, 6, 2},           {9, 9, 2},           {1101, 1102, 2},     {1201, 1203, 2},
    {205001, 205002, 2}, {205006, 205008, 2},

    {0, 0, 3},           {802, 803, 3},

    {1, 1, 4},           {4, 5, 4},           {7, 8, 4},           {10, 10, 4},         {12, 13, 4},
    {16, 18, 4},         {24, 26, 4},         {28, 28, 4},         {300, 308, 4},       {400, 425, 4},
    {2000, 2006, 4},     {2009, 2011, 4},     {2100, 2100, 4},     {110000, 110000, 4},

    {1002, 1004, 5},     {100001, 100018, 5}, {100020, 100025, 5}, {100029, 100040, 5}, {100101, 100101, 5},
    {100103, 100110, 5}, {100201, 100202, 5}, {100301, 100305, 5}, {100401, 100411, 5}, {100501, 100506, 5},
    {100700, 100700, 5}, {100801, 100803, 5}, {100901, 100902, 5},

    {800, 800, 6},       {1300, 1302, 6},     {1400, 1408, 6},     {1500, 1500, 6},     {1601, 1601, 6},
    {1700, 1703, 6},     {1800, 1800, 6},     {1900, 1901, 6},     {2007, 2008, 6},     {100600, 100614, 6},
    {100804, 100808, 6},

    {200000, 200049, 7}, {200052, 200057, 7}, {200060, 200108, 7}, {200500, 200511, 7}, {201000, 201045, 7},
    {201058, 201080, 7}, {201083, 201095, 7}, {202000, 202119, 7},

    {1600, 1600, 8},

    {205500, 205500, 9}, {206000, 206000, 9},
};

// Stands for no sound of its own: PlayAlarmSound swaps it for the default sound of the type's
// category.
constexpr unsigned int kChooseByType = 0xFFFFFFFF;

QString FileInFolder(const std::string& file)
{
    return OxelGUIToolkit::GetTargetPathFile(OxelGUIToolkit::ConvertToUnicode(file.c_str()));
}
} // namespace

int CAlarmModel::AlarmCategoryOf(tessel::Alarm::AlarmType type)
{
    // The first match wins. The ranges do not overlap, so their order has no effect; a new one
    // that overlaps another would make it matter. Neighbours can differ: 100803 gives category 5,
    // 100804 gives 6.
    const long value = static_cast<long>(type);
    for (const TypeRange& range : kCategories)
    {
        if (value >= range.first && value <= range.last)
        {
            return range.category;
        }
    }
    return 0;
}

QString CAlarmModel::FilterTagOf(tessel::Alarm::AlarmType type)
{
    // The number is padded to two digits, so type 802, category 3, gives "Filter03".
    return QStringLiteral("Filter%1").arg(AlarmCategoryOf(type), 2, 10, QLatin1Char('0'));
}

// Category and sound number agree only from 1 to 6. Type 1600 is category 8 and gets sound 7,
// while type 200000 is category 7 and gets sound 6.
unsigned int CAlarmModel::DefaultSoundOfCategory(int category)
{
    switch (category)
    {
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
    case 6:
        return static_cast<unsigned int>(category);
    case 8:
        return 7;
    default:
        // 7, 9 and 0: the other-alarm sound.
        return 6;
    }
}

void CAlarmModel::PlayAlarmSound(tessel::Alarm::AlarmType type, unsigned int soundID)
{
    // With the voice closed this returns before StopSound, so a sound that already plays is not
    // cut here.
    if (!m_bOpenVoice)
    {
        return;
    }
    // This must come before the switch, which would otherwise look the marker up as the ID of a
    // custom sound.
    if (soundID == kChooseByType)
    {
        soundID = DefaultSoundOfCategory(AlarmCategoryOf(type));
    }
    const tessel::CSystemConfig* config = Tamber::CSingleton<tessel::CSystemManager>::Instance()->GetSystemConfig();
    if (config == nullptr)
    {
        return;
    }
    QString path;
    switch (soundID)
    {
    case 1:
        path = FileInFolder(config->GetMotionSoundFile());
        break;
    case 2:
        path = FileInFolder(config->GetVideoAbnormalSoundFile());
        break;
    case 3:
        path = FileInFolder(config->GetAlarmInputSoundFile());
        break;
    case 4:
        path = FileInFolder(config->GetDeviceAbnormalSoundFile());
        break;
    case 5:
        path = FileInFolder(config->GetIntelAlarmSoundFile());
        break;
    case 6:
        path = FileInFolder(config->GetOtherAlarmSoundFile());
        break;
    case 7:
        path = FileInFolder(config->GetCIDAlarmSoundFile());
        break;
    // An ID outside 1 to 7, 0 included, is looked up among the custom sounds. If none is found the
    // path stays empty: the previous sound still stops and nothing new is heard.
    default:
    {
        tessel::SelfAlarmSound custom;
        if (config->GetAlarmSound(soundID, custom))
        {
            path = FileInFolder(custom.strFile);
        }
        break;
    }
    }
    // The player is kept in the member because QSound plays asynchronously and stops when
    // destroyed; a local player would fall silent as soon as this method returned.
    StopSound();
    m_pSound = CAlarmSound::Create(path);
    // A factory that was set may return null; the alarm then stays silent.
    if (m_pSound)
    {
        m_pSound->Play();
    }
}
} // namespace Tessel
