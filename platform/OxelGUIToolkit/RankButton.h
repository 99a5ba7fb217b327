#pragma once
// The toolkit's three-step rank control (picture quality and the like): three bars of growing height, the
// chosen rank and those below it filled. Clicking a bar or the arrow keys choose a rank from 1 to 3.

#include <QtWidgets/QWidget>

namespace OxelGUIToolkit
{
class CRankButton : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kMinRank = 1;
    static constexpr int kMaxRank = 3;

    explicit CRankButton(QWidget* parent = nullptr);

    // Ranks outside 1 to 3 are brought into it.
    void SetRank(int rank);
    int GetRank() const { return m_iRank; }

    QSize sizeHint() const override;

signals:
    void SignalRankChanged(int rank);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QRect BarRect(int rank) const;

    int m_iRank = kMaxRank;
};
} // namespace OxelGUIToolkit
