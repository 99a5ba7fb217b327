#include <Rekmo/AdditionDataInfo.h>
#include <Rekmo/PlaybackCamera.h>

#include "Internal.h"
#include "Notifier.h"

#include <Journal/Journal.h>
#include <Medrion/SimStream.h>
#include <Tamber/Error.h>

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <map>
#include <mutex>
#include <set>

namespace Rekmo::details
{
namespace
{
using Clock = std::chrono::steady_clock;
constexpr qint64 kFrameStepMs = 40;
constexpr int kClipWidth = 352;
constexpr int kClipHeight = 288;

// What the surface paints, shared with the GUI thread.
struct SharedPicture
{
    std::mutex mutex;
    QString channelName;
    qint64 timeMs = 0;
    bool showing = false;
    void (*draw)(int, void*, void*) = nullptr;
    void* user = nullptr;
    int port = 0;
    QSize size{704, 576};
    std::vector<Medrion::Sharp> shapes;
    QRectF region; // fractions of the picture; null: the whole picture
};

// Where the part of the picture inside `region` (fractions) lands when it fills `target`.
QRect ZoomedRect(const QRect& target, const QRectF& region)
{
    if (region.isNull() || region.width() <= 0 || region.height() <= 0)
    {
        return target;
    }
    const double width = target.width() / region.width();
    const double height = target.height() / region.height();
    return QRect(qRound(target.left() - region.left() * width), qRound(target.top() - region.top() * height),
                 qRound(width), qRound(height));
}

QColor ShapeColor(std::int32_t color)
{
    return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

void PaintShapes(QPainter& painter, const std::vector<Medrion::Sharp>& shapes)
{
    for (const Medrion::Sharp& shape : shapes)
    {
        painter.setPen(QPen(ShapeColor(shape.iColor), 2));
        painter.setBrush(Qt::NoBrush);
        QPolygon polygon;
        for (const Medrion::SharpPoint& point : shape.vecPoints)
        {
            polygon << QPoint(point.x, point.y);
        }
        if (shape.bTextFlag && !polygon.isEmpty())
        {
            painter.drawText(
                polygon.first(),
                QString::fromLocal8Bit(shape.szText, static_cast<int>(qstrnlen(shape.szText, sizeof(shape.szText)))));
        }
        else if (shape.iType == 1 && polygon.size() >= 2)
        {
            painter.drawRect(QRect(polygon[0], polygon[1]).normalized());
        }
        else if (polygon.size() >= 3)
        {
            painter.drawPolygon(polygon);
        }
        else if (polygon.size() == 2)
        {
            painter.drawLine(polygon[0], polygon[1]);
        }
    }
}

// A child of the display widget that shows the picture, transparent to the mouse.
class CSurface : public QWidget
{
public:
    // An extra display (`main` false) leaves the picture size to the main window.
    CSurface(QWidget* parent, std::shared_ptr<SharedPicture> picture, bool main = true)
        : QWidget(parent), m_pPicture(std::move(picture)), m_bMain(main)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(parent->rect());
        Remember(size());
        parent->installEventFilter(this);
        auto* timer = new QTimer(this);
        connect(timer, &QTimer::timeout, this,
                [this]
                {
                    QWidget* window = parentWidget();
                    if (window->updatesEnabled())
                    {
                        update();
                        return;
                    }
                    // A decoder draws into the window whatever the window's own painting: a window that stops
                    // its updates while video runs (as players do) still shows the pictures.
                    window->setUpdatesEnabled(true);
                    repaint();
                    window->setUpdatesEnabled(false);
                });
        timer->start(100);
        show();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == parentWidget() && event->type() == QEvent::Resize)
        {
            setGeometry(parentWidget()->rect());
            Remember(size());
        }
        return false;
    }

    void paintEvent(QPaintEvent*) override
    {
        MedrionSim::Picture picture;
        bool showing = false;
        void (*draw)(int, void*, void*) = nullptr;
        void* user = nullptr;
        int port = 0;
        std::vector<Medrion::Sharp> shapes;
        QRectF region;
        {
            std::lock_guard<std::mutex> lock(m_pPicture->mutex);
            shapes = m_pPicture->shapes;
            region = m_pPicture->region;
            picture.channelName = m_pPicture->channelName;
            picture.time = QDateTime::fromMSecsSinceEpoch(m_pPicture->timeMs);
            showing = m_pPicture->showing;
            draw = m_pPicture->draw;
            user = m_pPicture->user;
            port = m_pPicture->port;
        }
        QPainter painter(this);
        if (!showing)
        {
            painter.fillRect(rect(), Qt::black);
            return;
        }
        painter.save();
        painter.setClipRect(rect());
        MedrionSim::PaintPicture(painter, ZoomedRect(rect(), region), picture);
        painter.restore();
        PaintShapes(painter, shapes);
        if (draw != nullptr)
        {
            draw(port, &painter, user);
        }
    }

private:
    void Remember(const QSize& size)
    {
        if (!m_bMain)
        {
            return;
        }
        std::lock_guard<std::mutex> lock(m_pPicture->mutex);
        m_pPicture->size = size.isEmpty() ? QSize(704, 576) : size;
    }

