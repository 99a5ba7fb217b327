#include "ui/AlarmEvent/GetOtherStatusThread.h"

namespace Tessel
{
GetOtherStatusThread::GetOtherStatusThread(QObject* parent) : QThread(parent) {}
GetOtherStatusThread::~GetOtherStatusThread() = default;
void GetOtherStatusThread::SetWait(bool) {}
void GetOtherStatusThread::InsertIntoUserIdSet(int) {}
void GetOtherStatusThread::RemoveFromUserIdSet(int) {}
void GetOtherStatusThread::run() {}
} // namespace Tessel
