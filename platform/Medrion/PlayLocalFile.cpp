/*
 * Plays a record file, with a thread for each playback. Commands change the playback fields under
 * Impl::mutex and post a state; Run moves the play position, decodes the picture and reports the
 * states to the observers with that mutex released. Pictures reach the display through the shared
 * Screen, which the surface polls on the GUI thread. Where both mutexes are held, Impl::mutex is
 * taken first and Screen::mutex second; keep that order to avoid a deadlock.
 */
#include <Medrion/PlayLocalFile.h>
#include <Medrion/SimStream.h>

#include <Journal/Journal.h>
#include <Tamber/Error.h>
#include <Tamber/Log.h>

#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <limits>
#include <mutex>
#include <shared_mutex>
#include <thread>
#include <vector>

namespace Medrion
{
namespace
{
using Observer = CPlayLocalFileObserver;
constexpr int kTickMs = 100; // the player's clock; frames change every half second of record time
// Marks that no picture has been shown yet. It differs from every real index, so the first
// ShowFrame of a playback decodes its picture.
constexpr std::size_t kNoFrame = std::numeric_limits<std::size_t>::max();

// Returns false so that a caller can set the error and leave in one statement.
bool Fail(int code)
{
    Tamber::Error::SetLastError(MedrionSim::kErrorModule, code);
    return false;
}

QString FromLocal(const std::string& text)
{
    return QString::fromLocal8Bit(text.data(), static_cast<int>(text.size()));
}

// What the player shows, shared with its surface on the GUI thread.
struct Screen
{
    std::mutex mutex;
    QImage image;
    // Goes up with each new picture. The surface compares it with the version it painted last, so
    // an unchanged picture costs no repaint.
    unsigned long long version = 0;
    QRectF region; // fractions of the picture; null for the whole picture
    CPlayLocalFile::DrawFun drawFun = nullptr;
    void* user = nullptr;
    long port = 0;
    bool detached = false; // the player stopped: the surface goes away and never calls the draw function again
    // Asks for a repaint although the picture is the same, as after a change of region; the next
    // paint clears it.
    bool refresh = false;
};

// The child of the display widget the pictures are painted on, transparent to the mouse. It lives on the
// GUI thread and looks at the shared screen by its own timer, so the player's thread never touches it.
class CSurface : public QWidget
{
public:
    CSurface(QWidget* parent, std::shared_ptr<Screen> screen) : QWidget(parent), m_screen(std::move(screen))
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        // Qt does not erase the background under this attribute, so paintEvent has to cover the
        // whole rectangle itself.
        setAttribute(Qt::WA_OpaquePaintEvent);
        setGeometry(parent->rect());
        // A child widget does not follow its parent's size by itself; the filter sees the parent's
        // resize events.
        parent->installEventFilter(this);
        QObject::connect(&m_timer, &QTimer::timeout, this, [this] { Poll(); });
        m_timer.start(kTickMs / 2);
        raise();
        show();
    }

protected:
    // Returns false so that the parent still handles its own events.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == parentWidget() && event->type() == QEvent::Resize)
        {
            setGeometry(parentWidget()->rect());
        }
        return false;
    }

