#include <OxelGUIToolkit/PathComboBox.h>

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QRegularExpression>
#include <QtWidgets/QLineEdit>

namespace OxelGUIToolkit
{
namespace
{
const int kMaxRecentPaths = 10;
}

CPathComboBox::CPathComboBox(QWidget* parent) : QComboBox(parent)
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setMaxCount(kMaxRecentPaths);
}

void CPathComboBox::SetFileMode(QFileDialog::FileMode mode)
{
    m_eFileMode = mode;
}

void CPathComboBox::SetTitle(const QString& title)
{
    m_strTitle = title;
}

void CPathComboBox::SetFilter(const QString& filter)
{
    m_strFilter = filter;
}

QFileDialog::FileMode CPathComboBox::GetFileMode() const
{
    return m_eFileMode;
}

QString CPathComboBox::GetTitle() const
{
    return m_strTitle;
}

QString CPathComboBox::GetFilter() const
{
    return m_strFilter;
}

void CPathComboBox::SetPath(const QString& path)
{
    if (path.isEmpty())
    {
        return;
    }
    const QString strPath = QDir::toNativeSeparators(path);
    const int iExisting = findText(strPath);
    if (iExisting > 0)
    {
        removeItem(iExisting);
    }
    if (iExisting != 0)
    {
        insertItem(0, strPath);
    }
    setCurrentIndex(0);
    setEditText(strPath);
}

QString CPathComboBox::GetPath() const
{
    return currentText();
}

void CPathComboBox::showPopup()
{
    QString strStart = currentText();
    if (!strStart.isEmpty() && !QFileInfo(strStart).isDir())
    {
        strStart = QFileInfo(strStart).absolutePath();
    }
    // Patterns may be listed with ";" as well ("Log Files (*.xml;*.csv)"), as the desktop's own chooser takes them.
    QString strFilter = m_strFilter;
    static const QRegularExpression kPatternSeparator(QStringLiteral(";(?=[^()]*\\))"));
    strFilter.replace(kPatternSeparator, QStringLiteral(" "));
    QFileDialog dialog(this, m_strTitle, strStart, strFilter);
    dialog.setFileMode(m_eFileMode);
    if (m_eFileMode == QFileDialog::Directory)
    {
        dialog.setOption(QFileDialog::ShowDirsOnly, true);
    }
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
    {
        SetPath(dialog.selectedFiles().first());
    }
}
} // namespace OxelGUIToolkit
