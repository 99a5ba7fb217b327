#pragma once
// A path box: opening it shows a file chooser (its mode, title and name filter set by the caller); the
// chosen path becomes the current text, so currentTextChanged carries it. Paths may also be typed.

#include <QtWidgets/QComboBox>
#include <QtWidgets/QFileDialog>

namespace OxelGUIToolkit
{
class CPathComboBox : public QComboBox
{
    Q_OBJECT

public:
    explicit CPathComboBox(QWidget* parent = nullptr);

    void SetFileMode(QFileDialog::FileMode mode);
    void SetTitle(const QString& title);
    // Name filters in QFileDialog's form, e.g. "Pictures (*.png *.jpg)"; ";;" separates several.
    void SetFilter(const QString& filter);
    QFileDialog::FileMode GetFileMode() const;
    QString GetTitle() const;
    QString GetFilter() const;

    // Makes a path the current text (at the top of the recent list); an empty path changes nothing.
    void SetPath(const QString& path);
    QString GetPath() const;

    void showPopup() override;

private:
    QFileDialog::FileMode m_eFileMode = QFileDialog::ExistingFile;
    QString m_strTitle;
    QString m_strFilter;
};
} // namespace OxelGUIToolkit
