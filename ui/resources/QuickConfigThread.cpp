#include "ui/resources/QuickConfigThread.h"

#include <DaxoSDK/DaxoRemoteConfig.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QDebug>

#include <cstdint>

namespace
{
struct StateText
{
    unsigned int uiCode;
    const char* pszText;
};

constexpr StateText kErrors[] = {
    {1009, QT_TRANSLATE_NOOP("CQuickConfigThread", "Failed to load the config file.")},
    {1010, QT_TRANSLATE_NOOP("CQuickConfigThread", "Don't support this type of raid.")},
    {1011, QT_TRANSLATE_NOOP("CQuickConfigThread", "Existence of raid or DPM.")},
    {1012, QT_TRANSLATE_NOOP("CQuickConfigThread", "Failed to get the disk information.")},
    {1013, QT_TRANSLATE_NOOP("CQuickConfigThread", "Failed to check the disk.")},
    {1014, QT_TRANSLATE_NOOP("CQuickConfigThread", "Failed to initialize the disk.")},
    {1015, QT_TRANSLATE_NOOP("CQuickConfigThread", "The capacity of disk is not enough.")},
    {1016, QT_TRANSLATE_NOOP("CQuickConfigThread", "SV and NS exist the same time.")},
    {1017, QT_TRANSLATE_NOOP("CQuickConfigThread", "Failed to create raid.")},
    {1018, QT_TRANSLATE_NOOP("CQuickConfigThread", "Failed to to get raid.")},
    {1019, QT_TRANSLATE_NOOP("CQuickConfigThread", "Failed to create spare.")},
    {1020, QT_TRANSLATE_NOOP("CQuickConfigThread", "Failed to create DPM.")},
    {1021, QT_TRANSLATE_NOOP("CQuickConfigThread", "Failed to get DPM.")},
    {1022, QT_TRANSLATE_NOOP("CQuickConfigThread", "Failed to create Lun disk.")},
    {1023, QT_TRANSLATE_NOOP("CQuickConfigThread", "Failed to get Lun disk.")},
    {1024, QT_TRANSLATE_NOOP("CQuickConfigThread", "Failed to create backup disk.")},
    {1025, QT_TRANSLATE_NOOP("CQuickConfigThread", "Failed to get backup disk.")},
    {1026, QT_TRANSLATE_NOOP("CQuickConfigThread", "Failed to create private disk.")},
    {1027, QT_TRANSLATE_NOOP("CQuickConfigThread", "Failed to create record disk.")},
    {1028, QT_TRANSLATE_NOOP("CQuickConfigThread", "Failed to create arch-disk.")},
    {1029, QT_TRANSLATE_NOOP("CQuickConfigThread", "Failed to start CVR service.")},
    {1034, QT_TRANSLATE_NOOP("CQuickConfigThread", "Existence of hot spare.")},
    {1035, QT_TRANSLATE_NOOP("CQuickConfigThread", "Existence of storage pool.")},
};

constexpr StateText kProgress[] = {
    {1003, QT_TRANSLATE_NOOP("CQuickConfigThread", "Start to config.")},
    {1004, QT_TRANSLATE_NOOP("CQuickConfigThread", "Checking disk.")},
    {1005, QT_TRANSLATE_NOOP("CQuickConfigThread", "Initializing disk.")},
    {1006, QT_TRANSLATE_NOOP("CQuickConfigThread", "Creating raid or single disk.")},
    {1007, QT_TRANSLATE_NOOP("CQuickConfigThread", "Initializing CVR service.")},
    {1008, QT_TRANSLATE_NOOP("CQuickConfigThread", "Creating record disk.")},
    {1030, QT_TRANSLATE_NOOP("CQuickConfigThread", "Creating array.")},
    {1031, QT_TRANSLATE_NOOP("CQuickConfigThread", "Creating storage pool.")},
    {1032, QT_TRANSLATE_NOOP("CQuickConfigThread", "Creating lun vol.")},
    {1033, QT_TRANSLATE_NOOP("CQuickConfigThread", "Creating ISCSI.")},
};

template <std::size_t N> QString Find(const StateText (&table)[N], unsigned int code)
{
    for (const StateText& entry : table)
    {
        if (entry.uiCode == code)
        {
            return QCoreApplication::translate("CQuickConfigThread", entry.pszText);
        }
    }
    return QString();
}
} // namespace

CQuickConfigThread::CQuickConfigThread(QObject* parent) : QThread(parent) {}

CQuickConfigThread::~CQuickConfigThread()
{
    m_bStop = true;
    wait();
}

void CQuickConfigThread::SetParams(int loginID, int command)
{
    m_lLoginID = loginID;
    m_dwCommand = command;
}

QString CQuickConfigThread::ErrInfo(unsigned int code)
{
    return Find(kErrors, code);
}

QString CQuickConfigThread::ProcessInfo(unsigned int code)
{
    return Find(kProgress, code);
}

bool CQuickConfigThread::IsFailure(unsigned int code)
{
    return code == kFailure || (code >= 1009 && code <= 1029) || code == 1034 || code == 1035;
}

void CQuickConfigThread::OnStopConfig()
{
    m_bStop = true;
}

void CQuickConfigThread::run()
{
    const long handle =
        DAXO_StartRemoteConfig(m_lLoginID, static_cast<unsigned int>(m_dwCommand), nullptr, 0, nullptr, nullptr);
    if (handle < 0)
    {
        emit SignalStop();
        return;
    }
    QString result;
    unsigned int last = 0;
    bool ended = false; // the device reported an end, or the state could not be read
    while (!m_bStop)
    {
        std::uint32_t state = 0;
        if (!DAXO_GetRemoteConfigState(handle, &state))
        {
            // Without a state the loop would wait for a change that cannot come.
            result = tr("Config failed.");
            ended = true;
            break;
        }
        qDebug("dwRet: %d", static_cast<int>(state));
        if (IsFailure(state))
        {
            result = tr("Config failed.") + ErrInfo(state);
            ended = true;
            break;
        }
        if (state == kSuccess)
        {
            result = tr("Config successful.");
            ended = true;
            break;
        }
        if (state != last)
        {
            emit SignalProcess(ProcessInfo(state));
            last = state;
        }
        msleep(kPollIntervalMs);
    }
    DAXO_StopRemoteConfig(handle);
    if (!ended)
    {
        result = tr("Config stopped.");
    }
    else
    {
        emit SignalStop();
    }
    emit SignalResult(result);
}
