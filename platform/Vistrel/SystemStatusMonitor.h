#pragma once
// The machine's load and the free space of the record and snapshot folders, reached through
// OxelGUIToolkit::CObjectSingleton<CSystemStatusMonitor>. The usage values are sampled on a timer of the
// thread the monitor lives in (the GUI thread) and may be read from any thread.
//
// Usage, in per cent from 0 to 100, between two samples:
// - CPU: the share of non-idle time in the "cpu" line of /proc/stat (iowait counts as idle);
// - memory: 100 - MemAvailable / MemTotal of /proc/meminfo;
// - network: bytes received and sent by every interface but "lo" (/proc/net/dev) per second of
//   /proc/uptime, against the sum of the interfaces' speeds (/sys/class/net/<name>/speed in Mbit/s;
//   an interface without a readable speed counts as 1000 Mbit/s).
// The first sample gives 0 for CPU and network, which need two.

#include <QtCore/QMutex>
#include <QtCore/QObject>
#include <QtCore/QString>

#include <atomic>
#include <functional>
#include <string>

class QTimer;

class CSystemStatusMonitor : public QObject
{
    Q_OBJECT

public:
    // Thresholds, chosen once: memory is short from this usage on, and a folder has enough space while
    // this much is free in it (a recording needs room for minutes of video, a snapshot for one picture).
    static constexpr int kMemoryUsageLimit = 90;
    static constexpr qint64 kRecordSpaceMinimum = 1024LL * 1024 * 1024;
    static constexpr qint64 kSnapshotSpaceMinimum = 100LL * 1024 * 1024;
    static constexpr int kSampleIntervalMs = 2000;

    explicit CSystemStatusMonitor(QObject* parent = nullptr);
    ~CSystemStatusMonitor() override;

    int GetCpuUsage() const { return m_cpuUsage.load(); }
    int GetMemUsage() const { return m_memUsage.load(); }
    int GetNetUsage() const { return m_netUsage.load(); }

    // The folders set below; until one is set, the application's target folder. A folder that does not
    // exist yet is judged by the nearest existing folder above it; with none, there is not enough space.
    bool IsSnapshotSpaceEnough() const;
    bool IsRecordSapceEnough() const;
    bool IsSnapshotSpaceEnoughForPath(const std::string& path) const;
    bool IsRecordSpaceEnoughForPath(const std::string& path) const;
    void SetSnapshotPath(const std::string& path);
    void SetRecordPath(const std::string& path);

    // Where the figures are read: "/proc" and "/sys/class/net" unless pointed elsewhere (tests point them
    // at fixture files). Either change starts the sampling afresh.
    void SetProcPath(const QString& path);
    void SetNetClassPath(const QString& path);
    // Free bytes of an existing folder; the file system's own answer unless replaced (tests replace it).
    using FreeSpaceReader = std::function<qint64(const QString& folder)>;
    void SetFreeSpaceReader(FreeSpaceReader reader);

signals:
    // Once each time the record folder's free space falls below kRecordSpaceMinimum.
    void SignalRecordSpaceNotEnough();
    // Once each time memory usage reaches kMemoryUsageLimit.
    void SignalMemoryNotEnough();

public slots:
    // One sample: the timer's work.
    void OnSampleTimer();

private:
    // Tests fix the usage values through Vistrel/Sim.h.
    friend struct CSystemStatusMonitorSimAccess;

    struct Counters
    {
        bool valid = false;
        quint64 cpuBusy = 0;
        quint64 cpuTotal = 0;
        quint64 netBytes = 0;
        double uptime = 0;
    };

    bool IsSpaceEnough(const QString& path, qint64 minimum) const;
    QString FolderOrTarget(const std::string& path) const;
    void SampleCpu(Counters& now);
    void SampleMemory();
    void SampleNet(Counters& now);

    QTimer* m_pTimer = nullptr;
    std::atomic<int> m_cpuUsage{0};
    std::atomic<int> m_memUsage{0};
    std::atomic<int> m_netUsage{0};
    mutable QMutex m_mutex; // guards the paths and the reader
    std::string m_snapshotPath;
    std::string m_recordPath;
    QString m_procPath = "/proc";
    QString m_netClassPath = "/sys/class/net";
    FreeSpaceReader m_freeSpaceReader;
    Counters m_last;
    bool m_bMemoryShort = false;
    bool m_bRecordSpaceShort = false;
    bool m_bUsageFixed = false; // the usage values stay as a test set them
};