    // Copies what it needs under the lock and paints without it. The player's thread is not held
    // up by drawing, and the draw function may call player methods that lock the screen.
    void paintEvent(QPaintEvent*) override
    {
        QImage image;
        QRectF region;
        CPlayLocalFile::DrawFun drawFun = nullptr;
        void* user = nullptr;
        long port = 0;
        {
            std::lock_guard<std::mutex> lock(m_screen->mutex);
            if (m_screen->detached)
            {
                return;
            }
            image = m_screen->image;
            region = m_screen->region;
            drawFun = m_screen->drawFun;
            user = m_screen->user;
            port = m_screen->port;
            m_shown = m_screen->version;
            m_screen->refresh = false;
        }
        QPainter painter(this);
        if (image.isNull())
        {
            painter.fillRect(rect(), Qt::black);
        }
        else
        {
            // Turns the fractions into picture pixels: x 0.25 and width 0.5 of a picture 1920 wide
            // give a source from 480, 960 wide, stretched over the whole surface.
            const QRectF source = region.isNull()
                                      ? QRectF(image.rect())
                                      : QRectF(region.x() * image.width(), region.y() * image.height(),
                                               region.width() * image.width(), region.height() * image.height());
            painter.drawImage(QRectF(rect()), image, source);
        }
        if (drawFun != nullptr)
        {
            drawFun(port, &painter, user);
        }
    }

private:
    // Runs every 50 ms. Once detached it uses deleteLater, because deleting the widget here would
    // destroy the timer whose signal is being handled.
    void Poll()
    {
        bool detached = false;
        bool changed = false;
        {
            std::lock_guard<std::mutex> lock(m_screen->mutex);
            detached = m_screen->detached;
            changed = m_screen->version != m_shown || m_screen->refresh;
        }
        if (detached)
        {
            m_timer.stop();
            hide();
            deleteLater();
        }
        else if (changed)
        {
            update();
        }
    }

    std::shared_ptr<Screen> m_screen;
    QTimer m_timer;
    unsigned long long m_shown = 0;
};

// Source of the port numbers handed to the draw function. The atomic increment gives players made
// on different threads different numbers, from 0 up.
std::atomic<long>& NextPort()
{
    static std::atomic<long> port{0};
    return port;
}
} // namespace

struct CPlayLocalFile::Impl
{
    // Playback, under `mutex`.
    mutable std::mutex mutex;
    std::condition_variable wake;
    MedrionSim::CRecordReader reader;
    bool playing = false;
    bool paused = false;
    bool frameMode = false;
    bool stop = false;
    bool endReported = false;
    bool sound = false;
    int speed = 0;
    std::int64_t beginMs = 0;
    std::int64_t endMs = 0;
    double playMs = 0.0;
    std::size_t shownFrame = kNoFrame;
    unsigned short volume = 50;
    int bFrameLevel = 0;
    QImage current;
    std::string lastSnapshot;
    // States still to be reported, oldest first. Commands only queue them, so observers are called
    // on the player's thread and not inside the command.
    std::deque<Observer::StateType> pending;
    std::thread thread;
    // Kept apart from `thread`, which StopPlay and JoinEnded move away before joining:
    // SyncUnregisterObserver must still recognise the player's thread during its last
    // notifications.
    std::thread::id threadID;
    std::shared_ptr<Screen> screen;
    // The display widget owns the surface as its child and may delete it first; the QPointer then
    // becomes null.
    QPointer<QWidget> surface;
    // Kept here as well as in the screen, so a function registered before StartPlay, or during an
    // earlier playback, is copied into the next screen.
    DrawFun drawFun = nullptr;
    void* drawUser = nullptr;
    const long port = NextPort()++;

    // Observers. A notification holds `delivery` shared, so a synchronous unregistration can wait it out.
    std::mutex observerMutex;
    std::vector<Observer*> observers;
    std::shared_mutex delivery;

    // The caller holds `mutex`. Waking the thread reports the state without waiting for the next
    // tick.
    void Post(Observer::StateType state)
    {
        pending.push_back(state);
        wake.notify_all();
    }

    // Under `mutex`: the picture at the play position, decoded once per frame and handed to the screen.
    void ShowFrame()
    {
        if (reader.FrameCount() == 0)
        {
            return;
        }
        const std::size_t index = reader.FrameAt(static_cast<std::int64_t>(playMs));
        // Several ticks fall on the same frame, so the file is read only when the index changes.
        if (index == shownFrame)
        {
            return;
        }
        shownFrame = index;
        current = reader.ReadFrame(index);
        if (screen)
        {
            std::lock_guard<std::mutex> lock(screen->mutex);
            screen->image = current;
            ++screen->version;
        }
    }

