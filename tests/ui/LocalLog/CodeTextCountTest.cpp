// Every conversion over a range wider than its codes: how many codes have a text and how many different
// texts they give. A dropped, doubled or misplaced row changes one of the two.

#include "ui/LocalLog/AlarmHostLogText.h"
#include "ui/LocalLog/AlarmTypeText.h"
#include "ui/LocalLog/DeviceLogText.h"
#include "ui/LocalLog/LogTypeText.h"

#include <QtCore/QSet>
#include <QtCore/QString>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace
{
struct CountCase
{
    const char* name;
    std::function<QString(int)> text;
    int from;
    int to;
    int rows;
    int distinct;
};

void PrintTo(const CountCase& c, std::ostream* os)
{
    *os << c.name;
}

class CodeTextCountTest : public ::testing::TestWithParam<CountCase>
{
};

TEST_P(CodeTextCountTest, NamedCodesAndDistinctTexts)
{
    const CountCase& c = GetParam();
    int rows = 0;
    QSet<QString> texts;
    for (int code = c.from; code <= c.to; ++code)
    {
        const QString text = c.text(code);
        if (!text.isEmpty())
        {
            ++rows;
            texts.insert(text);
        }
    }
    EXPECT_EQ(rows, c.rows);
    EXPECT_EQ(texts.size(), c.distinct);
}

template <class Enum> std::function<QString(int)> Of(QString (*convert)(Enum))
{
    return [convert](int code) { return convert(static_cast<Enum>(code)); };
}

// The device categories count "Device on %1" with no facade alive; the alarm types count 541 texts
// because the eight analog-level rows fill their level into two source texts.
INSTANTIATE_TEST_SUITE_P(
    AllTables, CodeTextCountTest,
    ::testing::Values(
        CountCase{"AlarmType", Of(&com::AlarmTypeToString), -100, 210000, 553, 541},
        CountCase{"OperationType", Of(&com::OperationTypeToString), -100, 20000, 186, 186},
        CountCase{"SystemType", Of(&com::SystemTypeToString), -100, 1000, 4, 4},
        CountCase{"ServerType", Of(&com::ServerTypeToString), -100, 1000, 19, 18},
        CountCase{"ObjectType", Of(&com::ObjectTypeToString), -100, 1000, 30, 30},
        CountCase{"LogMajor", &com::GetLogMajorType, -100, 1000, 4, 4},
        CountCase{"AlarmLogMinor", &com::GetAlarmLogMinorType, -100, 70000, 93, 93},
        CountCase{"ExceptionLogMinor", &com::GetExceptionLogMinorType, -100, 70000, 44, 44},
        CountCase{"OperationLogMinor", &com::GetOperationLogMinorType, -100, 70000, 194, 191},
        CountCase{"InformationLogMinor", &com::GetInformaionLogMinorType, -100, 70000, 27, 27},
        CountCase{"AlarmHostMajor", &com::GetAlarmHostLogMajorType, -100, 1000, 4, 4},
        CountCase{"AlarmHostAlarmMinor", &com::GetAlarmHostAlarmLogMinorType, -100, 70000, 39, 39},
        CountCase{"AlarmHostExceptionMinor", &com::GetAlarmHostExceptionLogMinorType, -100, 70000, 57, 57},
        CountCase{"AlarmHostOperationMinor", &com::GetAlarmHostOperationLogMinorType, -100, 70000, 124, 124},
        CountCase{"AlarmHostEventMinor", &com::GetAlarmHostEventLogMinorType, -100, 70000, 13, 13}),
    [](const ::testing::TestParamInfo<CountCase>& info) { return std::string(info.param.name); });
} // namespace
