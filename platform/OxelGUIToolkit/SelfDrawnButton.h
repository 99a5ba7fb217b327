#pragma once
// A segmented selector drawn by itself: a row of segments of which one is current. Draw type 0 draws
// separate segments with their texts; draw type 1 draws a rank, every segment up to the current one filled, those below it paler.

#include <QtCore/QStringList>
#include <QtWidgets/QWidget>

namespace OxelGUIToolkit
{
class CSelfDrawnButton : public QWidget
{
    Q_OBJECT

public:
    enum DrawType
    {
        DrawSegments = 0,
        DrawRank = 1,
    };

    explicit CSelfDrawnButton(QWidget* parent = nullptr);

    void SetDrawType(int type);
    int GetDrawType() const;
    // At least one segment; the current index is kept inside the new count.
    void SetButtonCount(int count);
    int GetButtonCount() const;
    // Texts of the segments in order; a missing text leaves its segment blank.
    void SetTextList(const QStringList& texts);
    // An index outside the segments is refused.
    bool SetCurIndex(int index);
    int GetCurIndex() const;

    QSize sizeHint() const override;

signals:
    void SignalCurIndexChanged(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QRect SegmentRect(int index) const;

    int m_iDrawType = DrawSegments;
    int m_iCount = 1;
    int m_iCurIndex = 0;
    QStringList m_texts;
};
} // namespace OxelGUIToolkit
