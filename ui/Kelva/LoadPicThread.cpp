#include "ui/Kelva/LoadPicThread.h"

#include <PluginAPI/Device/AbstractDevice.h>
#include <PluginAPI/Device/AbstractDeviceStruct.h>
#include <PluginAPI/Device/AbstractNorvDevice.h>

#include <QtCore/QMutexLocker>

CLoadPicThread::CLoadPicThread(QObject* parent) : QThread(parent) {}

CLoadPicThread::~CLoadPicThread()
{
    wait();
    quit();
    QMutexLocker lock(&m_queueMutex);
    m_queue.clear();
}

bool CLoadPicThread::ApplyPicture(tessel::IAbstractDevice* device, tessel::IAbstractChannel* channel)
{
    QMutexLocker start(&m_startMutex);
    {
        QMutexLocker queue(&m_queueMutex);
        m_queue.append(qMakePair(device, channel));
        m_iQueued = m_queue.size();
    }
    if (!m_bRunning)
    {
        wait();
        m_bRunning = true;
        QThread::start(QThread::InheritPriority);
    }
    return true;
}

void CLoadPicThread::stop()
{
    m_bRunning = false;
}

void CLoadPicThread::run()
{
    while (m_bRunning)
    {
        while (m_bRunning)
        {
            QPair<tessel::IAbstractDevice*, tessel::IAbstractChannel*> pair;
            {
                QMutexLocker queue(&m_queueMutex);
                if (m_queue.isEmpty())
                {
                    break;
                }
                pair = m_queue.takeFirst();
                m_iQueued = m_queue.size();
            }
            tessel::AbstractNorvDeviceStruct record;
            if (pair.first != nullptr && !(pair.first->ToStruct(record) && record.iUserID >= 0))
            {
                if (auto* device = dynamic_cast<tessel::IAbstractNorvDevice*>(pair.first))
                {
                    device->Login();
                }
            }
        }
        QThread::sleep(1);
        if (!m_bRunning)
        {
            // Stopped: an ApplyPicture waiting for this run holds the start lock.
            return;
        }
        QMutexLocker start(&m_startMutex);
        if (m_iQueued == 0)
        {
            m_bRunning = false;
        }
    }
}
