#pragma once
// The application class. So far it holds the start-up translation of the logic layer's texts; start-up,
// shut-down and the rest of the shell come with the application work.

namespace Tessel
{
class COxelApplication
{
public:
    // Fills the translation records with the texts of the language installed now, in the context
    // "Tessel::COxelApplication" (the CID texts in "QObject"). The plug-in start-up calls it once, before
    // any plug-in loads. It reads nothing of the application object.
    static void InitTranslation();
};
} // namespace Tessel
