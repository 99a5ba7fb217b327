#pragma once
// The toolkit's label. Text is always plain: labels show device and camera names, which come from the
// devices, and Qt's rich-text guess would otherwise render markup (image references included) in them.

#include <QtWidgets/QLabel>

namespace OxelGUIToolkit
{
class CLabel : public QLabel
{
    Q_OBJECT
    // A caption set in a form: the label shows the text followed by the punctuation.
    Q_PROPERTY(QString strText READ GetStrText WRITE SetStrText)
    Q_PROPERTY(QString strPunctuation READ GetStrPunctuation WRITE SetStrPunctuation)

public:
    explicit CLabel(QWidget* parent = nullptr);
    explicit CLabel(const QString& text, QWidget* parent = nullptr);

    QString GetStrText() const { return m_strText; }
    void SetStrText(const QString& text);
    // The whole text, without the caption's punctuation.
    void SetText(const QString& text) { setText(text); }
    QString GetStrPunctuation() const { return m_strPunctuation; }
    void SetStrPunctuation(const QString& punctuation);

signals:
    void SignalDoubleClicked();
    // A left-button press released inside the label.
    void SignalMouseClicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    bool m_bPressed = false;
    QString m_strText;
    QString m_strPunctuation;

signals:
    // The pointer entered or left the label.
    void SignalMouseEnter();
    void SignalMouseLeave();

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
};
} // namespace OxelGUIToolkit
