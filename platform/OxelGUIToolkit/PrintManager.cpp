/*
 * Prints an editor's document through the print dialog or straight into a PDF file, depending on a
 * path shared by the whole process. Print reads that path once, under its mutex, so a change made
 * meanwhile affects only later prints. The counter rises after a print has been sent, not for a
 * cancelled one.
 */
#include <OxelGUIToolkit/PrintManager.h>
#include <OxelGUIToolkit/PrintManagerSim.h>

#include <Journal/Journal.h>

#include <QtPrintSupport/QPrintDialog>
#include <QtPrintSupport/QPrinter>
#include <QtWidgets/QTextEdit>

#include <atomic>
#include <mutex>

namespace
{
std::mutex g_simMutex;
QString g_pdfPath;
std::atomic<int> g_printCount{0};

QString PdfPath()
{
    // The copy is made under the lock, so no caller reads a string that is being replaced.
    std::lock_guard<std::mutex> lock(g_simMutex);
    return g_pdfPath;
}
} // namespace

namespace OxelGUIToolkitSim
{
void PrintToPdfFile(const QString& path)
{
    std::lock_guard<std::mutex> lock(g_simMutex);
    g_pdfPath = path;
}

int PrintCount()
{
    return g_printCount.load();
}
} // namespace OxelGUIToolkitSim

namespace OxelGUIToolkit
{
CPrintManager::CPrintManager(QWidget* parent) : QObject(parent), m_pParentWidget(parent) {}

bool CPrintManager::Print(QTextEdit* editor)
{
    if (editor == nullptr)
    {
        return false;
    }
    QPrinter printer(QPrinter::HighResolution);
    const QString pdfPath = PdfPath();
    if (!pdfPath.isEmpty())
    {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdfPath);
    }
    else
    {
        QPrintDialog dialog(&printer, m_pParentWidget);
        if (editor->textCursor().hasSelection())
        {
            dialog.addEnabledOption(QAbstractPrintDialog::PrintSelection);
        }
        if (dialog.exec() != QDialog::Accepted)
        {
            return false;
        }
    }
    editor->print(&printer);
    ++g_printCount;
    // The recorded path is empty for a print that went through the dialog.
    Journal::Record("CPrintManager::Print", pdfPath.toStdString());
    return true;
}
} // namespace OxelGUIToolkit
