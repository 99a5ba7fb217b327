#pragma once
// The channel-controller event linkage editor. Least form: an empty frame, no rows.

#include <QtWidgets/QWidget>

namespace ACC
{

class CChanCtrlEventLinkCfgWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CChanCtrlEventLinkCfgWidget(QWidget* parent = nullptr);
};

} // namespace ACC
