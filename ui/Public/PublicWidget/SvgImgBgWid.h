#pragma once
// An SVG icon with an optional centred text over it, for the icon area of the attribute items.

#include <QtGui/QFont>
#include <QtSvg/QSvgRenderer>
#include <QtWidgets/QWidget>

class CSvgImgBgWid : public QWidget
{
    Q_OBJECT

public:
    explicit CSvgImgBgWid(QWidget* parent = nullptr);
    ~CSvgImgBgWid() override;

    void SetString(const QString& text);
    void SetFont(const QFont& font);
    // An empty path removes the icon; a file that does not load draws nothing.
    void SetIcon(const QString& path);
    void SetScaleOrigin(bool keepRatio);

    QString GetString() const { return m_strText; }
    bool HasIcon() const { return m_bIcon; }
    QString GetIcon() const { return m_bIcon ? m_strIcon : QString(); }
    QFont GetFont() const { return m_font; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QSvgRenderer m_renderer;
    bool m_bIcon = false;
    QString m_strIcon;
    bool m_bText = false;
    QString m_strText;
    QFont m_font;
    bool m_bKeepRatio = true;
};
