#pragma once
// A picture label: shows a picture file scaled into the label (a placeholder when the file is missing),
// a selection frame and a waiting indicator driven by a count.

#include <OxelGUIToolkit/Label.h>

#include <QtCore/QStringList>
#include <QtGui/QPixmap>

namespace OxelGUIToolkit
{
class CPicBaseLabel : public CLabel
{
    Q_OBJECT

public:
    explicit CPicBaseLabel(QWidget* parent = nullptr);

    // Shows the file (the path is kept even when no picture can be read from it) as picture `number`.
    void SetPicture(const QString& path, int number);
    // Shows a picture held in memory as picture `number` (no path).
    void SetPixmap(const QPixmap& pixmap, int number);
    // A line drawn under the picture; empty: the picture takes the whole label.
    void SetCaption(const QString& caption);
    QString GetCaption() const { return m_strCaption; }
    // The rows the caption is drawn in at the label's size, as they read.
    QStringList CaptionRows() const;
    QString GetPicturePath() const;
    int GetPictureNo() const;
    bool HasPicture() const;
    // 0 ends the wait; every other count advances the indicator.
    void SetWaitingCount(int count);
    int GetWaitingCount() const;
    void SetSelected(bool selected);
    bool IsSelected() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QFont CaptionFont() const;
    QString m_strPath;
    QString m_strCaption;
    QPixmap m_pixmap;
    int m_iNumber = 0;
    int m_iWaitCount = 0;
    bool m_bSelected = false;
};
} // namespace OxelGUIToolkit
