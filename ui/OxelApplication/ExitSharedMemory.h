#pragma once
// A small named shared-memory segment that exists while the client runs, so that a process outside the
// client can tell whether it is still running. It carries no data.

#include <QtCore/QPointer>

class QSharedMemory;

namespace Tessel
{
class CExitSharedMemory
{
public:
    CExitSharedMemory();
    // Leaves the handle alone: only Destory releases the segment.
    ~CExitSharedMemory();

    void Create();
    void Destory();

    static const char* Key();

private:
    QPointer<QSharedMemory> m_pSharedMemory;
};
} // namespace Tessel
