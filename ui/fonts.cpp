#include "ui/fonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace {

bool IsInstalled(const QString& family, const QStringList& installed) {
    for (const QString& name : installed) {
        // Qt names a family that several foundries make "Family [Foundry]".
        if (name.section(QStringLiteral(" ["), 0, 0).compare(family, Qt::CaseInsensitive) == 0) return true;
    }
    return false;
}

// The wanted families that are installed, in order; all of them if none is.
// Qt looks a missing family up among fontconfig's fallbacks, a sort of every
// installed font, before it tries the next family of the list: naming only
// installed ones picks the same face without that search.
QStringList InstalledOf(const QStringList& wanted) {
    const QStringList installed = QFontDatabase::families();
    QStringList found;
    for (const QString& family : wanted) {
        if (IsInstalled(family, installed)) found << family;
    }
    return found.isEmpty() ? wanted : found;
}

QStringList FamiliesOf(TFontFace face) {
    static const QStringList courier = InstalledOf({"Courier", "Liberation Mono"});
    static const QStringList sansSerif = InstalledOf({"MS Sans Serif", "Liberation Sans"});
    return face == TFontFace::Courier ? courier : sansSerif;
}

}  // namespace

QFont MakeFont(const TFontSpec& spec) {
    QFont font;
    font.setFamilies(FamiliesOf(spec.Face));
    font.setStyleHint(spec.Face == TFontFace::Courier ? QFont::TypeWriter : QFont::SansSerif);
    font.setPixelSize(spec.PixelHeight);
    font.setBold(spec.Bold);
    font.setUnderline(spec.Underline);
    // Whole-pixel advances, as the classic bitmap faces have: keeps the
    // captions (and trailing blanks) at the widths the layout was made for.
    font.setHintingPreference(QFont::PreferFullHinting);
    // Every caption and number is plain ASCII, which the chosen face always
    // holds: no fallback faces to look up (a fontconfig sort per font at
    // start-up) and none to merge in.
    font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}
