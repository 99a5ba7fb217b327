/*
 * Simulates the live preview of a camera. Each preview has one worker thread, the library's
 * thread, which runs queued jobs and, while previewing, looks at the channel about every 100 ms
 * and feeds the record file. The picture is painted apart from that, by a child widget on the GUI
 * thread, from a Screen both sides share under its own mutex. Public calls change state under the
 * mutex of Impl and then hand their notices to the worker, so observers are called there and with
 * no lock held. Sound, records and snapshots need a running preview, and stopping it closes the
 * record first. The PendraSim functions reach living streams through a registry of weak pointers.
 */
#include <Pendra/AdditionDataInfo.h>
#include <Pendra/BasePreview.h>
#include <Pendra/PreviewObserver.h>
#include <Pendra/Private.h>

#include <Journal/Journal.h>
#include <Medrion/MedrionDefine.h>
#include <Medrion/SimStream.h>
#include <Tamber/Log.h>

#include <QDateTime>
#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

namespace Pendra
{
namespace
{
constexpr int kTickMs = 100; // frames, and the look at the channel
// The frame size of records and snapshots until a surface stores its own, and again whenever the
// stored size is empty.
constexpr int kHeadlessWidth = 704;
constexpr int kHeadlessHeight = 576;
constexpr const char* kLogCategory = "Pendra";

// Each preview takes the next number as its play port, so no two share one; atomic because
// previews may be built on different threads.
std::atomic<int> g_nextPort{0};

// Red sits in the lowest byte: 0x0000FF gives pure red, 0xFF0000 pure blue. The top byte is
// ignored, so colours are opaque.
QColor ShapeColour(std::int32_t colour)
{
    return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

// A line's crossing arrows: across its middle, to the right of A->B for direction 1 (kind 4), to the left for
// 2 (kind 5), both ways for 0 (kind 6).
void PaintCrossingArrows(QPainter& painter, const QPoint& from, const QPoint& to, std::int32_t kind)
{
    const QPointF a(from);
    const QPointF b(to);
    const QPointF along = b - a;
    const double length = std::hypot(along.x(), along.y());
    // Both unit vectors below divide by the length, so a line whose ends coincide must leave here.
    if (length < 1.0)
    {
        return;
    }
    const QPointF middle = (a + b) / 2.0;
    // Y grows downwards on screen, so this normal points to the right of the direction of travel:
    // from (0,0) to (10,0) it is (0,1), which is down.
    const QPointF normal(-along.y() / length, along.x() / length);
    const QPointF unit(along.x() / length, along.y() / length);
    constexpr double kArrowLength = 18.0;
    constexpr double kHeadSize = 6.0;
    auto arrow = [&](double side)
    {
        const QPointF tip = middle + normal * (kArrowLength * side);
        painter.drawLine(middle, tip);
        // The head's two strokes run 6 pixels back along the shaft and 6 to either side.
        // Multiplying by side keeps them behind the tip for both directions.
        const QPointF back = tip - normal * (kHeadSize * side);
        painter.drawLine(tip, back + unit * kHeadSize);
        painter.drawLine(tip, back - unit * kHeadSize);
    };
    if (kind == 4 || kind == 6)
    {
        arrow(1.0);
    }
    if (kind == 5 || kind == 6)
    {
        arrow(-1.0);
    }
}

// A grid's on cells over the rectangle of its two corners, laid out as the motion grid is: equal cells, the
// last column and row taking what is left.
void PaintGridCells(QPainter& painter, const QRect& box, const Medrion::Sharp& shape, const QColor& colour)
{
    // Whole pixels only: a box 100 wide with 22 columns gives cells of 4, and the last column
    // takes 100 - 21 * 4 = 16. The caller has checked that both counts are above zero.
    const int cellWidth = box.width() / shape.iColumns;
    const int cellHeight = box.height() / shape.iRows;
    QColor fill = colour;
    // Partly transparent, so the picture stays visible under the on cells; the outline drawn later
    // keeps the full colour of the pen.
    fill.setAlpha(96);
    for (int row = 0; row < shape.iRows; ++row)
    {
        for (int column = 0; column < shape.iColumns; ++column)
        {
            // Cells are stored row by row. The caller has checked that the vector holds at least
            // rows times columns of them.
            if (shape.vecCells[static_cast<std::size_t>(row * shape.iColumns + column)] == 0)
            {
                continue;
            }
            const int width = column == shape.iColumns - 1 ? box.width() - column * cellWidth : cellWidth;
            const int height = row == shape.iRows - 1 ? box.height() - row * cellHeight : cellHeight;
            const QRect cell(box.left() + column * cellWidth, box.top() + row * cellHeight, width, height);
            painter.fillRect(cell, fill);
            // An outline one pixel wide covers one pixel more than the rectangle's width and
            // height, so it is shrunk to stay inside its cell.
            painter.drawRect(cell.adjusted(0, 0, -1, -1));
        }
    }
}

// Shapes in display pixels: rectangles by the box of their points (a grid's on cells inside, a dashed edge for
// a drag box), polygons closed, lines with their crossing arrows, markers as small squares, texts at their
// first point.
void PaintShapes(QPainter& painter, const QRect& area, const std::vector<Medrion::Sharp>& shapes)
{
    // The registered draw function gets the same painter afterwards, so pen, brush and hints must
    // be put back.
    painter.save();
    for (const Medrion::Sharp& shape : shapes)
    {
        const QColor colour = ShapeColour(shape.iColor);
        // Pen, brush and antialiasing are set anew for each shape, because the cases below change
        // them and would otherwise leak into the next shape.
        painter.setPen(QPen(colour, 2));
        painter.setBrush(Qt::NoBrush);
        painter.setRenderHint(QPainter::Antialiasing, false);
        QPolygon points;
        for (const Medrion::SharpPoint& point : shape.vecPoints)
        {
            points << QPoint(point.x, point.y);
        }
        // Guards the divisions and the cell index in PaintGridCells. The counts are widened before
        // they are multiplied, so large ones cannot overflow an int.
        const bool grid =
            shape.iRows > 0 && shape.iColumns > 0 &&
            shape.vecCells.size() >= static_cast<std::size_t>(shape.iRows) * static_cast<std::size_t>(shape.iColumns);
        if (grid)
        {
            painter.setPen(QPen(colour, 1));
            // A grid with fewer than two points has no box of its own and covers the whole
            // surface. The check comes before the type, so a grid is drawn as one whatever its
            // iType.
            PaintGridCells(painter, points.size() >= 2 ? points.boundingRect() : area, shape, colour);
            continue;
        }
        if (shape.bTextFlag || (shape.iType == 7 && shape.szText[0] != '\0'))
            if (shape.bTextFlag || shape.iType == 7)
            {
                // The text may fill its array with no terminator, so the search stops at the
                // array's end instead of relying on one.
                const std::size_t length =
                    std::find(shape.szText, shape.szText + sizeof(shape.szText), '\0') - shape.szText;
                const QString text = QString::fromLocal8Bit(shape.szText, static_cast<int>(length));
                if (points.size() >= 2)
                {
                    // Inside the rectangle of its two corners, with a light edge so dark text reads on video.
                    const QRect box = QRect(points[0], points[1]).normalized();
                    // Text wider or higher than its box runs over the edge instead of being cut.
                    const int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip;
                    painter.setPen(QColor(255, 255, 255, 160));
                    // Four translucent copies, each one pixel off, form the light edge. The text
                    // itself must come last to lie on top of them.
                    for (const QPoint& offset : {QPoint(-1, 0), QPoint(1, 0), QPoint(0, -1), QPoint(0, 1)})
                    {
                        painter.drawText(box.translated(offset), flags, text);
                    }
                    painter.setPen(colour);
                    painter.drawText(box, flags, text);
                    continue;
                }
                // The point is the start of the text's baseline, not its top, so the fallback goes
                // 24 pixels down to keep the letters within the surface.
                const QPoint at = points.isEmpty() ? area.topLeft() + QPoint(8, 24) : points.first();
                painter.drawText(at, text);
                continue;
            }
        // Texts and grids have a fallback place and are done by now; everything below needs at
        // least one point.
        if (points.isEmpty())
        {
            continue;
        }
        switch (shape.iType)
        {
        case 1:
            if (shape.bBoxFlag)
            {
                painter.setPen(QPen(colour, 1, Qt::DashLine));
            }
            painter.drawRect(points.boundingRect());
            break;
        case 2:
            painter.setRenderHint(QPainter::Antialiasing, true);
            // A single point has no edges for a polygon to show, so it is drawn as a dot.
            if (points.size() == 1)
            {
                painter.drawPoint(points.first());
            }
            painter.drawPolygon(points);
            break;
        case 4:
        case 5:
        case 6:
            painter.setRenderHint(QPainter::Antialiasing, true);
            painter.drawPolyline(points);
            if (points.size() >= 2)
            {
                // Only the first two points give the crossing direction; further points of the
                // line carry no arrows.
                PaintCrossingArrows(painter, points[0], points[1], shape.iType);
            }
            break;
        case 7:
            // A marker: a small square on its point.
            for (const QPoint& point : points)
            {
                // Starting 3 pixels up and left with a size of 7 puts the point in the exact
                // middle.
                painter.fillRect(QRect(point - QPoint(3, 3), QSize(7, 7)), colour);
            }
            break;
        case 3:
            // A press marker: the box of its corners.
            if (shape.bBoxFlag && points.size() >= 2)
            {
                painter.drawRect(points.boundingRect());
                break;
            }
            // Without the box flag, or with one point only, each point becomes a ring of radius 4.
            for (const QPoint& point : points)
            {
                painter.drawEllipse(point, 4, 4);
            }
            break;
        case 9:
            // A point marker: a small cross in a ring.
            for (const QPoint& point : points)
            {
                painter.drawEllipse(point, 5, 5);
                painter.drawLine(point - QPoint(8, 0), point + QPoint(8, 0));
                painter.drawLine(point - QPoint(0, 8), point + QPoint(0, 8));
            }
            break;
        // Types not named above are still shown, as an open line through their points.
        default:
            painter.drawPolyline(points);
            break;
        }
    }
    painter.restore();
}

// Asks for the thread the object lives on, which for a widget is the GUI thread. Widgets may be
// touched only there; null answers false.
bool OnGuiThreadOf(const QObject* object)
{
    return object != nullptr && object->thread() == QThread::currentThread();
}
} // namespace

// Streams a test took away, by camera: the state each reports (7 or 8) until it is given back. And the
// shapes last handed to any preview.
struct SimulatedLinks
{
    // Guards everything below. The state is shared by all previews in the process, since streams
    // are lost by camera and not by preview.
    std::mutex mutex;
    std::map<unsigned int, int> lost;
    std::vector<Medrion::Sharp> lastRegion;
    int regionCalls = 0;

