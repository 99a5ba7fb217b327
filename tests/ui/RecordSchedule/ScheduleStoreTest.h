#pragma once
// Fixture of the schedule template tests: a fresh "System" database with the seed templates, loaded into the
// system manager's template configuration that the store reads.

#include "tests/logical/System/SystemTableTest.h"

#include <OxelGUIToolkit/ScheduleData.h>

#include <string>
#include <vector>

namespace tessel
{
class CTemplateConfig;
}

namespace Tessel::test
{
class CScheduleStoreTest : public tessel::test::CSystemTableTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    static tessel::CTemplateConfig* Config();
    // Reads the templates from the database again, as a new start would.
    static void Reload();
    // Begin, end and period type of the stored periods of one template day, as stored.
    std::vector<std::vector<std::string>> StoredPeriods(int planType, int templateNo, int dayNo) const;
    std::string StoredName(int planType, int templateNo) const;
};

OxelGUIToolkit::ScheduleData Segment(const QTime& start, const QTime& end, int type);
} // namespace Tessel::test
