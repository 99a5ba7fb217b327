#pragma once
// A list of pictures. As the label holder of a CPictureGroup it only keeps the labels the group shows. In its
// paging form (constructed with a picture size) it lays the pictures out as a grid of that size, as many per
// page as fit, gives each picture a key, keeps a selection (a click selects one, Ctrl+click adds or takes
// away) and tells its page count to a paging bar. A list made by a form takes the paging form with its first
// SetPictureSize. Pictures come as files or as pixmaps; each may carry a check box, a caption and a button.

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
    // Appends pictures held in memory; one new key per picture, in the same order.
    QList<unsigned int> AddPics(const QList<QPixmap>& pictures);
    // Tool tips of the pictures added last, in the same order; captions too while the picture show type is on.
    void SetLabelTips(const QList<QString>& tips);
    void DelPics(const QList<unsigned int>& keys);
    void DelAllPics();

    // The grid's tile size; makes a list built by a form a paging one.
    void SetPictureSize(unsigned int width, unsigned int height);
    // The gap between tiles and round them (8 at first).
    void SetSpacing(int spacing);
    // On: the tips are drawn as captions under the pictures.
    void SetPictureShowType(bool captions);
    // Off: a click selects the one picture, Ctrl or not.
    void SetSupportMultiSel(bool multiple);
    // A small button on every tile; pushing it selects the tile and tells SignalPicButtonPushed.
    void SetPictureButtonShow(bool show);
    // The frequent-person buttons on every tile: details ("+") and add to a face library ("F"). Pushing one
    // selects the tile, notes its position for GetButClickedPic and tells SignalHFPDDetailClicked or
    // SignalHFPDAddFDLibClicked.
    void SetHFPDPictureBtnShow(bool show);
    // The tiles' frequent-person look (true: both buttons) or detail look (false: the add button alone).
    void SetHFPDOrDetail(bool hfpd);
    void ShowPage(unsigned int page) { OnShowPage(page); }
    void SetCheckBoxVisible(bool visible);
    bool IsCheckBoxVisible() const { return m_bCheckBoxVisible; }
    int GetCheckedPicCount() const;
    // The keys of the ticked pictures in list order; their items go into `checked` when given (cleared first).
    QList<unsigned int> GetCheckedPics(CPicDataModel* checked = nullptr) const;
    void SetPicChecked(unsigned int key, bool checked);
    bool IsPicChecked(unsigned int key) const;
    // True when there are pictures and every one is ticked.
    bool IsAllChecked() const;
    void SetAllCheckBoxState(bool checked);
    QString GetLabelTip(unsigned int key) const;
    // Whether the pictures' tool tips show; kept for the owners that clear it.
    bool m_bShowPicInfo = true;
    // The keys of the selected pictures in list order; their items are put into `selection` (cleared first).
    QList<unsigned int> GetSelectedPics(CPicDataModel* selection) const;
    // The key after the given one in list order; -1 (as unsigned) when there is none.
    unsigned int GetNextPicLsh(unsigned int key) const;
    unsigned int GetFirstPicLsh() const;
    void SetPicSelected(unsigned int key, bool selected);
    void SetNoSelectedPic();
    int GetPicNum() const { return m_entries.size(); }
    // The index (from 0) of the picture whose button was pressed or that was clicked last; -1 before any.
    int GetButClickedPic() const { return m_iButClickedPic; }
    unsigned int GetPageCount() const;
    unsigned int GetCurrentPage() const { return m_uiPage; }
    // The labels of the page shown, in order (paging form).
    QList<CPicBaseLabel*> GetShownLabels() const { return m_shown; }

public Q_SLOTS:
    void OnShowPage(unsigned int page);

Q_SIGNALS:
    void SignalSetPageInfo(unsigned int pages, unsigned int page);
    void SignalLabelClicked();
    void SignalLabelDbClicked(unsigned int key);
    void SignalPicLabelClickedWithLsh(unsigned int key);
    void SignalPicCheckStateChanged();
    void SignalPicButtonPushed();
    void SignalHFPDDetailClicked();
    void SignalHFPDAddFDLibClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Entry
    {
        unsigned int key = 0;
        QString path;
        QPixmap pixmap;
        bool inMemory = false;
        QString tip;
        bool selected = false;
        bool checked = false;
    };
    QList<unsigned int> Append(QList<Entry> entries);
    void EnsureGrid();
    void DecorateLabel(CPicBaseLabel* label, const Entry& entry);
    void DecorateHFPD(CPicBaseLabel* label);
    // Selects the shown label's picture and notes its position; false when the label shows none.
    bool PushFromLabel(CPicBaseLabel* label);
    int PerPage() const;
    int IndexOf(unsigned int key) const;
    void Relayout(bool tellPages);

    QList<CPicBaseLabel*> m_labels;
    QSize m_pictureSize;
    CPicDataModel* m_pModel = nullptr;
    QList<Entry> m_entries;
    QList<int> m_lastAdded; // indexes of the pictures added last
    QList<CPicBaseLabel*> m_shown;
    QGridLayout* m_pGrid = nullptr;
    unsigned int m_uiNextKey = 1;
    int m_iButClickedPic = -1;
    unsigned int m_uiPage = 1;
    bool m_bCaptions = false;
    bool m_bMultiSel = true;
    bool m_bButtonShow = false;
    bool m_bHFPDButtons = false;
    bool m_bHFPDLook = true;
    bool m_bCheckBoxVisible = false;
    bool m_bLayingOut = false;
    int m_iSpacing = 8;
};
} // namespace OxelGUIToolkit
