#include "ui/AlarmEvent/ErrorEvent.h"

namespace Tessel
{
CErrorEvent::CErrorEvent(const QDateTime& time, const QString& text) : QEvent(kType), m_time(time), m_text(text) {}

CErrorEvent::~CErrorEvent() = default;
} // namespace Tessel
