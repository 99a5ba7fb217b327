#pragma once
// Notices of the UI data controller, reached through OxelGUIToolkit::CUiSingleton<Vistrel::CInformationMgr>.
// Every text is shown as plain text: names in it come from devices. Calls from other threads are carried
// over to the GUI thread.

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QString>

class QWidget;

namespace OxelGUIToolkit
{
class CInformationDlg;
template <class T> class CUiSingleton;
} // namespace OxelGUIToolkit

namespace Vistrel
{
class CInformationMgr : public QObject
{
    Q_OBJECT

public:
    // The refusal notice of the rights checks. While one is on screen, the next replaces it instead of stacking:
    // a user switch has every open page check its rights at once.
    static QString NoPermissionText();

    // A passing notice at the lower right of the screen (the flags change nothing, see CInformationDlg).
    void ShowInformationAtScreenRightBottom(const QString& text, QWidget* parent = nullptr, bool bReserved1 = false,
                                            bool bReserved2 = false, bool bReserved3 = false);
    // The same notice, also entered in the event list (SignalShowEventInfo).
    void ShowInfoAtRightBottomANDAddEvent(const QString& text, QWidget* parent = nullptr);
    // An entry of the event list only (SignalShowEventInfo), without a notice window.
    void ShowEventInformation(const QString& text);
    // A modal error message: "<object name>: <message>" (either may be empty) over the error text.
    void ShowLastErrorInfo(const QString& errorText, const QString& objectName, const QString& message,
                           QWidget* parent = nullptr);
    // A modal information message.
    void ShowMessageInfo(const QString& title, const QString& text, QWidget* parent = nullptr);
    // The picture of a snapshot just taken, at the lower right; announced by SignalShowSnapshotAtScreenRightBottom.
    void ShowSnapshotAtScreenRightBottom(const QString& path, QWidget* parent = nullptr);

signals:
    void SignalShowEventInfo(const QString& text);
    void SignalShowSnapshotAtScreenRightBottom(const QString& path, QWidget* parent);

private:
    friend class OxelGUIToolkit::CUiSingleton<CInformationMgr>;
    CInformationMgr() = default;

    // True when the call was handed to the GUI thread and the caller should stop.
    template <class F> bool PostToGuiThread(F&& call);
    void ShowNotice(const QString& text, QWidget* parent);

    QPointer<OxelGUIToolkit::CInformationDlg> m_pNoPermissionNotice;
};
} // namespace Vistrel
