#pragma once
// The thumbnails of an opened alarm log's rows. A file holds any number of rows, so a row carries only the path of
// its snapshot and the one shared placeholder; the rows the list shows get their own thumbnail, decoded on the
// global pool at its shown size, and give it up again when they leave the page.

#include <QtCore/QObject>
#include <QtCore/QPersistentModelIndex>
#include <QtCore/QPointer>
#include <QtCore/QVector>
#include <QtGui/QImage>

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

class QAbstractItemModel;
class QAbstractItemView;
template <typename T> class QFutureWatcher;

namespace Tessel
{
class CLogThumbnails : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool busy READ IsBusy)

public:
    static constexpr int kSide = 90;
    // The most a picture may take while it is decoded: a larger one keeps the placeholder.
    static constexpr qint64 kMaxDecodeBytes = 64LL * 1024 * 1024;

    // `source` is the model under the view's proxies; `roleOfPath` names the role of column 1 that holds the
    // recorded path, which `resolve` turns into a file path (empty for none).
    CLogThumbnails(QAbstractItemView* view, QAbstractItemModel* source, int roleOfPath,
                   std::function<QString(const QString&)> resolve, QObject* parent);
    // Waits for a decoding that still runs.
    ~CLogThumbnails() override;

    // The placeholder at the thumbnail's size, one picture shared by every row that shows it.
    static QImage Placeholder();
    // The picture of the file at side x side pixels (the aspect ignored), decoded at that size where its format
    // allows; null when the file is missing or no picture, or when decoding it would take more than
    // kMaxDecodeBytes.
    static QImage Decode(const QString& path, int side);

    // A decoding runs or waits for the rows now on show.
    bool IsBusy() const;

private slots:
    void OnShownRowsChanged();
    void OnDecoded();

private:
    struct SShown
    {
        QPersistentModelIndex cell;
        QString recorded;
        bool done = false;
    };
    void Refresh();
    std::vector<SShown> ShownRows() const;
    void Start();

    QPointer<QAbstractItemView> m_pView;
    QAbstractItemModel* m_pSource;
    int m_iRoleOfPath;
    std::function<QString(const QString&)> m_resolve;
    // The rows on show holding a thumbnail of their own (or asked to).
    std::vector<SShown> m_shown;
    // The rows the running decoding works for, in its order; empty once its result is in.
    std::vector<SShown> m_decoding;
    std::shared_ptr<std::atomic<bool>> m_pCancel;
    QFutureWatcher<QVector<QImage>>* m_pWatcher;
    bool m_bRefreshQueued = false;
};
} // namespace Tessel
