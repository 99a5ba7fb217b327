#pragma once
// The texts of the notices the UI data controller's stand-in has shown, in order.

#include <Vistrel/Sim.h>

#include <QtCore/QString>

#include <vector>

namespace tessel::test
{
inline std::vector<QString> NoticeTexts()
{
    std::vector<QString> texts;
    for (const VistrelSim::Notice& notice : VistrelSim::Notices())
    {
        texts.push_back(notice.text);
    }
    return texts;
}
} // namespace tessel::test
