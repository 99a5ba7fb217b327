#include "ui/OxelApplication/ExitSharedMemory.h"

#include <Tamber/Log.h>

#include <QtCore/QSharedMemory>

#include <new>

namespace Tessel
{
namespace
{
const char kLogCategory[] = "ExitSharedMemory";
const char kKey[] = "ipc_Tessel_exitsm_681F6062-93D7-420A-B4A4-C7BB697236D3";
const int kSize = 64;

QString& NameForTests()
{
    static QString name;
    return name;
}
} // namespace

CExitSharedMemory::CExitSharedMemory() = default;
CExitSharedMemory::~CExitSharedMemory() = default;

const char* CExitSharedMemory::Key()
{
    return kKey;
}

QString CExitSharedMemory::Name()
{
    return NameForTests().isEmpty() ? QString::fromLatin1(kKey) : NameForTests();
}

void CExitSharedMemory::SetNameForTests(const QString& name)
{
    NameForTests() = name;
}

void CExitSharedMemory::Create()
{
    if (!m_pSharedMemory.isNull())
    {
        return;
    }
    auto* memory = new (std::nothrow) QSharedMemory(Name());
    if (memory == nullptr)
    {
        return;
    }
    m_pSharedMemory = memory;
    if (memory->create(kSize, QSharedMemory::ReadWrite))
    {
        return;
    }
    // Here a segment outlives a crashed client: attaching and detaching once removes it when no process
    // holds it any more.
    if (memory->error() == QSharedMemory::AlreadyExists && memory->attach())
    {
        memory->detach();
        if (memory->create(kSize, QSharedMemory::ReadWrite))
        {
            return;
        }
    }
    TLOG_ERROR(kLogCategory, "Failed to create ExitSharedMemory.");
}

void CExitSharedMemory::Destory()
{
    if (!m_pSharedMemory.isNull())
    {
        delete m_pSharedMemory.data();
    }
    m_pSharedMemory = nullptr;
}
} // namespace Tessel
