#pragma once
// One tile of a picture grid: a picture cut to the tile, an optional caption under it, a check box for
// choosing tiles and a selection frame.

#include <OxelGUIToolkit/Label.h>

#include <QtGui/QPixmap>

class QCheckBox;

namespace OxelGUIToolkit
{
class CPicLabel : public CLabel
{
    Q_OBJECT

public:
    explicit CPicLabel(QWidget* parent = nullptr);

    void SetPixmap(const QPixmap& picture);
    QPixmap GetPixmap() const { return m_pixmap; }
    bool HasPicture() const { return !m_pixmap.isNull(); }
    // Lines under the picture ("\n" separates them); empty: the picture takes the whole tile.
    void SetText(const QString& text);
    QString GetText() const { return m_strCaption; }
    void SetCheckBoxVisible(bool visible);
    bool IsCheckBoxVisible() const;
    void SetChecked(bool checked);
    bool IsChecked() const;
    void SetSelected(bool selected);
    bool IsSelected() const { return m_bSelected; }
    QCheckBox* GetCheckBox() const { return m_pCheckBox; }

    // Set by the owner for tiles it filled itself; the toolkit only keeps it.
    bool m_bMarked = false;

signals:
    void SignalClicked();
    void SignalCheckStateChanged(bool checked);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QPixmap m_pixmap;
    QString m_strCaption;
    QCheckBox* m_pCheckBox;
    bool m_bSelected = false;
};
} // namespace OxelGUIToolkit
