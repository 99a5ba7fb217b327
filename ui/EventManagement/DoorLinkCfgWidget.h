#pragma once
// The door linkage editor of the card link and cross-device tabs. Least form: an empty frame, no rows.

#include <QtWidgets/QWidget>

namespace ACC
{

class CDoorLinkCfgWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CDoorLinkCfgWidget(QWidget* parent = nullptr);
};

} // namespace ACC
