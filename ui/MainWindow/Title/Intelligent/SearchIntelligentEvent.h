#pragma once
// One state change of a statistics search, carried by value in a queued signal to the GUI thread.

#include "ui/MainWindow/Title/Intelligent/IntelligentSearchObserver.h"

#include <QtCore/QEvent>
#include <QtCore/QMetaType>

namespace Tessel
{
class CSearchIntelligentEvent : public QEvent
{
public:
    static constexpr int kEventType = QEvent::User; // 1000

    CSearchIntelligentEvent();
    explicit CSearchIntelligentEvent(const CIntelligentSearchObserver::Param& param);
    CSearchIntelligentEvent(const CSearchIntelligentEvent& other);
    CSearchIntelligentEvent& operator=(const CSearchIntelligentEvent& other);

    // nState + 1 for 0 to 3, else 0.
    static int SwitchIntelligentSearchStateType(const CIntelligentSearchObserver::Param& param);

    int GetStateType() const { return m_nStateType; }
    tessel::CameraStruct GetCameraStruct() const { return m_struCamera; }
    unsigned int GetErrorModule() const { return m_nErrorModule; }
    unsigned int GetErrorCode() const { return m_nErrorCode; }
    bool IsCounting() const { return m_bCounting; }

private:
    int m_nStateType = 0;
    tessel::CameraStruct m_struCamera;
    unsigned int m_nErrorModule = 0;
    unsigned int m_nErrorCode = 0;
    bool m_bCounting = false;
};
} // namespace Tessel

Q_DECLARE_METATYPE(Tessel::CSearchIntelligentEvent)
