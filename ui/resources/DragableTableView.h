#pragma once
// A list whose rows can be dragged out; the drag carries the number of the pressed row ("-1" off the rows).

#include <OxelGUIToolkit/TableView.h>

#include <QtCore/QPoint>
#include <QtCore/QString>

class CDragableTableView : public OxelGUIToolkit::CTableView
{
    Q_OBJECT

public:
    static constexpr const char* kMimeType = "application/x-qtablestandarditemmodeldatalist";

    explicit CDragableTableView(QWidget* parent = nullptr);

    void SetViewDragEnable(bool enable);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QPoint m_pressPos;
    QString m_strMimeType = kMimeType;
};
