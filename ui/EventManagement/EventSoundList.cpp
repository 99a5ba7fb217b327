#include "ui/EventManagement/EventSoundList.h"

#include "ui/EventManagement/EventLinkageTables.h"

#include "logical/System/SystemConfig.h"
#include "logical/System/SystemManager.h"

#include <OxelGUIToolkit/GUIToolkit.h>
#include <Tamber/Singleton.h>

#include <QtWidgets/QComboBox>

#include <vector>

namespace EventPage
{
void FillSoundList(QComboBox* combo, const QString& fixedText, unsigned int fixedType, unsigned int selected)
{
    FillSoundList(combo, {{fixedText, fixedType}}, selected);
}

void FillSoundList(QComboBox* combo, const std::vector<std::pair<QString, unsigned int>>& fixed,
                   unsigned int selected)
{
    combo->clear();
    tessel::CSystemManager* system = Tamber::CSingleton<tessel::CSystemManager>::Instance();
    const tessel::CSystemConfig* config = system != nullptr ? system->GetSystemConfig() : nullptr;
    if (config == nullptr)
    {
        return;
    }
    for (const auto& sound : fixed)
    {
        combo->addItem(sound.first, sound.second);
    }
    std::vector<tessel::SelfAlarmSound> sounds;
    config->GetAllAlarmSound(sounds);
    for (const tessel::SelfAlarmSound& sound : sounds)
    {
        combo->addItem(OxelGUIToolkit::ConvertToUnicode(sound.strName.c_str()), sound.uiID);
    }
    SelectSound(combo, selected);
}
} // namespace EventPage