    static SimulatedLinks& Instance()
    {
        static SimulatedLinks links;
        return links;
    }

    // 0 means that the stream was not taken away; Tick relies on it never being a stored state.
    int LostState(unsigned int cameraID)
    {
        std::lock_guard<std::mutex> lock(mutex);
        const auto found = lost.find(cameraID);
        return found != lost.end() ? found->second : 0;
    }
};

// What the surface paints, shared with the library's thread and the preview object.
struct Screen
{
    // Held only for short copies and changes, never while painting or calling out, so the two
    // threads hardly wait for each other.
    std::mutex mutex;
    bool showing = false; // streaming: the picture is painted, else black
    bool lost = false;    // the stream was taken away: black
    int loginID = -1;
    int channel = 0;
    QString cameraName;
    std::vector<Medrion::Sharp> shapes;
    CBasePreview::DrawFun drawFun = nullptr;
    void* user = nullptr;
    int port = 0;
    QRectF region; // electronic zoom, fractions; null for the whole picture
    QSize size{kHeadlessWidth, kHeadlessHeight};
    bool displayed = true; // Display(false) stops the drawing, not the stream
};

namespace
{
// The time is the host's clock shifted by the channel's offset, so the picture shows what the
// device's clock would. A channel without a name falls back to the camera's.
MedrionSim::Picture PictureOf(const PendraPrivate::ChannelView& view, const QString& fallbackName)
{
    MedrionSim::Picture picture;
    picture.channelName = view.name.isEmpty() ? fallbackName : view.name;
    picture.time = QDateTime::currentDateTime().addSecs(view.clockOffsetSeconds);
    picture.pan = view.ptz.pan;
    picture.tilt = view.ptz.tilt;
    picture.zoom = view.ptz.zoom;
    return picture;
}

// The child of the display widget the picture is painted on, transparent to the mouse; it repaints by its own
// timer, so the library's thread never touches it.
class CSurface : public QWidget
{
public:
    // The display widget owns the surface as its child and may delete it first, hence the QPointer
    // in Impl. The shared Screen lets a surface waiting for its deferred deletion outlive the
    // preview.
    CSurface(QWidget* parent, std::shared_ptr<Screen> screen) : QWidget(parent), m_screen(std::move(screen))
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        // Promises Qt that every pixel is painted; paintEvent keeps this by filling with black
        // before anything else.
        setAttribute(Qt::WA_OpaquePaintEvent);
        setGeometry(parent->rect());
        // Stored at once, without waiting for a resize, so that the first record frame or snapshot
        // already has the widget's size.
        StoreSize();
        // A child is not resized along with its parent, so the surface follows the parent's resize
        // events through this filter.
        parent->installEventFilter(this);
        QObject::connect(&m_timer, &QTimer::timeout, this,
                         [this]
                         {
                             QWidget* window = parentWidget();
                             if (window->updatesEnabled())
                             {
                                 update();
                                 return;
                             }
                             // The decoder draws whatever the window's own painting: a window that stops its
                             // updates while video runs still shows the pictures.
                             window->setUpdatesEnabled(true);
                             // Has to paint at once: a queued update would be handled only after
                             // updates are switched off again, and would show nothing.
                             repaint();
                             window->setUpdatesEnabled(false);
                         });
        m_timer.start(kTickMs);
        raise();
        show();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == parentWidget() && event->type() == QEvent::Resize)
        {
            setGeometry(parentWidget()->rect());
            StoreSize();
        }
        // Only listens: the display widget still gets each event.
        return false;
    }

