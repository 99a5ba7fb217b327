#pragma once
// Prints the document of a text editor: through Qt's print dialog, or into a PDF file when PrintManagerSim.h
// says so. A child of the widget it was made for.

#include <QtCore/QObject>

class QTextEdit;
class QWidget;

namespace OxelGUIToolkit
{
class CPrintManager : public QObject
{
    Q_OBJECT

public:
    explicit CPrintManager(QWidget* parent);

    // True when the document went to a printer; false when the operator cancelled or nothing was given.
    bool Print(QTextEdit* editor);

private:
    QWidget* m_pParentWidget;
};
} // namespace OxelGUIToolkit
