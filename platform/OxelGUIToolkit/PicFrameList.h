#pragma once
// A paged list of framed pictures: each picture sits in a frame of the given width, with a title and rows of
// "label value" texts under it (plain text). Pictures are placed by position and known by a picture index that
// the list gives (from 1); a click selects one (Ctrl+click adds or takes away) and tells SignalPicFrameSelected.
// The first number is the frame's width, the second the height of the text area under the picture. Where frames of
// that width would leave a page's room unused, they are made narrower (down to three fifths) so that one more
// column or row fits.

#include <OxelGUIToolkit/PicLabelList.h>

#include <QtCore/QList>
#include <QtCore/QStringList>

class QLabel;
class QFrame;

namespace OxelGUIToolkit
{
class CPicBaseLabel;

class CPicFrameList : public CPicLabelList
{
    Q_OBJECT

public:
    CPicFrameList(int width, int height, QWidget* parent);
    ~CPicFrameList() override;

    // Inserts a picture at the position (beyond the end appends); its picture index, 0 when nothing was inserted
    // (an empty path).
    unsigned int InsertPic(int position, const QString& path);
    void SetPicTitle(unsigned int picture, const QString& title);
    // Rows "label value", appended in order.
    void AddRowTexts(unsigned int picture, const QStringList& labels, const QStringList& values);
    // Shows another file as the picture.
    void UpdatePic(unsigned int picture, const QString& path);
    void DelPics(unsigned int picture);
    // The picture's position in the list, -1 when the list does not hold it.
    int IsContain(unsigned int picture) const;
    // The picture labels of every picture, in list order (each knows its picture index and current path).
    QList<CPicBaseLabel*> GetPicLabels() const;
    QString GetPicTitle(unsigned int picture) const;
    QStringList GetRowTexts(unsigned int picture) const;
    QList<unsigned int> GetSelectedPics() const;
    int GetSelectedCount() const { return GetSelectedPics().size(); }
    void SetPicSelected(unsigned int picture, bool selected);
    int GetPicNum() const { return m_frames.size(); }
    unsigned int GetPageCount() const;
    unsigned int GetCurrentPage() const { return m_uiPage; }
    // The frames on the page shown.
    QList<QFrame*> GetShownFrames() const;

public Q_SLOTS:
    void OnShowPage(unsigned int page);

Q_SIGNALS:
    void SignalPicFrameSelected(unsigned int picture, bool selected);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Frame
    {
        unsigned int picture = 0;
        QFrame* frame = nullptr;
        CPicBaseLabel* label = nullptr;
        QLabel* title = nullptr;
        QLabel* rows = nullptr;
        QStringList rowTexts;
        bool selected = false;
    };
    struct Grid
    {
        int columns = 1;
        int rows = 1;
        int width = 0; // of each frame
    };
    int IndexOf(unsigned int picture) const;
    Grid Fit() const;
    int PerPage() const;
    void Relayout();
    void ShowSelection(Frame& frame);

    int m_iWidth;
    int m_iTextHeight;
    QList<Frame> m_frames;
    unsigned int m_uiNextPicture = 1;
    unsigned int m_uiPage = 1;
    unsigned int m_uiToldPages = 0;
    unsigned int m_uiToldPage = 0;
};
} // namespace OxelGUIToolkit