    // Runs without Impl::mutex and calls each observer without observerMutex, so an observer may
    // command the player or unregister itself. The list is copied because such calls can change
    // the original, and each entry is looked up again just before its call.
    void Notify(Observer::StateType state)
    {
        std::shared_lock<std::shared_mutex> delivering(delivery);
        std::vector<Observer*> list;
        {
            std::lock_guard<std::mutex> lock(observerMutex);
            list = observers;
        }
        for (Observer* observer : list)
        {
            {
                std::lock_guard<std::mutex> lock(observerMutex);
                if (std::find(observers.begin(), observers.end(), observer) == observers.end())
                {
                    continue; // unregistered during this pass
                }
            }
            observer->UpdateLocalPlaybackState(state);
        }
    }

    // Each round takes the queued states, moves the clock, shows the picture and then notifies.
    // The mutex is held except during notifications and the wait.
    void Run()
    {
        std::unique_lock<std::mutex> lock(mutex);
        for (;;)
        {
            std::deque<Observer::StateType> states;
            states.swap(pending);
            // Read once per round, together with the queue. A stop that arrives during the
            // notifications is handled in the next round, so Close and STATE_PLAY_STOP are not
            // skipped.
            const bool stopping = stop;
            if (!stopping && playing && !paused && !frameMode && !endReported)
            {
                // A tick adds 100 ms of record time at speed 0, 800 ms at speed 3 and 12.5 ms at
                // speed -3. The position is a double so that such fractions are not lost.
                playMs +=
                    speed >= 0 ? kTickMs * static_cast<double>(1 << speed) : kTickMs / static_cast<double>(1 << -speed);
                if (playMs >= static_cast<double>(endMs))
                {
                    playMs = static_cast<double>(endMs);
                    // Stops the clock and keeps the end from being reported again. The file stays
                    // open at its last position until StopPlay, so the user can still seek back.
                    endReported = true;
                    states.push_back(Observer::STATE_FILE_END);
                }
            }
            if (stopping)
            {
                // Closes before reporting, so an observer told of the stop already finds IsPlay
                // false. The stop is added last, behind the states queued before it.
                Close();
                states.push_back(Observer::STATE_PLAY_STOP);
            }
            else
            {
                ShowFrame();
            }
            // Observers may call player methods that take this mutex, which would deadlock if it
            // were still held.
            lock.unlock();
            for (Observer::StateType state : states)
            {
                Notify(state);
            }
            if (stopping)
            {
                return;
            }
            lock.lock();
            // A Post or a stop during the notifications woke nobody, as the thread was not waiting
            // yet. Checking first handles it at once instead of a tick later.
            if (pending.empty() && !stop)
            {
                wake.wait_for(lock, std::chrono::milliseconds(kTickMs));
            }
        }
    }

    // Under `mutex`: back to no file.
    void Close()
    {
        reader.Close();
        // Volume, draw function, observers and the last snapshot path are left alone and carry
        // over to the next playback.
        playing = paused = frameMode = endReported = sound = false;
        speed = 0;
        beginMs = endMs = 0;
        playMs = 0.0;
        shownFrame = kNoFrame;
        current = QImage();
        if (screen)
        {
            std::lock_guard<std::mutex> guard(screen->mutex);
            screen->detached = true;
        }
    }

    // Under `mutex`: the picture at the play position, decoding it when the thread has not yet.
    QImage PictureNow()
    {
        if (!playing)
        {
            return QImage();
        }
        // A command can come before the thread's first round, when nothing is decoded yet. The
        // result is still null if the record has no frames.
        if (current.isNull())
        {
            ShowFrame();
        }
        return current;
    }

    // Joins a thread stopped from its own notification; without `mutex`, which it needs to end.
    void JoinEnded()
    {
        std::thread ended;
        {
            std::lock_guard<std::mutex> lock(mutex);
            // The player's own thread cannot join itself, so a call from a notification leaves it
            // in place.
            if (!thread.joinable() || thread.get_id() == std::this_thread::get_id())
            {
                return;
            }
            // Moved out under the lock, so that of two callers only one joins it.
            ended = std::move(thread);
        }
        ended.join();
        std::lock_guard<std::mutex> lock(mutex);
        stop = false;
        // Cleared because the system may give the id of an ended thread to a new one.
        threadID = std::thread::id();
    }