    std::shared_ptr<SharedPicture> m_pPicture;
    bool m_bMain = true;
};

// Runs f on the GUI thread and waits for it; nothing without an application.
template <class F> void OnGuiThread(F&& f)
{
    QCoreApplication* application = QCoreApplication::instance();
    if (application == nullptr || qobject_cast<QApplication*>(application) == nullptr)
    {
        return;
    }
    if (QThread::currentThread() == application->thread())
    {
        f();
        return;
    }
    QMetaObject::invokeMethod(application, std::forward<F>(f), Qt::BlockingQueuedConnection);
}

std::string Text(const QString& text)
{
    return text.toLocal8Bit().toStdString();
}

std::mutex g_requestMutex;
PlaybackParam g_lastRequest;
std::string g_lastSession;

// True, with the injected error as the last error, while the call is refused.
bool Refused(const char* call)
{
    const unsigned int code = PlaybackRefusal(call);
    return code != 0 && !Fail(code);
}
} // namespace

struct PlaybackCore
{
    enum class Mode
    {
        Stopped,
        Forward,
        Reverse,
    };
    using Param = CPlaybackObserver::Param;

    mutable std::mutex mutex;
    bool hasCamera = false;
    CameraSource camera;
    std::vector<std::unique_ptr<CPlaybackFile>> files;
    QPointer<QWidget> surface; // GUI thread only
    std::shared_ptr<SharedPicture> picture = std::make_shared<SharedPicture>();
    Mode mode = Mode::Stopped;
    bool converted = false;
    bool paused = false;
    bool frame = false;
    int speed = 0;
    qint64 timeMs = 0;
    int fileIndex = -1;
    Clock::time_point last;
    std::unique_ptr<MedrionSim::CRecordWriter> clip;
    QString clipPath;
    qint64 clipBeginMs = 0;
    qint64 clipNextMs = 0;
    bool sound = false;
    unsigned short volume = 0x7FFF;
    std::string lastSnapshot;
    std::string session;
    KestrovaPlayBackParam kestrova;
    CBasePlayback::ThermometricDataFun thermometricFun = nullptr;
    void* thermometricUser = nullptr;
    bool showRegion = false;
    int rotation = -1;
    std::map<unsigned int, QPointer<QWidget>> extraSurfaces; // GUI thread only
    const int handle = NewStreamHandle();
    CNotifier<CPlaybackObserver, Param> notifier{&CPlaybackObserver::UpdatePlaybackState};

    PlaybackCore()
    {
        notifier.SetTick([this] { Tick(); }, std::chrono::milliseconds(100));
        std::lock_guard<std::mutex> lock(RegistryMutex());
        Registry().insert(this);
    }

    ~PlaybackCore()
    {
        std::lock_guard<std::mutex> lock(RegistryMutex());
        Registry().erase(this);
    }
    PlaybackCore(const PlaybackCore&) = delete;
    PlaybackCore& operator=(const PlaybackCore&) = delete;

    // Every playback alive, for the notices the control header raises.
    static std::mutex& RegistryMutex()
    {
        static std::mutex mutex;
        return mutex;
    }
    static std::set<PlaybackCore*>& Registry()
    {
        static std::set<PlaybackCore*> cores;
        return cores;
    }

    // A notice about the current file, made under the lock.
    Param Notice(CPlaybackObserver::StateType state) const
    {
        Param param;
        param.eState = state;
        param.bReverse = mode == Mode::Reverse;
        param.stCamera = camera.record;
        param.iCurPlayFileIndex = fileIndex;
        if (fileIndex >= 0 && fileIndex < static_cast<int>(files.size()))
        {
            const CPlaybackFile& file = *files[static_cast<std::size_t>(fileIndex)];
            param.stFileInfo.tBeginTime = file.GetBeginTime();
            param.stFileInfo.tEndTime = file.GetEndTime();
            param.stFileInfo.strFileName = file.GetFileName();
        }
        return param;
    }

    void Send(const std::vector<Param>& notices)
    {
        for (const Param& param : notices)
        {
            notifier.Notify(param);
        }
    }

    bool Playing() const { return mode != Mode::Stopped; }

    void Show()
    {
        std::lock_guard<std::mutex> lock(picture->mutex);
        picture->channelName = camera.channelName;
        picture->timeMs = timeMs;
        picture->showing = Playing();
        picture->port = handle;
    }

    QImage Render(qint64 atMs, const QSize& size) const
    {
        MedrionSim::Picture shown;
        shown.channelName = camera.channelName;
        shown.time = QDateTime::fromMSecsSinceEpoch(atMs);
        return MedrionSim::RenderPicture(size.width(), size.height(), shown);
    }

    // The file that holds the time, else the next (forward) or the previous one (reverse); -1 when none.
    int FileFor(qint64 atMs, bool reverse) const
    {
        const int count = static_cast<int>(files.size());
        if (reverse)
        {
            for (int index = count - 1; index >= 0; --index)
            {
                if (files[static_cast<std::size_t>(index)]->GetBeginTime() * 1000 <= atMs)
                {
                    return index;
                }
            }
            return -1;
        }
        for (int index = 0; index < count; ++index)
        {
            if (atMs < files[static_cast<std::size_t>(index)]->GetEndTime() * 1000)
            {
                return index;
            }
        }
        return -1;
    }

    // Moves the time to a file; false when no file holds or follows it.
    bool MoveTo(qint64 atMs, bool reverse, std::vector<Param>& notices)
    {
        const int index = FileFor(atMs, reverse);
        if (index < 0)
        {
            return false;
        }
        const CPlaybackFile& file = *files[static_cast<std::size_t>(index)];
        timeMs = std::clamp<qint64>(atMs, file.GetBeginTime() * 1000, file.GetEndTime() * 1000);
        if (index != fileIndex && fileIndex >= 0 && Playing())
        {
            fileIndex = index;
            notices.push_back(Notice(CPlaybackObserver::PLAYBACK_NEXT_FILE));
        }
        fileIndex = index;
        return true;
    }

