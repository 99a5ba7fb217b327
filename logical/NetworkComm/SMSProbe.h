#pragma once
// Keeps the authentication flag of every stream media server set: at start-up and every three minutes.

#include "logical/Common/ConvertUtil.h"

#include <QtCore/QObject>

class QTimer;

namespace tessel
{
class CSMSProbe : private QObject
{
public:
    static constexpr int kCycleIntervalMs = 180000;

    // Lives in the GUI thread; the timer does not run yet.
    explicit CSMSProbe(QObject* parent);
    ~CSMSProbe() override;

    // One cycle at once, then the timer unless it already runs.
    void StartCycle();
    void StopCycle();
    bool IsCycling() const;

    // Every server needs authentication, also an ID that names none.
    static bool SMSProbe(ID smsID);
    bool SMSAuthValidProbe(ID smsID) const;

    void OnCycleTimer();

private:
    QTimer* m_pCycleTimer;
};
} // namespace tessel
