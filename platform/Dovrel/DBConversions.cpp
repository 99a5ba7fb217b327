#include <Dovrel/DBConversionToDecodeDevice.h>
#include <Dovrel/DBConversionToEmap.h>
#include <Dovrel/DBConversionToEncodeDevice.h>
#include <Dovrel/DBConversionToEntity.h>
#include <Dovrel/DBConversionToLocal.h>
#include <Dovrel/DBConversionToMainView.h>
#include <Dovrel/DBConversionToSystem.h>
#include <Dovrel/DBConversionToTVWall.h>
#include <Dovrel/SimState.h>
#include <Dovrel/TableCopy.h>

#include <Journal/Journal.h>

namespace Dovrel
{
bool CDBConversionBase::Convert(const std::string& call, const std::string& source, const std::string& output)
{
    Journal::Record("Dovrel::" + call, source, output);
    m_error.clear();
    return !Internal::PlannedFailure(call, m_error) && Internal::CopyCommonTables(source, output, m_error);
}

bool CDBConversionBase::Convert(const std::string& call, const std::string& source, const std::string& output,
                                bool fromNetSys)
{
    Journal::Record("Dovrel::" + call, source, output, fromNetSys);
    m_error.clear();
    return !Internal::PlannedFailure(call, m_error) && Internal::CopyCommonTables(source, output, m_error);
}

bool CDBConversionToEntity::FromNetSysToEntity(const std::string& netSys, const std::string& output)
{
    return Convert("FromNetSysToEntity", netSys, output);
}

bool CDBConversionToSystem::FromNetSysToSystem(const std::string& netSys, const std::string& output)
{
    return Convert("FromNetSysToSystem", netSys, output);
}

bool CDBConversionToLocal::FromNetSysToLocal(const std::string& netSys, const std::string& output)
{
    return Convert("FromNetSysToLocal", netSys, output);
}

bool CDBConversionToEncodeDevice::FromNetSysToEncodeDevice(const std::string& netSys, const std::string& output)
{
    return Convert("FromNetSysToEncodeDevice", netSys, output);
}

bool CDBConversionToDecodeDevice::FromNetSysToDecodeDevice(const std::string& source, const std::string& output,
                                                           bool fromNetSys)
{
    return Convert("FromNetSysToDecodeDevice", source, output, fromNetSys);
}

bool CDBConversionToEmap::FromNetSysToEmap(const std::string& netSys, const std::string& output)
{
    return Convert("FromNetSysToEmap", netSys, output);
}

bool CDBConversionToMainView::FromNetSysToMainView(const std::string& netSys, const std::string& output)
{
    return Convert("FromNetSysToMainView", netSys, output);
}

bool CDBConversionToTVWall::FromResourceSysToTVWall(const std::string& resourceSys, const std::string& output)
{
    return Convert("FromResourceSysToTVWall", resourceSys, output);
}
} // namespace Dovrel