    void paintEvent(QPaintEvent*) override
    {
        bool showing = false;
        int loginID = -1;
        int channel = 0;
        QString cameraName;
        std::vector<Medrion::Sharp> shapes;
        CBasePreview::DrawFun drawFun = nullptr;
        void* user = nullptr;
        int port = 0;
        QRectF region;
        bool displayed = true;
        {
            // Everything is copied under the lock and painted after it. The draw function below
            // may then call back into the preview, for example GetPlayPort, which takes this same
            // mutex.
            std::lock_guard<std::mutex> lock(m_screen->mutex);
            displayed = m_screen->displayed;
            showing = m_screen->showing && !m_screen->lost;
            loginID = m_screen->loginID;
            channel = m_screen->channel;
            cameraName = m_screen->cameraName;
            shapes = m_screen->shapes;
            drawFun = m_screen->drawFun;
            user = m_screen->user;
            port = m_screen->port;
            region = m_screen->region;
        }
        QPainter painter(this);
        painter.fillRect(rect(), Qt::black);
        if (!displayed)
        {
            return;
        }
        const PendraPrivate::ChannelView view =
            showing ? PendraPrivate::ReadChannel(loginID, channel) : PendraPrivate::ChannelView{};
        if (!view.online)
        {
            return;
        }
        QRect area = rect();
        // Places the whole picture so large that the chosen part fills the surface. On a surface
        // 704 wide, a region from 0.25 to 0.75 gives a picture 1408 wide starting at -352, so its
        // middle half is what shows.
        if (!region.isNull() && region.width() > 0 && region.height() > 0)
        {
            const double width = area.width() / region.width();
            const double height = area.height() / region.height();
            area = QRectF(-region.left() * width, -region.top() * height, width, height).toRect();
        }
        MedrionSim::PaintPicture(painter, area, PictureOf(view, cameraName));
        // Shapes get the surface's rectangle, not the zoomed one: their points are display pixels
        // and do not move with the zoom.
        PaintShapes(painter, rect(), shapes);
        if (drawFun != nullptr)
        {
            // Comes last so that it draws over picture and shapes. The painter lives only until
            // this paint ends, so the function must not keep it.
            drawFun(port, &painter, user);
        }
    }

private:
    // FrameSize reads this value on the library's thread, which must not ask the widget itself.
    void StoreSize()
    {
        std::lock_guard<std::mutex> lock(m_screen->mutex);
        m_screen->size = size();
    }

    std::shared_ptr<Screen> m_screen;
    QTimer m_timer;
};
} // namespace

// Owned by its preview and held for short moments by the PendraSim functions. The worker starts
// with the first job, so a preview that never posts one has no thread.
struct CBasePreview::Impl
{
    std::shared_ptr<Screen> screen = std::make_shared<Screen>();
    QPointer<QWidget> surface; // GUI thread only

    // Guards the job queue and counters, the state below and the writer. It is released before
    // observers are called, since they may call straight back into the preview.
    mutable std::mutex mutex;
    // Serves both sides: the worker waits on it for jobs, a preview or the end, and callers of Run
    // wait on it for their job. That is why it is always signalled with notify_all.
    std::condition_variable changed;
    std::deque<std::function<void()>> jobs;
    std::thread thread;
    // Equal to no running thread until the worker exists, so OnLibraryThread is false before the
    // first job.
    std::thread::id threadID;
    bool quit = false;

    // Under mutex.
    tessel::ICamera* camera = nullptr;
    // A copy of the camera's data taken when it was bound; the worker uses this and never touches
    // the ICamera pointer.
    std::optional<PendraSim::Camera> bound;
    bool previewing = false;
    // The connection as observers last heard it. Tick reports only when the present one differs.
    bool online = true;
    StreamType streamType = STREAM_MAIN;
    bool kestrova = false;
    bool sound = false;
    std::string lastSnapshot;
    bool recording = false;
    MedrionSim::CRecordWriter writer;
    QString recordPath;
    // The earliest time for the next record frame, in milliseconds since the epoch; 0 lets a frame
    // through at once.
    std::int64_t nextFrameMs = 0;
    std::uint64_t jobsPosted = 0;
    std::uint64_t jobsDone = 0;

    // Observers and the notification running on the library's thread.
    std::mutex observerMutex;
    std::condition_variable observersIdle;
    std::vector<CPreviewObserver*> observers;
    // Counts the Notify calls under way; SyncUnregisterObserver waits for it to reach 0.
    int delivering = 0;

    // Library's thread only (registered through Run, so no delivery overlaps a change).
    ThermometricDataFun thermometricFun = nullptr;
    void* thermometricUser = nullptr;

    ~Impl()
    {
        {
            std::lock_guard<std::mutex> lock(mutex);
            // Set under the mutex so that the worker cannot miss it between testing its condition
            // and going to sleep. Loop ends after the job in hand, and jobs still queued are
            // dropped.
            quit = true;
        }
        changed.notify_all();
        if (thread.joinable())
        {
            if (std::this_thread::get_id() == threadID)
            {
                thread.detach(); // deleted from one of its own notifications
            }
            else
            {
                thread.join();
            }
        }
    }

    bool OnLibraryThread() const { return std::this_thread::get_id() == threadID; }

    bool IsPreviewing() const
    {
        std::lock_guard<std::mutex> lock(mutex);
        return previewing;
    }

    bool IsRecording() const
    {
        std::lock_guard<std::mutex> lock(mutex);
        return recording;
    }

    // Reads bound without locking: the caller must hold the mutex. 0xFFFFFFFF stands for no
    // camera.
    unsigned int CameraID() const { return bound ? bound->cameraID : 0xFFFFFFFF; }