    // Runs a change under `mutex` if a file is playing and no stop is pending, otherwise fails
    // with the parameter error. The change may use Post and ShowFrame but no public method that
    // locks, since the mutex is not recursive.
    template <typename F> bool Command(F&& change)
    {
        std::lock_guard<std::mutex> lock(mutex);
        if (!playing || stop)
        {
            return Fail(MedrionSim::kErrorParameter);
        }
        change();
        return true;
    }
};

CPlayLocalFile::CPlayLocalFile() : m_impl(std::make_unique<Impl>()) {}

CPlayLocalFile::~CPlayLocalFile()
{
    StopPlay();
    if (m_impl->thread.joinable())
    {
        // Destroyed from its own notification: the thread ends right after it.
        if (m_impl->thread.get_id() == std::this_thread::get_id())
        {
            m_impl->thread.detach();
        }
        else
        {
            m_impl->thread.join();
        }
    }
}

// Registering the same observer twice keeps one entry, so it gets each state once and one
// unregistration removes it.
bool CPlayLocalFile::RegisterObserver(CPlayLocalFileObserver* observer)
{
    if (observer == nullptr)
    {
        return false;
    }
    std::lock_guard<std::mutex> lock(m_impl->observerMutex);
    auto& observers = m_impl->observers;
    if (std::find(observers.begin(), observers.end(), observer) == observers.end())
    {
        observers.push_back(observer);
    }
    return true;
}

// Does not wait: a notification already running on the player's thread may still be inside the
// observer when this returns, so the observer must outlive it.
bool CPlayLocalFile::AsyncUnregisterObserver(CPlayLocalFileObserver* observer)
{
    std::lock_guard<std::mutex> lock(m_impl->observerMutex);
    auto& observers = m_impl->observers;
    const auto found = std::find(observers.begin(), observers.end(), observer);
    if (found == observers.end())
    {
        return false;
    }
    observers.erase(found);
    return true;
}

// After this returns on another thread, the observer is no longer being called and may be
// destroyed. The caller must not hold a lock that an observer needs to finish its notification.
bool CPlayLocalFile::SyncUnregisterObserver(CPlayLocalFileObserver* observer)
{
    const bool removed = AsyncUnregisterObserver(observer);
    std::thread::id playThread;
    {
        std::lock_guard<std::mutex> lock(m_impl->mutex);
        playThread = m_impl->threadID;
    }
    // On the player's own thread, Notify already holds `delivery` shared, so asking for it
    // exclusively would deadlock.
    if (playThread != std::this_thread::get_id())
    {
        // Taken and released at once: getting it means that the notification pass under way has
        // ended.
        std::unique_lock<std::shared_mutex> waitOut(m_impl->delivery);
    }
    return removed;
}

// Ends the current playback before the new file is checked, so a failed start leaves the player
// stopped. Called from an observer it stops the playback too, but cannot start another, as the old
// thread has yet to end.
bool CPlayLocalFile::StartPlay(const std::string& file, void* window, const std::string& /*text*/)
{
    Journal::Record("CPlayLocalFile::StartPlay", file);
    StopPlay();
    Impl& impl = *m_impl;
    impl.JoinEnded(); // a thread stopped from its own notification, now ending
    std::lock_guard<std::mutex> lock(impl.mutex);
    if (impl.thread.joinable())
    {
        return Fail(MedrionSim::kErrorParameter); // started from the player's own notification
    }
    if (file.empty())
    {
        return Fail(MedrionSim::kErrorParameter);
    }
    if (!impl.reader.Open(FromLocal(file)))
    {
        return false; // the reader set the error
    }
    impl.playing = true;
    impl.stop = false;
    impl.beginMs = impl.reader.BeginUtc() * 1000;
    // The record gives whole seconds. An end before the begin becomes a length of zero, which
    // GetPlayPos relies on to avoid dividing by zero or less.
    impl.endMs = std::max(impl.beginMs, impl.reader.EndUtc() * 1000);
    impl.playMs = static_cast<double>(impl.beginMs);
    impl.pending.clear();
    // A new screen for each playback: the surface of the last one may still hold the old, detached
    // one until it removes itself. The display region starts again as the whole picture.
    impl.screen = std::make_shared<Screen>();
    impl.screen->port = impl.port;
    impl.screen->drawFun = impl.drawFun;
    impl.screen->user = impl.drawUser;
    QWidget* display = window != nullptr ? QWidget::find(reinterpret_cast<WId>(window)) : nullptr;
    // Qt widgets may be created only on the GUI thread, and a parent must live on the same thread
    // as its child.
    if (display != nullptr && display->thread() == QThread::currentThread())
    {
        impl.surface = new CSurface(display, impl.screen);
    }
    else if (window != nullptr)
    {
        TLOG_WARN("Medrion", "No widget of this thread has the window %p; %s plays unseen.", window, file.c_str());
    }
    // Queued before the thread exists, so the start is the first state reported. Run then waits
    // for this mutex, so threadID is set before any observer is called.
    impl.Post(Observer::STATE_PLAY_START);
    impl.thread = std::thread([&impl] { impl.Run(); });
    impl.threadID = impl.thread.get_id();
    return true;
}

