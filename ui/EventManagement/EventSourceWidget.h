#pragma once
// The linkage source editor of the card link and cross-device tabs. Least form: it builds its frame only and
// loads no hosts or events.

#include <QtWidgets/QWidget>

namespace ACC
{

class CEventSourceWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CEventSourceWidget(QWidget* parent = nullptr);
};

} // namespace ACC