    // Runs `job` on the library's thread; with `wait`, returns once it ran. Called under no lock.
    void Run(std::function<void()> job, bool wait)
    {
        std::unique_lock<std::mutex> lock(mutex);
        // A job posted from a job or a notification runs on the spot. Queued with wait, it would
        // wait for the very thread that has to run it.
        if (OnLibraryThread())
        {
            lock.unlock();
            job();
            return;
        }
        if (!thread.joinable())
        {
            thread = std::thread([this] { Loop(); });
            // Written while the mutex is held. Loop begins by taking the same mutex, so no job can
            // ask for the thread's id before it is set.
            threadID = thread.get_id();
        }
        jobs.push_back(std::move(job));
        // Jobs run in order, so ours is done once as many have finished as were ever posted up to it.
        const std::uint64_t ticket = ++jobsPosted;
        changed.notify_all();
        if (wait)
        {
            // Waiting releases the mutex so that the worker can go on. With two jobs posted
            // before, the ticket is 3 and the wait ends once jobsDone reaches 3.
            changed.wait(lock, [&] { return jobsDone >= ticket; });
        }
    }

    // Jobs go before ticks, and the lock is dropped around both, so that they can take it
    // themselves and post further jobs.
    void Loop()
    {
        std::unique_lock<std::mutex> lock(mutex);
        while (!quit)
        {
            if (!jobs.empty())
            {
                std::function<void()> job = std::move(jobs.front());
                jobs.pop_front();
                lock.unlock();
                job();
                lock.lock();
                // Counted only after the job has returned, because waiting callers may have lent
                // it references to their own locals.
                ++jobsDone;
                changed.notify_all();
                continue;
            }
            if (previewing)
            {
                lock.unlock();
                Tick();
                lock.lock();
                // A new job cuts the pause short, and a tick follows the last queued job at once.
                // Ticks can therefore come closer than 100 ms; the pace of the record is kept by
                // nextFrameMs instead.
                changed.wait_for(lock, std::chrono::milliseconds(kTickMs), [this] { return quit || !jobs.empty(); });
            }
            else
            {
                // StartPreview sets previewing without a signal of its own; the state it posts
                // right afterwards is what wakes this wait.
                changed.wait(lock, [this] { return quit || !jobs.empty() || previewing; });
            }
        }
    }

    // The library's thread: the channel's connection, and the record's frames.
    void Tick()
    {
        std::optional<PendraSim::Camera> camera;
        bool wasOnline = true;
        {
            std::lock_guard<std::mutex> lock(mutex);
            // The preview may have been stopped between the check in Loop and this lock.
            if (!previewing)
            {
                return;
            }
            camera = bound;
            wasOnline = online;
        }
        const PendraPrivate::ChannelView view =
            camera ? PendraPrivate::ReadChannel(camera->loginID, camera->channel) : PendraPrivate::ChannelView{};
        const int lostState = camera ? SimulatedLinks::Instance().LostState(camera->cameraID) : 0;
        const bool streaming = view.online && lostState == 0;
        // Passed on at every tick, changed or not, so the surface turns black, and back again,
        // within about one tick.
        UpdateScreen([&](Screen& shown) { shown.lost = lostState != 0; });
        if (streaming != wasOnline)
        {
            {
                std::lock_guard<std::mutex> lock(mutex);
                // Stored before the notice goes out, so one change is reported once.
                online = streaming;
            }
            CPreviewObserver::Param param;
            // 6 means streaming again, otherwise it is the state given to LoseStream, or 8 for a
            // channel that went offline by itself. With state 7 injected, a running stream reports
            // 7 once, and 6 after RegainStream.
            param.state = streaming ? 6 : (lostState != 0 ? lostState : 8);
            param.cameraID = camera ? camera->cameraID : 0xFFFFFFFF;
            if (!streaming)
            {
                param.errorModule = 1;
                param.errorCode = static_cast<int>(PendraSim::kErrorConnect);
            }
            Notify(param);
        }
        // While the stream is gone the record stays open and just gets no frames; it goes on in
        // the same file afterwards.
        if (streaming && camera)
        {
            AddRecordFrame(view, QString::fromStdString(camera->name));
        }
    }

    // Takes the screen's mutex only. A surface shrunk to nothing would give an empty frame, so the
    // fixed size steps in.
    QSize FrameSize() const
    {
        std::lock_guard<std::mutex> lock(screen->mutex);
        return screen->size.isEmpty() ? QSize(kHeadlessWidth, kHeadlessHeight) : screen->size;
    }

    void AddRecordFrame(const PendraPrivate::ChannelView& view, const QString& cameraName)
    {
        const std::int64_t nowMs = QDateTime::currentMSecsSinceEpoch();
        {
            std::lock_guard<std::mutex> lock(mutex);
            if (!recording || nowMs < nextFrameMs)
            {
                return;
            }
            // Counted from now and not from the last due time: after a delay, frames are left out
            // instead of being made up in a burst.
            nextFrameMs = nowMs + MedrionSim::kFrameIntervalMs;
        }
        const QSize size = FrameSize();
        // Rendering takes long, so it is done without the lock; that is why recording is tested
        // once more before the frame is written.
        const QImage frame = MedrionSim::RenderPicture(size.width(), size.height(), PictureOf(view, cameraName));
        bool written = false;
        {
            std::lock_guard<std::mutex> lock(mutex);
            // A record that has ended meanwhile counts as written, so that no failure is reported
            // for it.
            written = !recording || writer.AddFrame(frame, nowMs);
        }
        if (!written)
        {
            TLOG_WARN(kLogCategory, "A record frame could not be written; the record ends.");
            CPreviewObserver::Param param;
            param.state = 5;
            param.cameraID = CameraIDLocked();
            Notify(param);
            // Observers thus hear 5 for the failure first, then 3 and 4 as at any other end of a
            // record.
            FinishRecord();
        }
    }

    // Takes the mutex itself, unlike CameraID; called with the mutex held it would block forever.
    unsigned int CameraIDLocked() const
    {
        std::lock_guard<std::mutex> lock(mutex);
        return CameraID();
    }

    // The library's thread: closes the record file and reports states 3 and 4.
    void FinishRecord()
    {
        QString path;
        unsigned int cameraID = 0xFFFFFFFF;
        {
            std::lock_guard<std::mutex> lock(mutex);
            // With no record running nothing happens and nothing is reported, so StopPreview can
            // call this every time.
            if (!recording)
            {
                return;
            }
            recording = false;
            // Closed under the mutex that also covers AddFrame, and before state 4 hands out the
            // path, so whoever gets the path finds a finished file.
            writer.Close(QDateTime::currentSecsSinceEpoch());
            path = recordPath;
            cameraID = CameraID();
        }
        Journal::Record("CBasePreview::StopRecord", path.toStdString());
        CPreviewObserver::Param stopped;
        stopped.state = 3;
        stopped.cameraID = cameraID;
        Notify(stopped);
        CPreviewObserver::Param finished;
        finished.state = 4;
        finished.cameraID = cameraID;
        // Only state 4 carries the path, in the local 8-bit encoding, as GetLastSnapshotPath gives
        // its own.
        finished.text = path.toLocal8Bit().toStdString();
        Notify(finished);
    }