// Does nothing without a running playback or when a stop is already pending. On another thread it
// returns after the last notification; from an observer it only sets the flag, and the next
// StartPlay or the destructor deals with the thread.
void CPlayLocalFile::StopPlay()
{
    Impl& impl = *m_impl;
    std::thread ending;
    {
        std::lock_guard<std::mutex> lock(impl.mutex);
        if (!impl.thread.joinable() || impl.stop)
        {
            return;
        }
        Journal::Record("CPlayLocalFile::StopPlay");
        impl.stop = true;
        impl.wake.notify_all();
        if (impl.thread.get_id() != std::this_thread::get_id())
        {
            ending = std::move(impl.thread);
        }
    }
    // Joins with the mutex released, because Run needs it to close the file and end.
    if (ending.joinable())
    {
        ending.join(); // state 2 has been reported
        std::lock_guard<std::mutex> lock(impl.mutex);
        impl.stop = false;
        impl.threadID = std::thread::id();
    }
    // The surface belongs to the GUI thread; elsewhere it removes itself once it sees the screen detached.
    if (impl.surface && impl.surface->thread() == QThread::currentThread())
    {
        delete impl.surface.data();
    }
}

bool CPlayLocalFile::ThrowBFrame(int level)
{
    Journal::Record("CPlayLocalFile::ThrowBFrame", level);
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    m_impl->bFrameLevel = level;
    return true;
}

bool CPlayLocalFile::RegisterDrawFun(DrawFun drawFun, void* user)
{
    Journal::Record("CPlayLocalFile::RegisterDrawFun", drawFun != nullptr);
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    m_impl->drawFun = drawFun;
    m_impl->drawUser = user;
    if (m_impl->screen)
    {
        std::lock_guard<std::mutex> guard(m_impl->screen->mutex);
        m_impl->screen->drawFun = drawFun;
        m_impl->screen->user = user;
    }
    return true;
}

bool CPlayLocalFile::Pause(bool pause)
{
    Impl& impl = *m_impl;
    return impl.Command(
        [&]
        {
            impl.paused = pause;
            // Resuming also leaves single-frame mode, which would otherwise keep the clock
            // stopped.
            if (!pause)
            {
                impl.frameMode = false;
            }
            impl.Post(pause ? Observer::STATE_PAUSE : Observer::STATE_RESUME);
        });
}

bool CPlayLocalFile::Normal()
{
    Impl& impl = *m_impl;
    return impl.Command(
        [&]
        {
            impl.speed = 0;
            impl.paused = impl.frameMode = false;
            impl.Post(Observer::STATE_NORMAL);
        });
}

// Each step doubles the rate, up to 8 times at speed 3. After one Slow, a single Fast returns to
// normal speed.
bool CPlayLocalFile::Fast()
{
    Impl& impl = *m_impl;
    return impl.Command(
        [&]
        {
            impl.speed = std::min(3, impl.speed + 1);
            impl.Post(Observer::STATE_FAST);
        });
}

// Each step halves the rate, down to one eighth at speed -3.
bool CPlayLocalFile::Slow()
{
    Impl& impl = *m_impl;
    return impl.Command(
        [&]
        {
            impl.speed = std::max(-3, impl.speed - 1);
            impl.Post(Observer::STATE_SLOW);
        });
}

