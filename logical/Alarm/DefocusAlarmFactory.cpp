#include "logical/Alarm/DefocusAlarmFactory.h"

#include "logical/Alarm/DeviceAlarmFactoryUtil.h"
#include "logical/Alarm/IntelAlarmSteps.h"

namespace tessel
{
void CDefocusAlarmFactory::ReceiveRawData(int command, DAXO_ALARMER* alarmer, char* info, unsigned int length)
{
    details::ReceiveFixedRecord<RawDefocusAlarm>(
        "CDefocusAlarmFactory", [this](const RawDefocusAlarm& raw) { ProduceEIT(raw); }, command, alarmer, info, length,
        RecordLength::Exactly);
}

void CDefocusAlarmFactory::ProduceEIT(const RawDefocusAlarm& raw)
{
    const DAXO_DEFOCUS_ALARM& record = raw.struRecord;
    IntelSteps::PushPlainChannelAlarm(1101, IntelSteps::ExtendedOrIPChannel(record.wChannelEx, record.byChannel),
                                      raw.GetLoginID());
}
} // namespace tessel