    void Notify(const CPreviewObserver::Param& param)
    {
        std::vector<CPreviewObserver*> targets;
        {
            std::lock_guard<std::mutex> lock(observerMutex);
            // Works on a copy, so observers may register or unregister during the call. One added
            // now hears the next notice, not this one.
            targets = observers;
            ++delivering;
        }
        for (CPreviewObserver* observer : targets)
        {
            {
                // One unregistered meanwhile, from one of these notifications, hears nothing more.
                std::lock_guard<std::mutex> lock(observerMutex);
                if (std::find(observers.begin(), observers.end(), observer) == observers.end())
                {
                    continue;
                }
            }
            // Called with no lock held, so an observer may call the preview's methods,
            // SyncUnregisterObserver included.
            observer->UpdatePreviewState(param);
        }
        {
            std::lock_guard<std::mutex> lock(observerMutex);
            --delivering;
        }
        observersIdle.notify_all();
    }

    // The camera's number is read now and not when the job runs, so a notice keeps the camera it
    // was posted for. It locks the mutex, so it must not be called with it held.
    void Post(int state)
    {
        CPreviewObserver::Param param;
        param.state = state;
        param.cameraID = CameraIDLocked();
        Run([this, param] { Notify(param); }, false);
    }

    void RemoveSurface()
    {
        if (surface.isNull())
        {
            return;
        }
        // A widget may be deleted only on its own thread; from elsewhere, deleteLater leaves that
        // to the widget's event loop.
        if (OnGuiThreadOf(surface))
        {
            delete surface.data();
        }
        else
        {
            surface->deleteLater();
        }
        // A surface whose deletion is deferred still exists for a while; clearing the pointer
        // keeps RefreshPlay from using it.
        surface.clear();
    }

    // The change runs under the screen's mutex, so it must not call anything that takes it again,
    // such as FrameSize or GetPlayPort.
    void UpdateScreen(const std::function<void(Screen&)>& change)
    {
        std::lock_guard<std::mutex> lock(screen->mutex);
        change(*screen);
    }
};

} // namespace Pendra

// The streams alive and the failures a test injects, for the control header.
namespace PendraPrivate
{
// Holds what concerns every stream in the process. Its weak pointers do not keep a stream alive
// after its preview is gone.
struct StreamAccess
{
    using Impl = Pendra::CBasePreview::Impl;

    std::mutex mutex;
    std::vector<std::weak_ptr<Impl>> all;
    std::map<PendraSim::Operation, unsigned int> failures;
    QSize pictureSize{Pendra::kHeadlessWidth, Pendra::kHeadlessHeight};
    bool fishEyeAndKestrova = false;

    static StreamAccess& Instance()
    {
        static StreamAccess access;
        return access;
    }

    void Add(const std::shared_ptr<Impl>& impl)
    {
        std::lock_guard<std::mutex> lock(mutex);
        all.push_back(impl);
    }

    std::vector<std::shared_ptr<Impl>> StreamsOf(unsigned int cameraID)
    {
        std::vector<std::shared_ptr<Impl>> found;
        std::lock_guard<std::mutex> lock(mutex);
        for (auto it = all.begin(); it != all.end();)
        {
            // The pointers returned keep their streams alive while the caller works on them.
            // Entries of deleted previews are removed here, on the way through the list.
            std::shared_ptr<Impl> impl = it->lock();
            if (!impl)
            {
                it = all.erase(it);
                continue;
            }
            ++it;
            // Takes the registry's mutex first and the stream's second. Code that holds a stream's
            // mutex must therefore never ask the registry, or the two could block each other.
            std::lock_guard<std::mutex> implLock(impl->mutex);
            if (impl->bound && impl->bound->cameraID == cameraID)
            {
                found.push_back(std::move(impl));
            }
        }
        return found;
    }
};

// Reading a failure does not use it up: it applies to every later call until it is set to 0 or the
// streams are reset.
unsigned int InjectedFailure(PendraSim::Operation operation)
{
    StreamAccess& access = StreamAccess::Instance();
    std::lock_guard<std::mutex> lock(access.mutex);
    const auto found = access.failures.find(operation);
    return found != access.failures.end() ? found->second : 0;
}

// Clears injected failures, lost streams and the noted shapes, but leaves running previews alone;
// a stream that was lost reports 6 at its next tick. The two locks are held one after the other,
// never together.
void ResetStreams()
{
    {
        StreamAccess& access = StreamAccess::Instance();
        std::lock_guard<std::mutex> lock(access.mutex);
        access.failures.clear();
        access.pictureSize = QSize(Pendra::kHeadlessWidth, Pendra::kHeadlessHeight);
        access.fishEyeAndKestrova = false;
    }
    Pendra::SimulatedLinks& links = Pendra::SimulatedLinks::Instance();
    std::lock_guard<std::mutex> lock(links.mutex);
    links.lost.clear();
    links.lastRegion.clear();
    links.regionCalls = 0;
}
} // namespace PendraPrivate

