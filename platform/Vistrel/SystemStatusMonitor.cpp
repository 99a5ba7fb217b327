#include <Vistrel/SystemStatusMonitor.h>

#include <OxelGUIToolkit/GUIToolkit.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QMutexLocker>
#include <QtCore/QStorageInfo>
#include <QtCore/QTimer>

#include <algorithm>

namespace
{
constexpr qint64 kDefaultLinkMbits = 1000;

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
    {
        return {};
    }
    return file.readAll();
}

int Percent(double part, double whole)
{
    if (whole <= 0)
    {
        return 0;
    }
    return std::clamp(static_cast<int>(part * 100.0 / whole + 0.5), 0, 100);
}

qint64 FileSystemFreeSpace(const QString& folder)
{
    const QStorageInfo storage(folder);
    return storage.isValid() ? storage.bytesAvailable() : -1;
}
} // namespace

CSystemStatusMonitor::CSystemStatusMonitor(QObject* parent)
    : QObject(parent), m_pTimer(new QTimer(this)), m_freeSpaceReader(FileSystemFreeSpace)
{
    connect(m_pTimer, &QTimer::timeout, this, &CSystemStatusMonitor::OnSampleTimer);
    m_pTimer->start(kSampleIntervalMs);
    OnSampleTimer();
}

CSystemStatusMonitor::~CSystemStatusMonitor() = default;

bool CSystemStatusMonitor::IsSnapshotSpaceEnough() const
{
    QMutexLocker lock(&m_mutex);
    const std::string path = m_snapshotPath;
    lock.unlock();
    return IsSpaceEnough(FolderOrTarget(path), kSnapshotSpaceMinimum);
}

bool CSystemStatusMonitor::IsRecordSapceEnough() const
{
    QMutexLocker lock(&m_mutex);
    const std::string path = m_recordPath;
    lock.unlock();
    return IsSpaceEnough(FolderOrTarget(path), kRecordSpaceMinimum);
}

bool CSystemStatusMonitor::IsSnapshotSpaceEnoughForPath(const std::string& path) const
{
    return IsSpaceEnough(FolderOrTarget(path), kSnapshotSpaceMinimum);
}

bool CSystemStatusMonitor::IsRecordSpaceEnoughForPath(const std::string& path) const
{
    return IsSpaceEnough(FolderOrTarget(path), kRecordSpaceMinimum);
}

void CSystemStatusMonitor::SetSnapshotPath(const std::string& path)
{
    QMutexLocker lock(&m_mutex);
    m_snapshotPath = path;
}

void CSystemStatusMonitor::SetRecordPath(const std::string& path)
{
    QMutexLocker lock(&m_mutex);
    m_recordPath = path;
}

void CSystemStatusMonitor::SetProcPath(const QString& path)
{
    QMutexLocker lock(&m_mutex);
    m_procPath = path;
    m_last = Counters{};
    m_bMemoryShort = false;
}

void CSystemStatusMonitor::SetNetClassPath(const QString& path)
{
    QMutexLocker lock(&m_mutex);
    m_netClassPath = path;
    m_last = Counters{};
}

void CSystemStatusMonitor::SetFreeSpaceReader(FreeSpaceReader reader)
{
    QMutexLocker lock(&m_mutex);
    m_freeSpaceReader = reader ? std::move(reader) : FreeSpaceReader(FileSystemFreeSpace);
}

QString CSystemStatusMonitor::FolderOrTarget(const std::string& path) const
{
    return path.empty() ? OxelGUIToolkit::GetTargetPath() : OxelGUIToolkit::ConvertToUnicode(path.c_str());
}

bool CSystemStatusMonitor::IsSpaceEnough(const QString& path, qint64 minimum) const
{
    // A folder made at the first recording or snapshot lives on the file system of its nearest parent.
    QString folder = QDir::cleanPath(QDir(path).absolutePath());
    while (!QFileInfo(folder).isDir())
    {
        const QString parent = QFileInfo(folder).path();
        if (parent == folder)
        {
            return false;
        }
        folder = parent;
    }
    QMutexLocker lock(&m_mutex);
    const FreeSpaceReader reader = m_freeSpaceReader;
    lock.unlock();
    return reader(folder) >= minimum;
}

