#pragma once
// The toolkit's strip of chosen widgets: the widgets added are laid out left to right in the order they were
// added; a widget its owner hides gives up its place. When they do not fit, two arrows at the ends scroll the
// strip one widget at a time.

#include <QtWidgets/QWidget>

#include <QtCore/QList>
#include <QtCore/QPointer>

class QToolButton;

namespace OxelGUIToolkit
{
class CWidgetChoosen : public QWidget
{
    Q_OBJECT

public:
    explicit CWidgetChoosen(QWidget* parent = nullptr);

    // The widget becomes a child of the strip; a null or already added widget is ignored.
    void AddWidget(QWidget* pWidget);
    int Count() const { return m_widgets.size(); }
    // Whether the widget lies inside the strip now.
    bool IsInView(const QWidget* pWidget) const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;

private:
    void Relayout();
    void Scroll(int iStep);
    QList<QWidget*> Shown() const;

    QList<QPointer<QWidget>> m_widgets;
    QToolButton* m_pPrev = nullptr;
    QToolButton* m_pNext = nullptr;
    int m_iFirst = 0;
    int m_iSpacing = 2;
};
} // namespace OxelGUIToolkit