    void CloseClip(std::vector<Param>& notices)
    {
        if (!clip)
        {
            return;
        }
        const qint64 endMs = std::max(timeMs, clipBeginMs);
        const bool closed = clip->Close(endMs / 1000);
        clip.reset();
        Param stopped = Notice(CPlaybackObserver::PLAYBACK_CLIP_STOPPED);
        notices.push_back(stopped);
        if (!closed)
        {
            notices.push_back(Notice(CPlaybackObserver::PLAYBACK_CLIP_WRITE_FAILED));
            return;
        }
        QString cover = clipPath;
        cover.replace(cover.size() - 4, 4, QStringLiteral(".jpg"));
        Param saved = Notice(CPlaybackObserver::PLAYBACK_CLIP_SAVED);
        saved.stFileInfo.strVideoFilePath = Text(clipPath);
        if (MedrionSim::SaveImage(Render(clipBeginMs, QSize(kClipWidth, kClipHeight)), cover))
        {
            saved.stFileInfo.strPictureFilePath = Text(cover);
        }
        saved.stFileInfo.tBeginTime = clipBeginMs / 1000;
        saved.stFileInfo.tEndTime = endMs / 1000;
        notices.push_back(saved);
        Journal::Record("StopClips", Text(clipPath));
    }

    void End(CPlaybackObserver::StateType state, std::vector<Param>& notices, int code = 0)
    {
        CloseClip(notices);
        Param param = Notice(state);
        param.iErrorModule = code == 0 ? 0 : kErrorModule;
        param.iErrorCode = code;
        notices.push_back(param);
        mode = Mode::Stopped;
        paused = false;
        frame = false;
        speed = 0;
        sound = false;
        Show();
    }

    void Tick()
    {
        std::vector<Param> notices;
        {
            std::lock_guard<std::mutex> lock(mutex);
            const Clock::time_point now = Clock::now();
            const qint64 elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(now - last).count();
            last = now;
            if (!Playing())
            {
                return;
            }
            DaxoSim::Channel channel;
            bool online = false;
            if (!CurrentChannel(camera.loginID, camera.channel, channel, online) || !online)
            {
                End(CPlaybackObserver::PLAYBACK_FAILED, notices, static_cast<int>(DaxoSim::kErrorConnect));
            }
            else if (!paused && !frame)
            {
                Advance(static_cast<qint64>(std::ldexp(static_cast<double>(elapsed), speed)), notices);
            }
            Show();
        }
        Send(notices);
    }

    void Advance(qint64 stepMs, std::vector<Param>& notices)
    {
        const bool reverse = mode == Mode::Reverse;
        const CPlaybackFile* file = files[static_cast<std::size_t>(fileIndex)].get();
        timeMs += reverse ? -stepMs : stepMs;
        if (!reverse && timeMs >= file->GetEndTime() * 1000)
        {
            const qint64 next =
                fileIndex + 1 < static_cast<int>(files.size())
                    ? std::max<qint64>(timeMs, files[static_cast<std::size_t>(fileIndex) + 1]->GetBeginTime() * 1000)
                    : -1;
            if (next < 0 || !MoveTo(next, false, notices))
            {
                timeMs = file->GetEndTime() * 1000;
                WriteClip();
                End(CPlaybackObserver::PLAYBACK_COMPLETE, notices);
                return;
            }
        }
        else if (reverse && timeMs < file->GetBeginTime() * 1000)
        {
            if (fileIndex == 0 ||
                !MoveTo(std::min<qint64>(timeMs, files[static_cast<std::size_t>(fileIndex) - 1]->GetEndTime() * 1000),
                        true, notices))
            {
                timeMs = file->GetBeginTime() * 1000;
                End(CPlaybackObserver::PLAYBACK_COMPLETE, notices);
                return;
            }
        }
        WriteClip();
    }

    // Adds the clip's frames up to the playback time, one every half second of record time.
    void WriteClip()
    {
        while (clip && clipNextMs <= timeMs)
        {
            clip->AddFrame(Render(clipNextMs, QSize(kClipWidth, kClipHeight)), clipNextMs);
            clipNextMs += MedrionSim::kFrameIntervalMs;
        }
    }

    bool Start(const PlaybackParam& param, bool reverse)
    {
        const char* name = reverse ? "StartReversePlayback" : "StartSequencePlayback";
        std::vector<Param> notices;
        {
            std::lock_guard<std::mutex> lock(mutex);
            Journal::Record(name, camera.record.strCameraName, param.lStartTime);
            {
                std::lock_guard<std::mutex> requestLock(g_requestMutex);
                g_lastSession = session;
            }
            if (!hasCamera || files.empty())
            {
                return Fail(DaxoSim::kErrorParameter);
            }
            DaxoSim::Channel channel;
            bool online = false;
            if (!CurrentChannel(camera.loginID, camera.channel, channel, online))
            {
                return false;
            }
            if (!online)
            {
                return Fail(DaxoSim::kErrorConnect);
            }
            if ((reverse && mode == Mode::Reverse) ||
                (!reverse && mode == Mode::Forward && !converted && !param.bConverted))
            {
                return Fail(DaxoSim::kErrorParameter);
            }
            const qint64 atMs = param.lStartTime >= 0 ? static_cast<qint64>(param.lStartTime) * 1000
                                : reverse             ? files.back()->GetEndTime() * 1000
                                                      : files.front()->GetBeginTime() * 1000;
            const int saved = fileIndex;
            fileIndex = -1;
            // A forward start after the last file starts at its end (and completes at once).
            const qint64 lastEndMs = files.back()->GetEndTime() * 1000;
            if (!MoveTo(!reverse && atMs >= lastEndMs ? lastEndMs - 1 : atMs, reverse, notices))
            {
                fileIndex = saved;
                return Fail(DaxoSim::kErrorParameter);
            }
            mode = reverse ? Mode::Reverse : Mode::Forward;
            converted = param.bConverted;
            paused = false;
            frame = false;
            speed = 0;
            sound = false; // a new stream starts silent
            {
                std::lock_guard<std::mutex> pictureLock(picture->mutex);
                picture->region = QRectF(); // and shows the whole picture
            }
            last = Clock::now();
            notices.push_back(Notice(CPlaybackObserver::PLAYBACK_ABOUT_TO_START));
            notices.push_back(Notice(CPlaybackObserver::PLAYBACK_STARTED));
            Show();
        }
        Send(notices);
        return true;
    }

