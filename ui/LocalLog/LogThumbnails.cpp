/*
 * Gives the rows a view shows their own thumbnails and takes them back when the rows leave. Row
 * changes in the view's model are gathered into one Refresh, which compares the rows now on show
 * with m_shown and lets Start decode the unfinished ones on a pool thread; OnDecoded stores the
 * pictures in the source model and calls Start again for what is left. The row lists belong to the
 * object's own thread: the worker gets copies of the paths and shares nothing but the cancel flag.
 * A non-empty m_decoding means a run is under way, so there is one at a time.
 */
#include "ui/LocalLog/LogThumbnails.h"

#include <QtConcurrent/QtConcurrentRun>
#include <QtCore/QAbstractProxyModel>
#include <QtCore/QDebug>
#include <QtCore/QFutureWatcher>
#include <QtCore/QTimer>
#include <QtGui/QImageReader>
#include <QtWidgets/QAbstractItemView>

#include <algorithm>

namespace Tessel
{
namespace
{
const char kPlaceholder[] = ":/Tessel/Alarm/Images/Alarm/human.png";
// A page may hold more rows than fit the window; past these its rows keep the placeholder.
constexpr int kMostShown = 256;
// JPEG pictures decode straight at down to an eighth of their size; the other formats decode whole first.
constexpr qint64 kJpegShrink = 8;
} // namespace

// The view must already have its model: the signals are connected once, here, and a model set
// later is not followed. The source is held as a bare pointer and must outlive this object's work,
// while the view may go first.
CLogThumbnails::CLogThumbnails(QAbstractItemView* view, QAbstractItemModel* source, int roleOfPath,
                               std::function<QString(const QString&)> resolve, QObject* parent)
    : QObject(parent), m_pView(view), m_pSource(source), m_iRoleOfPath(roleOfPath), m_resolve(std::move(resolve)),
      m_pWatcher(new QFutureWatcher<QVector<QImage>>(this))
{
    connect(m_pWatcher, &QFutureWatcherBase::finished, this, &CLogThumbnails::OnDecoded);
    // The view pages through its own proxy, which stays while the view lives.
    if (QAbstractItemModel* shown = view->model())
    {
        connect(shown, &QAbstractItemModel::rowsInserted, this, &CLogThumbnails::OnShownRowsChanged);
        connect(shown, &QAbstractItemModel::rowsRemoved, this, &CLogThumbnails::OnShownRowsChanged);
        connect(shown, &QAbstractItemModel::modelReset, this, &CLogThumbnails::OnShownRowsChanged);
        connect(shown, &QAbstractItemModel::layoutChanged, this, &CLogThumbnails::OnShownRowsChanged);
    }
}

// The flag is looked at between pictures, so the wait lasts at most for the picture in hand. It is
// null until a first run has started.
CLogThumbnails::~CLogThumbnails()
{
    if (m_pCancel)
    {
        m_pCancel->store(true);
    }
    m_pWatcher->waitForFinished();
}

QImage CLogThumbnails::Placeholder()
{
    static const QImage placeholder =
        QImage(kPlaceholder).scaled(kSide, kSide, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    return placeholder;
}

QImage CLogThumbnails::Decode(const QString& path, int side)
{
    QImageReader reader(path);
    const QSize full = reader.size();
    if (!full.isValid() || full.isEmpty())
    {
        return QImage();
    }
    const qint64 shrink = reader.format() == "jpeg" ? kJpegShrink : 1;
    const qint64 width = (full.width() + shrink - 1) / shrink;
    const qint64 height = (full.height() + shrink - 1) / shrink;
    // The size comes from the file's header, before any pixel is decoded, and is counted at four
    // bytes a pixel. An 8000x6000 JPEG counts as 1000x750, about 3 MB, and passes; a PNG of that
    // size counts as 192 MB and is refused. Exactly 64 MiB still passes.
    if (width * height * 4 > kMaxDecodeBytes)
    {
        qDebug() << "Picture too large for its thumbnail:" << path << full;
        return QImage();
    }
    reader.setScaledSize(QSize(side, side));
    return reader.read();
}

bool CLogThumbnails::IsBusy() const
{
    return m_bRefreshQueued || !m_decoding.empty();
}

void CLogThumbnails::OnShownRowsChanged()
{
    // A re-page changes the rows many times over; the thumbnails follow once it is done.
    if (m_bRefreshQueued)
    {
        return;
    }
    m_bRefreshQueued = true;
    QTimer::singleShot(0, this,
                       [this]
                       {
                           // Cleared before Refresh, so that a row change set off by its setData
                           // calls queues another round instead of being lost.
                           m_bRefreshQueued = false;
                           Refresh();
                       });
}

std::vector<CLogThumbnails::SShown> CLogThumbnails::ShownRows() const
{
    std::vector<SShown> rows;
    QAbstractItemModel* shown = m_pView != nullptr ? m_pView->model() : nullptr;
    const int count = shown != nullptr ? std::min(shown->rowCount(), kMostShown) : 0;
    for (int row = 0; row < count; ++row)
    {
        QModelIndex cell = shown->index(row, 1);
        // Goes down through any stack of proxies. An invalid cell has no model, which ends the
        // loop, and the comparison with m_pSource below then drops it.
        while (const auto* proxy = qobject_cast<const QAbstractProxyModel*>(cell.model()))
        {
            cell = proxy->mapToSource(cell);
        }
        const QString recorded = cell.data(m_iRoleOfPath).toString();
        if (cell.model() == m_pSource && !recorded.isEmpty())
        {
            rows.push_back({QPersistentModelIndex(cell), recorded});
        }
    }
    return rows;
}

void CLogThumbnails::Refresh()
{
    std::vector<SShown> now = ShownRows();
    const auto holds = [](const std::vector<SShown>& rows, const QPersistentModelIndex& cell)
    { return std::any_of(rows.begin(), rows.end(), [&cell](const SShown& row) { return row.cell == cell; }); };
    // Must run before m_shown is replaced. When the page moves from rows 0-9 to 5-14, rows 0-4
    // fall back to the placeholder, 5-9 keep their picture and 10-14 are left to decode.
    for (const SShown& old : m_shown)
    {
        if (old.cell.isValid() && !holds(now, old.cell))
        {
            m_pSource->setData(old.cell, Placeholder(), Qt::DecorationRole);
        }
    }
    // Rows that stay keep the thumbnail they have.
    for (SShown& row : now)
    {
        const auto kept =
            std::find_if(m_shown.begin(), m_shown.end(), [&row](const SShown& old) { return old.cell == row.cell; });
        row.done = kept != m_shown.end() && kept->done && kept->recorded == row.recorded;
    }
    m_shown = std::move(now);
    // A decoding for rows gone by ends early; its end starts the one for the rows now on show.
    if (!m_decoding.empty())
    {
        m_pCancel->store(true);
        return;
    }
    Start();
}

void CLogThumbnails::Start()
{
    m_decoding.clear();
    QStringList paths;
    for (const SShown& row : m_shown)
    {
        if (!row.done)
        {
            // Both lists grow in step, since OnDecoded matches picture i to m_decoding[i]; a row
            // whose path resolves to nothing still takes its place. The resolver runs here, not on
            // the worker.
            m_decoding.push_back(row);
            paths << m_resolve(row.recorded);
        }
    }
    if (m_decoding.empty())
    {
        return;
    }
    // Each run has a flag of its own, so cancelling one run cannot stop the next.
    m_pCancel = std::make_shared<std::atomic<bool>>(false);
    const std::shared_ptr<std::atomic<bool>> cancel = m_pCancel;
    // One picture after the other: at most one decoding's memory at a time.
    m_pWatcher->setFuture(QtConcurrent::run(
        [paths, cancel]
        {
            QVector<QImage> images;
            for (const QString& path : paths)
            {
                if (cancel->load())
                {
                    break;
                }
                images << (path.isEmpty() ? QImage() : Decode(path, kSide));
            }
            return images;
        }));
}

void CLogThumbnails::OnDecoded()
{
    const QVector<QImage> images = m_pWatcher->result();
    // A cancelled run returns fewer pictures than rows; the rest stay not done, and the Start at
    // the end takes them up if they are still on show.
    for (int i = 0; i < images.size() && i < static_cast<int>(m_decoding.size()); ++i)
    {
        const SShown& decoded = m_decoding[static_cast<std::size_t>(i)];
        const auto row = std::find_if(m_shown.begin(), m_shown.end(),
                                      [&decoded](const SShown& shown)
                                      { return shown.cell == decoded.cell && shown.recorded == decoded.recorded; });
        if (row == m_shown.end() || !row->cell.isValid())
        {
            continue;
        }
        QImage image = images.at(i);
        if (image.isNull())
        {
            qDebug() << m_resolve(decoded.recorded);
            image = Placeholder();
        }
        // setData may make the proxies move rows, but that reaches Refresh only through the timer,
        // so m_shown is not replaced while row points into it.
        m_pSource->setData(row->cell, image, Qt::DecorationRole);
        // Set for the placeholder too, or a picture that cannot be read would be decoded again and
        // again.
        row->done = true;
    }
    m_decoding.clear();
    Start();
}
} // namespace Tessel
