#include "app/StartupProbe.h"

#include <QtCore/QObject>
#include <QtCore/QSet>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace Tessel
{
namespace startupprobe
{
namespace
{
// A beat every 10 ms: a beat later than 60 ms after the one before means the thread was held by one piece of
// work (or one modal step) for more than 50 ms.
const int kBeatMs = 10;
const int kHeldMs = 60;

// Microseconds since the epoch: the benchmark compares them with its own clock readings.
long long NowMicros()
{
    return std::chrono::duration_cast<std::chrono::microseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

class CProbe : public QObject
{
public:
    explicit CProbe(std::FILE* file) : QObject(qApp), m_file(file), m_lastBeat(NowMicros())
    {
        Write("start", "-");
        qApp->installEventFilter(this);
        connect(&m_beat, &QTimer::timeout, this, [this] { OnBeat(); });
        m_beat.setTimerType(Qt::PreciseTimer);
        m_beat.start(kBeatMs);
    }

    ~CProbe() override
    {
        std::fclose(m_file);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType())
        {
            auto* widget = static_cast<QWidget*>(watched);
            if (widget->isWindow() && !m_painted.contains(widget))
            {
                m_painted.insert(widget);
                Write("paint", widget->metaObject()->className());
            }
        }
        return false;
    }

private:
    void OnBeat()
    {
        const long long now = NowMicros();
        if (now - m_lastBeat > kHeldMs * 1000LL)
        {
            std::fprintf(m_file, "%lld held %lld\n", now, m_lastBeat);
            std::fflush(m_file);
        }
        m_lastBeat = now;
    }

    void Write(const char* what, const char* detail)
    {
        std::fprintf(m_file, "%lld %s %s\n", NowMicros(), what, detail);
        std::fflush(m_file);
    }

    std::FILE* m_file;
    long long m_lastBeat;
    QTimer m_beat;
    QSet<const QWidget*> m_painted;
};
} // namespace

void InstallFromEnvironment()
{
    const char* path = std::getenv("TESSEL_STARTUP_PROBE");
    if (path == nullptr || *path == '\0')
    {
        return;
    }
    std::FILE* file = std::fopen(path, "a");
    if (file == nullptr)
    {
        std::perror("TESSEL_STARTUP_PROBE");
        return;
    }
    new CProbe(file);
}
} // namespace startupprobe
} // namespace Tessel