    // Changes a play flag while playing and reports the state; false (with the last error) otherwise.
    template <class F> bool Control(F&& change)
    {
        std::vector<Param> notices;
        {
            std::lock_guard<std::mutex> lock(mutex);
            if (!Playing())
            {
                return Fail(DaxoSim::kErrorParameter);
            }
            const int state = change();
            if (state < 0)
            {
                return Fail(DaxoSim::kErrorParameter);
            }
            last = Clock::now();
            Show();
            notices.push_back(Notice(static_cast<CPlaybackObserver::StateType>(state)));
        }
        Send(notices);
        return true;
    }

    void Stop()
    {
        std::vector<Param> notices;
        {
            std::lock_guard<std::mutex> lock(mutex);
            Journal::Record("StopPlayback", camera.record.strCameraName);
            if (Playing())
            {
                End(CPlaybackObserver::PLAYBACK_STOPPED, notices);
            }
        }
        Send(notices);
        notifier.Drain();
    }

    void RemoveSurface()
    {
        QPointer<QWidget> shown = surface;
        surface.clear();
        std::vector<QPointer<QWidget>> extras;
        for (const auto& entry : extraSurfaces)
        {
            extras.push_back(entry.second);
        }
        extraSurfaces.clear();
        OnGuiThread(
            [shown, extras]
            {
                delete shown.data();
                for (const QPointer<QWidget>& extra : extras)
                {
                    delete extra.data();
                }
            });
    }
};
} // namespace Rekmo::details

