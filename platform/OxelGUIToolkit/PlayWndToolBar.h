#pragma once
// The tool bar of a play window. Least form: a plain strip that display frames hold; its buttons come with
// the play window's own tool bar.

#include <QtWidgets/QWidget>

namespace OxelGUIToolkit
{
class CPlayWndToolBar : public QWidget
{
    Q_OBJECT

public:
    explicit CPlayWndToolBar(QWidget* parent = nullptr);
    ~CPlayWndToolBar() override;
};
} // namespace OxelGUIToolkit