namespace PendraSim
{
void SetFailure(Operation operation, unsigned int code)
{
    PendraPrivate::StreamAccess& access = PendraPrivate::StreamAccess::Instance();
    std::lock_guard<std::mutex> lock(access.mutex);
    if (code == 0)
    {
        access.failures.erase(operation);
    }
    else
    {
        access.failures[operation] = code;
    }
}

void LoseStream(unsigned int cameraID, int state)
{
    Pendra::SimulatedLinks& links = Pendra::SimulatedLinks::Instance();
    std::lock_guard<std::mutex> lock(links.mutex);
    // Every state except 7 becomes 8, so 0 passed in is stored as 8 and cannot be mistaken for a
    // stream that is present. Running streams notice at their next tick.
    links.lost[cameraID] = state == 7 ? 7 : 8;
}

void RegainStream(unsigned int cameraID)
{
    Pendra::SimulatedLinks& links = Pendra::SimulatedLinks::Instance();
    std::lock_guard<std::mutex> lock(links.mutex);
    // Running streams find out at their next tick and report 6 if the channel itself is online. A
    // camera that was not lost is no error.
    links.lost.erase(cameraID);
}

std::vector<Medrion::Sharp> LastRegion()
{
    Pendra::SimulatedLinks& links = Pendra::SimulatedLinks::Instance();
    std::lock_guard<std::mutex> lock(links.mutex);
    return links.lastRegion;
}

int RegionCalls()
{
    Pendra::SimulatedLinks& links = Pendra::SimulatedLinks::Instance();
    std::lock_guard<std::mutex> lock(links.mutex);
    return links.regionCalls;
}

void SetPictureSize(int width, int height)
{
    PendraPrivate::StreamAccess& access = PendraPrivate::StreamAccess::Instance();
    std::lock_guard<std::mutex> lock(access.mutex);
    // Changes only what GetPictureSize answers; frames and snapshots keep the surface's size. An
    // empty size makes GetPictureSize fail.
    access.pictureSize = QSize(width, height);
}

void SetFishEyeAndKestrovaSupport(bool supported)
{
    PendraPrivate::StreamAccess& access = PendraPrivate::StreamAccess::Instance();
    std::lock_guard<std::mutex> lock(access.mutex);
    access.fishEyeAndKestrova = supported;
}

// Returns the number of previewing streams the notice was queued for, without waiting for its
// delivery. The camera number inside param is overwritten.
int RaiseState(unsigned int cameraID, Pendra::CPreviewObserver::Param param)
{
    param.cameraID = cameraID;
    int raised = 0;
    for (const auto& impl : PendraPrivate::StreamAccess::Instance().StreamsOf(cameraID))
    {
        if (!impl->IsPreviewing())
        {
            continue;
        }
        PendraPrivate::StreamAccess::Impl* raw = impl.get();
        // The job sits in the stream's own queue, which the stream outlives, so a plain pointer is
        // enough. A shared one could leave the worker as the last owner of its own stream.
        raw->Run([raw, param] { raw->Notify(param); }, false);
        ++raised;
    }
    return raised;
}

int FinishRecord(unsigned int cameraID)
{
    int finished = 0;
    for (const auto& impl : PendraPrivate::StreamAccess::Instance().StreamsOf(cameraID))
    {
        if (!impl->IsRecording())
        {
            continue;
        }
        PendraPrivate::StreamAccess::Impl* raw = impl.get();
        // Waits, so that the files are closed and states 3 and 4 delivered when the count is
        // returned.
        raw->Run([raw] { raw->FinishRecord(); }, true);
        ++finished;
    }
    return finished;
}

int DeliverThermometricData(unsigned int cameraID, const std::string& data)
{
    int delivered = 0;
    for (const auto& impl : PendraPrivate::StreamAccess::Instance().StreamsOf(cameraID))
    {
        PendraPrivate::StreamAccess::Impl* raw = impl.get();
        // The job borrows the caller's data and counter by reference, which works only because Run
        // waits for it here.
        raw->Run(
            [raw, &data, &delivered]
            {
                if (raw->thermometricFun == nullptr)
                {
                    return;
                }
                // The receiver gets a writable pointer, so each stream is given a copy of its own;
                // it is gone once the function returns.
                std::string copy = data;
                AdditionDataInfo info;
                info.iDataType = 1;
                info.dwDataLen = static_cast<unsigned int>(copy.size());
                info.pData = copy.data();
                long port = 0;
                {
                    std::lock_guard<std::mutex> lock(raw->screen->mutex);
                    port = raw->screen->port;
                }
                raw->thermometricFun(port, &info, raw->thermometricUser);
                // Streams without a registered function are not counted. The wait in Run orders
                // this write before the caller's next read.
                ++delivered;
            },
            true);
    }
    return delivered;
}
} // namespace PendraSim