void CSystemStatusMonitor::OnSampleTimer()
{
    if (!m_bUsageFixed)
    {
        Counters now;
        SampleCpu(now);
        SampleMemory();
        SampleNet(now);
        m_last = now;
    }

    const bool memoryShort = GetMemUsage() >= kMemoryUsageLimit;
    const bool memoryBecameShort = memoryShort && !m_bMemoryShort;
    m_bMemoryShort = memoryShort;
    const bool recordSpaceShort = !IsRecordSapceEnough();
    const bool recordSpaceBecameShort = recordSpaceShort && !m_bRecordSpaceShort;
    m_bRecordSpaceShort = recordSpaceShort;
    if (memoryBecameShort)
    {
        emit SignalMemoryNotEnough();
    }
    if (recordSpaceBecameShort)
    {
        emit SignalRecordSpaceNotEnough();
    }
}

void CSystemStatusMonitor::SampleCpu(Counters& now)
{
    QMutexLocker lock(&m_mutex);
    const QString path = m_procPath + "/stat";
    lock.unlock();
    const QList<QByteArray> lines = ReadAll(path).split('\n');
    for (const QByteArray& line : lines)
    {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() < 5 || fields[0] != "cpu")
        {
            continue;
        }
        quint64 total = 0;
        quint64 idle = 0;
        // user nice system idle iowait irq softirq steal; guest time is already in user and nice.
        for (int i = 1; i < fields.size() && i <= 8; ++i)
        {
            const quint64 value = fields[i].toULongLong();
            total += value;
            if (i == 4 || i == 5)
            {
                idle += value;
            }
        }
        now.cpuTotal = total;
        now.cpuBusy = total - idle;
        now.valid = true;
        break;
    }
    if (now.valid && m_last.valid && now.cpuTotal > m_last.cpuTotal && now.cpuBusy >= m_last.cpuBusy)
    {
        m_cpuUsage.store(Percent(static_cast<double>(now.cpuBusy - m_last.cpuBusy),
                                 static_cast<double>(now.cpuTotal - m_last.cpuTotal)));
    }
    else
    {
        m_cpuUsage.store(0);
    }
}

void CSystemStatusMonitor::SampleMemory()
{
    QMutexLocker lock(&m_mutex);
    const QString path = m_procPath + "/meminfo";
    lock.unlock();
    qint64 total = -1;
    qint64 available = -1;
    for (const QByteArray& line : ReadAll(path).split('\n'))
    {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() < 2)
        {
            continue;
        }
        if (fields[0] == "MemTotal:")
        {
            total = fields[1].toLongLong();
        }
        else if (fields[0] == "MemAvailable:")
        {
            available = fields[1].toLongLong();
        }
    }
    if (total <= 0 || available < 0)
    {
        m_memUsage.store(0);
        return;
    }
    m_memUsage.store(Percent(static_cast<double>(total - std::min(available, total)), static_cast<double>(total)));
}

void CSystemStatusMonitor::SampleNet(Counters& now)
{
    QMutexLocker lock(&m_mutex);
    const QString procPath = m_procPath;
    const QString netClassPath = m_netClassPath;
    lock.unlock();

    bool ok = false;
    now.uptime = ReadAll(procPath + "/uptime").simplified().split(' ').value(0).toDouble(&ok);
    if (!ok)
    {
        now.uptime = 0;
    }
    qint64 linkMbits = 0;
    // Two header lines, then "name: rx-bytes packets ... (8 fields) tx-bytes ...".
    const QList<QByteArray> lines = ReadAll(procPath + "/net/dev").split('\n');
    for (int i = 2; i < lines.size(); ++i)
    {
        const int colon = lines[i].indexOf(':');
        if (colon < 0)
        {
            continue;
        }
        const QByteArray name = lines[i].left(colon).trimmed();
        const QList<QByteArray> fields = lines[i].mid(colon + 1).simplified().split(' ');
        if (name.isEmpty() || name == "lo" || fields.size() < 9)
        {
            continue;
        }
        now.netBytes += fields[0].toULongLong() + fields[8].toULongLong();
        const qint64 speed = ReadAll(netClassPath + "/" + QString::fromLatin1(name) + "/speed").trimmed().toLongLong();
        linkMbits += speed > 0 ? speed : kDefaultLinkMbits;
    }
    const double seconds = now.uptime - m_last.uptime;
    if (!m_last.valid || m_last.uptime <= 0 || seconds <= 0 || linkMbits <= 0 || now.netBytes < m_last.netBytes)
    {
        m_netUsage.store(0);
        return;
    }
    const double bitsPerSecond = static_cast<double>(now.netBytes - m_last.netBytes) * 8.0 / seconds;
    m_netUsage.store(Percent(bitsPerSecond, static_cast<double>(linkMbits) * 1000.0 * 1000.0));
}