// Steps to the next frame and leaves the clock stopped until Normal or Pause(false). After the
// last frame the position stays where it is.
bool CPlayLocalFile::Frame()
{
    Impl& impl = *m_impl;
    return impl.Command(
        [&]
        {
            impl.frameMode = true;
            impl.paused = false;
            const std::size_t next = impl.shownFrame == kNoFrame ? 0 : impl.shownFrame + 1;
            if (next < impl.reader.FrameCount())
            {
                // The larger value keeps a step from moving the position back.
                impl.playMs = std::max(impl.playMs, static_cast<double>(impl.reader.FrameTimeMs(next)));
            }
            impl.playMs = std::min(impl.playMs, static_cast<double>(impl.endMs));
            // Shown here and not left to the thread, so that a second Frame call right after this
            // one counts from the new frame.
            impl.ShowFrame();
            impl.Post(Observer::STATE_FRAME);
        });
}

bool CPlayLocalFile::IsPlay() const
{
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    return m_impl->playing;
}

bool CPlayLocalFile::IsPause() const
{
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    return m_impl->playing && m_impl->paused;
}

bool CPlayLocalFile::IsFrame() const
{
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    return m_impl->playing && m_impl->frameMode;
}

// Percent of the record, rounded down: 15 s into a record of 60 s gives 15000 * 100 / 60000 = 25.
int CPlayLocalFile::GetPlayPos() const
{
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    const Impl& impl = *m_impl;
    const std::int64_t length = impl.endMs - impl.beginMs;
    if (!impl.playing || length <= 0)
    {
        return 0;
    }
    return static_cast<int>((impl.playMs - impl.beginMs) * 100 / length);
}

bool CPlayLocalFile::SetPlayPos(int position)
{
    Impl& impl = *m_impl;
    if (position < 0 || position > 100)
    {
        return Fail(MedrionSim::kErrorParameter);
    }
    return impl.Command(
        [&]
        {
            impl.playMs = impl.beginMs + static_cast<double>(impl.endMs - impl.beginMs) * position / 100.0;
            // Seeking back from the end clears the flag, so the clock runs again and the end is
            // reported once more. A seek to 100 after the end was reported does not repeat the
            // report.
            impl.endReported = impl.playMs >= impl.endMs && impl.endReported;
            impl.ShowFrame();
            impl.wake.notify_all();
        });
}

unsigned int CPlayLocalFile::GetPlayedTime() const
{
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    return m_impl->playing ? static_cast<unsigned int>((m_impl->playMs - m_impl->beginMs) / 1000) : 0;
}

// Needs no check for a playback, since Close sets both times to zero.
unsigned int CPlayLocalFile::GetRecordTime() const
{
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    return static_cast<unsigned int>((m_impl->endMs - m_impl->beginMs) / 1000);
}

std::time_t CPlayLocalFile::GetOSDTime() const
{
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    return m_impl->playing ? static_cast<std::time_t>(m_impl->playMs / 1000) : 0;
}

int CPlayLocalFile::GetPlaySpeed() const
{
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    return m_impl->speed;
}

bool CPlayLocalFile::OpenSound()
{
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    if (!m_impl->playing || m_impl->stop)
    {
        return Fail(MedrionSim::kErrorParameter);
    }
    if (!m_impl->reader.HasSound())
    {
        return Fail(MedrionSim::kErrorNoSound);
    }
    // Posts only on a change. Opening and closing report the same state, so an observer asks
    // IsOpenSound which it was.
    if (!m_impl->sound)
    {
        m_impl->sound = true;
        m_impl->Post(Observer::STATE_SOUND);
    }
    return true;
}

// Succeeds without a playback as well, where the sound is already off.
bool CPlayLocalFile::CloseSound()
{
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    if (m_impl->sound)
    {
        m_impl->sound = false;
        m_impl->Post(Observer::STATE_SOUND);
    }
    return true;
}

bool CPlayLocalFile::IsOpenSound() const
{
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    return m_impl->sound;
}

