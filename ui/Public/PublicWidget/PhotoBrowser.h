#pragma once
// A horizontal film strip of 240 x 120 thumbnails with a scroll button at each end. A press frames the thumbnail
// under the pointer and shows the caption window under it until the button is released.

#include <QtCore/QVector>
#include <QtGui/QPixmap>
#include <QtWidgets/QFrame>

class CTransparentLabel;
class QPushButton;

class CPhotoBrowser : public QFrame
{
    Q_OBJECT

public:
    explicit CPhotoBrowser(QWidget* parent = nullptr);

    // Takes effect at the next resize: the strip can scroll to it only then.
    void AddPhoto(QPixmap& photo);
    // Empties the strip; widths, offset, remainder and selection stay.
    void Clear();
    void SetLabelText(const QString& text);

    void RepaintPixmap();
    void DrawBackground(QPainter* painter);
    void Draw(QPainter* painter);

    // Content scrolled out on the left and beyond the right edge, in pixels.
    int GetLeftOffset() const { return m_nLeftOffset; }
    int GetRightRemainder() const { return m_nRightRemainder; }
    QPushButton* GetLeftBtn() const { return m_pLeftBtn; }
    QPushButton* GetRightBtn() const { return m_pRightBtn; }
    CTransparentLabel* GetLabel() const { return m_pLabel; }

public slots:
    void MoveLeft();
    void MoveRight();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QVector<QPixmap> m_vecPhotos;
    QPixmap m_backBuffer;
    QPushButton* m_pLeftBtn;
    QPushButton* m_pRightBtn;
    CTransparentLabel* m_pLabel;
    int m_nLeftOffset = 0;
    int m_nRightRemainder = 0;
    int m_nVisibleWidth = 0;
    int m_nContentWidth = 0;
    int m_nSelectPos = 0;
};
