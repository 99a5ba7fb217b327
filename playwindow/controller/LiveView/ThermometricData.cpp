#include "playwindow/controller/LiveView/ThermometricData.h"

#include <limits>

CThermometricData::CThermometricData(QObject* parent) : QObject(parent) {}

CThermometricData::~CThermometricData() = default;

void CThermometricData::GetDataCallBack(void* pData, unsigned long ulLength)
{
    if (pData == nullptr || ulLength == 0 || ulLength > static_cast<unsigned long>(std::numeric_limits<int>::max()))
    {
        return;
    }
    ++m_ulBlocks;
    emit SignalThermometricData(QByteArray(static_cast<const char*>(pData), static_cast<int>(ulLength)));
}

unsigned long CThermometricData::GetBlockCount() const
{
    return m_ulBlocks.load();
}