namespace Rekmo
{
using details::PlaybackCore;

CBasePlayback::CBasePlayback() : m_pCore(std::make_unique<PlaybackCore>()) {}

CBasePlayback::~CBasePlayback()
{
    m_pCore->Stop();
    m_pCore->notifier.SetTick(nullptr, std::chrono::milliseconds(100));
    details::UnbindStream(m_pCore->handle);
    m_pCore->RemoveSurface();
}

bool CBasePlayback::RegisterObserver(CPlaybackObserver* observer)
{
    return m_pCore->notifier.Register(observer);
}

bool CBasePlayback::SyncUnregisterObserver(CPlaybackObserver* observer)
{
    return m_pCore->notifier.SyncUnregister(observer);
}

bool CBasePlayback::StartSequencePlayback(const PlaybackParam& param)
{
    {
        std::lock_guard<std::mutex> lock(details::g_requestMutex);
        details::g_lastRequest = param;
    }
    if (details::Refused("StartSequencePlayback"))
    {
        return false;
    }
    return m_pCore->Start(param, false);
}

bool CBasePlayback::StartReversePlayback(const PlaybackParam& param)
{
    {
        std::lock_guard<std::mutex> lock(details::g_requestMutex);
        details::g_lastRequest = param;
    }
    if (details::Refused("StartReversePlayback"))
    {
        return false;
    }
    return m_pCore->Start(param, true);
}

bool CBasePlayback::Pause(bool pause)
{
    Journal::Record("Pause", pause);
    if (details::Refused("Pause"))
    {
        return false;
    }
    return m_pCore->Control(
        [&]
        {
            m_pCore->paused = pause;
            return pause ? CPlaybackObserver::PLAYBACK_PAUSED : CPlaybackObserver::PLAYBACK_PAUSE_ENDED;
        });
}

bool CBasePlayback::Normal()
{
    if (details::Refused("Normal"))
    {
        return false;
    }
    return m_pCore->Control(
        [&]
        {
            m_pCore->paused = false;
            m_pCore->frame = false;
            m_pCore->speed = 0;
            return CPlaybackObserver::PLAYBACK_NORMAL;
        });
}

bool CBasePlayback::Frame()
{
    if (details::Refused("Frame"))
    {
        return false;
    }
    std::vector<CPlaybackObserver::Param> notices;
    {
        std::lock_guard<std::mutex> lock(m_pCore->mutex);
        if (!m_pCore->Playing() || m_pCore->paused)
        {
            return details::Fail(DaxoSim::kErrorParameter);
        }
        m_pCore->frame = true;
        notices.push_back(m_pCore->Notice(CPlaybackObserver::PLAYBACK_FRAME));
        m_pCore->Advance(details::kFrameStepMs, notices); // the last frame completes the playback
        m_pCore->Show();
    }
    m_pCore->Send(notices);
    return true;
}

bool CBasePlayback::Fast()
{
    if (details::Refused("Fast"))
    {
        return false;
    }
    return SetSpeedTo(GetPlaybackSpeed() + 1);
}

bool CBasePlayback::Slow()
{
    if (details::Refused("Slow"))
    {
        return false;
    }
    return SetSpeedTo(GetPlaybackSpeed() - 1);
}

bool CBasePlayback::SetSpeedTo(int speed)
{
    Journal::Record("SetSpeedTo", speed);
    if (details::Refused("SetSpeedTo"))
    {
        return false;
    }
    return m_pCore->Control(
        [&]
        {
            if (speed < -4 || speed > 4 || m_pCore->paused || m_pCore->frame)
            {
                return -1;
            }
            m_pCore->speed = speed;
            return static_cast<int>(CPlaybackObserver::PLAYBACK_SPEED_CHANGED);
        });
}

int CBasePlayback::GetPlaybackSpeed() const
{
    std::lock_guard<std::mutex> lock(m_pCore->mutex);
    return m_pCore->speed;
}

bool CBasePlayback::SetPlaybackTime(long time, bool, bool)
{
    if (details::Refused("SetPlaybackTime"))
    {
        return false;
    }
    std::vector<CPlaybackObserver::Param> notices;
    {
        std::lock_guard<std::mutex> lock(m_pCore->mutex);
        Journal::Record("SetPlaybackTime", time);
        if (!m_pCore->Playing() || time < 0 ||
            !m_pCore->MoveTo(static_cast<qint64>(time) * 1000, m_pCore->mode == PlaybackCore::Mode::Reverse, notices))
        {
            return details::Fail(DaxoSim::kErrorParameter);
        }
        if (m_pCore->clip)
        {
            m_pCore->clipNextMs = m_pCore->timeMs;
        }
        m_pCore->Show();
    }
    m_pCore->Send(notices);
    return true;
}

bool CBasePlayback::SetPlaybackByFile(unsigned long index, bool)
{
    if (details::Refused("SetPlaybackByFile"))
    {
        return false;
    }
    std::vector<CPlaybackObserver::Param> notices;
    {
        std::lock_guard<std::mutex> lock(m_pCore->mutex);
        if (!m_pCore->Playing() || index >= m_pCore->files.size())
        {
            return details::Fail(DaxoSim::kErrorParameter);
        }
        m_pCore->MoveTo(m_pCore->files[index]->GetBeginTime() * 1000, false, notices);
        m_pCore->Show();
    }
    m_pCore->Send(notices);
    return true;
}

bool CBasePlayback::IsEnable() const
{
    std::lock_guard<std::mutex> lock(m_pCore->mutex);
    return m_pCore->hasCamera && !m_pCore->files.empty();
}

bool CBasePlayback::IsAbortToPlayback() const
{
    return false; // starts are reported at once
}

bool CBasePlayback::IsPlaybacking() const
{
    std::lock_guard<std::mutex> lock(m_pCore->mutex);
    return m_pCore->Playing();
}

bool CBasePlayback::IsSequencePlayback() const
{
    std::lock_guard<std::mutex> lock(m_pCore->mutex);
    return m_pCore->mode == PlaybackCore::Mode::Forward;
}

bool CBasePlayback::IsConvertPlaybacking() const
{
    std::lock_guard<std::mutex> lock(m_pCore->mutex);
    return m_pCore->mode == PlaybackCore::Mode::Forward && m_pCore->converted;
}

bool CBasePlayback::IsReversePlayback() const
{
    std::lock_guard<std::mutex> lock(m_pCore->mutex);
    return m_pCore->mode == PlaybackCore::Mode::Reverse;
}

bool CBasePlayback::IsPause() const
{
    std::lock_guard<std::mutex> lock(m_pCore->mutex);
    return m_pCore->Playing() && m_pCore->paused;
}

bool CBasePlayback::IsFrame() const
{
    std::lock_guard<std::mutex> lock(m_pCore->mutex);
    return m_pCore->Playing() && m_pCore->frame;
}

long CBasePlayback::GetOSDTime() const
{
    std::lock_guard<std::mutex> lock(m_pCore->mutex);
    return m_pCore->Playing() ? static_cast<long>(m_pCore->timeMs / 1000) : -1;
}

bool CBasePlayback::Snapshot()
{
    if (details::Refused("Snapshot"))
    {
        return false;
    }
    QImage image;
    std::string name;
    {
        std::lock_guard<std::mutex> lock(m_pCore->mutex);
        if (!m_pCore->Playing())
        {
            return details::Fail(MedrionSim::kErrorNoPicture);
        }
        QSize size;
        {
            std::lock_guard<std::mutex> pictureLock(m_pCore->picture->mutex);
            size = m_pCore->picture->size;
        }
        image = m_pCore->Render(m_pCore->timeMs, size);
        name = m_pCore->camera.record.strCameraName;
    }
    QString path;
    if (!MedrionSim::MakeFilePath(QString::fromStdString(details::CaptureFolder()),
                                  QString::fromLocal8Bit(name.c_str()), QDateTime::currentDateTime(),
                                  QStringLiteral("jpg"), path) ||
        !MedrionSim::SaveImage(image, path))
    {
        DaxoSim::SetLastError(static_cast<unsigned int>(Tamber::Error::GetLastError().code));
        return false;
    }
    Journal::Record("Snapshot", details::Text(path));
    CPlaybackObserver::Param saved;
    {
        std::lock_guard<std::mutex> lock(m_pCore->mutex);
        m_pCore->lastSnapshot = details::Text(path);
        saved = m_pCore->Notice(CPlaybackObserver::PLAYBACK_SNAPSHOT_SAVED);
    }
    saved.stFileInfo.strVideoFilePath = details::Text(path);
    m_pCore->Send({saved});
    return true;
}

std::string CBasePlayback::GetLastSnapshotPath() const
{
    std::lock_guard<std::mutex> lock(m_pCore->mutex);
    return m_pCore->lastSnapshot;
}

void CBasePlayback::SetLastSnapshotPath(const std::string& path)
{
    std::lock_guard<std::mutex> lock(m_pCore->mutex);
    m_pCore->lastSnapshot = path;
}

bool CBasePlayback::StartClips()
{
    if (details::Refused("StartClips"))
    {
        return false;
    }
    std::vector<CPlaybackObserver::Param> notices;
    bool started = false;
    {
        std::lock_guard<std::mutex> lock(m_pCore->mutex);
        if (!m_pCore->Playing() || m_pCore->clip)
        {
            return details::Fail(DaxoSim::kErrorParameter);
        }
        QString path;
        auto writer = std::make_unique<MedrionSim::CRecordWriter>();
        if (MedrionSim::MakeFilePath(QString::fromStdString(details::VideoFolder()),
                                     QString::fromLocal8Bit(m_pCore->camera.record.strCameraName.c_str()),
                                     QDateTime::currentDateTime(), QStringLiteral("mp4"), path) &&
            writer->Open(path, m_pCore->camera.channelName, m_pCore->timeMs / 1000))
        {
            m_pCore->clip = std::move(writer);
            m_pCore->clipPath = path;
            m_pCore->clipBeginMs = m_pCore->timeMs;
            m_pCore->clipNextMs = m_pCore->timeMs;
            m_pCore->WriteClip();
            notices.push_back(m_pCore->Notice(CPlaybackObserver::PLAYBACK_CLIP_STARTED));
            Journal::Record("StartClips", details::Text(path));
            started = true;
        }
        else
        {
            const Tamber::Error::_ErrorCode error = Tamber::Error::GetLastError();
            CPlaybackObserver::Param failed = m_pCore->Notice(CPlaybackObserver::PLAYBACK_CLIP_FAILED);
            failed.iErrorModule = error.module;
            failed.iErrorCode = error.code;
            notices.push_back(failed);
            DaxoSim::SetLastError(static_cast<unsigned int>(error.code));
        }
    }
    m_pCore->Send(notices);
    return started;
}

void CBasePlayback::StopClips()
{
    std::vector<CPlaybackObserver::Param> notices;
    {
        std::lock_guard<std::mutex> lock(m_pCore->mutex);
        m_pCore->CloseClip(notices);
    }
    m_pCore->Send(notices);
}

bool CBasePlayback::IsClips() const
{
    std::lock_guard<std::mutex> lock(m_pCore->mutex);
    return static_cast<bool>(m_pCore->clip);
}

bool CBasePlayback::OpenSound()
{
    if (details::Refused("OpenSound"))
    {
        return false;
    }
    return m_pCore->Control(
        [&]
        {
            m_pCore->sound = true;
            return CPlaybackObserver::PLAYBACK_SOUND_OPENED;
        });
}

bool CBasePlayback::CloseSound()
{
    if (details::Refused("CloseSound"))
    {
        return false;
    }
    return m_pCore->Control(
        [&]
        {
            m_pCore->sound = false;
            return CPlaybackObserver::PLAYBACK_SOUND_CLOSED;
        });
}

bool CBasePlayback::IsOpenSound() const
{
    std::lock_guard<std::mutex> lock(m_pCore->mutex);
    return m_pCore->sound;
}

bool CBasePlayback::SetVolume(unsigned short volume)
{
    if (details::Refused("SetVolume"))
    {
        return false;
    }
    return m_pCore->Control(
        [&]
        {
            m_pCore->volume = volume;
            return CPlaybackObserver::PLAYBACK_VOLUME_CHANGED;
        });
}

unsigned short CBasePlayback::GetVolume() const
{
    std::lock_guard<std::mutex> lock(m_pCore->mutex);
    return m_pCore->volume;
}

bool CBasePlayback::SetRegion(const std::vector<Medrion::Sharp>& shapes, int)
{
    std::lock_guard<std::mutex> lock(m_pCore->picture->mutex);
    m_pCore->picture->shapes = shapes;
    return true;
}

bool CBasePlayback::GetPTZInfo(Medrion::PTZInfo& info) const
{
    if (details::Refused("GetPTZInfo"))
    {
        return false;
    }
    int loginID = -1;
    int channel = -1;
    {
        std::lock_guard<std::mutex> lock(m_pCore->mutex);
        if (!m_pCore->Playing())
        {
            return details::Fail(DaxoSim::kErrorParameter);
        }
        loginID = m_pCore->camera.loginID;
        channel = m_pCore->camera.channel;
    }
    const std::optional<DaxoSim::PTZPosition> position = DaxoSim::GetPTZPosition(loginID, channel);
    if (!position)
    {
        return details::Fail(DaxoSim::kErrorNotLoggedIn);
    }
    info.fPan = static_cast<float>(position->pan);
    info.fTilt = static_cast<float>(position->tilt);
    info.fZoom = static_cast<float>(position->zoom);
    return true;
}

bool CBasePlayback::RegisterDrawFun(void (*function)(int, void*, void*), void* user, unsigned int)
{
    std::lock_guard<std::mutex> lock(m_pCore->picture->mutex);
    m_pCore->picture->draw = function;
    m_pCore->picture->user = user;
    return true;
}

bool CBasePlayback::GetTemperatureData(Medrion::TemperatureData& data, int x, int y, float width, float height)
{
    const RekmoSim::TemperatureReader reader = details::CurrentTemperatureReader();
    if (!reader)
    {
        return details::Fail(DaxoSim::kErrorParameter);
    }
    return reader(data, x, y, width, height);
}

bool CBasePlayback::SetKestrovaPlayBackParam(const KestrovaPlayBackParam& param)
{
    std::lock_guard<std::mutex> lock(m_pCore->mutex);
    m_pCore->kestrova = param;
    return true;
}

void CBasePlayback::SetQueltSession(const std::string& session)
{
    std::lock_guard<std::mutex> lock(m_pCore->mutex);
    m_pCore->session = session;
}

void CBasePlayback::QueltPlayCallback(int kind, int module, int code)
{
    Journal::Record("QueltPlayCallback", kind, module, code);
}

int CBasePlayback::GetPort() const
{
    return m_pCore->handle;
}

int CBasePlayback::GetStreamHandle() const
{
    return m_pCore->handle;
}

void CPlaybackCamera::SetPlaybackCamera(tessel::ICamera* camera)
{
    details::CameraSource source;
    if (!details::ResolveCamera(camera, source))
    {
        return;
    }
    std::lock_guard<std::mutex> lock(m_pCore->mutex);
    if (!m_pCore->Playing())
    {
        m_pCore->camera = source;
        m_pCore->hasCamera = true;
    }
}

bool CPlaybackCamera::SetParams(std::uintptr_t window, const tessel::ICamera* camera,
                                const std::vector<CPlaybackFile*>& files)
{
    if (details::Refused("SetParams"))
    {
        return false;
    }
    details::CameraSource source;
    if (!details::ResolveCamera(camera, source))
    {
        return false;
    }
    std::vector<std::unique_ptr<CPlaybackFile>> copies;
    for (const CPlaybackFile* file : files)
    {
        if (file != nullptr && file->GetEndTime() >= file->GetBeginTime())
        {
            copies.push_back(file->Clone());
        }
    }
    if (copies.empty())
    {
        return details::Fail(DaxoSim::kErrorParameter);
    }
    std::stable_sort(copies.begin(), copies.end(),
                     [](const auto& left, const auto& right) { return left->GetBeginTime() < right->GetBeginTime(); });
    StopPlayback(false, 0, 0);
    {
        std::lock_guard<std::mutex> lock(m_pCore->mutex);
        m_pCore->camera = source;
        m_pCore->hasCamera = true;
        m_pCore->files = std::move(copies);
        m_pCore->fileIndex = -1;
        m_pCore->Show();
    }
    details::BindStream(m_pCore->handle, source);
    m_pCore->RemoveSurface();
    if (window != 0)
    {
        PlaybackCore* core = m_pCore.get();
        details::OnGuiThread(
            [core, window]
            {
                QWidget* widget = QWidget::find(static_cast<WId>(window));
                if (widget != nullptr)
                {
                    core->surface = new details::CSurface(widget, core->picture);
                }
            });
    }
    return true;
}

void CPlaybackCamera::DisableParams()
{
    StopPlayback(false, 0, 0);
    {
        std::lock_guard<std::mutex> lock(m_pCore->mutex);
        m_pCore->hasCamera = false;
        m_pCore->camera = details::CameraSource();
        m_pCore->files.clear();
        m_pCore->fileIndex = -1;
    }
    details::UnbindStream(m_pCore->handle);
    m_pCore->RemoveSurface();
}

bool CPlaybackCamera::StopPlayback(bool, int, int)
{
    m_pCore->Stop();
    return true;
}

bool CBasePlayback::GetPictureSize(unsigned int& width, unsigned int& height) const
{
    if (details::Refused("GetPictureSize"))
    {
        return false;
    }
    std::lock_guard<std::mutex> lock(m_pCore->mutex);
    if (!m_pCore->Playing())
    {
        return details::Fail(DaxoSim::kErrorParameter);
    }
    std::lock_guard<std::mutex> pictureLock(m_pCore->picture->mutex);
    width = static_cast<unsigned int>(m_pCore->picture->size.width());
    height = static_cast<unsigned int>(m_pCore->picture->size.height());
    return true;
}

bool CBasePlayback::SetDisplayRegion(float left, float top, float right, float bottom)
{
    if (details::Refused("SetDisplayRegion"))
    {
        return false;
    }
    std::lock_guard<std::mutex> lock(m_pCore->mutex);
    if (!m_pCore->Playing())
    {
        return details::Fail(DaxoSim::kErrorParameter);
    }
    const bool whole = left == -1.0F && top == -1.0F && right == -1.0F && bottom == -1.0F;
    const bool inside = left >= 0.0F && top >= 0.0F && right <= 1.0F && bottom <= 1.0F && left < right && top < bottom;
    if (!whole && !inside)
    {
        return details::Fail(DaxoSim::kErrorParameter);
    }
    std::lock_guard<std::mutex> pictureLock(m_pCore->picture->mutex);
    m_pCore->picture->region = whole ? QRectF() : QRectF(QPointF(left, top), QPointF(right, bottom));
    return true;
}

bool CBasePlayback::DisplayOnAnotherWindow(unsigned int index, std::uintptr_t window, bool show)
{
    Journal::Record("DisplayOnAnotherWindow", index, show);
    if (details::Refused("DisplayOnAnotherWindow"))
    {
        return false;
    }
    {
        std::lock_guard<std::mutex> lock(m_pCore->mutex);
        if (!m_pCore->Playing())
        {
            return details::Fail(DaxoSim::kErrorParameter);
        }
    }
    PlaybackCore* core = m_pCore.get();
    bool done = false;
    details::OnGuiThread(
        [core, index, window, show, &done]
        {
            const auto found = core->extraSurfaces.find(index);
            if (!show)
            {
                if (found != core->extraSurfaces.end())
                {
                    delete found->second.data();
                    core->extraSurfaces.erase(found);
                }
                done = true;
                return;
            }
            QWidget* widget = QWidget::find(static_cast<WId>(window));
            if (widget == nullptr)
            {
                return;
            }
            if (found != core->extraSurfaces.end())
            {
                delete found->second.data();
            }
            core->extraSurfaces[index] = new details::CSurface(widget, core->picture, false);
            done = true;
        });
    return done || details::Fail(DaxoSim::kErrorParameter);
}

CPlaybackFile* CBasePlayback::GetCurPlayFile() const
{
    std::lock_guard<std::mutex> lock(m_pCore->mutex);
    if (!m_pCore->Playing() || m_pCore->fileIndex < 0 || m_pCore->fileIndex >= static_cast<int>(m_pCore->files.size()))
    {
        return nullptr;
    }
    return m_pCore->files[static_cast<std::size_t>(m_pCore->fileIndex)].get();
}

bool CBasePlayback::IsGetStreamFromNAS() const
{
    std::lock_guard<std::mutex> lock(m_pCore->mutex);
    return !m_pCore->files.empty() && m_pCore->files.front()->GetFileKind() == 4;
}

bool CBasePlayback::ReisterPlaybackThermometricDataFun(long, ThermometricDataFun function, void* user)
{
    std::lock_guard<std::mutex> lock(m_pCore->mutex);
    m_pCore->thermometricFun = function;
    m_pCore->thermometricUser = function != nullptr ? user : nullptr;
    return true;
}

bool CBasePlayback::OpenShowRegion()
{
    std::lock_guard<std::mutex> lock(m_pCore->mutex);
    m_pCore->showRegion = true;
    return true;
}

bool CBasePlayback::CloseShowRegion()
{
    std::lock_guard<std::mutex> lock(m_pCore->mutex);
    m_pCore->showRegion = false;
    return true;
}

bool CBasePlayback::RefreshPlay()
{
    if (details::Refused("RefreshPlay"))
    {
        return false;
    }
    std::lock_guard<std::mutex> lock(m_pCore->mutex);
    return m_pCore->Playing() || details::Fail(DaxoSim::kErrorParameter);
}

bool CBasePlayback::ClearAllBuffer()
{
    if (details::Refused("ClearAllBuffer"))
    {
        return false;
    }
    std::lock_guard<std::mutex> lock(m_pCore->mutex);
    return m_pCore->Playing() || details::Fail(DaxoSim::kErrorParameter);
}

bool CBasePlayback::Rotate(int type)
{
    Journal::Record("Rotate", type);
    if (details::Refused("Rotate"))
    {
        return false;
    }
    std::lock_guard<std::mutex> lock(m_pCore->mutex);
    if (!m_pCore->Playing() || type < -1 || type > 2)
    {
        return details::Fail(DaxoSim::kErrorParameter);
    }
    m_pCore->rotation = type;
    return true;
}

bool CPlaybackCamera::SetSmartPlayControlSpeed(int speed, int noTargetSpeed)
{
    Journal::Record("SetSmartPlayControlSpeed", speed, noTargetSpeed);
    return true;
}

bool CPlaybackCamera::SetSmartPlayControlMode(bool on)
{
    Journal::Record("SetSmartPlayControlMode", on);
    return true;
}

bool CPlaybackCamera::SetSmartPlayControl(const std::vector<CPlaybackFile*>& files)
{
    Journal::Record("SetSmartPlayControl", static_cast<int>(files.size()));
    return true;
}

bool CPlaybackCamera::CancelSmartPlayControl()
{
    Journal::Record("CancelSmartPlayControl");
    return true;
}

bool CPlaybackCamera::SetPlaySmartFileIndex(unsigned long index)
{
    Journal::Record("SetPlaySmartFileIndex", static_cast<long long>(index));
    return true;
}
} // namespace Rekmo

namespace RekmoSim
{
Rekmo::PlaybackParam LastStartRequest()
{
    std::lock_guard<std::mutex> lock(Rekmo::details::g_requestMutex);
    return Rekmo::details::g_lastRequest;
}

std::string LastStartSession()
{
    std::lock_guard<std::mutex> lock(Rekmo::details::g_requestMutex);
    return Rekmo::details::g_lastSession;
}

void NotifyPlaybacks(int state)
{
    using Rekmo::details::PlaybackCore;
    std::lock_guard<std::mutex> registryLock(PlaybackCore::RegistryMutex());
    for (PlaybackCore* core : PlaybackCore::Registry())
    {
        Rekmo::CPlaybackObserver::Param param;
        {
            std::lock_guard<std::mutex> lock(core->mutex);
            if (!core->hasCamera)
            {
                continue;
            }
            param = core->Notice(static_cast<Rekmo::CPlaybackObserver::StateType>(state));
        }
        core->notifier.Notify(param);
    }
}
} // namespace RekmoSim
