#include "ui/MainWindow/Title/Intelligent/SearchIntelligentEvent.h"

namespace Tessel
{
namespace
{
void RegisterName()
{
    qRegisterMetaType<CSearchIntelligentEvent>("Tessel::CSearchIntelligentEvent");
}
} // namespace

CSearchIntelligentEvent::CSearchIntelligentEvent() : QEvent(static_cast<QEvent::Type>(kEventType))
{
    RegisterName();
}

CSearchIntelligentEvent::CSearchIntelligentEvent(const CIntelligentSearchObserver::Param& param)
    : QEvent(static_cast<QEvent::Type>(kEventType)), m_nStateType(SwitchIntelligentSearchStateType(param)),
      m_struCamera(param.struCamera), m_nErrorModule(param.nErrorModule), m_nErrorCode(param.nErrorCode),
      m_bCounting(param.bCounting)
{
    RegisterName();
}

CSearchIntelligentEvent::CSearchIntelligentEvent(const CSearchIntelligentEvent& other)
    : QEvent(static_cast<QEvent::Type>(kEventType)), m_nStateType(other.m_nStateType),
      m_struCamera(other.m_struCamera), m_nErrorModule(other.m_nErrorModule), m_nErrorCode(other.m_nErrorCode),
      m_bCounting(other.m_bCounting)
{
}

CSearchIntelligentEvent& CSearchIntelligentEvent::operator=(const CSearchIntelligentEvent& other)
{
    m_nStateType = other.m_nStateType;
    m_struCamera = other.m_struCamera;
    m_nErrorModule = other.m_nErrorModule;
    m_nErrorCode = other.m_nErrorCode;
    m_bCounting = other.m_bCounting;
    return *this;
}

int CSearchIntelligentEvent::SwitchIntelligentSearchStateType(const CIntelligentSearchObserver::Param& param)
{
    const unsigned int state = static_cast<unsigned int>(param.nState);
    return state <= 3 ? static_cast<int>(state) + 1 : 0;
}
} // namespace Tessel
