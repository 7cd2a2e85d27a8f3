#include "ui/fonts.h"

#include <QStringList>

namespace {

QStringList FamiliesOf(TFontFace face) {
    switch (face) {
        case TFontFace::Courier: return {"Courier", "Liberation Mono"};
        case TFontFace::MSSansSerif: break;
    }
    return {"MS Sans Serif", "Liberation Sans"};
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
