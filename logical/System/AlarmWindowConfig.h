#pragma once

#include "logical/System/AlarmWindowStruct.h"

namespace tessel
{
// Where the alarm pop-up was last shown. Read once at construction, written at once on every change.
// GUI thread only.
class CAlarmWindowConfig
{
public:
    CAlarmWindowConfig();
    virtual ~CAlarmWindowConfig() = default;
    CAlarmWindowConfig(const CAlarmWindowConfig&) = delete;
    CAlarmWindowConfig& operator=(const CAlarmWindowConfig&) = delete;

    virtual const AlarmWindowStruct& GetAlarmWindowConfig() const;
    // Holds the record and rewrites the row; false when the write failed (the former row stays).
    virtual bool SetAlarmWindowConfig(const AlarmWindowStruct& window);

private:
    AlarmWindowStruct m_window;
};
} // namespace tessel
