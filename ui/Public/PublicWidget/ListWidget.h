#pragma once
// A list widget of the shared widgets, known to style sheets by its own class name.

#include <QtWidgets/QListWidget>

class CListWidget : public QListWidget
{
    Q_OBJECT

public:
    explicit CListWidget(QWidget* parent = nullptr);
};
