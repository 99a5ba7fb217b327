#pragma once
// The people counting search manager, one per process. Here it holds only the widget that parents the error boxes
// of people counting searches; its searches come with the people counting page.

#include <OxelGUIToolkit/ObjectSingleton.h>

#include <QtCore/QObject>
#include <QtCore/QPointer>

class QWidget;

namespace Tessel
{
class CPeopleCountingSearchManager : public QObject,
                                     public OxelGUIToolkit::CObjectSingleton<CPeopleCountingSearchManager>
{
    Q_OBJECT

public:
    explicit CPeopleCountingSearchManager(QObject* parent = nullptr);

    // A null widget keeps the previous one.
    void SetParentWidget(QWidget* widget);
    QWidget* GetParentWidget() const;

private:
    QPointer<QWidget> m_pParentWidget;
};
} // namespace Tessel
