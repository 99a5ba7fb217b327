#pragma once
// A small named shared-memory segment that exists while the client runs, so that a process outside the
// client can tell whether it is still running. It carries no data.

#include <QtCore/QPointer>
#include <QtCore/QString>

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

    // The client's segment name, the same on the whole machine.
    static const char* Key();
    // The name Create uses: Key(), unless a test named a segment of its own, so that a client running on the
    // same machine, or another test, is left alone. An empty name goes back to Key().
    static QString Name();
    static void SetNameForTests(const QString& name);

private:
    QPointer<QSharedMemory> m_pSharedMemory;
};
} // namespace Tessel
