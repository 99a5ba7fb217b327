#pragma once
// A list of pictures. As the label holder of a CPictureGroup it only keeps the labels the group shows. In its
// paging form (constructed with a picture size) it lays the pictures out as a grid of that size, as many per
// page as fit, gives each picture a key, keeps a selection (a click selects one, Ctrl+click adds or takes
// away) and tells its page count to a paging bar. As a tile grid (AddPics of pictures in memory) it shows
// tiles of the size set, row by row, with check boxes on demand; a tile's key is its serial.

#include <QtCore/QList>
#include <QtCore/QSize>
#include <QtCore/QStringList>
#include <QtGui/QPixmap>
#include <QtWidgets/QWidget>

class QGridLayout;

namespace OxelGUIToolkit
{
class CPicBaseLabel;
class CPicDataModel;
class CPicLabel;

class CPicLabelList : public QWidget
{
    Q_OBJECT

public:
    explicit CPicLabelList(QWidget* parent = nullptr);
    CPicLabelList(const QSize& pictureSize, QWidget* parent);

    // The labels in display order; owned by the list.
    QList<CPicBaseLabel*> GetPicLabels() const { return m_labels; }
    // Replaces the labels (the old ones are deleted); the list takes the new ones.
    void SetPicLabels(const QList<CPicBaseLabel*>& labels);

    // The data model of the pictures (not owned); items of deleted pictures are taken out of it.
    void SetModel(CPicDataModel* model);
    // Appends the pictures; one new key per path, in the same order.
    QList<unsigned int> AddPics(const QStringList& paths);
    // Tool tips of the pictures added last, in the same order.
    void SetLabelTips(const QStringList& tips);
    void DelPics(const QList<unsigned int>& keys);
    // The keys of the selected pictures in list order; their items are put into `selection` (cleared first).
    QList<unsigned int> GetSelectedPics(CPicDataModel* selection) const;
    // The key after the given one in list order; -1 (as unsigned) when there is none.
    unsigned int GetNextPicLsh(unsigned int key) const;
    unsigned int GetFirstPicLsh() const;
    void SetPicSelected(unsigned int key, bool selected);
    void SetNoSelectedPic();
    int GetPicNum() const { return m_entries.size(); }
    unsigned int GetPageCount() const;
    unsigned int GetCurrentPage() const { return m_uiPage; }
    // The labels of the page shown, in order (paging form).
    QList<CPicBaseLabel*> GetShownLabels() const { return m_shown; }

    // Tile grid.
    void SetPictureSize(int width, int height);
    QSize GetTileSize() const { return m_tileSize; }
    // One new tile per picture, in order; their serials.
    QList<unsigned int> AddPics(const QList<QPixmap>& pictures);
    void DelAllPics();
    // Shows the tiles of the page (1-based, as many per page as fit).
    void ShowPage(unsigned int page);
    void SetCheckBoxVisible(bool visible);
    int GetCheckedPicCount() const;
    // Serials of the checked tiles in grid order.
    QList<unsigned int> GetCheckedPics() const;
    void SetAllCheckBoxState(bool checked);
    // Null for a serial the grid does not hold.
    CPicLabel* GetPicLabel(unsigned int serial) const;
    // Tiles in grid order.
    QList<CPicLabel*> GetTiles() const;

public Q_SLOTS:
    void OnShowPage(unsigned int page);

Q_SIGNALS:
    void SignalSetPageInfo(unsigned int pages, unsigned int page);
    void SignalLabelClicked();
    void SignalLabelDbClicked(unsigned int key);
    void SignalPicLabelClickedWithLsh(unsigned int serial);
    void SignalPicCheckStateChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Entry
    {
        unsigned int key = 0;
        QString path;
        QString tip;
        bool selected = false;
    };
    int PerPage() const;
    int IndexOf(unsigned int key) const;
    void Relayout(bool tellPages);
    void LayoutTiles();
    int TilesPerPage() const;

    struct Tile
    {
        unsigned int serial = 0;
        CPicLabel* label = nullptr;
    };
    QList<Tile> m_tiles;
    QSize m_tileSize;
    unsigned int m_uiNextSerial = 1;
    unsigned int m_uiTilePage = 1;
    bool m_bCheckBoxVisible = false;

    QList<CPicBaseLabel*> m_labels;
    QSize m_pictureSize;
    CPicDataModel* m_pModel = nullptr;
    QList<Entry> m_entries;
    QList<int> m_lastAdded; // indexes of the pictures added last
    QList<CPicBaseLabel*> m_shown;
    QGridLayout* m_pGrid = nullptr;
    unsigned int m_uiNextKey = 1;
    unsigned int m_uiPage = 1;
};
} // namespace OxelGUIToolkit
