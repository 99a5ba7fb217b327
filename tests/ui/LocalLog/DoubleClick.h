#pragma once
// A double click on a list's cell as the operator makes it, and what it must not open.

#include <QtCore/QCoreApplication>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>

#include <gmock/gmock.h>

namespace tessel::test
{
// Double-clicks the first row's cell of `column` and expects no editor on it.
inline void ExpectNoEditorOnDoubleClick(QAbstractItemView& view, int column)
{
    SCOPED_TRACE(column);
    view.scrollTo(view.model()->index(0, column));
    const QPoint at = view.visualRect(view.model()->index(0, column)).center();
    ASSERT_TRUE(view.viewport()->rect().contains(at));
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                                    QEvent::MouseButtonRelease})
    {
        QMouseEvent event(type, at, view.viewport()->mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(view.viewport(), &event);
    }
    QCoreApplication::processEvents();
    EXPECT_THAT(view.viewport()->findChildren<QLineEdit*>(), ::testing::IsEmpty());
}
} // namespace tessel::test