namespace Pendra
{
namespace
{
// False with the injected code set as last error, when there is one.
bool Injected(PendraSim::Operation operation)
{
    const unsigned int code = PendraPrivate::InjectedFailure(operation);
    // Callers take true as the sign to give up. Without an injected code the test ends before Fail
    // is reached, so the last error stays as it was.
    return code != 0 && !PendraPrivate::Fail(code);
}
} // namespace

CBasePreview::CBasePreview() : m_impl(std::make_shared<Impl>())
{
    m_impl->screen->port = g_nextPort++;
    PendraPrivate::StreamAccess::Instance().Add(m_impl);
}

CBasePreview::~CBasePreview()
{
    // Waits for the worker, so a running record is closed and the last notices are out before the
    // members go.
    StopPreview();
    // StopPreview returns early when nothing is running, so the surface is removed here too.
    m_impl->RemoveSurface();
}

bool CBasePreview::RegisterObserver(CPreviewObserver* observer)
{
    if (observer == nullptr)
    {
        return PendraPrivate::Fail(PendraSim::kErrorParameter);
    }
    std::lock_guard<std::mutex> lock(m_impl->observerMutex);
    // Registering twice keeps one entry and still succeeds, so one unregistration is always
    // enough.
    if (std::find(m_impl->observers.begin(), m_impl->observers.end(), observer) == m_impl->observers.end())
    {
        m_impl->observers.push_back(observer);
    }
    return true;
}

bool CBasePreview::SyncUnregisterObserver(CPreviewObserver* observer)
{
    Impl& impl = *m_impl;
    std::unique_lock<std::mutex> lock(impl.observerMutex);
    const auto found = std::find(impl.observers.begin(), impl.observers.end(), observer);
    if (found == impl.observers.end())
    {
        return false;
    }
    impl.observers.erase(found);
    // From any other thread this returns only when no notification is under way, so the observer
    // may then be deleted. On the library's thread it would wait for itself; there the second look
    // in Notify keeps the observer from being called again.
    if (!impl.OnLibraryThread())
    {
        impl.observersIdle.wait(lock, [&impl] { return impl.delivering == 0; });
    }
    return true;
}

bool CBasePreview::StartPreview(void* window, StreamType type)
{
    Impl& impl = *m_impl;
    // Starting again ends the running preview first, with its record and notices, so no surface is
    // left behind.
    if (IsPreview())
    {
        StopPreview();
    }
    std::optional<PendraSim::Camera> camera;
    {
        std::lock_guard<std::mutex> lock(impl.mutex);
        camera = impl.bound;
    }
    // Only a preview that was never given a camera fails here. One whose camera could not be read
    // goes on to CheckStreamable, which sees the empty value.
    if (!camera && BoundCamera() == nullptr)
    {
        return PendraPrivate::Fail(PendraSim::kErrorParameter);
    }
    if (!PendraPrivate::CheckStreamable(camera) || Injected(PendraSim::Operation::StartPreview))
    {
        return false;
    }
    Journal::Record("CBasePreview::StartPreview", camera->cameraID, static_cast<int>(type));
    // Filled in before the surface is created: its constructor stores the real size, which this
    // default would otherwise overwrite.
    impl.UpdateScreen(
        [&](Screen& screen)
        {
            screen.showing = true;
            screen.loginID = camera->loginID;
            screen.channel = camera->channel;
            screen.cameraName = QString::fromStdString(camera->name);
            screen.size = QSize(kHeadlessWidth, kHeadlessHeight); // until a surface tells its own
        });
    QWidget* display = window != nullptr ? QWidget::find(reinterpret_cast<WId>(window)) : nullptr;
    if (display != nullptr && OnGuiThreadOf(display))
    {
        impl.surface = new CSurface(display, impl.screen);
    }
    else if (window != nullptr)
    {
        TLOG_WARN(kLogCategory, "No widget of this thread has the window %p; camera %u streams unseen.", window,
                  camera->cameraID);
    }
    {
        std::lock_guard<std::mutex> lock(impl.mutex);
        impl.previewing = true;
        // Assumes a connection; if the channel is gone by the first tick, that counts as a change
        // and is reported.
        impl.online = true;
        impl.streamType = type;
    }
    // Posted after previewing is set and the lock released: Post takes the mutex itself, and its
    // job wakes the worker into ticking.
    impl.Post(0);
    return true;
}

void CBasePreview::StopPreview()
{
    Impl& impl = *m_impl;
    unsigned int cameraID = 0xFFFFFFFF;
    {
        std::lock_guard<std::mutex> lock(impl.mutex);
        if (!impl.previewing)
        {
            return;
        }
        // Cleared before anything else, so that a tick starting from now on returns at once and a
        // second stop finds nothing to do.
        impl.previewing = false;
        impl.sound = false;
        cameraID = impl.CameraID();
    }
    Journal::Record("CBasePreview::StopPreview", cameraID);
    impl.UpdateScreen([](Screen& screen) { screen.showing = false; });
    impl.RemoveSurface();
    CPreviewObserver::Param stopped;
    stopped.cameraID = cameraID;
    // Observers hear the end of the record, if there was one, before the end of the preview. The
    // wait means that both have been delivered on return.
    impl.Run(
        [&impl, stopped]
        {
            impl.FinishRecord();
            impl.Notify(stopped);
        },
        true);
}

void CBasePreview::Display(bool display)
{
    Journal::Record("CBasePreview::Display", m_impl->CameraIDLocked(), display ? 1 : 0);
    m_impl->UpdateScreen([display](Screen& screen) { screen.displayed = display; });
    RefreshPlay();
}

bool CBasePreview::IsSupportFishEyeAndKestrovaFuc() const
{
    PendraPrivate::StreamAccess& access = PendraPrivate::StreamAccess::Instance();
    std::lock_guard<std::mutex> lock(access.mutex);
    return access.fishEyeAndKestrova;
}

bool CBasePreview::IsPreview() const
{
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    return m_impl->previewing;
}

bool CBasePreview::SetStreamType(StreamType type)
{
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    m_impl->streamType = type;
    return true;
}

void CBasePreview::SetDeviceIsKestrova(bool kestrova)
{
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    m_impl->kestrova = kestrova;
}

std::string CBasePreview::GetQueltSession() const
{
    return std::string(); // the simulated devices are not cloud devices
}

bool CBasePreview::GetPictureSize(unsigned int& width, unsigned int& height) const
{
    if (!IsPreview())
    {
        return PendraPrivate::Fail(PendraSim::kErrorNoPicture);
    }
    PendraPrivate::StreamAccess& access = PendraPrivate::StreamAccess::Instance();
    // Answers the size set for the simulation, not that of the surface. On failure, width and
    // height are left untouched.
    std::lock_guard<std::mutex> lock(access.mutex);
    if (access.pictureSize.isEmpty())
    {
        return PendraPrivate::Fail(PendraSim::kErrorNoPicture);
    }
    width = static_cast<unsigned int>(access.pictureSize.width());
    height = static_cast<unsigned int>(access.pictureSize.height());
    return true;
}

bool CBasePreview::IsOpenSound() const
{
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    return m_impl->sound;
}

bool CBasePreview::OpenSound()
{
    Impl& impl = *m_impl;
    if (!IsPreview())
    {
        return PendraPrivate::Fail(PendraSim::kErrorParameter);
    }
    if (Injected(PendraSim::Operation::OpenSound))
    {
        return false;
    }
    unsigned int cameraID = 0xFFFFFFFF;
    {
        std::lock_guard<std::mutex> lock(impl.mutex);
        // Opening twice succeeds without a second state 9; CloseSound, by contrast, fails when the
        // sound is not open.
        if (impl.sound)
        {
            return true;
        }
        impl.sound = true;
        cameraID = impl.CameraID();
        if (impl.recording)
        {
            impl.writer.SetSound(true); // the record carries sound from here on
        }
    }
    Journal::Record("CBasePreview::OpenSound", cameraID);
    // Has to come after the block above, since Post takes the same mutex.
    impl.Post(9);
    return true;
}

bool CBasePreview::CloseSound()
{
    Impl& impl = *m_impl;
    unsigned int cameraID = 0xFFFFFFFF;
    {
        std::lock_guard<std::mutex> lock(impl.mutex);
        if (!impl.sound)
        {
            return PendraPrivate::Fail(PendraSim::kErrorParameter);
        }
        impl.sound = false;
        cameraID = impl.CameraID();
    }
    Journal::Record("CBasePreview::CloseSound", cameraID);
    impl.Post(10);
    return true;
}

bool CBasePreview::IsRecord() const
{
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    return m_impl->recording;
}

bool CBasePreview::StartRecord()
{
    Impl& impl = *m_impl;
    std::optional<PendraSim::Camera> camera;
    {
        std::lock_guard<std::mutex> lock(impl.mutex);
        // A second start keeps the running file and reports nothing new.
        if (impl.recording)
        {
            return true;
        }
        if (!impl.previewing)
        {
            return PendraPrivate::Fail(PendraSim::kErrorParameter);
        }
        camera = impl.bound;
    }
    PendraPrivate::ChannelView view;
    if (!PendraPrivate::CheckStreamable(camera, &view) || Injected(PendraSim::Operation::StartRecord))
    {
        return false;
    }
    const QString channelName = view.name.isEmpty() ? QString::fromStdString(camera->name) : view.name;
    // One reading of the clock serves both the file's name and the record's start, so the two
    // agree. It is the host's time, not the channel's.
    const QDateTime now = QDateTime::currentDateTime();
    QString path;
    if (!MedrionSim::MakeFilePath(PendraPrivate::VideoFolder(), QString::fromStdString(camera->name), now,
                                  QStringLiteral("mp4"), path))
    {
        return PendraPrivate::FailAsTamber();
    }
    {
        std::lock_guard<std::mutex> lock(impl.mutex);
        // The writer must know about sound before it opens the file; later changes reach it
        // through OpenSound.
        impl.writer.SetSound(impl.sound);
        if (!impl.writer.Open(path, channelName, now.toSecsSinceEpoch()))
        {
            return PendraPrivate::FailAsTamber();
        }
        impl.recording = true;
        impl.recordPath = path;
        impl.nextFrameMs = 0; // the first frame at once
    }
    Journal::Record("CBasePreview::StartRecord", path.toStdString());
    CPreviewObserver::Param started;
    started.state = 2;
    started.cameraID = camera->cameraID;
    const QString name = QString::fromStdString(camera->name);
    // The file holds its first frame by the time state 2 arrives.
    impl.Run(
        [&impl, started, camera, name]
        {
            // If a tick has already written the first frame since recording was set, nextFrameMs
            // lies ahead and this call adds no second one.
            impl.AddRecordFrame(PendraPrivate::ReadChannel(camera->loginID, camera->channel), name);
            impl.Notify(started);
        },
        false);
    return true;
}

bool CBasePreview::StopRecord()
{
    Impl& impl = *m_impl;
    if (!IsRecord())
    {
        return PendraPrivate::Fail(PendraSim::kErrorParameter);
    }
    // Returns once the worker has closed the file and delivered states 3 and 4.
    impl.Run([&impl] { impl.FinishRecord(); }, true);
    return true;
}

bool CBasePreview::OpenShowRegion()
{
    Journal::Record("CBasePreview::OpenShowRegion", m_impl->CameraIDLocked());
    return true;
}

void CBasePreview::CloseShowRegion()
{
    // A simulated stream shows no temperatures: the display is only recorded.
    Journal::Record("CBasePreview::CloseShowRegion", m_impl->CameraIDLocked());
}

bool CBasePreview::Snapshot()
{
    Impl& impl = *m_impl;
    std::optional<PendraSim::Camera> camera;
    {
        std::lock_guard<std::mutex> lock(impl.mutex);
        if (!impl.previewing)
        {
            return PendraPrivate::Fail(PendraSim::kErrorNoPicture);
        }
        camera = impl.bound;
    }
    PendraPrivate::ChannelView view;
    if (!PendraPrivate::CheckStreamable(camera, &view) || Injected(PendraSim::Operation::Snapshot))
    {
        return false;
    }
    const QString name = QString::fromStdString(camera->name);
    const MedrionSim::Picture picture = PictureOf(view, name);
    QString path;
    // The name uses the channel's shifted clock, the same time that goes into the picture, and not
    // the host's as for records.
    if (!MedrionSim::MakeFilePath(PendraPrivate::CaptureFolder(), name, picture.time, QStringLiteral("jpg"), path))
    {
        return PendraPrivate::FailAsTamber();
    }
    // The picture is rendered anew at the surface's size instead of being grabbed from it.
    // Snapshots thus work without a window, and carry neither shapes nor zoom.
    const QSize size = impl.FrameSize();
    if (!MedrionSim::SaveImage(MedrionSim::RenderPicture(size.width(), size.height(), picture), path))
    {
        return PendraPrivate::FailAsTamber();
    }
    Journal::Record("CBasePreview::Snapshot", path.toStdString());
    std::lock_guard<std::mutex> lock(impl.mutex);
    impl.lastSnapshot = path.toLocal8Bit().toStdString();
    return true;
}

std::string CBasePreview::GetLastSnapshotPath() const
{
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    return m_impl->lastSnapshot;
}

void CBasePreview::SetLastSnapshotPath(const std::string& path)
{
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    m_impl->lastSnapshot = path;
}

bool CBasePreview::RegisterDrawFun(DrawFun function, void* user)
{
    // Function and user value change together under the lock, and paintEvent copies both together,
    // so a function never gets another one's value. Null ends the drawing.
    m_impl->UpdateScreen(
        [&](Screen& screen)
        {
            screen.drawFun = function;
            screen.user = function != nullptr ? user : nullptr;
        });
    return true;
}

bool CBasePreview::SetDisplayRegion(float left, float top, float right, float bottom)
{
    // (1, 1, 0, 0) is how the on-screen zoom asks for the whole picture back.
    const bool whole =
        (left == 0.0f && top == 0.0f && (right == 0.0f || right == 1.0f) && (bottom == 0.0f || bottom == 1.0f)) ||
        (left == 1.0f && top == 1.0f && right == 0.0f && bottom == 0.0f);
    // Written as a condition that must hold and then negated, so that a NaN, for which every
    // comparison is false, is refused too.
    if (!whole && !(left >= 0.0f && top >= 0.0f && right <= 1.0f && bottom <= 1.0f && left < right && top < bottom))
    {
        return PendraPrivate::Fail(PendraSim::kErrorParameter);
    }
    // The null rectangle is what paintEvent takes as no zoom.
    m_impl->UpdateScreen([&](Screen& screen)
                         { screen.region = whole ? QRectF() : QRectF(QPointF(left, top), QPointF(right, bottom)); });
    return true;
}

bool CBasePreview::SetRegion(const std::vector<Medrion::Sharp>& shapes, int)
{
    // Replaces all former shapes; an empty list clears them.
    m_impl->UpdateScreen([&](Screen& screen) { screen.shapes = shapes; });
    {
        SimulatedLinks& links = SimulatedLinks::Instance();
        std::lock_guard<std::mutex> lock(links.mutex);
        // One value for the whole process: with several previews, the last caller's shapes are the
        // ones kept.
        links.lastRegion = shapes;
        ++links.regionCalls;
    }
    RefreshPlay();
    return true;
}

void CBasePreview::RefreshPlay() const
{
    // From another thread nothing happens here; the surface's own timer shows the change within
    // about 100 ms.
    if (!m_impl->surface.isNull() && OnGuiThreadOf(m_impl->surface))
    {
        m_impl->surface->update();
    }
}

void CBasePreview::ClearAllBuffer()
{
    // Frames are painted as they come; nothing waits in a buffer.
    RefreshPlay();
}

void CBasePreview::SetFirePointInfo(int, bool)
{
    // A simulated stream carries no fire points to show.
}

long CBasePreview::GetPlayPort() const
{
    std::lock_guard<std::mutex> lock(m_impl->screen->mutex);
    return m_impl->screen->port;
}

bool CBasePreview::RegisterThermometricDataFun(long port, ThermometricDataFun function, void* user)
{
    if (port != GetPlayPort())
    {
        return PendraPrivate::Fail(PendraSim::kErrorParameter);
    }
    Journal::Record("CBasePreview::RegisterThermometricDataFun", port, function != nullptr ? 1 : 0);
    Impl& impl = *m_impl;
    // Changed on the worker, where the data is also delivered, so no lock is needed. Once this
    // returns, the former function is not called any more and its user value may go.
    impl.Run(
        [&impl, function, user]
        {
            impl.thermometricFun = function;
            impl.thermometricUser = function != nullptr ? user : nullptr;
        },
        true);
    return true;
}

bool CBasePreview::GetTemperatureData(Medrion::TemperatureData&, int, int, float, float)
{
    return PendraPrivate::Fail(PendraSim::kErrorNotSupported);
}

void CBasePreview::BindCamera(tessel::ICamera* camera)
{
    Impl& impl = *m_impl;
    {
        std::lock_guard<std::mutex> lock(impl.mutex);
        // Binding the same camera again neither stops the preview nor reads the camera's data
        // anew.
        if (impl.camera == camera)
        {
            return;
        }
    }
    // Comes before the change, so the record and the last notices still carry the old camera's
    // number, and outside the lock, which StopPreview takes itself.
    StopPreview();
    std::optional<PendraSim::Camera> bound = PendraPrivate::ReadCamera(camera);
    std::lock_guard<std::mutex> lock(impl.mutex);
    impl.camera = camera;
    impl.bound = std::move(bound);
}

tessel::ICamera* CBasePreview::BoundCamera() const
{
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    return m_impl->camera;
}
} // namespace Pendra
