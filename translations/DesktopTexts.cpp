// The texts of the desktop entry and the AppStream metainfo (packaging/) for the translation tools,
// each as xgettext finds it there (a test checks that they agree). Never compiled: the build merges
// their translations into the installed desktop entry and metainfo.

static const char* const kDesktopTexts[] = {
    //: The game's name, in the desktop's menus and software centres.
    QT_TRANSLATE_NOOP("Desktop", "Brinefall Sea"),
    QT_TRANSLATE_NOOP("Desktop", "Naval Battle Game"),
    QT_TRANSLATE_NOOP("Desktop", "Sink the computer's fleet before it sinks yours"),
    //: Words the desktop's search finds the game by, each followed by a semicolon.
    QT_TRANSLATE_NOOP("Desktop", "naval;sea;ships;fleet;battle;strategy;"),
    QT_TRANSLATE_NOOP("Desktop", "Naval battle against a computer opponent"),
    QT_TRANSLATE_NOOP("Desktop",
                      "Brinefall Sea is a single-player naval battle game. Place your fleet of five ships by "
                      "drag and drop, then trade shots with a computer opponent that plays at one of six "
                      "levels, while two cartoon officers react to every hit, miss and sinking."),
    QT_TRANSLATE_NOOP("Desktop", "Six levels, from an easy-going opponent to a fair but merciless admiral"),
    QT_TRANSLATE_NOOP("Desktop",
                      "Player profiles with a country to defend and a naval rank that rises with quick wins"),
    QT_TRANSLATE_NOOP("Desktop", "A table of the ten best wins"),
    QT_TRANSLATE_NOOP("Desktop", "Technical notes on every ship of the fleet"),
    QT_TRANSLATE_NOOP(
        "Desktop",
        "The first release of the game, in English, German, French, Spanish, Italian, Brazilian "
        "Portuguese, Dutch, Polish, Russian, Japanese and Simplified Chinese."),
};
