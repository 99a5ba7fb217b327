#pragma once
// The application class: its start-up steps that prepare texts and look (translators, skins, style sheet,
// toolkit codec and locale). They work on the running Qt application only.

namespace Tessel
{
class COxelApplication
{
public:
    // Fills the translation records with the texts of the language installed now, in the context
    // "Tessel::COxelApplication" (the CID texts in "QObject"). The plug-in start-up calls it once, before
    // any plug-in loads. It reads nothing of the application object.
    static void InitTranslation();

    // Toolkit codec UTF-8, the translators, the toolkit locale and the system status monitor.
    void InitGuiToolKit();
    // Brings up the language manager (installing its translators) and sets the font of three languages.
    void LoadTranslator();
    // Loads every skin plug-in and logs whether the configured skin was found.
    void LoadSkin();
    // The style "COxelStyle" and the style sheet joined from the toolkit's Qss folder.
    void LoadStyle();
};
} // namespace Tessel
