#pragma once
// The "Convert Play" sub-menu: the resolution, bitrate and frame rate at which the device re-encodes the
// recorded stream. The bitrates and frame rates offered follow the chosen resolution; a device's ability
// replaces the default lists, and may leave a resolution's bitrate free within a range.

#include <OxelGUIToolkit/WidgetMenu.h>

#include <QtCore/QMap>
#include <QtCore/QPair>
#include <QtCore/QString>
#include <QtCore/QVector>

#include <memory>

class QComboBox;
class Ui_CConvertPlaybackMenuWidgetUi;

namespace Cravel
{
struct VideoResolutionEntryOfPlayConvert;
} // namespace Cravel

namespace OxelGUIToolkit
{
class CIntValidator;
} // namespace OxelGUIToolkit

namespace OxelPlayWindow
{
class CConvertPlaybackMenuWidget : public OxelGUIToolkit::CWidgetMenu
{
    Q_OBJECT

public:
    // (text, device code)
    using Entry = QPair<QString, int>;

    explicit CConvertPlaybackMenuWidget(QWidget* parent);
    ~CConvertPlaybackMenuWidget() override;

    void SetConvertPlaybackAbility(const QVector<Cravel::VideoResolutionEntryOfPlayConvert>& entries);

signals:
    void SignalStartConvertPlayback(int resolution, int bitrate, int frameRate);

public slots:
    void OnResolutionChanged(int index);
    void OnStartConvertPlayback();

private:
    // A resolution whose bitrate the operator types within a range instead of choosing it from a list.
    struct FreeBitrate
    {
        int lowest = 0;
        int highest = 0;
        int suggested = 0;
        OxelGUIToolkit::CIntValidator* validator = nullptr;
    };

    static void FillCombo(QComboBox* combo, const QVector<Entry>& entries);
    void ClearFreeBitrates();

    std::unique_ptr<Ui_CConvertPlaybackMenuWidgetUi> m_pUi;
    QMap<int, QString> m_mapBitrateText;
    QMap<int, QString> m_mapFrameRateText;
    QVector<Entry> m_vecResolution;
    QMap<Entry, QVector<Entry>> m_mapBitrateByResolution;
    QMap<Entry, QVector<Entry>> m_mapFrameRateByResolution;
    QMap<Entry, FreeBitrate> m_mapFreeBitrateByResolution;
};
} // namespace OxelPlayWindow
