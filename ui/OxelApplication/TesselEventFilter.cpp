/*
 * Returns false for each native event, which tells Qt to go on with its normal handling, and reads
 * no argument.
 */
#include "ui/OxelApplication/TesselEventFilter.h"

namespace Tessel
{
CTesselEventFilter::CTesselEventFilter(QObject* parent) : QObject(parent) {}

CTesselEventFilter::~CTesselEventFilter() = default;

bool CTesselEventFilter::nativeEventFilter(const QByteArray& eventType, void* message, long* result)
{
    Q_UNUSED(eventType)
    Q_UNUSED(message)
    Q_UNUSED(result)
    return false;
}
} // namespace Tessel