bool CPlayLocalFile::SetVolume(unsigned short volume)
{
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    m_impl->volume = volume;
    // Without a playback no thread would deliver the state; the volume is stored all the same.
    if (m_impl->playing)
    {
        m_impl->Post(Observer::STATE_VOLUME);
    }
    return true;
}

unsigned short CPlayLocalFile::GetVolume() const
{
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    return m_impl->volume;
}

namespace
{
// Sets its own error for a missing picture, an empty name or a folder that cannot be made. Missing
// parent folders are created first.
bool WritePicture(const QImage& picture, const std::string& name, SnapshotType type)
{
    if (picture.isNull())
    {
        return Fail(MedrionSim::kErrorNoPicture);
    }
    const QString path = FromLocal(name);
    if (path.isEmpty())
    {
        return Fail(MedrionSim::kErrorParameter);
    }
    const QFileInfo info(path);
    if (!QDir().mkpath(info.absolutePath()))
    {
        return Fail(MedrionSim::kErrorCreateFile);
    }
    return MedrionSim::SaveImage(picture, info.absoluteFilePath(), type == SNAPSHOT_BMP);
}
} // namespace

// Takes the picture under the lock but writes the file without it, so a slow disk does not hold up
// playback. The path is remembered only after a successful write, as an absolute one.
bool CPlayLocalFile::Snapshot(const std::string& name, SnapshotType type)
{
    Journal::Record("CPlayLocalFile::Snapshot", name);
    QImage picture;
    {
        std::lock_guard<std::mutex> lock(m_impl->mutex);
        picture = m_impl->PictureNow();
    }
    if (!WritePicture(picture, name, type))
    {
        return false;
    }
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    m_impl->lastSnapshot = QFileInfo(FromLocal(name)).absoluteFilePath().toLocal8Bit().toStdString();
    return true;
}

std::string CPlayLocalFile::GetLastSnapshotPath() const
{
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    return m_impl->lastSnapshot;
}

// Writes like Snapshot but leaves the path of the last snapshot unchanged.
bool CPlayLocalFile::SnapshotByCBFunc(const std::string& path, SnapshotType type)
{
    Journal::Record("CPlayLocalFile::SnapshotByCBFunc", path);
    QImage picture;
    {
        std::lock_guard<std::mutex> lock(m_impl->mutex);
        picture = m_impl->PictureNow();
    }
    return WritePicture(picture, path, type);
}

// Values outside 0 to 1 are refused, and so is NaN, which fails both comparisons. An empty or
// reversed area, such as four zeros, selects the whole picture.
bool CPlayLocalFile::SetDisplayRegion(float left, float top, float right, float bottom)
{
    const auto fraction = [](float value) { return value >= 0.0f && value <= 1.0f; };
    if (!fraction(left) || !fraction(top) || !fraction(right) || !fraction(bottom))
    {
        return Fail(MedrionSim::kErrorParameter);
    }
    const QRectF region = right > left && bottom > top ? QRectF(QPointF(left, top), QPointF(right, bottom)) : QRectF();
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    if (m_impl->screen)
    {
        std::lock_guard<std::mutex> guard(m_impl->screen->mutex);
        m_impl->screen->region = region;
        // The version stays the same here, so a paused picture would keep its old region without
        // this flag.
        m_impl->screen->refresh = true;
    }
    return true;
}

void CPlayLocalFile::RefreshPlay()
{
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    if (m_impl->screen)
    {
        std::lock_guard<std::mutex> guard(m_impl->screen->mutex);
        m_impl->screen->refresh = true;
    }
}

std::time_t CPlayLocalFile::GetBegTime() const
{
    Journal::Record("CPlayLocalFile::GetBegTime");
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    return m_impl->playing ? static_cast<std::time_t>(m_impl->beginMs / 1000) : 0;
}

std::time_t CPlayLocalFile::GetEndTime() const
{
    Journal::Record("CPlayLocalFile::GetEndTime");
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    return m_impl->playing ? static_cast<std::time_t>(m_impl->endMs / 1000) : 0;
}
} // namespace Medrion
